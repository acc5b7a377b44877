/*
 * Tests the combo and list helpers. Parinkti_pagal_ID and Parinkti_pagal_teksta choose a combo
 * item, and Pasirinkto_ID reads the chosen item's data. Eilutes_parinkimas selects a list row and
 * Eilutes_paieska finds one. Langas records every Click of b_Imone along with the event guard
 * mBlokuoti_ivykius, so a test can tell whether a selection was made under the guard. The fixture
 * resets the toolkit and module values on the way in and out, and fills the combo with four items,
 * two of them sharing ID 7.
 */
#include "common/combo_list_helpers.h"

#include <gtest/gtest.h>

#include "data/module_values.h"
#include "platform/ui/driver.h"
#include "platform/ui/ui.h"

namespace velmora {
namespace {

class Langas : public ui::Form {
  public:
    ui::ComboBox b_Imone{this, "b_Imone"};
    ui::ListView lv_Sarasas{this, "lv_Sarasas"};
    // Each entry is the ListIndex, followed by "!" when the guard was set during the Click.
    std::vector<std::string> clicks;  // each Click with the guard as it stood
    Langas() : Form("frm_Langas") {
        b_Imone.Click = [this] {
            clicks.push_back(std::to_string(b_Imone.ListIndex()) +
                             (module_values().mBlokuoti_ivykius ? "!" : ""));
        };
        lv_Sarasas.ColumnHeaders().Add("Nr");
    }
    void items(std::initializer_list<std::pair<const char*, int>> list) {
        b_Imone.Clear();
        for (const auto& [text, id] : list) {
            b_Imone.AddItem(text);
            b_Imone.ItemData(b_Imone.NewIndex(), id);
        }
    }
    void rows(int n) {
        lv_Sarasas.ListItems().Clear();
        for (int i = 1; i <= n; ++i) lv_Sarasas.ListItems().Add(std::to_string(i));
    }
};

class ComboListHelpers : public ::testing::Test {
  protected:
    ComboListHelpers() {
        ui::reset_toolkit();
        reset_module_values();
        w.Show();
        w.items({{"Alfa", 5}, {"Beta", 7}, {"Gama", 7}, {"Zizirev", -3}});
    }
    ~ComboListHelpers() override {
        reset_module_values();
        ui::reset_toolkit();
    }
    ui::Driver user;
    Langas w;
};

TEST_F(ComboListHelpers, ParinktiPagalIdTakesTheFirstMatchAndFallsBack) {
    const struct {
        int id;
        bool select, first;
        int index;         // ListIndex afterwards (starting from -1)
        const char* text;  // the result
    } cases[] = {
        {7, true, false, 1, ""},    {7, false, false, -1, "Beta"}, {-3, false, true, -1, "Zizirev"},
        {99, true, true, 0, ""},    {99, true, false, -1, ""},     {99, false, true, -1, "Alfa"},
        {99, false, false, -1, ""},
    };
    for (const auto& c : cases) {
        w.b_Imone.ListIndex(-1);
        w.clicks.clear();
        EXPECT_EQ(Parinkti_pagal_ID(w.b_Imone, c.id, c.select, c.first), c.text) << c.id;
        EXPECT_EQ(w.b_Imone.ListIndex(), c.index) << c.id;
        // A selection raises Click unguarded.
        EXPECT_EQ(w.clicks.size(), c.index >= 0 ? 1u : 0u) << c.id;
    }
    // With no items and free text in the box, nothing can be selected and there is no first item
    // to answer.
    w.items({});
    w.b_Imone.Text("laisvas");
    Parinkti_pagal_ID(w.b_Imone, 7, true, true);
    EXPECT_EQ(w.b_Imone.ListIndex(), -1);
    EXPECT_EQ(Parinkti_pagal_ID(w.b_Imone, 7, false, true), "");
}

TEST_F(ComboListHelpers, ParinktiPagalTekstaMatchesWithoutRegardToCaseOnly) {
    Parinkti_pagal_teksta(w.b_Imone, "zizirev", false, false, false);
    EXPECT_EQ(w.b_Imone.ListIndex(), 3);
    // The trailing blank stops the match, so the true third argument falls back to the first item.
    Parinkti_pagal_teksta(w.b_Imone, "Zizirev ", true, false, false);  // blanks count
    EXPECT_EQ(w.b_Imone.ListIndex(), 0);
    Parinkti_pagal_teksta(w.b_Imone, "omega", false, false, false);
    EXPECT_EQ(w.b_Imone.ListIndex(), -1);

    // The two items differ only in case; the first one matched wins, and its ID is 1.
    w.items({{"Žąsis", 1}, {"ŽĄSIS", 2}});
    Parinkti_pagal_teksta(w.b_Imone, "žąsis", false, false, false);
    EXPECT_EQ(Pasirinkto_ID(w.b_Imone), 1);

    w.clicks.clear();
    Parinkti_pagal_teksta(w.b_Imone, "", true, false, false);  // nothing changes
    EXPECT_EQ(w.b_Imone.ListIndex(), 0);
    EXPECT_TRUE(w.clicks.empty());
}

TEST_F(ComboListHelpers, ParinktiPagalTekstaHoldsTheGuardOnlyForAFoundItem) {
    Parinkti_pagal_teksta(w.b_Imone, "beta", true, false, true);
    // The guard is set for the Click and then put back to the value it had before.
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);  // cleared, as it was
    module_values().mBlokuoti_ivykius = true;
    Parinkti_pagal_teksta(w.b_Imone, "GAMA", true, false, true);
    EXPECT_TRUE(module_values().mBlokuoti_ivykius);  // restored, not cleared
    module_values().mBlokuoti_ivykius = false;
    Parinkti_pagal_teksta(w.b_Imone, "nera", true, false, true);   // the fallback goes unguarded
    Parinkti_pagal_teksta(w.b_Imone, "alfa", true, false, false);  // already chosen: no Click
    EXPECT_EQ(w.clicks, (std::vector<std::string>{"1!", "2!", "0"}));
}

TEST_F(ComboListHelpers, PasirinktoIdIsZeroWithoutASelection) {
    EXPECT_EQ(Pasirinkto_ID(w.b_Imone), 0);
    w.b_Imone.ListIndex(3);
    // The answer is the chosen item's ItemData: -3 for Zizirev.
    EXPECT_EQ(Pasirinkto_ID(w.b_Imone), -3);
}

TEST_F(ComboListHelpers, EilutesParinkimasClampsAndReturnsTheRowUsed) {
    w.rows(5);
    // A row past the end is clamped to the last row and 0 to the first; the row actually used is
    // answered.
    EXPECT_EQ(Eilutes_parinkimas(w.lv_Sarasas, 9), 5);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem()->Index(), 5);
    EXPECT_TRUE(w.lv_Sarasas.has_focus());
    EXPECT_EQ(Eilutes_parinkimas(w.lv_Sarasas, 0), 1);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem()->Index(), 1);
    w.rows(0);
    // With no rows, the row asked for is answered unchanged and nothing is selected.
    EXPECT_EQ(Eilutes_parinkimas(w.lv_Sarasas, 3), 3);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem(), nullptr);
}

TEST_F(ComboListHelpers, EilutesParinkimasScrollsAndLetsPendingEventsRun) {
    w.rows(40);
    bool ran = false;
    // The posted callback runs during Eilutes_parinkimas, which shows that it lets pending events
    // run.
    ui::post([&] { ran = true; });
    EXPECT_EQ(Eilutes_parinkimas(w.lv_Sarasas, 35), 35);
    EXPECT_TRUE(ran);
    EXPECT_LE(w.lv_Sarasas.top_row(), 35);
    EXPECT_GT(w.lv_Sarasas.top_row() + w.lv_Sarasas.visible_rows(), 35);

    // A list that is hidden itself takes no focus but is still scrolled.
    w.lv_Sarasas.Visible(false);
    EXPECT_EQ(Eilutes_parinkimas(w.lv_Sarasas, 2), 2);
    EXPECT_EQ(w.lv_Sarasas.top_row(), 2);
}

TEST_F(ComboListHelpers, EilutesParinkimasPassesItsFailuresOn) {
    w.rows(5);
    // -1 is not clamped the way 0 is: it throws and leaves nothing selected.
    EXPECT_THROW(Eilutes_parinkimas(w.lv_Sarasas, -1), ui::Error);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem(), nullptr);

    // Before the window is shown the focus cannot be given: the row stays
    // selected, and neither scrolling nor pending events happen.
    Langas hidden;
    hidden.Load();
    hidden.rows(40);
    bool ran = false;
    ui::post([&] { ran = true; });
    try {
        Eilutes_parinkimas(hidden.lv_Sarasas, 30);
        FAIL();
    } catch (const ui::Error& e) {
        EXPECT_EQ(e.number, ui::errInvalidCall);
    }
    EXPECT_EQ(hidden.lv_Sarasas.SelectedItem()->Index(), 30);
    EXPECT_EQ(hidden.lv_Sarasas.top_row(), 1);
    EXPECT_FALSE(ran);
    // Runs the callback still pending while ran, which it captures by reference, still exists.
    ui::DoEvents();
}

TEST_F(ComboListHelpers, EilutesPaieskaFindsExactTextOrGivesOne) {
    w.rows(20);
    EXPECT_EQ(Eilutes_paieska(w.lv_Sarasas, "12"), 12);
    // Only exact text counts: "012" finds nothing and gives 1, and so does an empty list.
    EXPECT_EQ(Eilutes_paieska(w.lv_Sarasas, "012"), 1);
    w.rows(0);
    EXPECT_EQ(Eilutes_paieska(w.lv_Sarasas, "12"), 1);
}

}  // namespace
}  // namespace velmora
