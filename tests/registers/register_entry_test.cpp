/*
 * Drives the register list window through new entries, in-place edits, renumbering, save checks,
 * deletion and typed list items on a demo store whose list holds registers 1 to 13. After each
 * step it checks the window's mode flags and fields and the rows stored. The fixture adds
 * stored(), which reads one column of the register with a given number. Every test opens the
 * window with open() and works it through user clicks, keys and typing. Answers to a question box
 * are queued with user.answer before the click that raises it, and last_box() and user.boxes()
 * show what was asked.
 */
#include "register_list_fixture.h"

namespace velmora {
namespace {

using W = frm_reg_Registru_sarasas;

struct RegisterEntry : RegisterList {
    // Reads one column of the register listed under that number in the year fixed in the query.
    // With no such register the result is an empty Variant, which the tests compare against to
    // show that a number is free. The column name is pasted into the SQL, so it must be a real
    // column.
    Variant stored(const std::string& column, int number) {
        return sql("SELECT r." + column +
                       " FROM registers r JOIN register_years y ON y.register_id = r.id AND y.year = 2024"
                       " WHERE r.number = $1",
                   {number});
    }
};

TEST_F(RegisterEntry, NewEntrySendsNumberZeroAddsTheRowAndProposesTheNext) {
    W& w = open();
    ASSERT_TRUE(user.click(w.v_Nauja));
    EXPECT_TRUE(w.Naujas_tf);
    // The demo list ends at 13, so the next number, 14, is proposed.
    EXPECT_EQ(w.t_Eilutes_numeris.Text(), "14");
    EXPECT_FALSE(w.f_Eiles_numeris.Enabled());
    EXPECT_TRUE(w.t_Pavadinimas.Enabled());
    EXPECT_FALSE(w.m_Spausdinti.Enabled());
    EXPECT_FALSE(w.m_Uzdaryti.Visible());

    // The surrounding blanks and the lower-case first letter are there on purpose: the stored name
    // comes back trimmed and capitalised.
    user.type(w.t_Pavadinimas, "  skundų registras ");
    user.type(w.t_Identifikatorius, "5,1");
    EXPECT_EQ(w.t_Identifikatorius.Text(), "5.1") << "a comma is entered as a point";
    user.choose(w.b_Laikotarpis, "KALENDORINIAI METAI");
    ASSERT_TRUE(user.click(w.m_Issaugoti));
    EXPECT_EQ(last_box(), "Naujas įrašas užregistruotas");

    EXPECT_EQ(stored("name", 14).to_string(), "Skundų registras");
    EXPECT_EQ(stored("identifier", 14).to_string(), "5.1");
    EXPECT_GT(stored("period_item_id", 14).to_long(), 0);
    EXPECT_EQ(window().Saraso_ID_l, stored("id", 14).to_long());
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 14);
    // Numerio_eilute gives the list row showing that number, or 0 when none does.
    EXPECT_EQ(w.Numerio_eilute("14") > 0, true);
    EXPECT_TRUE(w.Naujas_tf) << "new-entry mode stays for the next entry";
    // After the save the next number, 15, is proposed and the name is cleared for it.
    EXPECT_EQ(w.t_Eilutes_numeris.Text(), "15");
    EXPECT_EQ(w.t_Pavadinimas.Text(), "");

    // Cancelling leaves new-entry mode and unchecks the button, while the highest number stays at
    // the 14 just saved.
    user.click(w.m_Atsaukti);
    EXPECT_FALSE(w.Naujas_tf);
    EXPECT_EQ(w.v_Nauja.Value(), ui::vbUnchecked);
    EXPECT_EQ(w.Didziausias_numeris_l, 14);
    EXPECT_TRUE(w.m_Uzdaryti.Visible());
}

// Rows 1..13 are electronic; register 14, saved here, is a plain one to edit.
TEST_F(RegisterEntry, EditingInPlaceAndRenumbering) {
    W& w = open();
    user.click(w.v_Nauja);
    user.type(w.t_Pavadinimas, "Prašymai");
    user.type(w.t_Identifikatorius, "9.9");
    user.click(w.m_Issaugoti);
    user.click(w.m_Atsaukti);
    // The ID is kept to show that renumbering moves this same row rather than making a new one.
    const int id = stored("id", 14).to_long();

    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, w.Numerio_eilute("14")));
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    EXPECT_TRUE(w.Redagavimas_tf);
    EXPECT_TRUE(w.t_Identifikatorius.Enabled());
    // A plain register cannot be linked here; an electronic one, tested below, can.
    EXPECT_FALSE(w.v_Priristas.Enabled());

    // Nothing changed: nothing written, edit mode stays.
    user.click(w.m_Issaugoti);
    EXPECT_TRUE(w.Redagavimas_tf);

    // A field changed: the row is rewritten in place.
    w.t_Pastabos.Text("Pastaba");
    user.click(w.m_Issaugoti);
    EXPECT_FALSE(w.Redagavimas_tf);
    EXPECT_EQ(stored("notes", 14).to_string(), "Pastaba");
    // Numerio_eilute counts rows from 1 while column() is indexed from 0, hence the minus one.
    EXPECT_EQ(column(W::kPastabos)[static_cast<std::size_t>(w.Numerio_eilute("14") - 1)], "Pastaba");

    // The number changed: deleted under its old number, written under the new one.
    user.click(w.m_Redaguoti);
    w.t_Eilutes_numeris.Text("20");
    user.click(w.m_Issaugoti);
    EXPECT_FALSE(w.Redagavimas_tf);
    EXPECT_EQ(stored("id", 20).to_long(), id) << "the entry keeps its ID under its new number";
    EXPECT_EQ(stored("id", 14), Variant());
    ASSERT_GT(w.Numerio_eilute("20"), 0);
    EXPECT_TRUE(w.lv_Sarasas.ListItems().Item(w.Numerio_eilute("20")).Selected());
    EXPECT_EQ(window().Saraso_ID_l, id) << "the saved entry is the current register";

    // A number another row has: No to the overwrite leaves edit mode on.
    user.click(w.m_Redaguoti);
    w.t_Eilutes_numeris.Text("3");
    // No is queued before the click so that it answers the overwrite question the save raises.
    user.answer(ui::Answer::No);
    user.click(w.m_Issaugoti);
    EXPECT_EQ(last_box(), "Registras su tokiu numeriu jau yra. PERRAŠYTI?");
    EXPECT_TRUE(w.Redagavimas_tf);
    EXPECT_EQ(stored("id", 20).to_long(), id);
}

// Register 1 holds documents, so its delete under the old number is refused.
TEST_F(RegisterEntry, RenumberingARegisterWithDocuments) {
    W& w = open();
    // Register 1 has entries, so the delete under the old number is refused first. The queued No
    // then answers the question that follows, so nothing is written under 30.
    const int id = stored("id", 1).to_long();
    user.click(w.m_Redaguoti);
    w.t_Eilutes_numeris.Text("30");
    user.answer(ui::Answer::No);
    user.click(w.m_Issaugoti);
    ASSERT_GE(user.boxes().size(), 2u);
    // The refusal is the box before the last, because the question came after it.
    EXPECT_EQ(user.boxes()[user.boxes().size() - 2].request.text,
              "Indekso keisti negalima, nes šis įrašas figuruoja registruose !!!");
    EXPECT_EQ(last_box(), "Kurti naują įrašą neištrynus seno?");
    EXPECT_EQ(user.boxes().back().request.title, "REDAGAVIMAS");
    EXPECT_TRUE(w.Redagavimas_tf);
    EXPECT_EQ(stored("id", 30), Variant());

    // With Yes the save writes a new register under 30 with an ID of its own, and register 1
    // stays, so the list grows to 14.
    user.answer(ui::Answer::Yes);
    user.click(w.m_Issaugoti);
    EXPECT_FALSE(w.Redagavimas_tf);
    EXPECT_EQ(stored("id", 1).to_long(), id) << "the old entry stays";
    EXPECT_GT(stored("id", 30).to_long(), 0);
    EXPECT_NE(stored("id", 30).to_long(), id);
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 14);
}

// Register 01 holds orders: no other register may take its number and row,
// so that its documents never change register; a refusal names it.
TEST_F(RegisterEntry, ARenumberingNeverOverwritesARegisterThatHoldsDocuments) {
    W& w = open();
    const int first = stored("id", 1).to_long();
    const auto register_1 = [&](const std::string& column) {
        return sql("SELECT " + column + " FROM registers WHERE id = $1 AND deleted_at = ''", {first});
    };
    const Variant link = register_1("linked_case_file_id");
    // Register 1's entries are counted so that the refusal text and the final check can be matched
    // against that number.
    const long documents = sql("SELECT COUNT(*) FROM entries WHERE register_id = $1", {first}).to_long();
    ASSERT_GT(documents, 0);
    user.click(w.v_Nauja);
    user.type(w.t_Pavadinimas, "Prašymai");
    user.type(w.t_Identifikatorius, "9.9");
    user.click(w.m_Issaugoti);
    user.click(w.m_Atsaukti);
    const int id = stored("id", 14).to_long();
    // The boxes raised so far are counted so the refusal can be shown to be the only new one.
    const auto boxes = user.boxes().size();

    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, w.Numerio_eilute("14")));
    user.click(w.m_Redaguoti);
    // Typing 1 puts the renumbered register on the number of register 1, which holds documents.
    user.type(w.t_Eilutes_numeris, "1");
    user.click(w.m_Issaugoti);
    ASSERT_EQ(user.boxes().size(), boxes + 1) << "refused before the overwrite question";
    EXPECT_EQ(last_box(),
              "Registro „01. Įsakymai veiklos klausimais“ perrašyti negalima: jame yra dokumentų: " +
                  std::to_string(documents));
    EXPECT_EQ(user.boxes().back().request.title, "KLAIDA");
    EXPECT_TRUE(w.Redagavimas_tf) << "the number can be corrected";

    // Register 1's number, name, electronic flag, link and entries are all as they were.
    EXPECT_EQ(stored("id", 1).to_long(), first);
    EXPECT_EQ(register_1("name").to_string(), "Įsakymai veiklos klausimais");
    EXPECT_EQ(register_1("electronic").to_long(), 1);
    EXPECT_EQ(register_1("linked_case_file_id"), link);
    EXPECT_EQ(stored("id", 14).to_long(), id) << "the renumbered register stays as it was";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE register_id = $1", {first}).to_long(), documents);
}

// In January, before the new year's plan is formed, the list cannot show the
// case files the registers are linked to; an edit of a note keeps the link,
// which last year's list shares.
TEST_F(RegisterEntry, AnEditKeepsTheCaseFileLinkTheYearCannotShow) {
    // The fixed clock puts the window in January of the following year, as the check of Metai_t
    // confirms, and that year has no plan yet.
    settings::set_fixed_clock(DateTime{kYear + 1, 1, 10, 9, 0, 0});
    W& w = open();
    ASSERT_EQ(w.Metai_t, "2025");
    const int first = stored("id", 1).to_long();
    const auto register_1 = [&](const std::string& column) {
        // Reads by ID with no year join, unlike stored(), which looks only at the year fixed in
        // its query.
        return sql("SELECT " + column + " FROM registers WHERE id = $1", {first});
    };
    const long link = register_1("linked_case_file_id").to_long();
    ASSERT_GT(link, 0);
    ASSERT_EQ(w.Numerio_eilute("1"), 1);
    EXPECT_EQ(column(W::kPriristas_BI)[0], "") << "2025 has no plan yet";

    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    user.click(w.m_Redaguoti);
    user.type(w.t_Pastabos, "Nauja pastaba");
    user.click(w.m_Issaugoti);
    EXPECT_FALSE(w.Redagavimas_tf);
    EXPECT_EQ(register_1("notes").to_string(), "Nauja pastaba");
    // The save keeps the stored link even though the window showed the linked column empty.
    EXPECT_EQ(register_1("linked_case_file_id").to_long(), link);

    // A second edit after the save keeps it too.
    user.click(w.m_Redaguoti);
    user.type(w.t_Pastabos, "Kita pastaba");
    user.click(w.m_Issaugoti);
    EXPECT_EQ(register_1("notes").to_string(), "Kita pastaba");
    EXPECT_EQ(register_1("linked_case_file_id").to_long(), link);
}

TEST_F(RegisterEntry, ElectronicEntryKeepsNumberAndIdentifierClosed) {
    W& w = open();
    user.click(w.m_Redaguoti);
    // Register 1 is electronic: its number and identifier stay closed in edit mode while its link
    // checkbox opens, the reverse of a plain register.
    EXPECT_TRUE(w.Elektroninis_tf);
    EXPECT_FALSE(w.t_Identifikatorius.Enabled());
    EXPECT_FALSE(w.k_Eilutes_numeris.Enabled());
    EXPECT_TRUE(w.v_Priristas.Enabled());
    user.click(w.m_Atsaukti);
    EXPECT_FALSE(w.Elektroninis_tf);
}

// The checks before a save, each with the answer given and what follows.
TEST_F(RegisterEntry, SaveChecks) {
    struct Case {
        const char* name;
        const char* identifier;
        bool electronic;
        bool linked;
        std::vector<ui::Answer> answers;
        const char* box;
        bool written;
    };
    // The cases run in order on one window. Each refused case leaves its typed values to be
    // overwritten by the next, and each written one adds exactly one register.
    const Case cases[] = {
        {"   ", "5", false, false, {}, "Tuščias pavadinimo laukelis !!!", false},
        {"Vardas", "", false, false, {}, "Tuščias identifikatoriaus laukelis !!!", false},
        {"Vardas",
         "5",
         true,
         false,
         {ui::Answer::No},
         "Registras negali būti elektroniniu, nes nėra meniu šablono.\nAR PADARYTI JĮ PAPRASTU?",
         false},
        {"Vardas", "5", true, false, {ui::Answer::Yes}, "Naujas įrašas užregistruotas", true},
        {"Vardas",
         "6",
         false,
         true,
         {ui::Answer::No},
         "Bylos indekso pririšti negalima, nes nėra meniu šablono\nAR PADARYTI BE PRIRIŠIMO?",
         false},
        {"Vardas", "7", true, true, {}, "Naujas įrašas užregistruotas", true},
        {"Vardas", "12345678901234", false, false, {}, "Naujas įrašas užregistruotas", true},
    };
    W& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.identifier);
        // New-entry mode is entered once: it stays after every save and every refusal, as the last
        // check of the loop shows.
        if (!w.Naujas_tf) user.click(w.v_Nauja);
        const int before = sql("SELECT COUNT(*) FROM registers").to_long();
        w.t_Pavadinimas.Text(c.name);
        w.t_Identifikatorius.Text(c.identifier);
        w.v_Elektroninis.Value(c.electronic ? ui::vbChecked : ui::vbUnchecked);
        w.v_Priristas.Value(c.linked ? ui::vbChecked : ui::vbUnchecked);
        // Answers are queued in order before the click, one for each question the save raises in
        // that case.
        for (auto a : c.answers) user.answer(a);
        user.click(w.m_Issaugoti);
        EXPECT_EQ(last_box(), c.box);
        EXPECT_EQ(sql("SELECT COUNT(*) FROM registers").to_long(), before + (c.written ? 1 : 0));
        EXPECT_TRUE(w.Naujas_tf);
    }
    // The kind 7 entry stayed electronic and linked to the first case index;
    // the long identifier was cut to what the write takes.
    EXPECT_EQ(sql("SELECT electronic FROM registers WHERE identifier = '7' AND number > 13").to_long(), 1);
    EXPECT_GT(
        sql("SELECT linked_case_file_id FROM registers WHERE identifier = '7' AND number > 13").to_long(), 0);
    // The fourteen-digit identifier is stored as its first ten digits.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM registers WHERE identifier = '1234567890'").to_long(), 1);
    // The Yes to the template question saved identifier 5 as a plain register.
    EXPECT_EQ(sql("SELECT electronic FROM registers WHERE identifier = '5'").to_long(), 0);
}

TEST_F(RegisterEntry, DeleteWithTheDebugSwitch) {
    // Setting mDerinimas to 1 before open() makes the delete button visible.
    module_values().mDerinimas = 1;
    W& w = open();
    EXPECT_TRUE(w.m_Trinti.Visible());
    // Register 1 holds documents: refused.
    user.answer(ui::Answer::Yes);
    user.click(w.m_Trinti);
    EXPECT_EQ(last_box(), "Registro ištrinti / išjungti negalima, nes jame yra dokumentų !!!");
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 13);

    user.click(w.v_Nauja);
    w.t_Pavadinimas.Text("Laikinas");
    w.t_Identifikatorius.Text("9");
    user.click(w.m_Issaugoti);
    user.click(w.m_Atsaukti);
    user.choose_row(w.lv_Sarasas, w.Numerio_eilute("14"));
    user.answer(ui::Answer::Yes);
    user.click(w.m_Trinti);
    // The temporary register 14 is gone and the list is back to 13 rows. Another row is selected
    // and its number is shown.
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 13);
    EXPECT_EQ(w.Numerio_eilute("14"), 0);
    ASSERT_NE(w.lv_Sarasas.SelectedItem(), nullptr);
    EXPECT_EQ(w.t_Eilutes_numeris.Text(), w.lv_Sarasas.SelectedItem()->Text()) << "a remaining row is shown";
}

TEST_F(RegisterEntry, TypedPeriodJoinsListTwelveAtOnce) {
    W& w = open();
    user.click(w.v_Nauja);
    user.type(w.b_Laikotarpis, "penkeri metai");
    // The key code is held in a variable because the handler is called directly with it, not
    // through user.key.
    int enter = ui::vbKeyReturn;
    w.b_Laikotarpis_KeyDown(enter, 0);
    // The typed period is stored once in list 12 with a capital first letter and shown that way in
    // the field. Its item ID is recorded at index 12 of mPagalbines_ID.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items WHERE list_no = 12 AND text = 'Penkeri metai'").to_long(),
              1);
    EXPECT_EQ(w.b_Laikotarpis.Text(), "Penkeri metai");
    EXPECT_GT(registration_values().mPagalbines_ID[12], 0);
}

// New entries join the list in its order; a cancel leaves the selection, and
// the fields, on the entry saved last.
TEST_F(RegisterEntry, SavedEntriesKeepTheListsOrderAndTheSelection) {
    W& w = open();
    // Row 5 is selected first so the later check shows that the selection moved to the entry saved
    // last.
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, "5"));
    user.click(w.v_Nauja);
    for (const char* name : {"Prašymai", "Skundai"}) {
        user.type(w.t_Pavadinimas, name);
        user.type(w.t_Identifikatorius, "9.9");
        user.click(w.m_Issaugoti);
    }
    std::vector<std::string> ascending;
    // Numbers 1 to 15: the demo's thirteen and the two saved here.
    for (int n = 1; n <= 15; ++n) ascending.push_back(std::to_string(n));
    EXPECT_EQ(column(0), ascending) << "each new row lands in its sorted place";
    EXPECT_EQ(column(W::kPavadinimas)[13], "Prašymai");

    user.click(w.m_Atsaukti);
    ASSERT_NE(w.lv_Sarasas.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem()->Text(), "15");
    EXPECT_EQ(w.t_Eilutes_numeris.Text(), "15");
    EXPECT_EQ(w.t_Pavadinimas.Text(), "Skundai");
    EXPECT_EQ(window().Saraso_ID_l, stored("id", 15).to_long());

    // An edit ended by "Atšaukti" stays on the edited entry too.
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, "7"));
    user.click(w.m_Redaguoti);
    user.type(w.t_Pastabos, "Nebaigta");
    user.click(w.m_Atsaukti);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem()->Text(), "7");
    // Cancelling the edit puts the stored empty notes back in the field and writes nothing.
    EXPECT_EQ(w.t_Pastabos.Text(), "");
    EXPECT_EQ(stored("notes", 7).to_string(), "");
}

// A period and a unit typed for a new entry that was then cancelled: an edit
// of register 1's notes alone keeps its own period and unit.
TEST_F(RegisterEntry, AnEditSavesThePeriodAndUnitTheFieldsShow) {
    W& w = open();
    const auto row_of_1 = [&] {
        // Every column of register 1 except notes is joined into one text, so a change to any of
        // them shows.
        return sql("SELECT number || '|' || name || '|' || identifier || '|' || period_item_id || '|' ||"
                   " responsible_item_id || '|' || linked_case_file_id || '|' || electronic"
                   " FROM registers WHERE number = 1")
            .to_string();
    };
    const std::string before = row_of_1();
    user.click(w.v_Nauja);
    user.type(w.b_Laikotarpis, "Nuolatinis");
    user.key(w.b_Laikotarpis, ui::vbKeyReturn);
    user.type(w.b_Atsakingas, "Kanceliarija");
    user.key(w.b_Atsakingas, ui::vbKeyReturn);
    ASSERT_EQ(w.b_Laikotarpis.Text(), "Nuolatinis");
    user.click(w.m_Atsaukti);

    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, w.Numerio_eilute("1")));
    // Choosing row 1 refills both fields from its own stored items, replacing what the cancelled
    // entry left there.
    EXPECT_EQ(w.b_Laikotarpis.Text(), "Kalendoriniai metai");
    EXPECT_GE(w.b_Laikotarpis.ListIndex(), 0) << "the row's own item is chosen";
    EXPECT_EQ(w.b_Atsakingas.Text(), "Rūta Petraitienė");
    EXPECT_GE(w.b_Atsakingas.ListIndex(), 0);
    user.click(w.m_Redaguoti);
    user.type(w.t_Pastabos, "Pastaba");
    user.click(w.m_Issaugoti);
    EXPECT_FALSE(w.Redagavimas_tf);
    EXPECT_EQ(stored("notes", 1).to_string(), "Pastaba");
    EXPECT_EQ(row_of_1(), before) << "only the notes changed";
    EXPECT_EQ(column(W::kLaikotarpis)[static_cast<std::size_t>(w.Numerio_eilute("1") - 1)],
              "Kalendoriniai metai");
}

// A clerk on the keyboard tabs round the window while editing register 7 or
// entering a new one: passing through the list keeps what was typed, and the
// save stores it.
TEST_F(RegisterEntry, TabbingThroughTheListKeepsWhatWasTyped) {
    W& w = open();
    // Row 7 is chosen and edit mode is entered from the keyboard, with Space on the button.
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, w.Numerio_eilute("7")));
    ASSERT_TRUE(user.key(w.m_Redaguoti, ui::vbKeySpace));
    ASSERT_TRUE(w.Redagavimas_tf);
    ASSERT_TRUE(user.type(w.t_Pastabos, "Saugoti 5 m."));
    ASSERT_TRUE(user.key(w.t_Pastabos, ui::vbKeyTab));
    // Tab into the list and Shift+Tab back out must not reload the fields from the selected row,
    // so the typed notes survive.
    ASSERT_TRUE(user.key(w.lv_Sarasas, ui::vbKeyTab));
    ASSERT_TRUE(user.key(w.lv_Sarasas, ui::vbKeyTab, ui::vbShiftMask));
    EXPECT_EQ(w.t_Pastabos.Text(), "Saugoti 5 m.");
    ASSERT_TRUE(user.key(w.m_Issaugoti, ui::vbKeySpace));
    EXPECT_FALSE(w.Redagavimas_tf);
    EXPECT_EQ(stored("notes", 7).to_string(), "Saugoti 5 m.");

    ASSERT_TRUE(user.key(w.v_Nauja, ui::vbKeySpace));
    ASSERT_TRUE(w.Naujas_tf);
    ASSERT_TRUE(user.type(w.t_Pavadinimas, "Skundai"));
    // Tabbing into the list during a new entry keeps the typed name and copies no notes from a
    // listed register into the empty fields.
    ASSERT_TRUE(user.key(w.lv_Sarasas, ui::vbKeyTab));
    EXPECT_EQ(w.t_Pavadinimas.Text(), "Skundai");
    EXPECT_EQ(w.t_Pastabos.Text(), "") << "nothing of the selected register is copied";
}

}  // namespace
}  // namespace velmora
