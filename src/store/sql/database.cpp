#include "store/sql/database.h"

#include <sqlite3.h>

#include <iterator>
#include <limits>

#include "store/values.h"

namespace velmora::store {

namespace {
constexpr std::string_view kUniqueViolation = "23505";
// Serialization failure, deadlock, lock not available.
constexpr std::string_view kServerBusy[] = {"40001", "40P01", "55P03"};

// SQLite's primary result code of a failure it numbered; none (-1) for a
// failure the layer above numbered itself (ado's numbers are negative: a
// read-only store's low byte is SQLite's "busy", and no wait it is).
int sqlite_code(long number) {
    return number >= 0 ? static_cast<int>(number & 0xff) : -1;
}
}  // namespace

bool SqlError::unique_violation() const {
    if (!state.empty()) return state == kUniqueViolation;
    return number == SQLITE_CONSTRAINT_UNIQUE || number == SQLITE_CONSTRAINT_PRIMARYKEY;
}

bool SqlError::no_such_table() const {
    if (!state.empty()) return state == "42P01";
    return sqlite_code(number) == SQLITE_ERROR && std::string_view(what()).starts_with("no such table");
}

bool SqlError::lock_wait() const {
    if (!state.empty()) return state == "55P03";
    return sqlite_code(number) == SQLITE_BUSY || sqlite_code(number) == SQLITE_LOCKED;
}

bool SqlError::busy() const {
    if (!state.empty()) {
        for (const auto busy : kServerBusy)
            if (state == busy) return true;
        return false;
    }
    return sqlite_code(number) == SQLITE_BUSY || sqlite_code(number) == SQLITE_LOCKED;
}

// A whole number within 32 bits reads as one, a larger one as a real.
Variant whole_number(std::int64_t v) {
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        return Variant(static_cast<std::int32_t>(v));
    return Variant(static_cast<double>(v));
}

// The text a string or a date binds as.
std::string bound_text(const Variant& value) {
    if (value.type() == Variant::Type::String) return value.string_ref();
    const DateTime t = value.to_date();
    return t.has_time() ? moment_text(t) : date_text(t);
}

// ---- Statement

Statement::~Statement() = default;

void Statement::bind(int position, const Variant& value) {
    if (position < 1 || position > driver_->parameter_count())
        throw SqlError(SQLITE_RANGE, "the statement has no parameter $" + std::to_string(position));
    if (value.type() == Variant::Type::Object)
        throw SqlError(SQLITE_MISMATCH, "an object cannot be stored: $" + std::to_string(position));
    driver_->bind(position, value);
}

void Statement::bind_all(const std::vector<Variant>& values) {
    // Every parameter must be one of $1..$n, so that a value is never left
    // unbound (NULL) by a typo in the SQL text.
    const int count = driver_->parameter_count();
    if (count != static_cast<int>(values.size()))
        throw SqlError(SQLITE_RANGE, "the statement takes " + std::to_string(count) + " values, " +
                                         std::to_string(values.size()) + " were given");
    for (int i = 1; i <= count; ++i) bind(i, values[static_cast<std::size_t>(i - 1)]);
}

// ---- Database

namespace {
// Resets a kept statement however its use ends, so that it holds no lock or
// snapshot while it waits for its next use.
struct ResetAfterUse {
    Statement& s;
    ~ResetAfterUse() { s.reset(); }
};
}  // namespace

// A list's nodes stay where they are when it moves, so the index's views and
// iterators stay right.
Database::Database(Database&& other) noexcept
    : driver_(std::move(other.driver_)),
      kept_(std::move(other.kept_)),
      kept_index_(std::move(other.kept_index_)),
      kept_prepared_(other.kept_prepared_) {}

Database::~Database() = default;

Statement& Database::kept(std::string_view sql) {
    if (const auto found = kept_index_.find(sql); found != kept_index_.end()) {
        kept_.splice(kept_.begin(), kept_, found->second);
        Statement& s = found->second->second;
        s.reset();
        return s;
    }
    Statement s(driver_->prepare_kept(sql));
    ++kept_prepared_;
    if (kept_.size() >= kKeptStatements) {
        kept_index_.erase(kept_.back().first);
        kept_.pop_back();
    }
    kept_.emplace_front(std::string(sql), std::move(s));
    kept_index_.emplace(kept_.front().first, kept_.begin());
    return kept_.front().second;
}

int Database::execute(std::string_view sql, const std::vector<Variant>& values) {
    Statement& s = kept(sql);
    ResetAfterUse reset{s};
    s.bind_all(values);
    while (s.step()) {
    }
    return driver_->changes();
}

ado::Rowset Database::query(std::string_view sql, const std::vector<Variant>& values) {
    return read(sql, values, false);
}

ado::Rowset Database::query_compact(std::string_view sql, const std::vector<Variant>& values) {
    return read(sql, values, true);
}

ado::Rowset Database::read(std::string_view sql, const std::vector<Variant>& values, bool compact) {
    Statement& s = kept(sql);
    ResetAfterUse reset{s};
    s.bind_all(values);
    s.read_row_by_row();
    ado::Rowset rows;
    const int n = s.column_count();
    for (int i = 0; i < n; ++i) rows.columns.push_back(s.column_name(i));
    if (compact) {
        read_packed(s, n, rows.packed);
        return rows;
    }
    while (s.step()) {
        std::vector<Variant>& row = rows.rows.emplace_back();
        row.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) row.push_back(s.column(i));
    }
    return rows;
}

// Each row is read into one reused builder and packed without the empty
// texts it ends with, with a little room after its values: a reader that
// reshapes its rows (the year listing adds a column in front and the
// register's number before each record's number) rewrites each row in its
// own block rather than in a second one.
void Database::read_packed(Statement& s, int columns, std::vector<PackedValues>& rows) {
    constexpr std::size_t kRoom = 16;
    PackedValues::Builder row;
    while (s.step()) {
        row.clear();
        std::size_t kept = 0;
        for (int i = 0; i < columns; ++i) {
            s.append_column(i, row);
            const auto at = static_cast<std::size_t>(i);
            if (row.type(at) != Variant::Type::String || !row.bytes(at).empty()) kept = at + 1;
        }
        rows.push_back(row.make(kept, kRoom));
    }
}

Variant Database::scalar(std::string_view sql, const std::vector<Variant>& values) {
    Statement& s = kept(sql);
    ResetAfterUse reset{s};
    s.bind_all(values);
    if (!s.step() || s.column_count() == 0) return Variant();
    Variant v = s.column(0);
    while (s.step()) {
    }
    return v;
}

// ---- Transaction

Transaction::Transaction(Database& db, Kind kind) : db_(db), kind_(kind) {
    if (db_.in_transaction()) throw SqlError(SQLITE_MISUSE, "a transaction is already open");
    db_.driver().begin(kind_);
    open_ = true;
}

Transaction::~Transaction() {
    if (open_) db_.driver().rollback(kind_);
}

void Transaction::commit() {
    db_.driver().commit(kind_);
    open_ = false;
}

}  // namespace velmora::store
