#pragma once
// The colour scheme: back and fore colours of a window and its controls by
// control kind, from "colors.ini" in the component's own folder. Off unless
// mREG_AppName is set and its setting "APLINKASP_ON" (section "PARAMETRAI")
// is exactly "1". Keys are kind + "_BackColor" / "_ForeColor" in the window's
// section; a window that names neither colour of a kind takes both from
// section "AllForms", unless its key "UseDefinedForAllForms" is "n".

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora {

namespace ui {
class Form;
class Control;
}  // namespace ui

// Colours the window and its controls (only `Valdiklis_ob` when one is given),
// with section `Sekcija_t` or else the window's name, leaving out the controls
// whose keys `Isimtys_t` lists, separated by ";". The hidden message labels
// keep their colours. Shows no message.
void Formos_spalvos(ui::Form& Forma_ob, const std::string& Sekcija_t, ui::Control* Valdiklis_ob,
                    const std::string& Isimtys_t);

// Back colour (element 0) and fore colour (element 1) of kind `Tipas_t`: as
// written for `Budas_b` 1, as decimal colour numbers for 2. `Bendros_tf` allows
// the "AllForms" fallback and comes back as the window's own answer.
std::array<std::string, 2> Spalvu_skaitymas(const std::string& Failas_t, const std::string& Sekcija_t,
                                            const std::string& Tipas_t, std::uint8_t Budas_b,
                                            bool& Bendros_tf);

// "RRGGBB", "#" anywhere ignored: red + 256 * green + 65536 * blue. Each pair
// counts its leading hexadecimal digits; a pair without one, or missing, is 0.
std::int32_t Spalva_is_hex(const std::string& Tekstas_t);

}  // namespace velmora
