// The editor's list combos: recording a choice, a typed text joining its list
// at once, the employer's city and mail server, the person combos, the captions
// that open the auxiliary-list editor, and copying a list into its siblings.

#include "common/combo_list_helpers.h"
#include "common/error_box.h"
#include "common/list_editor.h"
#include "common/message_numbers.h"
#include "contracts/contract_editor.h"
#include "contracts/contract_fields.h"
#include "contracts/editor_helpers.h"
#include "data/auxiliary_lists.h"
#include "data/contract_values.h"
#include "data/module_values.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"

namespace velmora {

using contracts::slot;
using contracts::step;

namespace {

// Key code of Enter, which commits a typed entry as leaving the combo would.
constexpr int kEnter = 13;

// A mail server passes when its first point is neither its first character nor
// one of its last two.
bool server_passes(const std::string& server) {
    const std::size_t p = text::find(server, ".");  // from 1; 0 none
    const std::size_t n = text::length(server);
    // The point must sit at position 2 or later and leave at least two characters after it. For
    // "mail.lt", p is 5 and n is 7, so it passes. "mail.l" fails because 7 exceeds 6; ".lt" fails
    // with p 1, and a server without a point fails with p 0.
    return p >= 2 && p + 2 <= n;
}

}  // namespace

void frm_reg_Darbo_sutartis::connect_list_events() {
    using namespace contracts;
    // The seven single list combos share one handler set: a click or a gained focus records the
    // choice, a key may open the list's editor, and leaving commits typed text.
    for (ui::ComboBox* combo : {&b_DS_indeksas, &b_DS_tipas, &b_DS_nutraukimo_pagrindas, &b_Termino_tipas,
                                &b_Darbo_laiko_norma, &b_Dokumento_tipas, &b_Sutarimas_del}) {
        combo->Click = [this, combo] { Saraso_Click(*combo); };
        combo->GotFocus = [this, combo] { Saraso_Click(*combo); };
        combo->KeyDown = [this, combo](int& KeyCode, int Shift) { Saraso_KeyDown(*combo, KeyCode, Shift); };
        combo->ToolTipText(kRedaktoriaus_patarimas);
        combo->LostFocus = [this, combo] { Saraso_LostFocus(*combo); };
    }
    // Cities and mail servers are control arrays. Their events carry the member's index, which is
    // passed on as that member.
    for (auto* array : {&b_Miestas, &b_Pasto_serveris}) {
        array->on(&ui::ComboBox::Click, [this, array](int i) { Saraso_Click((*array)(i)); });
        array->on(&ui::ComboBox::GotFocus, [this, array](int i) { Saraso_Click((*array)(i)); });
        array->on(&ui::ComboBox::KeyDown, [this, array](int i, int& KeyCode, int Shift) {
            Saraso_KeyDown((*array)(i), KeyCode, Shift);
        });
        for (ui::ComboBox* member : array->all()) member->ToolTipText(kRedaktoriaus_patarimas);
    }
    // These two have their own leave handlers, which run the employer check after
    // Saraso_LostFocus.
    b_Miestas.on(&ui::ComboBox::LostFocus, [this](int i) { b_Miestas_LostFocus(i); });
    b_Pasto_serveris.on(&ui::ComboBox::LostFocus, [this](int i) { b_Pasto_serveris_LostFocus(i); });

    // Member 0 of b_Darbuotojas is the representative; members 1 and 2 both show the employee.
    b_Darbuotojas.on(&ui::ComboBox::Click, [this](int i) { b_Darbuotojas_Click(i); });
    b_Darbuotojas.on(&ui::ComboBox::KeyDown,
                     [this](int i, int& KeyCode, int) { b_Darbuotojas_KeyDown(i, KeyCode); });
    b_Darbuotojas.on(&ui::ComboBox::LostFocus, [this](int i) { b_Darbuotojas_LostFocus(i); });

    // The frame arrays pass their index, so the list editor knows which city or server member it
    // serves.
    f_Adresas.on(&ui::Frame::DblClick, [this](int i) { Saraso_redagavimas(kMiestai, i); });
    f_Elektroninis_pastas.on(&ui::Frame::DblClick, [this](int i) { Saraso_redagavimas(kServeriai, i); });
    f_Dokumento_tipas.DblClick = [this] { Saraso_redagavimas(kDokumentai); };
    f_Pagrindas.DblClick = [this] { Saraso_redagavimas(kPagrindai); };
    f_Susitarimas_del.DblClick = [this] { Saraso_redagavimas(kSusitarimai); };
    f_Sutarties_terminas.DblClick = [this] { Saraso_redagavimas(kTerminai); };
    f_Sutarties_tipas.DblClick = [this] { Saraso_redagavimas(kTipai); };
    f_Darbo_laiko_norma.DblClick = [this] { Saraso_redagavimas(kNormos); };
    z_Index.Click = [this] { Saraso_redagavimas(kIndeksai); };
}

// Single combos are matched by identity and array members by name, because each index is a
// distinct control. Any other combo, b_Darbuotojas for example, gives 0.
std::int32_t frm_reg_Darbo_sutartis::Saraso_numeris(const ui::ComboBox& Laukelis) const {
    using namespace contracts;
    if (&Laukelis == &b_DS_indeksas) return kIndeksai;
    if (&Laukelis == &b_DS_tipas) return kTipai;
    if (&Laukelis == &b_DS_nutraukimo_pagrindas) return kPagrindai;
    if (&Laukelis == &b_Termino_tipas) return kTerminai;
    if (&Laukelis == &b_Darbo_laiko_norma) return kNormos;
    if (&Laukelis == &b_Dokumento_tipas) return kDokumentai;
    if (&Laukelis == &b_Sutarimas_del) return kSusitarimai;
    if (Laukelis.Name() == "b_Miestas") return kMiestai;
    if (Laukelis.Name() == "b_Pasto_serveris") return kServeriai;
    return 0;
}

void frm_reg_Darbo_sutartis::Saraso_Click(ui::ComboBox& Laukelis) {
    if (module_values().mBlokuoti_ivykius) return;
    // The active list number is set before Pasirinkimo_fiksavimas records the choice.
    registration_values().mPogrupis = Saraso_numeris(Laukelis);
    Pasirinkimo_fiksavimas(Laukelis);
}

void frm_reg_Darbo_sutartis::Saraso_KeyDown(ui::ComboBox& Laukelis, int& KeyCode, int Shift) {
    // The list's editor, as a double click on its frame opens it.
    if (const std::int32_t list = Saraso_numeris(Laukelis); list > 0 && Redaktoriaus_klavisas(KeyCode, Shift))
        Saraso_redagavimas(list, Laukelis.Index());
    if (KeyCode != kEnter) return;
    // Enter takes the same path as leaving the box, so cities and servers still get their employer
    // check.
    if (Laukelis.Name() == "b_Miestas")
        b_Miestas_LostFocus(Laukelis.Index());
    else if (Laukelis.Name() == "b_Pasto_serveris")
        b_Pasto_serveris_LostFocus(Laukelis.Index());
    else
        Saraso_LostFocus(Laukelis);
}

void frm_reg_Darbo_sutartis::Saraso_LostFocus(ui::ComboBox& Laukelis) {
    // A pick from the list is already registered; only typed text goes on.
    if (Laukelis.ListIndex() >= 0) return;
    const std::int32_t list = Saraso_numeris(Laukelis);
    auto& r = registration_values();
    r.mPogrupis = list;
    step("Saraso_LostFocus: prepare", [&] {
        // Index codes are upper-cased, and other lists get a capital first letter. Servers keep
        // their text: b_Pasto_serveris_LostFocus lower-cases it before calling here.
        if (list == contracts::kIndeksai)
            Laukelis.Text(text::upper(Laukelis.Text()));
        else if (list != contracts::kServeriai)
            Laukelio_pirma_didzioji(Laukelis);
    });
    std::int32_t id = 0;
    step("Saraso_LostFocus: register", [&] {
        // The typed text is registered in the auxiliary list under the company. If this step
        // fails, id stays 0 and the menu is not refilled.
        id = Pagalbines_registracija_VB(Laukelis.Text(), 0, list, module_values().mImones_ID, 0, false);
    });
    // The ID is stored only for list numbers inside mPagalbines_ID; 0, from an unlisted combo, is
    // never stored.
    if (list > 0 && list < static_cast<int>(RegistrationValues::kLists))
        r.mPagalbines_ID[static_cast<std::size_t>(list)] = id;
    const bool indexed = list == contracts::kMiestai || list == contracts::kServeriai;
    // Cities and servers refill the member that was typed into, and every other list refills
    // member 0.
    if (id >= 1) Meniu_uzpildymas(list, indexed ? Laukelis.Index() : 0);
}

void frm_reg_Darbo_sutartis::b_Miestas_LostFocus(int Index) {
    Saraso_LostFocus(b_Miestas(Index));
    if (Index != 0) return;
    // The workplace city (member 2) copies the employer's city (member 0) only while it is empty.
    step("b_Miestas_LostFocus: workplace", [&] {
        if (b_Miestas(2).Text().empty()) b_Miestas(2).Text(b_Miestas(0).Text());
    });
    // The employer's full address is compared as "street, city" against slot 5.
    Darbdavio_patikra(t_Adresas(0).Text() + ", " + b_Miestas(0).Text(), 5);
}

void frm_reg_Darbo_sutartis::b_Pasto_serveris_LostFocus(int Index) {
    ui::ComboBox& combo = b_Pasto_serveris(Index);
    // A server picked from the list is not checked again.
    if (combo.ListIndex() < 0) {
        if (!server_passes(combo.Text())) {
            // A failing server is shown as an error and is not registered, but the employer check
            // below still runs.
            Klaidos_pranesimas(kKlaidingas_serveris);
        } else {
            step("b_Pasto_serveris_LostFocus: lower", [&] { combo.Text(text::lower(combo.Text())); });
            Saraso_LostFocus(combo);
        }
    }
    if (Index == 0) Darbdavio_patikra(t_Pastas(0).Text() + "@" + combo.Text(), 7);
}

void frm_reg_Darbo_sutartis::Darbdavio_patikra(const std::string& Tekstas_t, int Nr_l) {
    if (DS_laukas_l(19) <= 0) return;
    // Slot 19 holds the employer record's ID. Any change that is more than letter case to an
    // employer field unlinks the record by zeroing it. Once the ID is 0, later edits do nothing.
    if (text::lower(Tekstas_t) != text::lower(DS_laukas_t(Nr_l))) slot(19) = 0;
}

void frm_reg_Darbo_sutartis::Atstovo_pareigos() {
    step("Atstovo_pareigos", [&] {
        const int row = b_Darbuotojas(0).ListIndex();
        if (row < 0) return;
        const auto& positions = registration_values().mDarbuotoju_pareigos;
        // mDarbuotoju_pareigos is read by the combo's row. A row past its end gives position 0.
        const std::int32_t position = static_cast<std::size_t>(row) < positions.size() ? positions[row] : 0;
        t_Atstovo_pareigos.Text(Parinkti_pagal_ID(b_Pareigos, position, false, false));
    });
}

void frm_reg_Darbo_sutartis::b_Darbuotojas_Click(int Index) {
    if (module_values().mBlokuoti_ivykius) return;
    auto& r = registration_values();
    ui::ComboBox& combo = b_Darbuotojas(Index);
    r.mPogrupis = contracts::kDarbuotojai;
    // The combo is kept as the active field so the shared selection code knows which control it
    // serves.
    r.mAktyvus_laukas = combo_ref(combo);
    Pasirinkimo_fiksavimas(combo);
    // For the representative, only the position box follows the choice.
    if (Index == 0) {
        Atstovo_pareigos();
        return;
    }
    // Text with no list row means the contract has no employee from the list.
    contract_values().mDS_be_darbuotojo = combo.ListIndex() < 0;
    step("b_Darbuotojas_Click: other", [&] {
        // 3 - Index swaps members 1 and 2, keeping both employee combos on the same text.
        ui::ComboBox& other = b_Darbuotojas(3 - Index);
        if (other.Text() != combo.Text()) other.Text(combo.Text());
    });
    // ItemData holds the employee's ID, which loads his record into the array before his fields
    // are shown.
    if (combo.ListIndex() >= 0) DS_darbuotojo_ikelimas(combo.ItemData(combo.ListIndex()));
    Darbuotojo_laukeliu_pildymas();
    Redagavimo_busena();
}

void frm_reg_Darbo_sutartis::b_Darbuotojas_KeyDown(int Index, int& KeyCode) {
    if (KeyCode == kEnter)
        b_Darbuotojas_LostFocus(Index);
    else if (Index == 0)
        Tik_parinkimo_klavisai(KeyCode, 0);  // the representative is picked, never typed
}

void frm_reg_Darbo_sutartis::b_Darbuotojas_LostFocus(int Index) {
    if (Index == 0) {
        Atstovo_pareigos();
        return;
    }
    ui::ComboBox& combo = b_Darbuotojas(Index);
    auto& c = contract_values();
    const bool typed = combo.ListIndex() < 0;
    if (typed) {
        c.mDS_be_darbuotojo = true;
        step("b_Darbuotojas_LostFocus: name", [&] {
            // Word by word at single blanks, so that runs of blanks survive.
            std::string name;
            bool first = true;
            // Splitting at each single blank leaves an empty word for every extra blank, and
            // rejoining with one blank each restores the run: "jonas  jonaitis" gives three words
            // and keeps both blanks.
            for (const std::string& word : text::split(combo.Text(), " ")) {
                if (!first) name += " ";
                name += Pirma_didzioji(word, true);
                first = false;
            }
            combo.Text(name);
        });
        // A typed name that matches a list entry is selected, and the contract counts as having
        // that employee.
        if (Pasirinkimo_ID(combo, false) > 0) {
            step("b_Darbuotojas_LostFocus: choose",
                 [&] { Parinkti_pagal_teksta(combo, combo.Text(), true, false, false); });
            c.mDS_be_darbuotojo = false;
        }
    }
    step("b_Darbuotojas_LostFocus: other", [&] {
        ui::ComboBox& other = b_Darbuotojas(3 - Index);
        if (other.Text() != combo.Text()) other.Text(combo.Text());
    });
    // A name picked from the list was already loaded by the click handler.
    if (!typed) return;
    // His fields are filled again only for another person: leaving the name
    // of the same one keeps what was typed into them.
    const Asmuo rodomas = Rodomas_darbuotojas();
    // Duomenu_asmuo is the person whose fields were last shown, set by
    // Darbuotojo_laukeliu_pildymas.
    if (rodomas.ID_l != Duomenu_asmuo.ID_l || !text::equal_nocase(rodomas.Vardas_t, Duomenu_asmuo.Vardas_t)) {
        // Only a person matched in the list is read from the database; a typed stranger gets empty
        // fields.
        if (!c.mDS_be_darbuotojo && combo.ListIndex() >= 0)
            DS_darbuotojo_ikelimas(combo.ItemData(combo.ListIndex()));
        Darbuotojo_laukeliu_pildymas();
    }
    Redagavimo_busena();
}

void frm_reg_Darbo_sutartis::Saraso_redagavimas(std::int32_t Pogrupis_l, int Indeksas_i) {
    auto& r = registration_values();
    // While a filter is active, no list editor opens.
    if (r.mFiltras) return;
    r.mPogrupis = Pogrupis_l;
    // A negative index keeps the array member chosen earlier.
    if (Indeksas_i >= 0) Masyvo_indeksas_i = Indeksas_i;
    contract_values().mDS_grizimas = true;
    step("Saraso_redagavimas", [&] { Pagalbiniu_formos_atidarymas(*this); });
}

void frm_reg_Darbo_sutartis::Saraso_kopijavimas(ui::ComboBox& Saltinis, ui::ComboBox& Tikslas) {
    // The target's text is saved first because Clear empties it, and it is restored after the
    // copy.
    const std::string text = Tikslas.Text();
    Tikslas.Clear();
    for (int i = 0; i < Saltinis.ListCount(); ++i) {
        Tikslas.AddItem(Saltinis.List(i));
        // Each item's data is set through NewIndex, the index the last AddItem gave, so the IDs
        // stay with their texts.
        Tikslas.ItemData(Tikslas.NewIndex(), Saltinis.ItemData(i));
    }
    Tikslas.Text(text);
}

}  // namespace velmora
