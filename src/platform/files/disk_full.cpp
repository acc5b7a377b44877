/*
 * Decides whether a failure means the disk is full, whether it comes as an errno value, an error
 * code or an exception; each form ends in the same errno test.
 */
#include "platform/files/disk_full.h"

#include <cerrno>

#include "platform/ado/errors.h"

namespace velmora::files {

bool disk_full(int error_number) {
    return error_number == ENOSPC || error_number == EDQUOT;
}

bool disk_full(const std::error_code& ec) {
    // Codes of other categories are not errno values, so they never count as a full disk.
    return ec && (ec.category() == std::generic_category() || ec.category() == std::system_category()) &&
           disk_full(ec.value());
}

bool disk_full(const std::exception& failure) {
    if (const auto* store = dynamic_cast<const ado::Error*>(&failure))
        return store->number == ado::kStoreFull;
    if (const auto* file = dynamic_cast<const std::system_error*>(&failure)) return disk_full(file->code());
    return false;
}

}  // namespace velmora::files
