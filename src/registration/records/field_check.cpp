// The window's side of the field check: the check's view of the window, and
// the routines by which a save and the contract editor run the check.

#include <exception>
#include <string>

#include "data/module_values.h"
#include "platform/log/log.h"
#include "registration/entry_controls.h"
#include "registration/records/entry_focus.h"
#include "registration/records/field_checks.h"
#include "registration/records/refusals.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"
#include "registration/window_routines.h"

namespace velmora {

registration::Field_check_view registration::field_check_view(frm_reg_Registras& w) {
    return {
        .controls = w.entry_controls,
        .Darbine_eilute_l = w.listing_values.Darbine_eilute_l,
        .Irasomos_reiksmes = w.record_values.Irasomos_reiksmes,
        .Darbines_eilutes_langelis = registration::working_cell(w.listing_values),
        .Saraso_ID_l = w.Saraso_ID_l,
        .Redagavimas_tf = w.record_values.Redagavimas_tf,
        .Laisvas_numeris_tf = w.record_values.Laisvas_numeris_tf,
        .Numerio_pozymiai_l = w.record_values.Numerio_pozymiai_l,
        .Asmenys_1 = w.entry_values.Asmenys_1,
        .Asmenys_2 = w.entry_values.Asmenys_2,
        .Atostogaujanciu_pareigos = w.entry_values.Atostogaujanciu_pareigos,
        .Issiuntimo_budai = w.entry_values.Issiuntimo_budai,
        .Pasirinkimas = w.entry_values.Pasirinkimas,
        .Pasirinktu_virsus_l = w.entry_values.Pasirinktu_virsus_l,
        .Laisvi_vardai_t = w.entry_values.Laisvi_vardai_t,
        .Darbuotoju_duomenys = w.entry_values.Darbuotoju_duomenys,
        .Grupiu_atmintis = w.entry_values.Grupiu_atmintis,
        .ID_saraso_formavimas = [&w] { return w.ID_saraso_formavimas(); },
        .Numerio_formavimas = [&w](bool su_numeriu) { return w.Numerio_formavimas(su_numeriu); },
        .Tuscias_numeris = [&w] { return w.Tuscias_numeris(); },
        .Naujieji_metai = [&w](std::int32_t metai) { return w.Naujieji_metai(metai); },
        .Atostogu_datu_patikra = [&w] { return w.Atostogu_datu_patikra(); },
        .Nedarbingumo_datu_tvarka = [&w] { return w.Nedarbingumo_datu_tvarka(); },
        .Saraso_lauko_irasymas =
            [&w](ui::ComboBox& combo, std::int32_t column, std::int32_t row, bool first, bool block,
                 bool unused) { return w.Saraso_lauko_irasymas(combo, column, row, first, block, unused); },
        .Priedu_irasymas_i_sarasa = [&w](std::int32_t names, std::int32_t ids,
                                         std::int32_t row) { w.Priedu_irasymas_i_sarasa(names, ids, row); },
    };
}

bool frm_reg_Registras::Laukeliu_patikra() {
    for (auto& slot : record_values.Irasomos_reiksmes) slot = Variant();
    const std::int32_t kind = module_values().mRegistro_tipas;
    registration::Field_check_view view = registration::field_check_view(*this);
    const bool passed = kind == registration::kDarbo_sutartys
                            ? Laukeliu_patikra60(listing_values.Darbine_eilute_l, false)
                            : registration::Rusies_lauku_patikra(view, kind);
    // The field a rule refused is read again from what is typed; a refusal
    // the window's own checks gave (a list, the vacationers' dates) names none.
    if (!passed)
        if (const auto refusal = registration::Pirmas_atsisakymas(kind, registration::Ivestas_irasas(view)))
            run_step("Laukeliu_patikra: focus",
                     [&] { focus_refused_field(entry_controls, refusal->Laukas); });
    return passed;
}

namespace {

// The shared copies write into the working row: for the routine's run that
// row is the one it was given.
struct Working_row {
    std::int32_t& row;
    std::int32_t kept;
    Working_row(std::int32_t& working, std::int32_t given) : row(working), kept(working) { row = given; }
    ~Working_row() { row = kept; }
    Working_row(const Working_row&) = delete;
    Working_row& operator=(const Working_row&) = delete;
};

}  // namespace

// Any fault ends the routine with false, in either use: the contract
// editor's write after a copy depends on it as the save does.
bool frm_reg_Registras::Laukeliu_patikra60(std::int32_t Eilute_l, bool Issamiau_tf) {
    const bool darbine = Eilute_l == listing_values.Darbine_eilute_l;
    if (Eilute_l < 1 ||
        (!darbine && static_cast<std::size_t>(Eilute_l) >= listing_values.Saraso_eilutes.size())) {
        log::error("Laukeliu_patikra60: no listing row " + std::to_string(Eilute_l));
        return false;
    }
    try {
        Working_row row(listing_values.Darbine_eilute_l, Eilute_l);
        registration::Field_check_view view = registration::field_check_view(*this);
        return registration::Sutarties_laukai(view, Issamiau_tf);
    } catch (const std::exception& e) {
        log::error(std::string("Laukeliu_patikra60: ") + e.what());
        return false;
    }
}

}  // namespace velmora
