#pragma once
// The record display's steps of single register kinds that are more than a
// field copied into a control (display_table.cpp holds the tables). Each
// fills its controls from buffer row `Eilute_l`. Below them, the steps every
// kind's display shares, kinds 4 and 7 included.

#include <cstdint>
#include <string>

#include "registration/records/display_view.h"

namespace velmora::registration {

// Kind 8: the recipient, the employees of its notes, and the sending methods.
void Gavejo_rodymas(Display_view& w, std::int32_t Eilute_l);
void Pastabu_darbuotoju_rodymas(Display_view& w, std::int32_t Eilute_l);
void Issiuntimo_budu_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 10: the holders, listed and free, and the holder controls.
void Igaliotuju_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 32: the valid-until text, as a date or as free text.
void Galiojimo_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 39: the year made, empty for none.
void Pagaminimo_metu_rodymas(Display_view& w, const std::string& metai);
// Kind 40: the incapacity's days and its duration.
void Nedarbingumo_datu_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 60: the employee, by ID or by the stored name.
void Sutarties_darbuotojo_rodymas(Display_view& w, std::int32_t Eilute_l);
// Takes the former employees out of the employee combos: one is listed
// there only while his own record is shown.
void Buvusiu_darbuotoju_salinimas(Display_view& w);
// Kind 40: the incapacitated person and the substitute by their stored names.
void Nedarbingo_rodymas(Display_view& w, const std::string& vardas);
void Pavaduojancio_rodymas(Display_view& w, const std::string& vardas);
// Kind 60: whose code and social-insurance number the shown fields hold.
void Sutarties_kodu_rodymas(Display_view& w, std::int32_t Eilute_l);
// Kind 60: the record's contract, outside new mode.
void Sutarties_ID_rodymas(Display_view& w, std::int32_t Eilute_l);

// Outside new mode: the registration date and the number controls, the
// number split by its format flags.
void Datos_ir_numerio_rodymas(Display_view& w, const std::string& data, const std::string& numeris,
                              std::int32_t Pozymiai_l);
// Outside new mode: the record's attachments. A row copied into a new record
// leaves them out, since they are the listed record's stored files.
void Priedu_rodymas(Display_view& w, const std::string& keliai, const std::string& ids);
// The people of an ID list into a person slot (`Lentele`); the caption of
// `Mygtukas` names them (limit 0: the short text). `Eilute_l` gives the
// default names of part `Vardo_dalis_l`.
void Asmenu_rodymas(Display_view& w, ui::ComboBox& Laukelis_ob, const std::string& ID_sarasas_t,
                    std::int32_t Vardo_dalis_l, std::int32_t Eilute_l, Asmenu_lentele& Lentele,
                    Entry_control Mygtukas, std::int32_t Riba_l);

}  // namespace velmora::registration
