#pragma once
// The error box: three beeps and a stop box with text `Pranesimo_nr_l`
// followed by " !!!", titled with text 155 ("KLAIDA"); when `Papildomas_t` is
// given, text 114, it and an empty line come first. The texts are read as
// every message reads them (Pranesimas); a text number without any text only
// beeps.

#include <string>

namespace velmora {

void Klaidos_pranesimas(int Pranesimo_nr_l, const std::string& Papildomas_t = "");
// The same box with an empty line and `Pabaiga_t` after the " !!!".
void Klaidos_pranesimas_ir(int Pranesimo_nr_l, const std::string& Pabaiga_t);
// The same box for a text that is not in the catalogue.
void Klaidos_tekstas(const std::string& Tekstas_t);

}  // namespace velmora
