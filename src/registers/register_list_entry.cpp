// The register list's entries: new entry, edit, cancel, save, delete, and the
// input rules of the entry fields.

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "common/close_question.h"
#include "common/combo_list_helpers.h"
#include "common/error_box.h"
#include "common/first_field_focus.h"
#include "common/list_editor.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/auxiliary_lists.h"
#include "data/data_values.h"
#include "data/list_filler.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/register_list.h"
#include "data/registration_values.h"
#include "data/store_transaction.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "registers/register_list_window.h"

namespace velmora {

namespace {

// Messages of the entry commands.

// Registers that may be electronic or linked to a case index: the kinds with a menu template.
constexpr std::array<std::int32_t, 13> kRegistru_tipai = {1, 2, 3, 4, 7, 8, 10, 32, 38, 39, 40, 44, 60};

// The identifier's longest form that the write takes.
constexpr std::size_t kIdentifikatoriaus_ilgis = 10;

bool is_register_kind(const std::string& identifier) {
    const double value = Null_pakeitimas(0, Variant(identifier)).to_double();
    return std::any_of(kRegistru_tipai.begin(), kRegistru_tipai.end(),
                       [&](std::int32_t kind) { return value == kind; });
}

bool question(int text, int default_button, std::optional<std::string> title = std::nullopt) {
    return ui::MsgBox(Pranesimas(text), ui::Buttons::YesNo, ui::Icon::Question, std::move(title),
                      default_button) == ui::Answer::Yes;
}

// The store's answer when a renumbering would take the row of a register
// that holds documents.
using savi_pranesimai::kPerrasyti_negalima;
using savi_pranesimai::kPerrasyti_nezinoma;

std::int32_t number_of(const std::string& text) {
    return static_cast<std::int32_t>(std::lround(Null_pakeitimas(0, Variant(text)).to_double()));
}

// The entry's fields that keep digits or picks only.
bool keeps_letters(const ui::Control& c) {
    constexpr std::string_view kNo_letters[] = {"t_Eilutes_numeris", "t_Identifikatorius", "b_Bylos_numeris"};
    return std::find(std::begin(kNo_letters), std::end(kNo_letters), c.Name()) == std::end(kNo_letters);
}

}  // namespace

void frm_reg_Registru_sarasas::v_Nauja_Click() {
    auto& m = module_values();
    if (m.mBlokuoti_ivykius) return;
    if (v_Nauja.Value() != ui::vbChecked) {
        // Unticking leaves the entry: one typed is asked about first, as the
        // close asks ("Taip" saves it, "Atšaukti" keeps it and the box ticked).
        if (Naujas_tf && !Naujas_tuscias()) {
            m.mBlokuoti_ivykius = true;
            run_list_step("v_Nauja: kept", [&] { v_Nauja.Value(ui::vbChecked); });
            m.mBlokuoti_ivykius = false;
            if (!Uzdarymo_klausimas([this] { return m_Issaugoti_Click(); }, [] {})) return;
        }
        cancel_entry();
        return;
    }
    Ankstesne_eilute_l = Pasirinkta_eilute_l;
    Naujas_tf = true;
    data_values().mPakeista = false;
    Mygtuku_busena();
    Laukeliu_valymas();
    Naujas_numeris();
    focus_entry();
}

bool frm_reg_Registru_sarasas::Naujas_tuscias() const {
    return text::trim(t_Pavadinimas.Text()).empty() && text::trim(t_Identifikatorius.Text()).empty() &&
           text::trim(t_Pastabos.Text()).empty();
}

void frm_reg_Registru_sarasas::focus_entry() {
    run_list_step("focus", [&] { focus_first_typed_field(*this, keeps_letters); });
}

// A new entry of the current year also joins the years formed after it, so
// the store numbers it above their registers too: the proposal counts them,
// else the list would show a number the store did not give.
std::int32_t frm_reg_Registru_sarasas::later_years_highest_number() {
    const std::int32_t shown = whole_number_of(Variant(Metai_t));
    if (shown != current_year()) return 0;
    std::int32_t highest = 0;
    run_list_step("later years", [&] {
        if (!Saraso_skaitymas(module_values().mImones_ID, "")) return;
        const auto rows = data_values().mRinkinys;
        for (rows->move_first(); !rows->eof(); rows->move_next()) {
            const std::string years = text_of(rows->field(10)) + "," + text_of(rows->field(11));
            for (const std::string& year : text::split(years, ","))
                if (whole_number_of(Variant(year)) > shown)
                    highest = std::max(highest, whole_number_of(rows->field(1)));
        }
        rows->close();
    });
    return highest;
}

void frm_reg_Registru_sarasas::Naujas_numeris() {
    Didziausias_numeris_l = std::max(Didziausias_numeris_l, later_years_highest_number());
    ++Didziausias_numeris_l;
    run_list_step("Naujas_numeris", [&] { t_Eilutes_numeris.Text(std::to_string(Didziausias_numeris_l)); });
}

void frm_reg_Registru_sarasas::m_Redaguoti_Click() {
    Ankstesne_eilute_l = Pasirinkta_eilute_l;
    Redaguojamas_ID_l = Saraso_ID_l;
    Redaguojamo_versija_l = Versijos_.Versija(Redaguojamas_ID_l);
    const ui::ListItem* item = lv_Sarasas.SelectedItem();
    Elektroninis_tf = item && item->SubItems(kElektroninis) == "+";
    Redagavimas_tf = true;
    Mygtuku_busena();
    focus_entry();
}

void frm_reg_Registru_sarasas::m_Atsaukti_Click() {
    cancel_entry();
}

void frm_reg_Registru_sarasas::cancel_entry() {
    auto& m = module_values();
    if (Naujas_tf) {
        m.mBlokuoti_ivykius = true;
        run_list_step("cancel: v_Nauja", [&] { v_Nauja.Value(ui::vbUnchecked); });
        m.mBlokuoti_ivykius = false;
        --Didziausias_numeris_l;  // the proposed number was not used
    }
    Naujas_tf = Redagavimas_tf = Elektroninis_tf = false;
    Atsaukimas_tf = true;
    if (std::exchange(Pasenes_tf, false)) {
        show_stored(Redaguojamas_ID_l);
    } else {
        Pasirinkta_eilute_l = select_row(Ankstesne_eilute_l);
        Eilutes_rodymas();
    }
    Mygtuku_busena();
    Atsaukimas_tf = false;
}

void frm_reg_Registru_sarasas::other_clerks_change(Kito_veiksmas Veiksmas, std::int32_t ID_l,
                                                   std::int32_t Atsakymas_l) {
    std::string vardas;
    if (const ui::ListItem* item = lv_Sarasas.SelectedItem())
        vardas = " „" + item->Text() + ". " + item->SubItems(kPavadinimas) + "“";
    Kito_pakeitimo_pranesimas(
        {"Registrą" + vardas, "registras", "registro", "registrą", false, "Atšaukti", "iš sąrašo"}, Veiksmas,
        "registers", ID_l, Atsakymas_l);
}

void frm_reg_Registru_sarasas::show_stored(std::int32_t ID_l) {
    Saraso_inicializacija();
    const auto& items = lv_Sarasas.ListItems();
    const std::string id = std::to_string(ID_l);
    for (int i = 1; i <= items.Count(); ++i)
        if (items.Item(i).SubItems(kID) == id) Ankstesne_eilute_l = i;
    if (items.Count() > 0) {
        Pasirinkta_eilute_l = select_row(Ankstesne_eilute_l);
        Eilutes_rodymas();
    }
}

bool frm_reg_Registru_sarasas::m_Issaugoti_Click() {
    auto& m = module_values();
    auto& r = registration_values();
    run_list_step("m_Issaugoti: t_Pavadinimas", [&] { Laukelio_pirma_didzioji(t_Pavadinimas); });
    if (t_Pavadinimas.Text().empty()) {
        Klaidos_pranesimas(kTuscias_pavadinimas);
        return false;
    }
    if (t_Identifikatorius.Text().empty()) {
        Klaidos_pranesimas(kTuscias_identifikatorius);
        return false;
    }
    const bool kind = is_register_kind(t_Identifikatorius.Text());
    if (v_Elektroninis.Value() == ui::vbChecked && !kind) {
        if (!question(kNegali_buti_elektroniniu, 1)) return false;
        run_list_step("m_Issaugoti: v_Elektroninis", [&] { v_Elektroninis.Value(ui::vbUnchecked); });
    }
    if (v_Priristas.Value() == ui::vbChecked && !kind) {
        if (!question(kNegalima_priristi, 1)) return false;
        run_list_step("m_Issaugoti: v_Priristas", [&] { v_Priristas.Value(ui::vbUnchecked); });
    }
    std::int32_t byla = kept_link(kind);
    if (v_Priristas.Value() == ui::vbChecked)
        run_list_step("m_Issaugoti: b_Bylos_numeris", [&] {
            if (b_Bylos_numeris.ListIndex() < 0)
                Parinkti_pagal_teksta(b_Bylos_numeris, b_Bylos_numeris.Text(), true, false, false);
            byla = Pasirinkto_ID(b_Bylos_numeris);
        });

    // The write takes ten characters of the identifier: a longer one is cut
    // here, so that the list shows what was saved.
    std::string identifier = t_Identifikatorius.Text();
    if (text::length(identifier) > kIdentifikatoriaus_ilgis) {
        identifier = text::left(identifier, kIdentifikatoriaus_ilgis);
        run_list_step("m_Issaugoti: t_Identifikatorius", [&] { t_Identifikatorius.Text(identifier); });
    }
    std::int32_t written = 0;
    // The register of `ID_l` is written, only as it was read (`Versija_l`):
    // not over another clerk's write or delete made since. Version -1 sends
    // no ID: a new register.
    const auto write = [&](std::int32_t number, std::int32_t ID_l, std::int32_t Versija_l) {
        std::int32_t id = 0, version = 0;
        run_list_step("Saraso_iraso_irasymas", [&] {
            id = Saraso_iraso_irasymas(number, t_Pavadinimas.Text(), identifier, byla,
                                       r.mPagalbines_ID[kLaikotarpiai], r.mPagalbines_ID[kAtsakingi],
                                       t_Pastabos.Text(), v_Elektroninis.Value() == ui::vbChecked,
                                       m.mModifikatorius, m.mImones_ID, Metai_t, ID_l, Versija_l, &version);
        });
        if (id > 0) Versijos_.Irasyta(id, version);
        written = id;
        return id;
    };
    // Refused for another clerk's write: told, the typed values stay in edit mode.
    const auto refused = [&](std::int32_t answer) {
        if (answer != kIrasas_pakeistas_kito && answer != kIrasas_istrintas_kito) return false;
        Pasenes_tf = true;
        other_clerks_change(Kito_veiksmas::Issaugoti, Redaguojamas_ID_l, answer);
        return true;
    };

    if (Redagavimas_tf) {
        const std::int32_t change = Pakeitimu_patikra();
        // A new number replaces the entry: the old one's delete and the new
        // one's save are stored together or not at all, so that a crash or a
        // lost connection between them never leaves the list without the
        // register. A refused delete writes nothing, and its question is
        // asked outside the transaction.
        // The register written: the edited one, by its ID. When it cannot give
        // up its number (it holds documents) and the clerk has a new one made,
        // the overwritten register takes the values, or else a new register.
        std::int32_t target = Redaguojamas_ID_l, target_version = Redaguojamo_versija_l;
        std::optional<StoreTransaction> together;
        if (change == 2) {
            together.emplace();
            if (!together->intact() || !delete_overwritten()) return false;
            std::string answer;
            run_list_step("Saraso_iraso_trinimas", [&] {
                answer = Saraso_iraso_trinimas(Redaguojamas_ID_l, m.mModifikatorius, Redaguojamo_versija_l);
            });
            if (text::length(answer) != 2) {
                together.reset();
                if (refused(Kito_pakeitimo_atsakymas(answer))) return false;
                Klaidos_pranesimas(kIndekso_keisti_negalima);
                if (!question(kKurti_nauja, 2, Pranesimas(kRedagavimas))) {
                    Pasirinkta_eilute_l = select_row(Pasirinkta_eilute_l);
                    return false;
                }
                target = Perrasomas_ID_l;
                target_version = Perrasomas_ID_l > 0 ? Versijos_.Versija(Perrasomas_ID_l) : -1;
            }
        }
        if (change <= 0) {
            Pasirinkta_eilute_l = select_row(Pasirinkta_eilute_l);
            return false;
        }
        std::int32_t saved = write(number_of(t_Eilutes_numeris.Text()), target, target_version);
        // A save the store refused takes the delete back with it.
        if (together && !(saved > 0 && together->commit())) {
            together.reset();
            if (saved > 0) saved = written = 0;
        }
        // Another clerk gave the number to another register meanwhile.
        if (saved == kNumeris_uzimtas) {
            number_taken(t_Eilutes_numeris.Text());
            return false;
        }
        if (refused(saved)) return false;
        // Nothing was stored (the failure was told): the typed values stay.
        if (saved <= 0) return false;
        Redagavimas_tf = Elektroninis_tf = false;
        Mygtuku_busena();
        Saraso_ID_l = saved;
        Priristu_bylu_ID[saved] = byla;
        if (change == 2) {
            Rodyti_pirma_tf = false;
            Saraso_inicializacija();
            Ankstesne_eilute_l = Pasirinkta_eilute_l;
            Rodyti_pirma_tf = true;
            // The saved entry stays the current register (the read cleared it).
            if (saved > 0) Saraso_ID_l = saved;
        } else {
            Eilutes_atnaujinimas(Pasirinkta_eilute_l);
            // The row may have moved in the list's order: the selection follows the entry.
            Ankstesne_eilute_l = ID_eilute(saved);
            Pasirinkta_eilute_l = select_row(Ankstesne_eilute_l);
        }
    } else if (Naujas_tf) {
        // Nothing stored is never told as registered: the failure was told,
        // and the typed entry stays to be saved again.
        const std::int32_t saved = write(0, 0, -1);
        if (saved <= 0) return false;
        Saraso_ID_l = saved;
        Priristu_bylu_ID[Saraso_ID_l] = byla;
        ui::MsgBox(Pranesimas(kNaujas_irasas_uzregistruotas));
        Eilutes_atnaujinimas(0);
        // A cancel returns to the entry saved last, wherever the order put it.
        Ankstesne_eilute_l = ID_eilute(Saraso_ID_l);
        Laukeliu_valymas();
        Naujas_numeris();
        focus_entry();  // the next entry is typed at once
    } else {
        return false;
    }
    run_list_step("Pagalbines_populiarinimas", [&] {
        Pagalbines_populiarinimas(r.mPagalbines_ID[kLaikotarpiai]);
        Pagalbines_populiarinimas(r.mPagalbines_ID[kAtsakingi]);
    });
    return written > 0;
}

std::int32_t frm_reg_Registru_sarasas::kept_link(bool kind) const {
    if (!Redagavimas_tf || !kind || v_Priristas.Value() == ui::vbChecked) return 0;
    const ui::ListItem* item = lv_Sarasas.SelectedItem();
    if (!item || !item->SubItems(kPriristas_BI).empty()) return 0;  // shown, so unticked on purpose
    const auto link = Priristu_bylu_ID.find(Redaguojamas_ID_l);
    return link == Priristu_bylu_ID.end() ? 0 : link->second;
}

bool frm_reg_Registru_sarasas::may_overwrite(std::int32_t Eilute_l) {
    const ui::ListItem& item = lv_Sarasas.ListItems().Item(Eilute_l);
    const std::int32_t id = whole_number_of(Variant(item.SubItems(kID)));
    if (id == Redaguojamas_ID_l) return true;
    std::int32_t count = -1;
    run_list_step("Saraso_iraso_dokumentai", [&] { count = Saraso_iraso_dokumentai(id); });
    if (count == 0) return true;
    const std::string text = "Registro „" + padded(number_of(item.Text()), 2) + ". " +
                             item.SubItems(kPavadinimas) +
                             (count > 0 ? kPerrasyti_negalima + std::to_string(count) : kPerrasyti_nezinoma);
    ui::MsgBox(text, ui::Buttons::Ok, ui::Icon::Critical, Pranesimas(kKlaida));
    return false;
}

bool frm_reg_Registru_sarasas::number_taken(const std::string& Numeris_t) {
    const std::int32_t number = number_of(Numeris_t);
    struct Row {
        std::int32_t id;
        std::string name;
        std::vector<std::string> years;  // on and switched off
    };
    std::vector<Row> rows;
    run_list_step("number_taken", [&] {
        if (!Saraso_skaitymas(module_values().mImones_ID, "")) return;
        const auto set = data_values().mRinkinys;
        for (set->move_first(); !set->eof(); set->move_next()) {
            const std::int32_t id = whole_number_of(set->field(0));
            if (id != Redaguojamas_ID_l && whole_number_of(set->field(1)) != number) continue;
            std::vector<std::string> years;
            for (const int c : {10, 11})
                for (const std::string& year : text::split(text_of(set->field(c)), ","))
                    if (!year.empty()) years.push_back(year);
            rows.push_back({id, text_of(set->field(2)), std::move(years)});
        }
        set->close();
    });
    // The edited register's years, and the year it is saved in.
    std::vector<std::string> own{Metai_t};
    for (const Row& row : rows)
        if (row.id == Redaguojamas_ID_l) own.insert(own.end(), row.years.begin(), row.years.end());
    for (const Row& row : rows) {
        if (row.id == Redaguojamas_ID_l) continue;
        std::vector<std::string> shared;
        for (const std::string& year : row.years)
            if (std::find(own.begin(), own.end(), year) != own.end()) shared.push_back(year);
        if (shared.empty()) continue;
        std::sort(shared.begin(), shared.end());
        std::string years;
        for (const std::string& year : shared) years += (years.empty() ? "" : ", ") + year;
        Klaidos_tekstas(std::string(savi_pranesimai::kNumeris) + std::to_string(number) +
                        savi_pranesimai::kNumeris_skirtas + row.name + "“ (" + years +
                        savi_pranesimai::kNurodykite_kita_numeri);
        return true;
    }
    return false;
}

bool frm_reg_Registru_sarasas::delete_overwritten() {
    if (Perrasomas_ID_l <= 0) return true;
    std::string answer;
    run_list_step("Saraso_iraso_trinimas: overwritten", [&] {
        answer = Saraso_iraso_trinimas(Perrasomas_ID_l, module_values().mModifikatorius,
                                       Versijos_.Versija(Perrasomas_ID_l));
    });
    if (text::length(answer) == 2) return true;
    if (const std::int32_t other = Kito_pakeitimo_atsakymas(answer)) {
        Pasenes_tf = true;
        other_clerks_change(Kito_veiksmas::Issaugoti, Perrasomas_ID_l, other);
    } else {
        Klaidos_pranesimas(kIstrinti_negalima);
    }
    return false;
}

std::int32_t frm_reg_Registru_sarasas::ID_eilute(std::int32_t ID_l) {
    const auto& items = lv_Sarasas.ListItems();
    const std::string id = std::to_string(ID_l);
    for (int i = 1; i <= items.Count(); ++i)
        if (items.Item(i).SubItems(kID) == id) return i;
    return items.Count();
}

std::int32_t frm_reg_Registru_sarasas::Pakeitimu_patikra() {
    const ui::ListItem* item = lv_Sarasas.SelectedItem();
    if (!item) return 0;
    const bool renumbered = item->Text() != t_Eilutes_numeris.Text();
    Perrasomas_ID_l = 0;
    if (const std::int32_t taken = renumbered ? Numerio_eilute(t_Eilutes_numeris.Text()) : 0; taken > 0) {
        if (!may_overwrite(taken) || !question(kNumeris_jau_yra, 2)) return -1;
        const std::int32_t id = whole_number_of(Variant(lv_Sarasas.ListItems().Item(taken).SubItems(kID)));
        if (id != Redaguojamas_ID_l) Perrasomas_ID_l = id;
    } else if (renumbered && number_taken(t_Eilutes_numeris.Text())) {
        return -1;
    }
    if (renumbered) return 2;
    return Laukai_kaip_eiluteje(*item) ? 0 : 1;
}

bool frm_reg_Registru_sarasas::Laukai_kaip_eiluteje(const ui::ListItem& Eilute) const {
    return Eilute.SubItems(kPavadinimas) == t_Pavadinimas.Text() &&
           Eilute.SubItems(kIdentifikatorius) == t_Identifikatorius.Text() &&
           Eilute.SubItems(kPriristas_BI).empty() != (v_Priristas.Value() == ui::vbChecked) &&
           Eilute.SubItems(kLaikotarpis) == b_Laikotarpis.Text() &&
           Eilute.SubItems(kAtsakingas) == b_Atsakingas.Text() &&
           (Eilute.SubItems(kElektroninis) == "+") == (v_Elektroninis.Value() == ui::vbChecked) &&
           Eilute.SubItems(kPastabos) == t_Pastabos.Text();
}

bool frm_reg_Registru_sarasas::Redagavimas_tuscias() const {
    const ui::ListItem* item = lv_Sarasas.SelectedItem();
    return item && item->Text() == t_Eilutes_numeris.Text() && Laukai_kaip_eiluteje(*item);
}

void frm_reg_Registru_sarasas::Eilutes_atnaujinimas(std::int32_t Eilute_l) {
    run_list_step("Eilutes_atnaujinimas", [&] {
        auto& items = lv_Sarasas.ListItems();
        const std::string number = t_Eilutes_numeris.Text();
        ui::ListItem& item =
            Eilute_l <= 0 || Eilute_l > items.Count() ? items.Add(number) : items.Item(Eilute_l);
        item.Text(number);
        item.SubItems(kPavadinimas, t_Pavadinimas.Text());
        item.SubItems(kIdentifikatorius, t_Identifikatorius.Text());
        item.SubItems(kLaikotarpis, b_Laikotarpis.Text());
        item.SubItems(kAtsakingas, b_Atsakingas.Text());
        const bool linked = v_Priristas.Value() == ui::vbChecked;
        item.SubItems(kPriristas_BI, linked ? b_Bylos_numeris.Text() : "");
        item.SubItems(kElektroninis, v_Elektroninis.Value() == ui::vbChecked ? "+" : "");
        item.SubItems(kPastabos, t_Pastabos.Text());
        item.SubItems(kID, std::to_string(Saraso_ID_l));
        item.SubItems(kNumeris_rusiavimui, padded(number_of(number), 3));
        // An added row's sort keys are written after it took its place: sort
        // again, so that the list keeps its order.
        if (lv_Sarasas.Sorted()) lv_Sarasas.Sorted(true);
    });
}

void frm_reg_Registru_sarasas::m_Trinti_Click() {
    if (!question(kAr_isitikines, 2)) return;
    std::string answer;
    const std::int32_t id = Saraso_ID_l;
    const std::int32_t version = Redagavimas_tf ? Redaguojamo_versija_l : Versijos_.Versija(id);
    run_list_step("Saraso_iraso_trinimas",
                  [&] { answer = Saraso_iraso_trinimas(id, module_values().mModifikatorius, version); });
    if (const std::int32_t other = Kito_pakeitimo_atsakymas(answer)) {
        // Another clerk changed the register (it stays, shown as stored) or deleted it.
        other_clerks_change(Kito_veiksmas::Trinti, id, other);
        if (Redagavimas_tf) cancel_entry();
        show_stored(id);
        Mygtuku_busena();
        return;
    }
    if (text::length(answer) != 2) {
        Klaidos_pranesimas(kIstrinti_negalima);
        return;
    }
    run_list_step("m_Trinti: Remove", [&] {
        if (ui::ListItem* item = lv_Sarasas.SelectedItem()) lv_Sarasas.ListItems().Remove(item->Index());
    });
    if (lv_Sarasas.ListItems().Count() > 0) {
        Pasirinkta_eilute_l = select_row(Pasirinkta_eilute_l);
        Eilutes_rodymas();
    } else {
        Saraso_ID_l = -1;
        Laukeliu_valymas();
    }
    Mygtuku_busena();
}

void frm_reg_Registru_sarasas::t_Identifikatorius_KeyPress(int& KeyAscii) {
    if (KeyAscii == ',') KeyAscii = '.';
    if (KeyAscii == ui::vbKeyBack || KeyAscii == '.' || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    KeyAscii = 0;
}

void frm_reg_Registru_sarasas::t_Pavadinimas_LostFocus() {
    run_list_step("t_Pavadinimas_LostFocus", [&] { Laukelio_pirma_didzioji(t_Pavadinimas); });
}

void frm_reg_Registru_sarasas::t_Pastabos_LostFocus() {
    run_list_step("t_Pastabos_LostFocus", [&] { Laukelio_pirma_didzioji(t_Pastabos); });
}

void frm_reg_Registru_sarasas::b_Bylos_numeris_KeyPress(int& KeyAscii) {
    KeyAscii = 0;
}

void frm_reg_Registru_sarasas::b_Laikotarpis_Click() {
    aux_combo_click(kLaikotarpiai, b_Laikotarpis);
}
void frm_reg_Registru_sarasas::b_Atsakingas_Click() {
    aux_combo_click(kAtsakingi, b_Atsakingas);
}

void frm_reg_Registru_sarasas::aux_combo_click(int list, ui::ComboBox& combo) {
    const int index = combo.ListIndex();
    std::int32_t id = 0;
    run_list_step("aux combo Click", [&] { id = index >= 0 ? combo.ItemData(index) : 0; });
    registration_values().mPagalbines_ID[static_cast<std::size_t>(list)] = id;
}

void frm_reg_Registru_sarasas::b_Laikotarpis_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == ui::vbKeyReturn) b_Laikotarpis_LostFocus();
    if (Redaktoriaus_klavisas(KeyCode, Shift) && z_Laikotarpis.Enabled()) z_Laikotarpis_Click();
}
void frm_reg_Registru_sarasas::b_Atsakingas_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == ui::vbKeyReturn) b_Atsakingas_LostFocus();
    if (Redaktoriaus_klavisas(KeyCode, Shift) && z_Atsakingas.Enabled()) z_Atsakingas_Click();
}
void frm_reg_Registru_sarasas::b_Laikotarpis_LostFocus() {
    aux_combo_lost_focus(kLaikotarpiai, b_Laikotarpis);
}
void frm_reg_Registru_sarasas::b_Atsakingas_LostFocus() {
    aux_combo_lost_focus(kAtsakingi, b_Atsakingas);
}

// A typed text that the list lacks joins it at once, and the combo chooses it;
// an emptied combo chooses nothing.
void frm_reg_Registru_sarasas::aux_combo_lost_focus(int list, ui::ComboBox& combo) {
    if (combo.ListIndex() >= 0) return;
    auto& r = registration_values();
    r.mPogrupis = list;
    if (Istustintas_laukelis(combo, list)) return;
    run_list_step("aux combo: capital", [&] { Laukelio_pirma_didzioji(combo); });
    run_list_step("Pagalbines_registracija_VB", [&] {
        Pagalbines_registracija_VB(combo.Text(), 0, list, module_values().mImones_ID, 0, false);
    });
    r.mPagalbines_ID[static_cast<std::size_t>(list)] = 0;
    run_list_step("aux combo: fill", [&] { Pagalbiniu_saraso_uzpildymas(combo, list, 0, true, false); });
}

}  // namespace velmora
