#pragma once
// The templates the demo ships with, made here from the key tables: a
// word-processor template for every register kind (the vacation order's
// single, group and unpaid forms and the employment contract among them)
// holding every key its fill replaces, and the two workbook templates the
// register list and the documentation plan print from.

#include <filesystem>
#include <vector>

namespace velmora::registration {

// Writes under the base folder `base` (mAppPath_Dir) every template that is
// not there yet, where the component looks for it; returns the files written.
// A template already there, perhaps the organisation's own, is left alone.
std::vector<std::filesystem::path> install_demo_templates(const std::filesystem::path& base);

// The folder of the list-print workbook templates under the base folder.
inline constexpr const char* kSarasu_sablonu_katalogas = "Ataskaitos/Dokumentai/Sarasai";

}  // namespace velmora::registration
