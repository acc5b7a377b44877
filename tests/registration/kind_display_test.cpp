// The kinds' display and clearing tables without a window: a record of each
// kind shows each field in its control, the kind's clearing empties them,
// and the display reads each field from the column the field check writes.

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/module_values.h"
#include "registration/entry_controls.h"
#include "registration/kind_numbers.h"
#include "registration/records/check_steps.h"
#include "registration/records/display_table.h"
#include "registration/records/kind_clearing.h"
#include "registration/records/record.h"
#include "registration/registration_controls.h"
#include "registration/values/entry_values.h"

namespace velmora {
namespace {

using namespace registration;
using E = Entry_control;

// The controls and values a display reaches, with the window's routines
// standing in as plainly as they can be seen: names are "names:" and the ID
// list, a button's caption adds its limit, the number box shows the number
// and the flags it was split by.
struct KindDisplay : ::testing::Test {
    RegistrationControls form;
    Entry_controls controls = entry_controls(form);
    // Two rows: each display call shows its record as row 1, while row 0 is the working row that
    // Darbines_eilutes_langelis hands out.
    std::vector<Saraso_eilute> rows = std::vector<Saraso_eilute>(2);
    Entry_values values;
    std::int32_t saraso_id = 0;
    bool naujas = false;
    std::string attachments;  // the paths and the file IDs shown, "|" between

    // The view wires the fixture's members into the display, so each test reads back what the
    // display wrote by checking controls, rows, values and attachments.
    Display_view view{
        .controls = controls,
        .Saraso_eilutes = rows,
        .set_cell_text = [this](std::int32_t row, int column,
                                const std::string& text) { rows[row].cell(column) = Variant(text); },
        .Darbines_eilutes_langelis = [this](int column) -> Variant& { return rows[0].cell(column); },
        .Saraso_ID_l = saraso_id,
        .Naujas_irasas_tf = naujas,
        .Asmenys_1 = values.Asmenys_1,
        .Asmenys_2 = values.Asmenys_2,
        .Buve_darbuotojai = values.Buve_darbuotojai,
        .Issiuntimo_budai = values.Issiuntimo_budai,
        .Pasirinkimas = values.Pasirinkimas,
        .Galiojimo_tekstai = values.Galiojimo_tekstai,
        .Buvusio_darbuotojo_vardas = [](std::int32_t) { return std::string(); },
        .Vardai_pagal_ID =
            [this](ui::ComboBox&, const std::string& ids, const std::string&, bool, bool, std::int32_t,
                   std::int32_t, bool) {
                // Keeps the looked-up IDs as the only chosen person, named "names:" plus the IDs,
                // or with an empty name when there are none; for example, IDs "5" give "names:5".
                values.Pasirinkimas.assign(1, Asmuo{ids.empty() ? "" : "names:" + ids, ids});
                // The display gets back the same name it just stored, so later callbacks that read
                // Pasirinkimas[0] see it too.
                return values.Pasirinkimas[0].Vardas;
            },
        .Vardu_tekstas = [this](bool, bool) { return values.Pasirinkimas[0].Vardas; },
        .Isklotines_aktyvavimas = [](ui::ComboBox&, bool, const std::string&) {},
        .Sutarties_kodu_pradzia = [] {},
        .Grupiu_atmintis = values.Grupiu_atmintis,
        .ID_saraso_grupes_patikra = [](const std::string& ids) { return ids.starts_with('-') ? 1 : 0; },
        .Vardu_antraste =
            [this](std::int32_t limit) {
                // The caption joins the chosen name and the limit with "/", so recipients "-3;4"
                // with limit 27 read "names:-3;4/27", as the first case expects.
                return values.Pasirinkimas[0].Vardas + "/" + std::to_string(limit);
            },
        .Numerio_isskaidymas =
            [this](const std::string& number, bool, std::int32_t flags) {
                // The number box records the number and the flags it was passed, joined by "|"; a
                // number "1-012" split with flags 2 shows "1-012|2".
                controls.t_Iraso_numeris.Text(number + "|" + std::to_string(flags));
                return std::string();
            },
        .Priedu_ikelimas =
            [this](const std::string& paths, const std::string& ids, bool) {
                // Only the last loaded pair is kept, as "paths|ids"; the first test clears it
                // before each kind, and the copy test expects it to stay empty.
                attachments = paths + "|" + ids;
                return std::string();
            },
    };

    // Each test starts from reset module values with "-" as the date separator; the cases write
    // their dates with that separator.
    KindDisplay() {
        reset_module_values();
        module_values().mDatos_skirtukas = "-";
    }
    // The module values are reset again so that nothing a display stored carries into the next
    // test.
    ~KindDisplay() override { reset_module_values(); }

    // Reads an edit box's Text or a captioned control's Caption; any other control logs a failure
    // and returns "", so the comparison that follows fails as well.
    std::string shown(E which) {
        ui::Control& c = control_of(controls, which);
        if (auto* box = dynamic_cast<ui::EditBox*>(&c)) return box->Text();
        if (auto* button = dynamic_cast<ui::Captioned*>(&c)) return button->Caption();
        ADD_FAILURE() << "no text of " << c.Name();
        return "";
    }
};

struct Shown {
    E control;
    std::string text;
};
struct Tick {
    E control;
    // The clearing must leave the box at this value; the test first sets it the other way, so a
    // clearing that leaves the box alone fails.
    int value;  // after the clearing
};
struct KindCase {
    std::int32_t kind;
    Record record;
    // Each entry names a control and the exact text it must show after the display, and the
    // clearing must empty it.
    std::vector<Shown> shown;  // besides the date, which every kind shows
    std::vector<Tick> ticks = {};
};

// Every record is dated 2024-03-05, numbered 1-012 and holds one attachment.
Record dated(Record r) {
    r.Data = "2024-03-05";
    // A number the case gives itself is kept, as with the supply contract's "TS-77"; every other
    // record gets "1-012".
    if (r.Indeksas.empty()) r.Indeksas = "1-012";
    r.Bylos_pavadinimas = "C:\\raštai\\įsakymas.docx";
    r.FTP_failo_ID = "41";
    return r;
}

const std::vector<KindCase>& kind_cases() {
    // The cases are built once, on first use, and shared by every later call; each case pairs a
    // kind with a record and the control texts that record should produce.
    static const std::vector<KindCase> cases = {
        {kVeiklos_isakymai,
         dated({.Priedo_ID = "1 lapas",
                .Pastabos_ID = "Skubu",
                .Laisvas_irasas = "-3;4",
                .Laisvas_irasas2 = "5",
                .Antraste = "Dėl darbo tvarkos"}),
         {{E::t_Antraste, "Dėl darbo tvarkos"},
          {E::b_Priedas_1, "1 lapas"},
          {E::b_Pastabos, "Skubu"},
          {E::m_Gavejas, "names:-3;4/27"},
          {E::m_Rengejas_1, "names:5/27"},
          {E::t_Iraso_numeris, "1-012|0"}}},
        {kAtsakingu_asmenu_isakymai,
         dated({.Priedo_ID = "2 lapai",
                .Laisvas_irasas = "6;7",
                .Laisvas_irasas2 = "5",
                .Antraste = "Dėl atsakingų asmenų",
                .Projekto_ID = "Projektas A"}),
         {{E::t_Antraste, "Dėl atsakingų asmenų"},
          {E::b_Priedas_2, "2 lapai"},
          {E::m_Rengejas_2, "names:5/27"},
          {E::m_Pastabos, "names:6;7/60"},
          {E::b_Projektas_2, "Projektas A"}}},
        {kKomandiruociu_isakymai,
         dated({.Priedo_ID = "Kelionės planas",
                .Laisvas_irasas = "8",
                .Laisvas_irasas2 = "5",
                .Antraste = "Dėl komandiruotės"}),
         {{E::t_Antraste, "Dėl komandiruotės"},
          {E::b_Priedas_2, "Kelionės planas"},
          {E::m_Rengejas_2, "names:5/27"},
          {E::m_Pastabos, "names:8/60"}}},
        {kKadru_isakymai,
         dated({.Priedo_ID = "Prašymas",
                .Pastabos_ID = "Pasirašyti",
                .Laisvas_irasas2 = "5",
                .Antraste = "Dėl priėmimo"}),
         {{E::t_Antraste, "Dėl priėmimo"},
          {E::b_Priedas_2, "Prašymas"},
          {E::b_Pastabos, "Pasirašyti"},
          {E::m_Rengejas_2, "names:5/27"}}},
        {kSiunciami_dokumentai,
         dated({.Antraste = "Dėl sutarties", .Projekto_ID = "Projektas B", .Laisva_forma = "2"}),
         {{E::t_Antraste, "Dėl sutarties"},
          {E::b_Projektas_8, "Projektas B"},
          {E::b_Imone_8, "names:3;4"},
          {E::t_Iraso_numeris, "1-012|2"}},
         {{E::v_Darbuotojas, ui::vbUnchecked}}},
        {kIgaliojimai,
         dated({.Antrastes_ID = "Atstovauti teisme",
                .Pastabos_ID = "Be perįgaliojimo",
                .Prasymo_data = "2024-12-31"}),
         {{E::b_Antraste, "Atstovauti teisme"},
          {E::t_Data_iki_10, "2024-12-31"},
          {E::b_Pastabos, "Be perįgaliojimo"}},
         {{E::v_Laisvas_irasas, ui::vbUnchecked}}},
        // A supply contract's number controls show its running number.
        {kTiekimo_sutartys,
         dated({.Indeksas = "TS-77",
                .Antrastes_ID = "Kanceliarinės prekės",
                .Priedo_ID = "UAB „Tiekėjas“",
                .Rengejo_ID = "12.",
                .Pastabos_ID = "Metinė"}),
         {{E::b_Imone_32, "UAB „Tiekėjas“"},
          {E::t_Numeris_32, "TS-77"},
          {E::b_Pastabos, "Metinė"},
          {E::b_Antraste, "Kanceliarinės prekės"},
          {E::t_Iraso_numeris, "12.|8"}},
         {{E::v_Data, ui::vbChecked}}},
        {kAkcininku_protokolai,
         dated({.Priedo_ID = "Balsavimo biuleteniai",
                .Pastabos_ID = "Eilinis",
                .Antraste = "Metinis susirinkimas"}),
         {{E::t_Antraste, "Metinis susirinkimas"},
          {E::b_Priedas_38, "Balsavimo biuleteniai"},
          {E::b_Pastabos, "Eilinis"}}},
        {kAutomobiliu_naudojimas,
         dated({.Antrastes_ID = "Škoda",
                .Rengejo_ID = "2019",
                .Prasymo_data = "2024-03-01",
                .Nedarbingumo_numeris = "ABC123",
                .Laisvas_irasas = "UAB „Nuoma“",
                .Laisvas_irasas2 = "9",
                .Laisva_forma = "1"}),
         {{E::b_Marke, "Škoda"},
          {E::t_Registracijos_numeris, "ABC123"},
          {E::t_Savininkas, "UAB „Nuoma“"},
          {E::t_Data_nuo_39, "2024-03-01"},
          {E::b_Pagaminta, "2019"},
          {E::m_Darbuotojas_39, "names:9/27"},
          {E::t_Iraso_numeris, "1-012|1"}}},
        {kNedarbingumo_isakymai,
         dated({.Antrastes_ID = "Jonas Jonaitis",
                .Priedo_ID = "Ona Onaitė",
                .Pastabos_ID = "Pranešta",
                .Nedarbingumo_numeris = "NP-5"}),
         {{E::t_Numeris_40, "NP-5"},
          {E::b_Pastabos, "Pranešta"},
          {E::b_Darbuotojas_0, "Jonas Jonaitis"},
          {E::b_Darbuotojas_1, "Ona Onaitė"}}},
        {kDarbo_sutartys,
         dated({.Antrastes_ID = "Neterminuota",
                .Prasymo_data = "2024-02-28",
                .Data_nuo = "2024-03-04",
                .Data_iki = "2025-03-03",
                .Laisvas_irasas = "38001010000",
                .Antraste = "Vadybininkas",
                .Projekto_ID = "DK 66 str.",
                .Tik_vardas = "123456",
                .Laisva_forma = "4",
                .Antras_egz_gautas = "2024-03-05"}),
         {{E::t_Antraste, "Vadybininkas"},
          {E::t_Data_1, "2024-03-04"},
          {E::b_Pastabos, "Neterminuota"},
          {E::t_AK_GD, "38001010000"},
          {E::t_Data_60, "2024-02-28"},
          {E::t_Sodra, "123456"},
          {E::t_Data_nuo_60, "2024-03-05"},
          {E::t_Data_iki_60, "2025-03-03"},
          {E::b_Pagrindas, "DK 66 str."},
          {E::t_Iraso_numeris, "1-012|4"}}},
    };
    return cases;
}

TEST_F(KindDisplay, EachKindShowsItsRecordInItsControlsAndItsClearingEmptiesThem) {
    for (const KindCase& c : kind_cases()) {
        // Failures name the kind being checked, because every kind runs inside this one test.
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // Outgoing mail shows its list of recipients as the row holds it.
        rows[1].cell(19) = Variant(std::string(c.kind == kSiunciami_dokumentai ? "3;4" : ""));
        // The attachments are emptied so that each kind's comparison sees only its own load.
        attachments.clear();
        Rusies_rodymas(view, c.kind, c.record, 1);

        // Every kind puts the record's date into the first date box.
        EXPECT_EQ(controls.t_Data_nuo(0).Text(), "2024-03-05");
        // The attachment string is the record's path and file ID, joined by "|", so a kind that
        // loses its attachment fails here.
        EXPECT_EQ(attachments, c.record.Bylos_pavadinimas + "|" + c.record.FTP_failo_ID);
        for (const Shown& s : c.shown)
            EXPECT_EQ(shown(s.control), s.text) << control_of(controls, s.control).Name();

        for (const Tick& t : c.ticks)
            control_as<ui::CheckBox>(controls, t.control)->Value(t.value ? ui::vbUnchecked : ui::vbChecked);
        // The clearing runs on the same view, so it clears what the display just filled.
        Rusies_isvalymas(view, c.kind);
        for (const Shown& s : c.shown)
            if (s.control != E::t_Iraso_numeris)  // the window's clearing empties the number
                EXPECT_EQ(shown(s.control), "") << control_of(controls, s.control).Name();
        for (const Tick& t : c.ticks)
            EXPECT_EQ(control_as<ui::CheckBox>(controls, t.control)->Value(), t.value)
                << control_of(controls, t.control).Name();
    }
}

TEST_F(KindDisplay, ACopiedRecordLeavesItsDateNumberAndAttachmentsBehind) {
    // The new-record flag is set and a date and number are typed before the display runs, as
    // happens when a record is copied.
    naujas = true;
    controls.t_Data_nuo(0).Text("2024-06-15");
    controls.t_Iraso_numeris.Text("007");
    // The record still carries its own date, number and attachment from dated(), so matching texts
    // after this call can only come from the display leaving them alone.
    Rusies_rodymas(view, kVeiklos_isakymai, dated({.Antraste = "Dėl darbo tvarkos"}), 1);
    EXPECT_EQ(controls.t_Antraste.Text(), "Dėl darbo tvarkos");
    EXPECT_EQ(controls.t_Data_nuo(0).Text(), "2024-06-15");
    EXPECT_EQ(controls.t_Iraso_numeris.Text(), "007");
    // No attachments are loaded for a copied record, so the string stays as the fixture built it.
    EXPECT_EQ(attachments, "");
}

TEST_F(KindDisplay, PeopleFillTheirSlotsAndAGroupListIsRemembered) {
    const Record r = dated({.Laisvas_irasas = "-3;4", .Laisvas_irasas2 = "5"});
    Rusies_rodymas(view, kVeiklos_isakymai, r, 1);
    // The display stores its recipients in the second person table, keyed by the exact ID string.
    EXPECT_EQ(values.Asmenys_2[0].ID, "-3;4");  // the recipients
    EXPECT_EQ(values.Asmenys_1[0].ID, "5");     // the preparers
    // The group memory is 1 here because the group check returns 1 for any ID list starting with
    // '-', as "-3;4" does; the preparers' "5" gives 0 at index 0.
    EXPECT_EQ(values.Grupiu_atmintis[1][kVeiklos_isakymai], 1);
    EXPECT_EQ(values.Grupiu_atmintis[0][kVeiklos_isakymai], 0);

    // The clearing must empty both person slots, not only the controls that show them.
    Rusies_isvalymas(view, kVeiklos_isakymai);
    EXPECT_EQ(values.Asmenys_1[0].ID, "");
    EXPECT_EQ(values.Asmenys_2[0].ID, "");
}

// A field the check copies from a control into column k is shown from
// column k into the same control: a table edited on one side only fails.
// Typed boxes and lists must be shown by the table; a date box or a person
// slot may be shown by a kind's own step, and is compared where the table
// names it.
const DisplayStep* shown_by(std::span<const DisplayStep> display, const CheckStep& check) {
    // Walks the display table in order and returns the first step that matches the check's step
    // kind, or nullptr if none does.
    for (const DisplayStep& d : display) {
        switch (check.step) {
            case Step::Title:
                // A title check matches any text step into t_Antraste, whatever control the check
                // itself names.
                if (d.fill == Fill::Text && d.control == E::t_Antraste) return &d;
                break;
            case Step::Text:
            case Step::List:
            case Step::CompletedDate:
                // Own fills count here too, so a control that a kind fills by its own step still
                // has its column compared.
                if ((d.fill == Fill::Text || d.fill == Fill::Own) && d.control == check.control) return &d;
                // A check on t_Laisvas_indeksas matches a date-and-number step, which shows that
                // field together with the date.
                if (d.fill == Fill::DateNumber && check.control == E::t_Laisvas_indeksas) return &d;
                break;
            case Step::Persons:
                // People are matched by person table, not by control, because one table can be
                // shown in different controls.
                if (d.fill == Fill::Person && d.table == check.table) return &d;
                break;
            case Step::Attachments:
                if (d.fill == Fill::Attachments) return &d;
                break;
            // Other step kinds are never looked up, so they fall through to nullptr and count as
            // not required.
            default:
                break;
        }
    }
    return nullptr;
}

std::string field_of_column(std::int32_t kind, int column, Record_field field) {
    // Only the given column holds "typed"; every other cell stays default, so the field reads
    // "typed" only if record_of takes it from that column. The column must be below 31.
    std::array<Variant, 31> cells{};
    cells[static_cast<std::size_t>(column)] = Variant(std::string("typed"));
    return record_of(kind, cells).*field;
}

TEST(DisplayTable, ShowsEachCheckedFieldFromTheColumnTheCheckCopiesItInto) {
    // Every registered kind is checked against both its check table and its display table.
    for (const std::int32_t kind : kRegistru_tipai) {
        const auto display = Rodymo_zingsniai(kind);
        if (display.empty()) continue;  // kinds 4 and 7 show by routines of their own
        for (const CheckStep& check : Rusies_zingsniai(kind)) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", column " + std::to_string(check.column));
            const DisplayStep* shown = shown_by(display, check);
            // Title, text, list and attachment checks must be shown by the table; completed dates
            // and person checks may be shown by a kind's own step instead.
            const bool required = check.step == Step::Title || check.step == Step::Text ||
                                  check.step == Step::List || check.step == Step::Attachments;
            if (!shown) {
                EXPECT_FALSE(required) << "the display does not show the checked control";
                continue;
            }
            // The field that the display reads must come from the column that the check writes.
            EXPECT_EQ(field_of_column(kind, check.column, shown->field), "typed");
            // Attachments have a second column for the file IDs, read through the step's flags
            // member.
            if (check.step == Step::Attachments)
                EXPECT_EQ(field_of_column(kind, check.column2, shown->flags), "typed") << "the file IDs";
        }
    }
}

TEST(ListedRecord, ReadsAListedRowByTheLayoutOfTheValues) {
    // A list item's column holds its listed text in the row.
    Saraso_eilute row;
    row.cell(2) = Variant(std::string("2024-03-05"));
    row.cell(4) = Variant(std::string("Dėl darbo tvarkos"));
    row.cell(5) = Variant(std::string("1 lapas"));
    row.cell(14) = Variant(std::string("Jonaitis"));
    row.cell(18) = Variant(std::string("4;5"));
    // The values array copies just the five cells set on the row, at the same indexes, for
    // record_of to read.
    std::array<Variant, 31> values{};
    for (const int c : {2, 4, 5, 14, 18})
        values[static_cast<std::size_t>(c)] = row[static_cast<std::size_t>(c)];
    for (const std::int32_t kind : {kVeiklos_isakymai, kSiunciami_dokumentai}) {
        // The listed row and the value layout must give the same record for both kinds.
        const Record listed = listed_record(kind, row), sent = record_of(kind, values);
        EXPECT_EQ(listed.Antraste, sent.Antraste);
        EXPECT_EQ(listed.Priedo_ID, sent.Priedo_ID);
        EXPECT_EQ(listed.Laisvas_irasas2, sent.Laisvas_irasas2);
    }
    // Activity orders take the attachment text straight from cell 5.
    EXPECT_EQ(listed_record(kVeiklos_isakymai, row).Priedo_ID, "1 lapas");
    // Outgoing mail joins cell 14 and the ID list in cell 18 with ":" into Laisvas_irasas2, and
    // record_of must build the same string from the values.
    EXPECT_EQ(listed_record(kSiunciami_dokumentai, row).Laisvas_irasas2, "Jonaitis:4;5");
}

}  // namespace
}  // namespace velmora
