// The contract field array's loaders: the stored contract over the seeded
// slots, the employee's record, and the defaults of a new contract.

#include "contract_fixture.h"

namespace velmora {
namespace {

struct ContractFields : ContractFixture {
    // The slots the registration window seeds, as its hand-over puts them.
    void seed(std::int32_t id, std::int32_t employee_id, const std::string& name = "") {
        // Every slot is first reset to an empty Variant, so nothing from an earlier seed or load
        // leaks into the next one; the tests that seed twice rely on this.
        for (Variant& v : registration_values().mDS_laukai) v = Variant();
        slot(0) = id;
        slot(10) = employee_id;
        if (!name.empty()) slot(11) = name;
        // Slot 14 gets a marker text, so a test can tell whether a loader overwrote the code slot
        // or left it alone.
        slot(14) = std::string("seeded code");
        slot(25) = std::string("Neterminuota darbo sutartis");
        slot(34) = std::string("2024-01-02");
        slot(41) = std::string("2024-05-31");
        slot(42) = std::string("Šalių susitarimu");
    }
    // Slots 25, 34, 41 and 42 are seeded but belong to the registration entry, and every loader
    // tested here must leave them as seeded.
    void expect_seeded_kept() {
        EXPECT_EQ(text(25), "Neterminuota darbo sutartis");
        EXPECT_EQ(text(34), "2024-01-02");
        EXPECT_EQ(text(41), "2024-05-31");
        EXPECT_EQ(text(42), "Šalių susitarimu");
    }
};

TEST_F(ContractFields, AStoredContractLoadsOverTheSeededSlots) {
    seed(contract_id(), employee("Tomas"));
    DS_ikelimas(contract_id());
    // The seeded ID must survive the load, and the contract's own fields replace the empty slots
    // around it.
    EXPECT_EQ(slot(0).to_long(), contract_id());
    EXPECT_EQ(text(1), "2024-01-02");
    EXPECT_EQ(text(2), "DS");
    EXPECT_EQ(text(3), "1");
    EXPECT_EQ(text(4), "UAB \"Norq\", 302000001");
    EXPECT_EQ(text(5), "Gedimino pr. 1, LT-01103 Vilnius");
    EXPECT_EQ(text(9), "");
    // Slot 18 holds the representative's ID, Jonas, not the employee in slot 10.
    EXPECT_EQ(slot(18).to_long(), employee("Jonas"));
    EXPECT_EQ(slot(19).to_long(), store::kDemoCompanyId);
    EXPECT_EQ(text(12), "Asmens tapatybės kortelė");
    EXPECT_EQ(text(13), "LT1234567");
    // The employee has a record: his data come from it, not from the contract.
    EXPECT_FALSE(contract_values().mDS_be_darbuotojo);
    // Slot 11 shows the record's full name, not the first name the seed passed, and slot 14
    // replaces the marker with his personal code.
    EXPECT_EQ(text(11), "Tomas Žukauskas");
    EXPECT_EQ(text(14), "39111050044");
    EXPECT_EQ(text(15), "Vilnius");
    EXPECT_EQ(text(16), "+370 600 10004") << "his record's numbers, in the form the contract stored";
    EXPECT_EQ(text(17), "tomas@pavyzdys.lt");
    EXPECT_EQ(text(21), "UAB \"Norq\"");
    EXPECT_EQ(text(23), "Vadybininkas");
    EXPECT_EQ(text(24), "2000 Eur");
    EXPECT_EQ(text(26), "Neterminuota");
    EXPECT_EQ(text(28), "40 val. per savaitę");
    EXPECT_EQ(text(29), "");
    EXPECT_EQ(text(33), "2024-01-02");
    expect_seeded_kept();
}

TEST_F(ContractFields, AnEmployeeWithoutRecordTakesTheStoredDataOnlyUnderHisExactName) {
    execute(
        "UPDATE contracts SET employee_id = 0, employee_name = 'Petras Naujas',"
        " employee_address = 'Liepų g. 2, Kaunas', employee_phones = '+37061234567',"
        " employee_email = 'petras@pastas.lt'");
    // With no record, the stored name, address, phones and e-mail are kept only when slot 11
    // matches the stored employee_name exactly; slot 14 keeps the seeded marker even then.
    seed(contract_id(), 0, "Petras Naujas");
    DS_ikelimas(contract_id());
    EXPECT_TRUE(contract_values().mDS_be_darbuotojo);
    EXPECT_EQ(text(15), "Liepų g. 2, Kaunas");
    EXPECT_EQ(text(17), "petras@pastas.lt");
    EXPECT_EQ(text(14), "seeded code");

    // "petras naujas" against the stored "Petras Naujas" fails the exact match, so slots 15 to 17
    // stay empty after the reset.
    seed(contract_id(), 0, "petras naujas");  // differs in letter case only
    DS_ikelimas(contract_id());
    EXPECT_EQ(text(15), "");
    EXPECT_EQ(text(16), "");
    EXPECT_EQ(text(17), "");
}

TEST_F(ContractFields, AnEmployeeNotFoundKeepsHisSlotsAndLosesHisID) {
    seed(0, 999999, "Kažkas");
    slot(15) = std::string("kept");
    // An ID that no employee row has sets the no-employee flag and zeroes slot 10, while the name,
    // code and address already in the slots stay.
    DS_darbuotojo_ikelimas(999999);
    EXPECT_EQ(slot(10).to_long(), 0);
    EXPECT_TRUE(contract_values().mDS_be_darbuotojo);
    EXPECT_EQ(text(11), "Kažkas");
    EXPECT_EQ(text(14), "seeded code");
    EXPECT_EQ(text(15), "kept");

    // Found while slot 10 still holds 0: his data come in, slot 10 is left alone.
    execute("UPDATE employees SET personal_code = '' WHERE first_name = 'Ona'");
    // A found employee fills his data but does not write slot 10, which still holds the 0 left by
    // the failed load.
    DS_darbuotojo_ikelimas(employee("Ona"));
    EXPECT_FALSE(contract_values().mDS_be_darbuotojo);
    EXPECT_EQ(slot(10).to_long(), 0);
    EXPECT_EQ(text(11), "Ona Onaitė");
    EXPECT_EQ(text(14), "1982-03-15") << "no personal code: the birth date";
    EXPECT_EQ(text(16), "+37060010002");
}

TEST_F(ContractFields, ANewContractGetsTheDefaults) {
    seed(0, employee("Tomas"));
    // ID 0 makes the loader build defaults instead of reading a contract row.
    DS_ikelimas(0);
    EXPECT_EQ(slot(0).to_long(), 0);
    EXPECT_EQ(slot(1).type(), Variant::Type::Date);
    EXPECT_EQ(text(1), "2024-06-15");
    EXPECT_EQ(text(2), "DS");
    // The stored demo contract has number 1 (slot 3 in the first test), so 1 + 1 gives 2.
    EXPECT_EQ(slot(3).to_long(), 2) << "the highest number + 1";
    EXPECT_EQ(text(4), "UAB \"Norq\", 302000001");
    EXPECT_EQ(text(5), "Gedimino pr. 1, LT-01103 Vilnius");
    EXPECT_EQ(text(6), "+37052000001, +37052000002");
    EXPECT_EQ(text(7), "info@pavyzdys.lt");
    EXPECT_EQ(text(12), "Asmens tapatybės kortelė");
    EXPECT_EQ(text(21), "UAB \"Norq\"");
    // The workplace address in slot 22 defaults to the employer's address in slot 5, and the work
    // start in slot 33 defaults to the contract date in slot 1.
    EXPECT_EQ(text(22), text(5));
    EXPECT_EQ(text(26), "Neterminuota");
    EXPECT_EQ(text(28), "40 val. per savaitę");
    EXPECT_EQ(text(29), "Darbo užmokesčio");
    EXPECT_EQ(text(31), "Standartiniai darbdavio įsipareigojimai");
    EXPECT_EQ(text(32), "Standartiniai darbuotojo įsipareigojimai");
    EXPECT_EQ(text(33), text(1));
    EXPECT_EQ(slot(19).to_long(), 0);
    EXPECT_EQ(slot(10).to_long(), employee("Tomas"));
    EXPECT_EQ(text(14), "seeded code");
    expect_seeded_kept();
    EXPECT_FALSE(editor().Visible()) << "the editor was loaded for its lists, not shown";
}

TEST_F(ContractFields, EmptyListsAndNoEmployerGiveTheFallbackTexts) {
    // List numbers 30 and 36 to 39 are the lists whose emptiness this test checks, and employer ID
    // 0 means no company record to read.
    execute("DELETE FROM aux_items WHERE list_no IN (30, 36, 37, 38, 39)");
    module_values().mVartotojo_imones_ID = 0;
    seed(0, 0);
    DS_ikelimas(0);
    EXPECT_EQ(text(2), "DS-");
    EXPECT_EQ(text(12), "Asmens tapatybės kortelė");
    EXPECT_EQ(text(26), "kita");
    EXPECT_EQ(text(28), "8.00-12.00, 13.00-17.00");
    EXPECT_EQ(text(29), "bandomasis laikotarpis");
    // The fallbacks reach the editor's own combos too, not just the slots.
    EXPECT_EQ(editor().b_DS_indeksas.Text(), "DS-");
    EXPECT_EQ(editor().b_Sutarimas_del.Text(), "bandomasis laikotarpis");
    EXPECT_EQ(text(4), "");
    EXPECT_EQ(text(5), "");
    EXPECT_EQ(text(22), "");
    // Slot 21 still shows the company name even with employer ID 0, while slots 4, 5 and 22 stay
    // empty.
    EXPECT_EQ(text(21), "UAB \"Norq\"");
}

}  // namespace
}  // namespace velmora
