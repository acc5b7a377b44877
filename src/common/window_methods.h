#pragma once
// The public methods one window calls on another. A window offers them by
// deriving from the interface; the caller finds the window by name
// (window_registry.h) and asks for the interface, so that neither includes
// the other's header.

#include <cstdint>
#include <string_view>

#include "common/window_registry.h"

namespace velmora {

// The registration window frm_reg_Registras.
class Registracijos_langas {
  public:
    // Refills the entry combos of a kind from their lists (all, or those of one list).
    virtual void Meniu_uzpildymas(std::int32_t Uzpildo_identifikatorius_l, std::int32_t Uzpildo_saraso_ID_l,
                                  std::int32_t Aktyvus_pogrupis_l) = 0;

  protected:
    ~Registracijos_langas() = default;
};

// The employment-contract editor frm_reg_Darbo_sutartis.
class Sutarties_langas {
  public:
    // Refills the editor's combos of list Pogrupis_l (0: all of them).
    virtual void Meniu_uzpildymas(std::int32_t Pogrupis_l, std::int32_t Saraso_ID_l) = 0;

  protected:
    ~Sutarties_langas() = default;
};

// This thread's window of that name offering interface I, when it has been
// made; null otherwise (asking must not make a window).
template <class I>
I* window_methods(std::string_view name) {
    return dynamic_cast<I*>(existing_window(name));
}

}  // namespace velmora
