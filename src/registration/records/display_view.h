#pragma once
// What the record display's and the clearing's steps may touch: the entry
// controls they fill, the listing rows they read, the person tables they fill
// and the window routines that turn ID lists into names and show the number
// and the attachments. The window makes one for a display (display_view); the
// steps never see the rest of the window.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "registration/entry_controls.h"
#include "registration/values/listing_row.h"
#include "registration/values/people.h"
#include "registration/view_routines.h"

namespace velmora {
class frm_reg_Registras;
}

namespace velmora::registration {

struct Display_view {
    const Entry_controls& controls;  // the entry controls, as the window names them

    // The listing rows shown, and the mode.
    std::vector<Saraso_eilute>& Saraso_eilutes;
    Cell_writer set_cell_text;
    Working_cell Darbines_eilutes_langelis;
    std::int32_t& Saraso_ID_l;
    bool& Naujas_irasas_tf;

    // The people of the record.
    Asmenu_lentele& Asmenys_1;
    Asmenu_lentele& Asmenys_2;
    Asmenu_lentele& Buve_darbuotojai;
    Asmenu_lentele& Issiuntimo_budai;
    Asmenu_lentele& Pasirinkimas;
    std::array<std::string, 2>& Galiojimo_tekstai;
    std::function<std::string(std::int32_t)> Buvusio_darbuotojo_vardas;
    Names_of_ids Vardai_pagal_ID;
    std::function<std::string(bool, bool)> Vardu_tekstas;
    std::function<void(ui::ComboBox&, bool, const std::string&)> Isklotines_aktyvavimas;
    std::function<void()> Sutarties_kodu_pradzia;
    // Per person slot and kind, whether the shown list was a group (1).
    std::array<std::array<std::int32_t, 101>, 51>& Grupiu_atmintis;
    std::function<std::int32_t(const std::string&)> ID_saraso_grupes_patikra;
    // The chosen people as a button's caption: at most `limit` characters,
    // the short text for 0.
    std::function<std::string(std::int32_t)> Vardu_antraste;

    // The number and the attachments as the window shows them.
    std::function<std::string(const std::string&, bool, std::int32_t)> Numerio_isskaidymas;
    std::function<std::string(const std::string&, const std::string&, bool)> Priedu_ikelimas;
};

Display_view display_view(frm_reg_Registras& w);

}  // namespace velmora::registration
