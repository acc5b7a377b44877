#pragma once
// What writing a buffer row into the document list may touch, beyond the row
// and the list item: the combos whose items name its people, the person
// tables its names go through, the vacationer table of an order, the "Nėra"
// boxes and the label of the first vacationer, and the
// window routines that turn IDs and numbers into texts. The window makes one
// for a row (listing_row_view).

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

struct Listing_row_view {
    const Entry_controls& controls;  // the entry controls, as the window names them

    Asmenu_lentele& Pasirinkimas;
    Asmenu_lentele& Asmenys_1;
    Asmenu_lentele& Asmenys_2;
    Asmenu_lentele& Issiuntimo_budai;
    std::vector<std::array<Variant, 11>>& Atostogaujantys;
    std::int32_t& Atostogaujanciu_virsus_l;
    std::int32_t& Atostogaujancio_eilute_l;
    bool& Tiekimo_registras_tf;

    Cell_writer set_cell_text;
    Names_of_ids Vardai_pagal_ID;
    std::function<std::string(bool, bool)> Atostogaujanciu_tekstas;
    std::function<std::string(std::int32_t, bool)> Atostogu_duomenu_ikelimas;
    std::function<std::int32_t(std::int32_t, bool, bool)> Numeris_masyve;
    std::function<std::string(std::int32_t)> DS_darbuotojo_ikelimas;
    std::function<std::string(const std::string&, std::int32_t)> Indekso_dalis;
    std::function<std::string(const std::string&, bool, std::int32_t)> Numerio_isskaidymas;
    std::function<std::string(std::int32_t, std::int32_t, std::int32_t, bool)> Priedu_ikelimas_is_saraso;
    std::function<std::string(std::int32_t)> Teigiamas_skaicius_tekstu;
};

Listing_row_view listing_row_view(frm_reg_Registras& w);

}  // namespace velmora::registration
