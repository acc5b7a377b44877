#pragma once
// Working folders by kind, and the parts of a path. Folders are written with
// "/"; "\" is read as a separator too. A folder given back never ends with a
// separator.

#include <cstdint>
#include <string>

namespace velmora {

// Kinds "DEF", "SBL", "TMP", "EXP", "ERR" (letter case counts). Mode 1 stores
// `Katalogas_t` as the kind's setting "DirPc_" + kind and gives "". Mode 2
// gives the setting when it holds more than blanks, else the folder built
// under the base folder (mAppPath_Dir, or the component's own folder) +
// "/Ataskaitos". Mode 3 gives the folder built under `Katalogas_t` (the base
// folder when empty). Other modes: "".
//   DEF  base/Ataskaitos        SBL  root
//   TMP  root/_WorkingFiles     EXP  root/_WorkingFiles/Exported
//   ERR  root/_WorkingFiles/Errors
// A kind without a layout builds nothing: mode 2 gives its setting, mode 3
// the given folder.
std::string Darbo_katalogas(const std::string& Tipas_t, std::uint8_t Rezimas_b,
                            const std::string& Katalogas_t);

// Dalis_b 0: the folder (up to the last separator, that separator included when
// `Su_bruksniu_tf`), "" without one. 1: the file name (after the last
// separator; the whole path without one). 2: the extension of the file
// name, from its last "." with the point, blanks around it removed; "" when
// the file name has no point (a point in a folder name does not count).
// 3: the list that a multiple-choice file dialog answers (the folder,
// then each chosen name, separated by NUL) turned into full paths, each
// followed by NUL; names of blanks are skipped; "" for a text without NUL, an
// empty folder or no name. Other values: "".
std::string Kelio_dalis(const std::string& Kelias_t, std::uint8_t Dalis_b, bool Su_bruksniu_tf);

// The folder of the component's files: mAppPath_Dir, or the folder of the
// component's library when that is empty.
std::string base_folder();

}  // namespace velmora
