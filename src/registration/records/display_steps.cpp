#include "registration/records/display_steps.h"

#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_arithmetic.h"
#include "common/date_texts.h"
#include "common/message_numbers.h"
#include "data/list_filler.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "registration/window_helpers.h"

namespace velmora::registration {

namespace {

constexpr std::int32_t kDarbuotojai = 17, kImoniu_gavejai = 26;

std::string column(Display_view& w, std::int32_t Eilute_l, int c) {
    return cell_text(w.Saraso_eilutes[static_cast<std::size_t>(Eilute_l)][static_cast<std::size_t>(c)]);
}

}  // namespace

void Gavejo_rodymas(Display_view& w, std::int32_t Eilute_l) {
    auto& m = module_values();
    ui::ComboBox& gavejas = w.controls.b_Imone(8);
    const std::string gavejai = column(w, Eilute_l, 19);
    if (!gavejai.empty()) {
        // A list of recipients stays as the record holds it: the field is
        // left disabled, so that a save carries the list unchanged instead of
        // taking the names text for one company.
        gavejas.Text(w.Vardai_pagal_ID(gavejas, gavejai, "", false, false, -1, 0, false));
        gavejas.Enabled(false);
        // Copied into a new record, the list goes with it.
        if (w.Naujas_irasas_tf) w.Darbines_eilutes_langelis(19) = gavejai;
        w.controls.v_Darbuotojas.Enabled(true);
        return;
    }
    const std::int32_t tipas = leading_number(column(w, Eilute_l, 6));
    w.controls.v_Darbuotojas.Value(tipas);
    const int c = w.controls.v_Darbuotojas.Value() > 0 ? 5 : 4;
    m.mBlokuoti_ivykius = true;
    run_step("Iraso_rodymas 8: recipients", [&] {
        if (tipas > 0)
            Pagalbiniu_saraso_uzpildymas(gavejas, kDarbuotojai, 0, true, false);
        else
            Pagalbiniu_saraso_uzpildymas(gavejas, kImoniu_gavejai, w.Saraso_ID_l, true, false);
        gavejas.Text(column(w, Eilute_l, c));
    });
    m.mBlokuoti_ivykius = false;
    gavejas.Enabled(true);
    w.controls.v_Darbuotojas.Enabled(true);
}

// Its notes' employees sit in column 18 alone; the record's second free
// entry joins column 14 to it.
void Pastabu_darbuotoju_rodymas(Display_view& w, std::int32_t Eilute_l) {
    Asmenu_rodymas(w, w.controls.b_Darbuotojas(0), column(w, Eilute_l, 18), -1, Eilute_l, w.Asmenys_1,
                   Entry_control::m_Darbuotojas_8, 27);
}

void Issiuntimo_budu_rodymas(Display_view& w, std::int32_t Eilute_l) {
    w.controls.m_Issiuntimo_budas.Caption(w.Vardai_pagal_ID(
        w.controls.b_Issiuntimo_budas, column(w, Eilute_l, 8), "", false, true, -1, 0, false));
    w.Issiuntimo_budai = w.Pasirinkimas;
}

void Igaliotuju_rodymas(Display_view& w, std::int32_t Eilute_l) {
    ui::ComboBox& darbuotojai = w.controls.b_Darbuotojas(0);
    run_step("Iraso_rodymas 10: holders", [&] {
        w.Vardai_pagal_ID(darbuotojai, column(w, Eilute_l, 4), column(w, Eilute_l, 12), true, true, -1, 0,
                          false);
        w.controls.m_Igaliotas.Caption(w.Vardu_tekstas(false, false));
        w.Asmenys_1 = w.Pasirinkimas;
    });
    run_step("Iraso_rodymas 10: side list",
             [&] { w.Isklotines_aktyvavimas(darbuotojai, false, std::to_string(kDarbuotoju_antraste)); });
    w.controls.t_Gavejas_laisvai.Visible(false);
    w.controls.v_Laisvas_irasas.Value(ui::vbUnchecked);
}

void Galiojimo_rodymas(Display_view& w, std::int32_t Eilute_l) {
    const std::string galioja = column(w, Eilute_l, 6);
    const std::string isvalyta = Datos_teksto_valymas(galioja, false);
    const bool data = !isvalyta.empty() && date_of_text(isvalyta).has_value();
    // The box's click keeps the text it leaves under the other state: the
    // texts of this record are set after both clicks, so that none of the
    // previous record's texts stands in for them.
    w.controls.v_Data.Value(data ? ui::vbUnchecked : ui::vbChecked);
    w.controls.v_Data.Value(data ? ui::vbChecked : ui::vbUnchecked);
    w.Galiojimo_tekstai = {};
    if (data)
        w.Galiojimo_tekstai[1] = Datos_tikrinimas(galioja, false, false, true);
    else
        w.Galiojimo_tekstai[0] = galioja;
    w.controls.t_Data_iki(32).Text(w.Galiojimo_tekstai[data ? 1 : 0]);
}

void Pagaminimo_metu_rodymas(Display_view& w, const std::string& metai) {
    w.controls.b_Pagaminta.Text(leading_number(metai) > 0 ? metai : std::string());
}

void Nedarbingumo_datu_rodymas(Display_view& w, std::int32_t Eilute_l) {
    for (const int c : {6, 7})
        run_step("Iraso_rodymas 40: separators", [&] {
            if (!column(w, Eilute_l, c).empty())
                w.set_cell_text(Eilute_l, c, Datos_skirtuku_keitimas(column(w, Eilute_l, c)));
        });
    const std::string nuo = column(w, Eilute_l, 6), iki = column(w, Eilute_l, 7);
    w.controls.t_Data_nuo(40).Text(nuo);
    w.controls.t_Data_iki(40).Text(iki);
    std::string trukme;
    if (!nuo.empty() && !iki.empty()) {
        const auto pradzia = date_of_text(Datos_teksto_valymas(nuo, false));
        const auto pabaiga = date_of_text(Datos_teksto_valymas(iki, false));
        if (pradzia && pabaiga) trukme = std::to_string(day_number(*pabaiga) - day_number(*pradzia) + 1);
    }
    w.controls.t_Trukme(40).Text(trukme);
}

namespace {

void remove_former(Display_view& w, ui::ComboBox& darbuotojas) {
    for (int i = darbuotojas.ListCount() - 1; i >= 0; --i)
        if (!w.Buvusio_darbuotojo_vardas(darbuotojas.ItemData(i)).empty()) darbuotojas.RemoveItem(i);
}

// Kind 40's person combo shows the stored name; a former employee of that
// name is listed for it, so that the record's save finds him.
void show_person_by_name(Display_view& w, int combo, const std::string& vardas) {
    ui::ComboBox& darbuotojas = w.controls.b_Darbuotojas(combo);
    remove_former(w, darbuotojas);
    bool listed = false;
    for (int i = 0; i < darbuotojas.ListCount() && !listed; ++i) listed = darbuotojas.List(i) == vardas;
    for (const Asmuo& former : w.Buve_darbuotojai) {
        if (listed || vardas.empty() || former.Vardas != vardas) continue;
        darbuotojas.AddItem(vardas);
        darbuotojas.ItemData(darbuotojas.NewIndex(), leading_number(former.ID));
        listed = true;
    }
    darbuotojas.Text(vardas);
}

}  // namespace

void Buvusiu_darbuotoju_salinimas(Display_view& w) {
    for (int combo : {0, 1, 2}) remove_former(w, w.controls.b_Darbuotojas(combo));
}

void Nedarbingo_rodymas(Display_view& w, const std::string& vardas) {
    show_person_by_name(w, 0, vardas);
}

void Pavaduojancio_rodymas(Display_view& w, const std::string& vardas) {
    show_person_by_name(w, 1, vardas);
}

void Sutarties_darbuotojo_rodymas(Display_view& w, std::int32_t Eilute_l) {
    ui::ComboBox& darbuotojas = w.controls.b_Darbuotojas(2);
    const std::int32_t id = leading_number(column(w, Eilute_l, 18));
    remove_former(w, darbuotojas);
    if (id > 0) {
        const std::string buves = w.Buvusio_darbuotojo_vardas(id);
        if (!buves.empty()) {
            darbuotojas.AddItem(buves);
            darbuotojas.ItemData(darbuotojas.NewIndex(), id);
        }
        // An employee no longer listed is not replaced by the first one: the
        // combo then shows no employee, and a save asks for one.
        Parinkti_pagal_ID(darbuotojas, id, true, false);
        if (darbuotojas.ListIndex() < 0) darbuotojas.Text(column(w, Eilute_l, 14));
    } else {
        darbuotojas.Text(column(w, Eilute_l, 14));
    }
}

void Sutarties_kodu_rodymas(Display_view& w, std::int32_t) {
    w.Sutarties_kodu_pradzia();
}

// A record copied into a new one leaves its contract behind: the new record
// would otherwise be linked to it, and edit it from there.
void Sutarties_ID_rodymas(Display_view& w, std::int32_t Eilute_l) {
    w.controls.t_DS_ID.Text(w.Naujas_irasas_tf ? std::string() : column(w, Eilute_l, 17));
}

void Datos_ir_numerio_rodymas(Display_view& w, const std::string& data, const std::string& numeris,
                              std::int32_t Pozymiai_l) {
    if (w.Naujas_irasas_tf) return;
    w.controls.t_Data_nuo(0).Text(data);
    w.Numerio_isskaidymas(numeris, false, Pozymiai_l);
}

void Priedu_rodymas(Display_view& w, const std::string& keliai, const std::string& ids) {
    if (w.Naujas_irasas_tf) return;
    w.Priedu_ikelimas(keliai, ids, false);
}

void Asmenu_rodymas(Display_view& w, ui::ComboBox& Laukelis_ob, const std::string& ID_sarasas_t,
                    std::int32_t Vardo_dalis_l, std::int32_t Eilute_l, Asmenu_lentele& Lentele,
                    Entry_control Mygtukas, std::int32_t Riba_l) {
    w.Vardai_pagal_ID(Laukelis_ob, ID_sarasas_t, "", false, false, Vardo_dalis_l, Eilute_l, false);
    Lentele = w.Pasirinkimas;
    if (auto* button = control_as<ui::Captioned>(w.controls, Mygtukas))
        button->Caption(w.Vardu_antraste(Riba_l));
}

}  // namespace velmora::registration
