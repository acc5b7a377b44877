/*
 * Keeps a plain SQL text from leaving transaction or settings state on a server connection. The
 * constructor refuses a text by its first word before it runs, then records whether a transaction
 * is open and the value of each reported setting. check_after, called after the text, compares
 * both and undoes a difference before it refuses.
 */
#include "store/provider/session_state_guard.h"

#include <array>

#include "platform/ado/errors.h"
#include "platform/text/text.h"
#include "store/provider/statement_shape.h"

namespace velmora::store {

namespace {

// Commands that control the transaction or leave state on the connection.
constexpr std::array<std::string_view, 22> kSessionCommands = {
    "begin",   "start",   "commit",     "end",  "rollback", "abort",   "savepoint", "release",
    "prepare", "execute", "deallocate", "set",  "reset",    "discard", "listen",    "unlisten",
    "declare", "close",   "fetch",      "move", "load",     "copy"};

// The settings the server reports as they change that a function may set.
constexpr std::array<const char*, 7> kReportedSettings = {"default_transaction_read_only",
                                                          "standard_conforming_strings",
                                                          "client_encoding",
                                                          "DateStyle",
                                                          "IntervalStyle",
                                                          "TimeZone",
                                                          "application_name"};

[[noreturn]] void refuse(const std::string& what) {
    throw ado::Error(ado::kErrorsInCommand,
                     "not authorized: a plain SQL text may not control the transaction nor change the "
                     "connection's settings (" +
                         what + ")");
}

}  // namespace

SessionStateGuard::SessionStateGuard(Database& db, std::string_view sql)
    : db_(db), server_(db.engine() == Engine::Postgres) {
    if (!server_) return;
    // The command is the first word, lower-cased by first_word: "SET search_path TO x" gives "set"
    // and fails naming SET. A text that opens with a parenthesis gives "" and matches none.
    const std::string command = first_word(sql, Engine::Postgres);
    for (const std::string_view refused : kSessionCommands)
        if (command == refused) refuse(text::upper(command));
    in_transaction_ = db_.in_transaction();
    for (const char* name : kReportedSettings)
        settings_.emplace_back(name, db_.driver().reported_setting(name));
}

void SessionStateGuard::check_after() {
    if (!server_) return;
    if (db_.in_transaction() != in_transaction_) {
        // A transaction the text began is rolled back. One of the caller's that it ended is
        // already gone, and only the refusal remains.
        if (!in_transaction_) db_.driver().rollback(TransactionKind::Write);
        refuse("the transaction");
    }
    for (const auto& [name, before] : settings_) {
        if (db_.driver().reported_setting(name) == before) continue;
        // A function such as set_config() can change a setting that no first word shows. The old
        // value is put back for the session, not only the transaction (false), before the text
        // fails naming the setting.
        db_.scalar("SELECT set_config($1, $2, false)", {Variant(std::string(name)), Variant(before)});
        refuse(name);
    }
}

}  // namespace velmora::store
