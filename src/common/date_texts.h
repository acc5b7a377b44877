#pragma once
// Dates as texts: four digits of year, the separator mDatos_skirtukas, two of
// month, the separator, two of day. The routines read the separator at each
// call. "Reading a text as a number" takes the number it begins with, 0 when none.
// The date's written forms (short_date_text, Datos_teksto_valymas) come with
// this header from the data floor, which hands them to the database.

#include <cstdint>
#include <string>
#include <vector>

#include "data/date_forms.h"
#include "platform/com/variant.h"

namespace velmora {

// Completes and checks a typed date: missing parts come from today, a short year
// gets "20"/"200"/"2" in front, month and day get two digits. On failure shows the
// error box (22 year, 23 month, 24 day) when `Pranesti_tf`, sets mDatos_klaida
// and returns the text stripped and normalised. In search mode (`Pakaitos_tf`)
// missing year, month and day parts become "_" wildcards and nothing is checked.
// An empty text gives today in the short-date format when `Siandien_jei_tuscia_tf`.
std::string Datos_tikrinimas(const std::string& Data_t, bool Pranesti_tf, bool Pakaitos_tf,
                             bool Siandien_jei_tuscia_tf);

// The same completion without a box or mDatos_klaida: the text Datos_tikrinimas
// returns and the message of its fault (-1 none), for a check that decides
// before it shows anything.
struct Datos_tikrinimo_rezultatas {
    std::string Tekstas;
    int Klaida = -1;
};
Datos_tikrinimo_rezultatas Datos_tikrinimas_be_pranesimo(const std::string& Data_t, bool Pakaitos_tf,
                                                         bool Siandien_jei_tuscia_tf);

// Completed date a is a later day than b, read by their eight digits; false
// when either is no date.
bool later_day(const std::string& a, const std::string& b);

// A full-form date rewritten with the current separator.
std::string Datos_skirtuku_keitimas(const std::string& Data_t);

// Days of the month (Gregorian leap years); 30 for a month outside 1 to 12.
std::int32_t Dienu_skaicius(std::int32_t Metai_l, std::int32_t Menuo_l);

// The comma-separated year list without `Metai_t` and its comma. A list that does
// not hold the year comes back unchanged.
std::string Metu_pasalinimas(const std::string& Metu_sarasas_t, const std::string& Metai_t);

// The years a year box offers, oldest first: from the earliest first year of
// the year lists given (this year when none is earlier) to the latest year any
// of them holds (this year when none is later), so that a list formed ahead of
// its January is offered too. Texts that are no four-digit year are left out.
std::vector<std::string> Siulomi_metai(const std::vector<std::string>& Metu_sarasai, std::int32_t Siemet_l);
// The row of this year in such a list.
int Siu_metu_eilute(const std::vector<std::string>& Metai, std::int32_t Siemet_l);

// A personal code is plausible: 11 characters without blanks, first digit 3 to 6,
// digits 2 to 7 a birth date of that century. Failures show texts 205 to 207
// when `Pranesti_tf`.
bool Asmens_kodo_patikra(const std::string& Kodas_t, bool Pranesti_tf);

// Sets mDatos_formatas and mDatos_formatas_tinka ("yyyy-mm-dd" or "yyyy.mm.dd" in any case).
void Datos_formato_patikra();

// Sets the date separator mDatos_skirtukas from the short-date format, as
// every window that takes dates needs it whichever window opened first: the
// format's fifth character when the format is usable, else a blank. True when
// usable.
bool Datos_skirtuko_nustatymas();

// The first ten characters of the user's short-date format.
std::string Trumpos_datos_formatas();

}  // namespace velmora
