// The listing buffer's memory: a year is held once, each row no larger than
// the cells its document fills, and every cell reads as a row of 31 values
// copied from the result would.

#include <string>

#include "data/data_values.h"
#include "data/register_search.h"
#include "registration/kind_numbers.h"
#include "registration/registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// A row of kind 1 fills its result's columns 0 to 14 at most (the stored names
// text): with column 0, 16 cells. A row of 31 values took about 1.2 KB more,
// and a second copy of the year as much again.
constexpr std::size_t kFilledColumns = 15;
constexpr std::size_t kRowBytesLimit = sizeof(Saraso_eilute) + (kFilledColumns + 1) * sizeof(Variant);

TEST_F(RegistrationWindow, AListedRowTakesNoMoreThanTheCellsItsDocumentFills) {
    for (int i = 0; i < 45; ++i)
        execute(
            "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, "
            "number_year,"
            " number_main, antraste) VALUES (1, $1, 1, '2024-06-01', $2, 2024, $3, $4)",
            {register_id(registration::kVeiklos_isakymai), std::to_string(100 + i), 100 + i,
             i % 2 ? "Dėl atostogų" : ""});
    frm_reg_Registras& w = open();
    ASSERT_GE(listing_values(w).Eiluciu_kiekis_l, 45);
    std::size_t bytes = 0;
    for (int i = 1; i <= listing_values(w).Eiluciu_kiekis_l; ++i) {
        const Saraso_eilute& row = listing_values(w).Saraso_eilutes[i];
        const std::size_t row_bytes = sizeof(row) + row.kept_cells() * sizeof(Variant);
        EXPECT_LE(row_bytes, kRowBytesLimit) << "row " << i;
        bytes += row_bytes;
    }
    EXPECT_LE(bytes / static_cast<std::size_t>(listing_values(w).Eiluciu_kiekis_l), kRowBytesLimit);
    // The result gave its rows to the buffer and is closed: nothing of the
    // year is held a second time.
    EXPECT_FALSE(data_values().mRinkinys);
    ASSERT_TRUE(listing_values(w).Registro_rinkinys);
    EXPECT_FALSE(listing_values(w).Registro_rinkinys->is_open());

    // Every cell reads as the result delivered it: the same query again,
    // column c - 1 against buffer column c (column 3 has the register's number in front).
    Registro_paieskos_argumentai a;
    a.Saraso_ID_l = registration_values().mSaraso_ID;
    a.Data_nuo_t12 = DateTime{2024, 1, 1};
    a.Data_iki_t12 = DateTime{2024, 12, 31};
    a.Imones_ID_l = module_values().mImones_ID;
    ASSERT_TRUE(Registro_paieska(a));
    auto& result = *data_values().mRinkinys;
    ASSERT_EQ(result.record_count(), listing_values(w).Eiluciu_kiekis_l);
    int i = 1;
    for (result.move_first(); !result.eof(); result.move_next(), ++i) {
        const Saraso_eilute& row = listing_values(w).Saraso_eilutes[i];
        EXPECT_EQ(row[0].type(), Variant::Type::Empty);
        EXPECT_EQ(row[1].to_long(), result.field(0).to_long());
        EXPECT_EQ(row[3].to_string(), std::to_string(w.Registru_numeriai_l[registration::kVeiklos_isakymai]) +
                                          "-" + result.field(2).to_string());
        for (int c = 3; c < result.field_count() && c < 30; ++c) {
            const Variant& got = row[static_cast<std::size_t>(c + 1)];
            const Variant& want = result.field(c);
            EXPECT_EQ(got.type(), want.is_null() ? Variant::Type::String : want.type())
                << "row " << i << " column " << c + 1;
            EXPECT_EQ(got.to_string(), want.is_null() ? "" : want.to_string())
                << "row " << i << " column " << c + 1;
        }
        // The result too holds a row at the size of what it fills, not 30
        // values: at the end of the query the year is held once and compact.
        EXPECT_LE(result.take_row().size(), kFilledColumns) << "row " << i;
    }
    data_values().mRinkinys.reset();
}

// Cells left out read as the empty text within the result's columns and as
// Empty beyond them and in column 0; a written cell reads back; a row made by
// the new-record command holds 31 Empty values as before.
TEST(ListingRow, CellsLeftOutReadAsAFullRowWould) {
    Saraso_eilute row(std::vector<Variant>{Variant(7), Variant("2024-01-02"), Variant("1-5"), Variant(""),
                                           Variant(std::string()), Variant(std::string())},
                      6);
    EXPECT_EQ(row.kept_cells(), 4u);  // column 0 and the three cells before the empty texts
    EXPECT_EQ(row[0].type(), Variant::Type::Empty);
    EXPECT_EQ(row[1].to_long(), 7);
    for (std::size_t c : {4u, 5u, 6u}) EXPECT_EQ(row[c].type(), Variant::Type::String) << c;
    EXPECT_EQ(row[7].type(), Variant::Type::Empty);
    EXPECT_EQ(row[30].type(), Variant::Type::Empty);
    EXPECT_THROW(row.at(31), std::out_of_range);
    EXPECT_THROW(row.cell(31), std::out_of_range);

    const auto before = Saraso_eilute::changes();
    row.cell(9) = Variant("Pastaba");
    EXPECT_GT(Saraso_eilute::changes(), before);
    EXPECT_EQ(row[9].to_string(), "Pastaba");
    EXPECT_EQ(row[5].type(), Variant::Type::String);  // the cells filled in between keep their reading
    EXPECT_EQ(row[8].type(), Variant::Type::Empty);

    // A result row that left its trailing empty texts out reads the same,
    // whether or not it has room for column 0.
    for (const std::size_t room : {3u, 4u}) {
        std::vector<Variant> values;
        values.reserve(room);
        for (const char* v : {"7", "2024-01-02", "1-5"}) values.emplace_back(std::string(v));
        const Saraso_eilute compact(std::move(values), 6);
        EXPECT_EQ(compact.kept_cells(), 4u);
        EXPECT_EQ(compact[0].type(), Variant::Type::Empty);
        EXPECT_EQ(compact[3].to_string(), "1-5");
        for (std::size_t c : {4u, 5u, 6u}) EXPECT_EQ(compact[c].type(), Variant::Type::String) << c;
        EXPECT_EQ(compact[7].type(), Variant::Type::Empty);
    }

    const Saraso_eilute blank;
    for (std::size_t c = 0; c < Saraso_eilute::size(); ++c)
        EXPECT_EQ(blank[c].type(), Variant::Type::Empty) << c;
}

// A new record's working row is no listed row: its writes leave the order
// standing until the saved record is listed, and count from then on (an
// edit of the saved record sorts the list again).
TEST(ListingRow, AWorkingRowCountsItsWritesOnceListed) {
    Saraso_eilute row;
    auto before = Saraso_eilute::changes();
    row.cell(2) = Variant("2024-01-02");
    EXPECT_EQ(Saraso_eilute::changes(), before);
    row.listed();
    before = Saraso_eilute::changes();
    row.cell(2) = Variant("2024-01-03");
    EXPECT_GT(Saraso_eilute::changes(), before);
}

// A row made from a result holds its cells in one block, the size of their
// texts and a few bytes a cell; every value type reads back as it was made,
// before and after a write unpacks the row, and a copy reads the same.
TEST(ListingRow, AResultRowIsHeldAsItsTextsBytesAndReadsAsItsValues) {
    const std::string title = "Dėl darbo tvarkos pakeitimo Nr. 12345 ir kitų dalykų";
    const std::vector<Variant> values{Variant(123456), Variant("2024-01-02"),  Variant("1-00004"),
                                      Variant(title),  Variant(std::string()), Variant(-7),
                                      Variant(),       Variant("2, 3")};
    const std::size_t texts = 10 + 7 + title.size() + 4;
    struct Case {
        const char* what;
        std::vector<Variant> values;
        bool packed;
    };
    const Case cases[] = {
        {"texts, whole numbers and Empty", values, true},
        {"a real among them",
         [&] {
             auto v = values;
             v[5] = Variant(2.5);
             return v;
         }(),
         false},
        {"a Null among them",
         [&] {
             auto v = values;
             v[6] = Variant::null();
             return v;
         }(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saraso_eilute row(std::vector<Variant>(c.values), 12);
        if (c.packed) {
            EXPECT_LE(row.held_bytes(), texts + 2 * sizeof(std::int32_t) + 5 * row.kept_cells());
        }
        const auto reads_as_made = [&](const Saraso_eilute& r) {
            EXPECT_EQ(r[0].type(), Variant::Type::Empty);
            for (std::size_t i = 0; i < c.values.size(); ++i)
                EXPECT_EQ(r[i + 1], c.values[i]) << "column " << i + 1;
            for (std::size_t col = c.values.size() + 1; col <= 12; ++col)
                EXPECT_TRUE(r[col].is_empty_text()) << col;
            EXPECT_TRUE(r[13].is_empty());
        };
        reads_as_made(row);
        const Saraso_eilute copy = row;
        reads_as_made(copy);
        row.cell(20) = Variant("Pastaba");
        EXPECT_EQ(row[20].to_string(), "Pastaba");
        row.cell(20) = Variant();
        reads_as_made(row);
        reads_as_made(copy);
    }
}

// A save moves its one record within the display order; the order left is
// the one set whole from the new order, for a record added, moved up, moved
// down or left where it stood, and for an order that stood for other records
// (then set whole).
TEST(DisplayOrder, ARecordMovedInPlaceLeavesTheOrderSetWholeWould) {
    struct Move {
        const char* what;
        std::vector<std::int32_t> before;  // the order the display stood for; empty: another
        std::size_t from, to;
        std::vector<std::int32_t> after;
    };
    const Move moves[] = {
        {"added at the end", {11, 12, 13}, 3, 3, {11, 12, 13, 14}},
        {"added first", {11, 12, 13}, 3, 0, {14, 11, 12, 13}},
        {"added between", {11, 12, 13}, 3, 2, {11, 12, 14, 13}},
        {"moved up", {11, 12, 13, 14}, 3, 1, {11, 14, 12, 13}},
        {"moved down", {11, 12, 13, 14}, 0, 3, {12, 13, 14, 11}},
        {"left in its place", {11, 12, 13}, 1, 1, {11, 12, 13}},
        {"another order on view", {}, 0, 2, {12, 13, 11}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        registration::Listing_values whole, moved;
        whole.Eiluciu_kiekis_l = moved.Eiluciu_kiekis_l = static_cast<std::int32_t>(m.after.size());
        whole.set_display_order(m.after);
        moved.set_display_order(m.before.empty() ? std::vector<std::int32_t>{21, 22, 23} : m.before);
        const bool in_place = moved.move_in_display_order(m.from, m.to, {m.after.begin(), m.after.end()});
        EXPECT_EQ(moved.Eiliu_tvarka, whole.Eiliu_tvarka);
        // Set whole only where the order on view stood for other records.
        EXPECT_EQ(in_place, !m.before.empty());
    }
}

}  // namespace
}  // namespace velmora
