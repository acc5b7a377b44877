#pragma once
// The vacationer lines of vacation orders (register kind 4).

#include <cstdint>
#include <string>

namespace velmora {

// The lines of an order into mRinkinys: 0 line ID, 1 employee ID, 2 request
// date, 3 first day, 4 last day, 5 calendar days (negative when typed by
// hand), 6 working days. With `Spausdinimui_tf` eight display texts per line
// instead: name, position, request date, first day, last day, calendar days,
// working days, vacation type.
bool Atostogaujanciu_skaitymas(std::int32_t Isakymo_ID_l, std::int32_t Imones_ID_l,
                               bool Spausdinimui_tf = false);

// Writes one line (ID 0: a new line) and answers its ID. The three dates get
// the system date separator; the position goes unchanged.
std::int32_t Atostogaujancio_irasymas(std::int32_t ID_l, std::int32_t Isakymo_ID_l,
                                      std::int32_t Darbuotojo_ID_l, const std::string& Pareigos_t,
                                      const std::string& Prasymo_data_t, const std::string& Data_nuo_t,
                                      const std::string& Data_iki_t, std::int32_t Kalendorine_trukme_l,
                                      std::int32_t Trukme_DD_l, std::int32_t Atostogu_rusies_ID_l,
                                      std::int32_t Modifikatoriaus_ID_l, std::int32_t Imones_ID_l);

// Deletes line `ID_l` of the order; true when done.
bool Atostogaujancio_trynimas(std::int32_t ID_l, std::int32_t Isakymo_ID_l, std::int32_t Imones_ID_l);

// The ID of the company's employee of that surname and first name, found or
// registered.
std::int32_t Atostogaujancio_darbuotojo_irasymas(const std::string& Pavarde_t, const std::string& Vardas_t,
                                                 const std::string& Pareigos_t, std::int32_t Imones_ID_l);

}  // namespace velmora
