#pragma once
// The one routine that fills a combo box with the items of an auxiliary or
// import list and chooses the item chosen before.

#include <cstdint>

#include "platform/ui/combo_box.h"

namespace velmora {

// Fills `Sarasas` with the items of list `Pogrupis_l` in the order read, each
// with its ID as item data, and selects the first item whose ID is the list's
// mPagalbines_ID or whose text is the combo's typed text (letter case aside;
// the text only while mGrazintas_ID is 0), under the event guard; else item 0
// without the guard. An empty list leaves the combo empty and the list's ID
// -1. Lists 17 (or -17), 19, 24 and 29 are import lists. `Didziosios_tf`
// capitalises each text; `Papildomai_tf` with list 17 keeps the employees'
// positions in mDarbuotoju_pareigos. A list outside 0..40 is shown but not
// recorded in the module tables.
void Pagalbiniu_saraso_uzpildymas(ui::ComboBox& Sarasas, std::int32_t Pogrupis_l, std::int32_t Saraso_ID_l,
                                  bool Didziosios_tf, bool Papildomai_tf);

// A combo a person emptied (blanks alone count as empty) names no item of list
// `Pogrupis_l`: true, with the combo's text emptied and the list's chosen ID
// 0, for the caller to register nothing and refill nothing, as a refill would
// choose the list's first item in its place.
bool Istustintas_laukelis(ui::ComboBox& Sarasas, std::int32_t Pogrupis_l);

// The refill of a combo whose list the list editor changed: as
// Pagalbiniu_saraso_uzpildymas, except that a combo a person emptied stays
// empty with its list's chosen ID 0, where the fill would put the list's first
// item in, unseen, for the next save.
void Pagalbiniu_saraso_atnaujinimas(ui::ComboBox& Sarasas, std::int32_t Pogrupis_l,
                                    bool Didziosios_tf = true);

}  // namespace velmora
