#pragma once
// The registration window's folder values, as the tests look into them: a
// test sets up or checks the state a person's steps leave there. The window
// hands them to no holder of its own; only the tests reach them, here.

#include "registration/registration_window.h"

namespace velmora {

struct Registration_window_values {
    static registration::Listing_values& listing(frm_reg_Registras& w) { return w.listing_values; }
    static registration::Entry_values& entry(frm_reg_Registras& w) { return w.entry_values; }
    static registration::Record_values& record(frm_reg_Registras& w) { return w.record_values; }
    static registration::Search_values& search(frm_reg_Registras& w) { return w.search_values; }
    static registration::Document_values& document(frm_reg_Registras& w) { return w.document_values; }
};

inline registration::Listing_values& listing_values(frm_reg_Registras& w) {
    return Registration_window_values::listing(w);
}
inline registration::Entry_values& entry_values(frm_reg_Registras& w) {
    return Registration_window_values::entry(w);
}
inline registration::Record_values& record_values(frm_reg_Registras& w) {
    return Registration_window_values::record(w);
}
inline registration::Search_values& search_values(frm_reg_Registras& w) {
    return Registration_window_values::search(w);
}
inline registration::Document_values& document_values(frm_reg_Registras& w) {
    return Registration_window_values::document(w);
}
inline const registration::Listing_values& listing_values(const frm_reg_Registras& w) {
    return listing_values(const_cast<frm_reg_Registras&>(w));
}
inline const registration::Entry_values& entry_values(const frm_reg_Registras& w) {
    return entry_values(const_cast<frm_reg_Registras&>(w));
}
inline const registration::Record_values& record_values(const frm_reg_Registras& w) {
    return record_values(const_cast<frm_reg_Registras&>(w));
}

}  // namespace velmora
