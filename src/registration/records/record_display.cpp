// The record display: the selected listing row shown in the entry fields,
// filled per register kind from the columns the field check writes.

#include <span>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/text/text.h"
#include "registration/records/display_steps.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

using Special = void (*)(registration::Display_view&, std::int32_t);

enum class Fill {
    DateNumber,   // outside new mode: the date and the number controls (flags `part`,
                  // or the value of column `column` when it is not 0)
    Text,         // column into a text box or a combo's text
    Person,       // a person ID list into a person slot and its button's caption
    Group,        // the group mark of a column into Grupiu_atmintis(slot, kind)
    Attachments,  // outside new mode: the attachment table from the paths and file-ID columns
    Special,      // a step of its own kind (display_steps.h)
};

struct DisplayStep {
    Fill fill;
    int column = 0;
    const char* control = nullptr;  // Text: the control; Person: the caption button
    int combo = 0;                  // Person: b_Darbuotojas(combo)
    int part = 0;                   // Person: the default-names part; Group: the group slot
    int table = 0;                  // Person: 1 Asmenys_1, 2 Asmenys_2
    int limit = 0;                  // Person: the caption's length limit
    int column2 = 0;                // Attachments: the file-ID column
    Special special = nullptr;
};

constexpr DisplayStep date_number(int flags_column = 0, int flags = 0) {
    return {Fill::DateNumber, flags_column, nullptr, 0, flags};
}
constexpr DisplayStep special(Special fill) {
    return {Fill::Special, 0, nullptr, 0, 0, 0, 0, 0, fill};
}
constexpr DisplayStep text_to(const char* control, int column) {
    return {Fill::Text, column, control};
}
constexpr DisplayStep person(int column, int combo, int part, int table, const char* button, int limit) {
    return {Fill::Person, column, button, combo, part, table, limit};
}
constexpr DisplayStep group(int slot, int column) {
    return {Fill::Group, column, nullptr, 0, slot};
}
constexpr DisplayStep attachments(int paths, int ids) {
    return {Fill::Attachments, paths, nullptr, 0, 0, 0, 0, ids};
}

constexpr DisplayStep kKind1[] = {date_number(),
                                  text_to("t_Antraste", 4),
                                  text_to("b_Priedas(1)", 5),
                                  person(13, 1, 0, 2, "m_Gavejas", 27),
                                  group(1, 13),
                                  person(14, 0, 1, 1, "m_Rengejas(1)", 27),
                                  group(0, 14),
                                  text_to("b_Pastabos", 10),
                                  attachments(7, 11)};
constexpr DisplayStep kKind2[] = {date_number(),
                                  text_to("t_Antraste", 4),
                                  text_to("b_Priedas(2)", 5),
                                  person(14, 0, 1, 1, "m_Rengejas(2)", 27),
                                  group(0, 13),
                                  person(13, 1, 2, 2, "m_Pastabos", 60),
                                  attachments(7, 11),
                                  text_to("b_Projektas(2)", 10)};
constexpr DisplayStep kKind3[] = {date_number(),
                                  text_to("t_Antraste", 4),
                                  text_to("b_Priedas(2)", 5),
                                  person(14, 0, 1, 1, "m_Rengejas(2)", 27),
                                  group(0, 13),
                                  person(13, 1, 2, 2, "m_Pastabos", 60),
                                  attachments(7, 11)};
constexpr DisplayStep kKind44[] = {date_number(),
                                   text_to("t_Antraste", 4),
                                   text_to("b_Priedas(2)", 5),
                                   person(14, 0, 1, 1, "m_Rengejas(2)", 27),
                                   group(0, 13),
                                   text_to("b_Pastabos", 10),
                                   attachments(7, 11)};

using namespace registration;

constexpr DisplayStep kKind8[] = {date_number(12),
                                  special(Gavejo_rodymas),
                                  text_to("t_Antraste", 7),
                                  person(18, 0, -1, 1, "m_Darbuotojas(8)", 27),
                                  special(Issiuntimo_budu_rodymas),
                                  attachments(10, 16),
                                  text_to("b_Projektas(8)", 15)};
constexpr DisplayStep kKind10[] = {date_number(),
                                   special(Igaliotuju_rodymas),
                                   text_to("b_Antraste", 5),
                                   text_to("t_Data_iki(10)", 6),
                                   text_to("b_Pastabos", 7),
                                   attachments(9, 13)};
constexpr DisplayStep kKind32[] = {date_number(0, registration::kPo_bruksnelio),
                                   text_to("b_Imone(32)", 4),
                                   text_to("t_Numeris(32)", 5),
                                   special(Galiojimo_rodymas),
                                   text_to("b_Pastabos", 7),
                                   text_to("b_Antraste", 8),
                                   attachments(10, 14)};
constexpr DisplayStep kKind38[] = {date_number(), attachments(7, 11), text_to("t_Antraste", 4),
                                   text_to("b_Priedas(38)", 5), text_to("b_Pastabos", 10)};
constexpr DisplayStep kKind39[] = {date_number(13),
                                   text_to("b_Marke", 4),
                                   text_to("t_Registracijos_numeris", 5),
                                   special(Pagaminimo_metu_rodymas),
                                   person(9, 0, -1, 1, "m_Darbuotojas(39)", 27),
                                   text_to("t_Savininkas", 8),
                                   text_to("t_Data_nuo(39)", 7),
                                   attachments(11, 14)};
constexpr DisplayStep kKind40[] = {date_number(),
                                   text_to("t_Numeris(40)", 4),
                                   special(Nedarbingo_rodymas),
                                   special(Nedarbingumo_datu_rodymas),
                                   special(Pavaduojancio_rodymas),
                                   text_to("b_Pastabos", 9),
                                   attachments(11, 14)};
constexpr DisplayStep kKind60[] = {date_number(9),
                                   special(Sutarties_darbuotojo_rodymas),
                                   text_to("t_Antraste", 16),
                                   text_to("t_Data(1)", 22),
                                   text_to("b_Pastabos", 4),
                                   text_to("t_AK_GD", 13),
                                   text_to("t_Data(60)", 19),
                                   text_to("t_Sodra", 23),
                                   text_to("t_Data_nuo(60)", 27),
                                   text_to("t_Data_iki(60)", 24),
                                   text_to("b_Pagrindas", 25),
                                   special(Sutarties_kodu_rodymas),
                                   special(Sutarties_ID_rodymas),
                                   attachments(7, 11)};

struct KindDisplay {
    std::int32_t kind;
    std::span<const DisplayStep> steps;
};
constexpr KindDisplay kDisplays[] = {{1, kKind1},   {2, kKind2},   {3, kKind3},   {44, kKind44},
                                     {8, kKind8},   {10, kKind10}, {32, kKind32}, {38, kKind38},
                                     {39, kKind39}, {40, kKind40}, {60, kKind60}};

// Where the side list follows the fields (new and edit mode, no picker at
// work), a record shown there moves its highlight to the active field's item.
void highlight_active_item(frm_reg_Registras& w, registration::Entry_values& entry_values,
                           registration::Record_values& record_values) {
    const auto& r = registration_values();
    if (!record_values.Naujas_irasas_tf && !record_values.Redagavimas_tf) return;
    if (entry_values.Asmenu_parinkimas_tf || r.mAtostogaujanciu_perziura) return;
    ui::ComboBox* active = combo_of(r.mAktyvus_laukas);
    if (!active) return;
    // The shown text chooses no item of its own: the item is found by it.
    for (int i = 0; i < active->ListCount(); ++i) {
        if (active->List(i) != active->Text()) continue;
        w.Isklotines_eilutes_parinkimas(active->ItemData(i));
        return;
    }
}

}  // namespace

void frm_reg_Registras::Iraso_rodymas(bool Priverstinai_tf) {
    auto& r = registration_values();
    entry_values.Pasirinkimas.assign(1, Asmuo{});
    if (r.mFiltras) return;
    if (lv_Sarasas.ListItems().Count() == 0) {
        Laukeliu_isvalymas();
        return;
    }

    r.mPasirinkta_eilute = Pasirinkto_iraso_eilute();
    if (r.mPasirinkta_eilute <= 0) {
        // The selection matches no buffer row: the first item is selected and
        // shown only when its own row is found, so that "Redaguoti" and
        // "Trinti" never act on a record other than the one selected.
        run_step("Iraso_rodymas: first item",
                 [&] { lv_Sarasas.SelectedItem(&lv_Sarasas.ListItems().Item(1)); });
        r.mPasirinkta_eilute = Pasirinkto_iraso_eilute();
        if (r.mPasirinkta_eilute <= 0) return;
    }
    const auto row = static_cast<std::size_t>(r.mPasirinkta_eilute);
    if (row >= listing_values.Saraso_eilutes.size()) return;
    const std::int32_t id = leading_number(cell_text(listing_values.Saraso_eilutes[row][1]));
    if (id == r.mRegistro_ID && !record_values.Naujas_irasas_tf && !record_values.Redagavimas_tf &&
        !record_values.Baigiama_tf && !Priverstinai_tf)
        return;

    run_step("Iraso_rodymas: number boxes", [&] {
        if (!Tiekimo_registras_tf) t_Laisvas_indeksas.Text("");
        v_Bylos_numeris.Value(Tiekimo_registras_tf ? ui::vbUnchecked : ui::vbChecked);
        v_Laisva_forma.Value(Tiekimo_registras_tf ? ui::vbChecked : ui::vbUnchecked);
        // Its Click takes no sub-number for a new record from this tick.
        auto& m = module_values();
        const bool guard = m.mBlokuoti_ivykius;
        m.mBlokuoti_ivykius = true;
        v_Indeksiukas.Value(ui::vbChecked);
        v_Indeksiukas.Value(ui::vbUnchecked);
        m.mBlokuoti_ivykius = guard;
    });
    Iraso_laukeliu_pildymas(r.mPasirinkta_eilute);
    entry_values.Pamirsti_paslepta();  // what the shown record's own ticks hid is not the next one's
    if (!record_values.Naujas_irasas_tf && !record_values.Redagavimas_tf) r.mRegistro_ID = id;
    highlight_active_item(*this, entry_values, record_values);
}

// The per-kind filling of the entry fields from buffer row `Eilute_l`.
void frm_reg_Registras::Iraso_laukeliu_pildymas(std::int32_t Eilute_l) {
    const std::int32_t kind = module_values().mRegistro_tipas;
    if (kind == registration::kAtostogu_isakymai) return Atostogu_isakymo_rodymas(Eilute_l);
    if (registration::kind_row(kind).received_document) return Gaunamo_dokumento_rodymas(Eilute_l);

    auto& eilute = listing_values.Saraso_eilutes[static_cast<std::size_t>(Eilute_l)];
    const auto col = [&](int c) { return cell_text(eilute[static_cast<std::size_t>(c)]); };
    for (const KindDisplay& display : kDisplays) {
        if (display.kind != kind) continue;
        for (const DisplayStep& s : display.steps) {
            run_step("Iraso_rodymas", [&] {
                switch (s.fill) {
                    case Fill::DateNumber:
                        Datos_ir_numerio_rodymas(Eilute_l,
                                                 s.column > 0 ? leading_number(col(s.column)) : s.part);
                        break;
                    case Fill::Text:
                        if (auto* box = dynamic_cast<ui::TextBox*>(control_by_key(s.control)))
                            box->Text(col(s.column));
                        else if (auto* combo = dynamic_cast<ui::ComboBox*>(control_by_key(s.control)))
                            combo->Text(col(s.column));
                        break;
                    case Fill::Person:
                        Asmenu_rodymas(b_Darbuotojas(s.combo), col(s.column), s.part, Eilute_l,
                                       s.table == 1 ? entry_values.Asmenys_1 : entry_values.Asmenys_2,
                                       s.control, s.limit);
                        break;
                    case Fill::Group:
                        entry_values.Grupiu_atmintis[static_cast<std::size_t>(s.part)]
                                                    [static_cast<std::size_t>(kind)] =
                            ID_saraso_grupes_patikra(col(s.column));
                        break;
                    case Fill::Attachments:
                        Priedu_ikelimo_rodymas(Eilute_l, s.column - 1, s.column2);
                        break;
                    case Fill::Special: {
                        registration::Display_view view = registration::display_view(*this);
                        s.special(view, Eilute_l);
                        break;
                    }
                }
            });
        }
    }
}

// Outside new mode: the record's attachments. A row copied into a new record
// leaves them out, since they are the listed record's stored files.
void frm_reg_Registras::Priedu_ikelimo_rodymas(std::int32_t Eilute_l, std::int32_t Vardu_stulpelis_l,
                                               std::int32_t ID_stulpelis_l) {
    if (record_values.Naujas_irasas_tf) return;
    Priedu_ikelimas_is_saraso(Vardu_stulpelis_l, ID_stulpelis_l, Eilute_l, false);
}

// Outside new mode: the registration date and the number controls.
void frm_reg_Registras::Datos_ir_numerio_rodymas(std::int32_t Eilute_l, std::int32_t Pozymiai_l) {
    if (record_values.Naujas_irasas_tf) return;
    const auto& eilute = listing_values.Saraso_eilutes[static_cast<std::size_t>(Eilute_l)];
    t_Data_nuo(0).Text(cell_text(eilute[2]));
    Numerio_isskaidymas(cell_text(eilute[3]), false, Pozymiai_l);
}

// The people of an ID list into a person slot; the button's caption names them
// (limit 0: the short text).
void frm_reg_Registras::Asmenu_rodymas(ui::ComboBox& Laukelis_ob, const std::string& ID_sarasas_t,
                                       std::int32_t Vardo_dalis_l, std::int32_t Eilute_l,
                                       Asmenu_lentele& Lentele, const char* Mygtukas, std::int32_t Riba_l) {
    Vardai_pagal_ID(Laukelis_ob, ID_sarasas_t, "", false, false, Vardo_dalis_l, Eilute_l, false);
    Lentele = entry_values.Pasirinkimas;
    if (auto* button = dynamic_cast<ui::Captioned*>(control_by_key(Mygtukas)))
        button->Caption(Riba_l > 0 ? entry_values.Vardu_tekstas_ribotas(false, false, Riba_l)
                                   : entry_values.Vardu_tekstas_trumpas(false, false));
}

// Kind 4: the vacationers, their vacation type and the order's vacationer lines.
void frm_reg_Registras::Atostogu_isakymo_rodymas(std::int32_t Eilute_l) {
    auto& m = module_values();
    auto& eilute = listing_values.Saraso_eilutes[static_cast<std::size_t>(Eilute_l)];
    const auto col = [&](int c) { return cell_text(eilute[static_cast<std::size_t>(c)]); };
    ui::ComboBox& darbuotojai = b_Darbuotojas(0);
    run_step("Iraso_rodymas 4: date", [&] { Datos_ir_numerio_rodymas(Eilute_l, 0); });
    run_step("Iraso_rodymas 4: vacationers", [&] {
        darbuotojai.Text(Vardai_pagal_ID(darbuotojai, col(4), "", true, true, -1, 0, true));
        if (darbuotojai.ListIndex() < 0)
            Parinkti_pagal_teksta(darbuotojai, darbuotojai.Text(), true, false, false);
        z_Atostogaujantis.Caption(darbuotojai.Text());
    });
    run_step("Iraso_rodymas 4: type",
             [&] { Parinkti_pagal_teksta(b_Atostogu_rusis, col(6), true, false, false); });
    run_step("Iraso_rodymas 4: slot", [&] {
        entry_values.Asmenys_1 = entry_values.Pasirinkimas;
        v_Atostogaujantis.Caption(entry_values.Atostogaujanciu_tekstas(false, false));
    });
    run_step("Iraso_rodymas 4: frames", [&] {
        f_Atostogu_datos.Visible(true);
        f_Atostogu_rusis.Visible(true);
    });
    m.mBlokuoti_ivykius = true;
    run_step("Iraso_rodymas 4: lines", [&] { Atostogu_duomenu_ikelimas(leading_number(col(1)), true); });
    m.mBlokuoti_ivykius = false;
    run_step("Iraso_rodymas 4: attachments", [&] { Priedu_ikelimo_rodymas(Eilute_l, 12, 16); });
}

// Kind 7: the received document, its resolution and its responsible people.
void frm_reg_Registras::Gaunamo_dokumento_rodymas(std::int32_t Eilute_l) {
    auto& eilute = listing_values.Saraso_eilutes[static_cast<std::size_t>(Eilute_l)];
    const auto col = [&](int c) { return cell_text(eilute[static_cast<std::size_t>(c)]); };
    run_step("Iraso_rodymas 7: number", [&] {
        if (record_values.Naujas_irasas_tf) return;
        Numerio_isskaidymas(col(3), false, leading_number(col(13)));
        t_Data_nuo(0).Text(col(2));
        // A document number stored as 0 means none.
        const std::string numeris = text::trim(col(6));
        double value = 0;
        t_Numeris(7).Text(!numeris.empty() && parse_number(numeris, value) && value == 0 ? "" : col(6));
    });
    run_step("Iraso_rodymas 7: composer", [&] { b_Imone(7).Text(col(4)); });
    run_step("Iraso_rodymas 7: document date", [&] {
        if (!col(5).empty()) listing_values.set_cell_text(Eilute_l, 5, Datos_skirtuku_keitimas(col(5)));
        t_Data(7).Text(col(5));
    });
    run_step("Iraso_rodymas 7: title", [&] { t_Antraste.Text(col(7)); });
    run_step("Iraso_rodymas 7: resolution", [&] {
        v_Nera(7).Value(col(8).empty() ? ui::vbChecked : ui::vbUnchecked);
        b_Rezoliucija.Text(col(8));
    });
    run_step("Iraso_rodymas 7: responsible", [&] {
        if (!col(9).empty() && leading_number(col(9)) > 0) {
            Asmenu_rodymas(b_Darbuotojas(1), col(9), 2, Eilute_l, entry_values.Asmenys_2, "m_Pastabos", 0);
            return;
        }
        // The people of a record shown before (or of the listing's last row)
        // must not become this letter's once "Nėra" is unticked.
        entry_values.Asmenys_2.assign(1, Asmuo{});
        m_Pastabos.Caption(text::length(col(18)) > 4 ? text::mid(col(18), 5) : "");
    });
    run_step("Iraso_rodymas 7: names", [&] {
        m_Pastabos.Enabled(col(18).empty());
        v_Nera(0).Enabled(col(18).empty());
        v_Nera(0).Value(m_Pastabos.Caption().empty() ? ui::vbChecked : ui::vbUnchecked);
    });
    run_step("Iraso_rodymas 7: attachments", [&] { Priedu_ikelimo_rodymas(Eilute_l, 10, 16); });
    run_step("Iraso_rodymas 7: project", [&] { b_Projektas(7).Text(col(15)); });
}

}  // namespace velmora
