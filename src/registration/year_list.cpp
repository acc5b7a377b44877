// The year combo's list: the years of the register's documents up to this
// year, and the New Year that passed while the window stood open.

#include <string>

#include "data/data_values.h"
#include "data/procedure_call.h"
#include "data/register_entries.h"
#include "data/text_helpers.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

// Rebuilds b_Metai inside run_step, replacing whatever it held; when Dokumentu_metu_sarasas
// answers false, the list holds only the current year.
void frm_reg_Registras::Metu_saraso_uzpildymas() {
    // Read once, so the fallback item and the filter below use the same year.
    const std::int32_t siemet = settings::today().year;
    run_step("Metu_saraso_uzpildymas", [&] {
        b_Metai.Clear();
        if (!Dokumentu_metu_sarasas(Saraso_ID_l)) {
            b_Metai.AddItem(std::to_string(siemet));
        } else {
            const auto rows = data_values().mRinkinys;
            // Only the first field of the current row is read, and the recordset is closed before
            // the list is filled.
            const std::string metai = value_to_text(Null_pakeitimas(1, rows->field(0)));
            rows->close();
            for (const std::string& part : text::split(metai, ",")) {
                const std::string year = text::trim(part);
                // Empty pieces, such as those from ", ," or a trailing comma, are dropped, and
                // later years are kept out: in 2025 the text "2023, 2024,2026" yields 2023 and
                // 2024.
                if (!year.empty() && leading_number(year) <= siemet) b_Metai.AddItem(year);
            }
        }
        // Selects the last item: the current year in the fallback, otherwise the last year the
        // text listed.
        if (b_Metai.ListCount() > 0) b_Metai.ListIndex(b_Metai.ListCount() - 1);
    });
}

bool frm_reg_Registras::Metai_yra_sarase(std::int32_t Metai_l) const {
    for (int i = 0; i < b_Metai.ListCount(); ++i)
        if (b_Metai.List(i) == std::to_string(Metai_l)) return true;
    return false;
}

// True only for a new record of this year when the combo lacks that year.
bool frm_reg_Registras::Naujieji_metai(std::int32_t Metai_l) {
    return record_values.Naujas_irasas_tf && Metai_l == settings::today().year && !Metai_yra_sarase(Metai_l);
}

}  // namespace velmora
