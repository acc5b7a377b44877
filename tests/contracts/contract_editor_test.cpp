// The contract editor opened from the registration window's register-60 entry:
// the hand-over both ways, the fields shown from the stored contract, the
// control states of the two modes, the close refusal, cancel and delete.

#include "contract_fixture.h"
#include "platform/ui/message_box_recorder.h"

namespace velmora {
namespace {

using ContractEditor = ContractFixture;

// Opens the editor through the entry's hand-over in view mode and checks every shown field against
// the fixture's stored contract, then proves that showing wrote nothing to the list table.
TEST_F(ContractEditor, TheEntryOpensTheEditorOnItsStoredContract) {
    frm_reg_Registras& w = contract_entry();
    // Snapshot of the list table taken before the editor opens, so the last check shows that a
    // stored city or server missing from its list adds no row just by being shown.
    const auto lists = rows_of("aux_items");
    // With false the editor is shown and the registration window disabled; DS_issamiau(true), used
    // further down, only seeds the array and leaves the editor hidden.
    w.DS_issamiau(false);
    frm_reg_Darbo_sutartis& e = editor();
    EXPECT_TRUE(e.Visible());
    EXPECT_FALSE(w.Enabled()) << "the registration window waits for the editor";
    EXPECT_EQ(e.Caption(), "Darbo sutartis [UAB \"Norq\"] Modulio versija: 1.0.0 (2024-01-12)");
    EXPECT_EQ(e.t_DS_data.Text(), "2024-01-02");
    EXPECT_EQ(e.b_DS_indeksas.Text(), "DS");
    EXPECT_EQ(e.t_DS_numeris.Text(), "1");
    // The company field joins the name and the code with a comma and a blank.
    EXPECT_EQ(e.t_DS_imones_pavadinimas.Text(), "UAB \"Norq\", 302000001");
    EXPECT_EQ(e.t_Adresas(0).Text(), "Gedimino pr. 1");
    EXPECT_EQ(e.b_Miestas(0).Text(), "LT-01103 Vilnius");
    // The mail is split in two: the part before "@" in t_Pastas and the server in
    // b_Pasto_serveris; index 0 is the employer's row, 1 the employee's and 2 the workplace's.
    EXPECT_EQ(e.t_Pastas(0).Text(), "info") << "an e-mail keeps its letters' case";
    EXPECT_EQ(e.b_Pasto_serveris(0).Text(), "pavyzdys.lt");
    EXPECT_EQ(e.b_Darbuotojas(0).Text(), "Jonas Jonaitis");
    EXPECT_EQ(e.t_Atstovo_pareigos.Text(), "Direktorius");
    // Both employee combos hold the same person: a name typed in index 1 is copied to index 2, as
    // TheModesSetTheControls shows.
    EXPECT_EQ(e.b_Darbuotojas(1).Text(), "Tomas Žukauskas");
    EXPECT_EQ(e.b_Darbuotojas(2).Text(), "Tomas Žukauskas");
    EXPECT_EQ(e.t_AK_GD.Text(), "39111050044");
    EXPECT_EQ(e.t_Telefonai(1).Text(), "+370 600 10004")
        << "his record's numbers, as the contract stored them";
    EXPECT_EQ(e.t_DS_atlygis.Text(), "2000 Eur");
    EXPECT_EQ(e.b_DS_tipas.Text(), "Neterminuota darbo sutartis");
    EXPECT_EQ(e.b_Termino_tipas.Text(), "Neterminuota");
    EXPECT_EQ(e.b_Darbo_laiko_norma.Text(), "40 val. per savaitę");
    EXPECT_EQ(e.t_Darbo_pradzios_data.Text(), "2024-01-02");
    // No agreement stored: "Nėra" ticked, its caption, combo and frame hidden.
    EXPECT_EQ(e.v_Papildomu_nera.Value(), ui::vbChecked);
    EXPECT_FALSE(e.b_Sutarimas_del.Visible());
    EXPECT_FALSE(e.f_Papildimos_salygos.Visible());
    // Not ended: the end date and the termination basis hidden.
    EXPECT_EQ(e.v_DS_pasibaige.Value(), ui::vbUnchecked);
    EXPECT_FALSE(e.t_DS_pabaigos_data.Visible());
    EXPECT_FALSE(e.f_Pagrindas.Visible());
    // Showing writes nothing: a stored city or server not in its list is
    // shown as it is.
    EXPECT_EQ(rows_of("aux_items"), lists);
}

TEST_F(ContractEditor, ASavedContractsCityJoinsItsListAndTheMailKeepsItsCase) {
    // Opened in edit mode, so Issaugoti is visible and the save below can run.
    frm_reg_Darbo_sutartis& e = open_editor(true);
    // The workplace's city shown as stored, not in its list.
    e.t_Adresas(2).Text("Gedimino pr. 1");
    e.b_Miestas(2).Text("LT-01103 Vilnius");
    e.t_DS_terminas.Text("neterminuota");
    e.t_Dokumento_numeris.Text("LT1234567");
    // Mixed case on purpose: leaving the box must not lower it.
    user.type(e.t_Pastas(0), "Info.Desk");
    user.focus(e.t_DS_atlygis);
    EXPECT_EQ(e.t_Pastas(0).Text(), "Info.Desk");
    user.click(e.m_Issaugoti);
    // mDS_redaguojama turning false is the sign that the save finished.
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();
    // The stored mail is the local part, "@" and the server joined.
    EXPECT_EQ(contract_column("employer_email"), "Info.Desk@pavyzdys.lt");
    EXPECT_EQ(contract_column("workplace_address"), "Gedimino pr. 1, LT-01103 Vilnius");
    // Exactly one row: the save put the workplace city into list 34, the list the workplace city
    // caption opens, once and only once.
    EXPECT_EQ(
        sql("SELECT COUNT(*) FROM aux_items WHERE list_no = 34 AND text = 'LT-01103 Vilnius'").to_long(), 1);
    EXPECT_EQ(e.t_Pastas(0).Text(), "Info.Desk");
}

TEST_F(ContractEditor, TheModesSetTheControls) {
    // View mode: fields locked, Issaugoti hidden, delete and template available.
    frm_reg_Darbo_sutartis& e = open_editor(false);
    EXPECT_FALSE(contract_values().mDS_redaguojama) << "the registration window was not editing";
    EXPECT_FALSE(e.t_DS_data.Enabled());
    EXPECT_FALSE(e.b_Darbuotojas(1).Enabled());
    EXPECT_FALSE(e.m_Issaugoti.Visible());
    EXPECT_TRUE(e.m_Trinti.Enabled());
    EXPECT_TRUE(e.m_Sablonas.Enabled());

    // Redaguoti flips each of those states and moves focus to the contract date.
    user.click(e.m_Redaguoti);
    EXPECT_TRUE(contract_values().mDS_redaguojama);
    EXPECT_TRUE(e.t_DS_data.Enabled());
    EXPECT_TRUE(e.b_Darbuotojas(1).Enabled());
    // The code and address of an employee who has a record stay locked; only mDS_be_darbuotojo
    // opens them.
    EXPECT_FALSE(e.t_AK_GD.Enabled()) << "an employee with a record keeps his record's code";
    EXPECT_FALSE(e.t_Adresas(1).Enabled());
    EXPECT_TRUE(e.m_Issaugoti.Visible());
    EXPECT_TRUE(e.m_Atsaukti.Visible());
    EXPECT_FALSE(e.m_Trinti.Enabled());
    EXPECT_FALSE(e.m_Sablonas.Enabled());
    EXPECT_EQ(e.ActiveControl(), &e.t_DS_data);

    // A name typed without an employee record opens his own fields.
    user.focus(e.b_Darbuotojas(1));
    user.type(e.b_Darbuotojas(1), "petras  naujas");
    user.focus(e.t_DS_atlygis);
    EXPECT_EQ(e.b_Darbuotojas(1).Text(), "Petras  Naujas");
    EXPECT_EQ(e.b_Darbuotojas(2).Text(), "Petras  Naujas");
    // The flag marks a contract whose employee has no record, and that enables his own boxes.
    EXPECT_TRUE(contract_values().mDS_be_darbuotojo);
    EXPECT_TRUE(e.t_AK_GD.Enabled());
    EXPECT_TRUE(e.t_Adresas(1).Enabled());

    // Cancel drops what is on the screen.
    user.click(e.m_Atsaukti);
    EXPECT_FALSE(contract_values().mDS_redaguojama);
    EXPECT_EQ(e.b_Darbuotojas(1).Text(), "Tomas Žukauskas");
    EXPECT_FALSE(e.t_DS_data.Enabled());
}

TEST_F(ContractEditor, TheRegistrationWindowsEditModeOpensTheEditorEditing) {
    frm_reg_Darbo_sutartis& e = open_editor(true);
    EXPECT_TRUE(contract_values().mDS_redaguojama);
    EXPECT_TRUE(e.m_Issaugoti.Visible());
}

TEST_F(ContractEditor, TheCloseBoxIsRefusedWhileEditing) {
    frm_reg_Darbo_sutartis& e = open_editor(true);
    // user.close acts like the window's close box; in edit mode it is refused with a message and
    // the form stays loaded.
    user.close(e);
    EXPECT_TRUE(e.Loaded());
    EXPECT_TRUE(e.Visible());
    ASSERT_FALSE(user.boxes().empty());
    EXPECT_EQ(user.boxes().back().request.text, "Negalima išeiti, nes DS redaguojama !!!");

    // "Uždaryti" asks about the unsaved change; dropped, the array's values go
    // back, no row is written and edit mode ends.
    e.t_DS_atlygis.Text("typed, not saved");
    // "Atšaukti" lies over it in edit mode: the click reaches its left edge.
    EXPECT_EQ(e.m_Uzdaryti.covered_by(), &e.m_Atsaukti);
    // The answer is queued before the click so that "Išsaugoti pakeitimus?" gets No.
    user.answer(ui::Answer::No);
    e.m_Uzdaryti.Value(true);
    EXPECT_EQ(user.boxes().back().request.text, "Išsaugoti pakeitimus?");
    EXPECT_FALSE(e.Visible());
    // Dropping the change still hands the contract id back and enables the registration window.
    EXPECT_TRUE(window().Enabled());
    EXPECT_EQ(window().t_DS_ID.Text(), std::to_string(contract_id()));
    // No save happened, so the field check never ran and the stored pay keeps its old value.
    EXPECT_FALSE(called("Laukeliu_patikra60"));
    EXPECT_FALSE(contract_values().mDS_redaguojama);
    EXPECT_EQ(contract_column("pay"), "2000 Eur");
}

// The refused close loses nothing: what is being typed stays in its box, the
// edit goes on, and a save then stores it.
TEST_F(ContractEditor, TheRefusedCloseKeepsWhatIsBeingTyped) {
    // The stored row gets a workplace address with a city before the editor opens, so the editor
    // shows it filled.
    execute("UPDATE contracts SET workplace_address = 'Gedimino pr. 1, Vilnius'");
    frm_reg_Darbo_sutartis& e = open_editor(true);
    ASSERT_TRUE(user.focus(e.t_DS_atlygis));
    ASSERT_TRUE(user.type(e.t_DS_atlygis, "2100 Eur"));
    ASSERT_TRUE(user.focus(e.t_Telefonai(0)));
    ASSERT_TRUE(user.type(e.t_Telefonai(0), "8 612 34567"));
    // Snapshot taken before the refused close; comparing after it shows the close wrote nothing.
    const auto stored = rows_of("contracts");

    user.close(e);
    EXPECT_EQ(last_box(), "Negalima išeiti, nes DS redaguojama !!!");
    EXPECT_TRUE(e.Visible());
    EXPECT_TRUE(contract_values().mDS_redaguojama);
    EXPECT_EQ(e.t_DS_atlygis.Text(), "2100 Eur");
    EXPECT_EQ(e.t_Telefonai(0).Text(), "8 612 34567");
    EXPECT_EQ(rows_of("contracts"), stored);

    // user.click returns false when the click is refused, and refusal() says why.
    ASSERT_TRUE(user.click(e.m_Issaugoti)) << user.refusal();
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();
    EXPECT_EQ(contract_column("pay"), "2100 Eur");
    // "8 612 34567" is stored as "+37061234567": the blanks are dropped and the leading 8 becomes
    // +370.
    EXPECT_EQ(contract_column("employer_phones"), "+37061234567") << "typed phones take the list's form";
    user.close(e);
    // Once edit mode has ended, the close box unloads the form.
    EXPECT_FALSE(e.Loaded()) << "out of edit mode the close goes through";
}

TEST_F(ContractEditor, ClosingHandsTheKeyValuesBack) {
    frm_reg_Darbo_sutartis& e = open_editor(false);
    frm_reg_Registras& w = window();
    // The array as a template build or the listing may have left it.
    slot(14) = std::string("39111050044");
    slot(34) = std::string("2024-02-01");
    slot(41) = std::string("2024-12-31");
    slot(42) = std::string("Šalių susitarimu");
    // Emptied so that its being filled proves slot 34 was copied.
    w.t_Data(60).Text("");
    user.click(e.m_Uzdaryti);
    EXPECT_EQ(w.t_DS_ID.Text(), std::to_string(contract_id()));
    EXPECT_EQ(w.b_Darbuotojas(2).Text(), "Tomas Žukauskas");
    EXPECT_EQ(w.t_AK_GD.Text(), "39111050044");
    EXPECT_EQ(w.b_Pastabos.Text(), "Neterminuota darbo sutartis");
    EXPECT_EQ(w.t_Data(60).Text(), "2024-02-01");
    EXPECT_EQ(w.t_Data_iki(60).Text(), "2024-12-31");
    EXPECT_EQ(w.b_Pagrindas.Text(), "Šalių susitarimu");
    EXPECT_TRUE(w.Enabled());
    EXPECT_FALSE(called("Laukeliu_patikra60")) << "nothing was saved";
}

TEST_F(ContractEditor, TheHandOverSeedsTheArrayFromTheEntry) {
    frm_reg_Registras& w = contract_entry();
    // A typed employee without a record, a new entry without a contract yet.
    w.t_DS_ID.Text("");
    w.b_Darbuotojas(2).Text("Petras Naujas");
    w.t_Data_iki(60).Text("2024-12-31");
    w.b_Pagrindas.Text("Šalių susitarimu");
    // A stale slot and both flags are set beforehand to show what the hand-over resets and what it
    // leaves.
    slot(30) = std::string("left from before");
    contract_values().mDS_grizimas = true;
    contract_values().mDS_issaugota = true;
    w.DS_issamiau(true);
    // Slot 0 and slot 10 read 0: there is no contract, and the typed name has no employee record
    // (slot 10 holds the employee id, as the next test shows).
    EXPECT_EQ(slot(0).to_long(), 0);
    EXPECT_EQ(slot(10).to_long(), 0);
    EXPECT_EQ(text(11), "Petras Naujas");
    EXPECT_EQ(text(14), "39111050044");
    EXPECT_EQ(text(25), "Neterminuota darbo sutartis");
    EXPECT_EQ(text(34), "2024-01-02");
    EXPECT_EQ(text(41), "2024-12-31");
    EXPECT_EQ(text(42), "Šalių susitarimu");
    EXPECT_EQ(text(30), "") << "every slot is emptied first";
    // With no contract loaded, slot 2 gets the default index "DS".
    EXPECT_EQ(text(2), "DS") << "no contract: the defaults";
    EXPECT_FALSE(contract_values().mDS_issaugota);
    // The template path clears mDS_issaugota but leaves mDS_grizimas as it found it.
    EXPECT_TRUE(contract_values().mDS_grizimas) << "the template path leaves it";
    EXPECT_TRUE(w.Enabled());
    EXPECT_FALSE(Darbo_sutarties_langas()->Visible());
}

TEST_F(ContractEditor, TheTemplateHandOverLoadsTheContractWithItsRepresentative) {
    frm_reg_Registras& w = contract_entry();
    // With the stored contract, the template path also loads the representative into slot 8, his
    // position into slot 9 and the pay into slot 24.
    w.DS_issamiau(true);
    EXPECT_EQ(slot(10).to_long(), employee("Tomas"));
    EXPECT_EQ(text(11), "Tomas Žukauskas");
    EXPECT_EQ(text(8), "Jonas Jonaitis");
    EXPECT_EQ(text(9), "Direktorius");
    EXPECT_EQ(text(24), "2000 Eur");

    // A representative whose position matches no item: no position.
    execute("UPDATE employees SET position_id = 999 WHERE first_name = 'Jonas'");
    // Selecting the entry again makes the second hand-over start from fresh values.
    contract_entry();
    w.DS_issamiau(true);
    EXPECT_EQ(text(8), "Jonas Jonaitis");
    EXPECT_EQ(text(9), "");
}

TEST_F(ContractEditor, DeletingAsksFirst) {
    frm_reg_Darbo_sutartis& e = open_editor(false);
    // No is answered first: the confirmation defaults to its second button, and nothing is
    // deleted.
    user.answer(ui::Answer::No);
    user.click(e.m_Trinti);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM contracts").to_long(), 1);
    EXPECT_EQ(user.boxes().back().request.text, "AR JŪS ĮSITIKINĘS?");
    EXPECT_EQ(user.boxes().back().request.default_button, 2);

    user.answer(ui::Answer::Yes);
    user.click(e.m_Trinti);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM contracts").to_long(), 0);
    // After the delete the flag is set and the template button is disabled, since no contract is
    // left to build from.
    EXPECT_TRUE(contract_values().mDS_istrinta);
    EXPECT_FALSE(e.m_Sablonas.Enabled());

    // Deleting again finds nothing: message 136.
    user.answer(ui::Answer::Yes);
    user.click(e.m_Trinti);
    EXPECT_EQ(user.boxes().back().request.text, "Ištrinti nepavyko !!!");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// With the editor open, the template button builds from slot 24 as the array holds it, and the
// editor stays shown.
TEST_F(ContractEditor, TheTemplateButtonBuildsFromTheArray) {
    frm_reg_Darbo_sutartis& e = open_editor(false);
    ASSERT_FALSE(window().Enabled());
    slot(24) = std::string("as the editor holds it");
    user.click(e.m_Sablonas);
    EXPECT_FALSE(window().Enabled()) << "the editor is still open";
    EXPECT_EQ(text(24), "as the editor holds it") << "the array is used as it stands, not reloaded";
    EXPECT_TRUE(e.Visible());
}

}  // namespace
}  // namespace velmora
