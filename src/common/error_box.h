#pragma once
// The error box: three beeps and a stop box with text `Pranesimo_nr_l` of the
// message labels, preceded by `Papildomas_t` when one is given.

#include <string>

namespace velmora {

void Klaidos_pranesimas(int Pranesimo_nr_l, const std::string& Papildomas_t = "");

}  // namespace velmora
