#pragma once
// Two clerks on one record: the one message a window shows when the store
// refused an edit's save or a delete because another user wrote or deleted
// the row since the window read it (data/row_versions.h). Every window words
// it alike; which row it names, the noun's forms and gender, and the button
// that shows the stored row are the window's own.

#include <cstdint>
#include <optional>
#include <string>

#include "data/row_versions.h"

namespace velmora {

// How a window names its row and the road back to the stored one.
struct Kito_pakeitimo_zodziai {
    std::string Ka_t;           // the row named, as an object: "Įrašą 1-002", "Bylą „1.2“"
    std::string Vardininkas_t;  // the kind of row: "įrašas", "byla"
    std::string Kilmininkas_t;  // "įrašo", "bylos"
    std::string Galininkas_t;   // "įrašą", "bylą"
    bool Moteriska_tf = false;  // a feminine noun: "ją", "neištrinta"
    std::string Mygtukas_t;     // the button that ends the edit: "Baigti", "Atšaukti"
    std::string Is_kur_t;       // where a deleted row disappears from: "iš sąrašo"
};

enum class Kito_veiksmas { Issaugoti, Trinti };

// The message. `Keitimas`: who changed the row and when; nothing when it
// was deleted.
std::string Kito_pakeitimo_tekstas(const Kito_pakeitimo_zodziai& Zodziai, Kito_veiksmas Veiksmas,
                                   const std::optional<Registro_keitimas>& Keitimas);

// Shows the message for the store's answer `Atsakymas_l` (kIrasas_pakeistas_kito
// or kIrasas_istrintas_kito) on row `ID_l` of versioned table `Lentele_t`,
// asking the store who changed it.
void Kito_pakeitimo_pranesimas(const Kito_pakeitimo_zodziai& Zodziai, Kito_veiksmas Veiksmas,
                               const std::string& Lentele_t, std::int32_t ID_l, std::int32_t Atsakymas_l);

// A delete's (or rename's) text answer as kIrasas_pakeistas_kito or
// kIrasas_istrintas_kito; 0 for any other answer.
std::int32_t Kito_pakeitimo_atsakymas(const std::string& Atsakymas_t);

}  // namespace velmora
