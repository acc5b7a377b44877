// The kinds' refusal rules without a window: a record of each kind as the
// clerk types it passes, and each spoiled field is refused by its message, in
// the order the window's check meets them.

#include "registration/records/refusals.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/message_catalogue.h"
#include "data/module_values.h"
#include "platform/settings/clock.h"
#include "registration/kind_numbers.h"

namespace velmora {
namespace {

using namespace registration;
using E = Entry_control;

// Clears the shared module values and loads the message catalogue, so Atsisakymo_tekstas can turn
// a refusal into its text. It also sets '-' as the date separator the typed dates use.
struct Refusals : ::testing::Test {
    Refusals() {
        reset_module_values();
        Pranesimu_inicializacija();
        module_values().mDatos_skirtukas = "-";
    }
    // Clears the module values again, so this fixture's settings do not reach later tests.
    ~Refusals() override { reset_module_values(); }
};

// Employee ids for choices picked from the list; picking kOna for both persons trips the
// same-person rule.
constexpr std::int32_t kOna = 3, kJonas = 2;

// A choice picked from its list, with the flag set and an id, 7 by default. Refusal cases show
// that the rules about who counts as an employee accept such a choice where a typed one fails.
Typed_choice item(const char* text, std::int32_t id = 7) {
    return {text, true, id};
}
// Text typed into a combo with no list choice behind it: the flag is clear and the id is 0.
Typed_choice typed(const char* text) {
    return {text, false, 0};
}

// A new record of each kind as the clerk types it, on a register of 2024
// whose record is dated 2024-06-15 and numbered 001.
Typed_entry typed_record(std::int32_t kind) {
    // The fields every kind shares: a record dated 2024-06-15 on the 2024 register, numbered 001.
    // The outgoing recipient combo is editable; the passing cases show that with it not editable
    // an unknown typed recipient is accepted.
    Typed_entry t;
    t.t_Data_nuo_0 = "2024-06-15";
    t.b_Metai = "2024";
    t.t_Iraso_numeris = "001";
    t.b_Imone_8_keiciamas = true;
    // A kind not listed keeps only the shared fields; callers add its title themselves, as the
    // free-form order and the minutes do.
    switch (kind) {
        case kGaunami_dokumentai:
            t.b_Imone_7 = typed("Valstybinė mokesčių inspekcija");
            t.t_Data_7 = "2024-06-01";
            t.t_Numeris_7 = "R-1";
            t.t_Antraste = "Dėl deklaracijos";
            break;
        case kSiunciami_dokumentai:
            t.b_Imone_8 = typed("UAB „Biuro sprendimai“");
            t.t_Antraste = "Dėl sutarties";
            break;
        case kIgaliojimai:
            t.Igaliotieji = true;
            t.b_Antraste = typed("Atstovauti teisme");
            t.t_Data_iki_10 = "2024-12-31";
            t.b_Pastabos = item("Skubu");
            break;
        case kTiekimo_sutartys:
            // A free index like "15." plus a date validity. v_Data true makes t_Data_iki_32
            // checked as a date; the free-text case turns it off.
            t.t_Laisvas_indeksas = "15.";
            t.b_Imone_32 = typed("UAB „Biuro prekės“");
            t.t_Numeris_32 = "R-15";
            t.v_Data = true;
            t.t_Data_iki_32 = "2025-01-31";
            t.b_Pastabos = item("Skubu");
            t.b_Antraste = typed("Biuro prekių tiekimas");
            break;
        case kAutomobiliu_naudojimas:
            t.b_Marke = typed("Toyota");
            // A plate padded with blanks passes, while one of blanks only is refused, so the rule
            // looks at the trimmed text.
            t.t_Registracijos_numeris = " abc 123 ";
            t.b_Pagaminta = "2019";
            t.Naudotojai = true;
            t.t_Savininkas = "UAB „Pavyzdys“";
            break;
        case kNedarbingumo_isakymai:
            t.t_Numeris_40 = " ab 123 ";
            t.b_Darbuotojas_0 = item("Ona Onaitė", kOna);
            t.t_Data_nuo_40 = "2024-06-10";
            t.t_Data_iki_40 = "2024-06-20";
            t.b_Darbuotojas_1 = item("Jonas Jonaitis", kJonas);
            t.b_Pastabos = item("Skubu");
            break;
        case kDarbo_sutartys:
            // The employee for this kind is a plain caption, not a Typed_choice.
            t.b_Darbuotojas_2 = "Tomas Žukauskas";
            t.b_Pastabos = item("Terminuota darbo sutartis");
            t.t_Data_60 = "2024-06-01";
            break;
        case kAtostogu_isakymai:
            t.v_Atostogaujantis = "Ona Onaitė";
            t.Atostogaujantys = true;
            t.b_Atostogu_rusis = item("Kasmetinės");
            break;
        default:
            break;
    }
    return t;
}

std::string refusal_text(std::int32_t kind, const Typed_entry& t) {
    const std::optional<Refusal> r = Pirmas_atsisakymas(kind, t);
    return r ? Atsisakymo_tekstas(*r) : "<none>";
}

// The typed records of all eight kinds pass as built, as do outgoing mail to an employee picked
// from the list and a free-form number given only in the free index.
TEST_F(Refusals, ARecordOfEachKindAsTypedPasses) {
    for (const std::int32_t kind :
         {kGaunami_dokumentai, kSiunciami_dokumentai, kIgaliojimai, kTiekimo_sutartys,
          kAutomobiliu_naudojimas, kNedarbingumo_isakymai, kDarbo_sutartys, kAtostogu_isakymai}) {
        EXPECT_EQ(refusal_text(kind, typed_record(kind)), "<none>") << "kind " << kind;
    }
    // With v_Darbuotojas the recipient must be an employee picked from the list, as kJonas is
    // here.
    Typed_entry employee = typed_record(kSiunciami_dokumentai);
    employee.v_Darbuotojas = true;
    employee.b_Imone_8 = item("Jonas Jonaitis", kJonas);
    EXPECT_EQ(refusal_text(kSiunciami_dokumentai, employee), "<none>");
    Typed_entry free_form = typed_record(kVeiklos_isakymai);
    free_form.t_Antraste = "Dėl tvarkos";
    // Laisvas_numeris hands the number to t_Laisvas_indeksas, so the empty ordinary number is not
    // checked.
    free_form.Laisvas_numeris = true;
    free_form.t_Iraso_numeris = "";
    free_form.t_Laisvas_indeksas = "A-77";
    EXPECT_EQ(refusal_text(kVeiklos_isakymai, free_form), "<none>");
}

// Each case spoils a passing record and expects one message and the field to focus. Where two
// fields are spoiled, the rule checked first wins: an empty number beats an empty received date,
// and a wrong year beats an empty contract object.
TEST_F(Refusals, TheFirstFailedRuleGivesItsMessageAndItsField) {
    struct Case {
        std::int32_t kind;
        const char* name;
        std::function<void(Typed_entry&)> spoil;
        const char* message;
        E field;
    };
    // A refusal may point at a field other than the one spoiled: a change date without its reason
    // points at t_Antraste, where the reason is typed.
    const Case cases[] = {
        {kGaunami_dokumentai, "no number, before the date",
         [](Typed_entry& t) {
             t.t_Iraso_numeris = "";
             t.t_Data_7 = "";
         },
         "Tuščias numerio laukelis ar jis klaidingas", E::t_Iraso_numeris},
        {kSiunciami_dokumentai, "a free-form number left empty",
         [](Typed_entry& t) {
             t.Laisvas_numeris = true;
             t.t_Laisvas_indeksas = "  ";
         },
         "Tuščias numerio laukelis ar jis klaidingas", E::t_Laisvas_indeksas},
        {kGaunami_dokumentai, "no received date", [](Typed_entry& t) { t.t_Data_7 = ""; },
         "Trūksta gauto dokumento datos", E::t_Data_7},
        {kGaunami_dokumentai, "no title", [](Typed_entry& t) { t.t_Antraste = ""; },
         "Tuščias antraštės laukelis", E::t_Antraste},
        {kSiunciami_dokumentai, "no title", [](Typed_entry& t) { t.t_Antraste = ""; },
         "Tuščias antraštės laukelis", E::t_Antraste},
        {kSiunciami_dokumentai, "a recipient who is no employee",
         [](Typed_entry& t) {
             t.v_Darbuotojas = true;
             t.b_Imone_8 = typed("Nežinomas Žmogus");
         },
         "Nepasirinktas darbuotojas", E::b_Imone_8},
        {kIgaliojimai, "no action", [](Typed_entry& t) { t.b_Antraste = typed(""); },
         "Trūksta įgaliojimo veiksmo", E::b_Antraste},
        {kIgaliojimai, "no term", [](Typed_entry& t) { t.t_Data_iki_10 = ""; },
         "Tuščias arba klaidingas datos laukelis", E::t_Data_iki_10},
        {kTiekimo_sutartys, "another year, after the supplier",
         [](Typed_entry& t) {
             t.t_Data_nuo_0 = "2023-02-02";
             t.b_Antraste = typed("");
         },
         "Dokumento registracijos data neatitinka pasirinktų metų", E::t_Data_nuo_0},
        {kTiekimo_sutartys, "no object", [](Typed_entry& t) { t.b_Antraste = typed(""); },
         "Trūksta sutarties objekto", E::b_Antraste},
        {kAutomobiliu_naudojimas, "no make", [](Typed_entry& t) { t.b_Marke = typed(""); },
         "Trūksta automobilio markės pavadinimo", E::b_Marke},
        {kAutomobiliu_naudojimas, "a plate of blanks",
         [](Typed_entry& t) { t.t_Registracijos_numeris = "   "; },
         "Trūksta automobilio registracijos numerio", E::t_Registracijos_numeris},
        {kAutomobiliu_naudojimas, "a free number left empty",
         [](Typed_entry& t) {
             t.v_Laisva_forma = true;
             t.t_Laisvas_indeksas = "";
         },
         "Tuščias numerio laukelis ar jis klaidingas", E::t_Laisvas_indeksas},
        {kNedarbingumo_isakymai, "no certificate", [](Typed_entry& t) { t.t_Numeris_40 = " "; },
         "Trūksta nedarbingumo pažymėjimo numerio", E::t_Numeris_40},
        {kNedarbingumo_isakymai, "nobody incapacitated",
         [](Typed_entry& t) { t.b_Darbuotojas_0 = typed(""); }, "Nepasirinktas darbuotojas",
         E::b_Darbuotojas_0},
        {kNedarbingumo_isakymai, "an incapacitated person who is no employee",
         [](Typed_entry& t) { t.b_Darbuotojas_0 = typed("Nežinomas Žmogus"); }, "Nepasirinktas darbuotojas",
         E::b_Darbuotojas_0},
        {kNedarbingumo_isakymai, "an incapacity from after the order",
         [](Typed_entry& t) { t.t_Data_nuo_40 = "2024-06-16"; },
         "Įsakymo data mažesnė už nedarbingumo pradžios datą", E::t_Data_nuo_40},
        {kNedarbingumo_isakymai, "the same person twice",
         [](Typed_entry& t) { t.b_Darbuotojas_1 = item("Ona Onaitė", kOna); },
         "Nedarbingas ir pavaduojantis tas pats asmuo", E::b_Darbuotojas_1},
        {kDarbo_sutartys, "no employee", [](Typed_entry& t) { t.b_Darbuotojas_2 = ""; },
         "Nepasirinktas darbuotojas", E::b_Darbuotojas_2},
        {kDarbo_sutartys, "a change date without its reason",
         [](Typed_entry& t) { t.t_Data_1 = "2024-06-03"; }, "Nenurodyta DS pakeitimo priežastis",
         E::t_Antraste},
        {kDarbo_sutartys, "a change reason without its date",
         [](Typed_entry& t) { t.t_Antraste = "Atlyginimo pakeitimas"; }, "Nenurodyta DS pakeitimo data",
         E::t_Data_1},
        {kDarbo_sutartys, "no contract type", [](Typed_entry& t) { t.b_Pastabos = typed(""); },
         "Nenurodytas DS tipas", E::b_Pastabos},
        // Rules the window's table meets in tests of their own.
        {kAtostogu_isakymai, "nobody on vacation", [](Typed_entry& t) { t.Atostogaujantys = false; },
         "Nenurodyta kas atostogaus", E::v_Atostogaujantis},
        {kIgaliojimai, "no holder", [](Typed_entry& t) { t.Igaliotieji = false; },
         "Nenurodyta, kam išduotas įgaliojimas", E::m_Igaliotas},
        {kAutomobiliu_naudojimas, "no user", [](Typed_entry& t) { t.Naudotojai = false; },
         "Nenurodytas TP naudotojas", E::m_Darbuotojas_39},
        {kNedarbingumo_isakymai, "a substitute who is no employee",
         [](Typed_entry& t) { t.b_Darbuotojas_1 = typed("Nežinomas Žmogus"); }, "Nepasirinktas darbuotojas",
         E::b_Darbuotojas_1},
        {kAtostogu_isakymai, "a vacationer picker whose caption was emptied",
         [](Typed_entry& t) { t.v_Atostogaujantis = "  "; }, "Nenurodyta kas atostogaus",
         E::v_Atostogaujantis},
        {kNedarbingumo_isakymai, "an end before the start",
         [](Typed_entry& t) { t.t_Data_iki_40 = "2024-06-09"; },
         "Nedarbingumo pabaigos data ankstesnė už pradžios datą", E::t_Data_iki_40},
        {kNedarbingumo_isakymai, "no end", [](Typed_entry& t) { t.t_Data_iki_40 = ""; },
         "Tuščias arba klaidingas datos laukelis", E::t_Data_iki_40},
        {kDarbo_sutartys, "a contract ending before the work starts",
         [](Typed_entry& t) { t.t_Data_iki_60 = "2024-05-31"; },
         "Darbo sutarties pabaigos data ankstesnė už darbo pradžios datą", E::t_Data_iki_60},
        {kDarbo_sutartys, "a change date that is no date",
         [](Typed_entry& t) {
             t.t_Antraste = "Atlyginimo pakeitimas";
             t.t_Data_1 = "2024-06-31";
         },
         "Klaidinga diena", E::t_Data_1},
        {kTiekimo_sutartys, "a validity that is no date",
         [](Typed_entry& t) { t.t_Data_iki_32 = "2025-13-01"; }, "Klaidingas menuo", E::t_Data_iki_32},
        {kTiekimo_sutartys, "a validity as free text",
         [](Typed_entry& t) {
             t.v_Data = false;
             t.t_Data_iki_32 = "kol galios licencija";
             t.b_Antraste = typed("");
         },
         "Trūksta sutarties objekto", E::b_Antraste},
    };
    // Each case starts from a fresh passing record, so only its own spoiled fields can fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + ", " + c.name);
        Typed_entry t = typed_record(c.kind);
        c.spoil(t);
        const std::optional<Refusal> r = Pirmas_atsisakymas(c.kind, t);
        // ASSERT, so *r is never read when nothing was refused.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(Atsisakymo_tekstas(*r), c.message);
        EXPECT_EQ(r->Laukas, c.field);
    }
}

// The registration date must be a real date before the year is compared: "2024-02-30" is refused
// as a bad day, not as another year. For this kind an empty year still refuses a date outside
// 2024.
TEST_F(Refusals, TheRegistrationDateIsADateOfTheYearChosen) {
    const std::string kiti_metai = "Dokumento registracijos data neatitinka pasirinktų metų";
    Typed_entry t = typed_record(kGaunami_dokumentai);
    t.t_Data_nuo_0 = "2024-02-30";
    EXPECT_EQ(refusal_text(kGaunami_dokumentai, t), "Klaidinga diena");
    t.t_Data_nuo_0 = "2023-12-31";
    EXPECT_EQ(refusal_text(kGaunami_dokumentai, t), kiti_metai);
    t.b_Metai = "";
    EXPECT_EQ(refusal_text(kGaunami_dokumentai, t), kiti_metai);

    // Minutes are checked against a year only when one is chosen.
    Typed_entry minutes = typed_record(kAkcininku_protokolai);
    minutes.t_Antraste = "Visuotinis susirinkimas";
    minutes.t_Data_nuo_0 = "2023-12-31";
    EXPECT_EQ(refusal_text(kAkcininku_protokolai, minutes), kiti_metai);
    minutes.b_Metai = " ";
    EXPECT_EQ(refusal_text(kAkcininku_protokolai, minutes), "<none>");

    // A series over midnight goes on into this year while the list still
    // offers only the last one.
    const std::int32_t year = settings::today().year;
    Typed_entry series = typed_record(kGaunami_dokumentai);
    series.t_Data_nuo_0 = std::to_string(year) + "-01-01";
    series.b_Metai = std::to_string(year - 1);
    EXPECT_EQ(refusal_text(kGaunami_dokumentai, series), kiti_metai);
    series.Naujieji_metai = true;
    EXPECT_EQ(refusal_text(kGaunami_dokumentai, series), "<none>");
    // Only into this year: a series dated two years on is still refused.
    series.t_Data_nuo_0 = std::to_string(year + 1) + "-01-01";
    EXPECT_EQ(refusal_text(kGaunami_dokumentai, series), kiti_metai);
}

// One number rule for every kind that numbers its records, on both sides of
// its boundary: a number of zero is no number, one is; a free-form number
// needs a letter or digit, whatever box the kind marks it by.
TEST_F(Refusals, OneNumberRuleForEveryNumberedKind) {
    const std::string tuscias = "Tuščias numerio laukelis ar jis klaidingas";
    struct Case {
        const char* numeris;
        bool refused;
    };
    const Case numbered[] = {{"", true},      {"0", true},    {"000", true},
                             {" 000 ", true}, {"001", false}, {"1", false}};
    for (const std::int32_t kind : {kGaunami_dokumentai, kSiunciami_dokumentai, kIgaliojimai,
                                    kAutomobiliu_naudojimas, kNedarbingumo_isakymai, kDarbo_sutartys}) {
        for (const Case& c : numbered) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", number \"" + c.numeris + "\"");
            Typed_entry t = typed_record(kind);
            t.t_Iraso_numeris = c.numeris;
            EXPECT_EQ(refusal_text(kind, t), c.refused ? tuscias : "<none>");
        }
    }
    // Free form: kind 39 marks it by its own box, the rest by the number's mode.
    const Case free_form[] = {{"", true}, {"  ", true}, {"0", false}, {"A-1", false}};
    for (const Case& c : free_form) {
        SCOPED_TRACE(std::string("free form \"") + c.numeris + "\"");
        Typed_entry loan = typed_record(kAutomobiliu_naudojimas);
        loan.v_Laisva_forma = true;
        // The ordinary number is set to "000", which would be refused, to show that with free form
        // only the free index is checked.
        loan.t_Iraso_numeris = "000";
        loan.t_Laisvas_indeksas = c.numeris;
        EXPECT_EQ(refusal_text(kAutomobiliu_naudojimas, loan), c.refused ? tuscias : "<none>");
        Typed_entry letter = typed_record(kSiunciami_dokumentai);
        letter.Laisvas_numeris = true;
        letter.t_Iraso_numeris = "000";
        letter.t_Laisvas_indeksas = c.numeris;
        EXPECT_EQ(refusal_text(kSiunciami_dokumentai, letter), c.refused ? tuscias : "<none>");
    }
}

// The passing side of each rule whose refusing side the table above holds:
// a value just inside the rule's boundary is taken.
TEST_F(Refusals, AValueJustInsideARuleIsTaken) {
    struct Case {
        std::int32_t kind;
        const char* name;
        std::function<void(Typed_entry&)> set;
    };
    const Case cases[] = {
        {kNedarbingumo_isakymai, "an incapacity starting on the order's own day",
         [](Typed_entry& t) { t.t_Data_nuo_40 = "2024-06-15"; }},
        {kNedarbingumo_isakymai, "an incapacity ending on the day it starts",
         [](Typed_entry& t) { t.t_Data_iki_40 = "2024-06-10"; }},
        {kNedarbingumo_isakymai, "no substitute", [](Typed_entry& t) { t.b_Darbuotojas_1 = typed(""); }},
        {kSiunciami_dokumentai, "an employee recipient left empty picks nobody",
         [](Typed_entry& t) {
             t.v_Darbuotojas = true;
             t.b_Imone_8 = typed("  ");
         }},
        {kSiunciami_dokumentai, "a recipient list the letter holds, not chosen in the combo",
         [](Typed_entry& t) {
             t.v_Darbuotojas = true;
             t.b_Imone_8_keiciamas = false;
             t.b_Imone_8 = typed("Nežinomas Žmogus");
         }},
        {kDarbo_sutartys, "a contract ending on the day the work starts",
         [](Typed_entry& t) { t.t_Data_iki_60 = "2024-06-01"; }},
        {kDarbo_sutartys, "a change with its reason and date",
         [](Typed_entry& t) {
             t.t_Antraste = "Atlyginimo pakeitimas";
             t.t_Data_1 = "2024-06-03";
         }},
        {kGaunami_dokumentai, "the year's last day", [](Typed_entry& t) { t.t_Data_nuo_0 = "2024-12-31"; }},
        {kGaunami_dokumentai, "the year's first day", [](Typed_entry& t) { t.t_Data_nuo_0 = "2024-01-01"; }},
        {kAtostogu_isakymai, "one vacationer named", [](Typed_entry& t) { t.v_Atostogaujantis = " Ona "; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + ", " + c.name);
        Typed_entry t = typed_record(c.kind);
        c.set(t);
        EXPECT_EQ(refusal_text(c.kind, t), "<none>");
    }
}

// Kind 0 with an entirely empty entry gives no refusal, so no rule applies without a kind.
TEST_F(Refusals, AKindWithoutRulesRefusesNothing) {
    EXPECT_FALSE(Pirmas_atsisakymas(0, Typed_entry{}).has_value());
}

}  // namespace
}  // namespace velmora
