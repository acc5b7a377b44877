// The window services' side of the plain-SQL executor: the progress window
// steps aside while the restore-wait window counts down, and the database
// messages are translated as every text of the suite is.

#include "data/plain_sql/plain_sql_windows.h"

#include <exception>
#include <string>

#include "common/progress_window.h"
#include "common/restore_wait_window.h"
#include "common/translation.h"
#include "platform/com/variant.h"

namespace velmora {

namespace {

void restore_wait(std::int16_t seconds) {
    Atstatymo_laukimas(1, "*1", seconds, 0);
}

void wait_before_reopening(std::int16_t seconds) {
    const Variant progress_text = Progreso_busena(0);
    const bool progress_shown = !progress_text.is_empty();
    bool cancel = false;
    if (progress_shown) {
        try {
            cancel = Progreso_busena(1).to_bool();
        } catch (const std::exception&) {
        }
        Progreso_langas("", 0, 0, false, false, false, 0, "");
    }
    restore_wait(seconds);
    if (progress_shown) {
        std::string text;
        try {
            text = progress_text.to_string();
        } catch (const std::exception&) {
        }
        Progreso_langas(text, 1, 100, true, true, cancel, 0, "");
    }
}

std::string translated(const std::string& key, const std::string& lithuanian) {
    return Teksto_vertimas("ModuleNorqGlobal", key, lithuanian, 0);
}

const bool registered = set_plain_sql_windows({restore_wait, wait_before_reopening, translated});

}  // namespace

}  // namespace velmora
