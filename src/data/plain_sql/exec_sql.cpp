/*
 * Runs one SQL text through a fixed pipeline: ExecSQL copies the bound values, rewrites each
 * FIND_IN_SET condition into IN or OR form with new $n parameters, builds the traced text and a
 * Statement, and hands it to run_statement. run_statement walks a step machine so that, when
 * Klaidos_analize answers "Resume", the step that threw runs again on the object written back
 * through the Statement's reference into the caller's ObjectRef. Counters and per-connection state
 * come from plain_sql_values(); the trace block gathers in a CallLog and is written in one piece.
 */
#include "data/plain_sql/exec_sql.h"

#include <cctype>

#include "data/executors.h"
#include "data/plain_sql/marked_text.h"
#include "data/plain_sql/plain_sql_values.h"
#include "data/plain_sql/sql_errors.h"
#include "data/plain_sql/trace_log.h"
#include "platform/ado/errors.h"
#include "platform/ado/mysql_literal.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

constexpr std::string_view kFindInSet = "FIND_IN_SET(";

// Byte position of `needle` (ASCII) in `haystack` from `from`, ASCII letters
// compared without regard to case; npos when absent.
std::size_t find_ascii_nocase(std::string_view haystack, std::string_view needle, std::size_t from = 0) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (std::size_t i = from; i + needle.size() <= haystack.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && lower(haystack[i + k]) == lower(needle[k])) ++k;
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

std::vector<std::string> split_at_commas(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        // Empty items are kept and nothing is trimmed: "3,,5" gives "3", "" and "5", and "3, 5"
        // binds " 5".
        const std::size_t comma = list.find(',', start);
        items.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

std::string placeholder(std::size_t n) {
    return "$" + std::to_string(n);
}

std::vector<ado::Parameter> parameters_of(const std::vector<Variant>& values) {
    std::vector<ado::Parameter> parameters;
    parameters.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Variant& v = values[i];
        // Only Long and Date keep a type of their own; any other Variant, other numeric kinds
        // included, is bound as VarChar, each with size 0.
        ado::DataType type = ado::DataType::VarChar;
        if (v.type() == Variant::Type::Long) type = ado::DataType::Integer;
        if (v.type() == Variant::Type::Date) type = ado::DataType::Date;
        parameters.push_back(ado::Parameter{placeholder(i + 1), type, 0, v});
    }
    return parameters;
}

// The text as the trace and the error report show it: the statement, then the
// values bound to it.
std::string shown_text(const std::string& sql, const std::vector<Variant>& values) {
    if (values.empty()) return sql;
    std::string note = " /* ";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) note += ", ";
        std::string value;
        try {
            value = values[i].is_null() ? "NULL" : values[i].to_string();
        } catch (const std::exception&) {
            value = "?";
        }
        note += placeholder(i + 1) + "=" + value;
    }
    return sql + note + " */";
}

struct Failure {
    std::int32_t number = 0;
    std::string description;
};

// Errors of other kinds get number 0; run_statement reads number 0 with an empty description as a
// failure to return quietly.
Failure failure_of(const std::exception& e) {
    if (const auto* a = dynamic_cast<const ado::Error*>(&e))
        return {static_cast<std::int32_t>(a->number), a->description()};
    if (const auto* v = dynamic_cast<const VariantError*>(&e)) return {v->number, v->what()};
    return {0, e.what()};
}

}  // namespace

std::string SQL_kabutes(const std::string& Tekstas_t) {
    // Example: it's\x becomes it''s\\x; the two replacements cannot create each other's character,
    // so their order does not change the result.
    return text::replace_all(text::replace_all(Tekstas_t, "'", "''"), "\\", "\\\\");
}

std::int32_t Pasikartojimu_skaicius(const std::string& Tekstas_t, const std::string& Ieskoma_t,
                                    bool Dvejetainis_tf) {
    if (Tekstas_t.empty() || Ieskoma_t.empty()) return 0;
    std::int32_t count = 0;
    // text::find positions are 1-based and 0 means absent; stepping one past each match's start
    // counts overlaps, so "aa" occurs twice in "aaa".
    std::size_t at = 1;
    for (;;) {
        at = Dvejetainis_tf ? text::find(Tekstas_t, Ieskoma_t, at)
                            : text::find_nocase(Tekstas_t, Ieskoma_t, at);
        if (at == 0) return count;
        ++count;
        ++at;
        // Pending window events also run after every match, so a window's event may start another
        // call during the count.
        ui::DoEvents();
    }
}

std::string FIND_IN_SET_keitimas(const std::string& Uzklausa_t, std::vector<Variant>& Reiksmes) {
    const std::string& sql = Uzklausa_t;
    const std::size_t p = find_ascii_nocase(sql, kFindInSet);
    if (p == std::string::npos) return sql;
    // kFindInSet ends in "(", so this is its index; the comma is sought from open + 2 so the
    // column has at least one character.
    const std::size_t open = p + kFindInSet.size() - 1;  // the parenthesis
    const std::size_t comma = sql.find(",'", open + 2);
    if (comma == std::string::npos) return sql;
    const std::string column = text::trim(sql.substr(open + 1, comma - open - 1));
    if (column.empty()) return sql;
    // The list is a literal of its own: a quote or a "')" inside it cannot end it.
    const auto list = ado::read_mysql_literal(sql, comma + 1);
    // list->end is the index just past the literal; it must be a ")" there and the list must hold
    // something, or the text is returned as it is.
    if (!list || list->end >= sql.size() || sql[list->end] != ')' || list->value.empty()) return sql;

    const std::string mode = text::trim(plain_sql_setting("mySQL_UzklOrSalyguTipas", "1"));
    // Mode 3 returns before anything is appended, so `Reiksmes` stays as it came.
    if (mode == "3") return sql;
    std::string condition;
    const auto items = split_at_commas(list->value);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Example: "WHERE FIND_IN_SET(id,'3,5') AND x=1" with one value already held gives "WHERE
        // id IN($2,$3) AND x=1" and appends "3" and "5"; mode 2 gives "(id=$2 OR id=$3)".
        Reiksmes.emplace_back(items[i]);
        const std::string value = placeholder(Reiksmes.size());
        if (mode == "2")
            condition += (i == 0 ? "(" : " OR ") + column + "=" + value;
        else
            condition += (i == 0 ? column + " IN(" : ",") + value;
    }
    condition += ")";
    // Both sides are trimmed and rejoined with single spaces, so the whitespace around the
    // condition is normalised.
    const std::string head = text::trim(sql.substr(0, p));
    const std::string tail = text::trim(sql.substr(list->end + 1));
    return head + " " + condition + (tail.empty() ? "" : " ") + tail;
}

std::int32_t Irasu_skaicius(const std::shared_ptr<ado::Recordset>& Rinkinys) {
    try {
        return Rinkinys ? Rinkinys->record_count() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void Recordset_nustatymai(ado::Recordset& Rinkinys, const std::shared_ptr<ado::Connection>& Jungtis) {
    if (Jungtis) Rinkinys.set_active_connection(Jungtis);
    Rinkinys.set_cursor_type(ado::CursorType::Dynamic);
    Rinkinys.set_cursor_location(ado::CursorLocation::Client);
    Rinkinys.set_lock_type(ado::LockType::Optimistic);
}

namespace {

// One call's block of the log, written when LOG_WR_SQL is on.
struct CallLog {
    bool on;
    std::string block;

    void write(const std::string& last_line) {
        if (!on) return;
        block += last_line;
        // The block, a line break and a 25-dash rule go out in one log call; the failure returns
        // inside run_statement never call write, so those blocks are not logged.
        Log_irasymas(block + kCrLf + std::string(25, '-'), 1, "", false, false, true, false);
    }
};

// The text with each FIND_IN_SET condition rewritten over `values`, which
// take the values the rewritten conditions bind.
std::string with_find_in_set_rewritten(std::string sql, std::vector<Variant>& values) {
    // Each FIND_IN_SET_keitimas call handles only the first occurrence, so the case-insensitive
    // count bounds the calls; a rewritten condition no longer holds FIND_IN_SET, so the next call
    // reaches the next one.
    const std::int32_t conditions = Pasikartojimu_skaicius(sql, std::string(kFindInSet), false);
    for (std::int32_t i = 0; i < conditions; ++i) {
        ui::DoEvents();
        sql = FIND_IN_SET_keitimas(sql, values);
    }
    return sql;
}

// A statement ready to run on the recordset or connection `object` holds.
struct Statement {
    // A reference to the caller's ObjectRef: when Klaidos_analize replaces the object after a
    // reconnection, the caller sees the new one.
    ObjectRef& object;
    std::uint8_t n;  // the connection's number
    bool tell;
    std::int16_t wait_s;
    std::int32_t& duration_ms;  // -1: not timed
    const std::string& sql;
    const std::string& shown;
    std::vector<ado::Parameter> parameters;
    std::string begin;  // the log's line before the run
    bool guard;         // an UPDATE or DELETE of every row is refused
};

constexpr const char* kNoWhere = "WHERE clause not found in update/delete SQL query";

// An UPDATE or DELETE of every row, as the engine behind the statement's
// connection reads it (a comment, a WITH or a subquery's WHERE cannot hide
// that). Asked just before the run, so that a reopened connection is asked
// too; its failure is the run's.
bool changes_every_row(const Statement& s) {
    // A connection is asked itself, a recordset through its active connection; anything else, or
    // no active connection, counts as not changing every row.
    auto connection = std::dynamic_pointer_cast<ado::Connection>(s.object);
    if (const auto recordset = std::dynamic_pointer_cast<ado::Recordset>(s.object))
        connection = recordset->active_connection();
    return connection && connection->changes_every_row(s.sql, s.parameters);
}

// Runs the statement; a failure resumes at the step that failed, on the
// object the error analysis hands back. 1 when it ran, 0 or -1 as ExecSQL.
std::int16_t run_statement(Statement& s, CallLog& log) {
    auto& m = plain_sql_values();
    auto recordset = std::dynamic_pointer_cast<ado::Recordset>(s.object);
    auto connection = std::dynamic_pointer_cast<ado::Connection>(s.object);
    const std::string type = recordset ? "ADODB.Recordset" : "ADODB.Connection";
    // The clock starts once, at Start, so a Run retried after a reconnection is included in the
    // measured time.
    const bool timing = s.duration_ms != -1;
    std::uint64_t started = 0;
    std::int32_t records = 0;

    enum class Step { Close, Begin, Start, Run, Stop, Count, Done };
    Step step = recordset ? Step::Close : Step::Begin;
    // A step advances only after it succeeds, so a throw leaves `step` on the failing one; after
    // "Resume" a failed Run checks the guard again on the new connection and then repeats the open
    // or execute.
    while (step != Step::Done) {
        try {
            switch (step) {
                case Step::Close:
                    if (recordset->is_open()) recordset->close();
                    step = Step::Begin;
                    break;
                case Step::Begin:
                    if (log.on) log.block += s.begin;
                    step = Step::Start;
                    break;
                case Step::Start:
                    if (timing) started = settings::tick_ms();
                    step = Step::Run;
                    break;
                case Step::Run:
                    // A refusal is reported with number 0 and never goes through error analysis or
                    // reconnection.
                    if (s.guard && changes_every_row(s)) {
                        SQL_klaidos_pranesimas(s.n, 0, kNoWhere, s.tell, s.shown);
                        return -1;
                    }
                    if (recordset)
                        recordset->open(s.sql, nullptr, s.parameters);
                    else
                        connection->execute(s.sql, s.parameters);
                    step = Step::Stop;
                    break;
                case Step::Stop:
                    if (timing) s.duration_ms = static_cast<std::int32_t>(settings::tick_ms() - started);
                    step = Step::Count;
                    break;
                case Step::Count:
                    if (recordset) records = Irasu_skaicius(recordset);
                    // The shown text is coded by Teksto_kodavimas mode 0 between {coded} markers,
                    // which Koduotu_daliu_atkodavimas turns back into text.
                    if (log.on)
                        log.block += std::string(kCrLf) + "SQL_Do [Iter: " + std::to_string(m.mSQL_bandymas) +
                                     "] {coded}" + Teksto_kodavimas(0, s.shown) + "{/coded}";
                    step = Step::Done;
                    break;
                case Step::Done:
                    break;
            }
        } catch (const ado::StoreHeld& held) {
            // Another client holds the store: told as that, never reconnected for.
            log::warning(std::string("plain SQL: ") + held.what());
            if (s.tell) tell_store_held(held.holder, held.importing);
            return -1;
        } catch (const std::exception& e) {
            const Failure f = failure_of(e);
            const std::string verdict =
                Klaidos_analize(s.object, s.n, type, f.number, f.description, s.wait_s, m.mSQL_bandymas);
            // "Resume" continues only if the handed-back object is still a recordset or
            // connection; otherwise it falls through to reporting like any other failure.
            if (verdict == "Resume") {
                recordset = std::dynamic_pointer_cast<ado::Recordset>(s.object);
                connection = std::dynamic_pointer_cast<ado::Connection>(s.object);
                if (recordset || connection) continue;
            }
            if (f.number == 0 && f.description.empty()) return 0;
            if (verdict != "ErrMsg") {
                // Neither a syntax error nor a lost connection: said all the same.
                log::warning("plain SQL failed (" + std::to_string(f.number) + "): " + f.description);
            }
            SQL_klaidos_pranesimas(s.n, f.number, f.description, s.tell, s.shown);
            return -1;
        }
    }
    log.write(std::string(kCrLf) + "SQL_End (Records: " + std::to_string(records) + ")");
    // Success clears this connection's state text.
    m.mJungties_busena[s.n] = "";
    return 1;
}

}  // namespace

std::int16_t ExecSQL(const std::string& Uzklausa_t, ObjectRef& Objektas_ob, bool Pranesti_tf,
                     std::uint8_t Jungtis_b, std::int16_t Laukti_sek_i, bool Apsauga_tf,
                     std::int32_t& Trukme_l, const std::vector<Variant>& Reiksmes) {
    auto& m = plain_sql_values();
    // An empty text returns before the counter or the log are touched.
    if (Uzklausa_t.empty()) return 0;
    const std::uint8_t n = connection_number(Jungtis_b);
    const bool logging = plain_sql_setting("LOG_WR_SQL", "0", "NORQSUITE") == "1";

    ++m.mExecSQL_skaitiklis;
    CallLog log{logging,
                std::string(kCrLf) + "----- ExecSQL (" + std::to_string(m.mExecSQL_skaitiklis) + ") -----"};
    const std::string begin = std::string(kCrLf) + "SQL_Begin [Connection: " + std::to_string(n) + "]";

    // With the manual-restore setting at "1", a lost connection refuses each call outright until
    // it is restored.
    if (connection_lost(n) && plain_sql_setting("SQL_DbRysysButinasAtstatymasRankinis", "0") == "1") {
        log.write(begin + "; NevykdytiNesantRysio;");
        return -1;
    }

    // Working on a copy keeps the values appended by the rewrite out of the caller's vector.
    std::vector<Variant> values = Reiksmes;
    const std::string sql = with_find_in_set_rewritten(Uzklausa_t, values);
    const std::string shown = shown_text(sql, values);

    // The attempt counter restarts for each call; it appears in the trace line and goes to
    // Klaidos_analize.
    m.mSQL_bandymas = 1;
    if (!std::dynamic_pointer_cast<ado::Recordset>(Objektas_ob) &&
        !std::dynamic_pointer_cast<ado::Connection>(Objektas_ob)) {
        log.write(begin + "; NeteisingasObjektas;");
        return -1;
    }
    Statement statement{Objektas_ob, n,     Pranesti_tf,           Laukti_sek_i, Trukme_l,
                        sql,         shown, parameters_of(values), begin,        Apsauga_tf};
    return run_statement(statement, log);
}

}  // namespace velmora
