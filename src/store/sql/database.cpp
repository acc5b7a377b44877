#include "store/sql/database.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/text/text.h"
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

[[noreturn]] void raise(sqlite3* db, int code) {
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int number = db ? sqlite3_extended_errcode(db) : code;
    throw SqlError(number, message ? message : "database error");
}

}  // namespace

bool SqlError::unique_violation() const {
    return number == SQLITE_CONSTRAINT_UNIQUE || number == SQLITE_CONSTRAINT_PRIMARYKEY;
}

bool SqlError::busy() const {
    return (number & 0xff) == SQLITE_BUSY || (number & 0xff) == SQLITE_LOCKED;
}

// ---- Statement

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt, sqlite3_finalize) {}

Statement::~Statement() = default;

void Statement::fail() const {
    raise(db_, sqlite3_errcode(db_));
}

void Statement::bind(int position, const Variant& value) {
    const std::string name = "$" + std::to_string(position);
    const int index = sqlite3_bind_parameter_index(stmt_.get(), name.c_str());
    if (index == 0) throw SqlError(SQLITE_RANGE, "the statement has no parameter " + name);
    int rc = SQLITE_OK;
    switch (value.type()) {
        case Variant::Type::Empty:
        case Variant::Type::Null:
            rc = sqlite3_bind_null(stmt_.get(), index);
            break;
        case Variant::Type::Long:
            rc = sqlite3_bind_int64(stmt_.get(), index, value.to_long());
            break;
        case Variant::Type::Double:
            rc = sqlite3_bind_double(stmt_.get(), index, value.to_double());
            break;
        case Variant::Type::Bool:
            rc = sqlite3_bind_int(stmt_.get(), index, value.to_bool() ? 1 : 0);
            break;
        case Variant::Type::String: {
            const std::string& s = value.string_ref();
            rc =
                sqlite3_bind_text(stmt_.get(), index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            break;
        }
        case Variant::Type::Date: {
            const DateTime t = value.to_date();
            const std::string s = t.has_time() ? moment_text(t) : date_text(t);
            rc =
                sqlite3_bind_text(stmt_.get(), index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            break;
        }
        case Variant::Type::Object:
            throw SqlError(SQLITE_MISMATCH, "an object cannot be stored: " + name);
    }
    if (rc != SQLITE_OK) fail();
}

void Statement::bind_all(const std::vector<Variant>& values) {
    // Every parameter must be one of $1..$n, so that a value is never left
    // unbound (NULL) by a typo in the SQL text.
    const int count = sqlite3_bind_parameter_count(stmt_.get());
    if (count != static_cast<int>(values.size()))
        throw SqlError(SQLITE_RANGE, "the statement takes " + std::to_string(count) + " values, " +
                                         std::to_string(values.size()) + " were given");
    for (int i = 1; i <= count; ++i) bind(i, values[static_cast<std::size_t>(i - 1)]);
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3_reset(stmt_.get());
    raise(db_, rc);
}

void Statement::reset() {
    sqlite3_reset(stmt_.get());
    sqlite3_clear_bindings(stmt_.get());
}

int Statement::column_count() const {
    return sqlite3_column_count(stmt_.get());
}

std::string Statement::column_name(int column) const {
    const char* name = sqlite3_column_name(stmt_.get(), column);
    return name ? name : "";
}

Variant Statement::column(int column) const {
    sqlite3_stmt* s = stmt_.get();
    switch (sqlite3_column_type(s, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(s, column);
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max())
                return Variant(static_cast<std::int32_t>(v));
            return Variant(static_cast<double>(v));
        }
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

// ---- Database

Database::Database(const std::string& path, Open mode) : path_(path) {
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == Open::Create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw SqlError(rc, "cannot open database " + path + ": " + message);
    }
    try {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // WAL lets readers go on while one writer writes; NORMAL sync is safe with it.
        const Variant journal = scalar("PRAGMA journal_mode = WAL");
        if (journal.is_null() || journal.to_string() != "wal")
            throw SqlError(SQLITE_ERROR, "cannot switch " + path + " to WAL mode");
        execute_script("PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
        const int fn = sqlite3_create_function_v2(db_, "fold_case", 1,
                                                  SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                                  nullptr, fold_case, nullptr, nullptr, nullptr);
        if (fn != SQLITE_OK) raise(db_, fn);
    } catch (...) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
}

Database::Database(Database&& other) noexcept : path_(std::move(other.path_)), db_(other.db_) {
    other.db_ = nullptr;
}

Database::~Database() {
    if (db_) sqlite3_close_v2(db_);
}

Statement Database::prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) raise(db_, rc);
    if (!stmt) throw SqlError(SQLITE_MISUSE, "empty statement");
    return Statement(db_, stmt);
}

Statement Database::prepare_single(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
    if (rc != SQLITE_OK) raise(db_, rc);
    if (!stmt) throw SqlError(SQLITE_MISUSE, "empty statement");
    Statement first(db_, stmt);
    const char* end = sql.data() + sql.size();
    sqlite3_stmt* next = nullptr;
    rc = sqlite3_prepare_v2(db_, tail, static_cast<int>(end - tail), &next, nullptr);
    if (rc != SQLITE_OK) raise(db_, rc);
    if (next) {
        sqlite3_finalize(next);
        throw SqlError(SQLITE_MISUSE, "the text holds more than one statement");
    }
    return first;
}

int Database::execute(std::string_view sql, const std::vector<Variant>& values) {
    Statement s = prepare(sql);
    s.bind_all(values);
    while (s.step()) {
    }
    return sqlite3_changes(db_);
}

ado::Rowset Database::query(std::string_view sql, const std::vector<Variant>& values) {
    Statement s = prepare(sql);
    s.bind_all(values);
    ado::Rowset rows;
    const int n = s.column_count();
    for (int i = 0; i < n; ++i) rows.columns.push_back(s.column_name(i));
    while (s.step()) {
        std::vector<Variant> row;
        row.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) row.push_back(s.column(i));
        rows.rows.push_back(std::move(row));
    }
    return rows;
}

Variant Database::scalar(std::string_view sql, const std::vector<Variant>& values) {
    Statement s = prepare(sql);
    s.bind_all(values);
    if (!s.step() || s.column_count() == 0) return Variant();
    Variant v = s.column(0);
    while (s.step()) {
    }
    return v;
}

void Database::execute_script(std::string_view sql) {
    const std::string text(sql);
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw SqlError(sqlite3_extended_errcode(db_), message);
    }
}

bool Database::in_transaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

bool Database::file_has_moved() const {
    int moved = 0;
    // SQLite compares the open file with what its path names now.
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return false;
    return moved != 0;
}

// ---- Transaction

Transaction::Transaction(Database& db, Kind kind) : db_(db), read_only_(kind == Kind::Read) {
    if (db_.in_transaction()) throw SqlError(SQLITE_MISUSE, "a transaction is already open");
    // A write inside a read transaction would fail only under concurrency (its
    // snapshot cannot be upgraded); refuse it always.
    if (read_only_) db_.execute_script("PRAGMA query_only = ON");
    try {
        db_.execute_script(read_only_ ? "BEGIN" : "BEGIN IMMEDIATE");
    } catch (...) {
        end();
        throw;
    }
    open_ = true;
}

Transaction::~Transaction() {
    if (open_) {
        try {
            if (db_.in_transaction()) db_.execute_script("ROLLBACK");
        } catch (...) {
            // The connection rolls back by itself when it closes.
        }
    }
    end();
}

void Transaction::commit() {
    db_.execute_script("COMMIT");
    open_ = false;
    end();
}

void Transaction::end() noexcept {
    if (!read_only_) return;
    try {
        db_.execute_script("PRAGMA query_only = OFF");
        read_only_ = false;
    } catch (...) {
    }
}

}  // namespace velmora::store
