// The check of opened attachments before a save: a changed copy is stored
// again, a copy still open stops the save, a vanished copy is dropped on the
// user's word.

#include <algorithm>

#include "common/error_box.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "platform/shell/file_use.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

bool frm_reg_Registras::Priedu_patikra(bool Pirmas_kartas_tf, bool Privarstinis_atsaukimas_tf) {
    bool result = true;
    // The table is brought in line first, because only rows whose state starts with 3 are checked
    // below.
    Priedu_lenteles_derinimas();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(document_values.Priedu_lentele.size()); ++i) {
        if (leading_number(document_values.Priedu_lentele[static_cast<std::size_t>(i)].Busena) != 3) continue;
        Priedo_eilute& row = document_values.Priedu_lentele[static_cast<std::size_t>(i)];
        if (Privarstinis_atsaukimas_tf) {
            // A forced cancel sets every opened row back to 0 without looking at its file.
            row.Busena = "0";
            continue;
        }
        switch (Failo_busena(row.Kelias)) {
            case 0: {
                const std::string laikas = Failo_modifikacija(row.Kelias);
                // A file whose modification text is unchanged is left opened and needs nothing.
                if (laikas == row.Modifikacija) break;
                // Stored again under a new name; a copy that could not be
                // stored stays opened, so that the save does not lose it.
                const std::string ankstesnis = row.Modifikacija;
                row.Modifikacija = laikas;
                row.Busena = "1";
                if (!Priedo_registravimas(i, false)) {
                    // These writes go through the table by index rather than through `row`, which
                    // stays valid only while the table is not resized.
                    document_values.Priedu_lentele[static_cast<std::size_t>(i)].Busena = "3";
                    document_values.Priedu_lentele[static_cast<std::size_t>(i)].Modifikacija = ankstesnis;
                    result = false;
                }
                break;
            }
            case 1:
                if (Pirmas_kartas_tf) {
                    Klaidos_pranesimas(kUzdarykite_priedus);
                    // Pirmas_kartas_tf is a by-value copy, so the message shows at most once per
                    // call, however many copies are still open.
                    Pirmas_kartas_tf = false;
                }
                result = false;
                // A copy still open also clears the forced-deletion flag.
                document_values.Priverstinis_naikinimas_tf = false;
                break;
            default: {
                const bool drop =
                    ui::MsgBox(text::upper(row.Vardas) + Pranesimas(kPriedas_nerastas), ui::Buttons::YesNo,
                               ui::Icon::Question, std::nullopt, 2) == ui::Answer::Yes;
                if (!drop) {
                    // When the user keeps it, the missing copy's row goes back to 0 and is not
                    // checked again.
                    row.Busena = "0";
                    break;
                }
                const std::size_t before = document_values.Priedu_lentele.size();
                // The flag is set only around m_Panaikinti_faila_Click, so the deletion runs as a
                // forced one for this row marked 4.
                document_values.Priverstinis_naikinimas_tf = true;
                row.Busena = "4";
                m_Panaikinti_faila_Click();
                document_values.Priverstinis_naikinimas_tf = false;
                // The row behind moved into place i.
                if (document_values.Priedu_lentele.size() < before) --i;
                break;
            }
        }
    }
    // The flag is cleared again on every way out of the loop.
    document_values.Priverstinis_naikinimas_tf = false;
    return result;
}

std::int32_t frm_reg_Registras::Failo_busena(const std::string& Kelias_t) {
    // An empty path counts as missing (2), so the row is offered for dropping.
    if (Kelias_t.empty()) return 2;
    switch (shell::file_use(Kelias_t)) {
        case shell::FileUse::Free:
            return 0;
        case shell::FileUse::InUse:
            return 1;
        case shell::FileUse::Missing:
            break;
    }
    return 2;
}

std::string frm_reg_Registras::Failo_modifikacija(const std::string& Pilnas_vardas_t) {
    // An empty name gives "", the same answer for every call.
    if (Pilnas_vardas_t.empty()) return "";
    return shell::modification_text(Pilnas_vardas_t);
}

}  // namespace velmora
