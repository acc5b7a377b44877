#pragma once
// What an engine gives the store's SQL interface (database.h). Each engine's
// own forms live in its driver, once: how a connection opens, how values bind
// and columns read, how a transaction begins, which failures mean a unique key
// or a lock, and how a schema script's portable forms read on it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/com/packed_values.h"
#include "platform/com/variant.h"

namespace velmora::store {

enum class Engine { Sqlite, Postgres };
// An import writes as Write does, except on a server: there it takes not the
// store's write lock but, as each of its calls reaches a register, that
// register's lock alone (claim_register), so that an import of many rows
// holds neither the clerks of other registers nor those of other companies.
enum class TransactionKind { Read, Write, Import };

// Who holds the store's write lock, as the engine can tell: the user of the
// client that holds it ("" when it cannot say), and whether that client
// named its transaction an import.
struct WriteLockHolder {
    std::string who;
    bool importing = false;
};
// The name an import gives its write transaction.
inline constexpr const char* kImportWork = "importas";

// A whole number within 32 bits reads as one, a larger one as a real.
Variant whole_number(std::int64_t v);
// The text a string or a date binds as ("yyyy-mm-dd[ hh:mm:ss]" for a date).
std::string bound_text(const Variant& value);

class StatementDriver {
  public:
    virtual ~StatementDriver() = default;
    // How many $n parameters the statement takes (the highest n).
    virtual int parameter_count() const = 0;
    // Binds the value of $position (1 <= position <= parameter_count()).
    virtual void bind(int position, const Variant& value) = 0;
    virtual bool step() = 0;
    virtual void reset() = 0;
    // The next run hands its rows over one by one as they arrive, not once the
    // whole result is in: the caller reads every row at once and runs nothing
    // else on the connection meanwhile. Until reset().
    virtual void read_row_by_row() {}
    virtual int column_count() = 0;
    virtual std::string column_name(int column) = 0;
    virtual Variant column(int column) const = 0;
    // Adds the column's value to a packed row as column() reads it.
    virtual void append_column(int column, PackedValues::Builder& to) const { to.add(this->column(column)); }
};

class Driver {
  public:
    virtual ~Driver() = default;
    virtual Engine engine() const = 0;
    // Where the database is, for messages (never a password).
    virtual const std::string& label() const = 0;
    // `single`: fails when a second statement follows the first.
    virtual std::unique_ptr<StatementDriver> prepare(std::string_view sql, bool single) = 0;
    // A statement the connection keeps for its life and runs many times (a
    // server keeps its parsed form too).
    virtual std::unique_ptr<StatementDriver> prepare_kept(std::string_view sql) = 0;
    // Rows changed by the last statement that ran to its end.
    virtual int changes() const = 0;
    virtual void execute_script(std::string_view sql) = 0;
    virtual bool in_transaction() const = 0;
    // A setting of the connection that the server reports whenever it
    // changes (TimeZone, default_transaction_read_only...); "" on an engine
    // without such settings.
    virtual std::string reported_setting(const char*) const { return ""; }
    // An embedded file deleted or replaced under the open connection.
    virtual bool file_has_moved() const { return false; }
    // Before the connection to a moved file is closed: what is not committed
    // is rolled back, and the write-ahead log beside the path is emptied into
    // the file that was open, so that none of it is read later as a page of
    // another file put at the path.
    virtual void release_moved_file() noexcept {}
    virtual void begin(TransactionKind kind) = 0;
    virtual void commit(TransactionKind kind) = 0;
    virtual void rollback(TransactionKind kind) noexcept = 0;
    // Names what the open write transaction does (kImportWork), so that a
    // client whose wait for the write lock runs out is told; until it ends.
    virtual void name_transaction(const std::string& /*work*/) {}
    // Who holds the write lock now; asked outside a transaction, after a
    // wait for the lock ran out.
    virtual WriteLockHolder write_lock_holder() { return {}; }
    // Inside a write transaction, before a call writes register `id`'s
    // entries or numbers: in an import, takes the register's lock (waiting
    // for it); in any other write, which holds the store's write lock, takes
    // it at once or throws ado::StoreHeld naming the importing user (a
    // clerk is told, not held while every other clerk waits behind it).
    // Nothing where the store's write lock covers every register (a file).
    virtual void claim_register(int /*id*/) {}
    // The same for the register of entry `entry_id`, looked up in the same
    // round trip; nothing when there is no such entry.
    virtual void claim_register_of_entry(int /*entry_id*/) {}
    // Whether the open write transaction holds the store's write lock, so
    // that its writes are ordered by it (false in a server's import).
    virtual bool writes_serialised() const { return true; }
    // The server's clock as "YYYY MM DD HH24 MI SS", as the open transaction
    // reads it (LOCALTIMESTAMP: the transaction's start, the same for each
    // of its statements); "" on an engine whose clock is the client's.
    virtual std::string server_clock() { return ""; }
    // Whether the open transaction's last procedure call left its savepoint
    // standing (Registry::call): the next call releases it as it sets its
    // own. A transaction begun anew has none.
    bool call_savepoint_stands() const { return call_savepoint_stands_; }
    void leave_call_savepoint(bool stands) { call_savepoint_stands_ = stands; }
    // A schema script with the engine's forms of the portable ones ({{id}}).
    virtual std::string schema_script(std::string_view script) const = 0;
    // Run inside the migrations' write transaction before the versions: the
    // engine's own functions that the schema and the procedures use.
    virtual void prepare_schema() {}
    // After rows were written with IDs of their own (the demo's company): the
    // next identity key given out stays above every key in use.
    virtual void settle_identities() {}
    // After rows were copied in with their IDs: the next identity key the
    // table gives out is above `highest`.
    virtual void continue_ids_after(std::string_view table, long long highest) = 0;
    // After rows were copied in: the title search made again from the
    // entries' titles (its own table, or the planner's figures of its index).
    virtual void rebuild_search() = 0;
    // Whether this connection's user may change the store's schema: on a
    // server, the role that owns the store's tables (or one of its members);
    // a clerk's role of the organisation may not.
    virtual bool may_change_schema() { return true; }
    // Whether this connection's user may write the store's entries (a role
    // given reading alone, or a server in recovery, may not).
    virtual bool may_write() { return true; }
    // The highest identity key the table ever gave out (0 when none), whether
    // or not its row is still there.
    virtual long long highest_id_given(std::string_view table) = 0;

  protected:
    bool call_savepoint_stands_ = false;
};

}  // namespace velmora::store
