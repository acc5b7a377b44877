// The record display: the selected listing row shown in the entry fields,
// filled per register kind from the record the row holds (listed_record).

#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/text/text.h"
#include "registration/records/display_steps.h"
#include "registration/records/display_table.h"
#include "registration/records/record.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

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
    const registration::Record record =
        registration::listed_record(kind, listing_values.Saraso_eilutes[static_cast<std::size_t>(Eilute_l)]);
    registration::Display_view view = registration::display_view(*this);
    registration::Rusies_rodymas(view, kind, record, Eilute_l);
}

// Kind 4: the vacationers, their vacation type and the order's vacationer lines.
void frm_reg_Registras::Atostogu_isakymo_rodymas(std::int32_t Eilute_l) {
    auto& m = module_values();
    const Saraso_eilute& eilute = listing_values.Saraso_eilutes[static_cast<std::size_t>(Eilute_l)];
    const registration::Record r = registration::listed_record(registration::kAtostogu_isakymai, eilute);
    registration::Display_view view = registration::display_view(*this);
    ui::ComboBox& darbuotojai = b_Darbuotojas(0);
    run_step("Iraso_rodymas 4: date",
             [&] { registration::Datos_ir_numerio_rodymas(view, r.Data, r.Indeksas, 0); });
    run_step("Iraso_rodymas 4: vacationers", [&] {
        darbuotojai.Text(Vardai_pagal_ID(darbuotojai, r.Nedarbingumo_numeris, "", true, true, -1, 0, true));
        if (darbuotojai.ListIndex() < 0)
            Parinkti_pagal_teksta(darbuotojai, darbuotojai.Text(), true, false, false);
        z_Atostogaujantis.Caption(darbuotojai.Text());
    });
    run_step("Iraso_rodymas 4: type",
             [&] { Parinkti_pagal_teksta(b_Atostogu_rusis, r.Rengejo_ID, true, false, false); });
    run_step("Iraso_rodymas 4: slot", [&] {
        entry_values.Asmenys_1 = entry_values.Pasirinkimas;
        v_Atostogaujantis.Caption(entry_values.Atostogaujanciu_tekstas(false, false));
    });
    run_step("Iraso_rodymas 4: frames", [&] {
        f_Atostogu_datos.Visible(true);
        f_Atostogu_rusis.Visible(true);
    });
    // The lines are the order's own, found by its ID (column 1).
    m.mBlokuoti_ivykius = true;
    run_step("Iraso_rodymas 4: lines",
             [&] { Atostogu_duomenu_ikelimas(leading_number(cell_text(eilute[1])), true); });
    m.mBlokuoti_ivykius = false;
    run_step("Iraso_rodymas 4: attachments",
             [&] { registration::Priedu_rodymas(view, r.Bylos_pavadinimas, r.FTP_failo_ID); });
}

// Kind 7: the received document, its resolution and its responsible people.
void frm_reg_Registras::Gaunamo_dokumento_rodymas(std::int32_t Eilute_l) {
    const registration::Record r = registration::listed_record(
        registration::kGaunami_dokumentai, listing_values.Saraso_eilutes[static_cast<std::size_t>(Eilute_l)]);
    registration::Display_view view = registration::display_view(*this);
    run_step("Iraso_rodymas 7: number", [&] {
        if (record_values.Naujas_irasas_tf) return;
        Numerio_isskaidymas(r.Indeksas, false, leading_number(r.Laisva_forma));
        t_Data_nuo(0).Text(r.Data);
        // A document number stored as 0 means none.
        const std::string numeris = text::trim(r.Nedarbingumo_numeris);
        double value = 0;
        t_Numeris(7).Text(
            !numeris.empty() && parse_number(numeris, value) && value == 0 ? "" : r.Nedarbingumo_numeris);
    });
    run_step("Iraso_rodymas 7: composer", [&] { b_Imone(7).Text(r.Rengejo_ID); });
    run_step("Iraso_rodymas 7: document date", [&] {
        // The listing keeps the date with the separator of the day.
        std::string data = r.Prasymo_data;
        if (!data.empty()) {
            data = Datos_skirtuku_keitimas(data);
            listing_values.set_cell_text(Eilute_l, 5, data);
        }
        t_Data(7).Text(data);
    });
    run_step("Iraso_rodymas 7: title", [&] { t_Antraste.Text(r.Antraste); });
    run_step("Iraso_rodymas 7: resolution", [&] {
        v_Nera(7).Value(r.Priedo_ID.empty() ? ui::vbChecked : ui::vbUnchecked);
        b_Rezoliucija.Text(r.Priedo_ID);
    });
    const std::string& vardai = r.Tik_vardas;
    run_step("Iraso_rodymas 7: responsible", [&] {
        if (!r.Laisvas_irasas2.empty() && leading_number(r.Laisvas_irasas2) > 0) {
            registration::Asmenu_rodymas(view, b_Darbuotojas(1), r.Laisvas_irasas2, 2, Eilute_l,
                                         entry_values.Asmenys_2, registration::Entry_control::m_Pastabos, 0);
            return;
        }
        // The people of a record shown before (or of the listing's last row)
        // must not become this letter's once "Nėra" is unticked.
        entry_values.Asmenys_2.assign(1, Asmuo{});
        m_Pastabos.Caption(text::length(vardai) > 4 ? text::mid(vardai, 5) : "");
    });
    run_step("Iraso_rodymas 7: names", [&] {
        m_Pastabos.Enabled(vardai.empty());
        v_Nera(0).Enabled(vardai.empty());
        v_Nera(0).Value(m_Pastabos.Caption().empty() ? ui::vbChecked : ui::vbUnchecked);
    });
    run_step("Iraso_rodymas 7: attachments",
             [&] { registration::Priedu_rodymas(view, r.Bylos_pavadinimas, r.FTP_failo_ID); });
    run_step("Iraso_rodymas 7: project", [&] { b_Projektas(7).Text(r.Projekto_ID); });
}

}  // namespace velmora
