/*
 * Maps each register kind and list column to a SortKeySpec taken from constant tables. sort_key_of
 * scans kKeys for the kind, then that kind's column list. A listed column gives its spec, and an
 * unlisted column of a known kind gives the default spec with key None. A kind with no table gives
 * Empty for every column. default_sort_column picks the column a page change orders by when no
 * column was clicked.
 */
#include "registration/listing/sort_keys.h"

#include <array>
#include <span>

#include "registration/kind_numbers.h"
#include "registration/register_kinds.h"

namespace velmora::registration {

namespace {

// Pairs a list column, counted from 1, with the key its buffer row supplies for that column.
struct ColumnKey {
    std::int32_t column;
    SortKeySpec spec;
};
// The span points into one of the constexpr tables below, so several kinds can share one table, as
// kinds 2 and 3 share kKind2.
struct KindKeys {
    std::int32_t kind;
    std::span<const ColumnKey> columns;
};

constexpr SortKeySpec cell(int c) {
    return {SortKey::Cell, c};
}
// A part of -1 takes no default-name part; free_names is stored in `other`, which is how kind 10
// keys its column 3 with the free names of buffer column 12.
constexpr SortKeySpec names(int c, Control_key combo, std::int32_t part = -1, int free_names = 0) {
    return {SortKey::Names, c, combo, part, free_names};
}
constexpr SortKeySpec of(SortKey k) {
    return {k};
}
constexpr Control_key kD0 = "b_Darbuotojas(0)";
constexpr Control_key kD1 = "b_Darbuotojas(1)";

// Columns a table leaves out, such as 8 and 9 here, have no key. Column 5 names the IDs held in
// buffer column 14 through b_Darbuotojas(0), using part 1.
constexpr ColumnKey kKind1[] = {{1, cell(2)},  {2, of(SortKey::NumberText)}, {3, cell(4)},
                                {4, cell(5)},  {5, names(14, kD0, 1)},       {6, names(13, kD1, 0)},
                                {7, cell(10)}, {10, of(SortKey::SortNumber)}};
constexpr ColumnKey kKind2[] = {{1, cell(2)},  {2, of(SortKey::NumberText)}, {3, cell(4)},
                                {4, cell(5)},  {5, names(14, kD0, 1)},       {6, names(13, kD1, 2)},
                                {8, cell(10)}, {10, of(SortKey::SortNumber)}};
// Kind 44 shows its notes (column 10) in list column 6 and has no one there.
constexpr ColumnKey kKind44[] = {{1, cell(2)},  {2, of(SortKey::NumberText)}, {3, cell(4)},
                                 {4, cell(5)},  {5, names(14, kD0, 1)},       {6, cell(10)},
                                 {8, cell(10)}, {10, of(SortKey::SortNumber)}};
constexpr ColumnKey kKind4[] = {{1, cell(2)}, {2, of(SortKey::NumberText)}, {13, of(SortKey::SortNumber)}};
// Column 9 names the IDs in buffer column 9 through b_Darbuotojas(1) with part 2, and falls back
// to buffer column 14 when column 9 is empty.
constexpr ColumnKey kKind7[] = {{1, of(SortKey::NumberText)},
                                {2, cell(2)},
                                {3, cell(4)},
                                {4, cell(5)},
                                {5, {SortKey::NonZeroCell, 6}},
                                {6, cell(7)},
                                {7, cell(8)},
                                {8, of(SortKey::CaseIndex)},
                                {9, {SortKey::NamesElseCell, 9, kD1, 2, 14}},
                                {11, cell(15)},
                                {13, of(SortKey::SortNumber)}};
constexpr ColumnKey kKind8[] = {
    {1, of(SortKey::NumberText)},    {2, cell(2)},        {3, of(SortKey::Recipient)},         {4, cell(7)},
    {5, of(SortKey::CaseReference)}, {6, names(18, kD0)}, {7, names(8, "b_Issiuntimo_budas")}, {9, cell(15)},
    {11, of(SortKey::SortNumber)}};
constexpr ColumnKey kKind10[] = {
    {1, cell(2)}, {2, of(SortKey::NumberText)}, {3, names(4, kD0, -1, 12)}, {4, cell(5)}, {5, cell(6)},
    {6, cell(7)}, {9, of(SortKey::SortNumber)}};
// Columns 1 and 10 both key by row position. Column 2 reads buffer column 13, or column 4 when 13
// is empty, and needs no combo.
constexpr ColumnKey kKind32[] = {{1, of(SortKey::Position)},
                                 {2, {SortKey::CellElseCell, 13, nullptr, -1, 4}},
                                 {3, cell(5)},
                                 {4, cell(2)},
                                 {5, cell(6)},
                                 {6, cell(7)},
                                 {7, cell(8)},
                                 {10, of(SortKey::Position)}};
constexpr ColumnKey kKind38[] = {{1, cell(2)}, {2, cell(3)},  {3, cell(4)},
                                 {4, cell(5)}, {5, cell(10)}, {8, of(SortKey::SortNumber)}};
constexpr ColumnKey kKind39[] = {
    {1, cell(2)}, {2, cell(3)}, {3, {SortKey::JoinedCells, 4}}, {4, names(9, kD0)},
    {5, cell(8)}, {6, cell(7)}, {9, of(SortKey::SortNumber)}};
constexpr ColumnKey kKind40[] = {{1, cell(3)}, {2, cell(2)}, {3, cell(4)},
                                 {4, cell(5)}, {5, cell(6)}, {6, cell(7)},
                                 {7, cell(8)}, {8, cell(9)}, {11, of(SortKey::SortNumber)}};
constexpr ColumnKey kKind60[] = {{1, cell(2)},
                                 {2, cell(3)},
                                 {3, cell(18)},
                                 {4, cell(4)},
                                 {5, cell(13)},
                                 {6, cell(19)},
                                 {7, cell(23)},
                                 {8, cell(27)},
                                 {9, cell(24)},
                                 {10, cell(25)},
                                 {11, cell(16)},
                                 {12, cell(22)},
                                 {16, of(SortKey::SortNumber)}};

// Each kind appears once here, so the scan below finds at most one table.
constexpr KindKeys kKeys[] = {{1, kKind1},   {2, kKind2},   {3, kKind2},   {44, kKind44}, {4, kKind4},
                              {7, kKind7},   {8, kKind8},   {10, kKind10}, {32, kKind32}, {38, kKind38},
                              {39, kKind39}, {40, kKind40}, {60, kKind60}};

}  // namespace

SortKeySpec sort_key_of(std::int32_t kind, std::int32_t column) {
    for (const KindKeys& k : kKeys) {
        if (k.kind != kind) continue;
        for (const ColumnKey& c : k.columns)
            if (c.column == column) return c.spec;
        // A known kind's unlisted column gets key None, which the sorting code reads as no key at
        // all, unlike Empty.
        return {};
    }
    return of(SortKey::Empty);
}

// The date's column: the second where the list shows the number first. The
// running-number kind's default order is its row position, whatever this says.
std::int32_t default_sort_column(std::int32_t kind) {
    // Example: a kind whose row shows the number first orders by column 2, while kTiekimo_sutartys
    // orders by column 1 even then.
    return kind != kTiekimo_sutartys && kind_row(kind).number_first ? 2 : 1;
}

}  // namespace velmora::registration
