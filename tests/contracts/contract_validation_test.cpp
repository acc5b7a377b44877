// Validation of the contract screen (the first failing field with its message)
// and the save: list fields sent as their item IDs, the new ID kept, the
// registration window's row written when the editor closes.

#include "common/message_catalogue.h"
#include "contract_fixture.h"
#include "data/contracts.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// Every test here starts from the demo contract opened in the editor, and reads the results
// through the fixture's slot, text and contract_column helpers.
struct ContractValidation : ContractFixture {
    // The stored contract in edit mode, completed where the demo leaves fields
    // empty, so that it passes as it stands.
    frm_reg_Darbo_sutartis& valid() {
        // true opens the editor in edit mode, so its fields can be changed and Sutarties_patikra
        // can run on them.
        frm_reg_Darbo_sutartis& e = open_editor(true);
        // Index 2 of the address, city and server groups is the workplace, 1 is the employee and 0
        // is the employer, as the case names below show.
        e.t_Adresas(2).Text("Gedimino pr. 1");
        e.b_Miestas(2).Text("Vilnius");
        e.t_DS_terminas.Text("neterminuota");
        e.t_Dokumento_numeris.Text("LT1234567");
        return e;
    }
    // Returns "" when no box was shown, so comparing against it fails the expectation instead of
    // calling back() on an empty vector.
    std::string last_box() { return user.boxes().empty() ? "" : user.boxes().back().request.text; }
};

// One broken screen: a trace label, the change applied to the valid screen, and the expected
// message without the " !!!" suffix the box adds.
struct FailingCase {
    const char* what;
    std::function<void(frm_reg_Darbo_sutartis&)> change;
    const char* message;
};

TEST_F(ContractValidation, TheFirstFailingFieldShowsItsMessage) {
    // An employee without record has his whole address and e-mail to give.
    const auto without_record = [](frm_reg_Darbo_sutartis& e) {
        contract_values().mDS_be_darbuotojo = true;
        e.b_Miestas(1).Text("Vilnius");
        e.t_Adresas(1).Text("Liepų g. 2");
    };
    const std::vector<FailingCase> cases = {
        {"index", [](auto& e) { e.b_DS_indeksas.Text(""); }, "Trūksta DS indekso"},
        {"number", [](auto& e) { e.t_DS_numeris.Text(""); }, "Trūksta DS numerio"},
        {"employer", [](auto& e) { e.t_DS_imones_pavadinimas.Text(""); },
         "Trūksta įmonės pavadinimo ar jos kodo"},
        {"employer street", [](auto& e) { e.t_Adresas(0).Text(""); },
         "Trūksta įmonės adreso ar jis nepilnas"},
        {"employer city", [](auto& e) { e.b_Miestas(0).Text(""); }, "Trūksta įmonės adreso ar jis nepilnas"},
        {"employer phones", [](auto& e) { e.t_Telefonai(0).Text(""); }, "Trūksta įmonės telefono"},
        {"employer mail", [](auto& e) { e.t_Pastas(0).Text(""); },
         "Trūksta įmonės elektroninio pašto adreso ar serverio"},
        {"employer server", [](auto& e) { e.b_Pasto_serveris(0).Text(""); },
         "Trūksta įmonės elektroninio pašto adreso ar serverio"},
        {"employee name",
         [&](auto& e) {
             // The name is checked only after without_record, so the case must first make the
             // employee one without a record.
             without_record(e);
             e.b_Darbuotojas(1).Text("");
         },
         "Trūksta darbuotojo vardo ir/ar pavardės"},
        {"document type", [](auto& e) { e.b_Dokumento_tipas.Text(""); }, "Nenurodytas dokumento tipas"},
        {"document number", [](auto& e) { e.t_Dokumento_numeris.Text(""); }, "Trūksta dokumento numerio"},
        {"code without record",
         [&](auto& e) {
             without_record(e);
             e.t_AK_GD.Text("");
         },
         "Trūksta darbuotojo asmens kodo ar gimimo datos"},
        {"code changed", [](auto& e) { e.t_AK_GD.Text(""); },
         "Trūksta darbuotojo asmens kodo ar gimimo datos"},
        {"employee city without record",
         [&](auto& e) {
             without_record(e);
             e.b_Miestas(1).Text("");
         },
         "Trūksta darbuotojo adreso ar jis nepilnas"},
        {"employee phones without record",
         [&](auto& e) {
             without_record(e);
             e.t_Telefonai(1).Text("");
         },
         "Trūksta darbuotojo telefono"},
        {"employee server without record",
         [&](auto& e) {
             without_record(e);
             e.b_Pasto_serveris(1).Text("");
         },
         "Trūksta darbuotojo elektroninio pašto adreso ar serverio"},
        {"workplace", [](auto& e) { e.t_DS_darbovietes_pavadinimas.Text(""); },
         "Trūksta darbovietės pavadinimo"},
        {"workplace city", [](auto& e) { e.b_Miestas(2).Text(""); },
         "Trūksta darbovietės adreso ar jis nepilnas"},
        {"functions", [](auto& e) { e.t_DS_darbuotojo_funkcijos.Text(""); }, "Trūksta darbuotojo funkcijų"},
        {"pay", [](auto& e) { e.t_DS_atlygis.Text(""); }, "Trūksta darbuotojo atlygio"},
        {"type", [](auto& e) { e.b_DS_tipas.Text(""); }, "Nenurodytas DS tipas"},
        {"term type", [](auto& e) { e.b_Termino_tipas.Text(""); }, "Nenurodytas DS termino tipas"},
        {"term of a fixed-term contract",
         [](auto& e) {
             // Only the fixed-term type makes the term end required, so valid() can leave its term
             // end free text.
             e.b_Termino_tipas.Text("Terminuota");
             e.t_DS_terminas.Text("");
         },
         "Trūksta DS termino pabaigos"},
        {"working time", [](auto& e) { e.b_Darbo_laiko_norma.Text(""); }, "Trūksta darbo laiko normos"},
        {"agreement",
         [](auto& e) {
             // Unchecking "no additional conditions" makes the agreement required; the next case
             // then fills it in so the conditions text is the one that fails.
             e.v_Papildomu_nera.Value(ui::vbUnchecked);
             e.b_Sutarimas_del.Text("");
         },
         "Nenurodytos DS papildomos sąlygos"},
        {"conditions",
         [](auto& e) {
             e.v_Papildomu_nera.Value(ui::vbUnchecked);
             e.b_Sutarimas_del.Text("Darbo funkcijų");
             e.t_Susitarimo_salygos.Text("");
         },
         "Trūksta papildomų darbo sutarties sąlygų"},
        {"termination basis",
         [](auto& e) {
             // Only an ended contract with an end date needs a termination basis.
             e.v_DS_pasibaige.Value(ui::vbChecked);
             e.t_DS_pabaigos_data.Text("2024-12-31");
             e.b_DS_nutraukimo_pagrindas.Text("");
         },
         "Nenurodytas DS nutraukimo pagrindas"},
        {"wrong month", [](auto& e) { e.t_DS_data.Text("2024-13-01"); }, "Klaidingas menuo"},
        {"wrong work start", [](auto& e) { e.t_Darbo_pradzios_data.Text("2024-02-31"); }, "Klaidinga diena"},
    };
    // Cases run one after another on the same fixture, so each case must restore what the one
    // before it changed.
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // without_record writes to the shared contract values, so the flag is cleared here or a
        // previous case would leak into this one.
        contract_values().mDS_be_darbuotojo = false;
        frm_reg_Darbo_sutartis& e = valid();
        c.change(e);
        EXPECT_FALSE(e.Sutarties_patikra());
        // The box text is the catalogue message followed by " !!!".
        EXPECT_EQ(last_box(), std::string(c.message) + " !!!");
        // Cancelling and then closing leaves the editor free, so that valid() opens it afresh with
        // the stored contract.
        user.click(e.m_Atsaukti);
        user.click(e.m_Uzdaryti);
    }
}

// Checks that a screen passing validation is copied into the value array, with dates normalised
// and the hidden fields dropped.
TEST_F(ContractValidation, AValidScreenGoesIntoTheArray) {
    frm_reg_Darbo_sutartis& e = valid();
    e.t_DS_data.Text("");
    // A short typed date is completed: "24.3.1" is read back as "2024-03-01" in slot 33.
    e.t_DS_isigaliojimo_data.Text("24.3.1");
    // Not ended and "Nėra": whatever the hidden fields hold is dropped.
    e.t_DS_pabaigos_data.Text("2024-12-31");
    e.b_DS_nutraukimo_pagrindas.Text("Šalių susitarimu");
    e.t_Susitarimo_salygos.Text("hidden");
    // Counts the boxes already shown, so that the check below proves a passing screen shows none.
    const std::size_t boxes = user.boxes().size();
    ASSERT_TRUE(e.Sutarties_patikra());
    EXPECT_EQ(user.boxes().size(), boxes);
    // The fixed clock makes "today" 2024-06-15.
    EXPECT_EQ(e.t_DS_data.Text(), "2024-06-15") << "an empty date becomes today";
    EXPECT_EQ(text(1), "2024-06-15");
    EXPECT_EQ(text(33), "2024-03-01");
    // The employer address joins street, postal code and city; the workplace address further down
    // has no postal code.
    EXPECT_EQ(text(5), "Gedimino pr. 1, LT-01103 Vilnius");
    EXPECT_EQ(text(7), "info@pavyzdys.lt");
    EXPECT_EQ(slot(10).to_long(), employee("Tomas"));
    EXPECT_EQ(text(11), "Tomas Žukauskas");
    EXPECT_EQ(slot(18).to_long(), employee("Jonas"));
    EXPECT_EQ(text(9), "Direktorius");
    EXPECT_EQ(text(22), "Gedimino pr. 1, Vilnius");
    // The hidden values set above arrive empty in these slots.
    EXPECT_EQ(text(29), "");
    EXPECT_EQ(text(30), "");
    EXPECT_EQ(text(41), "");
    EXPECT_EQ(text(42), "");
    // His record's address has no city and its e-mail is shown capitalised:
    // still the same employee.
    EXPECT_FALSE(contract_values().mDS_be_darbuotojo);
}

// Typing a personal code different from the record's turns the employee into one without a record,
// so his own address becomes required.
TEST_F(ContractValidation, AnEmployeeWhoseShownCodeDiffersBecomesOneWithoutRecord) {
    frm_reg_Darbo_sutartis& e = valid();
    e.t_AK_GD.Text("39111050045");
    EXPECT_FALSE(e.Sutarties_patikra()) << "his address is now required whole";
    EXPECT_EQ(last_box(), "Trūksta darbuotojo adreso ar jis nepilnas !!!");
    e.t_Adresas(1).Text("Liepų g. 2");
    e.b_Miestas(1).Text("Vilnius");
    // Once his street and city are filled in, the check passes and he is saved with no employee
    // ID.
    ASSERT_TRUE(e.Sutarties_patikra());
    EXPECT_TRUE(contract_values().mDS_be_darbuotojo);
    // Slot 10 holds 0 because there is no longer a linked record, while the name, code and address
    // are kept as text.
    EXPECT_EQ(slot(10).to_long(), 0);
    EXPECT_EQ(text(11), "Tomas Žukauskas");
    EXPECT_EQ(text(14), "39111050045");
    EXPECT_EQ(text(15), "Liepų g. 2, Vilnius");
}

// An open-ended contract has no term end to give: the demo's is saved as it
// stands and printed with its term type alone; a fixed-term one needs its end.
TEST_F(ContractValidation, OnlyAFixedTermContractNeedsItsTermEnd) {
    // false opens the editor for viewing; it is switched to edit mode by clicking m_Redaguoti
    // below.
    frm_reg_Darbo_sutartis& e = open_editor(false);
    ASSERT_EQ(e.b_Termino_tipas.Text(), "Neterminuota");
    ASSERT_EQ(e.t_DS_terminas.Text(), "");
    const auto term_type = [&](const std::string& t) {
        // List 36 holds the term types; the stored column is compared against the item ID found by
        // its text.
        return sql("SELECT id FROM aux_items WHERE list_no = 36 AND text = $1", {t}).to_string();
    };
    // Builds the template and returns its value 23, which holds the printed term.
    const auto printed_term = [&] {
        user.click(e.m_Sablonas);
        return registration_values().mSablono_reiksmes[23];
    };
    user.click(e.m_Redaguoti);
    user.type(e.t_Adresas(2), "Gedimino pr. 1");
    user.type(e.b_Miestas(2), "Vilnius");
    user.type(e.t_Dokumento_numeris, "LT1234567");
    user.click(e.m_Issaugoti);
    // The save leaves edit mode only when it succeeds; on failure the last box text is printed to
    // explain why.
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();
    EXPECT_EQ(contract_column("term_type_item_id"), term_type("Neterminuota"));
    EXPECT_EQ(contract_column("term_text"), "");
    EXPECT_EQ(contract_column("workplace_address"), "Gedimino pr. 1, Vilnius");
    EXPECT_EQ(printed_term(), "Neterminuota");

    // A snapshot of the table, used to prove that a refused save writes nothing.
    const auto saved = rows_of("contracts");
    user.click(e.m_Redaguoti);
    // Choosing "Terminuota" without a term end must be refused and must keep the edit mode.
    user.choose(e.b_Termino_tipas, "Terminuota");
    user.click(e.m_Issaugoti);
    EXPECT_EQ(last_box(), "Trūksta DS termino pabaigos !!!");
    EXPECT_TRUE(contract_values().mDS_redaguojama);
    EXPECT_EQ(rows_of("contracts"), saved);

    user.type(e.t_DS_terminas, "2027-06-30");
    user.click(e.m_Issaugoti);
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();
    EXPECT_EQ(contract_column("term_type_item_id"), term_type("Terminuota"));
    EXPECT_EQ(contract_column("term_text"), "2027-06-30");
    // A fixed-term contract prints its type followed by its end date.
    EXPECT_EQ(printed_term(), "Terminuota 2027-06-30");
}

// Walks through creating a contract from the registration window, saving it, editing it, and
// handing its ID back on close.
TEST_F(ContractValidation, AnEmploymentContractIsSavedAndItsEntryRowWritten) {
    frm_reg_Registras& w = contract_entry();
    // With the table emptied and the window's ID cleared, DS_issamiau opens the editor for a new
    // contract.
    execute("DELETE FROM contracts");
    w.t_DS_ID.Text("");
    record_values(w).Redagavimas_tf = true;
    w.DS_issamiau(false);
    frm_reg_Darbo_sutartis& e = editor();
    // A new contract: the defaults, the entry's employee.
    EXPECT_EQ(e.t_DS_numeris.Text(), "1");
    EXPECT_EQ(e.b_Darbuotojas(1).Text(), "Tomas Žukauskas");
    e.t_DS_darbuotojo_funkcijos.Text("Parduoda");
    e.t_DS_atlygis.Text("2500 Eur");
    e.t_DS_terminas.Text("-");
    // Choosing through the user fills the list item, and counts towards its popularity as checked
    // further down.
    user.choose(e.b_DS_tipas, "Terminuota darbo sutartis");
    user.choose(e.b_Darbo_laiko_norma, "20 val. per savaitę");
    e.v_Papildomu_nera.Value(ui::vbUnchecked);
    e.b_Sutarimas_del.Text("Darbo funkcijų");
    e.t_Susitarimo_salygos.Text("Dirbti ir savaitgaliais");
    e.t_Dokumento_numeris.Text("LT7654321");
    e.t_Darbo_pradzios_data.Text("2024-07-01");
    user.choose(e.b_Darbuotojas(0), "Jonas Jonaitis");
    user.click(e.m_Issaugoti);
    // On failure the last box text is printed to explain why.
    ASSERT_EQ(sql("SELECT COUNT(*) FROM contracts").to_long(), 1)
        << (user.boxes().empty() ? "" : user.boxes().back().request.text);

    const std::int32_t id = contract_id();
    // Slot 0 takes the ID the database gave the new row.
    EXPECT_EQ(slot(0).to_long(), id);
    EXPECT_FALSE(contract_values().mDS_redaguojama);
    EXPECT_TRUE(contract_values().mDS_issaugota);
    EXPECT_EQ(contract_column("entry_id"), std::to_string(entry_id() ? entry_id() : 0));
    EXPECT_EQ(contract_column("contract_number"), "1");
    // List fields are stored as aux_items IDs: list 30 for the index, 31 for the type, 37 for the
    // working time and 39 for the agreement.
    EXPECT_EQ(contract_column("index_item_id"),
              sql("SELECT id FROM aux_items WHERE list_no = 30 AND text = 'DS'").to_string());
    EXPECT_EQ(contract_column("contract_type_item_id"),
              sql("SELECT id FROM aux_items WHERE list_no = 31 AND text = 'Terminuota darbo sutartis'")
                  .to_string());
    EXPECT_EQ(
        contract_column("working_time_item_id"),
        sql("SELECT id FROM aux_items WHERE list_no = 37 AND text = '20 val. per savaitę'").to_string());
    EXPECT_EQ(contract_column("agreement_item_id"),
              sql("SELECT id FROM aux_items WHERE list_no = 39 AND text = 'Darbo funkcijų'").to_string());
    EXPECT_EQ(contract_column("employee_id"), std::to_string(employee("Tomas")));
    EXPECT_EQ(contract_column("employee_name"), "Tomas Žukauskas");
    EXPECT_EQ(contract_column("representative_id"), std::to_string(employee("Jonas")));
    EXPECT_EQ(contract_column("pay"), "2500 Eur");
    EXPECT_EQ(contract_column("conditions_text"), "Dirbti ir savaitgaliais");
    EXPECT_EQ(contract_column("work_start_date"), "2024-07-01");
    EXPECT_EQ(contract_column("employer_address"), "Gedimino pr. 1, LT-01103 Vilnius");
    // The workplace address was never edited, and it is saved equal to the employer's.
    EXPECT_EQ(contract_column("workplace_address"), "Gedimino pr. 1, LT-01103 Vilnius");
    // Choosing the type once raised its popularity to 1.
    EXPECT_EQ(
        sql("SELECT popularity FROM aux_items WHERE list_no = 31 AND text = 'Terminuota darbo sutartis'")
            .to_long(),
        1);

    // Saving again sends the ID: the same contract is updated.
    user.click(e.m_Redaguoti);
    // Entering edit mode clears the saved flag until the next save succeeds.
    EXPECT_FALSE(contract_values().mDS_issaugota);
    e.t_DS_atlygis.Text("2600 Eur");
    user.click(e.m_Issaugoti);
    // Still one row: the second save sent the kept ID and updated the contract instead of
    // inserting a new one.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM contracts").to_long(), 1);
    EXPECT_EQ(contract_column("pay"), "2600 Eur");

    // Closing hands the new ID back and has the registration window write its row.
    user.click(e.m_Uzdaryti);
    EXPECT_EQ(w.t_DS_ID.Text(), std::to_string(id));
    // The registration window's field 60 takes the contract's work start date.
    EXPECT_EQ(w.t_Data(60).Text(), "2024-07-01");
    EXPECT_TRUE(w.Enabled());
    // Either the window's own check ran, or the entry row already points at the contract.
    EXPECT_TRUE(called("Laukeliu_patikra60") ||
                sql("SELECT gavejo_id FROM entries WHERE id = $1", {entry_id()}).to_long() == id);
}

TEST_F(ContractValidation, ASaveTheDatabaseRefusesKeepsTheEditModeAndTheID) {
    frm_reg_Darbo_sutartis& e = valid();
    const std::int32_t id = contract_id();
    // Dropping the table makes the save fail inside the database.
    execute("DROP TABLE contracts");
    const std::size_t shown = user.boxes().size();
    user.click(e.m_Issaugoti);
    EXPECT_TRUE(contract_values().mDS_redaguojama);
    EXPECT_FALSE(contract_values().mDS_issaugota);
    EXPECT_EQ(slot(0).to_long(), id);
    // The failure shows exactly one box, with the database error message from the catalogue.
    ASSERT_EQ(user.boxes().size(), shown + 1) << "told once";
    EXPECT_EQ(last_box(), savi_pranesimai::kDuomenu_bazes_klaida);
}

}  // namespace
}  // namespace velmora
