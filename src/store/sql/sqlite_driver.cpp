#include "store/sql/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "platform/ado/errors.h"
#include "platform/files/private_files.h"
#include "platform/text/text.h"
#include "store/sql/sqlite_errors.h"
#include "store/sql/sqlite_lock_holder.h"
#include "store/sql/sqlite_reading.h"
#include "store/sql/sqlite_title_index.h"
#include "store/values.h"

namespace velmora::store {

namespace {

// fold_case(text): the text with its letter case folded, Lithuanian letters
// included (SQLite's own lower() and NOCASE fold ASCII only). NULL stays NULL.
void fold_case(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    const std::string folded =
        text::lower(std::string_view(data ? data : "", static_cast<std::size_t>(size)));
    sqlite3_result_text(context, folded.data(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

// A read transaction refuses every statement that would write, whether or
// not another writer is there to make it fail.
void refuse_write(sqlite3_stmt* stmt, bool read_only) {
    if (read_only && !sqlite3_stmt_readonly(stmt))
        throw SqlError(SQLITE_READONLY, "attempt to write in a read transaction");
}

}  // namespace

namespace {

// ---- Statement

class SqliteStatement : public StatementDriver {
  public:
    // `read_only` is the connection's: true while a read transaction is open.
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt, const bool& read_only)
        : db_(db), stmt_(stmt, sqlite3_finalize), read_only_(read_only) {
        // $n are named parameters to SQLite, numbered in the order they first
        // appear: the index of each n, found once.
        const int count = sqlite3_bind_parameter_count(stmt);
        for (int index = 1; index <= count; ++index) {
            const char* name = sqlite3_bind_parameter_name(stmt, index);
            if (!name || name[0] != '$') continue;
            const int n = std::atoi(name + 1);
            if (n <= 0) continue;
            if (static_cast<std::size_t>(n) >= index_of_.size())
                index_of_.resize(static_cast<std::size_t>(n) + 1);
            index_of_[static_cast<std::size_t>(n)] = index;
        }
    }

    int parameter_count() const override { return sqlite3_bind_parameter_count(stmt_.get()); }

    void bind(int position, const Variant& value) override {
        const auto n = static_cast<std::size_t>(position);
        const int index = n < index_of_.size() ? index_of_[n] : 0;
        if (index == 0)
            throw SqlError(SQLITE_RANGE, "the statement has no parameter $" + std::to_string(position));
        if (const int rc = bind_value(index, value); rc != SQLITE_OK)
            raise_sqlite_error(db_, sqlite3_errcode(db_));
    }

    bool step() override {
        refuse_write(stmt_.get(), read_only_);
        const int rc = sqlite3_step(stmt_.get());
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        sqlite3_reset(stmt_.get());
        raise_sqlite_error(db_, rc);
    }

    void reset() override {
        sqlite3_reset(stmt_.get());
        sqlite3_clear_bindings(stmt_.get());
    }

    int column_count() override { return sqlite3_column_count(stmt_.get()); }

    std::string column_name(int column) override {
        const char* name = sqlite3_column_name(stmt_.get(), column);
        return name ? name : "";
    }

    Variant column(int column) const override {
        sqlite3_stmt* s = stmt_.get();
        switch (sqlite3_column_type(s, column)) {
            case SQLITE_INTEGER:
                return whole_number(sqlite3_column_int64(s, column));
            case SQLITE_FLOAT:
                return Variant(sqlite3_column_double(s, column));
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const auto* data = static_cast<const char*>(sqlite3_column_blob(s, column));
                const int size = sqlite3_column_bytes(s, column);
                return Variant(std::string(data ? data : "", static_cast<std::size_t>(size)));
            }
            default:
                return Variant::null();
        }
    }

    // As column(), the text's bytes copied straight into the row.
    void append_column(int column, PackedValues::Builder& to) const override {
        sqlite3_stmt* s = stmt_.get();
        switch (sqlite3_column_type(s, column)) {
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const auto* data = static_cast<const char*>(sqlite3_column_blob(s, column));
                const int size = sqlite3_column_bytes(s, column);
                to.add_text(std::string_view(data ? data : "", static_cast<std::size_t>(size)));
                return;
            }
            case SQLITE_NULL:
                to.add_null();
                return;
            default:
                to.add(this->column(column));
        }
    }

  private:
    int bind_value(int index, const Variant& value) {
        sqlite3_stmt* s = stmt_.get();
        switch (value.type()) {
            case Variant::Type::Long:
                return sqlite3_bind_int64(s, index, value.to_long());
            case Variant::Type::Double:
                return sqlite3_bind_double(s, index, value.to_double());
            case Variant::Type::Bool:
                return sqlite3_bind_int(s, index, value.to_bool() ? 1 : 0);
            case Variant::Type::String: {
                const std::string& text = value.string_ref();
                return sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()),
                                         SQLITE_TRANSIENT);
            }
            case Variant::Type::Date: {
                const std::string text = bound_text(value);
                return sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()),
                                         SQLITE_TRANSIENT);
            }
            default:
                return sqlite3_bind_null(s, index);
        }
    }

    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt_;
    const bool& read_only_;
    std::vector<int> index_of_;  // n of $n -> SQLite's parameter index; 0 for none
};

// ---- Connection

// A new database file holds the organisation's records: it is made the
// owner's alone before SQLite opens it (SQLite gives its journal and WAL the
// file's mode). An empty file is an empty database to SQLite.
void create_private_file(const std::string& path) {
    if (path.empty() || path == ":memory:" || path.starts_with("file:")) return;
    const int fd = files::open_private(path, O_WRONLY | O_EXCL);
    if (fd >= 0) ::close(fd);
}

class SqliteDriver : public Driver {
  public:
    SqliteDriver(const std::string& path, Database::Open mode)
        : path_(path), read_only_file_(mode == Database::Open::ReadOnly) {
        if (mode == Database::Open::Create) create_private_file(path);
        if (read_only_file_) {
            open_for_reading();
            return;
        }
        open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                       (mode == Database::Open::Create ? SQLITE_OPEN_CREATE : 0));
        try {
            set_up();
        } catch (...) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            throw;
        }
    }
    SqliteDriver(const SqliteDriver&) = delete;
    SqliteDriver& operator=(const SqliteDriver&) = delete;
    ~SqliteDriver() override {
        for (auto& kept : control_) kept.reset();
        if (!db_) return;
        // The planner's statistics brought up to date where this connection's
        // statements found them missing or stale; a writer elsewhere makes
        // the step give way at once rather than hold up the close. A tracer
        // set on the handle may have gone already: it sees none of this.
        sqlite3_trace_v2(db_, 0, nullptr, nullptr);
        sqlite3_busy_timeout(db_, 0);
        // Nothing is written into a file moved away or replaced under it.
        if (sqlite3_get_autocommit(db_) && !file_has_moved() && !read_only_file_)
            sqlite3_exec(db_, "PRAGMA analysis_limit = 400; PRAGMA optimize", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }

    sqlite3* handle() const { return db_; }
    Engine engine() const override { return Engine::Sqlite; }
    const std::string& label() const override { return path_; }

    std::unique_ptr<StatementDriver> prepare(std::string_view sql, bool single) override {
        return prepare_first(sql, single, 0);
    }

    std::unique_ptr<StatementDriver> prepare_kept(std::string_view sql) override {
        return prepare_first(sql, false, SQLITE_PREPARE_PERSISTENT);
    }

  private:
    std::unique_ptr<StatementDriver> prepare_first(std::string_view sql, bool single, unsigned flags) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), flags, &stmt, &tail);
        if (rc != SQLITE_OK) raise_sqlite_error(db_, rc);
        if (!stmt) throw SqlError(SQLITE_MISUSE, "empty statement");
        auto first = std::make_unique<SqliteStatement>(db_, stmt, read_only_);
        if (!single) return first;
        const char* end = sql.data() + sql.size();
        sqlite3_stmt* next = nullptr;
        rc = sqlite3_prepare_v2(db_, tail, static_cast<int>(end - tail), &next, nullptr);
        if (rc != SQLITE_OK) raise_sqlite_error(db_, rc);
        if (next) {
            sqlite3_finalize(next);
            throw SqlError(SQLITE_MISUSE, "the text holds more than one statement");
        }
        return first;
    }

  public:
    int changes() const override { return sqlite3_changes(db_); }

    // Each statement of the text in turn, to its end; the first failure
    // stops the rest.
    void execute_script(std::string_view sql) override {
        const char* next = sql.data();
        const char* const end = sql.data() + sql.size();
        while (next < end) {
            sqlite3_stmt* raw = nullptr;
            const int rc = sqlite3_prepare_v2(db_, next, static_cast<int>(end - next), &raw, &next);
            if (rc != SQLITE_OK) raise_sqlite_error(db_, rc);
            if (!raw) continue;  // blanks or a comment
            const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
            refuse_write(raw, read_only_);
            run_to_end(raw);
        }
    }

    bool in_transaction() const override { return sqlite3_get_autocommit(db_) == 0; }
    bool file_has_moved() const override {
        int moved = 0;
        // SQLite compares the open file with what its path names now.
        if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return false;
        return moved != 0;
    }

    void release_moved_file() noexcept override {
        try {
            if (in_transaction()) execute_script("ROLLBACK");
            read_only_ = false;
            execute_script("PRAGMA wal_checkpoint(TRUNCATE)");
        } catch (...) {
            // The log stays; the connection is closed all the same.
        }
    }

    // A read transaction begins deferred (a snapshot in WAL mode); a write
    // inside it would fail only under concurrency (its snapshot cannot be
    // upgraded), so the read transaction refuses it always (refuse_write).
    void begin(TransactionKind kind) override {
        call_savepoint_stands_ = false;
        read_only_ = kind == TransactionKind::Read;
        try {
            run_control(kind == TransactionKind::Read ? Control::BeginRead : Control::BeginWrite);
        } catch (...) {
            end(kind);
            throw;
        }
        if (kind == TransactionKind::Import) import_titles_.start(db_);
    }

    void commit(TransactionKind kind) override {
        import_titles_.finish(db_);
        run_control(Control::Commit);
        end(kind);
        if (kind != TransactionKind::Read) refresh_statistics();
    }

    void rollback(TransactionKind kind) noexcept override {
        try {
            if (in_transaction()) run_control(Control::Rollback);
        } catch (...) {
            // The connection rolls back by itself when it closes.
        }
        end(kind);
    }

    // The write lock's holder reads its transaction's name off its thread.
    void name_transaction(const std::string& work) override {
        if (in_transaction()) work_name_.emplace(work);
    }

    WriteLockHolder write_lock_holder() override { return sqlite_write_lock_holder(path_); }

    std::string schema_script(std::string_view script) const override {
        return text::replace_all(script, "{{id}}", "INTEGER PRIMARY KEY AUTOINCREMENT");
    }

    long long highest_id_given(std::string_view table) override {
        auto statement = prepare("SELECT seq FROM sqlite_sequence WHERE name = $1", true);
        statement->bind(1, Variant(std::string(table)));
        return statement->step() ? statement->column(0).to_long() : 0;
    }

    void continue_ids_after(std::string_view table, long long highest) override {
        // AUTOINCREMENT keeps the highest key given in sqlite_sequence, a row
        // a table gets at its first insert.
        for (const char* sql : {"UPDATE sqlite_sequence SET seq = $2 WHERE name = $1 AND seq < $2",
                                "INSERT INTO sqlite_sequence (name, seq) SELECT $1, $2"
                                " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = $1)"}) {
            auto statement = prepare(sql, true);
            statement->bind(1, Variant(std::string(table)));
            statement->bind(2, whole_number(highest));
            statement->step();
        }
    }

    void rebuild_search() override {
        execute_script(
            "DELETE FROM entry_titles;"
            "INSERT INTO entry_titles (rowid, title) SELECT id, fold_case(antraste) FROM entries;"
            "INSERT INTO entry_titles (entry_titles) VALUES ('optimize');");
    }

  private:
    void open(const std::string& name, int flags) {
        const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
        if (rc == SQLITE_OK) return;
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        const long number = sqlite_error_number(db_, rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw SqlError(number, "cannot open database " + path_ + ": " + message);
    }

    // A file only read, under the usual locks, as clerks may be writing it;
    // as it is where its log cannot be made (sqlite_reading.h).
    void open_for_reading() {
        std::error_code ec;
        const std::string absolute = std::filesystem::absolute(path_, ec).string();
        left_beside_.emplace(absolute);
        db_ = open_sqlite_for_reading(absolute, SQLITE_OPEN_NOMUTEX);
        try {
            set_up_reading();
        } catch (...) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            throw;
        }
    }

    // What every connection has, one only reading too.
    void set_up_reading() {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, Database::kBusyTimeoutMs);
        const int fn = sqlite3_create_function_v2(db_, "fold_case", 1,
                                                  SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                                  nullptr, fold_case, nullptr, nullptr, nullptr);
        if (fn != SQLITE_OK) raise_sqlite_error(db_, fn);
    }

    void set_up() {
        set_up_reading();
        // No statement may edit the schema table or the file's pages
        // directly: writable_schema and the like are refused.
        if (const int rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr); rc != SQLITE_OK)
            raise_sqlite_error(db_, rc);
        // WAL lets readers go on while one writer writes; NORMAL sync is safe with it.
        if (!switch_to_wal()) throw SqlError(SQLITE_ERROR, "cannot switch " + path_ + " to WAL mode");
        execute_script("PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
    }

    bool switch_to_wal() {
        auto s = prepare("PRAGMA journal_mode = WAL", false);
        if (!s->step()) return false;
        const Variant mode = s->column(0);
        return !mode.is_null() && mode.to_string() == "wal";
    }

    void end(TransactionKind) noexcept {
        import_titles_.forget();
        read_only_ = false;
        work_name_.reset();
    }

    // A store that grew by many rows at once (made, imported into, a year
    // formed) gets the planner's statistics made again, sampled so that it
    // costs milliseconds whatever the size of its tables. A failure leaves
    // the old statistics, which are only a hint.
    void refresh_statistics() noexcept {
        constexpr long long kGrowth = 1000;
        const long long changes = sqlite3_total_changes64(db_);
        if (changes - analysed_at_ < kGrowth) return;
        analysed_at_ = changes;
        try {
            std::string script = "PRAGMA analysis_limit = 400;";
            for (const std::string& table : planned_tables())
                script += " ANALYZE \"" + text::replace_all(table, "\"", "\"\"") + "\";";
            sqlite3_exec(db_, script.c_str(), nullptr, nullptr, nullptr);
        } catch (...) {
            // Out of memory for the names: the old statistics stay.
        }
    }

    // The tables whose statistics the planner weighs. Not the title index's
    // own tables (FTS5's shadow tables): it reads them by their keys alone,
    // and a table without an index of its own has its rows counted one by
    // one, however few are sampled: the whole title index read, a quarter of
    // a second at a million records, in the save that happened to cross the
    // count.
    std::vector<std::string> planned_tables() {
        std::vector<std::string> tables;
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_,
                               "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table'"
                               " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                               -1, &raw, nullptr) != SQLITE_OK)
            return tables;
        const StatementHandle stmt(raw, sqlite3_finalize);
        while (sqlite3_step(raw) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
        return tables;
    }

    void run_to_end(sqlite3_stmt* stmt) {
        int rc = SQLITE_ROW;
        while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) return;
        sqlite3_reset(stmt);
        raise_sqlite_error(db_, rc);
    }

    // The transaction's own statements, prepared once per connection: a
    // save runs two of them.
    enum class Control { BeginRead, BeginWrite, Commit, Rollback, Count };
    void run_control(Control which) {
        static constexpr const char* kSql[] = {"BEGIN", "BEGIN IMMEDIATE", "COMMIT", "ROLLBACK"};
        auto& kept = control_[static_cast<std::size_t>(which)];
        if (!kept) {
            sqlite3_stmt* raw = nullptr;
            const int rc = sqlite3_prepare_v3(db_, kSql[static_cast<std::size_t>(which)], -1,
                                              SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
            if (rc != SQLITE_OK) raise_sqlite_error(db_, rc);
            kept.reset(raw);
        }
        run_to_end(kept.get());
        sqlite3_reset(kept.get());
    }

    using StatementHandle = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    std::string path_;
    // Opened to be read alone: nothing is ever written to the file.
    bool read_only_file_ = false;
    // What a reading leaves beside the file, removed once it is closed.
    std::optional<RemovedAfterReading> left_beside_;
    sqlite3* db_ = nullptr;
    // While a read transaction is open. Not SQLite's query_only pragma:
    // setting it expires every prepared statement of the connection, and
    // each read call would make the next calls prepare theirs again.
    bool read_only_ = false;
    // The open write transaction's name, while it has one.
    std::optional<ThreadWorkName> work_name_;
    // An import's rows, indexed by title at its end.
    DeferredTitleIndex import_titles_;
    // The connection's count of changed rows when the statistics were last made.
    long long analysed_at_ = 0;
    std::array<StatementHandle, static_cast<std::size_t>(Control::Count)> control_{
        StatementHandle(nullptr, sqlite3_finalize), StatementHandle(nullptr, sqlite3_finalize),
        StatementHandle(nullptr, sqlite3_finalize), StatementHandle(nullptr, sqlite3_finalize)};
};

}  // namespace

Database::Database(const std::string& path, Open mode)
    : driver_(std::make_unique<SqliteDriver>(path, mode)) {}

sqlite3* Database::native_handle() const {
    const auto* sqlite = dynamic_cast<const SqliteDriver*>(driver_.get());
    return sqlite ? sqlite->handle() : nullptr;
}

}  // namespace velmora::store
