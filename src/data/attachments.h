#pragma once
// The procedures of attachments (files registered on the FTP server) and of
// the CRM inquiry.

#include <cstdint>
#include <string>

#include "platform/com/variant.h"

namespace velmora {

// Creates a CRM inquiry about an entry: the date travels as its text in the
// system's short-date format, the client as "%" + name + "%". Answers the
// inquiry's ID.
std::int32_t CRM_uzklausos_formavimas(std::int32_t Registro_ID_l, const DateTime& Data_d,
                                      const std::string& Uzsakovas_t, std::int32_t Darbuotojo_ID_l,
                                      std::int32_t Paklausimas_l);

// The stored name of a registered file on the FTP server; with
// Dokumento_tipas_tf the ID of its document type, as text. "" when unknown.
std::string FTP_vardas_pagal_ID(std::int32_t FTP_ID_l, bool Dokumento_tipas_tf = false);

// Registers an uploaded file under an entry; answers the registration's ID.
// An empty stored name answers 0 and calls nothing.
std::int32_t Failo_registracija_CRM(const std::string& FTP_failas_t, std::int32_t Registro_ID_l,
                                    std::int32_t Dokumento_tipo_ID_l, const std::string& Failas_t,
                                    std::int32_t Uzklausos_ID_l);

// Takes off the registrations of a stored file under an entry, once the file
// has left the server; answers how many there were.
std::int32_t Failo_registracijos_panaikinimas(const std::string& FTP_failas_t, std::int32_t Registro_ID_l);

}  // namespace velmora
