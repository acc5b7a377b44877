/*
 * Writes trace entries either by appending to a file or by inserting a row through ExecSQL on
 * connection 0. Log_irasymas picks the target and falls back to the file when connection 0 has no
 * connection string. The SQL error report writes its block straight through append_to_trace_file,
 * which skips the "LOG_WR" check.
 */
#include "data/plain_sql/trace_log.h"

#include <fstream>

#include "data/plain_sql/exec_sql.h"
#include "data/plain_sql/marked_text.h"
#include "data/plain_sql/plain_sql_values.h"
#include "data/plain_sql/working_folders.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
#include "platform/settings/regional.h"

namespace velmora {

namespace {
constexpr const char* kInsert = "insert into tempuzklausos(uzklausa,tipas,dat)values($1,$2,now())";
}  // namespace

std::string trace_file_path() {
    return Darbo_katalogas("TMP", 2, "") + "/Debug/trace.log";
}

bool append_to_trace_file(const std::string& text) {
    const std::string path = trace_file_path();
    // Binary append writes kCrLf unchanged and keeps earlier entries. A failed open and a failed
    // write are both caught by the check that follows.
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (file) file << text << std::flush;
    if (!file) {
        log::warning("trace entry lost: cannot write " + path);
        return false;
    }
    return true;
}

void Log_irasymas(const std::string& Tekstas_t, std::uint8_t Kur_b, const std::string& Tipas_t,
                  bool Tikrinti_tf, bool Koduoti_tf, bool Data_tf, bool Vartotojas_tf) {
    // Because "LOG_WR" defaults to "0", checked entries are dropped unless the setting is changed.
    if (Tikrinti_tf && plain_sql_setting("LOG_WR", "0") == "0") return;
    std::string text = Koduoti_tf ? Teksto_kodavimas(0, Tekstas_t) : Tekstas_t;
    // In the file there is no column for the type, so Tipas_t is appended to the text.
    if (Kur_b == 2 && SQL_jungtis(0)->connection_string().empty()) {
        Kur_b = 1;
        text += ": " + Tipas_t;
    }
    if (Kur_b == 1) {
        std::string entry;
        // A text of "---" writes only the empty line, which acts as a separator.
        if (text != "---") {
            if (Data_tf) entry += "[" + settings::general_date_text(settings::now()) + "] ";
            const std::string& user = plain_sql_values().mLogo_vartotojas;
            if (Vartotojas_tf && !user.empty()) entry += "/" + user + "/ ";
            entry += Koduoti_tf ? "{coded}" + text + "{/coded}" : text;
            entry += kCrLf;
        }
        append_to_trace_file(entry + kCrLf);
    } else if (Kur_b == 2) {
        // The values travel bound, never inside the SQL text.
        ObjectRef connection = SQL_jungtis(0);
        std::int32_t no_timing = -1;
        // The coded pieces are decoded before storage, whereas the file keeps them inside
        // "{coded}" markers.
        ExecSQL(kInsert, connection, true, 0, 5, true, no_timing, {Koduotu_daliu_atkodavimas(text), Tipas_t});
        // Any connection object handed back by ExecSQL is stored back into slot 0.
        if (auto reopened = std::dynamic_pointer_cast<ado::Connection>(connection))
            SQL_jungtis(0) = std::move(reopened);
    }
}

}  // namespace velmora
