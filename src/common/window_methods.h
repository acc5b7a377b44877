#pragma once
// The public methods one window calls on another. A window offers them by
// deriving from the interface; the caller finds the window by name
// (window_registry.h) and asks for the interface, so that neither includes
// the other's header.

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/window_registry.h"

namespace velmora {

// The registration window frm_reg_Registras.
class Registracijos_langas {
  public:
    // Refills the entry combos of a kind from their lists (all, or those of one list).
    virtual void Meniu_uzpildymas(std::int32_t Uzpildo_identifikatorius_l, std::int32_t Uzpildo_saraso_ID_l,
                                  std::int32_t Aktyvus_pogrupis_l) = 0;
    // List Pogrupis_l changed in the list editor, which stays open (it turned
    // to another list): the entry combos of that list are refilled, each
    // showing what it showed, and the field worked in stays the active one.
    virtual void Sarasas_papildytas(std::int32_t Pogrupis_l) = 0;
    // The contract editor's hand-back after a save: the register-60 fields
    // copied into listing row Eilute_l (unchecked with Be_patikros_tf), the
    // entry written, the row redrawn.
    virtual bool Laukeliu_patikra60(std::int32_t Eilute_l, bool Be_patikros_tf) = 0;
    virtual std::int32_t Irasoma(bool Importas_tf) = 0;
    virtual void Eilutes_irasymas(std::int32_t Eilutes_numeris_l, bool Eilutes_atnaujinimas_tf) = 0;
    // The selected entry's document; for the contract editor, from mDS_laukai as it stands.
    virtual void Sablono_formavimas(bool DS_issamiau_tf) = 0;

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

// The auxiliary-list editor frm_reg_Pagalbines: the list it is opened for.
class Pagalbiniu_redaktorius {
  public:
    // Asked to show list Pogrupis_l (read for the register mSaraso_ID where
    // the list is a register's). An item typed into another list is asked
    // about first; false when the person keeps it, and with it the list the
    // editor shows.
    virtual bool Sarasas_atidaromas(std::int32_t Pogrupis_l) = 0;

  protected:
    ~Pagalbiniu_redaktorius() = default;
};

// The contract editor's loading of the contract field array (mDS_laukai),
// which the registration window's register-60 entry needs whether or not the
// editor was ever made: routines of the editor's module rather than methods of
// its window. The editor's library sets them when it loads.
struct ContractFieldLoaders {
    // The contract with that ID over the seeded slots, or a new contract's defaults.
    std::function<void(std::int32_t DS_ID_l)> DS_ikelimas;
    // The employee's record into the slots of the employee.
    std::function<void(std::int32_t Darbuotojo_ID_l)> DS_darbuotojo_ikelimas;
    // The representative's name and position (slots 8 and 9) from slot 18.
    std::function<void()> DS_atstovo_ikelimas;
};
// Answers true, so that a file may set them while its library loads.
bool set_contract_field_loaders(ContractFieldLoaders loaders);
const ContractFieldLoaders& contract_field_loaders();

// This thread's window of that name offering interface I, when it has been
// made; null otherwise (asking must not make a window).
template <class I>
I* window_methods(std::string_view name) {
    return dynamic_cast<I*>(existing_window(name));
}

}  // namespace velmora
