// Pages in a sorted order over a real store: a page change after an edit, a
// new record, or another direction or column shows the listing as it stands
// now, never in an order built before the change.

#include <algorithm>
#include <string>
#include <vector>

#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

constexpr int kTitleColumn = 3;  // list column of the title (buffer column 4)

struct SortedPages : RegistrationWindow {
    static std::string title(int i) { return std::string(i < 10 ? "A0" : "A") + std::to_string(i); }
    // Title i is registered on day (17 i mod 45) of 2024: the dates keep
    // another order than the titles.
    static int day_of(int i) { return i * 17 % 45 + 1; }

    // The register of kind 1 holding only the titles "A00" to "A44", in the
    // window, sorted by title ascending.
    frm_reg_Registras& by_title() {
        fill(registration::kVeiklos_isakymai);
        frm_reg_Registras& w = open();
        EXPECT_EQ(listing_values(w).Eiluciu_kiekis_l, 45);
        EXPECT_TRUE(user.click_column(w.lv_Sarasas, kTitleColumn));
        return w;
    }
    // The register of `kind` holding only the titles "A00" to "A44".
    void fill(int kind) {
        execute("DELETE FROM entries WHERE register_id = $1", {register_id(kind)});
        for (int i = 0; i < 45; ++i) {
            const int day = day_of(i);
            const std::string date =
                "2024-" + std::string(day > 31 ? "02-" : "01-") + two_digits(day > 31 ? day - 31 : day);
            execute(
                "INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
                " number_year, number_main, antraste) VALUES (1, $1, 1, $2, $3, 2024, $4, $5)",
                {register_id(kind), date, std::to_string(100 + i), 100 + i, title(i)});
        }
    }
    static std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    // The titles on the page on view, top down.
    std::vector<std::string> page(frm_reg_Registras& w) {
        std::vector<std::string> titles;
        auto& items = w.lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i) titles.push_back(items(i).SubItems(kTitleColumn - 1));
        return titles;
    }
    // The row of the page that shows `title`, 0 when none.
    int row_of_title(frm_reg_Registras& w, const std::string& title) {
        const auto titles = page(w);
        for (std::size_t i = 0; i < titles.size(); ++i)
            if (titles[i] == title) return static_cast<int>(i) + 1;
        return 0;
    }
    // Pages 1 and 2 on view, as the pager turns them, show the 45 titles
    // each once, in the title's order.
    void expect_each_title_once_in_order(frm_reg_Registras& w) {
        std::vector<std::string> shown = page(w);
        ASSERT_TRUE(user.click(w.m_Pirmyn));
        for (const std::string& t : page(w)) shown.push_back(t);
        ASSERT_EQ(shown.size(), 45u);
        std::vector<std::string> sorted = shown;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(shown, sorted);
    }
    void retitle(frm_reg_Registras& w, const std::string& from, const std::string& to) {
        const int row = row_of_title(w, from);
        ASSERT_GT(row, 0) << from;
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row));
        ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
        ASSERT_TRUE(user.type(w.t_Antraste, to));
        save(w);
        ASSERT_FALSE(record_values(w).Redagavimas_tf) << last_box();
    }
};

// Another register chosen and this one again: the year listed afresh keeps
// the column clicked before on every page, the first as the rest (the first
// page in the load's order and the next in the title's showed rows twice and
// left others on no page).
TEST_F(SortedPages, AYearListedAgainAfterAColumnClickShowsEveryRowOnceAcrossThePages) {
    frm_reg_Registras& w = by_title();
    ASSERT_TRUE(pick_register(registration::kAtsakingu_asmenu_isakymai)) << user.refusal();
    ASSERT_TRUE(pick_register(registration::kVeiklos_isakymai)) << user.refusal();
    expect_each_title_once_in_order(w);
}

// The same for a search's hits: a title search after the column click lists
// its hits in the title's order on every page, each once (the first page
// came in the search's own order and the next in the title's).
TEST_F(SortedPages, ASearchAfterAColumnClickShowsEveryHitOnceAcrossThePages) {
    frm_reg_Registras& w = by_title();
    ASSERT_TRUE(user.click(w.v_Filtras)) << user.refusal();
    ASSERT_TRUE(user.click(w.v_Viskas(3))) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "A"));
    ASSERT_TRUE(user.click(w.m_Paieska)) << user.refusal();
    ASSERT_EQ(listing_values(w).Eiluciu_kiekis_l, 45);
    expect_each_title_once_in_order(w);
}

// An edit that takes its record off the page on view (retitled to the end of
// the title's order) turns to the record's page with the record chosen, so
// that the next "Redaguoti" edits that record again, not the neighbour that
// took its place on the page.
TEST_F(SortedPages, AnEditThatMovesItsRecordOffThePageKeepsItChosen) {
    frm_reg_Registras& w = by_title();
    retitle(w, "A05", "Z1");
    EXPECT_EQ(registration_values().mPuslapis, 2);
    ASSERT_NE(w.lv_Sarasas.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem()->SubItems(kTitleColumn - 1), "Z1");
    EXPECT_EQ(w.t_Antraste.Text(), "Z1");
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "Z2"));
    save(w);
    EXPECT_EQ(sql("SELECT antraste FROM entries WHERE number_main = 105 AND state = 1").to_string(), "Z2");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE antraste LIKE 'A%' AND state = 1").to_long(), 44);
    // An edit that leaves its record on the page keeps the page.
    retitle(w, "Z2", "Z3");
    EXPECT_EQ(registration_values().mPuslapis, 2);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem()->SubItems(kTitleColumn - 1), "Z3");
}

// A page turned while a new record is typed shows its rows in the order on
// view, not the other way round.
TEST_F(SortedPages, APageTurnedWhileANewRecordIsTypedKeepsTheOrder) {
    frm_reg_Registras& w = by_title();
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(record_values(w).Naujas_irasas_tf);
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    EXPECT_THAT(page(w), ElementsAre("A40", "A41", "A42", "A43", "A44"));
    ASSERT_TRUE(user.click(w.m_Atgal));
    EXPECT_EQ(page(w).front(), "A00");
    EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
}

// A free-form number typed into a new record is the record's until it is
// saved: pages turned in between show other records' rows, not theirs.
TEST_F(SortedPages, AFreeFormNumberTypedInANewRecordOutlivesAPageTurn) {
    fill(registration::kSiunciami_dokumentai);
    frm_reg_Registras& w = open();
    switch_to(registration::kSiunciami_dokumentai);
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    ASSERT_TRUE(user.click(w.v_Laisva_forma)) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Laisvas_indeksas, "A-77"));
    ASSERT_TRUE(user.type(w.t_Antraste, "Laisvas"));
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    ASSERT_TRUE(user.click(w.m_Atgal));
    EXPECT_EQ(w.v_Laisva_forma.Value(), ui::vbChecked);
    EXPECT_EQ(w.t_Laisvas_indeksas.Text(), "A-77");
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    EXPECT_EQ(sql("SELECT number_text FROM entries WHERE antraste = 'Laisvas'").to_string(), "A-77");
    EXPECT_EQ(sql("SELECT number_main FROM entries WHERE antraste = 'Laisvas'").to_long(), 0);
}

// A record being edited stays on view while the clerk turns the pages: its
// save writes what was typed into that record and no other.
TEST_F(SortedPages, AnEditedRecordOutlivesAPageTurn) {
    frm_reg_Registras& w = by_title();
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row_of_title(w, "A00")));
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "Z"));
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    EXPECT_THAT(page(w), ElementsAre("A40", "A41", "A42", "A43", "A44"));
    EXPECT_EQ(w.t_Antraste.Text(), "Z");
    save(w);
    EXPECT_FALSE(record_values(w).Redagavimas_tf) << last_box();
    EXPECT_EQ(sql("SELECT antraste FROM entries WHERE number_main = 100").to_string(), "Z");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE antraste LIKE 'A%' AND state = 1").to_long(), 44);
}

// In new mode a clerk turns to another page and clicks a listed row over the
// record typed, answering "Taip": the typed record is saved (its page shown),
// and the row clicked, shown on its own page again, is copied into the next.
TEST_F(SortedPages, ARowClickedOnAnotherPageIsCopiedAfterTheTypedRecordIsSaved) {
    frm_reg_Registras& w = by_title();
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.type(w.t_Antraste, "0 naujas"));
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    ASSERT_THAT(page(w), ElementsAre("A40", "A41", "A42", "A43", "A44"));
    user.answer(ui::Answer::Yes);  // "Išsaugoti pakeitimus?"
    user.answer(ui::Answer::Ok);   // "Naujas įrašas užregistruotas"
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row_of_title(w, "A42")));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE antraste = '0 naujas' AND state = 1").to_long(), 1);
    EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
    EXPECT_EQ(w.t_Antraste.Text(), "A42") << "the row clicked is copied";
    ASSERT_GT(row_of_title(w, "A42"), 0) << "its page is on view";
    EXPECT_EQ(w.lv_Sarasas.SelectedItem()->SubItems(kTitleColumn - 1), "A42");
}

// The people of a record being edited or typed are the record's own: the
// rows a page turn lists, with people of their own or none, leave them as
// they are, and the save stores them.
TEST_F(SortedPages, ThePeopleOfARecordOutliveAPageTurn) {
    struct Case {
        const char* edited;  // "" for a new record
        bool forward;        // the page turned to: the second (ending with A44) or the first
        const char* receivers;
        const char* preparer;
    };
    const Case cases[] = {{"A00", true, "", ""}, {"A44", false, "2, 3", "1"}, {"", true, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.edited ? c.edited : "new");
        frm_reg_Registras& w = by_title();
        execute("UPDATE entries SET laisvas_irasas = '2, 3', laisvas_irasas2 = '1' WHERE antraste = 'A44'");
        ASSERT_TRUE(pick_register(registration::kAtsakingu_asmenu_isakymai)) << user.refusal();
        ASSERT_TRUE(pick_register(registration::kVeiklos_isakymai)) << user.refusal();
        if (!c.forward) ASSERT_TRUE(user.click(w.m_Pirmyn));
        if (*c.edited) {
            ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row_of_title(w, c.edited)));
            ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
        } else {
            ASSERT_TRUE(user.click(w.v_Nauja));
        }
        ASSERT_TRUE(user.type(w.t_Antraste, "Z"));
        ASSERT_TRUE(user.click(c.forward ? w.m_Pirmyn : w.m_Atgal));
        save(w);
        EXPECT_EQ(sql("SELECT laisvas_irasas FROM entries WHERE antraste = 'Z'").to_string(), c.receivers);
        EXPECT_EQ(sql("SELECT laisvas_irasas2 FROM entries WHERE antraste = 'Z'").to_string(), c.preparer);
        execute("DELETE FROM entries WHERE antraste = 'Z' AND number_main > 144");
        if (record_values(w).Naujas_irasas_tf) ASSERT_TRUE(user.click(w.m_Atsaukti));
        execute("UPDATE entries SET antraste = $1 WHERE antraste = 'Z'", {std::string(c.edited)});
    }
}

// An edit saved after a page was turned away from its record leaves the
// record saved on view and selected, its page turned back to.
TEST_F(SortedPages, AnEditSavedOnAnotherPageShowsTheRecordSaved) {
    frm_reg_Registras& w = by_title();
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row_of_title(w, "A01")));
    const std::int32_t id = registration_values().mRegistro_ID;
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "A015"));
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    ASSERT_EQ(row_of_title(w, "A01"), 0) << "the page turned away from it";
    save(w);
    EXPECT_EQ(sql("SELECT antraste FROM entries WHERE id = $1", {id}).to_string(), "A015");
    EXPECT_FALSE(record_values(w).Redagavimas_tf);
    EXPECT_EQ(registration_values().mRegistro_ID, id);
    EXPECT_EQ(w.t_Antraste.Text(), "A015");
    const int shown = row_of_title(w, "A015");
    ASSERT_GT(shown, 0);
    ASSERT_NE(w.lv_Sarasas.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem()->Index(), shown);
}

// A page turned over a new record with nothing typed is no typing: the
// record is closed without a question.
TEST_F(SortedPages, APageTurnedOverAnUntypedRecordAsksNothingAtTheClose) {
    frm_reg_Registras& w = by_title();
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    const std::size_t boxes = user.boxes().size();
    ASSERT_TRUE(user.close(w));
    EXPECT_EQ(user.boxes().size(), boxes) << last_box();
    EXPECT_FALSE(w.Loaded());
}

// A listed row clicked in new mode is copied into the new record; left as it
// is (the clerk only looked at it), the close drops it without a question,
// and its default "Taip" registers no second copy of the row. Typed over, it
// is work, and asked about.
TEST_F(SortedPages, ACopiedRowLeftAsItIsIsNoTypingAtTheClose) {
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed over" : "left as copied");
        frm_reg_Registras& w = by_title();
        const std::int32_t rows = sql("SELECT COUNT(*) FROM entries WHERE state = 1").to_long();
        ASSERT_TRUE(user.click(w.v_Nauja));
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row_of_title(w, "A03")));
        ASSERT_EQ(w.t_Antraste.Text(), "A03");
        if (typed) ASSERT_TRUE(user.type(w.t_Antraste, "A03 kitas"));
        const std::size_t boxes = user.boxes().size();
        user.answer(ui::Answer::No);
        ASSERT_TRUE(user.close(w));
        EXPECT_EQ(user.boxes().size(), boxes + (typed ? 1 : 0)) << last_box();
        EXPECT_FALSE(w.Loaded());
        EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 1").to_long(), rows);
    }
}

TEST_F(SortedPages, APageAfterAnEditShowsTheEditedTitleInItsNewPlace) {
    frm_reg_Registras& w = by_title();
    ASSERT_EQ(page(w).front(), "A00");
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    ASSERT_THAT(page(w), ElementsAre("A40", "A41", "A42", "A43", "A44"));
    ASSERT_TRUE(user.click(w.m_Atgal));

    // The record left page 1: the page turned to it.
    retitle(w, "A00", "Z");
    EXPECT_THAT(page(w), ElementsAre("A41", "A42", "A43", "A44", "Z"));
    ASSERT_TRUE(user.click(w.m_Atgal));
    EXPECT_EQ(page(w).front(), "A01");
}

TEST_F(SortedPages, APageAfterANewRecordOrADeletionShowsTheListingAsItStandsNow) {
    frm_reg_Registras& w = by_title();
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    ASSERT_THAT(page(w), ElementsAre("A40", "A41", "A42", "A43", "A44"));

    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.type(w.t_Antraste, "A005"));
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    while (registration_values().mPuslapis > 1) ASSERT_TRUE(user.click(w.m_Atgal));
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    EXPECT_THAT(page(w), ElementsAre("A39", "A40", "A41", "A42", "A43", "A44"));

    ASSERT_TRUE(user.click(w.m_Atgal));
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row_of_title(w, "A10")));
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(w.m_Trinti));
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    EXPECT_THAT(page(w), ElementsAre("A40", "A41", "A42", "A43", "A44"));
}

TEST_F(SortedPages, APageAfterAnotherDirectionOrColumnShowsThatOrder) {
    frm_reg_Registras& w = by_title();
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    ASSERT_THAT(page(w), ElementsAre("A40", "A41", "A42", "A43", "A44"));

    ASSERT_TRUE(user.click_column(w.lv_Sarasas, kTitleColumn));  // descending
    ASSERT_TRUE(user.click(w.m_Atgal));
    EXPECT_EQ(page(w).front(), "A44");
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    EXPECT_THAT(page(w), ElementsAre("A04", "A03", "A02", "A01", "A00"));

    // The date in the same direction, as when a list of another window
    // sorted once in between; then ascending.
    registration_values().mRusiavimas = 1;
    ASSERT_TRUE(user.click_column(w.lv_Sarasas, 1));
    std::vector<std::string> by_date(45);
    for (int i = 0; i < 45; ++i) by_date[static_cast<std::size_t>(day_of(i) - 1)] = title(i);
    ASSERT_TRUE(user.click(w.m_Atgal));
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    EXPECT_THAT(page(w), ElementsAre(by_date[4], by_date[3], by_date[2], by_date[1], by_date[0]));

    ASSERT_TRUE(user.click_column(w.lv_Sarasas, 1));
    ASSERT_TRUE(user.click(w.m_Atgal));
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    EXPECT_THAT(page(w), ElementsAre(by_date[40], by_date[41], by_date[42], by_date[43], by_date[44]));
}

}  // namespace
}  // namespace velmora
