/*
 * Handles the executor's failures. Klaidos_analize sorts an error by its number and description.
 * On a lost connection it closes the old object, puts a new one in the same slot, reopens it with
 * the saved connection string and answers "Resume". SQL_klaidos_pranesimas logs the error block
 * through SQL_klaidos_logas, may show a message box, and shows or hides the connection-loss
 * window. DB_rysio_atstatymas pushes every connection that has a string through Klaidos_analize as
 * if it were lost. The mJungties_busena mark "nera" is the state these functions share through
 * connection_lost.
 */
#include "data/plain_sql/sql_errors.h"

#include <array>

#include "data/module_values.h"
#include "data/plain_sql/connection_loss_window.h"
#include "data/plain_sql/exec_sql.h"
#include "data/plain_sql/plain_sql_values.h"
#include "data/plain_sql/plain_sql_windows.h"
#include "data/plain_sql/trace_log.h"
#include "platform/ado/ado.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
#include "platform/settings/regional.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

// Indexed by the DB_pranesimas number 0..7, and the translation key is "A4_" plus that index.
// Entries 2, 3 and 5 hold "---" line breaks, and entries 2 and 5 hold the aaa/bbb/ccc placeholders
// filled in by the callers.
constexpr std::array<const char*, 8> kMessages = {
    "Duomenų bazės pranešimas: nėra ryšio su serveriu",
    "Duomenų bazės pranešimas: DB klaida",
    "Užkausa: aaa---Kaidos tipas: bbb---Klaidos numeris: ccc",
    "Toliau užklausos bus vykdomos tik atstačius DB ryšį rankiniu būdu:---Meniu: Specialus -> Pagalbinės "
    "funkcijos -> DB ryšio patikrinimas ir atstatymas",
    "DB ryšio patikrinimas ir atstatymas",
    "Būsena prieš: aaa; Būsena dabar: bbb;",
    "Veikiantis",
    "Neveikiantis",
};

// Each phrase is matched anywhere in the description, with letter case ignored.
constexpr std::array<const char*, 5> kLostConnectionPhrases = {
    "The connection cannot be used to perform this operation", "gone away", "closed", "lost connection",
    "object variable or with block variable not set",
};

bool contains_nocase(const std::string& haystack, std::string_view needle) {
    // Only a result above 0 counts as a match.
    return text::find_nocase(haystack, needle) > 0;
}

// Any of the four numbers, or any phrase, makes the failure a lost connection. For example, number
// 0 with the description "MySQL server has gone away" counts.
bool is_lost_connection(std::int32_t number, const std::string& description) {
    // A store file removed or replaced under the client is lost to it too.
    if (number == 3709 || number == -2147467259 || number == 91 || number == ado::kStoreLost) return true;
    for (const char* phrase : kLostConnectionPhrases)
        if (contains_nocase(description, phrase)) return true;
    return false;
}

std::string line_breaks(const std::string& message) {
    return text::replace_all(message, "---", kCrLf);
}

std::string dashes() {
    return std::string(80, '-');
}

std::string connection_tag(std::uint8_t n) {
    return "[Connection: " + std::to_string(n) + "]";
}

// Replaces each placeholder in the template alone, so that a placeholder's
// letters inside a value (a query holding "bbb") stay as they are.
std::string filled(const std::string& pattern,
                   const std::array<std::pair<std::string_view, std::string>, 3>& values) {
    // The scan walks the template and never the output, so inserted text is never searched again.
    // For example, a query "select bbb" stays as written while the template's own bbb is still
    // replaced by the kind.
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        bool replaced = false;
        for (const auto& [key, value] : values) {
            // compare reads only up to the end of the template, so a key that would run past the
            // end simply does not match.
            if (pattern.compare(i, key.size(), key) == 0) {
                out += value;
                i += key.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += pattern[i++];
    }
    return out;
}

}  // namespace

std::string Klaidos_analize(ObjectRef& Objektas_ob, std::uint8_t Jungtis_b,
                            const std::string& Objekto_tipas_t, std::int32_t Klaidos_nr_l,
                            const std::string& Klaidos_aprasas_t, std::int16_t Laukti_sek_i,
                            std::int16_t& Bandymas_i) {
    // With no error, the attempt count is left untouched.
    if (Klaidos_nr_l == 0 && Klaidos_aprasas_t.empty()) return "";
    auto& m = plain_sql_values();
    const std::uint8_t n = connection_number(Jungtis_b);
    // This is read before anything below changes the mark, so only the first failure of a loss
    // waits before reopening.
    const bool was_lost = connection_lost(n);
    // The count is raised before the error is sorted. Starting from 1, the failures raise it to 2,
    // then 3, then 4, and 4 always gives "ErrMsg".
    if (++Bandymas_i >= 4) return "ErrMsg";

    if (!is_lost_connection(Klaidos_nr_l, Klaidos_aprasas_t)) {
        // An error that is not a lost connection is reported only when it is a syntax error;
        // anything else gives "".
        if (Klaidos_nr_l == -2147217900 || contains_nocase(Klaidos_aprasas_t, "error in your SQL syntax"))
            return "ErrMsg";
        return "";
    }

    std::shared_ptr<ado::Connection>& connection = SQL_jungtis(n);
    // The string is saved first, because the replacement object starts with none.
    const std::string connection_string = connection->connection_string();
    if (connection->is_open()) {
        try {
            // A failing close is ignored, since the old object is dropped anyway.
            connection->close();
        } catch (const std::exception&) {
        }
    }
    // This assigns through the slot reference, so the module now holds the new object.
    connection = std::make_shared<ado::Connection>();
    if (Laukti_sek_i > 0 && !was_lost)
        if (const auto& wait = plain_sql_windows().wait_before_reopening) wait(Laukti_sek_i);
    // Only these causes set "nera". Others, such as number 3709 with an unrelated description,
    // reopen without marking the connection lost.
    if (Klaidos_nr_l == ado::kStoreLost || contains_nocase(Klaidos_aprasas_t, "gone away") ||
        contains_nocase(Klaidos_aprasas_t, "lost connection"))
        m.mJungties_busena[n] = "nera";

    // Every result set is read whole on the client, so the reopened connection
    // needs no shaping provider of its own: its connection string decides.
    try {
        // If opening fails, any "nera" set just above stays, so the connection remains marked lost
        // and the window can be shown by the report.
        connection->open(connection_string);
    } catch (const std::exception& e) {
        log::warning("connection " + std::to_string(n) + " cannot be reopened: " + e.what());
        return "ErrMsg";
    }
    // The type text decides what goes back to the caller; any other type leaves Objektas_ob as it
    // was.
    if (Objekto_tipas_t == "ADODB.Recordset") {
        auto recordset = std::make_shared<ado::Recordset>();
        Recordset_nustatymai(*recordset, connection);
        Objektas_ob = recordset;
    } else if (Objekto_tipas_t == "ADODB.Connection") {
        Objektas_ob = connection;
    }
    // The mark is cleared only after a successful reopen.
    m.mJungties_busena[n] = "";
    RysysOff_valdymas("hide", "");
    return "Resume";
}

void SQL_klaidos_logas(std::uint8_t Jungtis_b, std::int32_t Klaidos_nr_l,
                       const std::string& Klaidos_aprasas_t, const std::string& Uzklausa_t) {
    const std::uint8_t n = connection_number(Jungtis_b);
    std::string block = "[" + settings::general_date_text(settings::now()) + "]" + kCrLf;
    block += std::string("----- SQL Error -----") + kCrLf;
    // For a lost connection the query text is left out of the block and the description is
    // wrapped.
    if (connection_lost(n)) {
        block += std::string("query:") + kCrLf;
        block += "description: lost db connection (" + Klaidos_aprasas_t + ")" + kCrLf;
    } else {
        block += "query: " + Uzklausa_t + kCrLf;
        block += "description: " + Klaidos_aprasas_t + kCrLf;
    }
    block += "code: " + std::to_string(Klaidos_nr_l) + "; " + connection_tag(n) + kCrLf;
    append_to_trace_file(block + kCrLf);
}

void SQL_klaidos_pranesimas(std::uint8_t Jungtis_b, std::int32_t Klaidos_nr_l,
                            const std::string& Klaidos_aprasas_t, bool Rodyti_tf,
                            const std::string& Uzklausa_t) {
    // No error means no log entry, no message box and no window change.
    if (Klaidos_nr_l == 0 && Klaidos_aprasas_t.empty()) return;
    const std::uint8_t n = connection_number(Jungtis_b);
    // This is read before logging and used both for the message choice and for the window at the
    // end.
    const bool lost = connection_lost(n);
    SQL_klaidos_logas(n, Klaidos_nr_l, Klaidos_aprasas_t, Uzklausa_t);

    if (Rodyti_tf) {
        std::string message;
        if (lost) {
            // The setting "1" appends the manual-restore instruction (message 3); the default "0"
            // leaves an empty line in its place.
            const bool manual = plain_sql_setting("SQL_DbRysysButinasAtstatymasRankinis", "0") == "1";
            message = DB_pranesimas(0) + " " + connection_tag(n) + kCrLf + dashes() + kCrLf +
                      (manual ? line_breaks(DB_pranesimas(3)) : "") + kCrLf + dashes();
        } else {
            // A query longer than 50 characters is cut to its first 50 characters followed by
            // "...".
            const std::string query =
                text::length(Uzklausa_t) > 50 ? text::left(Uzklausa_t, 50) + "..." : Uzklausa_t;
            // When the description holds a "]", the kind is the text after the last one; otherwise
            // it is the whole description.
            const std::size_t bracket = text::rfind(Klaidos_aprasas_t, "]");
            const std::string kind =
                bracket > 0 ? text::mid(Klaidos_aprasas_t, bracket + 1) : Klaidos_aprasas_t;
            message = DB_pranesimas(1) + kCrLf + dashes() + kCrLf +
                      filled(line_breaks(DB_pranesimas(2)),
                             {{{"aaa", query}, {"bbb", kind}, {"ccc", std::to_string(Klaidos_nr_l)}}}) +
                      kCrLf + dashes();
        }
        message += kCrLf + trace_file_path();
        // While the loss window is shown no box appears, but the trace file still gets the block.
        if (plain_sql_values().mRysysOff_busena != 1) {
            ui::MessageBoxRequest box;
            box.text = message;
            box.icon = ui::Icon::Exclamation;
            ui::message_box(box);
        }
    }
    // This runs even when Rodyti_tf is false, so the window always follows the connection's mark.
    RysysOff_valdymas(lost ? "show" : "hide", "");
}

std::string DB_pranesimas(std::int16_t Nr_i) {
    if (Nr_i < 0 || Nr_i >= static_cast<std::int16_t>(kMessages.size())) return "";
    const std::string lithuanian = kMessages[static_cast<std::size_t>(Nr_i)];
    // For mKalba 1 the Lithuanian text is used as is, and the callback is not called.
    if (module_values().mKalba == 1) return lithuanian;
    const auto& translate = plain_sql_windows().translated;
    // For example, message 5 is looked up under the key "A4_5".
    const std::string translated = translate ? translate("A4_" + std::to_string(Nr_i), lithuanian) : "";
    // A message never goes blank for want of a translation.
    return translated.empty() ? lithuanian : translated;
}

std::string DB_rysio_atstatymas() {
    std::string summary;
    bool waited = false;
    for (std::uint8_t n = 0; n < 3; ++n) {
        ui::DoEvents();
        const bool was_lost = connection_lost(n);
        // A connection that has no connection string gets no line, no wait and no reopen.
        if (SQL_jungtis(n)->connection_string().empty()) continue;
        // The "before" state is filled in now, while bbb waits for the verdict. For example, a
        // lost connection 1 reads "[Connection: 1] Būsena prieš: Neveikiantis; Būsena dabar:
        // bbb;".
        std::string line = connection_tag(n) + " " +
                           text::replace_all(DB_pranesimas(5), "aaa", DB_pranesimas(was_lost ? 7 : 6));
        // One 5-second wait covers the whole run and happens before the first connection is
        // reopened.
        if (!waited) {
            if (const auto& wait = plain_sql_windows().restore_wait) wait(5);
            waited = true;
        }
        ObjectRef connection = SQL_jungtis(n);
        std::int16_t attempt = 0;
        // A simulated loss (3709, "gone away") with no wait and attempt 0 makes Klaidos_analize
        // close and reopen the connection. "gone away" marks it "nera" until the reopen succeeds.
        const std::string verdict =
            Klaidos_analize(connection, n, "ADODB.Connection", 3709, "gone away", 0, attempt);
        // On success, Klaidos_analize has already put this same object in the slot.
        if (auto reopened = std::dynamic_pointer_cast<ado::Connection>(connection))
            SQL_jungtis(n) = std::move(reopened);
        line = text::replace_all(line, "bbb", DB_pranesimas(verdict == "Resume" ? 6 : 7));
        summary += (summary.empty() ? "" : kCrLf) + line;
    }
    // The box appears only if at least one connection had a connection string.
    if (!summary.empty()) {
        ui::MessageBoxRequest box;
        box.text = DB_pranesimas(4) + kCrLf + dashes() + kCrLf + summary;
        box.icon = ui::Icon::Information;
        ui::message_box(box);
    }
    // The verdict counts all three marks, including those of connections skipped above.
    bool any_lost = false;
    for (std::uint8_t n = 0; n < 3; ++n) {
        ui::DoEvents();
        any_lost = any_lost || connection_lost(n);
    }
    RysysOff_valdymas(any_lost ? "show" : "hide", "");
    return any_lost ? "err" : "ok";
}

}  // namespace velmora
