#pragma once
// The window's routines bound for the step views (view_routines.h): included
// only where a view is made, beside the window.

#include "registration/registration_window.h"
#include "registration/view_routines.h"

namespace velmora::registration {

inline Working_cell working_cell(Listing_values& listing) {
    return [&listing](int column) -> Variant& { return listing.Darbines_eilutes_langelis(column); };
}

inline Cell_writer cell_writer(Listing_values& listing) {
    return [&listing](std::int32_t row, int column, const std::string& text) {
        listing.set_cell_text(row, column, text);
    };
}

inline Names_of_ids names_of_ids(frm_reg_Registras& w) {
    return [&w](ui::ComboBox& combo, const std::string& ids, const std::string& free, bool add, bool one,
                std::int32_t part, std::int32_t row,
                bool no_dots) { return w.Vardai_pagal_ID(combo, ids, free, add, one, part, row, no_dots); };
}

}  // namespace velmora::registration
