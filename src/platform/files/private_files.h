#pragma once
// Files and folders only their owner can read: the user's records, settings
// and log are created 0600 in folders 0700, whatever the umask says.

#include <filesystem>
#include <system_error>

namespace velmora::files {

// Opens `file` with open(2)'s `flags` (O_CREAT and O_CLOEXEC added), creating
// it when missing; the file is then the owner's alone (0600), also one that
// was there already. The descriptor, or -1 with errno set.
int open_private(const std::filesystem::path& file, int flags);

// Makes one folder, the owner's alone (0700). False, with `ec` clear, when it
// was there already (it is left as it is).
bool create_private_folder(const std::filesystem::path& folder, std::error_code& ec);

// Makes `folder` and the parents it lacks, each the owner's alone (0700);
// folders that are there are left as they are.
void create_private_folders(const std::filesystem::path& folder, std::error_code& ec);

// Whether the group or others have any access to `file` (what libpq and ssh
// warn about for a secret); false when it cannot be told.
bool open_to_others(const std::filesystem::path& file);

}  // namespace velmora::files
