// The contract and attachment wrappers and their answers on the demo store of
// 2024 (one contract, number "1", under the kind-60 entry).

#include "common/date_texts.h"
#include "data/attachments.h"
#include "data/contracts.h"
#include "platform/settings/regional.h"
#include "store_data_fixture.h"

namespace velmora {
namespace {

// Calls the contract and attachment wrappers directly on the demo store and reads their answers
// through rows().
struct ContractWrappers : StoreDataTest {
    int item(int list, const std::string& text) {
        return sql("SELECT id FROM aux_items WHERE list_no = $1 AND text = $2", {list, text}).to_long();
    }
    // The entry under the register of kind 60, the one the demo contract belongs to.
    int contract_entry() {
        return sql("SELECT e.id FROM entries e JOIN registers r ON r.id = e.register_id WHERE r.kind = 60")
            .to_long();
    }
    // Saves a contract with fixed values, varying only the ID, number and address; ID 0 inserts a
    // new row, and the returned ID is the row's.
    std::int32_t save(std::int32_t id, const std::string& number, const std::string& address) {
        return DS_irasymas(
            id, contract_entry(), "2024-03-01", item(30, "DS"), number, 1, "UAB „Pavyzdys“, 302000001",
            address, "+370 5 200 0001", "info@pavyzdys.lt", 1, 0, "Ąžuolas Šimkūnas", item(38, "Pasas"),
            "12345678", "39001010000", "Kaunas", "+370 600 00000", "azuolas@pastas.lt", 0, "UAB „Pavyzdys“",
            "Vilnius", "Vadybininkas", "1800 Eur", item(31, "Terminuota darbo sutartis"),
            item(36, "Terminuota"), "2025-12-31", item(37, "20 val. per savaitę"), item(39, "Darbo funkcijų"),
            "Sąlygos", "Darbdavio", "Darbuotojo", "2024-03-01", "2024-03-04", 3, 0, "", 0);
    }
};

TEST_F(ContractWrappers, AContractSavedWithTheDuplicatedNameReadsBackByPosition) {
    const std::int32_t id = save(0, "2", "Gedimino pr. 1, Vilnius");
    ASSERT_GT(id, 0);
    // The company text and the address are sent under the same parameter name, so only their
    // positions keep them apart.
    EXPECT_EQ(last_call().parameters[6].name, last_call().parameters[7].name);
    ASSERT_TRUE(DS_skaitymas(id));
    // Field 5 reads back the company and field 6 the address, so the values were bound by
    // position.
    EXPECT_EQ(rows().field(0).to_long(), id);
    EXPECT_EQ(rows().field(2).to_string(), "DS");
    EXPECT_EQ(rows().field(3).to_string(), "2");
    EXPECT_EQ(rows().field(5).to_string(), "UAB „Pavyzdys“, 302000001");
    EXPECT_EQ(rows().field(6).to_string(), "Gedimino pr. 1, Vilnius");
    EXPECT_EQ(rows().field(12).to_string(), "Pasas");
    EXPECT_EQ(rows().field(24).to_string(), "Terminuota");
    EXPECT_EQ(rows().field(25).to_string(), "2025-12-31");
    EXPECT_EQ(rows().field(26).to_string(), "20 val. per savaitę") << "the item ID travelled as its text";
    EXPECT_EQ(rows().field(27).to_string(), "Darbo funkcijų");
    // The date reads back in the form Datos_teksto_valymas gives it.
    EXPECT_EQ(rows().field(31).to_string(), Datos_teksto_valymas("2024-03-01", false));

    EXPECT_EQ(save(id, "3", "Konstitucijos pr. 7, Vilnius"), id) << "an edit keeps its ID";
    ASSERT_TRUE(DS_skaitymas(id));
    EXPECT_EQ(rows().field(3).to_string(), "3");
    EXPECT_EQ(rows().field(5).to_string(), "UAB „Pavyzdys“, 302000001");
    EXPECT_EQ(rows().field(6).to_string(), "Konstitucijos pr. 7, Vilnius");
    EXPECT_FALSE(DS_skaitymas(9999)) << "no contract: the editor loads the defaults";
}

TEST_F(ContractWrappers, TheHighestNumberIsZeroOnAnEmptyTable) {
    // The demo contract is numbered "1", so the highest number starts at 1 and rises to 41 after
    // the save below.
    EXPECT_EQ(DS_numerio_max(), 1);
    save(0, "41", "Vilnius");
    EXPECT_EQ(DS_numerio_max(), 41);
    sql("DELETE FROM contracts");
    EXPECT_EQ(DS_numerio_max(), 0) << "the first contract is numbered 1";
    // An empty table answers 0 without showing any box.
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ContractWrappers, EmployerAndEmployeeData) {
    ASSERT_TRUE(DS_imones_duomenu_skaitymas(store::kDemoCompanyId));
    // Field 4 of the company row is its code.
    EXPECT_EQ(rows().field(4).to_string(), "302000001");
    const int ona = sql("SELECT id FROM employees WHERE first_name = 'Ona'").to_long();
    ASSERT_TRUE(DS_darbuotojo_duomenu_skaitymas(ona, 0));
    EXPECT_EQ(rows().field(1).to_string(), "Onaitė");
    EXPECT_EQ(rows().field(6).to_string(), "48203150022");
    // An unknown employee ID answers false.
    EXPECT_FALSE(DS_darbuotojo_duomenu_skaitymas(999, 0));
}

TEST_F(ContractWrappers, AFileRegisteredAnswersItsNameAndType) {
    const std::int32_t id =
        Failo_registracija_CRM("Sutartis_ABC12.pdf", contract_entry(), 3, "Sutartis.pdf", 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(FTP_vardas_pagal_ID(id), "Sutartis_ABC12.pdf");
    // With true, the type registered for the file is returned instead of its name.
    EXPECT_EQ(FTP_vardas_pagal_ID(id, true), "3");
    // An unknown ID answers "" in both modes.
    EXPECT_EQ(FTP_vardas_pagal_ID(999), "");
    EXPECT_EQ(FTP_vardas_pagal_ID(999, true), "");

    const std::size_t calls = recording->calls().size();
    // An empty file name returns 0 before any call is made, so both call counters stay where they
    // were.
    EXPECT_EQ(Failo_registracija_CRM("", contract_entry(), 3, "Sutartis.pdf", 0), 0);
    EXPECT_EQ(recording->calls().size(), calls) << "an empty name calls nothing";
    EXPECT_EQ(faults->calls(), static_cast<int>(calls));
}

TEST_F(ContractWrappers, TheInquiryDateTravelsInTheSystemsShortDateForm) {
    struct Case {
        const char* format;
        const char* sent;
    };
    // Both patterns are run in turn; each sends the date in its own form.
    for (const Case& c : {Case{"yyyy-MM-dd", "2024-01-12"}, Case{"yyyy.MM.dd", "2024.01.12"}}) {
        settings::set_short_date_format(c.format);
        EXPECT_GT(CRM_uzklausos_formavimas(7, DateTime{2024, 1, 12}, "ABC", 3, 1), 0);
        EXPECT_EQ(last_call().parameters.at(1).value, Variant(c.sent));
        // The search text is wrapped in "%" for a partial match.
        EXPECT_EQ(last_call().parameters.at(2).value, Variant("%ABC%"));
    }
    // The pattern is reset before the count, and the two inserted rows hold the same stored date.
    settings::set_short_date_format(std::nullopt);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM crm_inquiries WHERE inquiry_date = '2024-01-12'").to_long(), 2);
}

}  // namespace
}  // namespace velmora
