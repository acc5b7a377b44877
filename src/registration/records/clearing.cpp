// Clearing the entry fields for a new record, an empty listing or a search mask.

#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "registration/records/display_steps.h"
#include "registration/records/kind_clearing.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr ui::Color kBalta = 0xFFFFFF;

}  // namespace

void frm_reg_Registras::Laukeliu_isvalymas() {
    auto& m = module_values();
    auto& r = registration_values();
    const std::int32_t k = m.mRegistro_tipas;
    const bool supply = k == registration::kTiekimo_sutartys;
    const auto tick = [](ui::CheckBox& box, bool on) { box.Value(on ? ui::vbChecked : ui::vbUnchecked); };

    entry_values.Pasirinkimas.assign(1, Asmuo{});
    entry_values.Asmenys_1 = entry_values.Asmenys_2 = entry_values.Issiuntimo_budai =
        entry_values.Pasirinkimas;
    // A picker left open shows the emptied people: a tick left from the
    // record before would be taken off by the clerk's next click.
    run_step("Laukeliu_isvalymas: picker", [&] {
        if (!lv_Isklotine.Checkboxes()) return;
        auto& rows = lv_Isklotine.ListItems();
        for (int n = 1; n <= rows.Count(); ++n) rows(n).Checked(false);
    });
    // A new vacation order holds only the vacationers ticked for it.
    if (record_values.Naujas_irasas_tf && k == registration::kAtostogu_isakymai)
        Nauju_atostogaujanciu_lentele();
    document_values.Prisegimo_katalogas_t = Katalogo_pavadinimas_pagal_ID(0);
    document_values.Prisegto_failo_vardas_t.clear();

    run_step("Laukeliu_isvalymas: number", [&] {
        if (!r.mFiltras && !record_values.Naujas_irasas_tf) t_Data_nuo(0).Text("");
        t_Laisvas_indeksas.Text("");
        if (supply) {
            tick(v_Laisva_forma, true);
            tick(v_Bylos_numeris, false);
            return;
        }
        if (record_values.Naujas_irasas_tf) {
            const std::string siandien = short_date_text(settings::today());
            if (t_Data_nuo(0).Text() != siandien) t_Data_nuo(0).Text(siandien);
        } else {
            t_Iraso_numeris.Text("");
            Yra_indeksiukas_tf = false;
        }
        // The number form is set before the number is taken, so that the
        // reservation holds the number the window then shows; the boxes' own
        // Clicks take no number or sub-number meanwhile.
        const bool guard = m.mBlokuoti_ivykius;
        m.mBlokuoti_ivykius = true;
        tick(v_Indeksiukas, Yra_indeksiukas_tf);
        tick(v_Laisva_forma, false);
        m.mBlokuoti_ivykius = guard;
        tick(v_Bylos_numeris, true);
    });

    run_step("Laukeliu_isvalymas: files", [&] {
        b_Failo_vardas.Clear();
        b_Failo_vardas.Text("");
    });
    run_step("Laukeliu_isvalymas: case file", [&] {
        if (!Be_bylos_tf) {
            const auto byla = Registro_byla_l.find(k);
            Parinkti_pagal_ID(b_Bylos_numeris, byla == Registro_byla_l.end() ? 0 : byla->second, true, true);
        }
        v_Bylos_numeris.Enabled(!supply && Be_bylos_tf);
        v_Laisva_forma.Enabled(!supply);
        b_Bylos_numeris.Enabled(Be_bylos_tf);
        z_Bylos_numeris.Enabled(Be_bylos_tf);
    });
    // A new record's number and reservation; the supply register's running
    // number too, but only for a new record: outside new mode a reservation
    // would be held for nothing, and the shown record would become it.
    // The number box opens again only for a date ahead, as when the date is left.
    if (record_values.Naujas_irasas_tf) {
        run_step("Laukeliu_isvalymas: number box", [&] { t_Iraso_numeris.Enabled(false); });
        Numerio_rezervacijos_atnaujinimas(0);
    }

    registration::Display_view view = registration::display_view(*this);
    registration::Rusies_isvalymas(view, k);
    entry_values.Pamirsti_paslepta();
    run_step("Laukeliu_isvalymas: former employees",
             [&] { registration::Buvusiu_darbuotoju_salinimas(view); });
    if (k == registration::kDarbo_sutartys) Sutarties_kodu_pradzia();

    run_step("Laukeliu_isvalymas: active field", [&] {
        if (ui::ComboBox* active = combo_of(r.mAktyvus_laukas)) active->BackColor(kBalta);
    });
    Priedu_mygtuku_busena(record_values.Naujas_irasas_tf || record_values.Redagavimas_tf || r.mFiltras);
}

}  // namespace velmora

namespace velmora {

std::vector<std::string> frm_reg_Registras::Iraso_vaizdas() const {
    std::vector<std::string> seen;
    for (const ui::Control* c : Controls()) {
        // The pager's page box is the list's, not the record's: a page turned
        // is no typing; nor is the group a picker shows its people from.
        if (c == &t_Lapo_numeris || c == &b_Darbuotoju_grupe) continue;
        if (const auto* box = dynamic_cast<const ui::EditBox*>(c))
            seen.push_back(c->Name() + "=" + box->Text());
        else if (const auto* tick = dynamic_cast<const ui::CheckBox*>(c))
            seen.push_back(c->Name() + "=" + std::to_string(tick->Value()));
    }
    // The record's people, each by ID and name (one ticked in place of nobody
    // keeps a list's length); nobody is nobody whatever its ID reads. The
    // working selection is a picker's, not the record's: ticks go on into
    // these, and a picker opened copies one of them into it.
    for (const Asmenu_lentele* people :
         {&entry_values.Asmenys_1, &entry_values.Asmenys_2, &entry_values.Issiuntimo_budai}) {
        std::string ids;
        for (const Asmuo& person : *people)
            if (!person.Vardas.empty() || leading_number(person.ID) != 0)
                ids += person.ID + "|" + person.Vardas + ";";
        seen.push_back(ids);
    }
    for (const std::size_t n : {document_values.Priedu_lentele.size(),
                                static_cast<std::size_t>(entry_values.Atostogaujanciu_virsus_l + 1)})
        seen.push_back(std::to_string(n));
    return seen;
}

}  // namespace velmora
