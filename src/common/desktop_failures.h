#pragma once
// A file the desktop could not open for the clerk, whether that was known at
// once (no desktop, no program for its type) or only once the program failed
// to start: one box, "Failo nėra ar atidaryti nepavyko" and where the file
// was kept, so that the clerk can still reach it.

#include <filesystem>

namespace velmora {

// Without a place (nothing was kept) the box says only that the file is not there.
void Failas_neatidarytas(const std::filesystem::path& Vieta);

}  // namespace velmora
