#pragma once
// Small text routines shared by every window: the Null rule, capitalisation,
// the name swap, line feeds of imported cells, splitting and joining, and the
// phone-list normaliser. Lengths and positions count characters. They stand on
// the data floor because the list fillers read result rows by the Null rule.

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/com/variant.h"

namespace velmora {

// Kind 0 (numeric): Null gives 0, anything else the number its text form begins
// with ("." the only decimal point, blanks ignored). Kind 1 (text): Null gives "".
// Any other kind: Null gives false. Non-Null values of kinds other than 0 come back unchanged.
Variant Null_pakeitimas(std::int32_t Tipas_l, const Variant& Reiksme_v);

// A value read as a whole number by the Null rule: the number its text begins
// with; 0 for Null, for a text without a number and for a number outside 32 bits.
std::int32_t whole_number_of(const Variant& Reiksme_v);
inline std::int32_t whole_number_of(const std::string& Tekstas_t) {
    return whole_number_of(Variant(Tekstas_t));
}
// A value read as text by the Null rule: "" for Null and for a value without a text form.
std::string text_of(const Variant& Reiksme_v);

// A number with at least `digits` digits, zeros in front ("000#": 4).
std::string padded(std::int32_t number, int digits);

// Trimmed, first character upper-cased; with `Mazosios_tf` the rest lower-cased.
std::string Pirma_didzioji(const std::string& Tekstas_t, bool Mazosios_tf);

// An entry field reached through its text property alone.
struct TextProperty {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
};

// Writes the field's trimmed text back, then, when it is not empty, writes it
// again with its first character upper-cased; each write raises the field's
// change notification. A field that refuses a write is left as it stands.
void Laukelio_pirma_didzioji(const TextProperty& Laukelis);

// Any field with the toolkit's Text property (text box, combo box).
template <class Field>
requires requires(Field& f, std::string s) {
    { f.Text() } -> std::convertible_to<std::string>;
    f.Text(s);
}
void Laukelio_pirma_didzioji(Field& Laukelis) {
    Laukelio_pirma_didzioji(TextProperty{[&] { return std::string(Laukelis.Text()); },
                                         [&](const std::string& s) { Laukelis.Text(s); }});
}

// First word moved to the end behind two blanks: "Aaa Bbb Ccc" gives "Bbb Ccc  Aaa".
std::string Vardo_pavardes_sukeitimas(const std::string& Vardas_pavarde_t);

// The first line feed becomes a blank when at least two characters follow it.
std::string Eilutes_luzio_keitimas(const std::string& Tekstas_t);

// Splits the trimmed text at `Skirtukas_t`; returns the first part (the last with
// `Nuo_galo_tf`) and leaves the other parts, joined by the separator and a blank,
// in mLikusi_dalis. `Didziosios_tf` capitalises both.
std::string Zodzio_atskyrimas(const std::string& Tekstas_t, const std::string& Skirtukas_t, bool Nuo_galo_tf,
                              bool Didziosios_tf);

// Joins the two trimmed texts with the separator; an empty text is left out with its separator.
std::string Sujungimas(const std::string& Pirmas_t, const std::string& Antras_t,
                       const std::string& Skirtukas_t);

// Comma-separated phone numbers without blanks, mobile numbers in the +370 form,
// joined by ", ".
std::string Telefonu_formatavimas(const std::string& Telefonai_t);

}  // namespace velmora
