#pragma once
// The shared window services this facility calls: the translation of one text,
// the progress window and the restore-wait window. They come with the window
// services; until then each only reports that it is not built yet.

#include <cstdint>
#include <string>

#include "platform/com/variant.h"

namespace velmora {

// The translation of one text from the module-texts file of language `Kalba_b`
// (0: the current language), `Numatytasis_t` when there is none.
std::string Teksto_vertimas(const std::string& Sekcija_t, const std::string& Raktas_t,
                            const std::string& Numatytasis_t, std::uint8_t Kalba_b);

// Shows the progress window, or closes it when `Rodyti_tf` is false.
void Progreso_langas(const std::string& Tekstas_t, std::int32_t Nuo_l, std::int32_t Iki_l, bool Rodyti_tf,
                     bool Laikmatis_tf, bool Atsaukiama_tf, std::int16_t Pauze_sek_i,
                     const std::string& IsKur_v);
// The progress window's state: 0 its text, 1 whether it offers Cancel...;
// Empty when the window is not shown.
Variant Progreso_busena(std::uint8_t Kas_b);

// The modal countdown while a lost connection is restored.
void Atstatymo_laukimas(std::uint8_t Tipas_i, const std::string& Kodas_t, double Sekundes_d,
                        std::int16_t Atstatyti_progresa_i);

}  // namespace velmora
