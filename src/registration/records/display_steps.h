#pragma once
// The record display's steps of single register kinds that are more than a
// column copied into a control (record_display.cpp holds the tables). Each
// fills its controls from buffer row `Eilute_l`.

#include <cstdint>

#include "registration/records/display_view.h"

namespace velmora::registration {

// Kind 8: the recipient, and the sending methods.
void Gavejo_rodymas(Display_view& w, std::int32_t Eilute_l);
void Issiuntimo_budu_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 10: the holders, listed and free, and the holder controls.
void Igaliotuju_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 32: the valid-until text, as a date or as free text.
void Galiojimo_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 39: the year made, empty for none.
void Pagaminimo_metu_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 40: the incapacity's days and its duration.
void Nedarbingumo_datu_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 60: the employee, by ID or by the stored name.
void Sutarties_darbuotojo_rodymas(Display_view& w, std::int32_t Eilute_l);
// Takes the former employees out of the employee combos: one is listed
// there only while his own record is shown.
void Buvusiu_darbuotoju_salinimas(Display_view& w);
// Kind 40: the incapacitated person and the substitute by their stored names.
void Nedarbingo_rodymas(Display_view& w, std::int32_t Eilute_l);
void Pavaduojancio_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 60: whose code and social-insurance number the shown fields hold.
void Sutarties_kodu_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 60: the record's contract, outside new mode.
void Sutarties_ID_rodymas(Display_view& w, std::int32_t Eilute_l);

}  // namespace velmora::registration
