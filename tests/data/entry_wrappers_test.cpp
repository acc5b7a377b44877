// What the wrappers of auxiliary lists, register entries, the entry write, the
// search and vacationers send, their guards and the module values they touch.

#include <functional>

#include "data/auxiliary_lists.h"
#include "data/entry_write.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/register_entries.h"
#include "data/register_search.h"
#include "data/registration_values.h"
#include "data/vacationers.h"
#include "data_fixture.h"
#include "platform/settings/regional.h"

namespace velmora {
namespace {

using ado::DataType;

// Checks that each data wrapper sends its stored procedure the expected parameter table, in order,
// with each parameter's name, type, size and value, and that it returns the single answer
// converted. The fixture defines every procedure used here to answer one row holding the int32 7,
// so a typed answer comes back as 7 or "7". Later tests cover the wrapper guards that skip the
// call, which list reads open a session of their own, the reservation flag in the registration
// values and the untouched mPakeista flag. The last test covers how the search turns texts and
// dates into LIKE patterns that depend on mRegistro_tipas. Sent holds one expected parameter,
// compared field by field against the recorded call.
struct Sent {
    std::string name;
    DataType type;
    int size;
    Variant value;
};

// Short aliases keep each row of the case tables on one line; T is VarChar, so every text
// parameter below is expected as VarChar unless a test says otherwise.
constexpr DataType I = DataType::Integer;
constexpr DataType T = DataType::VarChar;

// Every test starts with the procedures defined, the module values set and the short date format
// fixed, so the expected tables below do not depend on the machine's regional settings.
struct EntryWrappers : DataTest {
    EntryWrappers() {
        // Each name answers a single row whose column zero is int32 7, which is what
        // AnswersComeBackConverted expects back from every typed wrapper.
        for (const char* name : {"prdok_Pagalbiniu_skaitymas",
                                 "prdok_Pagalbiniu_paieska",
                                 "prdok_Pagalbines_registracija_VB",
                                 "prdok_Pagalbines_redagavimas",
                                 "prdok_Pagalbines_trinimas",
                                 "prdok_Pagalbines_populiarinimas",
                                 "prdok_Importo_skaitymas",
                                 "prdok_Registro_trinimas",
                                 "prdok_DS_trinimas",
                                 "prdok_Registro_valymas",
                                 "prdok_Registro_metu_irasu_kiekis",
                                 "prdok_Registro_rezervacija",
                                 "prdok_Registro_rezervacijos_panaikinimas",
                                 "prdok_Registro_numerio_max",
                                 "prdok_Registro_indeksiuko_max",
                                 "prdok_Registro_numerio_tvarka",
                                 "prdok_Dokumentu_metu_sarasas",
                                 "prdok_Registro_irasymas_su_ID",
                                 "prdok_Registro_paieska",
                                 "prdok_Atostogaujanciu_skaitymas",
                                 "prdok_Atostogaujanciu_skaitymas_spausdinimui",
                                 "prdok_Atostogaujancio_irasymas",
                                 "prdok_Atostogaujancio_darbuotojo_irasymas"})
            define_rows(name, {std::int32_t{7}});
        // The separator is what Registro_numerio_max sends as @Datos_skirtukas_t1, and company 4
        // is what wrappers that take no company argument send, e.g. Importo_skaitymas and
        // Registro_numerio_max.
        module_values().mDatos_skirtukas = ".";
        module_values().mImones_ID = 4;
        // With this format, date texts given in other shapes are sent dotted: "2026-03-01" goes
        // out as "2026.03.01" and "2026/3/2" as "2026.3.2", with no zero padding added.
        settings::set_short_date_format("yyyy.MM.dd");
    }
    // Restores the default format so the fixed one does not carry over into other tests.
    ~EntryWrappers() override { settings::set_short_date_format(std::nullopt); }

    // Compares only the most recent recorded call, so a case must be checked right after its own
    // call; position matters, so two parameters sent in swapped order fail even if both are
    // present.
    void expect_sent(const std::string& procedure, const std::vector<Sent>& sent) {
        SCOPED_TRACE(procedure);
        // Stops here when nothing was called, before last_call() is read on an empty record.
        ASSERT_FALSE(memory->calls().empty());
        EXPECT_EQ(last_call().procedure, procedure);
        const auto& ps = last_call().parameters;
        // A fatal check, so the loop below never indexes past the sent parameters when the counts
        // differ.
        ASSERT_EQ(ps.size(), sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            SCOPED_TRACE(sent[i].name);
            EXPECT_EQ(ps[i].name, sent[i].name);
            EXPECT_EQ(ps[i].type, sent[i].type);
            EXPECT_EQ(ps[i].size, sent[i].size);
            EXPECT_EQ(ps[i].value, sent[i].value);
        }
    }
};

// Each field has a distinct value so that a parameter sent in the wrong position shows up. The
// date texts come in mixed shapes to show their conversion to the dotted short format.
Registro_irasymo_argumentai write_arguments() {
    Registro_irasymo_argumentai a;
    a.Registro_ID_l = 11;
    a.Saraso_ID_l = 5;
    // This DateTime is sent as a 10-character text in year-month-day form with dashes, not in the
    // short date format used for the text dates.
    a.Data_d = DateTime{2026, 3, 4};
    a.Indeksas_t100 = "015/2-01.02";
    a.Antrastes_ID_l = 21;
    a.Priedo_ID_l = 22;
    a.Rengejo_ID_l = 23;
    a.Gavejo_ID_l = 24;
    a.Pastabos_ID_l = 25;
    // The separators in this path list go out unchanged.
    a.Bylos_pavadinimas_mtxt = "/a.docx*\\ /b.docx";
    a.Prasymo_data_d = "2026-03-01";
    a.Data_nuo_d = "2026/3/2";
    // An empty date text stays empty rather than becoming a date.
    a.Data_iki_d = "";
    a.Nedarbingumo_numeris_t200 = "12, 15";
    a.Gavejas_darbuotojas_tf = true;
    a.Modifikatoriaus_ID_l = 3;
    a.Laisva_forma_tf = 9;
    a.Laisvas_irasas_t = "-1, 2";
    a.Laisvas_irasas2_t = "3:4";
    a.Antraste_t250 = "Dėl tvarkos";
    a.Imones_ID_l = 4;
    a.Tiekimo_sutartis_tf = true;
    a.Projekto_ID_l = 26;
    // Longer than the 250 the name suggests: the table expects it sent whole with size 1000.
    a.FTP_failo_ID_t250 = std::string(600, '7');
    a.Tik_vardas_t250 = "$$Jonas";
    a.DS_salygos_t = "s";
    a.DS_isipareigojimai_t = "i";
    a.Pasirasymo_data_d = "2026 03 05";
    a.Antras_egz_gautas_d = "2026-03-06";
    return a;
}

// Notable cases: a true third argument switches Registro_trinimas to prdok_DS_trinimas and
// Atostogaujanciu_skaitymas to the printing procedure, with the same parameters. Registro_valymas
// with version -1 leaves out @Versija_l, sending four parameters instead of five.
// Importo_skaitymas sends the module's company 4 rather than an argument.
TEST_F(EntryWrappers, EachWrapperSendsItsParameterTable) {
    const struct {
        std::function<void()> call;
        std::string procedure;
        std::vector<Sent> sent;
    } cases[] = {
        {[] { Pagalbiniu_skaitymas(5, 2, 1); },
         "prdok_Pagalbiniu_skaitymas",
         {{"@Saraso_ID_l", I, 0, 5}, {"@Pogrupio_ID_l", I, 0, 2}, {"@Imones_ID_l", I, 0, 1}}},
        {[] { Pagalbiniu_paieska(5, 18, "kas%", 1); },
         "prdok_Pagalbiniu_paieska",
         {{"@Saraso_ID_l", I, 0, 5},
          {"@Pogrupio_ID_l", I, 0, 18},
          {"@Tekstas_t255", T, 255, "kas%"},
          {"@Imones_ID_l", I, 0, 1}}},
        {[] { Pagalbines_registracija_VB("Priedas", 5, 2, 1, 0, false); },
         "prdok_Pagalbines_registracija_VB",
         {{"@Tekstas_t255", T, 255, "Priedas"},
          {"@Saraso_ID_l", I, 0, 5},
          {"@Pogrupio_ID_l", I, 0, 2},
          {"@Imones_ID_l", I, 0, 1},
          {"@Alternatyvus_ID_l", I, 0, 0}}},
        {[] { Pagalbines_redagavimas(9, "Naujas"); },
         "prdok_Pagalbines_redagavimas",
         {{"@Pagalbines_ID_l", I, 0, 9}, {"@Tekstas_t255", T, 255, "Naujas"}}},
        {[] { Pagalbines_trinimas(9, 7); },
         "prdok_Pagalbines_trinimas",
         {{"@Pagalbines_ID_l", I, 0, 9}, {"@Pogrupio_ID_l", I, 0, 7}}},
        {[] { Pagalbines_populiarinimas(9); },
         "prdok_Pagalbines_populiarinimas",
         {{"@Pagalbines_ID_l", I, 0, 9}}},
        {[] { Importo_skaitymas(-17, "administracija"); },
         "prdok_Importo_skaitymas",
         {{"@Pogrupis_l", I, 0, -17},
          {"@Imones_ID_l", I, 0, 4},
          {"@Darbuotoju_grupe_t100", T, 100, "administracija"}}},
        {[] { Registro_trinimas(9, 3); },
         "prdok_Registro_trinimas",
         {{"@ID_l", I, 0, 9}, {"@Modifikatoriaus_ID_l", I, 0, 3}}},
        {[] { Registro_trinimas(9, 3, true); },
         "prdok_DS_trinimas",
         {{"@ID_l", I, 0, 9}, {"@Modifikatoriaus_ID_l", I, 0, 3}}},
        {[] { Registro_valymas(5, 3, 1, 2026, 41); },
         "prdok_Registro_valymas",
         {{"@Saraso_ID_l", I, 0, 5},
          {"@Modifikatoriaus_ID_l", I, 0, 3},
          {"@Imones_ID_l", I, 0, 1},
          {"@Metai_l", I, 0, 2026},
          {"@Versija_l", I, 0, 41}}},
        {[] { Registro_valymas(5, 3, 1, 2026, -1); },
         "prdok_Registro_valymas",
         {{"@Saraso_ID_l", I, 0, 5},
          {"@Modifikatoriaus_ID_l", I, 0, 3},
          {"@Imones_ID_l", I, 0, 1},
          {"@Metai_l", I, 0, 2026}}},
        {[] { Registro_metu_irasai(5, 1, 2026); },
         "prdok_Registro_metu_irasu_kiekis",
         {{"@Saraso_ID_l", I, 0, 5}, {"@Imones_ID_l", I, 0, 1}, {"@Metai_l", I, 0, 2026}}},
        {[] {
             // The flag goes out as @Tiekimas_tf 1 and the date as a Date type. The sent order
             // differs from the argument order: @Indeksas_t100 comes before @Modifikatoriaus_ID_l.
             Registro_rezervacija(0, 5, 3, 1, "015", true, DateTime{2025, 12, 30});
         },
         "prdok_Registro_rezervacija",
         {{"@Registro_ID_l", I, 0, 0},
          {"@Saraso_ID_l", I, 0, 5},
          {"@Indeksas_t100", T, 100, "015"},
          {"@Modifikatoriaus_ID_l", I, 0, 3},
          {"@Imones_ID_l", I, 0, 1},
          {"@Tiekimas_tf", I, 0, 1},
          {"@Data_d", DataType::Date, 0, DateTime{2025, 12, 30}}}},
        {[] { Registro_rezervacijos_panaikinimas(9); },
         "prdok_Registro_rezervacijos_panaikinimas",
         {{"@Registro_ID_l", I, 0, 9}}},
        {[] {
             // The company and the one-character separator come from the module values set in the
             // fixture, not from the arguments.
             Registro_numerio_max(5, DateTime{2026, 3, 4}, 12, 31);
         },
         "prdok_Registro_numerio_max",
         {{"@Saraso_ID_l", I, 0, 5},
          {"@Data_d", DataType::Date, 0, DateTime{2026, 3, 4}},
          {"@Imones_ID_l", I, 0, 4},
          {"@Datos_skirtukas_t1", T, 1, "."},
          {"@Redaguojamas_indeksas_l", I, 0, 12},
          {"@Registro_ID_l", I, 0, 31}}},
        {[] {
             // Only three parameters: no company and no separator, unlike Registro_numerio_max.
             Registro_numerio_tvarka(5, DateTime{2026, 3, 4}, 31);
         },
         "prdok_Registro_numerio_tvarka",
         {{"@Saraso_ID_l", I, 0, 5},
          {"@Data_d", DataType::Date, 0, DateTime{2026, 3, 4}},
          {"@Registro_ID_l", I, 0, 31}}},
        {[] {
             // The third argument goes out as @Iraso_numeris_l, where Registro_numerio_max sends
             // its third as @Redaguojamas_indeksas_l.
             Registro_indeksiuko_max(5, DateTime{2026, 3, 4}, 12, 31);
         },
         "prdok_Registro_indeksiuko_max",
         {{"@Saraso_ID_l", I, 0, 5},
          {"@Data_d", DataType::Date, 0, DateTime{2026, 3, 4}},
          {"@Iraso_numeris_l", I, 0, 12},
          {"@Registro_ID_l", I, 0, 31}}},
        {[] { Dokumentu_metu_sarasas(5); }, "prdok_Dokumentu_metu_sarasas", {{"@Saraso_ID_l", I, 0, 5}}},
        {[] { Registro_irasymas_su_ID(write_arguments()); },
         "prdok_Registro_irasymas_su_ID",
         {{"@Registro_ID_l", I, 0, 11},
          {"@Saraso_ID_l", I, 0, 5},
          {"@Data_d", T, 10, "2026-03-04"},
          {"@Indeksas_t100", T, 100, "015/2-01.02"},
          {"@Antrastes_ID_l", I, 0, 21},
          {"@Priedo_ID_l", I, 0, 22},
          {"@Rengejo_ID_l", I, 0, 23},
          {"@Gavejo_ID_l", I, 0, 24},
          {"@Pastabos_ID_l", I, 0, 25},
          {"@Bylos_pavadinimas_mtxt", T, 1000, "/a.docx*\\ /b.docx"},
          {"@Prasymo_data_d", T, 10, "2026.03.01"},
          {"@Data_nuo_d", T, 10, "2026.3.2"},
          {"@Data_iki_d", T, 10, ""},
          {"@Nedarbingumo_numeris_t200", T, 200, "12, 15"},
          {"@Gavejas_darbuotojas_tf", I, 0, 1},
          {"@Modifikatoriaus_ID_l", I, 0, 3},
          {"@Laisva_forma_tf", I, 0, 9},
          {"@Laisvas_irasas_t", T, 1000, "-1, 2"},
          {"@Laisvas_irasas2_t", T, 1000, "3:4"},
          {"@Antraste_t250", T, 250, "Dėl tvarkos"},
          {"@Imones_ID_l", I, 0, 4},
          {"@Tiekimo_sutartis_tf", I, 0, 1},
          {"@Projekto_ID_l", I, 0, 26},
          {"@FTP_failo_ID_t250", T, 1000, std::string(600, '7')},
          {"@Tik_vardas_t250", T, 250, "$$Jonas"},
          {"@DS_salygos_t", T, 1000, "s"},
          {"@DS_isipareigojimai_t", T, 1000, "i"},
          {"@Pasirasymo_data_d", T, 10, "2026.03.05"},
          {"@Antras_egz_gautas_d", T, 10, "2026.03.06"}}},
        {[] { Atostogaujanciu_skaitymas(9, 1); },
         "prdok_Atostogaujanciu_skaitymas",
         {{"@Isakymo_ID_l", I, 0, 9}, {"@Imones_ID_l", I, 0, 1}}},
        {[] { Atostogaujanciu_skaitymas(9, 1, true); },
         "prdok_Atostogaujanciu_skaitymas_spausdinimui",
         {{"@Isakymo_ID_l", I, 0, 9}, {"@Imones_ID_l", I, 0, 1}}},
        {[] {
             // The three date texts are converted the same way as in write_arguments, the empty
             // one stays empty, and the negative duration -14 passes through unchanged.
             Atostogaujancio_irasymas(0, 9, 8, "Vadybininkas", "2026-03-01", "2026/3/2", "", -14, 10, 0, 3,
                                      1);
         },
         "prdok_Atostogaujancio_irasymas",
         {{"@ID_l", I, 0, 0},
          {"@Isakymo_ID_l", I, 0, 9},
          {"@Darbuotojo_ID_l", I, 0, 8},
          {"@Pareigos_t250", T, 250, "Vadybininkas"},
          {"@Prasymo_data_d", T, 10, "2026.03.01"},
          {"@Data_nuo_d", T, 10, "2026.3.2"},
          {"@Data_iki_d", T, 10, ""},
          {"@Kalendorine_trukme_l", I, 0, -14},
          {"@Trukme_DD_l", I, 0, 10},
          {"@Atostogu_rusies_ID_l", I, 0, 0},
          {"@Modifikatoriaus_ID_l", I, 0, 3},
          {"@Imones_ID_l", I, 0, 1}}},
        {[] { Atostogaujancio_darbuotojo_irasymas("Žukauskas", "Tomas", "Vadybininkas", 1); },
         "prdok_Atostogaujancio_darbuotojo_irasymas",
         {{"@Pavarde_t250", T, 250, "Žukauskas"},
          {"@Vardas_t250", T, 250, "Tomas"},
          {"@Pareigos_t250", T, 250, "Vadybininkas"},
          {"@Imones_ID_l", I, 0, 1}}},
    };
    // Each check reads only the last call, so the calls that earlier cases recorded do not disturb
    // later ones.
    for (const auto& c : cases) {
        c.call();
        expect_sent(c.procedure, c.sent);
    }
    // None of the calls above raised a message box.
    EXPECT_TRUE(boxes().empty());
}

// The row value 7 comes back in whatever type each wrapper returns, e.g. Pagalbines_trinimas and
// Registro_numerio_max as text "7", the others as the number.
TEST_F(EntryWrappers, AnswersComeBackConverted) {
    EXPECT_EQ(Pagalbines_registracija_VB("Priedas", 5, 2, 1, 0, false), 7);
    EXPECT_EQ(Pagalbines_trinimas(9, 7), "7");
    EXPECT_EQ(Registro_rezervacija(0, 5, 3, 1, "015", false), 7);
    EXPECT_EQ(Registro_numerio_max(5, DateTime{2026, 3, 4}, 0), "7");
    EXPECT_EQ(Registro_indeksiuko_max(5, DateTime{2026, 3, 4}, 3, 0), 7);
    EXPECT_EQ(Registro_irasymas_su_ID(write_arguments()), 7);
    EXPECT_EQ(Atostogaujancio_irasymas(0, 9, 8, "", "", "", "", 1, 1, 0, 3, 1), 7);
    EXPECT_EQ(Atostogaujancio_darbuotojo_irasymas("A", "B", "", 1), 7);
    // This wrapper reports whether rows came back and leaves mRinkinys open on the first row, so
    // its field 0 can be read afterwards.
    EXPECT_TRUE(Dokumentu_metu_sarasas(5));
    EXPECT_EQ(data_values().mRinkinys->field(0), Variant(std::int32_t{7}));
    // A null answer gives an empty text. answer_means_done wants exactly two characters, so the
    // empty text does not count as done.
    define_rows("prdok_Pagalbines_trinimas", {Variant::null()});
    EXPECT_EQ(Pagalbines_trinimas(9, 7), "");
    EXPECT_FALSE(answer_means_done(Pagalbines_trinimas(9, 7)));
}

// Pagalbiniu_skaitymas and Importo_skaitymas each open one session of their own, raising the count
// by two. Pagalbiniu_paieska opens none.
TEST_F(EntryWrappers, TheListReadsOpenAConnectionOfTheirOwn) {
    const int before = memory->sessions_opened();
    Pagalbiniu_skaitymas(5, 2, 1);
    Importo_skaitymas(19, "");
    EXPECT_EQ(memory->sessions_opened(), before + 2);
    Pagalbiniu_paieska(5, 2, "", 1);
    EXPECT_EQ(memory->sessions_opened(), before + 2) << "the search runs on mJungtis";
}

// The cases show the guard and the text changes. An empty text with allow_empty false makes no
// call and returns 0, while allow_empty true sends the empty text. In list 6 one trailing slash or
// backslash is cut, so "C:\dok\\" becomes "C:\dok\", and list 7 keeps it. @Saraso_ID_l keeps 5 in
// lists 2 and 5 and goes out as 0 in lists 6, 7 and 13.
TEST_F(EntryWrappers, RegistrationGuardsItsText) {
    const struct {
        std::string text;
        std::int32_t list;
        bool allow_empty;
        bool calls;
        std::string sent_text;
        std::int32_t sent_register;
    } cases[] = {
        {"", 5, false, false, "", 0},
        {"", 13, true, true, "", 0},
        {"Priedas", 5, false, true, "Priedas", 5},
        {"Priedas", 6, false, true, "Priedas", 0},
        {"/srv/dok/", 6, false, true, "/srv/dok", 0},
        {"C:\\dok\\\\", 6, false, true, "C:\\dok\\", 0},
        {"/srv/dok/", 7, false, true, "/srv/dok/", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in list " + std::to_string(c.list));
        // The count is taken per case so that the check measures this case's call alone.
        const std::size_t before = memory->calls().size();
        const std::int32_t answer = Pagalbines_registracija_VB(c.text, 5, c.list, 1, 0, c.allow_empty);
        EXPECT_EQ(memory->calls().size(), before + (c.calls ? 1 : 0));
        EXPECT_EQ(answer, c.calls ? 7 : 0);
        // With no call, last_call() would still show the previous case, so its parameters are not
        // checked.
        if (!c.calls) continue;
        EXPECT_EQ(last_call().parameters[0].value, Variant(c.sent_text));
        EXPECT_EQ(last_call().parameters[1].value, Variant(c.sent_register));
    }
}

// With mRezervuoti_tik_naujus set, a reservation for the nonzero entry 9 returns 0 without a call
// and leaves both flags as they were. With it cleared, the same call goes through, returns 7 and
// sets mRezervacija_galioja.
TEST_F(EntryWrappers, AReservationForAnExistingEntryCallsNothing) {
    auto& r = registration_values();
    module_values().mRezervuoti_tik_naujus = true;
    data_values().mPakeista = true;
    EXPECT_EQ(Registro_rezervacija(9, 5, 3, 1, "", false), 0);
    EXPECT_TRUE(memory->calls().empty());
    EXPECT_FALSE(r.mRezervacija_galioja);
    EXPECT_TRUE(data_values().mPakeista);

    module_values().mRezervuoti_tik_naujus = false;
    EXPECT_EQ(Registro_rezervacija(9, 5, 3, 1, "", false), 7);
    EXPECT_EQ(memory->calls().size(), 1u);
    EXPECT_TRUE(r.mRezervacija_galioja);
}

// The flag follows the call made, not its outcome: a failed reservation still sets it, and a
// failed release clears it. The failures raise message boxes, and a failed Registro_indeksiuko_max
// returns -1 instead of the 0 its arguments might also give.
TEST_F(EntryWrappers, TheReservationFlagFollowsTheCallsAlsoWhenTheyFail) {
    auto& r = registration_values();
    faults->fail_all_calls(true);
    EXPECT_EQ(Registro_rezervacija(0, 5, 3, 1, "015", false), 0);
    EXPECT_TRUE(r.mRezervacija_galioja) << "no further reservation until the next release";
    Registro_rezervacijos_panaikinimas(9);
    EXPECT_FALSE(r.mRezervacija_galioja);
    EXPECT_FALSE(boxes().empty());
    EXPECT_EQ(Registro_indeksiuko_max(5, DateTime{2026, 3, 4}, 3, 0), -1) << "told apart from no sub-number";
}

// mPakeista is set true before each call, so a call that cleared it would fail the check.
TEST_F(EntryWrappers, TheRegistrationWindowsCallsLeaveThePlansUnsavedFlag) {
    const std::function<void()> calls[] = {
        [] { Registro_rezervacija(0, 5, 3, 1, "015", false); },
        [] { Registro_rezervacijos_panaikinimas(9); },
        [] { Registro_irasymas_su_ID(write_arguments()); },
        [] { Registro_paieska(Registro_paieskos_argumentai{}); },
        [] { Atostogaujancio_irasymas(0, 9, 8, "", "", "", "", 1, 1, 0, 3, 1); },
        [] { Atostogaujancio_darbuotojo_irasymas("A", "B", "", 1); },
    };
    for (const auto& call : calls) {
        data_values().mPakeista = true;
        call();
        EXPECT_TRUE(data_values().mPakeista);
    }
}

// The search's patterns and kind rules, by the parameter positions (from 1).
TEST_F(EntryWrappers, TheSearchMakesPatternsAndKeepsIdsByKind) {
    // Only the list, the date range and the company are set, and every text is left empty. The
    // negative company -4 is sent unchanged at position 26.
    Registro_paieskos_argumentai a;
    a.Saraso_ID_l = 5;
    a.Data_nuo_t12 = DateTime{2026, 1, 1};
    a.Data_iki_t12 = DateTime{2026, 12, 31};
    a.Imones_ID_l = -4;
    const auto sent = [&](std::size_t position) { return last_call().parameters.at(position - 1); };

    // The year listing: every text empty.
    Registro_paieska(a);
    // The dates go out as Char of size 12, the 10 characters padded with two blanks: "2026.01.01
    // ".
    EXPECT_EQ(sent(2).type, DataType::Char);
    EXPECT_EQ(sent(2).size, 12);
    EXPECT_EQ(sent(2).value, Variant("2026.01.01  "));
    EXPECT_EQ(sent(3).value, Variant("2026.12.31  "));
    // Position 4 is "%" in the year listing and becomes "%%" once Paieska_tf is set, while the
    // empty text at position 5 goes out as "". Every other empty text is "%%". Position 17 is
    // missing from the list because it is a TinyInt flag, as is position 27.
    EXPECT_EQ(sent(4).value, Variant("%"));
    EXPECT_EQ(sent(5).value, Variant(""));
    for (std::size_t p : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25})
        EXPECT_EQ(sent(p).value, Variant("%%")) << p;
    // Positions 10 and 16 are the long texts of size 1000, and position 24 is another 12-character
    // Char.
    EXPECT_EQ(sent(10).size, 1000);
    EXPECT_EQ(sent(16).size, 1000);
    EXPECT_EQ(sent(24).size, 12);
    EXPECT_EQ(sent(17).type, DataType::TinyInt);
    EXPECT_EQ(sent(27).type, DataType::TinyInt);
    EXPECT_EQ(sent(27).value, Variant(std::int32_t{0}));
    EXPECT_EQ(sent(26).value, Variant(std::int32_t{-4}));

    // The search: texts wrapped, dates as patterns.
    a.Paieska_tf = true;
    a.Gavejas_darbuotojas_tf = true;
    a.Antraste_t250 = "tvark";
    // Both date shapes become "%2024_01_05%": each separator turns into "_", the LIKE wildcard for
    // any single character, so either shape matches the stored date.
    a.Prasymo_data_t12 = "2024-01-05";
    a.Data_nuo2_t12 = "2024.01.05";
    Registro_paieska(a);
    EXPECT_EQ(sent(4).value, Variant("%%"));
    EXPECT_EQ(sent(5).value, Variant("%tvark%"));
    EXPECT_EQ(sent(11).value, Variant("%2024_01_05%"));
    EXPECT_EQ(sent(12).value, Variant("%2024_01_05%"));
    EXPECT_EQ(sent(17).value, Variant(std::int32_t{1}));
    EXPECT_EQ(sent(27).value, Variant(std::int32_t{1}));

    // Rules A, B and C follow mRegistro_tipas: unchanged or wrapped.
    a.Nedarbingumo_numeris_t200 = a.Laisvas_irasas_t = a.Laisvas_irasas2_t = "12";
    // Each row gives the expected value at positions 16, 18 and 19 for a given mRegistro_tipas:
    // "12" means sent as is, "%12%" means wrapped. For example, kind 8 keeps 16 and 19 and wraps
    // 18, while kind 0 wraps all three.
    const struct {
        std::int32_t kind;
        const char *a, *b, *c;
    } rules[] = {
        {8, "12", "%12%", "12"},    {10, "12", "%12%", "%12%"},   {1, "%12%", "12", "12"},
        {39, "%12%", "%12%", "12"}, {40, "%12%", "%12%", "%12%"}, {0, "%12%", "%12%", "%12%"},
    };
    for (const auto& r : rules) {
        // The kind is read at each call, so changing it between calls changes the rules for the
        // next search.
        module_values().mRegistro_tipas = r.kind;
        Registro_paieska(a);
        EXPECT_EQ(sent(16).value, Variant(r.a)) << r.kind;
        EXPECT_EQ(sent(18).value, Variant(r.b)) << r.kind;
        EXPECT_EQ(sent(19).value, Variant(r.c)) << r.kind;
    }
}

}  // namespace
}  // namespace velmora
