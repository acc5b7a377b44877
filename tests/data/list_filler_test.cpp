// The combo filler of the auxiliary and import lists.

#include "data/list_filler.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data_fixture.h"
#include "platform/ui/form.h"
#include "platform/ui/toolkit.h"

namespace velmora {
namespace {

// Fixture for the list filler: both list procedures answer from `rows`, the form is loaded so the
// combo's Click fires, and each Click records the guard flag, so a test can tell whether the
// filler chose an item with events blocked.
struct ListFiller : DataTest {
    ui::Form form{"frm_Bandymas"};
    ui::ComboBox combo{&form, "b_Sarasas"};
    std::vector<std::vector<Variant>> rows;  // what the list procedures answer
    std::vector<bool> guard_at_click;        // mBlokuoti_ivykius at each Click

    ListFiller() {
        // Both procedures get the same fake answer, so a test tells them apart only through
        // last_call().procedure and its parameters.
        for (const char* name : {"prdok_Pagalbiniu_skaitymas", "prdok_Importo_skaitymas"})
            memory->define(name, [this](const auto&) {
                // The six-column rowset is built from `rows` at call time, so a test may change
                // `rows` between two fills and the next call sees the new rows.
                ado::Rowset r{{"id", "text", "popularity", "position", "further", "group"}, rows};
                return r;
            });
        form.Load();  // a window raises events only while it is loaded
        // The tests expect exactly one entry here per fill, so this handler is how they count the
        // filler's selections.
        combo.Click = [this] { guard_at_click.push_back(module_values().mBlokuoti_ivykius); };
        // Each slot starts at -1, the value the tests expect to find when a fill chose nothing.
        for (auto& id : registration_values().mPagalbines_ID) id = -1;
    }
    ~ListFiller() override { ui::reset_toolkit(); }

    // Popularity starts at 10 and grows by one per row, and position is id * 100; for example {{1,
    // "A"}, {2, "B"}} gives popularities 10, 11 and positions 100, 200.
    void items(std::initializer_list<std::pair<std::int32_t, const char*>> list) {
        rows.clear();
        std::int32_t popularity = 10;
        for (const auto& [id, text] : list) rows.push_back({id, text, popularity++, id * 100, "", 0});
    }
    // Reads the combo's visible entries in list order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (int i = 0; i < combo.ListCount(); ++i) out.push_back(combo.List(i));
        return out;
    }
};

// An empty answer clears the old typed text and leaves both the chosen and the initial ID at -1;
// parameter 1 carries the list number 7.
TEST_F(ListFiller, AnEmptyListLeavesNothingChosen) {
    combo.Text("senas");
    Pagalbiniu_saraso_uzpildymas(combo, 7, 5, true, false);
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(registration_values().mPagalbines_ID[7], -1);
    EXPECT_EQ(registration_values().mPradinis_pagalbines_ID[7], -1);
    EXPECT_EQ(last_call().parameters[1].value, Variant(std::int32_t{7}));
}

// Each case runs on the same three items (IDs 10, 20, 30). If no ID was handed back, the first
// item whose ID or typed text matches wins in list order. For example, chosen 30 with typed
// "vykdyti" gives 10, because Vykdyti comes first. With no match, or after a hand-back of 99, the
// first item is chosen with the guard off.
TEST_F(ListFiller, TheFirstItemMatchingByIdOrTypedTextIsChosenUnderTheGuard) {
    const struct {
        const char* what;
        std::int32_t chosen_before;
        const char* typed;
        std::int32_t returned_id;  // 0: nothing
        std::int32_t expected;
        bool guarded;
    } cases[] = {
        {"by ID, the third item", 30, "nieko", 0, 30, true},
        {"by typed text, letter case aside", -1, "SUSIPAŽINTI", 0, 20, true},
        {"the typed text is ignored after a hand-back", -1, "susipažinti", 99, 10, false},
        {"the ID comes first in the list order", 20, "parengti atsakymą", 0, 20, true},
        {"the text comes first in the list order", 30, "vykdyti", 0, 10, true},
        {"nothing matches: the first item, unguarded", 77, "kita", 0, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        items({{10, "Vykdyti"}, {20, "Susipažinti"}, {30, "Parengti atsakymą"}});
        // Preset on every pass because the filler itself overwrites slot 7 with its choice.
        registration_values().mPagalbines_ID[7] = c.chosen_before;
        registration_values().mGrazintas_ID = c.returned_id;
        combo.Text(c.typed);
        // Cleared so that only this case's Click is counted.
        guard_at_click.clear();
        Pagalbiniu_saraso_uzpildymas(combo, 7, 5, false, false);
        EXPECT_EQ(texts(), (std::vector<std::string>{"Vykdyti", "Susipažinti", "Parengti atsakymą"}));
        ASSERT_GE(combo.ListIndex(), 0);
        EXPECT_EQ(combo.ItemData(combo.ListIndex()), c.expected);
        EXPECT_EQ(guard_at_click, std::vector<bool>{c.guarded});
        // Whatever the case, the guard is down again once the fill returns.
        EXPECT_FALSE(module_values().mBlokuoti_ivykius);
        EXPECT_EQ(registration_values().mPagalbines_ID[7], c.expected);
        EXPECT_EQ(registration_values().mPradinis_pagalbines_ID[7], c.expected);
        // Each case starts from an empty combo.
        combo.Clear();
    }
}

// With the capitalising flag on, " pirmas" loses its leading blank and gains a capital; with it
// off the text stays as sent. A null text reads as empty and a null popularity is recorded as 0.
TEST_F(ListFiller, TextsAreCapitalisedOnRequestAndNullsReadEmpty) {
    rows = {{std::int32_t{1}, " pirmas", 0, 0, "", 0},
            {std::int32_t{2}, Variant::null(), Variant::null(), 0, "", 0}};
    Pagalbiniu_saraso_uzpildymas(combo, 8, 0, true, false);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Pirmas", ""}));
    EXPECT_EQ(registration_values().mPopuliarumai[8][1], 0);
    Pagalbiniu_saraso_uzpildymas(combo, 8, 0, false, false);
    EXPECT_EQ(texts(), (std::vector<std::string>{" pirmas", ""}));
}

// Popularities are indexed by list number and row: list 7's three rows are 10, 11 and 12. Slot 40
// has been sized to three rows as well. A later one-row list 8 leaves list 7 as it was.
TEST_F(ListFiller, PopularitiesAreKeptPerListAndRowAndOnlyGrow) {
    auto& r = registration_values();
    items({{1, "A"}, {2, "B"}, {3, "C"}});
    Pagalbiniu_saraso_uzpildymas(combo, 7, 0, true, false);
    EXPECT_EQ(r.mPopuliarumai[7], (std::vector<std::int32_t>{10, 11, 12}));
    EXPECT_EQ(r.mPopuliarumai[40].size(), 3u) << "every list has as many rows";
    items({{5, "E"}});
    Pagalbiniu_saraso_uzpildymas(combo, 8, 0, true, false);
    EXPECT_EQ(r.mPopuliarumai[8][0], 10);
    EXPECT_EQ(r.mPopuliarumai[7], (std::vector<std::int32_t>{10, 11, 12})) << "never shrunk";
}

// A negative list number with the last flag on reads the import procedure. It sends -17 as
// parameter 0 and records under 17. Positions 100 to 500 go to mDarbuotoju_pareigos, ID 1 is
// chosen as the first item, and the fifth row's popularity is 10 + 4.
TEST_F(ListFiller, TheEmployeeListIsAnImportListWithItsPositions) {
    auto& r = registration_values();
    r.mDarbuotoju_grupe = "";
    items({{1, "Jonas Jonaitis"},
           {2, "Ona Onaitė"},
           {3, "Rūta Petraitienė"},
           {4, "Tomas Žukauskas"},
           {5, "Giedrius Šimkus"}});
    Pagalbiniu_saraso_uzpildymas(combo, -17, 0, true, true);
    EXPECT_EQ(last_call().procedure, "prdok_Importo_skaitymas");
    EXPECT_EQ(last_call().parameters[0].value, Variant(std::int32_t{-17}));
    EXPECT_EQ(r.mDarbuotoju_pareigos, (std::vector<std::int32_t>{100, 200, 300, 400, 500}));
    EXPECT_EQ(r.mPagalbines_ID[17], 1);
    EXPECT_EQ(r.mPopuliarumai[17][4], 14);

    // Lists 19, 24 and 29 take the import procedure even with a positive number and the flag off,
    // while 18 takes the auxiliary one.
    for (std::int32_t list : {19, 24, 29}) {
        Pagalbiniu_saraso_uzpildymas(combo, list, 0, true, false);
        EXPECT_EQ(last_call().procedure, "prdok_Importo_skaitymas") << list;
    }
    Pagalbiniu_saraso_uzpildymas(combo, 18, 0, true, false);
    EXPECT_EQ(last_call().procedure, "prdok_Pagalbiniu_skaitymas");
}

// List 41 is still filled on screen, but mPagalbines_ID is left exactly as before.
TEST_F(ListFiller, AListOutsideTheTablesIsShownButNotRecorded) {
    items({{1, "A"}});
    const auto before = registration_values();
    Pagalbiniu_saraso_uzpildymas(combo, 41, 0, true, false);
    EXPECT_EQ(texts(), std::vector<std::string>{"A"});
    EXPECT_EQ(registration_values().mPagalbines_ID, before.mPagalbines_ID);
}

// When every call fails, the filler ends as it does on an empty answer: no items, no text, and no
// choice recorded.
TEST_F(ListFiller, AReadingThatGaveUpIsAnEmptyList) {
    items({{1, "A"}});
    faults->fail_all_calls(true);
    combo.Text("A");
    Pagalbiniu_saraso_uzpildymas(combo, 7, 0, true, false);
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(registration_values().mPagalbines_ID[7], -1);
}

}  // namespace
}  // namespace velmora
