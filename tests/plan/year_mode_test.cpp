// Year mode: the year list, switching case files off and on for a year, and
// the next year's plan.

#include "plan_fixture.h"
#include "support/windows_on_store.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

// YearMode binds w to the window from open() when the fixture is built, so each test starts on a
// shown plan window. unlink() lets a case file be taken out of a year's plan without the refusal
// that a linked register causes.
struct YearMode : PlanWindow {
    frm_reg_bylos& w = open();

    // The demo's registers each file into a case file of their own.
    void unlink(std::int32_t id) {
        // Setting the link to 0 detaches every register that pointed at id. Without it,
        // m_Pasalinti refuses with the register message, as the 1.2 test shows.
        execute("UPDATE registers SET linked_case_file_id = 0 WHERE linked_case_file_id = $1", {id});
    }
};

// The year list starts at the earliest plan_years row and ends at the clock's year, one row per
// year between them.
TEST_F(YearMode, TheYearListRunsFromTheFirstPlanYearToThisYear) {
    // A 2019 row moves the start back, so with the clock in 2024 the box holds six years: 2019
    // through 2024.
    execute("INSERT INTO plan_years (node_id, year, active) VALUES ($1, 2019, 1)", {node_id("1.1")});
    settings::set_fixed_clock(DateTime{kYear, 6, 15});
    // Hide and Show reload the box, so the new row and the fixed clock take effect; the clock is
    // read as 2024 from the expected last row.
    w.Hide();
    w.Show();
    EXPECT_THAT(rows(w.b_Metai), ElementsAre("2019", "2020", "2021", "2022", "2023", "2024"));
    EXPECT_EQ(w.b_Metai.Text(), "2024");
    // v_Nauji_metai shows while this year is chosen. Choosing 2022 hides it and makes Metai_t
    // follow the choice.
    EXPECT_TRUE(w.v_Nauji_metai.Visible());
    user.click(w.v_Darbas_su_metais);
    user.choose(w.b_Metai, "2022");
    EXPECT_FALSE(w.v_Nauji_metai.Visible());
    EXPECT_EQ(w.Metai_t, "2022");
}

// Ticking v_Darbas_su_metais changes the caption, shows f_Metai at top 630 and lists the group at
// index 1 of b_Grupe_metuose.
TEST_F(YearMode, TickingShowsTheFirstGroupOfTheYear) {
    user.click(w.v_Darbas_su_metais);
    EXPECT_EQ(w.Caption(), "BYLŲ METAI [UAB \"Norq\"]");
    EXPECT_TRUE(w.f_Metai.Visible());
    EXPECT_EQ(w.f_Metai.Top(), 630);
    EXPECT_EQ(w.b_Grupe_metuose.ListIndex(), 1);
    // Six rows are the case files of that group in this year's plan.
    EXPECT_EQ(listed(w).size(), 6u);
    // In year mode only removal stays open: restoring waits for a removed row, and adding,
    // closing, printing and group work are off.
    EXPECT_TRUE(w.m_Pasalinti.Enabled());
    EXPECT_FALSE(w.m_Atstatyti.Enabled());
    EXPECT_FALSE(w.v_Nauja.Enabled());
    EXPECT_FALSE(w.m_Uzdaryti.Enabled());
    EXPECT_FALSE(w.m_Spausdinti.Enabled());
    EXPECT_FALSE(w.v_Darbas_su_grupem.Enabled());
}

// A case file removed for the year leaves this year's plan and moves to b_Pasalinta; m_Atstatyti
// puts it back.
TEST_F(YearMode, ACaseFileIsSwitchedOffForTheYearAndOnAgain) {
    user.click(w.v_Darbas_su_metais);
    user.choose(w.b_Grupe_metuose, 3);
    user.choose_row(w.lv_Bylu_sarasas, "3.2.");
    const std::int32_t id = node_id("3.2");
    // The link must be cleared before removal, or the register check refuses it.
    unlink(id);
    // This confirms that choose_row made 3.2 the current case file.
    EXPECT_EQ(registration_values().mBylos_ID, id);
    user.click(w.m_Pasalinti);
    // Removal of an unlinked case file asks no question.
    EXPECT_TRUE(user.boxes().empty());
    EXPECT_FALSE(in_plan(id, kYear));
    EXPECT_THAT(listed(w), ElementsAre("3.1."));
    // The removed row reads as its index without the trailing dot, two blanks, then its title.
    EXPECT_THAT(rows(w.b_Pasalinta), ElementsAre("3.2  Automobilių naudojimo dokumentai"));
    EXPECT_EQ(w.b_Pasalinta.ListIndex(), 0);
    EXPECT_FALSE(w.b_Pasalinta.Enabled()) << "a single row stays chosen in a disabled box";
    EXPECT_TRUE(w.m_Atstatyti.Enabled());

    // Restoring takes the only row of b_Pasalinta back into kYear's plan and empties the box,
    // which disables m_Atstatyti again.
    user.click(w.m_Atstatyti);
    EXPECT_TRUE(in_plan(id, kYear));
    EXPECT_THAT(listed(w), ElementsAre("3.1.", "3.2."));
    EXPECT_EQ(w.b_Pasalinta.ListCount(), 0);
    EXPECT_FALSE(w.m_Atstatyti.Enabled());
}

// Two things keep a case file in the year's plan: a register linked to it, and an entry of that
// year numbered into it.
TEST_F(YearMode, ACaseFileARegisterFilesIntoOrWithEntriesOfTheYearStaysInThePlan) {
    const std::int32_t id = node_id("1.2");
    user.click(w.v_Darbas_su_metais);
    user.choose_row(w.lv_Bylu_sarasas, "1.2.");
    user.click(w.m_Pasalinti);
    // The refusal is a message box; nothing is removed.
    EXPECT_THAT(box_texts(), ElementsAre("Ši byla figuruoja registruose !!!"));
    EXPECT_TRUE(in_plan(id, kYear)) << "a register of the list files into it";

    unlink(id);
    // With no register linked, this entry, numbered G-001-1.2 for 2024, still ties 1.2 to the
    // year. The second, identical message is added to the first, since box_texts keeps every
    // message of the test.
    execute(
        "UPDATE entries SET number_text = 'G-001-1.2', number_main = 0, number_year = 2024 WHERE id = "
        "(SELECT "
        "MIN(id) FROM entries)");
    user.choose_row(w.lv_Bylu_sarasas, "1.2.");
    user.click(w.m_Pasalinti);
    EXPECT_THAT(box_texts(),
                ElementsAre("Ši byla figuruoja registruose !!!", "Ši byla figuruoja registruose !!!"));
    EXPECT_TRUE(in_plan(id, kYear));
    // All six rows of group 1 remain.
    EXPECT_EQ(listed(w).size(), 6u);
}

// Leaving year mode goes back to the clock's year, whichever year the box shows.
TEST_F(YearMode, LeavingYearModeShowsThisYearsPlan) {
    // Group 1 and case file 1.1 get a 2022 row, so in 2022 group 1 lists only 1.1.
    execute("INSERT INTO plan_years (node_id, year, active) VALUES ($1, 2022, 1)", {node_id("1")});
    execute("INSERT INTO plan_years (node_id, year, active) VALUES ($1, 2022, 1)", {node_id("1.1")});
    w.Hide();
    w.Show();
    user.click(w.v_Darbas_su_metais);
    user.choose(w.b_Metai, "2022");
    EXPECT_THAT(listed(w), ElementsAre("1.1."));
    // The second click leaves year mode: Metai_t returns to 2024 while b_Metai keeps the text
    // 2022.
    user.click(w.v_Darbas_su_metais);
    EXPECT_EQ(w.Metai_t, "2024");
    EXPECT_EQ(w.b_Metai.Text(), "2022");
    EXPECT_EQ(listed(w).size(), 6u) << "group 1 in 2024";
    EXPECT_EQ(w.Caption(), "Dokumentacijos planas [UAB \"Norq\"]");
}

// Ticking v_Nauji_metai asks first; No leaves the plan unformed, Yes forms next year's plan.
TEST_F(YearMode, NaujiMetaiFormsTheNextYearsPlanAfterAQuestion) {
    user.click(w.v_Darbas_su_metais);
    // The answer is queued before the click that raises the question.
    user.answer(ui::Answer::No);
    user.click(w.v_Nauji_metai);
    EXPECT_THAT(box_texts(), ElementsAre("AR FORMUOTI NAUJŲ METŲ BYLŲ SĄRAŠĄ?"));
    // Even after No the box stays ticked, so the next click unticks it.
    EXPECT_EQ(w.v_Nauji_metai.Value(), ui::vbChecked);
    // Unticking raises no box, so the count stays at the one message from before.
    user.click(w.v_Nauji_metai);
    EXPECT_EQ(user.boxes().size(), 1u) << "unticking asks nothing";

    user.answer(ui::Answer::Yes);
    user.click(w.v_Nauji_metai);
    // Yes adds 2025 to the year box but leaves 2024 chosen.
    EXPECT_THAT(rows(w.b_Metai), ElementsAre("2024", "2025"));
    EXPECT_EQ(w.b_Metai.Text(), "2024") << "the new year is not chosen";
    EXPECT_FALSE(w.v_Nauji_metai.Visible());
    EXPECT_EQ(w.v_Nauji_metai.Value(), ui::vbUnchecked);
    // A case file of this year's plan now has a row for kYear + 1.
    EXPECT_TRUE(in_plan(node_id("2.3"), kYear + 1));

    // 2025 is now the latest year, so v_Nauji_metai shows again and could form 2026. Group 1 has
    // the same six rows there.
    user.choose(w.b_Metai, "2025");
    EXPECT_TRUE(w.v_Nauji_metai.Visible());
    EXPECT_EQ(listed(w).size(), 6u);
}

// Next year's plan formed in December does not freeze it: a case file added
// to this year's plan afterwards is in next year's plan too.
TEST_F(YearMode, ACaseFileAddedAfterNextYearWasFormedReachesIt) {
    // Next year is formed first, then year mode is left to edit this year's plan.
    user.click(w.v_Darbas_su_metais);
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(w.v_Nauji_metai)) << user.refusal();
    user.click(w.v_Darbas_su_metais);

    // Case file 3.3 is added to group 3 through ordinary editing: v_Nauja, a title, then
    // m_Issaugoti.
    user.choose(w.b_Grupe, 3);
    user.click(w.v_Nauja);
    user.type(w.t_Antraste, "Draudimo dokumentai");
    user.click(w.m_Issaugoti);
    const std::int32_t id = node_id("3.3");
    ASSERT_GT(id, 0);
    // Saving into this year's plan also adds a row for the already formed next year.
    EXPECT_TRUE(in_plan(id, kYear + 1));
    user.click(w.v_Nauja);

    user.click(w.v_Darbas_su_metais);
    // Both choices are asserted, because a refused choice would make the row check below
    // meaningless.
    ASSERT_TRUE(user.choose(w.b_Metai, "2025")) << user.refusal();
    ASSERT_TRUE(user.choose(w.b_Grupe_metuose, 3)) << user.refusal();
    EXPECT_THAT(listed(w), ElementsAre("3.1.", "3.2.", "3.3."));
}

// Plans formed ahead stay offered: forming 2025, then 2026 from 2025, leaves
// every formed year in the box, also after the window is shown again, and
// each can be chosen and read before its January.
TEST_F(YearMode, EveryFormedYearStaysInTheYearBox) {
    // Forms 2025 from 2024, then 2026 from 2025, answering Yes to each question.
    user.click(w.v_Darbas_su_metais);
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(w.v_Nauji_metai)) << user.refusal();
    ASSERT_TRUE(user.choose(w.b_Metai, "2025")) << user.refusal();
    // v_Nauji_metai shows on 2025 only because 2025 is the latest formed year.
    ASSERT_TRUE(w.v_Nauji_metai.Visible());
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(w.v_Nauji_metai)) << user.refusal();
    EXPECT_THAT(rows(w.b_Metai), ElementsAre("2024", "2025", "2026"));
    // After each forming the box returns to this year.
    EXPECT_EQ(w.b_Metai.Text(), "2024") << "this year is chosen";
    EXPECT_FALSE(w.v_Nauji_metai.Visible());
    // Each formed year has as many plan_years rows as the year it came from: 2025 matches 2024 and
    // 2026 matches 2025.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM plan_years WHERE year = 2025").to_long(),
              sql("SELECT COUNT(*) FROM plan_years WHERE year = 2024").to_long());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM plan_years WHERE year = 2026").to_long(),
              sql("SELECT COUNT(*) FROM plan_years WHERE year = 2025").to_long());
    // Nothing past 2026 is formed.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM plan_years WHERE year > 2026").to_long(), 0);

    user.click(w.v_Darbas_su_metais);
    // Reloading the window must rebuild the year list from the stored rows, not from what was
    // formed during this session.
    w.Hide();
    w.Show();
    EXPECT_THAT(rows(w.b_Metai), ElementsAre("2024", "2025", "2026"));
    EXPECT_EQ(w.b_Metai.Text(), "2024");
    // With 2026 formed, this year is not the latest, so forming is not offered.
    EXPECT_FALSE(w.v_Nauji_metai.Visible()) << "a later year is formed already";
    user.click(w.v_Darbas_su_metais);
    ASSERT_TRUE(user.choose(w.b_Metai, "2026")) << user.refusal();
    EXPECT_EQ(w.Metai_t, "2026");
    // A year ahead of the clock can be chosen and read, and its group 1 has the six case files
    // copied into it.
    EXPECT_EQ(listed(w).size(), 6u) << "group 1 in 2026";
    // 2026 is the latest year, so forming 2027 is offered from it.
    EXPECT_TRUE(w.v_Nauji_metai.Visible());
}

// The plan on a store of the run's engine (pg.PlanYearsOnStore on the server).
struct PlanYearsOnStore : WindowsOnStore<PlanWindow> {
    // Looks up the id of a case file that is not deleted by its index, such as "3.2", in the store
    // the run's engine opens.
    std::int32_t stored_node(const std::string& index) {
        return stored("SELECT id FROM plan_nodes WHERE index_text = $1 AND deleted_at = ''", {index})
            .to_long();
    }
    // The case file's years, as stored: "2024:1 2025:0".
    std::string years_of(const std::string& index) {
        // Each call opens its own database from the engine, so it reads what the window wrote.
        store::Database db = engine.open();
        std::string out;
        for (const auto& row :
             db.query("SELECT year, active FROM plan_years WHERE node_id = $1 ORDER BY year",
                      {stored_node(index)})
                 .rows)
            out += (out.empty() ? "" : " ") + row[0].to_string() + ":" + row[1].to_string();
        return out;
    }
};

// December: case file 3.2 removed from this year's plan, next year's plan
// formed (rightly without it), then the mistake seen and the case file
// restored. In January the plan the window opens on, next year's, has it.
TEST_F(PlanYearsOnStore, ACaseFileRestoredAfterNextYearsPlanWasFormedIsInIt) {
    // The clock is set to 10 December of kYear, before next year's plan is formed.
    settings::set_fixed_clock(DateTime{kYear, 12, 10, 10, 0, 0});
    // The store's registers are detached from 3.2 so that it can be removed.
    store_execute("UPDATE registers SET linked_case_file_id = 0 WHERE linked_case_file_id = $1",
                  {stored_node("3.2")});
    frm_reg_bylos& w = open();
    ASSERT_TRUE(user.click(w.v_Darbas_su_metais));
    ASSERT_TRUE(user.choose(w.b_Grupe_metuose, 3));
    ASSERT_TRUE(user.choose_row(w.lv_Bylu_sarasas, "3.2."));
    ASSERT_TRUE(user.click(w.m_Pasalinti));
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(w.v_Nauji_metai)) << user.refusal();
    // Removal keeps 3.2's 2024 row with active 0, and forming 2025 gives it no row at all.
    ASSERT_EQ(years_of("3.2"), "2024:0");

    ASSERT_TRUE(user.choose(w.b_Grupe_metuose, 3));
    ASSERT_THAT(rows(w.b_Pasalinta), ElementsAre("3.2  Automobilių naudojimo dokumentai"));
    ASSERT_TRUE(user.click(w.m_Atstatyti)) << user.refusal();
    // Restoring turns 2024 back on and also writes an active 2025 row, because the next year is
    // already formed.
    EXPECT_EQ(years_of("3.2"), "2024:1 2025:1");
    user.click(w.v_Darbas_su_metais);

    // January of the next year: after Show, the window opens on 2025's plan, where group 3 must
    // list 3.2.
    settings::set_fixed_clock(DateTime{kYear + 1, 1, 12, 9, 0, 0});
    w.Hide();
    w.Show();
    ASSERT_TRUE(user.choose(w.b_Grupe, 3));
    EXPECT_THAT(listed(w), ElementsAre("3.1.", "3.2."));
}

}  // namespace
}  // namespace velmora
