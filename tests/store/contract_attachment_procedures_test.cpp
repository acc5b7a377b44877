// The employment-contract, file-registration and CRM-inquiry procedures on the
// demo store of 2024 (one contract, number "1", under the kind-60 entry).

#include "procedure_fixture.h"

namespace velmora::store::testing {
namespace {

constexpr int kUser = 3;

class Contracts : public ProcedureStore {
  protected:
    int item(int list, const std::string& text) {
        // The store is read here through count, whose int result is the query's first value, an id
        // and not a tally; a text missing from the list gives whatever count returns for no row.
        return count("SELECT id FROM aux_items WHERE list_no = $1 AND text = $2", {list, text});
    }
    int contract_entry() {
        // Every contract saved by these tests is filed under this entry through @Registro_ID_l, so
        // the procedures find the same entry the demo contract uses.
        return count("SELECT e.id FROM entries e JOIN registers r ON r.id = e.register_id WHERE r.kind = 60");
    }
    // The 38 values of a save, positions 7 and 8 under one name.
    std::vector<ado::Parameter> contract(int id, const std::string& number, const std::string& date) {
        // Whole-number slots go out as plain integer parameters; only the text slots need a type
        // and size.
        const auto i = [](const char* name, int v) { return param(name, v); };
        // Texts default to 300, matching the _t300 suffix; date and number slots pass 10 and the
        // personal code 11, as their names' suffixes give.
        const auto t = [](const char* name, std::string v, int size = 300) {
            return param(name, std::move(v), ado::DataType::VarChar, size);
        };
        // The procedure takes these by position, so the order here is the contract layout, not the
        // names. @Darbo_laikas_l carries an aux item id rendered as text, and @DS_pabaiga_t10 is
        // an empty text rather than a date.
        return {i("@ID_l", id),
                i("@Registro_ID_l", contract_entry()),
                t("@DS_data_t10", date, 10),
                i("@DS_indekso_ID_l", item(30, "DS")),
                t("@DS_numeris_t10", number, 10),
                i("@Darbdavio_imones_ID_l", 1),
                t("@Imones_pav_kodas_t300", "UAB „Pavyzdys“, 302000001"),
                t("@Imones_pav_kodas_t300", "Gedimino pr. 1, Vilnius"),
                t("@Imones_telefonai_t300", "+370 5 200 0001"),
                t("@Imones_pastas_t300", "info@pavyzdys.lt"),
                i("@Atstovo_ID_l", 1),
                i("@Darbuotojo_ID_l", 0),
                t("@Darbuotojo_VP_t300", "Ąžuolas Šimkūnas"),
                i("@Dokumento_tipo_ID_l", item(38, "Pasas")),
                t("@Dokumento_numeris_t300", "12345678"),
                t("@AK_GD_t11", "39001010000", 11),
                t("@Darbuotojo_adresas_t300", "Laisvės al. 5, Kaunas"),
                t("@Darbuotojo_telefonai_t300", "+370 600 00000"),
                t("@Darbuotojo_pastas_t300", "azuolas@pastas.lt"),
                i("@Darbovietes_ID_l", 0),
                t("@Darbovietes_pavadinimas_t300", "UAB „Pavyzdys“"),
                t("@Darbovietes_adresas_t300", "Gedimino pr. 1, Vilnius"),
                t("@Darbuotojo_pareigos_t300", "Vadybininkas"),
                t("@Darbuotojo_atlygis_t300", "1800 Eur"),
                i("@DS_rusis_l", item(31, "Terminuota darbo sutartis")),
                i("@Termino_tipas_l", item(36, "Terminuota")),
                t("@Terminas_t300", "iki projekto pabaigos"),
                t("@Darbo_laikas_l", std::to_string(item(37, "20 val. per savaitę"))),
                i("@Papildomu_salygu_ID_l", item(39, "Darbo funkcijų")),
                t("@Salygos_tekstas_t300", "Sąlygos"),
                t("@Darbdavio_kiti_isipareigojimai_t300", "Darbdavio"),
                t("@Darbuotojo_kiti_isipareigojimai_t300", "Darbuotojo"),
                t("@DS_pasirasymo_data_t10", "2024.02.01", 10),
                t("@Darbo_pradzia_t10", "2024-02-05", 10),
                i("@Modifikatoriaus_ID_l", kUser),
                i("@Imones_ID_l", 0),
                t("@DS_pabaiga_t10", "", 10),
                i("@DS_pabaigos_pagrindo_ID_l", 0)};
    }
};

// The date is sent with slashes ("2024/01/12") and must read back as "2024-01-12", so the save
// normalizes the form.
TEST_F(Contracts, ASavedContractReadsBackColumnByColumn) {
    const int id = first("prdok_DS_irasymas", contract(0, "2", "2024/01/12")).to_long();
    ASSERT_GT(id, 0);
    const auto rows = call("prdok_DS_skaitymas", {num(id), num(kDemoCompanyId)});
    ASSERT_EQ(rows->rows.size(), 1u);
    const auto& r = rows->rows[0];
    ASSERT_GE(r.size(), 32u);
    // List-backed slots read back as their item texts ("DS", "Pasas", "Terminuota", the
    // working-time text, "Darbo funkcijų"), except the contract kind, which reads back as its aux
    // item id.
    const std::vector<Variant> expected{id,
                                        "2024-01-12",
                                        "DS",
                                        "2",
                                        1,
                                        "UAB „Pavyzdys“, 302000001",
                                        "Gedimino pr. 1, Vilnius",
                                        "+370 5 200 0001",
                                        "info@pavyzdys.lt",
                                        1,
                                        0,
                                        "Ąžuolas Šimkūnas",
                                        "Pasas",
                                        "12345678",
                                        "39001010000",
                                        "Laisvės al. 5, Kaunas",
                                        "+370 600 00000",
                                        "azuolas@pastas.lt",
                                        0,
                                        "UAB „Pavyzdys“",
                                        "Gedimino pr. 1, Vilnius",
                                        "Vadybininkas",
                                        "1800 Eur",
                                        item(31, "Terminuota darbo sutartis"),
                                        "Terminuota",
                                        "iki projekto pabaigos",
                                        "20 val. per savaitę",
                                        "Darbo funkcijų",
                                        "Sąlygos",
                                        "Darbdavio",
                                        "Darbuotojo",
                                        "2024-02-01"};
    // The column index goes into each failure message so a shifted layout shows where it starts.
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(r[k], expected[k]) << "column " << k;
    EXPECT_EQ(r[32].to_string(), "2024-02-05");
    // @Imones_ID_l is sent as 0, yet the stored company must be the demo company taken from the
    // entry.
    EXPECT_EQ(count("SELECT company_id FROM contracts WHERE id = $1", {id}), kDemoCompanyId)
        << "the entry's company, not the 0 the editor sends";
}

TEST_F(Contracts, AnEditedContractKeepsItsIdAndAnUnknownOneIsSavedAnew) {
    // An id of 0 inserts and answers the new id.
    const int id = first("prdok_DS_irasymas", contract(0, "2", "2024-01-12")).to_long();
    // A known id updates that row in place and answers the same id; the number then reads "3".
    EXPECT_EQ(first("prdok_DS_irasymas", contract(id, "3", "2024-01-13")).to_long(), id);
    EXPECT_EQ(sql("SELECT contract_number FROM contracts WHERE id = $1", {id}).to_string(), "3");
    // An id that names no contract is not an error: the save inserts a fresh row under a new id.
    const int anew = first("prdok_DS_irasymas", contract(9999, "4", "2024-01-14")).to_long();
    EXPECT_NE(anew, 9999);
    // One demo contract plus the two inserted; the edit added none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM contracts"), 3);
    // Reading the id that was never stored gives an empty rowset.
    EXPECT_TRUE(call("prdok_DS_skaitymas", {num(9999), num(kDemoCompanyId)})->rows.empty());
}

TEST_F(Contracts, TheHighestNumberCountsWholeNumbersOnly) {
    const auto highest = [&] { return first("prdok_DS_numerio_max", {}).to_long(); };
    // Only the demo's contract "1" exists at first.
    EXPECT_EQ(highest(), 1);
    // An empty date is accepted by the save here.
    first("prdok_DS_irasymas", contract(0, "12", ""));
    // "DS-99" is not a whole number, so it does not count: the highest stays 12, not 99.
    first("prdok_DS_irasymas", contract(0, "DS-99", ""));
    EXPECT_EQ(highest(), 12);
    sql("DELETE FROM contracts");
    // With no contracts the procedure answers 0 rather than no value.
    EXPECT_EQ(highest(), 0);
}

TEST_F(Contracts, EmployerAndEmployeeData) {
    // The demo company's row: address, two phone numbers, email and company code, in that column
    // order.
    EXPECT_EQ(call("prdok_DS_imones_duomenu_skaitymas", {num(kDemoCompanyId)})->rows.at(0),
              (std::vector<Variant>{"Gedimino pr. 1, LT-01103 Vilnius", "+370 5 200 0001", "+370 5 200 0002",
                                    "info@pavyzdys.lt", "302000001"}));
    // Company 0 matches nothing and yields no rows rather than an error.
    EXPECT_TRUE(call("prdok_DS_imones_duomenu_skaitymas", {num(0)})->rows.empty());
    // Looked up by first name, so the demo must hold exactly one Tomas for the id to be his.
    const int tomas = count("SELECT id FROM employees WHERE first_name = 'Tomas'");
    EXPECT_EQ(call("prdok_DS_darbuotojo_duomenu_skaitymas", {num(tomas), num(0)})->rows.at(0),
              (std::vector<Variant>{"Tomas", "Žukauskas", "1991-11-05", "tomas@pavyzdys.lt", "+370 600 10004",
                                    "", "39111050044", "Vilnius", "Vadybininkas"}));
    // An unknown employee id gives an empty rowset.
    EXPECT_TRUE(call("prdok_DS_darbuotojo_duomenu_skaitymas", {num(999), num(0)})->rows.empty());
}

TEST_F(Contracts, FileRegistrationsAnswerTheirNameAndDocumentType) {
    // Arguments are the stored name, entry 7, document type 3, the original name and 0; the answer
    // is the registration id.
    const int id = first("prdok_Failo_registracija_CRM",
                         {txt("Sutartis_ABC12.pdf", 255), num(7), num(3), txt("Sutartis.pdf", 255), num(0)})
                       .to_long();
    ASSERT_GT(id, 0);
    EXPECT_EQ(first("prdok_FTP_vardas_pagal_ID", {num(id)}), Variant("Sutartis_ABC12.pdf"));
    // The document type comes back as the text "3", not the number.
    EXPECT_EQ(first("prdok_Dokumento_tipas_pagal_ID", {num(id)}), Variant("3"));
    // The same stored name and entry with type 4 is not matched to the earlier row.
    const int again = first("prdok_Failo_registracija_CRM", {txt("Sutartis_ABC12.pdf", 255), num(7), num(4),
                                                             txt("Sutartis.pdf", 255), num(0)})
                          .to_long();
    EXPECT_NE(again, id) << "a type change registers the file anew";
    for (const char* name : {"prdok_FTP_vardas_pagal_ID", "prdok_Dokumento_tipas_pagal_ID"}) {
        const auto none = call(name, {num(999)});
        // An unknown id still yields a rowset; it is only empty.
        ASSERT_TRUE(none);
        EXPECT_TRUE(none->rows.empty());
    }
    // A blank stored name is refused by the procedure, surfacing as ado::Error.
    EXPECT_THROW(call("prdok_Failo_registracija_CRM", {txt(" ", 255), num(7), num(3), txt("x", 255), num(0)}),
                 ado::Error);
}

// A stored file's registrations under one entry go; the same name under
// another entry, and the entry's other files, stay.
TEST_F(Contracts, AFilesRegistrationsUnderItsEntryAreTakenOff) {
    // Each call registers a name under an entry with a type and answers the new id.
    const auto registration = [&](const char* name, int entry, int type) {
        return first("prdok_Failo_registracija_CRM",
                     {txt(name, 255), num(entry), num(type), txt("x.pdf", 255), num(0)})
            .to_long();
    };
    registration("Sutartis_ABC12.pdf", 7, 3);
    // After this line the store holds two rows for Sutartis_ABC12.pdf under entry 7.
    registration("Sutartis_ABC12.pdf", 7, 4);  // registered anew after a type change
    const int other_entry = registration("Sutartis_ABC12.pdf", 8, 3);
    const int other_file = registration("Priedas_1234.pdf", 7, 3);
    const auto take_off = [&] {
        return first("prdok_Failo_registracijos_panaikinimas", {txt("Sutartis_ABC12.pdf", 255), num(7)})
            .to_long();
    };
    // The procedure answers how many rows it removed: both entry-7 rows of that name, whatever
    // their types.
    EXPECT_EQ(take_off(), 2);
    // Running it again finds nothing left, so removal can repeat and reports 0.
    EXPECT_EQ(take_off(), 0);
    // Four registrations less the two removed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM file_registrations"), 2);
    for (const int kept : {other_entry, other_file})
        EXPECT_EQ(call("prdok_FTP_vardas_pagal_ID", {num(kept)})->rows.size(), 1u) << kept;
}

TEST_F(Contracts, ACrmInquiryKeepsItsDateAsADate) {
    // The date arrives dotted as "2024.01.12"; the flag goes as a named TinyInt parameter.
    const int id =
        first("prdok_CRM_uzklausos_formavimas", {num(7), txt("2024.01.12", 10), txt("%UAB ABC%", 255), num(3),
                                                 param("@Paklausimas_tf", 1, ado::DataType::TinyInt)})
            .to_long();
    ASSERT_GT(id, 0);
    // The table is read directly, bypassing any procedure, to see the stored form.
    Database db = open_store();
    EXPECT_EQ(
        db.query("SELECT entry_id, inquiry_date, client_pattern, employee_id, inquiry_flag FROM crm_inquiries"
                 " WHERE id = $1",
                 {id})
            .rows.at(0),
        (std::vector<Variant>{7, "2024-01-12", "%UAB ABC%", 3, 1}));
    // Month 13 is not a date, so the procedure refuses it with ado::Error, even with the flag sent
    // as a plain number.
    EXPECT_THROW(call("prdok_CRM_uzklausos_formavimas",
                      {num(7), txt("2024-13-01", 10), txt("%X%", 255), num(3), num(1)}),
                 ado::Error);
}

}  // namespace
}  // namespace velmora::store::testing
