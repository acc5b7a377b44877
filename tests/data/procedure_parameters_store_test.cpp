// Every wrapper of the register list, the plan, attachments and contracts
// sends its procedure's parameters in their order, names, types and sizes,
// and the store takes the call.

#include <functional>

#include "common/date_texts.h"
#include "data/attachments.h"
#include "data/case_plan.h"
#include "data/contracts.h"
#include "data/register_list.h"
#include "store_data_fixture.h"

namespace velmora {
namespace {

using ado::DataType;

// One expected parameter as the store should receive it; size is 0 for the integer types and the
// declared length for VarChar.
struct Sent {
    std::string name;
    DataType type;
    int size;
    Variant value;
};
// Expected Integer parameter; its size is always 0.
Sent I(std::string name, std::int32_t v) {
    return {std::move(name), DataType::Integer, 0, v};
}
// Expected VarChar parameter with its declared length; for example, V("@Metai_t4", 4, "2024")
// expects a four-character year.
Sent V(std::string name, int size, std::string v) {
    return {std::move(name), DataType::VarChar, size, std::move(v)};
}
// Expected TinyInt parameter; of all the cases, only the CRM request flag uses it.
Sent T(std::string name, std::int32_t v) {
    return {std::move(name), DataType::TinyInt, 0, v};
}

// One wrapper under test: the procedure it must call, a lambda that makes the call, and every
// parameter in the order sent. An empty list means the procedure takes none.
struct WrapperCase {
    const char* procedure;
    std::function<void()> call;
    std::vector<Sent> parameters;
};

// Argument values are mostly distinct, so a parameter placed in the wrong position shows up as a
// value mismatch; the returned ID is not checked.
std::int32_t save_contract() {
    return DS_irasymas(0, 17, "2024-01-12", 30, "7", 1, "UAB „Pavyzdys“, 302000001",
                       "Gedimino pr. 1, Vilnius", "+370 5 200 0001", "info@pavyzdys.lt", 2, 4, "", 38,
                       "LT1234567", "39111050044", "Vilnius", "+370 600 10004", "tomas@pavyzdys.lt", 0,
                       "UAB „Pavyzdys“", "Vilnius", "Vadybininkas", "2000 Eur", 31, 36, "", 7, 39, "Sąlygos",
                       "Darbdavio", "Darbuotojo", "2024-01-15", "2024-01-16", 3, 0, "", 33);
}

std::vector<Sent> contract_parameters() {
    // Dates are passed through Datos_teksto_valymas(…, false), so the wrapper must send that
    // cleaned form, including for the empty end date.
    const auto date = [](const char* d) { return Datos_teksto_valymas(d, false); };
    // The test compares positions one by one, so this order must match DS_irasymas's argument
    // order as the store procedure takes it.
    return {I("@ID_l", 0),
            I("@Registro_ID_l", 17),
            V("@DS_data_t10", 10, date("2024-01-12")),
            I("@DS_indekso_ID_l", 30),
            V("@DS_numeris_t10", 10, "7"),
            I("@Darbdavio_imones_ID_l", 1),
            V("@Imones_pav_kodas_t300", 300, "UAB „Pavyzdys“, 302000001"),
            V("@Imones_pav_kodas_t300", 300, "Gedimino pr. 1, Vilnius"),
            V("@Imones_telefonai_t300", 300, "+370 5 200 0001"),
            V("@Imones_pastas_t300", 300, "info@pavyzdys.lt"),
            I("@Atstovo_ID_l", 2),
            I("@Darbuotojo_ID_l", 4),
            V("@Darbuotojo_VP_t300", 300, ""),
            I("@Dokumento_tipo_ID_l", 38),
            V("@Dokumento_numeris_t300", 300, "LT1234567"),
            V("@AK_GD_t11", 11, "39111050044"),
            V("@Darbuotojo_adresas_t300", 300, "Vilnius"),
            V("@Darbuotojo_telefonai_t300", 300, "+370 600 10004"),
            V("@Darbuotojo_pastas_t300", 300, "tomas@pavyzdys.lt"),
            I("@Darbovietes_ID_l", 0),
            V("@Darbovietes_pavadinimas_t300", 300, "UAB „Pavyzdys“"),
            V("@Darbovietes_adresas_t300", 300, "Vilnius"),
            V("@Darbuotojo_pareigos_t300", 300, "Vadybininkas"),
            V("@Darbuotojo_atlygis_t300", 300, "2000 Eur"),
            I("@DS_rusis_l", 31),
            I("@Termino_tipas_l", 36),
            V("@Terminas_t300", 300, ""),
            V("@Darbo_laikas_l", 300, "7"),
            I("@Papildomu_salygu_ID_l", 39),
            V("@Salygos_tekstas_t300", 300, "Sąlygos"),
            V("@Darbdavio_kiti_isipareigojimai_t300", 300, "Darbdavio"),
            V("@Darbuotojo_kiti_isipareigojimai_t300", 300, "Darbuotojo"),
            V("@DS_pasirasymo_data_t10", 10, date("2024-01-15")),
            V("@Darbo_pradzia_t10", 10, date("2024-01-16")),
            I("@Modifikatoriaus_ID_l", 3),
            I("@Imones_ID_l", 0),
            V("@DS_pabaiga_t10", 10, date("")),
            I("@DS_pabaigos_pagrindo_ID_l", 33)};
}

// The function-local static is built once on first use and shared by both tests; each lambda runs
// again on every pass.
const std::vector<WrapperCase>& wrapper_cases() {
    // Several cases show derived values. A bool argument such as Elektroninis is sent as 1 or 0. A
    // year filter is wrapped as "%2024%", and an empty year becomes "%%". In Bylos_irasymas the
    // last argument, -1, moves to fifth place as @Grupe_tf. FTP_vardas_pagal_ID with true calls
    // prdok_Dokumento_tipas_pagal_ID instead.
    static const std::vector<WrapperCase> cases{
        {"prdok_Saraso_iraso_irasymas",
         [] { Saraso_iraso_irasymas(0, "Prašymai", "77", 5, 6, 7, "Pastaba", true, 3, 1, "2024"); },
         {I("@Saraso_iraso_irasymas_l", 0), V("@Pavadinimas_t250", 250, "Prašymai"),
          V("@Identifikatorius_t10", 10, "77"), I("@Priristo_BI_ID_l", 5), I("@Laikotarpio_ID_l", 6),
          I("@Atsakingo_ID_l", 7), V("@Pastaba_t255", 255, "Pastaba"), I("@Elektroninis_l", 1),
          I("@Modifikatoriaus_ID_l", 3), I("@Imones_ID_l", 1), V("@Metai_t4", 4, "2024")}},
        {"prdok_Saraso_iraso_irasymas",
         [] { Saraso_iraso_irasymas(14, "Prašymai", "", 0, 0, 0, "", false, 3, 1, "2024"); },
         {I("@Saraso_iraso_irasymas_l", 14), V("@Pavadinimas_t250", 250, "Prašymai"),
          V("@Identifikatorius_t10", 10, ""), I("@Priristo_BI_ID_l", 0), I("@Laikotarpio_ID_l", 0),
          I("@Atsakingo_ID_l", 0), V("@Pastaba_t255", 255, ""), I("@Elektroninis_l", 0),
          I("@Modifikatoriaus_ID_l", 3), I("@Imones_ID_l", 1), V("@Metai_t4", 4, "2024")}},
        {"prdok_Saraso_skaitymas",
         [] { Saraso_skaitymas(1, "2024"); },
         {I("@Imones_ID_l", 1), V("@Metu_filtras_t6", 6, "%2024%")}},
        {"prdok_Saraso_skaitymas",
         [] { Saraso_skaitymas(1, ""); },
         {I("@Imones_ID_l", 1), V("@Metu_filtras_t6", 6, "%%")}},
        {"prdok_Saraso_iraso_trinimas",
         [] { Saraso_iraso_trinimas(99, 3); },
         {I("@ID_l", 99), I("@Modifikatoriaus_ID_l", 3)}},
        {"prdok_Saraso_iraso_populiarinimas", [] { Saraso_iraso_populiarinimas(5); }, {I("@Saraso_ID_l", 5)}},
        {"prdok_Registru_metu_sarasas",
         [] { Registru_metu_sarasas(1, true); },
         {I("@Imones_ID_l", 1), I("@Priverstinis_tf", 1)}},
        {"prdok_Saraso_nauji_metai",
         [] { Saraso_nauji_metai(1, "2025"); },
         {I("@Imones_ID_l", 1), I("@Priverstinis_tf", 0), V("@Siemet_t4", 4, "2025")}},
        {"prdok_Saraso_neaktyviu_skaitymas",
         [] { Saraso_neaktyviu_skaitymas(1, "2024"); },
         {I("@Imones_ID_l", 1), V("@Metai_t4", 4, "2024")}},
        {"prdok_Saraso_aktyvumo_keitimas",
         [] { Saraso_aktyvumo_keitimas(-5, 3, "2024", "2023"); },
         {I("@ID_l", -5), V("@Metai_t4", 4, "2024"), V("@Metu_sarasas_t250", 250, "2023"),
          I("@Modifikatoriaus_ID_l", 3)}},
        {"prdok_Grupiu_skaitymas",
         [] { Grupiu_skaitymas(1, "2024"); },
         {I("@Imones_ID_l", 1), V("@Metu_filtras_t6", 6, "%2024%")}},
        {"prdok_Grupes_trinimas",
         [] { Grupes_trinimas(99, 3); },
         {I("@ID_l", 99), I("@Modifikatoriaus_ID_l", 3)}},
        {"prdok_Bylu_skaitymas",
         [] { Bylu_skaitymas(-1, 1, "2024", "", true); },
         {I("@ID_l", -1), V("@Kauke_t250", 250, ""), I("@Imones_ID_l", 1), V("@Metu_filtras_t6", 6, "%2024%"),
          I("@Registru_sarasas_tf", 1)}},
        {"prdok_Bylu_paieska",
         [] { Bylu_paieska(-1, "", "%sutart%", "10 m.", "", "Rūta", "%2024"); },
         {I("@ID_l", -1), V("@Indeksas_t10", 10, ""), V("@Pavadinimas_t250", 250, "%sutart%"),
          V("@Terminas_t250", 250, "10 m."), V("@Teises_aktas_t250", 250, ""),
          V("@Atsakingas_t250", 250, "Rūta"), I("@Imones_ID_l", 1), V("@Metu_filtras_t6", 6, "%2024")}},
        {"prdok_Bylos_irasymas",
         [] { Bylos_irasymas("3.9", "Nauja byla", 3, 4, "2024", 1, 8, 9, 10, "2024", -1); },
         {V("@Indeksas_t10", 10, "3.9"), V("@Pavadinimas_t250", 250, "Nauja byla"), I("@Grupes_ID_l", 3),
          I("@Modifikatoriaus_ID_l", 4), I("@Grupe_tf", -1), V("@Metai_t250", 250, "2024"),
          I("@Imones_ID_l", 1), I("@Termino_ID_l", 8), I("@Teises_akto_ID_l_", 9), I("@Atsakingo_ID_l", 10),
          V("@Metu_filtras_t6", 6, "%2024%")}},
        {"prdok_Bylos_trinimas",
         [] { Bylos_trinimas(99, 3); },
         {I("@ID_l", 99), I("@Modifikatoriaus_ID_l", 3)}},
        {"prdok_Bylu_metu_sarasas",
         [] { Bylu_metu_sarasas(1, false); },
         {I("@Imones_ID_l", 1), I("@Priverstinis_tf", 0)}},
        {"prdok_Bylu_nauji_metai",
         [] { Bylu_nauji_metai(1, true, ""); },
         {I("@Imones_ID_l", 1), I("@Priverstinis_tf", 1), V("@Siemet_t4", 4, "")}},
        {"prdok_Bylu_neaktyviu_skaitymas",
         [] { Bylu_neaktyviu_skaitymas(-1, 1, "2024"); },
         {I("@ID_l", -1), I("@Imones_ID_l", 1), V("@Metai_t4", 4, "2024")}},
        {"prdok_Bylos_aktyvumo_keitimas",
         [] { Bylos_aktyvumo_keitimas(-99, 3, "2024", "2023"); },
         {I("@ID_l", -99), V("@Metai_t4", 4, "2024"), V("@Metu_sarasas_t250", 250, "2023"),
          I("@Modifikatoriaus_ID_l", 3)}},
        {"prdok_Bylu_indeksu_skaitymas", [] { Bylu_indeksu_skaitymas(1); }, {I("@Imones_ID_l", 1)}},
        {"prdok_CRM_uzklausos_formavimas",
         [] {
             // The date goes as ten-character text "2024-01-12", the customer is wrapped in % on
             // both sides for matching, and the request flag is sent as TinyInt 1.
             CRM_uzklausos_formavimas(7, DateTime{2024, 1, 12}, "UAB ABC", 3, 1);
         },
         {I("@Registro_ID_l", 7), V("@Data_d", 10, "2024-01-12"), V("@Uzsakovas_t", 255, "%UAB ABC%"),
          I("@Darbuotojo_ID_l", 3), T("@Paklausimas_tf", 1)}},
        {"prdok_FTP_vardas_pagal_ID", [] { FTP_vardas_pagal_ID(5); }, {I("@FTP_ID_l", 5)}},
        {"prdok_Dokumento_tipas_pagal_ID", [] { FTP_vardas_pagal_ID(5, true); }, {I("@FTP_ID_l", 5)}},
        {"prdok_Failo_registracija_CRM",
         [] { Failo_registracija_CRM("Sutartis_ABC12.pdf", 7, 3, "Sutartis.pdf", 0); },
         {V("@FTP_failas_t255", 255, "Sutartis_ABC12.pdf"), I("@Registro_ID_l", 7),
          I("@Dokumento_tipo_ID_l", 3), V("@Failas_t255", 255, "Sutartis.pdf"), I("@Uzklausos_ID_l", 0)}},
        {"prdok_Failo_registracijos_panaikinimas",
         [] { Failo_registracijos_panaikinimas("Sutartis_ABC12.pdf", 7); },
         {V("@FTP_failas_t255", 255, "Sutartis_ABC12.pdf"), I("@Registro_ID_l", 7)}},
        {"prdok_DS_irasymas", [] { save_contract(); }, contract_parameters()},
        {"prdok_DS_skaitymas", [] { DS_skaitymas(5); }, {I("@DS_ID_l", 5), I("@Imones_ID_l", 1)}},
        {"prdok_DS_imones_duomenu_skaitymas",
         [] { DS_imones_duomenu_skaitymas(1); },
         {I("@DS_imones_ID_l", 1)}},
        {"prdok_DS_darbuotojo_duomenu_skaitymas",
         [] { DS_darbuotojo_duomenu_skaitymas(4, 0); },
         {I("@DS_darbuotojo_ID_l", 4), I("@DS_imones_ID_l", 0)}},
        {"prdok_DS_numerio_max", [] { DS_numerio_max(); }, {}},
    };
    // Returning a reference to the static keeps the table alive for the whole run, so callers
    // never copy it.
    return cases;
}

// StoreDataTest supplies the recording store, last_call(), boxes() and data_values() used below.
struct WrapperParameters : StoreDataTest {};

TEST_F(WrapperParameters, EveryWrapperSendsItsProcedureTableAndTheStoreTakesIt) {
    for (const WrapperCase& c : wrapper_cases()) {
        SCOPED_TRACE(c.procedure);
        // Calls accumulate across cases within the test, so each case is measured against the
        // count taken just before it.
        const std::size_t before = recording->calls().size();
        c.call();
        // Each wrapper must make exactly one store call; an ASSERT failure here ends the whole
        // test, so later cases go unchecked.
        ASSERT_EQ(recording->calls().size(), before + 1);
        const ReceivedCall& got = last_call();
        EXPECT_EQ(got.procedure, c.procedure);
        // Checked as an ASSERT so that the loop below never indexes past the received parameters.
        ASSERT_EQ(got.parameters.size(), c.parameters.size());
        for (std::size_t i = 0; i < c.parameters.size(); ++i) {
            // Parameters are numbered from 1 in the failure trace.
            SCOPED_TRACE("parameter " + std::to_string(i + 1));
            EXPECT_EQ(got.parameters[i].name, c.parameters[i].name);
            EXPECT_EQ(got.parameters[i].type, c.parameters[i].type);
            EXPECT_EQ(got.parameters[i].size, c.parameters[i].size);
            EXPECT_EQ(got.parameters[i].value, c.parameters[i].value);
        }
        // The streamed message is evaluated only when the check fails, so front() is read only
        // when a box was shown.
        EXPECT_TRUE(boxes().empty()) << "the store refused the call: " << boxes().front().text;
        // After each call, the wrapper must leave no command held in data_values.
        EXPECT_EQ(data_values().mKomanda, nullptr);
    }
}

// The plan's unsaved-changes flag is cleared by the plan's own save only: a
// save in another window must not skip the plan's "save changes?" question.
TEST_F(WrapperParameters, OnlyThePlansSaveClearsItsUnsavedChangesFlag) {
    for (const WrapperCase& c : wrapper_cases()) {
        // Set again before every call, so that one case clearing the flag cannot hide a later case
        // that should keep it.
        data_values().mPakeista = true;
        c.call();
        const std::string p = c.procedure;
        // The flag should be false only after prdok_Bylos_irasymas; every other wrapper must leave
        // it true.
        EXPECT_EQ(data_values().mPakeista, p != "prdok_Bylos_irasymas") << p;
    }
}

}  // namespace
}  // namespace velmora
