#pragma once
// Folder paths and file names. A folder path ends in "/" here; "\" is accepted
// as a separator on input. On the data floor: the list of paths is stored
// without its trailing separator.

#include <cstdint>
#include <string>

namespace velmora {

// Removes one trailing separator when `Pasalinti_tf`, otherwise adds one when missing.
std::string Kelio_bruksnys(const std::string& Kelias_t, bool Pasalinti_tf);
// Adds a trailing separator when missing when `Prideti_tf`, otherwise removes one.
std::string Kelio_galas(const std::string& Kelias_t, bool Prideti_tf);

// Characters of a file name: A-Z, a-z, 0-9 and .!@#$%^&*()_+-=[]{}.
// Mode 0: at the first other character show an exclamation box naming it and
// answer false. Mode 1: answer true at once. Mode 2: replace every other
// character by "_" (the name keeps its length) and answer true. Other modes: true.
bool Failo_vardo_patikra(std::string& Failo_vardas_t, std::uint8_t Rezimas_b);

}  // namespace velmora
