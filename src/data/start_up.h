#pragma once
// The two procedures of the start-up road.

#include <cstdint>

namespace velmora {

// The company's electronic registers, one row per register in mRinkinys:
// name, number, register ID, popularity, default case file ID, register kind;
// those of the register list of the year Metai_l when it is above 0, else of
// this year.
bool Elektroninio_saraso_skaitymas(std::int32_t Imones_ID_l, std::int32_t Metai_l = 0);

// Counts one use of an item of an import list.
void Importo_populiarinimas(std::int32_t Pogrupis_l, std::int32_t Pagalbines_ID_l);

}  // namespace velmora
