#pragma once
// The progress window and the restore-wait window, which this facility calls.

#include <cstdint>
#include <string>

#include "platform/com/variant.h"

namespace velmora {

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
