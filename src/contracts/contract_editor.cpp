// The contract editor's life, buttons, list filling, field filling and control states.

#include "contracts/contract_editor.h"

#include <optional>
#include <utility>

#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "common/error_box.h"
#include "common/message_numbers.h"
#include "common/module_version.h"
#include "common/window_registry.h"
#include "common/window_setup.h"
#include "contracts/contract_fields.h"
#include "contracts/editor_helpers.h"
#include "data/contract_values.h"
#include "data/contracts.h"
#include "data/executors.h"
#include "data/list_filler.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/register_entries.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace velmora {

using contracts::slot;
using contracts::step;

namespace {

// The slots the registration window seeds from its register-60 entry.
bool is_entry_slot(int n) {
    // Indices into mDS_laukai. Laukeliu_pildymas shows 10 and 11 as the employee's ID and name, 25
    // as the contract type, 34 as the work start date, and 41 and 42 as the end date and
    // termination basis. m_Trinti_Click keeps these slots when it clears the rest.
    return n == 10 || n == 11 || n == 14 || n == 25 || n == 34 || n == 41 || n == 42;
}

}  // namespace

// Null when the registry has no window of that name or it is of another class; it is loaded first
// only when asked and not yet loaded.
frm_reg_Darbo_sutartis* Darbo_sutarties_langas(bool Ikelti_tf) {
    auto* langas = dynamic_cast<frm_reg_Darbo_sutartis*>(window_instance("frm_reg_Darbo_sutartis"));
    if (langas && Ikelti_tf && !langas->Loaded()) langas->Load();
    return langas;
}

// m_Atsaukti lies over m_Uzdaryti in the design; Redagavimo_busena shows it, and m_Issaugoti, only
// while editing.
void frm_reg_Darbo_sutartis::connect_events() {
    m_Redaguoti.Click = [this] { m_Redaguoti_Click(); };
    m_Issaugoti.Click = [this] { m_Issaugoti_Click(); };
    m_Atsaukti.Click = [this] { m_Atsaukti_Click(); };
    m_Trinti.Click = [this] { m_Trinti_Click(); };
    m_Sablonas.Click = [this] { m_Sablonas_Click(); };
    m_Uzdaryti.Click = [this] { m_Uzdaryti_Click(); };
}

void frm_reg_Darbo_sutartis::Form_Load() {
    // No message labels, translation or colour scheme of its own here:
    // messages come from the window set up last. The date separator is set
    // here too, as the editor may open before the registration window ever did.
    if (!Datos_skirtuko_nustatymas()) Klaidos_pranesimas(kNetinkamas_datos_formatas);
    step("Load: caption", [&] {
        const auto& m = module_values();
        // Example: design caption "Darbo sutartis", company X, version 1.2.3 and date D give
        // "Darbo sutartis [X] Modulio versija: 1.2.3 (D)".
        Caption(Caption() + " [" + m.mVartotojo_imone + "] Modulio versija: " +
                std::to_string(kModulio_versija_major) + "." + std::to_string(kModulio_versija_minor) + "." +
                std::to_string(kModulio_versija_revision) + " (" + m.mModulio_data + ")");
    });
    // Subgroup 0 fills every list, including the employee and position lists.
    Meniu_uzpildymas(0, 0);
}

void frm_reg_Darbo_sutartis::Form_Activate() {
    auto& r = registration_values();
    // Only after a helper window returned an item (ID > 0) and asked for a refresh. The flag is
    // cleared below in every case, so one return refreshes once.
    if (r.mGrazintas_ID > 0 && r.mAtnaujinti_sarasus) {
        step("Activate: returned item", [&] {
            // The field that opened the helper is set back to white.
            if (ui::ComboBox* active = combo_of(r.mAktyvus_laukas)) active->BackColor(ui::vbWhite);
            const int list = r.mPogrupis;
            // A list number outside this editor's range leaves only the colour reset done.
            if (list < contracts::kIndeksai || list > contracts::kSusitarimai) return;
            // Only that list is refilled (nonzero subgroup), before the returned item is picked up
            // in it.
            Meniu_uzpildymas(list, 0);
            ui::ComboBox* combo = nullptr;
            switch (list) {
                case contracts::kIndeksai:
                    combo = &b_DS_indeksas;
                    break;
                case contracts::kTipai:
                    combo = &b_DS_tipas;
                    break;
                case contracts::kPagrindai:
                    combo = &b_DS_nutraukimo_pagrindas;
                    break;
                case contracts::kMiestai:
                    // Masyvo_indeksas_i selects which field of the array takes the item.
                    combo = &b_Miestas(Masyvo_indeksas_i);
                    break;
                case contracts::kServeriai:
                    combo = &b_Pasto_serveris(Masyvo_indeksas_i);
                    break;
                case contracts::kTerminai:
                    combo = &b_Termino_tipas;
                    break;
                case contracts::kNormos:
                    combo = &b_Darbo_laiko_norma;
                    break;
                case contracts::kDokumentai:
                    combo = &b_Dokumento_tipas;
                    break;
                case contracts::kSusitarimai:
                    combo = &b_Sutarimas_del;
                    break;
                default:
                    break;  // list 32 has no combo here
            }
            // Matches the field's text to its list and stores the picked item's ID under
            // r.mPogrupis.
            if (combo) Pasirinkimo_fiksavimas(*combo);
        });
    }
    r.mAtnaujinti_sarasus = false;
    // While mDS_grizimas is set, the screen keeps what it shows. Otherwise the stored contract is
    // reread and shown, and the control states are set.
    if (!contract_values().mDS_grizimas) {
        Sutarties_skaitymas();
        // A fresh reading has no saved change of employee yet; m_Issaugoti_Click sets this when a
        // save changes the person.
        Darbuotojas_pakeistas = false;
        Laukeliu_pildymas();
        Redagavimo_busena();
    }
}

// Closing is refused while editing, with the reason told. Otherwise Uzdarymas runs, as for the
// Uždaryti button.
void frm_reg_Darbo_sutartis::Form_QueryUnload(int& Cancel, int) {
    if (contract_values().mDS_redaguojama) {
        Cancel = 1;
        Klaidos_pranesimas(kDS_redaguojama);
        return;
    }
    Uzdarymas();
}

void frm_reg_Darbo_sutartis::m_Redaguoti_Click() {
    auto& c = contract_values();
    // mDS_issaugota is cleared, so it says saved only after a later successful save.
    c.mDS_redaguojama = true;
    c.mDS_issaugota = false;
    Redagavimo_busena();
    step("m_Redaguoti: focus", [&] { t_DS_data.SetFocus(); });
}

// The version mark is read first, then the fields (slot 0 is the contract ID), then the contract's
// employee from those fields.
void frm_reg_Darbo_sutartis::Sutarties_skaitymas() {
    Versijos_.Zymos_skaitymas();
    DS_ikelimas(DS_laukas_l(0));
    Sutarties_darbuotojo_nustatymas();
}

// True lets the save go on: not editing, a contract without ID, or a stored version no newer than
// the one read. Example: read at version 4 and now at 5 means another clerk wrote; the clerk is
// told and false returns.
bool frm_reg_Darbo_sutartis::Sutartis_nepakeista() {
    const std::int32_t id = DS_laukas_l(0);
    if (!contract_values().mDS_redaguojama || id <= 0) return true;
    const std::optional<Registro_keitimas> keitimas = Eilutes_keitejas("contracts", id);
    // A failed call is left to the write, which says what failed.
    if (keitimas && keitimas->Versija_l <= Versijos_.Versija(id)) return true;
    // When no failure was told, a missing row means the contract was deleted by someone else,
    // hence the "deleted" answer below.
    if (!keitimas && store_failure_told()) return true;
    Kito_pakeitimas(Kito_veiksmas::Issaugoti, keitimas ? kIrasas_pakeistas_kito : kIrasas_istrintas_kito);
    return false;
}

void frm_reg_Darbo_sutartis::Kito_pakeitimas(Kito_veiksmas Veiksmas, std::int32_t Atsakymas_l) {
    const std::string numeris = DS_laukas_t(3);
    // After a refused save the screen is stale; m_Atsaukti_Click then rereads the stored contract.
    Pasenes_tf = Veiksmas == Kito_veiksmas::Issaugoti;
    // The word forms fill the shared message; " Nr. " and the number are added only when the
    // contract has one.
    Kito_pakeitimo_pranesimas({"Darbo sutartį" + (numeris.empty() ? std::string() : " Nr. " + numeris),
                               "sutartis", "sutarties", "sutartį", true, "Atšaukti", "iš lango"},
                              Veiksmas, "contracts", DS_laukas_l(0), Atsakymas_l);
}

void frm_reg_Darbo_sutartis::m_Atsaukti_Click() {
    auto& m = module_values();
    // After a save another clerk's write refused, the stored contract is shown.
    if (std::exchange(Pasenes_tf, false)) Sutarties_skaitymas();
    // The flag stops handlers that check it, such as Meniu_uzpildymas and Pasirinkimo_fiksavimas,
    // from acting while the values are put back.
    m.mBlokuoti_ivykius = true;
    // Leaving edit mode before the refill shows mDS_laukai again and drops what was typed.
    contract_values().mDS_redaguojama = false;
    Laukeliu_pildymas();
    m.mBlokuoti_ivykius = false;
    Redagavimo_busena();
}

void frm_reg_Darbo_sutartis::m_Issaugoti_Click() {
    // A failed check, or a save the database refused, changes nothing: the
    // array and the employee flag go back to what they held, so that
    // "Atšaukti" and the close show and hand back the stored contract (a
    // refused save counted as saved would hand ID 0 to the register entry).
    auto& c = contract_values();
    // A copy of the whole field array, taken before the checks and the write can change it.
    const auto laukai = registration_values().mDS_laukai;
    const bool be_darbuotojo = c.mDS_be_darbuotojo;
    const auto restore = [&] {
        registration_values().mDS_laukai = laukai;
        c.mDS_be_darbuotojo = be_darbuotojo;
    };
    // The checks stop at the first refusal: the fields, then the clerk's consent to a new
    // employee, then no newer version by another clerk.
    if (!Sutarties_patikra() || !Darbuotojo_keitimas_leidziamas() || !Sutartis_nepakeista()) {
        restore();
        return;
    }
    // The write reports through slot 0: one of the two conflict codes (tested first below), a
    // value <= 0 on failure, or the contract's ID.
    Sutarties_irasymas();
    if (const std::int32_t id = DS_laukas_l(0);
        id == kIrasas_pakeistas_kito || id == kIrasas_istrintas_kito) {
        // Nothing written: the typed values stay in edit mode.
        restore();
        Kito_pakeitimas(Kito_veiksmas::Issaugoti, id);
        return;
    }
    if (DS_laukas_l(0) <= 0) {
        restore();
        // The store's own failure was told already, with what to do about it.
        if (!store_failure_told()) Klaidos_tekstas("Įrašyti nepavyko");
        return;
    }
    // A saved employee different from the contract's earlier one sets Darbuotojas_pakeistas; the
    // new one becomes the contract's employee.
    const Asmuo issaugotas{DS_laukas_l(10), b_Darbuotojas(1).Text()};
    if (!(issaugotas == Sutarties_darbuotojas)) Darbuotojas_pakeistas = true;
    Sutarties_darbuotojas = issaugotas;
    // Leaves edit mode and reshows the saved values. The saved flags are set after it, since it
    // does not touch them.
    m_Atsaukti_Click();
    c.mDS_issaugota = true;
    c.mDS_istrinta = false;
}

// Two employee records are two people; a person without a record (or whose
// shown data no longer match his record) is known by his name.
bool frm_reg_Darbo_sutartis::Asmuo::operator==(const Asmuo& kitas) const {
    // Example: IDs 7 and 7 match whatever the names. ID 7 against 0, with names "Jonas" and
    // "JONAS", match by name, case ignored.
    if (ID_l > 0 && kitas.ID_l > 0) return ID_l == kitas.ID_l;
    return text::equal_nocase(Vardas_t, kitas.Vardas_t);
}

frm_reg_Darbo_sutartis::Asmuo frm_reg_Darbo_sutartis::Rodomas_darbuotojas() const {
    // Either view of the employee may hold the choice; the other shows its text.
    for (int i : {1, 2}) {
        const ui::ComboBox& combo = b_Darbuotojas(i);
        // View 1 is tried before view 2; the picked row's ItemData is the employee's ID.
        if (combo.ListIndex() >= 0) return {combo.ItemData(combo.ListIndex()), combo.Text()};
    }
    // No pick in either view: a person without a record, ID 0, named by view 1's text.
    return {0, b_Darbuotojas(1).Text()};
}

void frm_reg_Darbo_sutartis::Sutarties_darbuotojo_nustatymas() {
    // Starts from slots 10 and 11; a name found for the ID in the store replaces the stored text.
    Asmuo asmuo{DS_laukas_l(10), DS_laukas_t(11)};
    step("Sutarties_darbuotojas", [&] {
        DS_sutarties_darbuotojas(DS_laukas_l(0), asmuo.ID_l, asmuo.Vardas_t);
        if (const std::string irasas = DS_darbuotojo_vardas(asmuo.ID_l); !irasas.empty())
            asmuo.Vardas_t = irasas;
    });
    Sutarties_darbuotojas = asmuo;
}

std::string frm_reg_Darbo_sutartis::Darbuotojo_vardas(std::int32_t ID_l) const {
    const ui::ComboBox& list = b_Darbuotojas(2);
    return list.List(list.IndexOfData(ID_l));
}

// Views 1 and 2 keep only the people of view 0's list. The contract's employee, when not there, is
// added back to both with his ID so he can still be shown.
void frm_reg_Darbo_sutartis::Buvusio_darbuotojo_rodymas(std::int32_t Darbuotojo_ID_l) {
    const auto listed = [](const ui::ComboBox& combo, std::int32_t id) { return combo.IndexOfData(id) >= 0; };
    // A name is fetched only for a positive ID that is not in view 0; otherwise it stays empty and
    // nothing is added.
    const std::string vardas = listed(b_Darbuotojas(0), Darbuotojo_ID_l) || Darbuotojo_ID_l <= 0
                                   ? std::string()
                                   : DS_darbuotojo_vardas(Darbuotojo_ID_l);
    for (int i : {1, 2}) {
        ui::ComboBox& combo = b_Darbuotojas(i);
        // Removal runs from the end, so deleting a row does not shift the rows still to visit.
        for (int j = combo.ListCount() - 1; j >= 0; --j)
            if (!listed(b_Darbuotojas(0), combo.ItemData(j))) combo.RemoveItem(j);
        if (vardas.empty()) continue;
        combo.AddItem(vardas);
        // NewIndex is the row AddItem just made, which need not be the last in a sorted list.
        combo.ItemData(combo.NewIndex(), Darbuotojo_ID_l);
    }
}

bool frm_reg_Darbo_sutartis::Darbuotojo_keitimas_leidziamas() {
    const Asmuo naujas{DS_laukas_l(10), b_Darbuotojas(1).Text()};
    // Nothing to ask for a contract without ID or for the same person by operator== above.
    if (DS_laukas_l(0) <= 0 || naujas == Sutarties_darbuotojas) return true;
    const std::string klausimas = "Darbo sutartis sudaryta su darbuotoju „" + Sutarties_darbuotojas.Vardas_t +
                                  "“. Ar pakeisti sutarties darbuotoją į „" + naujas.Vardas_t + "“?";
    // Only Yes lets the save go on.
    return ui::MsgBox(klausimas, ui::Buttons::YesNo, ui::Icon::Question, std::nullopt, 2) == ui::Answer::Yes;
}

void frm_reg_Darbo_sutartis::m_Trinti_Click() {
    // Any answer but Yes leaves everything as it was.
    if (ui::MsgBox(Pranesimas(kAr_isitikines), ui::Buttons::YesNo, ui::Icon::None, std::nullopt, 2) !=
        ui::Answer::Yes)
        return;
    const auto& m = module_values();
    const std::int32_t id = DS_laukas_l(0);
    // The version read with the contract goes with the delete (-1 for a contract without ID), so a
    // delete after another clerk's change can be refused.
    const std::string atsakymas = Registro_trinimas(contract_values().mDS_irasas, m.mModifikatorius, true,
                                                    id > 0 ? Versijos_.Versija(id) : -1);
    // Only a stored contract can meet another clerk's change; kito is 0 when the answer names
    // none.
    if (const std::int32_t kito = id > 0 ? Kito_pakeitimo_atsakymas(atsakymas) : 0) {
        // Another clerk changed the contract (it stays, shown as stored) or deleted it.
        Kito_pakeitimas(Kito_veiksmas::Trinti, kito);
        Pasenes_tf = true;
        m_Atsaukti_Click();
        return;
    }
    if (!answer_means_done(atsakymas)) {
        Klaidos_pranesimas(kIstrinti_nepavyko);
        return;
    }
    // The deleted contract is gone from the screen and from what the close
    // hands back: the entry's own values stay, the rest starts afresh.
    auto& laukai = registration_values().mDS_laukai;
    // Example: slot 3 (the number) is cleared while 10 and 11 (the employee) stay.
    for (std::size_t n = 0; n < laukai.size(); ++n)
        if (!is_entry_slot(static_cast<int>(n))) laukai[n] = Variant();
    // Also keeps Šablonas disabled in Redagavimo_busena.
    contract_values().mDS_istrinta = true;
    DS_ikelimas(0);
    Sutarties_darbuotojo_nustatymas();
    m_Atsaukti_Click();
}

void frm_reg_Darbo_sutartis::m_Uzdaryti_Click() {
    // Closes only when the edit ended: not editing, changes dropped, or saved. Cancel or a failed
    // save keeps the window open.
    if (Redagavimo_pabaiga()) Uzdarymas();
}

// Text boxes, combo boxes and check boxes in collection order. The result is only compared with
// another call's result, so the order just has to stay the same between calls.
std::vector<std::string> frm_reg_Darbo_sutartis::Ekrano_reiksmes() const {
    std::vector<std::string> out;
    for (const ui::Control* control : Controls()) {
        if (const auto* box = dynamic_cast<const ui::TextBox*>(control))
            out.push_back(box->Text());
        else if (const auto* combo = dynamic_cast<const ui::ComboBox*>(control))
            out.push_back(combo->Text());
        else if (const auto* tick = dynamic_cast<const ui::CheckBox*>(control))
            out.push_back(std::to_string(tick->Value()));
    }
    return out;
}

bool frm_reg_Darbo_sutartis::Redagavimo_pabaiga() {
    if (!contract_values().mDS_redaguojama) return true;
    // Equal to the snapshot taken at the last filling means nothing changed, so nothing is asked.
    if (Ekrano_reiksmes() != Rodytos_reiksmes) {
        switch (ui::MsgBox(Pranesimas(kIssaugoti_pakeitimus), ui::Buttons::YesNoCancel, ui::Icon::Question,
                           std::nullopt, 1)) {
            case ui::Answer::Yes:
                m_Issaugoti_Click();
                // A save that failed its checks stays in edit mode, so this returns false and the
                // close is refused.
                return !contract_values().mDS_redaguojama;
            case ui::Answer::No:
                break;
            default:
                return false;
        }
    }
    // Both No and an unchanged screen leave edit mode and show the stored values again.
    m_Atsaukti_Click();
    return true;
}

void frm_reg_Darbo_sutartis::Meniu_uzpildymas(std::int32_t Aktyvus_pogrupis_l,
                                              std::int32_t Aktyvus_indeksas_l) {
    auto& m = module_values();
    // A nested call, raised by events of the combos being filled, returns at once.
    if (m.mBlokuoti_ivykius) return;
    m.mBlokuoti_ivykius = true;
    // p = 0 fills every list from scratch; a nonzero p refreshes only the list with that number.
    const std::int32_t p = Aktyvus_pogrupis_l;
    // A list refilled alone (its editor closed, a typed text joined it)
    // leaves a field the clerk emptied empty: only a pick or a typed text fills it.
    const auto fill = [&](ui::ComboBox& combo, int list, bool capitals, bool extra = false) {
        step("Meniu_uzpildymas", [&] {
            if (p != 0)
                Pagalbiniu_saraso_atnaujinimas(combo, list, capitals);
            else
                Pagalbiniu_saraso_uzpildymas(combo, list, 0, capitals, extra);
        });
    };
    const auto copy = [&](ui::ComboBox& from, ui::ComboBox& to) {
        step("Meniu_uzpildymas: copy", [&] { Saraso_kopijavimas(from, to); });
    };
    using namespace contracts;
    struct Row {
        int list;
        ui::ComboBox* combo;
        bool capitals;
    };
    // The active city field (0 to 2) and mail server field (0 or 1); any other index falls back to
    // 0.
    const int i_miestas = Aktyvus_indeksas_l >= 0 && Aktyvus_indeksas_l <= 2 ? Aktyvus_indeksas_l : 0;
    const int i_serveris = Aktyvus_indeksas_l == 1 ? 1 : 0;
    const Row rows[] = {{kIndeksai, &b_DS_indeksas, true},
                        {kTipai, &b_DS_tipas, true},
                        {kPagrindai, &b_DS_nutraukimo_pagrindas, false},
                        {kMiestai, &b_Miestas(i_miestas), true},
                        {kServeriai, &b_Pasto_serveris(i_serveris), false},
                        {kTerminai, &b_Termino_tipas, true},
                        {kNormos, &b_Darbo_laiko_norma, true},
                        {kDokumentai, &b_Dokumento_tipas, true},
                        {kSusitarimai, &b_Sutarimas_del, false}};
    for (const Row& row : rows) {
        if (p != 0 && p != row.list) continue;
        fill(*row.combo, row.list, row.capitals);
        // The three city fields share one list: it is filled into the active one and copied into
        // the other two.
        if (row.list == kMiestai)
            for (int j : {0, 1, 2})
                if (j != i_miestas) copy(*row.combo, b_Miestas(j));
        // Example: active index 1 fills server field 1 and copies its list to field 0.
        if (row.list == kServeriai) copy(*row.combo, b_Pasto_serveris(1 - i_serveris));
        // A one-list refresh stops after its row.
        if (p != 0) break;
    }
    // The employee and position lists refill only on a full fill, and views 1 and 2 take copies of
    // view 0.
    if (p == 0) {
        fill(b_Darbuotojas(0), kDarbuotojai, true, true);
        fill(b_Pareigos, kPareigos, true);
        copy(b_Darbuotojas(0), b_Darbuotojas(1));
        copy(b_Darbuotojas(0), b_Darbuotojas(2));
    }
    m.mBlokuoti_ivykius = false;
}

void frm_reg_Darbo_sutartis::Pasirinkimo_fiksavimas(ui::ComboBox& Laukelis) {
    if (module_values().mBlokuoti_ivykius) return;
    step("Pasirinkimo_fiksavimas", [&] {
        // Only the item the field's own text names: entering a field never
        // puts the list's first item in place of what it holds.
        if (Laukelis.ListIndex() < 0) Parinkti_pagal_teksta(Laukelis, Laukelis.Text(), false, false, false);
        auto& r = registration_values();
        const int list = r.mPogrupis;
        // The ID is stored only when a row is picked and r.mPogrupis lies within mPagalbines_ID.
        if (Laukelis.ListIndex() >= 0 && list >= 0 && list < static_cast<int>(RegistrationValues::kLists))
            r.mPagalbines_ID[static_cast<std::size_t>(list)] = Laukelis.ItemData(Laukelis.ListIndex());
    });
}

void frm_reg_Darbo_sutartis::Laukeliu_pildymas() {
    // Showing writes nothing: a stored text that is not in its list is shown
    // as it is and joins the list only when the contract is saved.
    const auto list_text = [&](ui::ComboBox& combo, int n) {
        step("Laukeliu_pildymas: list", [&] { combo.Text(DS_laukas_t(n)); });
    };
    // A street, "," and a city.
    const auto address = [&](int i, int n) {
        step("Laukeliu_pildymas: address", [&] {
            // The part left after the split is read from mLikusi_dalis, so these two calls must
            // stay in this order.
            t_Adresas(i).Text(Zodzio_atskyrimas(DS_laukas_t(n), ",", false, true));
            b_Miestas(i).Text(module_values().mLikusi_dalis);
        });
    };
    const auto text = [&](ui::TextBox& box, int n) {
        step("Laukeliu_pildymas: text", [&] { box.Text(DS_laukas_t(n)); });
    };

    text(t_DS_data, 1);
    list_text(b_DS_indeksas, 2);
    text(t_DS_numeris, 3);
    text(t_DS_imones_pavadinimas, 4);
    address(0, 5);
    text(t_Telefonai(0), 6);
    step("Laukeliu_pildymas: mail", [&] { Pasto_rodymas(0, DS_laukas_t(7)); });
    step("Laukeliu_pildymas: representative", [&] { Atstovo_rodymas(); });
    step("Laukeliu_pildymas: employee", [&] {
        // Runs first, so a former employee is in views 1 and 2 before the pick by ID.
        Buvusio_darbuotojo_rodymas(DS_laukas_l(10));
        // An employee on record is picked by ID and his details are loaded. A person without a
        // record (ID <= 0) is shown only by the stored name in slot 11.
        if (DS_laukas_l(10) > 0) {
            // Nobody else stands in for an employee no longer on record.
            Parinkti_pagal_ID(b_Darbuotojas(1), DS_laukas_l(10), true, false);
            DS_darbuotojo_ikelimas(DS_laukas_l(10));
        } else {
            b_Darbuotojas(1).Text(DS_laukas_t(11));
        }
    });
    list_text(b_Dokumento_tipas, 12);
    Darbuotojo_laukeliu_pildymas();
    text(t_DS_darbovietes_pavadinimas, 21);
    address(2, 22);
    text(t_DS_darbuotojo_funkcijos, 23);
    text(t_DS_atlygis, 24);
    list_text(b_DS_tipas, 25);
    list_text(b_Termino_tipas, 26);
    text(t_DS_terminas, 27);
    list_text(b_Darbo_laiko_norma, 28);
    // An empty slot 29 ticks "Nėra".
    step("Laukeliu_pildymas: Nera",
         [&] { v_Papildomu_nera.Value(DS_laukas_t(29).empty() ? ui::vbChecked : ui::vbUnchecked); });
    list_text(b_Sutarimas_del, 29);
    text(t_Susitarimo_salygos, 30);
    text(t_Darbdavio_isipareigojimai, 31);
    text(t_Darbuotojo_isipareigojimai, 32);
    text(t_DS_isigaliojimo_data, 33);
    text(t_Darbo_pradzios_data, 34);
    // Set twice so that its Click runs at least once and the end date and the
    // termination basis follow the final state.
    step("Laukeliu_pildymas: pasibaige", [&] {
        const bool ended = !DS_laukas_t(41).empty();
        v_DS_pasibaige.Value(ended ? ui::vbUnchecked : ui::vbChecked);
        v_DS_pasibaige.Value(ended ? ui::vbChecked : ui::vbUnchecked);
    });
    // Filled after the tick box's Click has run, so the stored end date and basis are what stays
    // shown.
    text(t_DS_pabaigos_data, 41);
    list_text(b_DS_nutraukimo_pagrindas, 42);
    // Redagavimo_pabaiga compares against this snapshot to see whether anything was typed, so it
    // must come after every field is filled.
    Rodytos_reiksmes = Ekrano_reiksmes();
}

void frm_reg_Darbo_sutartis::Atstovo_rodymas() {
    // Nobody is put in for the clerk: a contract without a stored
    // representative shows none until one is chosen.
    ui::ComboBox& atstovas = b_Darbuotojas(0);
    // Slot 18 is the representative's ID; when a row matches, his position is filled from it.
    Parinkti_pagal_ID(atstovas, DS_laukas_l(18), true, false);
    if (atstovas.ListIndex() >= 0) {
        Atstovo_pareigos();
        return;
    }
    // No row matched: the field and the position are blanked instead of keeping the earlier text.
    atstovas.Text("");
    t_Atstovo_pareigos.Text("");
}

void frm_reg_Darbo_sutartis::Redagavimo_busena() {
    const auto& c = contract_values();
    // E is edit mode and N a contract without a recorded employee. The employee's address, phones,
    // mail and personal code are editable only when both hold.
    const bool E = c.mDS_redaguojama, N = c.mDS_be_darbuotojo;
    const auto enable = [&](std::initializer_list<ui::Control*> controls, bool value) {
        for (ui::Control* control : controls) step("Redagavimo_busena", [&] { control->Enabled(value); });
    };
    enable({&t_DS_data, &b_DS_indeksas, &z_Index, &t_DS_numeris, &t_DS_imones_pavadinimas, &f_Adresas(0),
            &t_Adresas(0), &b_Miestas(0), &t_Telefonai(0), &f_Elektroninis_pastas(0), &t_Pastas(0),
            &b_Pasto_serveris(0)},
           E);
    enable({&f_Adresas(1), &t_Adresas(1), &b_Miestas(1), &f_Telefonai, &t_Telefonai(1),
            &f_Elektroninis_pastas(1), &t_Pastas(1), &b_Pasto_serveris(1), &z_AK_GD, &t_AK_GD},
           E && N);
    enable({&f_Adresas(2),
            &t_Adresas(2),
            &b_Miestas(2),
            &b_Darbuotojas(1),
            &b_Darbuotojas(2),
            &f_Dokumento_tipas,
            &b_Dokumento_tipas,
            &t_Dokumento_numeris,
            &b_Darbuotojas(0),
            &b_Pareigos,
            &t_Atstovo_pareigos,
            &t_DS_darbovietes_pavadinimas,
            &t_DS_darbuotojo_funkcijos,
            &t_DS_atlygis,
            &f_Sutarties_tipas,
            &b_DS_tipas,
            &f_Sutarties_terminas,
            &b_Termino_tipas,
            &t_DS_terminas,
            &f_Darbo_laiko_norma,
            &b_Darbo_laiko_norma,
            &f_Susitarimas_del,
            &b_Sutarimas_del,
            &t_Susitarimo_salygos,
            &t_Darbdavio_isipareigojimai,
            &t_Darbuotojo_isipareigojimai,
            &t_DS_isigaliojimo_data,
            &t_Darbo_pradzios_data,
            &v_DS_pasibaige,
            &t_DS_pabaigos_data,
            &f_Pagrindas,
            &b_DS_nutraukimo_pagrindas},
           E);
    // Save and Cancel appear only while editing, Cancel over Uždaryti. Delete is off while
    // editing, and Šablonas also needs a contract that was not just deleted.
    step("Redagavimo_busena: buttons", [&] {
        m_Issaugoti.Visible(E);
        m_Atsaukti.Visible(E);
        m_Trinti.Enabled(!E);
        m_Sablonas.Enabled(!E && !c.mDS_istrinta);
    });
}

}  // namespace velmora
