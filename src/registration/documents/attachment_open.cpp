// Opening an attachment: the stored file is downloaded into the working
// folder and handed to the desktop; the row remembers the copy so that the
// save can find the user's changes.

#include <filesystem>

#include "common/colours.h"
#include "common/desktop_failures.h"
#include "common/error_box.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/attachments.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/files/private_files.h"
#include "platform/log/log.h"
#include "platform/shell/desktop.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"
#include "registration/documents/attachment_ftp.h"
#include "registration/documents/attachment_names.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

std::filesystem::path Darbinis_katalogas() {
    const auto& m = module_values();
    const std::filesystem::path base =
        m.mAppPath_Dir.empty() ? Komponento_katalogas() : std::filesystem::path(m.mAppPath_Dir);
    return base / "Ataskaitos" / "_WorkingFiles" / "Downloaded";
}

}  // namespace

void frm_reg_Registras::f_Failas_DblClick() {
    const auto& m = module_values();
    const auto& r = registration_values();
    if (m.mFTP_naudojimas == 0) {
        ui::MsgBox("FTP serverio naudojimas išjungtas");
        return;
    }
    try {
        if (b_Failo_vardas.ListCount() == 0) return;
        if (!record_values.Naujas_irasas_tf && !record_values.Redagavimas_tf && !r.mFiltras) {
            ui::MsgBox(Pranesimas(kPerziuros_rezimas));
            return;
        }
        document_values.Prisegto_failo_vardas_t = b_Failo_vardas.Text();
        const std::int32_t eilute = Pasirinkto_priedo_eilute();
        if (document_values.Prisegto_failo_vardas_t.empty() || eilute < 0) return;
        Priedo_eilute& row = document_values.Priedu_lentele[static_cast<std::size_t>(eilute)];
        if (row.Busena == "3") {
            ui::MsgBox(Pranesimas(kJau_atidarytas));
            return;
        }
        const std::int32_t id = leading_number(row.FTP_ID);
        if (id == 0) {
            ui::MsgBox(Pranesimas(kNepavyko_importuoti));
            return;
        }
        const std::string vardas = FTP_vardas_pagal_ID(id, false);
        // The copy is named by the display name, which comes from the record
        // (other users wrote it): one file name, in a folder of its own per
        // stored file so that two attachments of one name never share a copy.
        const std::string failas = safe_file_name(row.Vardas);
        // A program stored on the server is never run from here.
        if (vardas.empty() || failas.empty() || runs_as_program(failas)) {
            Klaidos_pranesimas(kFailo_nera);
            return;
        }

        ftp::Client FTP;
        // Until the command ends, whatever ends it.
        FTP_perdavimas perdavimas(FTP, *this, "Atidaromas failas");
        if (!Prisijungimas_prie_FTP(FTP)) return;
        const std::filesystem::path katalogas = Darbinis_katalogas() / std::to_string(id);
        const std::filesystem::path kopija = katalogas / failas;
        try {
            FTP.change_folder(Get_Image_DirOrFile(0, "docs//", ""));
            Katalogo_sukurimas(katalogas.string());
            FTP.download(vardas, kopija);
        } catch (const ftp::Error& e) {
            log::warning(e.what());
            FTP_klaidos_pranesimas(e, kFailo_nera, katalogas);
            return;
        }
        FTP.disconnect();
        row.Busena.assign(1, '3');  // GCC 12 warns falsely on = "3" here
        row.Kelias = kopija.string();
        row.Modifikacija = Failo_modifikacija(row.Kelias);
        try {
            shell::desktop().open(kopija);
        } catch (const shell::Error& e) {
            log::warning(e.what());
            Failas_neatidarytas(kopija);
        }
    } catch (const std::exception& e) {
        ui::MsgBox(e.what());
        ui::MsgBox("Nesėkmingas gavimas iš ftp serverio");
    }
}

void frm_reg_Registras::Katalogo_sukurimas(const std::string& Kelias_t) {
    std::string kelias = text::trim(Kelias_t);
    for (char& c : kelias)
        if (c == '\\') c = '/';
    if (kelias.empty() || kelias.back() != '/') kelias += '/';
    const std::size_t at = text::lower(kelias).find("/ataskaitos/");
    if (at == std::string::npos) return;
    for (std::size_t end = at + std::string("/ataskaitos/").size() - 1; end != std::string::npos;
         end = kelias.find('/', end + 1)) {
        resume_next("Katalogo_sukurimas", [&] {
            ui::DoEvents();
            std::error_code ec;
            // The downloaded copies are the user's alone.
            files::create_private_folder(kelias.substr(0, end), ec);
        });
    }
}

}  // namespace velmora
