// Each register-60 entry keeps its own contract: a new record starts without
// one, the editor opened from it makes a new contract row for it, and the
// contract of another entry is left exactly as it was.

#include "contract_fixture.h"
#include "registration/kind_numbers.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ContractOfItsEntry = ContractFixture;

// Starts a new record from a shown one, creates its contract in the editor, and checks that the
// new row is tied to the reserved entry while the old row is untouched.
TEST_F(ContractOfItsEntry, ANewRecordsContractIsANewRowAndTheShownOneStaysAsItWas) {
    frm_reg_Registras& w = open();
    switch_to(registration::kDarbo_sutartys);
    // Selecting row 1 and showing it fills t_DS_ID with that record's contract id.
    user.choose_row(w.lv_Sarasas, 1);
    w.Iraso_rodymas(true);
    const std::int32_t old_contract = contract_id();
    ASSERT_EQ(w.t_DS_ID.Text(), std::to_string(old_contract));
    const auto contracts_before = rows_of("contracts");
    const auto entries_before = rows_of("entries", "state = 1");

    // Nauja clears t_DS_ID and reserves an entry id in mRezervuotas_ID; the new contract is tied
    // to that id.
    user.click(w.v_Nauja);
    EXPECT_EQ(w.t_DS_ID.Text(), "") << "the shown record's contract is not the new record's";
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    ASSERT_GT(reserved, 0);
    user.choose(w.b_Darbuotojas(2), "Ona Onaitė");
    user.choose(w.b_Pastabos, "Neterminuota darbo sutartis");

    // The editor opened from the new record gets its employee and none of the old contract's
    // fields.
    user.click(w.m_DS_issamiau);
    frm_reg_Darbo_sutartis& e = editor();
    ASSERT_TRUE(e.Visible());
    EXPECT_EQ(e.b_Darbuotojas(1).Text(), "Ona Onaitė");
    EXPECT_EQ(e.t_DS_atlygis.Text(), "") << "nothing of the other person's contract";
    user.click(e.m_Redaguoti);
    // Each field is filled so that the save can go through.
    user.choose(e.b_Darbuotojas(0), "Jonas Jonaitis");
    user.type(e.t_Dokumento_numeris, "LT7654321");
    user.type(e.t_DS_darbuotojo_funkcijos, "Buhalterinė apskaita");
    user.type(e.t_DS_atlygis, "1800 Eur");
    user.type(e.t_DS_terminas, "neterminuota");
    user.type(e.t_Susitarimo_salygos, "3 mėnesiai");
    user.click(e.m_Issaugoti);
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();

    // The old contract's row is compared whole, so any change to it fails.
    EXPECT_EQ(rows_of("contracts", "id = " + std::to_string(old_contract)), contracts_before);
    const std::int32_t new_contract =
        sql("SELECT id FROM contracts WHERE id <> $1", {old_contract}).to_long();
    ASSERT_GT(new_contract, 0);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM contracts").to_long(), 2);
    // The new contract's entry_id is the reserved id, even though the entry row itself is not
    // written yet.
    EXPECT_EQ(sql("SELECT entry_id FROM contracts WHERE id = $1", {new_contract}).to_long(), reserved);
    EXPECT_EQ(sql("SELECT employee_id FROM contracts WHERE id = $1", {new_contract}).to_long(),
              employee("Ona"));
    EXPECT_EQ(sql("SELECT pay FROM contracts WHERE id = $1", {new_contract}).to_string(), "1800 Eur");

    // Closing hands the new contract to the new record; the record itself is
    // written by the clerk's own save, not by the close.
    user.click(e.m_Uzdaryti);
    // The close hands the new contract's id to the record, but the entries table stays unchanged
    // until save(w).
    EXPECT_EQ(w.t_DS_ID.Text(), std::to_string(new_contract));
    EXPECT_EQ(rows_of("entries", "state = 1"), entries_before);
    save(w);
    EXPECT_EQ(rows_of("entries", "state = 1 AND id <> " + std::to_string(reserved)), entries_before)
        << last_box();
    // The entry holds the contract id in gavejo_id and the employee id in pastabos_id.
    EXPECT_EQ(sql("SELECT gavejo_id FROM entries WHERE id = $1 AND state = 1", {reserved}).to_long(),
              new_contract);
    EXPECT_EQ(sql("SELECT pastabos_id FROM entries WHERE id = $1", {reserved}).to_long(), employee("Ona"));
    EXPECT_EQ(rows_of("contracts", "id = " + std::to_string(old_contract)), contracts_before);
}

// "Nėra" ticked on a new contract: stored as no agreement, shown again as
// "Nėra", printed without an agreement, and saved again without a word.
TEST_F(ContractOfItsEntry, ANewContractWithoutAdditionalConditionsKeepsNone) {
    frm_reg_Registras& w = open();
    switch_to(registration::kDarbo_sutartys);
    const std::int32_t old_contract = contract_id();
    user.click(w.v_Nauja);
    user.choose(w.b_Darbuotojas(2), "Ona Onaitė");
    user.choose(w.b_Pastabos, "Terminuota darbo sutartis");
    user.click(w.m_DS_issamiau);
    frm_reg_Darbo_sutartis& e = editor();
    ASSERT_TRUE(e.Visible());
    // A new contract preselects the first agreement, and ticking "Nėra" must override it.
    ASSERT_NE(e.b_Sutarimas_del.Text(), "") << "a new contract proposes the first agreement";
    user.click(e.m_Redaguoti);
    user.choose(e.b_Darbuotojas(0), "Jonas Jonaitis");
    user.type(e.t_Dokumento_numeris, "LT7654321");
    user.type(e.t_DS_darbuotojo_funkcijos, "Buhalterinė apskaita");
    user.type(e.t_DS_atlygis, "1800 Eur");
    user.choose(e.b_Termino_tipas, "Terminuota");
    user.type(e.t_DS_terminas, "2027-06-30");
    user.click(e.v_Papildomu_nera);
    ASSERT_EQ(e.v_Papildomu_nera.Value(), ui::vbChecked);
    // Snapshot of list 39, the agreement list, to show that no agreement was chosen or used.
    const auto agreements = rows_of("aux_items", "list_no = 39");
    user.click(e.m_Issaugoti);
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();

    // Any row other than the old contract is the new one.
    const std::string contract = "id <> " + std::to_string(old_contract);
    const auto column = [&](const std::string& c) {
        return sql("SELECT " + c + " FROM contracts WHERE " + contract).to_string();
    };
    // "No agreement" is stored as agreement item 0 with an empty conditions text.
    EXPECT_EQ(column("agreement_item_id"), "0");
    EXPECT_EQ(column("conditions_text"), "");
    EXPECT_EQ(rows_of("aux_items", "list_no = 39"), agreements) << "no agreement was chosen or used";

    // Opened again, it shows "Nėra"; its document has no agreement.
    user.click(e.m_Uzdaryti);
    user.click(w.m_DS_issamiau);
    ASSERT_TRUE(e.Visible());
    EXPECT_EQ(e.v_Papildomu_nera.Value(), ui::vbChecked);
    EXPECT_FALSE(e.b_Sutarimas_del.Visible());
    user.click(e.m_Sablonas);
    // Template value 25 stays empty, so the document carries no agreement.
    EXPECT_EQ(registration_values().mSablono_reiksmes[25], "");

    // A later edit saves as it stands.
    const auto saved = rows_of("contracts", contract);
    user.click(e.m_Redaguoti);
    user.type(e.t_DS_atlygis, "1900 Eur");
    user.click(e.m_Issaugoti);
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();
    EXPECT_EQ(column("pay"), "1900 Eur");
    EXPECT_EQ(column("agreement_item_id"), "0");
    EXPECT_EQ(column("conditions_text"), "");
}

// Deleting from the editor of a new record that has no contract removes nothing: the contracts
// stay as they were, and every entry except the reserved one is unchanged.
TEST_F(ContractOfItsEntry, DeletingFromANewRecordLeavesTheShownRecordsContract) {
    frm_reg_Registras& w = open();
    switch_to(registration::kDarbo_sutartys);
    user.choose_row(w.lv_Sarasas, 1);
    w.Iraso_rodymas(true);
    const auto contracts_before = rows_of("contracts");
    const auto entries_before = rows_of("entries");
    user.click(w.v_Nauja);
    user.click(w.m_DS_issamiau);
    // Yes is queued so that the confirmation does not stop the delete.
    user.answer(ui::Answer::Yes);
    user.click(editor().m_Trinti);
    EXPECT_EQ(rows_of("contracts"), contracts_before);
    EXPECT_EQ(rows_of("entries", "id <> " + std::to_string(registration_values().mRezervuotas_ID)),
              entries_before);
}

// A clerk in new mode clicks a listed record to start from it: the new record
// gets that record's fields, never its contract.
// "Trinti" on a contract record takes its contract, with the person's
// documents, along: nothing could reach that contract any more.
TEST_F(ContractOfItsEntry, DeletingARecordDeletesItsContract) {
    frm_reg_Registras& w = open();
    switch_to(registration::kDarbo_sutartys);
    const std::int32_t entry = entry_id();
    const auto others = rows_of("entries", "id <> " + std::to_string(entry));
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    ASSERT_EQ(w.t_DS_ID.Text(), std::to_string(contract_id()));
    // The record window's Trinti is used in edit mode, with Yes queued.
    user.click(w.m_Redaguoti);
    user.answer(ui::Answer::Yes);
    user.click(w.m_Trinti);
    // Redagavimas_tf turning false shows the delete ended edit mode.
    EXPECT_FALSE(record_values(w).Redagavimas_tf) << last_box();
    EXPECT_EQ(rows_of("entries", "id = " + std::to_string(entry)), std::vector<std::string>{});
    // The table is empty because the fixture's only contract belonged to this entry.
    EXPECT_EQ(rows_of("contracts"), std::vector<std::string>{});
    EXPECT_EQ(rows_of("entries", "id <> " + std::to_string(entry)), others);
}

// Another clerk deletes the record while its contract is open here: the
// save makes no contract again for a record that is gone, and says so.
TEST_F(ContractOfItsEntry, AContractIsNotSavedForARecordDeletedMeanwhile) {
    frm_reg_Registras& w = open();
    switch_to(registration::kDarbo_sutartys);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    user.click(w.m_Redaguoti);
    user.click(w.m_DS_issamiau);
    frm_reg_Darbo_sutartis& e = editor();
    ASSERT_TRUE(contract_values().mDS_redaguojama);
    user.type(e.t_Adresas(2), "Gedimino pr. 1");
    user.type(e.b_Miestas(2), "Vilnius");
    user.type(e.t_Dokumento_numeris, "LT1234567");
    const std::string entry = std::to_string(entry_id());
    // Both rows are removed behind the editor, as another clerk would remove them.
    execute("DELETE FROM contracts WHERE entry_id = " + entry);
    execute("DELETE FROM entries WHERE id = " + entry);

    user.click(e.m_Issaugoti);
    // The save refuses with this message, stays in edit mode so that the typed data is kept, and
    // writes no new row.
    EXPECT_TRUE(last_box().starts_with("Darbo sutartį Nr. 1, kol ją redagavote, ištrynė kitas naudotojas."))
        << last_box();
    EXPECT_TRUE(contract_values().mDS_redaguojama);
    EXPECT_EQ(rows_of("contracts"), std::vector<std::string>{});
}

TEST_F(ContractOfItsEntry, ARecordCopiedIntoANewOneLeavesItsContractBehind) {
    frm_reg_Registras& w = open();
    switch_to(registration::kDarbo_sutartys);
    const auto contracts_before = rows_of("contracts");
    const auto entries_before = rows_of("entries", "state = 1");
    user.click(w.v_Nauja);
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    ASSERT_GT(reserved, 0);
    // In new mode, choosing a listed row copies its fields into the new record, as the next
    // assertion checks, but not its contract id.
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
    ASSERT_EQ(w.b_Darbuotojas(2).Text(), "Tomas Žukauskas") << "the listed record's fields were taken";
    user.choose(w.b_Darbuotojas(2), "Ona Onaitė");
    // The employee and his code are replaced, so the editor must show the new person.
    user.type(w.t_AK_GD, "48203150022");

    user.click(w.m_DS_issamiau);
    frm_reg_Darbo_sutartis& e = editor();
    ASSERT_TRUE(e.Visible());
    EXPECT_EQ(e.b_Darbuotojas(1).Text(), "Ona Onaitė");
    EXPECT_EQ(e.t_DS_atlygis.Text(), "") << "nothing of the other person's contract";
    user.click(e.m_Uzdaryti);

    save(w);
    EXPECT_EQ(rows_of("entries", "state = 1 AND id <> " + std::to_string(reserved)), entries_before)
        << last_box();
    EXPECT_EQ(sql("SELECT pastabos_id FROM entries WHERE id = $1 AND state = 1", {reserved}).to_long(),
              employee("Ona"));
    // gavejo_id 0: the editor was closed without a save, so the new record names no contract.
    EXPECT_EQ(sql("SELECT gavejo_id FROM entries WHERE id = $1", {reserved}).to_long(), 0)
        << "the new record names no contract yet";
    EXPECT_EQ(rows_of("contracts"), contracts_before);
}

}  // namespace
}  // namespace velmora
