#pragma once
// The store's own small SQL interface over one SQLite connection: open a file
// in WAL mode with a busy timeout, prepare, bind, step, read columns as
// Variant, transactions. Values are always bound, never spliced into SQL text.
//
// SQL text is kept in the common subset of SQLite and PostgreSQL, so that a
// server driver can replace this file without touching a procedure:
// - parameters are written $1, $2, ... and bound by their number (SQLite
//   takes them as named parameters, PostgreSQL natively);
// - no AUTOINCREMENT, INSERT OR IGNORE, group_concat, date functions or
//   LIKE-is-case-insensitive assumptions in procedures: use
//   INSERT ... ON CONFLICT DO NOTHING, RETURNING, and fold text in C++;
// - fold_case(text) is registered on every connection: the text with its
//   letter case folded as platform/text folds it (Lithuanian letters too).
//   Case-insensitive matching is fold_case(column) LIKE <a pattern folded in
//   C++>. A server database defines fold_case as lower() in its locale.
// A Statement must not outlive its Database. One Database serves one thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/provider.h"
#include "platform/com/variant.h"

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::store {

// A failure of the database itself; the number is SQLite's extended result
// code, the description its message.
struct SqlError : ado::Error {
    using ado::Error::Error;
    // A unique key refused the row.
    bool unique_violation() const;
    // The database stayed locked for the whole busy timeout.
    bool busy() const;
};

class Statement {
  public:
    Statement(Statement&&) noexcept = default;
    Statement& operator=(Statement&&) noexcept = default;
    ~Statement();

    // Binds the value of $position (1-based). Empty and Null bind NULL, a flag
    // binds 1 or 0, a date binds its "yyyy-mm-dd[ hh:mm:ss]" text.
    void bind(int position, const Variant& value);
    // Binds $1..$n; the statement must use exactly these n parameters.
    void bind_all(const std::vector<Variant>& values);
    // Runs to the next row; false when there is none.
    bool step();
    void reset();

    int column_count() const;
    std::string column_name(int column) const;
    // NULL reads as Null; a whole number outside 32 bits reads as a real.
    Variant column(int column) const;

  private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* stmt);
    [[noreturn]] void fail() const;
    sqlite3* db_ = nullptr;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt_{nullptr, nullptr};
};

class Database {
  public:
    enum class Open {
        Existing,  // the file must exist
        Create     // a missing file is created
    };
    // How long a statement waits for another connection's write lock.
    static constexpr int kBusyTimeoutMs = 15000;

    Database(const std::string& path, Open mode);
    Database(Database&& other) noexcept;
    Database& operator=(Database&&) = delete;
    Database(const Database&) = delete;
    ~Database();

    const std::string& path() const { return path_; }

    Statement prepare(std::string_view sql);
    // As prepare, but fails when a second statement follows the first (only
    // blanks, ";" and comments may), so a text never runs more than it shows.
    Statement prepare_single(std::string_view sql);
    // Runs a statement with its values bound; answers the number of rows changed.
    int execute(std::string_view sql, const std::vector<Variant>& values = {});
    // Every row of a query, with the column names.
    ado::Rowset query(std::string_view sql, const std::vector<Variant>& values = {});
    // Column 0 of the first row; Empty when there is no row.
    Variant scalar(std::string_view sql, const std::vector<Variant>& values = {});
    // Runs statements that take no values (schema scripts).
    void execute_script(std::string_view sql);

    bool in_transaction() const;
    // The file open here was deleted, renamed or replaced since it was opened:
    // whatever is written now is lost with it.
    bool file_has_moved() const;

    // The SQLite connection, for what this interface does not offer (SQL
    // functions of a dialect).
    sqlite3* native_handle() const { return db_; }

  private:
    std::string path_;
    sqlite3* db_ = nullptr;
};

// One transaction; rolled back when it ends without commit(). A read
// transaction begins deferred (a snapshot in WAL mode); a write transaction
// takes the write lock at once (BEGIN IMMEDIATE), waiting for the busy timeout,
// so a read-then-write never fails half-way on a lock upgrade. A read
// transaction refuses every write.
class Transaction {
  public:
    enum class Kind { Read, Write };
    Transaction(Database& db, Kind kind);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    void end() noexcept;
    Database& db_;
    bool read_only_;
    bool open_ = false;
};

}  // namespace velmora::store
