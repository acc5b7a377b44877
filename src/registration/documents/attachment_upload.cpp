// Storing an attachment: the upload under a generated name and the
// registration of the stored file for the working record.

#include <random>

#include "common/error_box.h"
#include "common/message_numbers.h"
#include "data/attachments.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data/start_up.h"
#include "platform/log/log.h"
#include "platform/text/text.h"
#include "registration/documents/attachment_ftp.h"
#include "registration/documents/attachment_names.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// Passed as the first argument of Importo_populiarinimas, with the row's type number as the
// second, each time a registration is counted toward popularity.
constexpr std::int32_t kDokumentu_tipai = 29;
constexpr int kBandymai = 20;  // fresh numbers tried when a stored name is taken

// Each call draws a new number from 1000 to 9999 inclusive. stored_name joins it to a file name,
// and the loop in Failo_siuntimas_FTP replaces any name that is still taken on the server.
int random_number() {
    std::random_device random;
    return std::uniform_int_distribution<int>(1000, 9999)(random);
}

}  // namespace

void FTP_nustatymai(ftp::Client& FTP) {
    const auto& m = module_values();
    std::string host = m.mDD_FTP_SERV;
    for (std::size_t at = host.find("ftp://"); at != std::string::npos; at = host.find("ftp://"))
        host.erase(at, 6);
    FTP.host(host);
    FTP.user(m.mDD_FTP_PAR[0]);
    FTP.password(m.mDD_FTP_PAR[1]);
    FTP.limits(FTP_ribos());
    FTP.ca_file(FTP_CA_failas());
}

// Returns false rather than throwing: the client error is logged and shown with message
// kNeprisijungta, so callers only need to stop.
bool Prisijungimas_prie_FTP(ftp::Client& FTP) {
    try {
        FTP_nustatymai(FTP);
        FTP.connect();
        return true;
    } catch (const ftp::Error& e) {
        log::warning(e.what());
        FTP_klaidos_pranesimas(e, kNeprisijungta);
        return false;
    }
}

// The row's Busena picks the path. "1" uploads and registers through Naujo_priedo_siuntimas, then
// marks the row "0". Any other state registers the already stored file again under the row's
// current type. Returns false for a row out of range or without a name, or when no positive ID
// comes back.
bool frm_reg_Registras::Priedo_registravimas(std::int32_t Eilute_l, bool Be_populiarumo_tf) {
    if (Eilute_l < 0 || static_cast<std::size_t>(Eilute_l) >= document_values.Priedu_lentele.size())
        return false;
    if (document_values.Priedu_lentele[static_cast<std::size_t>(Eilute_l)].Vardas.empty()) return false;
    const auto& r = registration_values();
    const std::int32_t tipas =
        leading_number(document_values.Priedu_lentele[static_cast<std::size_t>(Eilute_l)].Tipo_ID);
    // Popularity is counted only when the caller does not skip it and the type parses to a
    // positive number; b_Dokumento_tipas_Click passes true, so a type change is not counted.
    if (!Be_populiarumo_tf && tipas > 0)
        run_step("Priedo_registravimas: popularity",
                 [&] { Importo_populiarinimas(kDokumentu_tipai, tipas); });
    // A new record is registered under its reserved ID, a saved one under its registry ID.
    const std::int32_t irasas = record_values.Naujas_irasas_tf ? r.mRezervuotas_ID : r.mRegistro_ID;

    if (document_values.Priedu_lentele[static_cast<std::size_t>(Eilute_l)].Busena == "1") {
        const std::int32_t id = Naujo_priedo_siuntimas(Eilute_l, irasas);
        // On failure the row stays in state "1" with its old FTP_ID, so m_Prisegti_faila_Click can
        // pop it.
        if (id <= 0) return false;
        Priedo_eilute& row = document_values.Priedu_lentele[static_cast<std::size_t>(Eilute_l)];
        row.FTP_ID = std::to_string(id);
        row.Busena = "0";
        return true;
    }
    // Registered again (a new type): the stored file as the database knows
    // it. A registration that fails keeps the row's earlier one.
    Priedo_eilute& row = document_values.Priedu_lentele[static_cast<std::size_t>(Eilute_l)];
    std::int32_t id = 0;
    run_step("Priedo_registravimas: again", [&] {
        // An empty name leaves id at 0, so the row keeps its FTP_ID. A name that is found updates
        // FTP_vardas even if the registration then fails.
        const std::string vardas = FTP_vardas_pagal_ID(leading_number(row.FTP_ID), false);
        if (vardas.empty()) return;
        row.FTP_vardas = vardas;
        id = Failo_registracija_CRM(vardas, irasas, tipas, Falo_vardas_atskirai(row.Kelias, true, false), 0);
    });
    if (id <= 0) return false;
    row.FTP_ID = std::to_string(id);
    return true;
}

// Returns the registration ID, or 0 when the row is invalid or the upload fails. A registration
// that fails after the upload still leaves the upload listed in Neissaugoti_failai.
std::int32_t frm_reg_Registras::Naujo_priedo_siuntimas(std::int32_t Eilute_l, std::int32_t Registro_ID_l) {
    if (Eilute_l < 0 || static_cast<std::size_t>(Eilute_l) >= document_values.Priedu_lentele.size()) return 0;
    Priedo_eilute& row = document_values.Priedu_lentele[static_cast<std::size_t>(Eilute_l)];
    if (row.Vardas.empty()) return 0;
    auto& r = registration_values();
    r.mFTP_failo_vardas = stored_name(row.Vardas, random_number());
    // These are copies because Failo_siuntimas_FTP rewrites both arguments (trimmed path, spaces
    // stripped, perhaps a new name). It is the rewritten name that mFTP_failo_vardas and the row
    // then get.
    std::string kelias = row.Kelias;
    std::string vardas = r.mFTP_failo_vardas;
    // Registered only once the server holds the file.
    if (!Failo_siuntimas_FTP(kelias, vardas)) return 0;
    // The entry's own until a save names it.
    document_values.Neissaugoti_failai.emplace_back(Registro_ID_l, vardas);
    const std::string ankstesnis = row.FTP_vardas;
    r.mFTP_failo_vardas = vardas;
    row.FTP_vardas = vardas;
    std::int32_t id = 0;
    run_step("Naujo_priedo_siuntimas: registration", [&] {
        id = Failo_registracija_CRM(vardas, Registro_ID_l, leading_number(row.Tipo_ID), row.Vardas, 0);
    });
    // An edited copy stored again replaces the row's earlier file.
    if (id > 0 && !ankstesnis.empty())
        document_values.Pakeisti_failai.emplace_back(Registro_ID_l, ankstesnis);
    return id;
}

bool frm_reg_Registras::Failo_siuntimas_FTP(std::string& Kelias_t, std::string& Vardas_t) {
    const auto& m = module_values();
    if (m.mFTP_naudojimas == 0) return false;
    Kelias_t = text::trim(Kelias_t);
    std::erase(Vardas_t, ' ');
    if (Kelias_t.find_first_of("/\\") == std::string::npos || Vardas_t.empty()) {
        Klaidos_pranesimas(kFailo_nera);
        return false;
    }
    ftp::Client FTP;
    FTP_perdavimas perdavimas(FTP, *this, "Siunčiamas failas");
    if (!Prisijungimas_prie_FTP(FTP)) return false;
    try {
        const std::string katalogas = m.mDD_FTP_IMG_DIR + "/docs";
        FTP.create_folder(katalogas);
        FTP.change_folder(katalogas);
        // A name already taken gets a fresh number: an upload never replaces
        // another attachment's file.
        for (int i = 0; FTP.exists(Vardas_t); ++i) {
            if (i == kBandymai)
                throw ftp::Error(ftp::ErrorKind::Transfer, "no free stored name for " + Vardas_t);
            Vardas_t = stored_name(last_component(Kelias_t), random_number());
        }
        FTP.upload(Kelias_t, Vardas_t);
        return true;
    } catch (const ftp::Error& e) {
        log::warning(e.what());
        FTP_klaidos_pranesimas(e, kFailo_nera);
        return false;
    }
}

}  // namespace velmora
