#pragma once
// Window translation from language files, and the INI reader the colour
// scheme shares. A window-texts file is mKalbu_katalogas + "/lang_" + the
// language number + a letter ("f" for windows) + ".ini"; in it one section
// per window, one key per control ("name", "name(index)" for a member of a
// control array, "key.column." for list-view headers, "key.tab." for tabs,
// "lblFtitle" for the window's caption). Translation shows no message: what
// cannot be read or set is left as it stands.

#include <cstdint>
#include <string>

#include "platform/com/variant.h"

namespace velmora {

namespace ui {
class Form;
class Control;
}  // namespace ui

// Translates the window's captions, column headers, tabs and caption from
// the window-texts file with the letter `Priesaga_t`, section `Sekcija_t` or
// else the window's name. Does nothing for language 1 or when the file is
// missing or empty. A control tagged "not_translate" keeps its caption.
void Formos_vertimas(ui::Form& Forma_ob, const std::string& Priesaga_t, const std::string& Sekcija_t);

// The column headers of a list view, the tabs of a tab strip (from 1) or of a
// tabbed dialog (from 0), under the keys `Raktas_t` + "." + number + ".".
void Valdiklio_vertimas(const std::string& Sekcija_t, ui::Control& Valdiklis_ob, const std::string& Raktas_t,
                        const std::string& Failas_t);

// Collects an untranslated caption of the suite's catalogue window in
// mVertimu_rinkinys. Returns an empty value.
Variant Vertimo_irasas(const std::string& Raktas_t, const std::string& Antraste_t,
                       const std::string& Forma_t);

// The hook that would switch the suite's catalogue window; it does nothing here.
void Formos_savybes_nustatymas(const std::string& Forma_t, const std::string& Savybe_t,
                               const Variant& Reiksme_v);

// One text from the module-texts file ("m") of language `Kalba_b` (0: the
// current mKalba); `Numatytasis_t` when there is none or the section is empty.
std::string Teksto_vertimas(const std::string& Sekcija_t, const std::string& Raktas_t,
                            const std::string& Numatytasis_t, std::uint8_t Kalba_b = 0);

// A key's value in an INI file (sections and keys without regard to case, cut
// to 126 characters); `Numatytasis_t` when it is empty, missing or unreadable.
std::string Ini_skaitymas(const std::string& Sekcija_t, const std::string& Raktas_t,
                          const std::string& Failas_t, const std::string& Numatytasis_t);

// "0" to "255".
std::string Baitas_i_teksta(std::uint8_t Baitas_b);

// For the translation and the colour scheme: the file exists and is not empty.
bool non_empty_file(const std::string& path);

}  // namespace velmora
