#pragma once
// The store's own small SQL interface: prepare, bind, step, read columns as
// Variant, transactions, over one connection of an engine's driver (driver.h):
// the embedded SQLite file (sqlite_driver.h) or a PostgreSQL server
// (postgres_driver.h). Values are always bound, never spliced into SQL text.
//
// SQL text is kept in the common subset of SQLite and PostgreSQL, so that
// every procedure runs unchanged on both:
// - parameters are written $1, $2, ... and bound by their number;
// - no AUTOINCREMENT, INSERT OR IGNORE, group_concat, date functions or
//   LIKE-is-case-insensitive assumptions in procedures: use
//   INSERT ... ON CONFLICT (its key's columns) DO NOTHING, RETURNING, and
//   fold text in C++; the conflict target is always named, so that a clash
//   of another key (an ID the identity sequence hands out again) is an error
//   and not a silent drop;
// - fold_case(text) is there on every connection: the text with its letter
//   case folded as platform/text folds it (Lithuanian letters too).
//   Case-insensitive matching is fold_case(column) LIKE <a pattern folded in
//   C++>.
// A Statement must not outlive its Database. One Database serves one thread.
//
// execute(), query() and scalar() keep their statements prepared for the
// connection's life, found again by their text (the procedures run the same
// few texts on every call, and parsing them again was a good part of a save);
// the least recently used ones are dropped beyond kKeptStatements.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ado/provider.h"
#include "platform/com/variant.h"
#include "store/sql/driver.h"

struct sqlite3;

namespace velmora::store {

// A failure of the database itself. The number is SQLite's extended result
// code; a server's failure carries its SQLSTATE in `state` and, where SQLite
// has the same failure, that number (a lost connection is
// ado::kConnectionUnusable).
struct SqlError : ado::Error {
    using ado::Error::Error;
    SqlError(long n, const std::string& description, std::string sqlstate)
        : ado::Error(n, description), state(std::move(sqlstate)) {}
    std::string state;
    // A unique key refused the row.
    bool unique_violation() const;
    // The statement names a table the database does not have.
    bool no_such_table() const;
    // The database stayed locked for the whole busy timeout, or the server
    // gave the transaction up for another (serialization failure, deadlock).
    bool busy() const;
    // The wait for a lock another connection holds ran out (the busy
    // timeout, the server's lock_timeout).
    bool lock_wait() const;
};

class Statement {
  public:
    explicit Statement(std::unique_ptr<StatementDriver> driver) : driver_(std::move(driver)) {}
    Statement(Statement&&) noexcept = default;
    Statement& operator=(Statement&&) noexcept = default;
    ~Statement();

    // Binds the value of $position (1-based). Empty and Null bind NULL, a flag
    // binds 1 or 0, a date binds its "yyyy-mm-dd[ hh:mm:ss]" text.
    void bind(int position, const Variant& value);
    // Binds $1..$n; the statement must use exactly these n parameters.
    void bind_all(const std::vector<Variant>& values);
    // Runs to the next row; false when there is none.
    bool step() { return driver_->step(); }
    void reset() { driver_->reset(); }
    void read_row_by_row() { driver_->read_row_by_row(); }

    int column_count() { return driver_->column_count(); }
    std::string column_name(int column) { return driver_->column_name(column); }
    // NULL reads as Null; a whole number outside 32 bits reads as a real.
    Variant column(int column) const { return driver_->column(column); }
    void append_column(int column, PackedValues::Builder& to) const { driver_->append_column(column, to); }

  private:
    std::unique_ptr<StatementDriver> driver_;
};

class Database {
  public:
    enum class Open {
        Existing,  // the file must exist
        Create,    // a missing file is created
        ReadOnly   // the file must exist; nothing is written to it (on a
                   // read-only medium it is read as it is, without a log)
    };
    // How long a statement waits for another connection's write lock. A
    // save takes milliseconds (a few clerks saving at once wait for one
    // another well within it, on a loaded machine too); a wait longer than
    // this meets a client that holds the store for long (an import) or not
    // at all any more (a machine frozen mid-transaction), and the clerk is
    // told so, not kept waiting.
    static constexpr int kBusyTimeoutMs = 10000;
    // How long a server's session may sit idle inside a write transaction
    // before the server ends it (and rolls the transaction back): a client
    // frozen mid-transaction holds the store's write lock no longer. A
    // client's write never waits for a person between its statements.
    static constexpr int kIdleInWriteLimitMs = 10000;
    // How many statements a connection keeps prepared.
    static constexpr std::size_t kKeptStatements = 128;

    // A SQLite store file.
    Database(const std::string& path, Open mode);
    explicit Database(std::unique_ptr<Driver> driver) : driver_(std::move(driver)) {}
    Database(Database&& other) noexcept;
    Database& operator=(Database&&) = delete;
    Database(const Database&) = delete;
    ~Database();

    Engine engine() const { return driver_->engine(); }
    // The file's path, or the server database's address.
    const std::string& path() const { return driver_->label(); }

    Statement prepare(std::string_view sql) { return Statement(driver_->prepare(sql, false)); }
    // As prepare, but fails when a second statement follows the first (only
    // blanks, ";" and comments may), so a text never runs more than it shows.
    Statement prepare_single(std::string_view sql) { return Statement(driver_->prepare(sql, true)); }
    // Runs a statement with its values bound; answers the number of rows changed.
    int execute(std::string_view sql, const std::vector<Variant>& values = {});
    // Every row of a query, with the column names.
    ado::Rowset query(std::string_view sql, const std::vector<Variant>& values = {});
    // As query(), but each row leaves out the empty texts it ends with (a
    // reader answers them from the column count) and is packed in one block
    // (Rowset::packed), read from the statement without a value per cell: a
    // large listing is held at the size of what it fills.
    ado::Rowset query_compact(std::string_view sql, const std::vector<Variant>& values = {});
    // Column 0 of the first row; Empty when there is no row.
    Variant scalar(std::string_view sql, const std::vector<Variant>& values = {});
    // Prepares and keeps a statement that execute(), query() or scalar() will
    // run later, so that its first run does not wait for it; nothing runs.
    void keep(std::string_view sql) { kept(sql); }
    // How many statements this connection has prepared to keep so far.
    std::size_t kept_prepared() const { return kept_prepared_; }
    // Runs statements that take no values (schema scripts).
    void execute_script(std::string_view sql) { driver_->execute_script(sql); }

    bool in_transaction() const { return driver_->in_transaction(); }
    // The highest identity key `table` ever gave out, its row kept or not.
    long long highest_id_given(std::string_view table) { return driver_->highest_id_given(table); }
    Driver& driver() { return *driver_; }
    // The file open here was deleted, renamed or replaced since it was opened:
    // whatever is written now is lost with it. Always false on a server.
    bool file_has_moved() const { return driver_->file_has_moved(); }
    void release_moved_file() noexcept { driver_->release_moved_file(); }

    // The SQLite connection, for what this interface does not offer (SQL
    // functions of a dialect); null on another engine.
    sqlite3* native_handle() const;

  private:
    // The kept statement of a text, reset; prepared when there is none.
    Statement& kept(std::string_view sql);
    // The rows of query() or, compact, of query_compact().
    ado::Rowset read(std::string_view sql, const std::vector<Variant>& values, bool compact);
    static void read_packed(Statement& s, int columns, std::vector<PackedValues>& rows);

    std::unique_ptr<Driver> driver_;
    // Kept statements, the most recently used first; the index's keys view
    // the texts in the list. Declared after the driver: they go first.
    std::list<std::pair<std::string, Statement>> kept_;
    std::unordered_map<std::string_view, std::list<std::pair<std::string, Statement>>::iterator> kept_index_;
    std::size_t kept_prepared_ = 0;
};

// One transaction; rolled back when it ends without commit(). A read
// transaction reads one snapshot and refuses every write; a write transaction
// takes the store's write lock at once (SQLite's BEGIN IMMEDIATE, the server's
// transaction-scoped advisory lock), waiting for it, so that a read-then-write
// (the next number) never races another writer and never fails half-way on a
// lock upgrade.
class Transaction {
  public:
    using Kind = TransactionKind;
    Transaction(Database& db, Kind kind);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& db_;
    Kind kind_;
    bool open_ = false;
};

}  // namespace velmora::store
