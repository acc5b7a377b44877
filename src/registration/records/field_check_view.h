#pragma once
// What the field check of a record may touch: the entry controls it reads, the
// working row and the values array it writes, the person tables it turns into
// ID lists, and the few window routines it calls. The window makes one for a
// check (field_check_view); the check's files never see the rest of the window.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/variant.h"
#include "platform/ui/ui.h"
#include "registration/entry_controls.h"
#include "registration/values/people.h"
#include "registration/view_routines.h"

namespace velmora {
class frm_reg_Registras;
}

namespace velmora::registration {

struct Field_check_view {
    const Entry_controls& controls;  // the entry controls, as the window names them

    // The record being written: its listing row and the values the write sends.
    std::int32_t& Darbine_eilute_l;
    std::array<Variant, 31>& Irasomos_reiksmes;
    Working_cell Darbines_eilutes_langelis;
    std::int32_t& Saraso_ID_l;
    bool& Redagavimas_tf;
    bool& Laisvas_numeris_tf;
    std::int32_t& Numerio_pozymiai_l;

    // The people of the record and the employee table.
    Asmenu_lentele& Asmenys_1;
    Asmenu_lentele& Asmenys_2;
    Asmenu_lentele& Atostogaujanciu_pareigos;
    Asmenu_lentele& Issiuntimo_budai;
    Asmenu_lentele& Pasirinkimas;
    std::int32_t& Pasirinktu_virsus_l;
    std::string& Laisvi_vardai_t;
    std::vector<std::array<Variant, 6>>& Darbuotoju_duomenys;
    std::array<std::array<std::int32_t, 101>, 51>& Grupiu_atmintis;

    // Window routines the check calls.
    std::function<std::string()> ID_saraso_formavimas;
    std::function<std::string(bool)> Numerio_formavimas;
    std::function<bool()> Tuscias_numeris;
    std::function<bool(std::int32_t)> Naujieji_metai;
    std::function<bool()> Atostogu_datu_patikra;
    std::function<bool()> Nedarbingumo_datu_tvarka;
    std::function<bool(ui::ComboBox&, std::int32_t, std::int32_t, bool, bool, bool)> Saraso_lauko_irasymas;
    std::function<void(std::int32_t, std::int32_t, std::int32_t)> Priedu_irasymas_i_sarasa;
};

Field_check_view field_check_view(frm_reg_Registras& w);

}  // namespace velmora::registration
