// Saving and deleting groups and case files.

#include <functional>
#include <optional>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/error_box.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/case_plan.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "data/store_transaction.h"
#include "data/text_helpers.h"
#include "plan/plan_helpers.h"
#include "plan/plan_values.h"
#include "plan/plan_window.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace velmora {

namespace {

constexpr std::int32_t kGrupe = 1, kSu_indeksu = 0, kBe_indekso = -1;

// Why an index in use cannot be taken: "Bylos „1.1“ perrašyti negalima: ...".
using savi_pranesimai::kUzimta_byla;
using savi_pranesimai::kUzimtos_bylos_dokumentai;

std::string listed(std::string index) {
    if (index.empty() || index.back() != '.') index += ".";
    return index;
}

bool question(int text, int title) {
    return ui::MsgBox(Pranesimas(text), ui::Buttons::YesNo, ui::Icon::None, Pranesimas(title), 2) ==
           ui::Answer::Yes;
}

void information(int text, int title) {
    ui::MsgBox(Pranesimas(text), ui::Buttons::Ok, ui::Icon::None, Pranesimas(title));
}

bool overwrite_question(int title) {
    return ui::MsgBox(Pranesimas(kByla_jau_yra), ui::Buttons::YesNo, ui::Icon::Critical, Pranesimas(title),
                      2) == ui::Answer::Yes;
}

std::int32_t chosen(std::int32_t list) {
    return registration_values().mPagalbines_ID[static_cast<std::size_t>(list)];
}

// The list's row of a case file (by its ID), null when the list shows
// another group.
ui::ListItem* row_of(ui::ListView& list, std::int32_t id) {
    const auto& items = list.ListItems();
    for (int i = 1; i <= items.Count(); ++i)
        if (whole_number_of(items(i).SubItems(plan::kID_stulpelis)) == id) return &items(i);
    return nullptr;
}

// An edit that names a case file anew replaces it: the old one's delete and
// the new one's save are stored together or not at all, so that a crash or a
// lost connection between them never leaves the plan without the case file.
// `remove` gives the delete's answer; one not done is handled by
// `not_removed` outside the transaction (another clerk's change told, an
// index that cannot go told or asked about), and false from it ends the save:
// nullopt. `save` gives the store's answer (the saved ID or its refusal); a
// save not stored takes the delete back with it.
std::optional<std::int32_t> replaced(bool replace, const std::function<std::string()>& remove,
                                     const std::function<bool(const std::string&)>& not_removed,
                                     const std::function<std::int32_t()>& save) {
    std::optional<StoreTransaction> together;
    if (replace) {
        together.emplace();
        if (!together->intact()) return 0;
        const std::string answer = remove();
        if (!answer_means_done(answer)) {
            together.reset();
            if (!not_removed(answer)) return std::nullopt;
        }
    }
    const std::int32_t id = save();
    if (together && !(id > 0 && together->commit())) return id > 0 ? 0 : id;
    return id;
}

}  // namespace

bool frm_reg_bylos::m_Issaugoti_Click() {
    return Darbas_su_grupem_tf ? Grupes_saugojimas() : Bylos_saugojimas();
}

bool frm_reg_bylos::Grupes_saugojimas() {
    auto& m = module_values();
    auto& p = plan_values();
    const std::string title = text::upper(text::trim(b_Grupes_antraste.Text()));
    plan::step("Grupes_saugojimas: title", [&] { b_Grupes_antraste.Text(title); });
    if (title.empty()) {
        Klaidos_pranesimas(kTuscia_antraste);
        return false;
    }
    bool written = true;  // a write the store refused makes it false
    auto save = [&] {
        written = Bylos_irasymas(t_Grupes_indeksas.Text(), title, 0, m.mModifikatorius, Metai_t, m.mImones_ID,
                                 0, 0, 0, Metai_t, kGrupe) > 0;
    };
    if (Redagavimas_tf) {
        // Ended first: the row chosen again below is no person's choice
        // that leaves the edit.
        Redagavimas_tf = false;
        plan::step("Grupes_saugojimas: edit", [&] {
            if (title != b_Grupes_antraste.List(Grupes_eilute_l)) save();
            b_Grupes_antraste.List(Grupes_eilute_l, title);
            b_Grupes_antraste.ListIndex(Grupes_eilute_l);
        });
        p.mGrupes_ID = -2;
        b_Grupes_antraste_Click();
        Valdikliu_busenos();
        return written;
    }
    save();
    // Nothing stored (the failure was told) is never told as registered.
    if (!written) return false;
    information(kNaujas_irasas_uzregistruotas, kNauja_grupe);
    Grupiu_uzkrovimas();
    Grupes_eilute_l = b_Grupes_antraste.ListCount() - 1;
    Didziausias_grupes_numeris_l = std::max(Didziausias_grupes_numeris_l, Naujos_grupes_numeris_l);
    if (!Naujo_indekso_parinkimas(false)) {
        plan::step("Grupes_saugojimas: last group", [&] { b_Grupes_antraste.ListIndex(Grupes_eilute_l); });
        v_Nauja.Value(ui::vbUnchecked);
    } else {
        Pirmo_lauko_fokusas();
    }
    return written;
}

bool frm_reg_bylos::Bylos_saugojimas() {
    auto& m = module_values();
    auto& p = plan_values();
    const bool be_indekso = v_Be_indekso.Value() == ui::vbChecked;

    Bylos_indeksas_t = z_Grupe.Caption();
    if (be_indekso) {
        if (text::length(Bylos_indeksas_t) >= 2) Bylos_indeksas_t.pop_back();
    } else {
        Bylos_indeksas_t += t_Indeksas.Text();
        if (!t_Indeksas1.Text().empty()) Bylos_indeksas_t += "." + t_Indeksas1.Text();
    }
    if (t_Antraste.Text().empty()) {
        Klaidos_pranesimas(kTuscia_antraste);
        return false;
    }
    plan::step("Bylos_saugojimas: title", [&] { Laukelio_pirma_didzioji(t_Antraste); });
    if (t_Indeksas.Text().empty() && !be_indekso) {
        Klaidos_pranesimas(kTuscias_indeksas);
        return false;
    }
    const std::string index = Bylos_indeksas_t;
    bool written = true;  // a write the store refused makes it false
    // An edit writes the case file only as it was read: not over another
    // clerk's write or delete made since. The answer: the saved ID.
    auto save = [&](std::int32_t group, std::int32_t kind) {
        std::int32_t version = 0;
        const std::int32_t id = Bylos_irasymas(
            index, t_Antraste.Text(), group, m.mModifikatorius, Metai_t, m.mImones_ID,
            chosen(plan::kTerminai), chosen(plan::kTeises_aktai), chosen(plan::kAtsakingi), Metai_t, kind,
            Redaguojamas_ID_l, Redagavimas_tf ? Redaguojamo_versija_l : -1, &version);
        if (id > 0) Versijos_.Irasyta(id, version);
        written = id > 0;
        return id;
    };
    // Refused for another clerk's write: told, the typed values stay in edit mode.
    const auto refused = [&](std::int32_t answer) {
        if (answer != kIrasas_pakeistas_kito && answer != kIrasas_istrintas_kito) return false;
        Kito_pakeitimas(Kito_veiksmas::Issaugoti, Redaguojamas_ID_l, answer);
        return true;
    };
    const auto remove = [&] {
        return Bylos_trinimas(Redaguojamas_ID_l, m.mModifikatorius, Redaguojamo_versija_l);
    };

    if (!Redagavimas_tf) {
        // The index is looked up in the store, not in the list: the list may
        // show another group (chosen while the file was typed) or leave out
        // a case file removed from this year's plan, and the store's save
        // overwrites the case file that holds the index. A file without an
        // index is always a row of its own.
        bool existed = false;
        if (be_indekso) {
            existed = Indeksas_sarase(listed(index));
            if (existed && !overwrite_question(kNauja_byla)) return false;
        } else {
            const Indekso_turetojas holder = Indekso_uzemimas(index, 0, kNauja_byla);
            if (holder == Indekso_turetojas::Neleidzia) return false;
            existed = holder == Indekso_turetojas::Perrasomas;
        }
        std::int32_t group = 0;
        plan::step("Bylos_saugojimas: group", [&] {
            const int row = b_Grupe.ListIndex();
            if (row >= 0) group = b_Grupe.ItemData(row == 0 ? 1 : row);
        });
        save(group, be_indekso ? kBe_indekso : kSu_indeksu);
        if (!written) return false;
        information(kNaujas_irasas_uzregistruotas, kNauja_byla);
        p.mGrupes_ID = -2;
        b_Grupe_Click();
        Naujo_indekso_parinkimas(existed);
        plan::step("Bylos_saugojimas: next", [&] {
            t_Antraste.Text("");
            Pasirinkta_eilute_l = lv_Bylu_sarasas.ListItems().Count();
        });
        Eilute_is_naujo();
        Pirmo_lauko_fokusas();  // after the row's selection, which takes the focus
        return written;
    }

    // The change kind composes the index anew; the save sends the one above.
    const std::int32_t change = Pakeitimu_tipas();
    Bylos_indeksas_t = index;
    // A delete not done: another clerk's change is told and ends the save;
    // otherwise the index that cannot go is told, and with `ask` the clerk
    // decides whether a new case file is made.
    const auto not_removed = [&](bool ask) {
        return [&, ask](const std::string& answer) {
            if (refused(Kito_pakeitimo_atsakymas(answer))) return false;
            Klaidos_pranesimas(kIndekso_keisti_negalima);
            return !ask || question(kKurti_nauja, kRedagavimas);
        };
    };
    if (change == kTekstai) {
        const auto stored = replaced(be_indekso, remove, not_removed(false), [&] {
            return save(Pradinis_grupes_ID_l, be_indekso ? kBe_indekso : kSu_indeksu);
        });
        if (!stored || refused(*stored)) return false;
        written = *stored > 0;
        plan::step("Bylos_saugojimas: row", [&] {
            if (ui::ListItem* item = row_of(lv_Bylu_sarasas, Redaguojamas_ID_l)) {
                item->SubItems(1, t_Antraste.Text());
                item->SubItems(2, b_Terminas.Text());
                item->SubItems(3, b_Teises_aktas.Text());
                item->SubItems(4, b_Atsakingas.Text());
            }
        });
    } else if (change == kIndeksas_ar_grupe) {
        if (!be_indekso &&
            Indekso_uzemimas(index, Redaguojamas_ID_l, kRedagavimas) == Indekso_turetojas::Neleidzia)
            return false;
        const auto stored = replaced(!be_indekso, remove, not_removed(true),
                                     [&] { return save(Pradinis_grupes_ID_l, kSu_indeksu); });
        if (!stored || refused(*stored)) return false;
        written = *stored > 0;
        p.mGrupes_ID = -2;
        b_Grupe_Click();
    }
    Redagavimas_tf = false;
    Valdikliu_busenos();
    // The saved case file is chosen and shown again: a renumbered one the
    // list read again sorts under its new index, where the row remembered
    // before holds another one; and another group chosen while the file was
    // typed lists other files, of which the remembered row is shown (the
    // fields and the current case file follow the list, so that an edit
    // begun next takes the row it shows).
    plan::step("Bylos_saugojimas: saved row", [&] {
        if (change == kIndeksas_ar_grupe)
            Pasirinkta_eilute_l = Eilutes_paieska(lv_Bylu_sarasas, listed(index));
        else if (const ui::ListItem* item = row_of(lv_Bylu_sarasas, Redaguojamas_ID_l))
            Pasirinkta_eilute_l = item->Index();
    });
    Eilute_is_naujo();
    registration_values().mBylos_ID = -1;
    lv_Bylu_sarasas_Click();
    return written;
}

void frm_reg_bylos::Kito_pakeitimas(Kito_veiksmas Veiksmas, std::int32_t ID_l, std::int32_t Atsakymas_l) {
    std::string vardas;
    if (const ui::ListItem* item = lv_Bylu_sarasas.SelectedItem()) vardas = " „" + item->Text() + "“";
    Kito_pakeitimo_pranesimas({"Bylą" + vardas, "byla", "bylos", "bylą", true, "Atšaukti", "iš sąrašo"},
                              Veiksmas, "plan_nodes", ID_l, Atsakymas_l);
}

frm_reg_bylos::Indekso_turetojas frm_reg_bylos::Indekso_uzemimas(const std::string& index, std::int32_t own,
                                                                 int title) {
    std::int32_t holder = 0, links = 0, entries = 0;
    plan::step("Bylos_naudojimas", [&] {
        if (!Bylos_naudojimas(index, module_values().mImones_ID)) return;
        const auto& rows = data_values().mRinkinys;
        holder = whole_number_of(rows->field(0));
        links = whole_number_of(rows->field(1));
        entries = whole_number_of(rows->field(2));
        rows->close();
    });
    if (holder <= 0 || holder == own) return Indekso_turetojas::Niekas;
    if (links > 0 || entries > 0) {
        ui::MsgBox("Bylos „" + index + kUzimta_byla + std::to_string(links) + kUzimtos_bylos_dokumentai +
                       std::to_string(entries) + ")",
                   ui::Buttons::Ok, ui::Icon::Critical, Pranesimas(kKlaida));
        return Indekso_turetojas::Neleidzia;
    }
    return overwrite_question(title) ? Indekso_turetojas::Perrasomas : Indekso_turetojas::Neleidzia;
}

void frm_reg_bylos::m_Trinti_Click() {
    auto& m = module_values();
    auto& p = plan_values();
    if (!question(kAr_isitikines, Darbas_su_grupem_tf ? kGrupes_trynimas : kBylos_trynimas)) return;
    if (Darbas_su_grupem_tf) {
        if (!answer_means_done(Grupes_trinimas(p.mGrupes_ID, m.mModifikatorius))) {
            Klaidos_pranesimas(kGrupeje_yra_bylu);
            return;
        }
        Grupiu_uzkrovimas();
        const int count = b_Grupes_antraste.ListCount();
        if (count > 0)
            plan::step("m_Trinti: group", [&] {
                b_Grupes_antraste.ListIndex(count == Grupes_eilute_l ? count - 1 : Grupes_eilute_l);
            });
        else
            Valdikliu_busenos();
        Indeksu_nuskaitymas();
        return;
    }
    const std::int32_t id = registration_values().mBylos_ID;
    const std::string answer =
        Bylos_trinimas(id, m.mModifikatorius, Redagavimas_tf ? Redaguojamo_versija_l : Versijos_.Versija(id));
    if (const std::int32_t other = Kito_pakeitimo_atsakymas(answer)) {
        // Another clerk changed the case file (it stays, shown as stored) or deleted it.
        Kito_pakeitimas(Kito_veiksmas::Trinti, id, other);
        if (Redagavimas_tf) {
            m_Atsaukti_Click();
        } else {
            p.mGrupes_ID = -2;
            b_Grupe_Click();
        }
        return;
    }
    if (!answer_means_done(answer)) {
        Klaidos_pranesimas(kByla_registruose);
        return;
    }
    if (!Redagavimas_tf) {
        p.mGrupes_ID = -2;
        b_Grupe_Click();
    }
}

}  // namespace velmora
