#include "store/provider/store_session.h"

#include <mutex>
#include <optional>
#include <set>

#include "platform/ado/errors.h"
#include "platform/log/log.h"
#include "store/procedures/failpoint.h"
#include "store/provider/engine_writes.h"
#include "store/provider/mysql_dialect.h"
#include "store/provider/plain_sql_authorizer.h"
#include "store/provider/schema_change_guard.h"
#include "store/provider/session_state_guard.h"
#include "store/provider/statement_shape.h"
#include "store/values.h"

namespace velmora::store {

namespace {

std::mutex lost_mutex;
std::set<std::string>& lost_files() {
    static std::set<std::string> lost;
    return lost;
}

void mark_lost(const std::string& path) {
    const std::lock_guard lock(lost_mutex);
    lost_files().insert(path);
}

[[noreturn]] void raise_lost(const std::string& path) {
    throw ado::Error(ado::kStoreLost,
                     "the store file " + path + " was removed or replaced while it was open");
}

class StoreSession : public ado::Session {
  public:
    StoreSession(Database db, const Registry& registry)
        : db_(std::move(db)), path_(db_->path()), engine_(db_->engine()), registry_(registry) {
        if (db_->engine() == Engine::Sqlite) add_mysql_functions(*db_);
        read_only_ = !db_->driver().may_write();
    }

    bool read_only() const override { return read_only_; }
    bool procedure_writes(const std::string& name) const override {
        const ProcedureEntry* entry = registry_.find(name);
        return entry != nullptr && entry->access == Access::Write;
    }

    // A user who may not write has no use for the statements of writes.
    void prepare_procedures(const std::vector<std::string>& names) override {
        if (read_only_ || in_transaction_ || !db_ || db_->in_transaction()) return;
        try {
            registry_.prepare(*db_, names);
        } catch (const std::exception& e) {
            log::warning(std::string("database: statements not prepared ahead: ") + e.what());
        }
    }

    std::optional<ado::Rowset> call_procedure(const std::string& name,
                                              const std::vector<ado::Parameter>& parameters) override {
        ensure_file_in_place();
        refuse_after_given_up();
        std::optional<ado::Rowset> rows;
        try {
            rows = registry_.call(*db_, name, parameters, local_now());
        } catch (const ado::Error& e) {
            if (e.number == ado::kStoreDamaged) log_integrity_verdict();
            note_given_up(e);
            raise_if_held(e);
            throw;
        }
        ensure_file_in_place();
        return rows;
    }

    // The text is read in MySQL's dialect (mysql_dialect.h). A text that cannot
    // be prepared, or that the authorizer refuses, fails as a server's "errors
    // in the command" does.
    std::optional<ado::Rowset> execute_text(const std::string& sql,
                                            const std::vector<ado::Parameter>& parameters) override {
        ensure_file_in_place();
        refuse_after_given_up();
        std::optional<ado::Rowset> rows;
        try {
            rows = run_text(sql, parameters);
        } catch (const ado::Error& e) {
            note_given_up(e);
            raise_if_held(e);
            throw;
        }
        ensure_file_in_place();
        return rows;
    }

    // The text's own reading (statement_shape.h), held against the writes
    // the engine reads in it (engine_writes.h). A text the engine will not
    // take (a NUL on the server) changes nothing.
    bool changes_every_row(const std::string& sql, const std::vector<ado::Parameter>& parameters) override {
        ensure_file_in_place();
        try {
            const std::string text = from_mysql_dialect(sql, engine_);
            const StatementShape shape = read_statement_shape(text, engine_);
            return shape.changes_every_row ||
                   writes_read_by_engine(*db_, text, values_of(parameters)) > shape.writes;
        } catch (const SqlError&) {
            return false;
        }
    }

    // A write transaction, its lock taken at once as every write procedure
    // takes its own; the procedures run inside it each in a savepoint of their
    // own (Registry::call). An import's takes the locks of the registers it
    // writes instead, where the engine has such (TransactionKind::Import).
    void begin_transaction() override { begin(TransactionKind::Write); }
    void begin_named_transaction(const std::string& work) override {
        begin(work == kImportWork ? TransactionKind::Import : TransactionKind::Write);
        // Only a help to those who wait: the calls go on without it.
        try {
            name_transaction(work);
        } catch (const std::exception& e) {
            log::warning(std::string("database: the transaction not named: ") + e.what());
        }
    }
    void name_transaction(const std::string& work) override {
        if (in_transaction_ && db_) db_->driver().name_transaction(work);
    }
    void commit_transaction() override {
        ensure_file_in_place();
        refuse_after_given_up();
        db_->driver().commit(TransactionKind::Write);
        in_transaction_ = false;
        failpoint("commit");
        ensure_file_in_place();
    }
    bool transaction_given_up() const override { return given_up_.has_value(); }
    void rollback_transaction() override {
        in_transaction_ = false;
        given_up_.reset();
        if (db_) db_->driver().rollback(TransactionKind::Write);
    }

  private:
    void begin(TransactionKind kind) {
        ensure_file_in_place();
        try {
            db_->driver().begin(kind);
        } catch (const ado::Error& e) {
            raise_if_held(e);
            throw;
        }
        in_transaction_ = true;
        given_up_.reset();
    }

    // SQLite gives a whole transaction up after some failures (a full disk
    // met while it spills pages): the calls after it would each be stored
    // on their own, outside the transaction the client holds open, and its
    // commit would fail after they were. Until the client rolls back, every
    // call and the commit fail as the call that lost the transaction did.
    void note_given_up(const ado::Error& e) {
        if (in_transaction_ && !given_up_ && db_ && !db_->in_transaction())
            given_up_.emplace(e.number, "the database gave the transaction up after: " + e.description());
    }
    void refuse_after_given_up() const {
        if (given_up_) throw *given_up_;
    }

    // A wait for another client's write lock that ran out fails as the store
    // held, with who holds it, so that the clerk is told that and the call is
    // not run again on a new connection as if this one were lost.
    void raise_if_held(const ado::Error& e) {
        const auto* sql = dynamic_cast<const SqlError*>(&e);
        if (!sql || !sql->lock_wait() || !db_) return;
        WriteLockHolder holder;
        try {
            holder = db_->driver().write_lock_holder();
        } catch (const std::exception& lookup) {
            log::warning(std::string("database: the write lock's holder not found: ") + lookup.what());
        }
        throw ado::StoreHeld(e.description(), holder.who, holder.importing);
    }

    // A damaged file: what SQLite's integrity check finds goes to the log,
    // once a session, for whoever restores the store.
    void log_integrity_verdict() {
        if (integrity_logged_ || !db_ || db_->engine() != Engine::Sqlite) return;
        integrity_logged_ = true;
        std::string verdict;
        try {
            for (const auto& row : db_->query("PRAGMA integrity_check(20)").rows)
                verdict += "\n" + row.at(0).to_string();
        } catch (const std::exception& e) {
            verdict = std::string(" failed: ") + e.what();
        }
        log::error("database: the store file " + path_ + " is damaged; integrity check:" + verdict);
    }

    static std::vector<Variant> values_of(const std::vector<ado::Parameter>& parameters) {
        std::vector<Variant> values;
        values.reserve(parameters.size());
        for (const auto& p : parameters) values.push_back(p.value);
        return values;
    }

    // The statement under the authorizer from its preparing to its last row;
    // on a server, what it changed in the schema and what it leaves on the
    // connection are looked at after it.
    std::optional<ado::Rowset> run_text(const std::string& sql,
                                        const std::vector<ado::Parameter>& parameters) {
        const PlainSqlAuthorizer authorizer(*db_);
        std::string text;
        try {
            text = from_mysql_dialect(sql, engine_);
        } catch (const SqlError& e) {
            throw ado::Error(ado::kErrorsInCommand, e.description());
        }
        SessionStateGuard session_state(*db_, text);
        std::optional<ado::Rowset> rows;
        {
            SchemaChangeGuard schema(*db_);
            rows = rows_of(text, parameters);
            schema.check_after();
        }
        session_state.check_after();
        return rows;
    }

    std::optional<ado::Rowset> rows_of(const std::string& text,
                                       const std::vector<ado::Parameter>& parameters) {
        std::optional<Statement> statement;
        try {
            statement.emplace(db_->prepare_single(text));
        } catch (const SqlError& e) {
            throw ado::Error(ado::kErrorsInCommand, e.description());
        }
        statement->bind_all(values_of(parameters));
        const int columns = statement->column_count();
        ado::Rowset rows;
        for (int i = 0; i < columns; ++i) rows.columns.push_back(statement->column_name(i));
        while (statement->step()) {
            std::vector<Variant> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int i = 0; i < columns; ++i) row.push_back(statement->column(i));
            rows.rows.push_back(std::move(row));
        }
        if (columns == 0) return std::nullopt;
        return rows;
    }

    // A store file removed or replaced under the session: what the call
    // wrote went with the file, and nothing more is written anywhere. The
    // connection is closed once, its log emptied into the file it belongs to.
    void ensure_file_in_place() {
        if (!db_) raise_lost(path_);
        if (!db_->file_has_moved()) return;
        log::error("database: the store file " + path_ + " was removed or replaced while it was open");
        mark_lost(path_);
        db_->release_moved_file();
        db_.reset();
        raise_lost(path_);
    }

    std::optional<Database> db_;
    std::string path_;
    Engine engine_;
    const Registry& registry_;
    bool read_only_ = false;
    bool integrity_logged_ = false;
    bool in_transaction_ = false;         // the client's transaction is open
    std::optional<ado::Error> given_up_;  // the failure after which SQLite gave it up
};

}  // namespace

bool store_file_lost(const std::string& path) {
    const std::lock_guard lock(lost_mutex);
    return lost_files().contains(path);
}

std::unique_ptr<ado::Session> make_store_session(Database db, const Registry& registry) {
    return std::make_unique<StoreSession>(std::move(db), registry);
}

}  // namespace velmora::store
