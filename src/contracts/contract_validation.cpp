// Validating the screen into mDS_laukai, field by field in screen order up to
// the first failure, and saving the contract with list items sent as their IDs.

#include <array>

#include "common/combo_list_helpers.h"
#include "common/contract_texts.h"
#include "common/date_arithmetic.h"
#include "common/date_texts.h"
#include "common/error_box.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "contracts/contract_editor.h"
#include "contracts/contract_fields.h"
#include "contracts/editor_helpers.h"
#include "data/auxiliary_lists.h"
#include "data/contract_values.h"
#include "data/contracts.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"

namespace velmora {

using contracts::slot;
using contracts::step;

namespace {

// A field counts as empty only when its text has no characters at all.
bool empty(const std::string& text) {
    return text.empty();
}

// Term types of an open-ended contract, compared by their first word without
// regard to case; every other type runs to a term end.
constexpr const char* kNeterminuotos[] = {"neterminuota", "neterminuotas"};

bool Terminuota(const std::string& Termino_tipas_t) {
    const std::string first = text::lower(text::split(text::trim(Termino_tipas_t), " ").front());
    for (const char* open_ended : kNeterminuotos)
        if (first == open_ended) return false;
    return true;
}

// The chosen item's data into a slot; without a chosen item the slot keeps its value.
void chosen_data(ui::ComboBox& combo, int n) {
    if (combo.ListIndex() >= 0) slot(n) = combo.ItemData(combo.ListIndex());
}

using savi_pranesimai::kAtstovas_darbuotojas;
using savi_pranesimai::kNera_atstovo;

}  // namespace

void frm_reg_Darbo_sutartis::Darbuotojo_pakeitimu_patikra() {
    auto& c = contract_values();
    if (c.mDS_be_darbuotojo) return;
    // The address and e-mail are compared as the screen shows the slot: split,
    // capitalised, the separator only before a city or server. Compared
    // literally, every record whose address has no city or whose e-mail is
    // lower case would count as changed and the contract would lose its link
    // to the employee's record.
    const auto shown_joined = [](const std::string& first, const std::string& second, const char* separator) {
        return text::lower(second.empty() ? first : first + separator + second);
    };
    const auto slot_joined = [](int n, const char* separator, const char* joint) {
        const std::string first = Zodzio_atskyrimas(DS_laukas_t(n), separator, false, true);
        const std::string rest = module_values().mLikusi_dalis;
        return text::lower(rest.empty() ? first : first + joint + rest);
    };
    const bool changed =
        t_AK_GD.Text() != DS_laukas_t(14) ||
        shown_joined(t_Adresas(1).Text(), b_Miestas(1).Text(), ", ") != slot_joined(15, ",", ", ") ||
        t_Telefonai(1).Text() != DS_laukas_t(16) ||
        shown_joined(t_Pastas(1).Text(), b_Pasto_serveris(1).Text(), "@") != slot_joined(17, "@", "@");
    if (changed) c.mDS_be_darbuotojo = true;
}

bool frm_reg_Darbo_sutartis::Sutarties_patikra() {
    auto& c = contract_values();
    const auto fail = [](int message) {
        Klaidos_pranesimas(message);
        return false;
    };
    const auto fail_text = [](const char* message) {
        Klaidos_tekstas(message);
        return false;
    };
    // A date box completed in place; false when the date routine refused it
    // (it has shown its own message).
    const auto date = [](ui::TextBox& box) {
        auto& m = module_values();
        m.mDatos_klaida = false;
        box.Text(Datos_tikrinimas(box.Text(), true, false, true));
        return !m.mDatos_klaida;
    };
    const auto required = [&](const std::string& text, int n, int message) {
        if (empty(text)) return fail(message);
        slot(n) = text;
        return true;
    };
    // street then city into one slot; both required when `needed`.
    const auto joined = [&](const std::string& first, const std::string& second, const char* separator, int n,
                            bool needed, int message) {
        if (needed && empty(first)) return fail(message);
        slot(n) = first;
        if (needed && empty(second)) return fail(message);
        if (!empty(second)) slot(n) = first + separator + second;
        return true;
    };

    if (!date(t_DS_data)) return false;
    if (!required(t_DS_data.Text(), 1, kTuscia_data)) return false;
    if (!required(b_DS_indeksas.Text(), 2, kTruksta_DS_indekso)) return false;
    if (!required(t_DS_numeris.Text(), 3, kTruksta_DS_numerio)) return false;
    if (!required(t_DS_imones_pavadinimas.Text(), 4, kTruksta_imones)) return false;
    if (!joined(t_Adresas(0).Text(), b_Miestas(0).Text(), ", ", 5, true, kTruksta_imones_adreso))
        return false;
    if (!required(t_Telefonai(0).Text(), 6, kTruksta_imones_telefono)) return false;
    if (!joined(t_Pastas(0).Text(), b_Pasto_serveris(0).Text(), "@", 7, true, kTruksta_imones_pasto))
        return false;

    Darbuotojo_pakeitimu_patikra();
    const bool E = c.mDS_be_darbuotojo;
    if (E) {
        if (empty(b_Darbuotojas(1).Text())) return fail(kTruksta_darbuotojo_vardo);
        slot(10) = 0;
    } else {
        // The person chosen in either view of the employee.
        if (const std::int32_t chosen = Rodomas_darbuotojas().ID_l; chosen > 0) slot(10) = chosen;
    }
    // The contract keeps the name it was made with, a person with a record
    // too: it still names him when his record is gone.
    slot(11) = b_Darbuotojas(1).Text();
    if (!required(b_Dokumento_tipas.Text(), 12, kNenurodytas_dokumento_tipas)) return false;
    if (!required(t_Dokumento_numeris.Text(), 13, kTruksta_dokumento_numerio)) return false;
    if (E && empty(t_AK_GD.Text())) return fail(kTruksta_asmens_kodo);
    slot(14) = t_AK_GD.Text();
    if (!joined(t_Adresas(1).Text(), b_Miestas(1).Text(), ", ", 15, E, kTruksta_darbuotojo_adreso))
        return false;
    if (E && empty(t_Telefonai(1).Text())) return fail(kTruksta_darbuotojo_telefono);
    slot(16) = t_Telefonai(1).Text();
    if (!joined(t_Pastas(1).Text(), b_Pasto_serveris(1).Text(), "@", 17, E, kTruksta_darbuotojo_pasto))
        return false;
    // The representative is only whom the clerk chose, and never the employee himself.
    if (b_Darbuotojas(0).ListIndex() < 0) return fail_text(kNera_atstovo);
    step("Sutarties_patikra: representative", [&] { chosen_data(b_Darbuotojas(0), 18); });
    if (DS_laukas_l(10) > 0 && DS_laukas_l(10) == DS_laukas_l(18)) return fail_text(kAtstovas_darbuotojas);
    slot(9) = t_Atstovo_pareigos.Text();
    if (!required(t_DS_darbovietes_pavadinimas.Text(), 21, kTruksta_darbovietes)) return false;
    if (!joined(t_Adresas(2).Text(), b_Miestas(2).Text(), ", ", 22, true, kTruksta_darbovietes_adreso))
        return false;
    if (!required(t_DS_darbuotojo_funkcijos.Text(), 23, kTruksta_funkciju)) return false;
    if (!required(t_DS_atlygis.Text(), 24, kTruksta_atlygio)) return false;
    if (!required(b_DS_tipas.Text(), 25, kDS_tipas)) return false;
    if (!required(b_Termino_tipas.Text(), 26, kNenurodytas_termino_tipas)) return false;
    // Only a fixed-term contract has a term end to give.
    if (Terminuota(b_Termino_tipas.Text())) {
        if (!required(t_DS_terminas.Text(), 27, kTruksta_termino_pabaigos)) return false;
    } else {
        slot(27) = t_DS_terminas.Text();
    }
    if (!required(b_Darbo_laiko_norma.Text(), 28, kTruksta_darbo_laiko_normos)) return false;
    if (v_Papildomu_nera.Value() == ui::vbChecked) {
        slot(29) = std::string();
        slot(30) = std::string();
    } else {
        if (!required(b_Sutarimas_del.Text(), 29, kNenurodytos_papildomos_salygos)) return false;
        if (!required(t_Susitarimo_salygos.Text(), 30, kTruksta_papildomu_salygu)) return false;
    }
    slot(31) = t_Darbdavio_isipareigojimai.Text();
    slot(32) = t_Darbuotojo_isipareigojimai.Text();
    if (!date(t_DS_isigaliojimo_data)) return false;
    if (!required(t_DS_isigaliojimo_data.Text(), 33, kTuscia_data)) return false;
    if (!date(t_Darbo_pradzios_data)) return false;
    if (!required(t_Darbo_pradzios_data.Text(), 34, kTruksta_darbo_pradzios)) return false;
    if (v_DS_pasibaige.Value() != ui::vbChecked) {
        slot(41) = std::string();
        slot(42) = std::string();
        return true;
    }
    if (!date(t_DS_pabaigos_data)) return false;
    if (!required(t_DS_pabaigos_data.Text(), 41, kTruksta_darbo_pabaigos)) return false;
    if (earlier_date(DS_laukas_t(41), DS_laukas_t(34))) return fail_text(kDS_pabaiga_pries_pradzia);
    if (earlier_date(DS_laukas_t(41), DS_laukas_t(1))) return fail_text(kDS_pabaiga_pries_sutarti);
    return required(b_DS_nutraukimo_pagrindas.Text(), 42, kNenurodytas_nutraukimo_pagrindas);
}

std::int32_t frm_reg_Darbo_sutartis::Pasirinkimo_ID(ui::ComboBox& Laukelis, bool Neradus_pirmas_tf) {
    std::int32_t id = 0;
    step("Pasirinkimo_ID", [&] {
        if (Laukelis.Text().empty()) return;
        if (Laukelis.ListIndex() < 0)
            Parinkti_pagal_teksta(Laukelis, Laukelis.Text(), Neradus_pirmas_tf, false, false);
        if (Laukelis.ListIndex() >= 0) id = Laukelis.ItemData(Laukelis.ListIndex());
    });
    return id;
}

void frm_reg_Darbo_sutartis::Saraso_papildymas(ui::ComboBox& Laukelis) {
    if (Laukelis.Text().empty() || Laukelis.ListIndex() >= 0 || Saraso_numeris(Laukelis) == 0) return;
    Parinkti_pagal_teksta(Laukelis, Laukelis.Text(), false, false, false);
    if (Laukelis.ListIndex() < 0) Saraso_LostFocus(Laukelis);
}

void frm_reg_Darbo_sutartis::Sutarties_irasymas() {
    const auto& laukai = registration_values().mDS_laukai;
    std::array<Variant, 51> copy = laukai;
    struct ListSlot {
        int n;
        ui::ComboBox* combo;
        bool first_if_none, popular, takes_id;
    };
    const bool employer_record = DS_laukas_l(19) > 0;
    // "Nėra": the contract has no agreement; the hidden combo's text is neither
    // sent nor added to its list.
    const bool no_agreement = v_Papildomu_nera.Value() == ui::vbChecked;
    const ListSlot lists[] = {
        {2, &b_DS_indeksas, true, true, true},         {5, &b_Miestas(0), true, true, false},
        {7, &b_Pasto_serveris(0), true, true, false},  {10, &b_Darbuotojas(1), false, false, true},
        {12, &b_Dokumento_tipas, true, true, true},    {15, &b_Miestas(1), true, true, false},
        {17, &b_Pasto_serveris(1), true, true, false}, {18, &b_Darbuotojas(0), false, false, true},
        {22, &b_Miestas(2), true, true, false},        {25, &b_DS_tipas, true, true, true},
        {26, &b_Termino_tipas, true, true, true},      {28, &b_Darbo_laiko_norma, true, true, true},
        {29, &b_Sutarimas_del, true, true, true},      {42, &b_DS_nutraukimo_pagrindas, true, true, true}};
    for (const ListSlot& l : lists) {
        // The employer's city and server are looked up only while the contract
        // still refers to the stored employer record.
        if ((l.n == 5 || l.n == 7) && !employer_record) continue;
        if (l.n == 29 && no_agreement) continue;
        step("Sutarties_irasymas: list", [&] { Saraso_papildymas(*l.combo); });
        const std::int32_t id = Pasirinkimo_ID(*l.combo, l.first_if_none);
        if (l.popular) step("Sutarties_irasymas: popularity", [&] { Pagalbines_populiarinimas(id); });
        if (l.takes_id && id > 0) copy[static_cast<std::size_t>(l.n)] = id;
    }
    const auto t = [&](int n) -> std::string {
        const Variant& v = copy[static_cast<std::size_t>(n)];
        if (v.type() == Variant::Type::Date) return short_date_text(v.to_date());
        return value_to_text(v);
    };
    const auto l = [&](int n) { return value_to_long(Null_pakeitimas(0, Variant(t(n)))); };
    const auto& m = module_values();
    const bool editing = contract_values().mDS_redaguojama;
    // A stored contract is rewritten only as it was read: not over another
    // clerk's write or delete made since.
    const std::int32_t stored = editing ? l(0) : 0;
    std::int32_t version = 0;
    const std::int32_t id = DS_irasymas(stored, contract_values().mDS_irasas, t(1), l(2), t(3), l(19), t(4),
                                        t(5), t(6), t(7), l(18), l(10), t(11), l(12), t(13), t(14), t(15),
                                        t(16), t(17), l(20), t(21), t(22), t(23), t(24), l(25), l(26), t(27),
                                        l(28), l(29), t(30), t(31), t(32), t(33), t(34), m.mModifikatorius, 0,
                                        t(41), l(42), stored > 0 ? Versijos_.Versija(stored) : -1, &version);
    if (id > 0) Versijos_.Irasyta(id, version);
    slot(0) = id;
}

}  // namespace velmora
