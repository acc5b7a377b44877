#pragma once
// The answer of a save of a versioned row (store/row_versions.h): the row's ID
// and the version it now has. An edit of a row another client wrote or
// deleted since it was read is not written: its answer names which.

#include <optional>

#include "platform/ado/provider.h"
#include "store/row_versions.h"

namespace velmora::store {

constexpr int kChangedId = -1;  // no row has an ID below 1
constexpr int kGoneId = -2;
// A register-list save whose number another register bears in a year of the entry.
constexpr int kNumberTakenId = -3;

inline ado::Rowset saved_row(const Variant& id, int version) {
    return ado::Rowset{{"ID", "Versija"}, {{id, version}}};
}

// The answer for an edit refused by `check`; none when the row is as read.
inline std::optional<ado::Rowset> refused_edit(RowCheck check) {
    switch (check) {
        case RowCheck::Unchanged:
            return std::nullopt;
        case RowCheck::Changed:
            return saved_row(kChangedId, 0);
        case RowCheck::Gone:
            return saved_row(kGoneId, 0);
    }
    return std::nullopt;
}

}  // namespace velmora::store
