// The sorting of the listing: the cycle of directions, the keys per kind and
// column, the columns that do not sort, and the state shared with the other
// windows' lists.

#include <map>

#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Builds one kind's listing buffer directly, without reading the store, and reads back the display
// order and the sort keys the window makes from it.
struct ListingSort : RegistrationWindow {
    using Row = std::map<int, std::string>;

    // The listing buffer of `kind` with the rows given (record IDs 1, 2, ...
    // in buffer order) and its list columns.
    frm_reg_Registras& listing(std::int32_t kind, const std::vector<Row>& rows) {
        frm_reg_Registras& w = open();
        // The kind is set in the module values and, for the supply kind, in Tiekimo_registras_tf
        // before Saraso_stulpeliu_formavimas builds that kind's columns.
        module_values().mRegistro_tipas = kind;
        w.Tiekimo_registras_tf = kind == registration::kTiekimo_sutartys;
        w.Saraso_stulpeliu_formavimas(kind);
        listing_values(w).Saraso_eilutes.assign(rows.size() + 1, {});
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Record IDs equal buffer positions 1, 2 and so on, so an order read back names buffer
            // rows directly.
            listing_values(w).Saraso_eilutes[r + 1].cell(1) = static_cast<std::int32_t>(r + 1);
            for (const auto& [column, value] : rows[r])
                listing_values(w).Saraso_eilutes[r + 1].cell(column) = value;
        }
        listing_values(w).Eiluciu_kiekis_l = static_cast<std::int32_t>(rows.size());
        // Every listing starts at state 0, which makes the first click sort ascending.
        registration_values().mRusiavimas = 0;
        return w;
    }
    // Returns positions 1 to Eiluciu_kiekis_l of Eiliu_tvarka, skipping the unused entry 0.
    std::vector<std::int32_t> order(const frm_reg_Registras& w) {
        return {listing_values(w).Eiliu_tvarka.begin() + 1,
                listing_values(w).Eiliu_tvarka.begin() + 1 + listing_values(w).Eiluciu_kiekis_l};
    }
    // Returns each item's sort key from lv_Sarasas_rusiavimui, taken from its sub-item 1.
    std::vector<std::string> keys(frm_reg_Registras& w) {
        std::vector<std::string> out;
        auto& items = w.lv_Sarasas_rusiavimui.ListItems();
        for (int i = 1; i <= items.Count(); ++i) out.push_back(items(i).SubItems(1));
        return out;
    }
};

// The dates are 03-01, 01-15, 03-01 and 02-10. Ascending gives 2, 4, 1, 3 and descending gives 1,
// 3, 4, 2; rows 1 and 3 share a key and keep their buffer order both ways.
TEST_F(ListingSort, ClicksAlternateAscendingAndDescendingWithEqualKeysInBufferOrder) {
    frm_reg_Registras& w =
        listing(registration::kVeiklos_isakymai,
                {{{2, "2024-03-01"}}, {{2, "2024-01-15"}}, {{2, "2024-03-01"}}, {{2, "2024-02-10"}}});
    ASSERT_TRUE(user.click_column(w.lv_Sarasas, 1));
    EXPECT_THAT(order(w), ElementsAre(2, 4, 1, 3));
    EXPECT_EQ(registration_values().mRusiavimas, 1);
    EXPECT_EQ(listing_values(w).Rusiuotas_stulpelis_l, 1);

    // A second click on the same column returns the state to 0 and reverses the order.
    ASSERT_TRUE(user.click_column(w.lv_Sarasas, 1));
    EXPECT_THAT(order(w), ElementsAre(1, 3, 4, 2));
    EXPECT_EQ(registration_values().mRusiavimas, 0);

    ASSERT_TRUE(user.click_column(w.lv_Sarasas, 1));
    EXPECT_THAT(order(w), ElementsAre(2, 4, 1, 3));
    // The sorting list holds the IDs in the new order, for the export.
    EXPECT_EQ(w.lv_Sarasas_rusiavimui.ListItems()(1).Text(), "2");
}

// For this kind, list column 3 holds buffer column 4. The expected order puts the digit first,
// then each plain letter before its accented form (A before Ą, c before Č, e before Ė, z before
// Ž), with capital and small letters mixed.
TEST_F(ListingSort, TextsSortInTheLithuanianAlphabetWithoutRegardToCase) {
    frm_reg_Registras& w = listing(registration::kVeiklos_isakymai, {{{4, "Žemė"}},
                                                                     {{4, "zuikis"}},
                                                                     {{4, "Čiurlionis"}},
                                                                     {{4, "cezaris"}},
                                                                     {{4, "Ąžuolas"}},
                                                                     {{4, "Abėcėlė"}},
                                                                     {{4, "10 dienų"}},
                                                                     {{4, "Ėglė"}},
                                                                     {{4, "egzaminas"}}});
    w.Saraso_rusiavimas(3, true);
    EXPECT_THAT(order(w), ElementsAre(7, 6, 5, 4, 3, 9, 8, 2, 1));
}

TEST_F(ListingSort, AnotherWindowsStateTwoSortsInNaturalOrderDescendingThenTheClickedColumnAscending) {
    frm_reg_Registras& w = listing(
        registration::kAkcininku_protokolai,
        {{{2, "2024-01-02"}, {10, "b"}}, {{2, "2024-01-01"}, {10, "a"}}, {{2, "2024-01-03"}, {10, "c"}}});
    // State 2 makes the next call sort descending by the column after the key column, not by the
    // clicked column, and resets the state to 0.
    registration_values().mRusiavimas = 2;  // left so by a list of another window
    w.Saraso_rusiavimas(5, true);
    EXPECT_EQ(listing_values(w).Rusiuotas_stulpelis_l, w.Rakto_stulpelis_l + 1) << "the natural-order column";
    EXPECT_EQ(w.lv_Sarasas_rusiavimui.SortOrder(), ui::lvwDescending);
    EXPECT_EQ(registration_values().mRusiavimas, 0);

    // The next click then sorts list column 5, which is buffer column 10 here, ascending: b, a and
    // c give 2, 1, 3.
    w.Saraso_rusiavimas(5, true);
    EXPECT_EQ(listing_values(w).Rusiuotas_stulpelis_l, 5);
    EXPECT_THAT(order(w), ElementsAre(2, 1, 3));
    EXPECT_EQ(registration_values().mRusiavimas, 1);
}

struct Unsorted {
    std::int32_t kind;
    std::int32_t column;
};
// Parameterised over pairs of kind and list column that have no sort key.
struct ColumnsWithoutKey : ListingSort, ::testing::WithParamInterface<Unsorted> {};

TEST_P(ColumnsWithoutKey, ChangeNothing) {
    frm_reg_Registras& w = listing(GetParam().kind, {{{2, "2024-01-02"}}, {{2, "2024-01-01"}}});
    // Entries 7 and 8 cannot come from sorting two rows, so any rewrite of the order would show.
    listing_values(w).Eiliu_tvarka = {0, 7, 8};
    listing_values(w).Rusiuotas_stulpelis_l = 1;
    w.Saraso_rusiavimas(GetParam().column, true);
    EXPECT_THAT(listing_values(w).Eiliu_tvarka, ElementsAre(0, 7, 8));
    EXPECT_EQ(listing_values(w).Rusiuotas_stulpelis_l, 1);
    EXPECT_EQ(registration_values().mRusiavimas, 0);
}

// Kind 1: attachments, the record ID, the sort number beyond the ID column;
// kind 4: the vacation columns.
INSTANTIATE_TEST_SUITE_P(Kinds, ColumnsWithoutKey,
                         ::testing::Values(Unsorted{1, 8}, Unsorted{1, 9}, Unsorted{1, 10}, Unsorted{4, 3},
                                           Unsorted{4, 12}));

TEST_F(ListingSort, TheNumberColumnSortsByTheNaturalOrderColumn) {
    for (std::int32_t kind : {registration::kVeiklos_isakymai, registration::kGaunami_dokumentai,
                              registration::kNedarbingumo_isakymai}) {
        frm_reg_Registras& w = listing(kind, {{{2, "2024-01-02"}}, {{2, "2024-01-01"}}});
        // The number column is 1 when Stulpeliai_sukeisti_tf is set and 2 otherwise. Either way
        // the sort goes by the column after the key column.
        w.Saraso_rusiavimas(w.Stulpeliai_sukeisti_tf ? 1 : 2, true);
        EXPECT_EQ(listing_values(w).Rusiuotas_stulpelis_l, w.Rakto_stulpelis_l + 1) << "kind " << kind;
        release_windows();
    }
}

struct KeyCase {
    std::int32_t kind;
    std::int32_t column;
    ListingSort::Row row;
    std::string key;
};
struct Keys : ListingSort, ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, OfOneRow) {
    // The tested row is placed seventh, so its record ID is 7; six empty rows come before it.
    frm_reg_Registras& w = listing(GetParam().kind, {{}, {}, {}, {}, {}, {}, GetParam().row});
    // Rusiavimo_raktai must succeed, and the key list must end with the seventh row's key.
    ASSERT_TRUE(w.Rusiavimo_raktai(GetParam().column));
    EXPECT_EQ(keys(w).back(), GetParam().key);
}

// Kind 32's columns 1 and 10 give the record ID padded to four digits, "0007", and its column 2
// takes column 13 over column 4 when 13 is set. Kind 39's column 3 joins columns 4 to 6 with ", "
// even when two are empty. Kind 7's column 8 takes the part after the second dash without its
// trailing dot, and kind 8's column 5 does so only when column 12 is "0".
INSTANTIATE_TEST_SUITE_P(
    KindsAndColumns, Keys,
    ::testing::Values(
        KeyCase{32, 1, {}, "0007"}, KeyCase{32, 10, {}, "0007"},
        KeyCase{32, 2, {{4, "Tiekėjas"}}, "Tiekėjas"},
        KeyCase{32, 2, {{4, "Tiekėjas"}, {13, "Laisvas"}}, "Laisvas"}, KeyCase{7, 5, {{6, "S-15"}}, "S-15"},
        KeyCase{7, 5, {{6, "0"}}, ""}, KeyCase{7, 5, {{6, "12"}}, "12"},
        KeyCase{7, 8, {{3, "5-012-A.3."}}, "A.3"}, KeyCase{7, 8, {{3, "5-012"}}, ""},
        // Free form: the number text after the register's number.
        KeyCase{7, 1, {{3, "5-Nr. 7-A"}, {13, "1"}}, "Nr. 7-A"}, KeyCase{7, 1, {{3, "5-012/1"}}, "5-012/1"},
        KeyCase{7, 9, {{14, "Jonas Jonaitis"}}, "Jonas Jonaitis"},
        KeyCase{39, 3, {{5, "ABC123"}}, ", ABC123, "},
        // Kind 44 shows its notes (column 10) in list column 6.
        KeyCase{44, 6, {{10, "Pastaba"}, {13, "12"}}, "Pastaba"}, KeyCase{60, 3, {{18, "42"}}, "42"},
        KeyCase{8, 3, {{4, "UAB Įmonė"}, {5, "Darbuotojas"}, {6, "0"}}, "UAB Įmonė"},
        KeyCase{8, 3, {{4, "UAB Įmonė"}, {5, "Darbuotojas"}, {6, "1"}}, "Darbuotojas"},
        KeyCase{8, 5, {{3, "5-012-A.3"}, {12, "2"}}, ""},
        KeyCase{8, 5, {{3, "5-012-A.3"}, {12, "0"}}, "A.3"}));

// The keys "115", "12" and "9" compare as text, character by character, so buffer order 1, 2, 3 is
// already ascending.
TEST_F(ListingSort, TextsEndingInNumbersSortAsTexts) {
    frm_reg_Registras& w =
        listing(registration::kGaunami_dokumentai, {{{6, "115"}}, {{6, "12"}}, {{6, "9"}}});
    w.Saraso_rusiavimas(5, true);
    EXPECT_THAT(order(w), ElementsAre(1, 2, 3));
}

// With no rows the sorting list stays empty, yet the state still moves to 1, as after any first
// click.
TEST_F(ListingSort, AnEmptyListingOrdersNothingAndAdvancesTheState) {
    frm_reg_Registras& w = listing(registration::kVeiklos_isakymai, {});
    w.Saraso_rusiavimas(1, true);
    EXPECT_EQ(w.lv_Sarasas_rusiavimui.ListItems().Count(), 0);
    EXPECT_EQ(registration_values().mRusiavimas, 1);
}

// The next click on list column 4, which is buffer column 2 here, goes descending: c, b and a give
// 3, 1, 2.
TEST_F(ListingSort, TheAutomaticSortOfASupplyListingIsAscendingByLoadOrderAndLeavesTheStateAtOne) {
    frm_reg_Registras& w = listing(registration::kTiekimo_sutartys, {{{2, "b"}}, {{2, "a"}}, {{2, "c"}}});
    registration_values().mRusiavimas = 5;
    w.Saraso_rusiavimas(1, false);
    EXPECT_THAT(order(w), ElementsAre(1, 2, 3));
    EXPECT_EQ(registration_values().mRusiavimas, 1);
    w.Saraso_rusiavimas(4, true);
    EXPECT_THAT(order(w), ElementsAre(3, 1, 2)) << "the next click descending";
}

TEST_F(ListingSort, NewModeStartsTheCycleDescending) {
    frm_reg_Registras& w =
        listing(registration::kVeiklos_isakymai, {{{2, "2024-01-01"}}, {{2, "2024-01-02"}}});
    // In new mode the automatic sort runs descending, putting 01-02 before 01-01.
    record_values(w).Naujas_irasas_tf = true;
    w.Saraso_rusiavimas(1, false);
    EXPECT_THAT(order(w), ElementsAre(2, 1));
}

// A column remembered from another register that the new kind has no key
// for: the page change orders by the kind's default column instead of
// reporting failure and leaving the old page on view.
TEST_F(ListingSort, ARememberedColumnWithoutKeyFallsBackToTheDefault) {
    frm_reg_Registras& w = listing(registration::kAtostogu_isakymai,
                                   {{{2, "2024-01-01"}}, {{2, "2024-01-03"}}, {{2, "2024-01-02"}}});
    // This kind has no key for column 5. Rusiavimo_tvarka is expected to reset the column to 0 and
    // still order by date descending: 01-03, 01-02 and 01-01 give 2, 3, 1.
    listing_values(w).Rusiuotas_stulpelis_l = 5;
    EXPECT_TRUE(w.Rusiavimo_tvarka(listing_values(w).Rusiuotas_stulpelis_l, true));
    EXPECT_EQ(listing_values(w).Rusiuotas_stulpelis_l, 0);
    EXPECT_THAT(order(w), ElementsAre(2, 3, 1)) << "by date, descending";
}

TEST_F(ListingSort, APageChangeBeforeAnyClickOrdersByTheDefaultColumnDescending) {
    frm_reg_Registras& w = listing(registration::kGaunami_dokumentai,
                                   {{{2, "2024-01-01"}}, {{2, "2024-01-03"}}, {{2, "2024-01-02"}}});
    // The ascending order left on the sorting list is not used when no column has been clicked.
    w.lv_Sarasas_rusiavimui.SortOrder(ui::lvwAscending);
    EXPECT_TRUE(w.Rusiavimo_tvarka(0, false));
    EXPECT_THAT(order(w), ElementsAre(2, 3, 1)) << "kind 7: column 2, the date";
}

// The names a column sorts by are the combo's: a page change after its items
// changed (a person renamed and the lists filled again) orders by the new
// names, not by the order built before.
TEST_F(ListingSort, APageChangeAfterTheNamesChangedOrdersByTheNewNames) {
    // Rows 1 to 44 hold person 1 and row 45 holds person 2, more rows than one page of 40.
    std::vector<Row> rows(44, Row{{14, "1"}});
    rows.push_back({{14, "2"}});
    frm_reg_Registras& w = listing(registration::kVeiklos_isakymai, rows);
    // The cast to a reference throws std::bad_cast if the control is not a ComboBox. The combo
    // gets ID 1 "Antanas" and ID 2 "Petras", so sorting column 5 (buffer column 14) puts row 45
    // last.
    auto& people = dynamic_cast<ui::ComboBox&>(*w.control_by_key("b_Darbuotojas(0)"));
    people.Clear();
    people.AddItem("Antanas");
    people.ItemData(people.NewIndex(), 1);
    people.AddItem("Petras");
    people.ItemData(people.NewIndex(), 2);
    w.Saraso_rusiavimas(5, true);
    ASSERT_EQ(order(w).back(), 45);
    // With the names unchanged, the page change keeps row 45 last.
    w.Puslapiavimo_busena(false);
    ASSERT_EQ(order(w).back(), 45);

    // Index 1 is the second item, ID 2. Renamed "Aldona", it now sorts before "Antanas" and brings
    // row 45 to the front.
    people.List(1, "Aldona");
    w.Puslapiavimo_busena(false);
    EXPECT_EQ(order(w).front(), 45);
}

// Kind 10's free holders: the keys look their names up without taking the
// placeholder ID the entry gives the next free holder.
TEST_F(ListingSort, KeysOfFreeHoldersLeaveTheNextPlaceholderAlone) {
    frm_reg_Registras& w =
        listing(registration::kIgaliojimai, {{{4, "0, -1"}, {12, "Jonas,Petras"}}, {{4, "0"}, {12, "Ona"}}});
    // Laikinas_ID_l is set before the keys are built and checked unchanged afterwards.
    entry_values(w).Laikinas_ID_l = -4;
    ASSERT_TRUE(w.Rusiavimo_raktai(3));
    // Each row's free names become bracketed keys joined by ", ", in the order the names are
    // stored.
    EXPECT_THAT(keys(w), ElementsAre("[Jonas], [Petras]", "[Ona]"));
    EXPECT_EQ(entry_values(w).Laikinas_ID_l, -4);
}

}  // namespace
}  // namespace velmora
