/*
 * Drives the register list window through year work and checks the store's register_years rows to
 * see which years the combo offers, which registers each year's list holds, and how switching
 * registers off and on, forming next year's list and leaving year work change both. RegisterYears
 * adds two helpers to the RegisterList fixture: one finds the registers without entries, which are
 * the only ones that may be switched off, and one reads a combo's items. The tests expect 13
 * registers, numbered 1 to 13, with 2024 as this year. RegisterYearsOnStore runs the same window
 * on a store of the run's engine and sets a fixed clock to step from December into January.
 */
#include "register_list_fixture.h"
#include "support/windows_on_store.h"

namespace velmora {
namespace {

using W = frm_reg_Registru_sarasas;

struct RegisterYears : RegisterList {
    // Numbers of the registers without documents, as text.
    std::vector<std::string> empty_registers() {
        // Numbers are tried in ascending order from 1 to 13, so the result is sorted and its first
        // two items are the lowest-numbered registers with no entries in any year.
        std::vector<std::string> out;
        for (int number = 1; number <= 13; ++number)
            if (sql("SELECT COUNT(*) FROM entries e JOIN registers r ON r.id = e.register_id WHERE r.number "
                    "= $1",
                    {number})
                    .to_long() == 0)
                out.push_back(std::to_string(number));
        return out;
    }
    // Reads items in list order, index 0 first, so a vector comparison also checks their order; an
    // empty combo gives an empty vector.
    std::vector<std::string> combo(const ui::ComboBox& c) {
        std::vector<std::string> out;
        for (int i = 0; i < c.ListCount(); ++i) out.push_back(c.List(i));
        return out;
    }
};

// A single 2021 row for register 2 makes the combo run from 2021 through this year, and 2022 and
// 2023 are listed although no row names them.
TEST_F(RegisterYears, TheComboOffersTheOldestFirstYearUpToThisYear) {
    W& w = open();
    EXPECT_EQ(combo(w.b_Metai), std::vector<std::string>{"2024"});
    const int id = sql("SELECT id FROM registers WHERE number = 2").to_long();
    execute("INSERT INTO register_years (register_id, year, active) VALUES ($1, 2021, 1)", {id});
    // The window is hidden and shown again so that the new 2021 row is read into the combo; before
    // that the combo still holds only 2024.
    w.Hide();
    w.Show();
    EXPECT_EQ(combo(w.b_Metai), (std::vector<std::string>{"2021", "2022", "2023", "2024"}));
    // After the reload this year stays chosen, and because it is the newest year the v_Nauji_metai
    // box is offered.
    EXPECT_EQ(w.b_Metai.Text(), "2024");
    EXPECT_TRUE(w.v_Nauji_metai.Visible());

    // Choosing an older year shows its list; typing in the combo does nothing.
    w.b_Metai.ListIndex(0);
    // Choosing index 0 sets Metai_t to 2021 and reloads lv_Sarasas; only register 2 has a 2021
    // row, so the first column holds "2" alone.
    EXPECT_EQ(w.Metai_t, "2021");
    EXPECT_EQ(column(0), std::vector<std::string>{"2"});
    EXPECT_FALSE(w.v_Nauji_metai.Visible());
    EXPECT_FALSE(w.Naujas_tf) << "another year's list never starts an entry";
    int key = '7';
    // The key code is passed by reference and the handler sets it to 0, so the typed '7' never
    // reaches the combo's text.
    w.b_Metai_KeyPress(key);
    EXPECT_EQ(key, 0);
}

// Year work disables the commands that act outside the chosen year and starts with nothing in
// b_Pasalinta; registers without entries can then be switched off, and each m_Atstatyti click
// switches one back on.
TEST_F(RegisterYears, SwitchingOffAndOnInYearWork) {
    W& w = open();
    const auto empty = empty_registers();
    // Two empty registers are needed because register 1 has documents and is refused further down.
    ASSERT_GE(empty.size(), 2u);

    ASSERT_TRUE(user.click(w.v_Darbas_su_metais));
    EXPECT_TRUE(w.Darbas_su_metais_tf);
    EXPECT_TRUE(w.f_Metai.Visible());
    EXPECT_FALSE(w.v_Nauja.Enabled());
    EXPECT_FALSE(w.m_Uzdaryti.Enabled());
    EXPECT_FALSE(w.m_Spausdinti.Enabled());
    EXPECT_EQ(w.b_Pasalinta.ListCount(), 0);
    EXPECT_FALSE(w.m_Atstatyti.Enabled());

    // Two registers switched off for 2024.
    for (const auto& number : empty) {
        // The pointer difference gives the loop index, so only the first two empty registers are
        // switched off.
        if (&number - &empty[0] == 2) break;
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, w.Numerio_eilute(number)));
        user.click(w.m_Pasalinti);
        // Numerio_eilute returns 0 when no row of lv_Sarasas carries that number.
        EXPECT_EQ(w.Numerio_eilute(number), 0) << number << " left the year's list";
    }
    // 13 registers minus the 2 switched off leaves 11.
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 11);
    ASSERT_EQ(w.b_Pasalinta.ListCount(), 2);
    EXPECT_TRUE(w.b_Pasalinta.Enabled());
    // Switching off keeps the register's 2024 row and sets its active column to 0 instead of
    // deleting the row.
    EXPECT_EQ(sql("SELECT active FROM register_years y JOIN registers r ON r.id = y.register_id"
                  " WHERE r.number = $1 AND y.year = 2024",
                  {std::stoi(empty[0])})
                  .to_long(),
              0);

    // A register with documents of the year is refused.
    user.choose_row(w.lv_Sarasas, w.Numerio_eilute("1"));
    // Register 1 has documents in this year, so the click brings the refusal box and the list
    // keeps its 11 rows.
    user.click(w.m_Pasalinti);
    EXPECT_EQ(last_box(), "Registro ištrinti / išjungti negalima, nes jame yra dokumentų !!!");
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 11);

    // Each is switched on again with its own year list.
    user.click(w.m_Atstatyti);
    ASSERT_EQ(w.b_Pasalinta.ListCount(), 1);
    EXPECT_FALSE(w.b_Pasalinta.Enabled()) << "one item: nothing to choose";
    EXPECT_TRUE(w.m_Atstatyti.Enabled());
    // Pasalintas_ID_l now holds the registers.id of the one register still waiting in b_Pasalinta,
    // which is the second one switched off.
    EXPECT_EQ(w.Pasalintas_ID_l,
              sql("SELECT id FROM registers WHERE number = $1", {std::stoi(empty[1])}).to_long());
    user.click(w.m_Atstatyti);
    EXPECT_EQ(w.b_Pasalinta.ListCount(), 0);
    EXPECT_FALSE(w.m_Atstatyti.Enabled());
    // Both registers are back, so all 13 rows show again.
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 13);

    // Leaving year work: the commands come back.
    user.click(w.v_Darbas_su_metais);
    // Unticking year work hides the year frame and enables again the commands it had disabled.
    EXPECT_FALSE(w.f_Metai.Visible());
    EXPECT_TRUE(w.v_Nauja.Enabled());
    EXPECT_TRUE(w.m_Uzdaryti.Enabled());
}

// Ticking "Darbas su metais" moves the highlight back to the row remembered
// last; "Pašalinti" then switches off that highlighted register, not the one
// clicked before.
TEST_F(RegisterYears, SwitchingOffActsOnTheHighlightedRegister) {
    W& w = open();
    const auto empty = empty_registers();
    ASSERT_GE(empty.size(), 2u);
    const std::string& remembered = empty[0];
    const std::string& clicked = empty[1];
    // Typing a number followed by Enter sets the remembered row; choosing another row afterwards
    // changes the text box, as the next assertion shows, but not the remembered row.
    user.type(w.t_Eilutes_numeris, remembered + "\n");
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, clicked));
    ASSERT_EQ(w.t_Eilutes_numeris.Text(), clicked);

    // Entering year work moves the highlight to the remembered row, not to the row clicked last.
    ASSERT_TRUE(user.click(w.v_Darbas_su_metais));
    ASSERT_NE(w.lv_Sarasas.SelectedItem(), nullptr);
    const std::string highlighted = w.lv_Sarasas.SelectedItem()->Text();
    EXPECT_EQ(highlighted, remembered);
    user.click(w.m_Pasalinti);

    // Reads the 2024 active flag of the register with that number: 1 means on, 0 means switched
    // off.
    const auto active = [&](const std::string& number) {
        return sql("SELECT y.active FROM register_years y JOIN registers r ON r.id = y.register_id"
                   " WHERE r.number = $1 AND y.year = 2024",
                   {std::stoi(number)})
            .to_long();
    };
    EXPECT_EQ(active(highlighted), 0) << "the highlighted register is switched off";
    EXPECT_EQ(active(clicked), 1) << "the register clicked before stays on";
    // Exactly one row in the whole table is off, so m_Pasalinti changed no other register or year.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM register_years WHERE active = 0").to_long(), 1);
    EXPECT_EQ(w.Numerio_eilute(highlighted), 0);
    EXPECT_GT(w.Numerio_eilute(clicked), 0);
    ASSERT_EQ(w.b_Pasalinta.ListCount(), 1);
    // ItemData of a b_Pasalinta item carries the registers.id of the switched-off register.
    EXPECT_EQ(w.b_Pasalinta.ItemData(0),
              sql("SELECT id FROM registers WHERE number = $1", {std::stoi(highlighted)}).to_long());
}

// Register 2 is the only one with a 2023 row, so the 2023 list has one row; leaving year work
// returns to this year's 13 rows whatever year was chosen.
TEST_F(RegisterYears, LeavingYearWorkReadsThisYearsListAgain) {
    W& w = open();
    const int id = sql("SELECT id FROM registers WHERE number = 2").to_long();
    execute("INSERT INTO register_years (register_id, year, active) VALUES ($1, 2023, 1)", {id});
    w.Hide();
    w.Show();
    user.click(w.v_Darbas_su_metais);
    // Index 0 is the oldest year, which here is 2023.
    w.b_Metai.ListIndex(0);
    ASSERT_EQ(w.Metai_t, "2023");
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 1);
    user.click(w.v_Darbas_su_metais);
    EXPECT_EQ(w.Metai_t, "2024");
    EXPECT_EQ(w.b_Metai.Text(), "2024");
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 13);
}

// v_Nauji_metai asks before it forms anything. A No answer leaves the box ticked and forms
// nothing, unticking asks nothing, and a Yes answer forms 2025 and then unticks and hides the box.
TEST_F(RegisterYears, NextYearsList) {
    W& w = open();
    user.click(w.v_Darbas_su_metais);
    ASSERT_TRUE(w.v_Nauji_metai.Visible());

    user.answer(ui::Answer::No);
    user.click(w.v_Nauji_metai);
    EXPECT_EQ(last_box(), "AR FORMUOTI NAUJŲ METŲ REGISTRŲ SĄRAŠĄ?");
    EXPECT_EQ(user.boxes().back().request.title, "ANTRAŠTĖS");
    EXPECT_EQ(w.v_Nauji_metai.Value(), ui::vbChecked);
    // The number of boxes shown so far, used to prove that the untick adds none.
    const auto boxes = user.boxes().size();
    user.click(w.v_Nauji_metai);
    EXPECT_EQ(user.boxes().size(), boxes) << "unticking asks nothing";

    user.answer(ui::Answer::Yes);
    user.click(w.v_Nauji_metai);
    // The formed year joins the combo, but the chosen year stays 2024.
    EXPECT_EQ(combo(w.b_Metai), (std::vector<std::string>{"2024", "2025"}));
    EXPECT_EQ(w.b_Metai.Text(), "2024");
    EXPECT_FALSE(w.v_Nauji_metai.Visible());
    EXPECT_EQ(w.v_Nauji_metai.Value(), ui::vbUnchecked);

    w.b_Metai.ListIndex(1);
    EXPECT_EQ(w.Metai_t, "2025");
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 13) << "the registers carried over to 2025";
    // With 2025 chosen it is the newest year, so the box to form the following year is offered
    // again.
    EXPECT_TRUE(w.v_Nauji_metai.Visible()) << "the newest year is chosen";
}

// Next year's list formed in December does not freeze it: a register added
// to this year afterwards is in next year's list too, under a number that
// list does not hold yet.
TEST_F(RegisterYears, ARegisterAddedAfterNextYearWasFormedReachesIt) {
    // Forms 2025 in year work, then leaves year work and adds "Skundai" to this year through
    // v_Nauja and m_Issaugoti.
    W& w = open();
    user.click(w.v_Darbas_su_metais);
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(w.v_Nauji_metai)) << user.refusal();
    user.click(w.v_Darbas_su_metais);

    user.click(w.v_Nauja);
    user.type(w.t_Pavadinimas, "Skundai");
    user.type(w.t_Identifikatorius, "9.9");
    user.click(w.m_Issaugoti);
    user.click(w.m_Atsaukti);
    const int id = sql("SELECT id FROM registers WHERE name = 'Skundai'").to_long();
    ASSERT_GT(id, 0);
    // The new register gets an active 2025 row when it is saved; it does not wait for 2025 to be
    // formed again.
    EXPECT_EQ(sql("SELECT active FROM register_years WHERE register_id = $1 AND year = 2025", {id}).to_long(),
              1);

    user.click(w.v_Darbas_su_metais);
    ASSERT_TRUE(user.choose(w.b_Metai, "2025")) << user.refusal();
    // 13 carried over plus the new register gives 14; it is listed last under 14, the first number
    // 2025's list did not hold.
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 14);
    EXPECT_EQ(column(W::kPavadinimas).back(), "Skundai");
    EXPECT_EQ(column(0).back(), "14");
}

// Every year the store holds a list for stays offered: the window shown again
// offers 2025 beside this year (chosen), and the list of 2026 is formed from
// 2025's and offered too, also after the next showing.
TEST_F(RegisterYears, FormedYearsStayOfferedAndTheNextCanBeFormedFromThem) {
    W& w = open();
    user.click(w.v_Darbas_su_metais);
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(w.v_Nauji_metai)) << user.refusal();
    ASSERT_FALSE(w.v_Nauji_metai.Visible());
    user.click(w.v_Darbas_su_metais);
    w.Hide();
    w.Show();
    // The store now holds rows for 2024 and 2025, so the shown window offers both and chooses this
    // year.
    EXPECT_EQ(combo(w.b_Metai), (std::vector<std::string>{"2024", "2025"}));
    EXPECT_EQ(w.b_Metai.Text(), "2024");
    EXPECT_FALSE(w.v_Nauji_metai.Visible()) << "the next year is formed already";

    user.click(w.v_Darbas_su_metais);
    ASSERT_TRUE(user.choose(w.b_Metai, "2025")) << user.refusal();
    ASSERT_TRUE(w.v_Nauji_metai.Visible());
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(w.v_Nauji_metai)) << user.refusal();
    // Forming from 2025 adds 2026, and the chosen year returns to 2024.
    EXPECT_EQ(combo(w.b_Metai), (std::vector<std::string>{"2024", "2025", "2026"}));
    EXPECT_EQ(w.b_Metai.Text(), "2024");
    for (const int year : {2024, 2025, 2026})
        EXPECT_EQ(sql("SELECT COUNT(*) FROM register_years WHERE year = $1", {year}).to_long(), 13) << year;
    // Three years of 13 rows each makes 39, so neither forming created duplicate or extra rows.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM register_years").to_long(), 39) << "nothing else made";

    user.click(w.v_Darbas_su_metais);
    w.Hide();
    w.Show();
    EXPECT_EQ(combo(w.b_Metai), (std::vector<std::string>{"2024", "2025", "2026"}));
    user.click(w.v_Darbas_su_metais);
    ASSERT_TRUE(user.choose(w.b_Metai, "2026")) << user.refusal();
    EXPECT_EQ(w.Metai_t, "2026");
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 13);
}

// The register list on a store of the run's engine (pg.RegisterYearsOnStore
// on the server).
struct RegisterYearsOnStore : WindowsOnStore<RegisterList> {
    // The years of the register of that number, as stored: "2024:1 2025:0".
    std::string years_of(int number) {
        // Reads through its own store::Database opened from engine, not through the window, so the
        // result is what was stored.
        store::Database db = engine.open();
        std::string out;
        // Registers with a non-empty deleted_at are skipped, and years come out in ascending
        // order; a register with no rows gives an empty string.
        for (const auto& row : db.query("SELECT y.year, y.active FROM register_years y"
                                        " JOIN registers r ON r.id = y.register_id"
                                        " WHERE r.number = $1 AND r.deleted_at = '' ORDER BY y.year",
                                        {number})
                                   .rows)
            out += (out.empty() ? "" : " ") + row[0].to_string() + ":" + row[1].to_string();
        return out;
    }
};

// December: register 12 switched off for this year, next year's list formed
// (rightly without it), then the mistake seen and the register switched on
// again. In January the list the window opens on, next year's, has it.
TEST_F(RegisterYearsOnStore, ARegisterSwitchedOnAgainAfterNextYearWasFormedIsInIt) {
    // The fixed clock puts today at 10 December of kYear, the year the expectations below write as
    // 2024.
    settings::set_fixed_clock(DateTime{kYear, 12, 10, 10, 0, 0});
    W& w = open();
    ASSERT_TRUE(user.click(w.v_Darbas_su_metais));
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, w.Numerio_eilute("12")));
    ASSERT_TRUE(user.click(w.m_Pasalinti));
    ASSERT_EQ(w.Numerio_eilute("12"), 0);
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(w.v_Nauji_metai)) << user.refusal();
    // Register 12 has only its inactive 2024 row, so forming 2025 carried over only registers that
    // were on.
    ASSERT_EQ(years_of(12), "2024:0");

    ASSERT_EQ(w.b_Pasalinta.ListCount(), 1);
    // Switching it on again after 2025 was formed sets its 2024 row active and also adds an active
    // 2025 row.
    ASSERT_TRUE(user.click(w.m_Atstatyti)) << user.refusal();
    EXPECT_GT(w.Numerio_eilute("12"), 0);
    EXPECT_EQ(years_of(12), "2024:1 2025:1");
    user.click(w.v_Darbas_su_metais);

    // In January of the next year, showing the window again opens on 2025, whose 13 rows include
    // register 12.
    settings::set_fixed_clock(DateTime{kYear + 1, 1, 12, 9, 0, 0});
    w.Hide();
    w.Show();
    EXPECT_EQ(w.Metai_t, "2025");
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 13);
    EXPECT_GT(w.Numerio_eilute("12"), 0);
}

}  // namespace
}  // namespace velmora
