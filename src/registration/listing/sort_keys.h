#pragma once
// The sort keys of the document list: per register kind and list column, what
// a buffer row's key is made of.

#include <cstdint>

#include "registration/control_key.h"

namespace velmora::registration {

enum class SortKey {
    None,           // the kind has no key for the column
    Empty,          // every row keys as ""
    Cell,           // the text of buffer column `cell`
    NumberText,     // the number text (free form: after the first "-")
    SortNumber,     // Indekso_dalis of column 3, mode 1 in free form, else 0
    Position,       // the row number as "0000"
    Names,          // the names of the ID list in `cell`, looked up in `combo`
    CaseIndex,      // the third "-" part of column 3, without a trailing "."
    CaseReference,  // kind 8: the case index unless the number flags are 2 or 4
    NonZeroCell,    // column `cell`, empty when it reads as the number 0
    NamesElseCell,  // names of `cell` when it is not empty, else column `other`
    CellElseCell,   // column `cell` when it is not empty, else column `other`
    Recipient,      // kind 8: the recipient as the list shows it
    JoinedCells,    // columns `cell`, `cell`+1, `cell`+2 joined by ", "
};

struct SortKeySpec {
    SortKey key = SortKey::None;
    int cell = 0;
    Control_key combo = nullptr;  // the combo that names the people
    std::int32_t part = -1;       // default-name part of the stored names text
    int other = 0;                // the fall-back column, or kind 10's free names
};

// The key of list column `column` (from 1) for `kind`; kinds without a table
// give every column an empty key.
SortKeySpec sort_key_of(std::int32_t kind, std::int32_t column);

// The column a page change orders by when no column was clicked.
std::int32_t default_sort_column(std::int32_t kind);

}  // namespace velmora::registration
