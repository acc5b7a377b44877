// The listing's pages: the page count, the pager's states, the typed page,
// the page display, and a year of the demo store listed and paged.

#include <algorithm>
#include <string>

#include "registration/kind_numbers.h"
#include "registration/registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

// Each case gives a row count, the page count expected for it and which pager controls should be
// visible: `shown` covers back, forward and the page box, and `ends` covers the first and last
// buttons.
struct PagerCase {
    std::int32_t rows, pages;
    bool shown, ends;  // the pager, and "<<" ">>"
};

// Fills the buffer with `rows` rows of record IDs 1000 + row and shows the
// pager as a load does.
void fill(frm_reg_Registras& w, std::int32_t rows) {
    auto& r = registration_values();
    // Both vectors get rows + 1 entries because entry 0 is left unused and rows are addressed from
    // 1, so with rows = 0 each holds only that empty entry 0.
    listing_values(w).Saraso_eilutes.assign(static_cast<std::size_t>(rows) + 1, {});
    listing_values(w).Eiliu_tvarka.assign(static_cast<std::size_t>(rows) + 1, 0);
    for (std::int32_t i = 1; i <= rows; ++i) {
        listing_values(w).Saraso_eilutes[i].cell(1) = Variant(1000 + i);
        listing_values(w).Saraso_eilutes[i].cell(2) = Variant("2024-01-02");
        listing_values(w).Saraso_eilutes[i].cell(3) = Variant("1-" + std::to_string(i));
        // The display order starts as the identity over record IDs, so position i shows record
        // 1000 + i until a test rewrites it.
        listing_values(w).Eiliu_tvarka[i] = 1000 + i;
    }
    listing_values(w).Eiluciu_kiekis_l = rows;
    // The page count comes from the same helper the window uses, so the pager is prepared as after
    // a load. The argument says whether there is more than one page.
    r.mPuslapiu_kiekis = registration::Listing_values::Puslapiu_skaicius(rows);
    w.Puslapiavimo_paruosimas(r.mPuslapiu_kiekis > 1);
}

// Collects the key-column text of each shown item in list order, read as
// SubItems(Rakto_stulpelis_l - 1) as in the other tests.
std::vector<std::string> ids_shown(frm_reg_Registras& w) {
    std::vector<std::string> ids;
    const auto& items = w.lv_Sarasas.ListItems();
    for (int i = 1; i <= items.Count(); ++i) ids.push_back(items(i).SubItems(w.Rakto_stulpelis_l - 1));
    return ids;
}

// Pages hold 40 rows each, so the count is the row count rounded up: 41 rows give 2 pages, 81 give
// 3, 200 give 5 and 0 rows give 0. The pager appears from 2 pages, and the first and last buttons
// only from 3.
TEST_F(RegistrationWindow, PagesAndPagerStatesByRowCount) {
    frm_reg_Registras& w = open();
    // Whole pages of 40: 40 and 80 rows leave no empty page behind.
    for (const PagerCase& c :
         {PagerCase{0, 0, false, false}, PagerCase{1, 1, false, false}, PagerCase{39, 1, false, false},
          PagerCase{40, 1, false, false}, PagerCase{41, 2, true, false}, PagerCase{79, 2, true, false},
          PagerCase{80, 2, true, false}, PagerCase{81, 3, true, true}, PagerCase{200, 5, true, true}}) {
        SCOPED_TRACE(c.rows);
        // The same window is refilled for every case. Each case therefore also checks that a new
        // fill resets the page box to 1 and disables back and first, whatever the previous case
        // left.
        fill(w, c.rows);
        EXPECT_EQ(registration_values().mPuslapiu_kiekis, c.pages);
        EXPECT_EQ(w.m_Atgal.Visible(), c.shown);
        EXPECT_EQ(w.m_Pirmyn.Visible(), c.shown);
        EXPECT_EQ(w.t_Lapo_numeris.Visible(), c.shown);
        EXPECT_EQ(w.m_Pirmas.Visible(), c.ends);
        EXPECT_EQ(w.m_Paskutinis.Visible(), c.ends);
        // The caption follows the page count even when the pager is hidden, giving "/ 0" for an
        // empty buffer.
        EXPECT_EQ(w.z_Lapu_skaicius.Caption(), "/ " + std::to_string(c.pages));
        EXPECT_EQ(w.t_Lapo_numeris.Text(), "1");
        EXPECT_FALSE(w.m_Atgal.Enabled());
        EXPECT_FALSE(w.m_Pirmas.Enabled());
    }
}

TEST_F(RegistrationWindow, PageButtonsWalkThePagesAndKeepTheirBounds) {
    frm_reg_Registras& w = open();
    auto& r = registration_values();
    // 81 rows make three pages, and the last one holds only the 81st row, record 1081.
    fill(w, 81);
    w.m_Paskutinis_Click();
    EXPECT_EQ(r.mPuslapis, 3);
    EXPECT_THAT(ids_shown(w), ElementsAre("1081"));
    // On the last page, forward and last are disabled while back stays enabled.
    EXPECT_FALSE(w.m_Pirmyn.Enabled());
    EXPECT_FALSE(w.m_Paskutinis.Enabled());
    EXPECT_TRUE(w.m_Atgal.Enabled());
    w.m_Atgal_Click();
    EXPECT_EQ(r.mPuslapis, 2);
    EXPECT_EQ(w.t_Lapo_numeris.Text(), "2");
    // Page 2 covers positions 41 to 80, so its items run from record 1041 to record 1080.
    const auto page2 = ids_shown(w);
    ASSERT_EQ(page2.size(), 40u);
    EXPECT_EQ(page2.front(), "1041");
    EXPECT_EQ(page2.back(), "1080");
    w.m_Pirmas_Click();
    EXPECT_EQ(r.mPuslapis, 1);
    EXPECT_EQ(ids_shown(w).front(), "1001");
    EXPECT_FALSE(w.m_Atgal.Enabled());
    EXPECT_TRUE(w.m_Pirmyn.Enabled());
}

// A typed page is rounded half to even and kept within 1 and the count.
TEST_F(RegistrationWindow, ATypedPageIsRoundedAndKeptInRange) {
    frm_reg_Registras& w = open();
    auto& r = registration_values();
    // 100 rows give three pages of 40, 40 and 20, so a typed page above 3 ends on 3.
    fill(w, 100);  // 3 pages
    // Each case types a text, sends a key down with the given key code, and expects the resulting
    // page number and the text the box is rewritten to.
    struct Typed {
        const char* text;
        int key;
        std::int32_t page;
        const char* shown;
    };
    // "2.5" rounds to 2, and "3.5" rounds to 4 before being held at 3. "7" is held at 3, while
    // "0", the empty text and a lone "." all end on page 1.
    for (const Typed& t :
         {Typed{"2", 13, 2, "2"}, Typed{"7", 9, 3, "3"}, Typed{"2.5", 13, 2, "2"}, Typed{"0", 13, 1, "1"},
          Typed{"3.5", 13, 3, "3"}, Typed{"", 13, 1, "1"}, Typed{".", 13, 1, "1"}}) {
        SCOPED_TRACE(t.text);
        w.t_Lapo_numeris.Text(t.text);
        int key = t.key;
        // KeyDown takes the key by reference, so a local copy is passed rather than the case's
        // field.
        w.t_Lapo_numeris_KeyDown(key, 0);
        EXPECT_EQ(r.mPuslapis, t.page);
        EXPECT_EQ(w.t_Lapo_numeris.Text(), t.shown);
        EXPECT_FALSE(ids_shown(w).empty()) << "no page before the first is read";
    }
    // Only digits, "." and Backspace are typed.
    for (int c : {int{'a'}, int{'-'}, int{' '}}) {
        int key = c;
        w.t_Lapo_numeris_KeyPress(key);
        EXPECT_EQ(key, 0);
    }
    // Accepted keys come back from KeyPress unchanged.
    for (int c : {int{'5'}, int{'.'}, 8}) {
        int key = c;
        w.t_Lapo_numeris_KeyPress(key);
        EXPECT_EQ(key, c);
    }
}

// The display walks the display order; a position whose record is in no row
// adds nothing but still counts.
TEST_F(RegistrationWindow, APageShowsItsPositionsInDisplayOrder) {
    frm_reg_Registras& w = open();
    // 45 rows put positions 41 to 45 on page 2. Three of those positions are rewritten below.
    fill(w, 45);
    listing_values(w).Eiliu_tvarka[41] = 1045;
    listing_values(w).Eiliu_tvarka[42] = 99999;  // no such record
    listing_values(w).Eiliu_tvarka[43] = 1041;
    // Positions 41 to 45 now hold 1045, 99999, 1041, 1044 and 1045. The unknown 99999 adds no
    // item, so four items appear, and 1045 appears twice because two positions name it.
    registration_values().mPuslapis = 2;
    w.Saraso_puslapio_rodymas(false);
    EXPECT_THAT(ids_shown(w), ElementsAre("1045", "1041", "1044", "1045"));
    // The progress bar is expected to be hidden once the page display has finished.
    EXPECT_FALSE(w.pr_Progress.Visible());
    EXPECT_EQ(registration_values().mRegistro_ID, 1045) << "the first item shown is displayed";
}

// A year of the demo store: 85 orders more than the demo's three.
TEST_F(RegistrationWindow, AYearIsListedPagedForwardAndBack) {
    // 85 orders plus the demo's 3 make 88 rows, paged as 40, 40 and 8. The day is i % 28 + 1,
    // zero-padded below 10, so i = 0 gives "2024-05-01" and i = 9 gives "2024-05-10". Number texts
    // run from 100 to 184.
    for (int i = 0; i < 85; ++i)
        execute(
            "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, "
            "number_year,"
            " number_main, antraste) VALUES (1, $1, 1, $2, $3, 2024, $4, $5)",
            {register_id(registration::kVeiklos_isakymai),
             "2024-05-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1),
             std::to_string(100 + i), 100 + i, "Įsakymas " + std::to_string(i)});
    frm_reg_Registras& w = open();
    auto& r = registration_values();
    EXPECT_EQ(listing_values(w).Eiluciu_kiekis_l, 88);
    EXPECT_EQ(r.mPuslapiu_kiekis, 3);
    EXPECT_EQ(w.z_Lapu_skaicius.Caption(), "/ 3");
    EXPECT_TRUE(w.m_Paskutinis.Visible());
    ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 40);
    // Newest first, as the store answers; column 3 carries the register number.
    EXPECT_EQ(listing_values(w).Saraso_eilutes[1][3].to_string().substr(0, 2), "1-");

    // From here the pager is driven through user clicks on the buttons rather than by calling
    // their handlers directly.
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    EXPECT_EQ(r.mPuslapis, 2);
    EXPECT_EQ(w.t_Lapo_numeris.Text(), "2");
    ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 40);
    ASSERT_TRUE(user.click(w.m_Paskutinis));
    EXPECT_EQ(r.mPuslapis, 3);
    // The third page holds the remaining 88 - 80 = 8 rows.
    ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 8);
    EXPECT_EQ(w.lv_Sarasas.ListItems()(8).Text(), "2024-01-02");  // the oldest demo order
    EXPECT_FALSE(w.m_Pirmyn.Enabled());
    ASSERT_TRUE(user.click(w.m_Pirmas));
    EXPECT_EQ(r.mPuslapis, 1);
    ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 40);

    // Every item is the buffer row of its record ID.
    for (int i = 1; i <= 40; ++i) {
        const auto& item = w.lv_Sarasas.ListItems()(i);
        // Each item's key-column text is turned back into a record ID and looked up with
        // Buferio_eilute; a row of 0 or less would mean the ID is not in the buffer. The item text
        // must then equal buffer column 2, and sub-item 2 must equal buffer column 4.
        const std::int32_t row =
            listing_values(w).Buferio_eilute(std::stoi(item.SubItems(w.Rakto_stulpelis_l - 1)));
        ASSERT_GT(row, 0);
        EXPECT_EQ(item.Text(), listing_values(w).Saraso_eilutes[row][2].to_string());
        EXPECT_EQ(item.SubItems(2), listing_values(w).Saraso_eilutes[row][4].to_string());
    }
}

TEST_F(RegistrationWindow, AnEmptyYearLeavesOneEmptyRowAndNoPages) {
    frm_reg_Registras& w = open();
    // Switching to this kind reads its year, which holds no records in the demo.
    switch_to(registration::kAutomobiliu_naudojimas);  // the demo has no loan contracts
    EXPECT_EQ(listing_values(w).Eiluciu_kiekis_l, 0);
    // Even with no records the buffer keeps two entries: the unused entry 0 and one empty row.
    EXPECT_EQ(listing_values(w).Saraso_eilutes.size(), 2u);
    EXPECT_EQ(registration_values().mPuslapiu_kiekis, 0);
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 0);
    EXPECT_FALSE(w.m_Pirmyn.Visible());
    // With nothing listed, no record is current and mRegistro_ID is expected to be -1.
    EXPECT_EQ(registration_values().mRegistro_ID, -1);
}

// Orders of kind 1 added to the demo's three, dated `date`, numbered from `first`.
void add_orders(RegistrationWindow& t, int count, const std::string& date, int first = 100) {
    // number_year is the first four characters of `date` read as a number, so "2024-06-01" gives
    // 2024. number_text and number_main count up from `first`.
    for (int i = 0; i < count; ++i)
        t.execute(
            "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, "
            "number_year,"
            " number_main) VALUES (1, $1, 1, $2, $3, $4, $5)",
            {t.register_id(registration::kVeiklos_isakymai), date, std::to_string(first + i),
             std::stoi(date.substr(0, 4)), first + i});
}

// The year's read decides the pager from the store's row count.
TEST_F(RegistrationWindow, TheYearsReadShowsThePagerFromTheSecondPage) {
    frm_reg_Registras& w = open();
    // `added` counts the orders added so far beyond the demo's three, so each case adds only the
    // difference: 0 for 3 rows, 37 for 40, 1 for 41 (numbered 137) and 40 for 81 (from 138). This
    // keeps the numbers unique.
    int added = 0;
    for (const PagerCase& c : {PagerCase{3, 1, false, false}, PagerCase{40, 1, false, false},
                               PagerCase{41, 2, true, false}, PagerCase{81, 3, true, true}}) {
        SCOPED_TRACE(c.rows);
        add_orders(*this, c.rows - 3 - added, "2024-06-01", 100 + added);
        added = c.rows - 3;
        // The year is read again after each insert, so the counts come from the store and not from
        // an earlier buffer.
        w.Metu_irasu_skaitymas();
        EXPECT_EQ(listing_values(w).Eiluciu_kiekis_l, c.rows);
        EXPECT_EQ(registration_values().mPuslapiu_kiekis, c.pages);
        EXPECT_EQ(w.m_Pirmyn.Visible(), c.shown);
        EXPECT_EQ(w.t_Lapo_numeris.Visible(), c.shown);
        EXPECT_EQ(w.m_Paskutinis.Visible(), c.ends);
    }
}

// Records registered in one sitting join the pages: the 41st of the year gets
// a second page at once, and a sort keeps it reachable.
TEST_F(RegistrationWindow, ARecordSavedPastAFullPageGetsAPagerAndStaysReachable) {
    // 37 added orders plus the demo's three fill exactly one page of 40, so the pager starts
    // hidden.
    add_orders(*this, 37, "2024-06-01");
    frm_reg_Registras& w = open();
    auto& r = registration_values();
    ASSERT_EQ(listing_values(w).Eiluciu_kiekis_l, 40);
    ASSERT_FALSE(w.m_Pirmyn.Visible());
    // Counts the order register's 2024 records in state 1 straight from the store, independent of
    // the window's buffer.
    const auto in_year = [&] {
        return sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND number_year = 2024 AND state = 1",
                   {register_id(registration::kVeiklos_isakymai)})
            .to_long();
    };
    ASSERT_EQ(in_year(), 40);

    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.type(w.t_Antraste, "Keturiasdešimt pirmas"));
    save(w);
    EXPECT_EQ(in_year(), 41);
    // The saved record's ID is looked up by its heading, which no other entry uses.
    const std::int32_t id =
        sql("SELECT id FROM entries WHERE antraste = $1 AND state = 1", {"Keturiasdešimt pirmas"}).to_long();
    ASSERT_GT(id, 0);
    // The 41st row gives a second page at once. With only two pages the pager shows, but the first
    // and last buttons stay hidden.
    EXPECT_EQ(r.mPuslapiu_kiekis, 2);
    EXPECT_EQ(w.z_Lapu_skaicius.Caption(), "/ 2");
    EXPECT_TRUE(w.m_Pirmyn.Visible());
    EXPECT_FALSE(w.m_Paskutinis.Visible());

    // After the entry is cancelled, sorting on column 1 rebuilds the display order over all 41
    // rows.
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    ASSERT_TRUE(user.click_column(w.lv_Sarasas, 1));
    std::vector<std::string> seen = ids_shown(w);
    EXPECT_EQ(seen.size(), 40u);
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    EXPECT_EQ(r.mPuslapis, 2);
    const std::vector<std::string> second = ids_shown(w);
    EXPECT_EQ(second.size(), 1u);
    seen.insert(seen.end(), second.begin(), second.end());
    // Sorting and then applying unique checks that no record ID appears on both pages. Together
    // with the count of 41, this means each record is shown exactly once, the new one included.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen.size(), 41u);
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::to_string(id)), seen.end());
}

// The year runs from 1 January to 31 December, both days included.
TEST_F(RegistrationWindow, TheYearsListingHoldsItsFirstAndLastDayOnly) {
    // Four orders straddle the year's boundaries; only the ones dated 2024-01-01 and 2024-12-31
    // belong to the 2024 listing.
    add_orders(*this, 1, "2023-12-31", 200);
    add_orders(*this, 1, "2024-01-01", 300);
    add_orders(*this, 1, "2024-12-31", 400);
    add_orders(*this, 1, "2025-01-01", 500);
    frm_reg_Registras& w = open();
    std::vector<std::string> dates;
    for (int i = 1; i <= listing_values(w).Eiluciu_kiekis_l; ++i)
        dates.push_back(listing_values(w).Saraso_eilutes[i][2].to_string());
    // The demo's three orders, dated 2024-01-02, 2024-01-05 and 2024-01-09, sit between the two
    // boundary days, newest first.
    EXPECT_THAT(dates, ElementsAre("2024-12-31", "2024-01-09", "2024-01-05", "2024-01-02", "2024-01-01"));
}

}  // namespace
}  // namespace velmora
