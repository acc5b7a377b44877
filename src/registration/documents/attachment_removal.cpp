// Stored files that no record names are taken off the server: those an entry
// put there and never saved (and their registrations with them), and the
// older copies a saved edit replaced. The files a record names stay, also
// when the record is deleted or a file is taken off it: they are the
// record's history, found by their registrations.

#include <algorithm>

#include "data/attachments.h"
#include "data/module_values.h"
#include "platform/log/log.h"
#include "registration/documents/attachment_ftp.h"
#include "registration/documents/attachment_names.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A file is removed once, however many entries put it there.
void add_once(std::vector<std::string>& names, const std::string& name) {
    if (!holds(names, name)) names.push_back(name);
}

}  // namespace

std::vector<std::string> frm_reg_Registras::Serverio_failu_salinimas(const std::vector<std::string>& Vardai) {
    std::vector<std::string> pasalinti;
    if (Vardai.empty() || module_values().mFTP_naudojimas == 0) return pasalinti;
    // Quietly: the person's command is done; a file left behind is only logged.
    ftp::Client FTP;
    try {
        FTP_nustatymai(FTP);
        FTP.connect();
        FTP.change_folder(Get_Image_DirOrFile(0, "docs//", ""));
    } catch (const ftp::Error& e) {
        log::warning(std::string("attachments left on the server: ") + e.what());
        return pasalinti;
    }
    for (const std::string& vardas : Vardai) {
        try {
            FTP.remove(vardas);
            pasalinti.push_back(vardas);
        } catch (const ftp::Error& e) {
            log::warning(e.what());
        }
    }
    return pasalinti;
}

// A registration stays while its file may still be on the server, so that a
// file left behind is still found by it.
void frm_reg_Registras::Neissaugotu_registraciju_salinimas(
    const std::vector<std::pair<std::int32_t, std::string>>& Failai,
    const std::vector<std::string>& Pasalinti) {
    for (const auto& failas : Failai)
        if (holds(Pasalinti, failas.second))
            run_step("Neissaugotu_registraciju_salinimas",
                     [&] { Failo_registracijos_panaikinimas(failas.second, failas.first); });
}

void frm_reg_Registras::Priedu_tvarkymas_po_irasymo(std::int32_t Registro_ID_l) {
    // What the saved record names, as the store knows its files; when a name
    // cannot be read, nothing is removed.
    std::vector<std::string> vardijami;
    bool zinomi = true;
    for (const Priedo_eilute& r : document_values.Priedu_lentele) {
        if (r.Kelias.empty()) continue;
        std::string vardas;
        run_step("Priedu_tvarkymas_po_irasymo: name",
                 [&] { vardas = FTP_vardas_pagal_ID(leading_number(r.FTP_ID), false); });
        zinomi = zinomi && !vardas.empty();
        vardijami.push_back(vardas);
    }
    std::vector<std::string> salinami;
    std::vector<std::pair<std::int32_t, std::string>> neissaugoti;
    for (const auto& failas : document_values.Neissaugoti_failai)
        if (!holds(vardijami, failas.second)) {
            neissaugoti.push_back(failas);
            add_once(salinami, failas.second);
        }
    for (const auto& [irasas, vardas] : document_values.Pakeisti_failai)
        if (irasas == Registro_ID_l && !holds(vardijami, vardas)) add_once(salinami, vardas);
    document_values.Neissaugoti_failai.clear();
    document_values.Pakeisti_failai.clear();
    if (zinomi) Neissaugotu_registraciju_salinimas(neissaugoti, Serverio_failu_salinimas(salinami));
}

void frm_reg_Registras::Neissaugotu_priedu_salinimas() {
    std::vector<std::pair<std::int32_t, std::string>> neissaugoti;
    neissaugoti.swap(document_values.Neissaugoti_failai);
    // The record still names the copies an unsaved edit replaced.
    document_values.Pakeisti_failai.clear();
    std::vector<std::string> salinami;
    for (const auto& failas : neissaugoti) add_once(salinami, failas.second);
    Neissaugotu_registraciju_salinimas(neissaugoti, Serverio_failu_salinimas(salinami));
}

}  // namespace velmora
