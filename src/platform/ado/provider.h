#pragma once
// What a database provider gives the data-access layer. A connection string
// names the provider ("Provider=VelmoraSQLite;Data Source=/path/file.db"); the
// layer finds the provider by that name and asks it for a session. A session
// runs procedures by name with positional values and answers a whole result set
// (or none), as a database server answers a client. A provider that understands
// SQL texts also runs one statement given as text, its values bound to $1, $2...

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/com/packed_values.h"
#include "platform/com/variant.h"
#include "platform/text/message.h"

namespace velmora::ado {

enum class DataType { Integer, TinyInt, VarChar, Char, Date };

// One input parameter as the command sends it: its name decides nothing,
// its position does.
struct Parameter {
    std::string name;
    DataType type = DataType::Integer;
    int size = 0;
    Variant value;
};

// A result read whole into memory. A row may end before the last column:
// the columns past its end hold the empty text (a large listing leaves them out).
// A large result holds its rows packed (`packed`, `rows` then empty), each in
// one block of its own.
struct Rowset {
    std::vector<std::string> columns;
    std::vector<std::vector<Variant>> rows;
    std::vector<PackedValues> packed{};

    std::size_t row_count() const { return rows.size() + packed.size(); }
};

// A failure carries a number and a description, as the original's did. The
// description names what failed as every message does (text/message.h):
// a value of a connection string a file made megabytes long is cut.
struct Error : std::runtime_error {
    long number;
    Error(long n, const std::string& description)
        : std::runtime_error(text::for_message(description)), number(n) {}
    std::string description() const { return what(); }
};

// The settings of a connection string, keys compared without regard to case
// (stored lower-case).
struct ConnectionString {
    std::string text;
    std::map<std::string, std::string> settings;
    std::string provider() const;
    std::string get(const std::string& key) const;
    static ConnectionString parse(const std::string& text);
};

class Session {
  public:
    virtual ~Session() = default;
    // Runs a procedure; std::nullopt when it returns no result set.
    virtual std::optional<Rowset> call_procedure(const std::string& name,
                                                 const std::vector<Parameter>& parameters) = 0;
    // Runs one SQL statement with `parameters` bound to $1, $2... by position;
    // std::nullopt when it returns no result set. A provider without SQL texts
    // fails with number 3251 (not supported).
    virtual std::optional<Rowset> execute_text(const std::string& sql,
                                               const std::vector<Parameter>& parameters);
    // Whether the statement, read as the provider's engine reads it, is an
    // UPDATE or DELETE without a WHERE of its own (a WHERE in a subquery or
    // a comment limits nothing). The engine may be asked how it reads the
    // statement with `parameters` bound; nothing runs. A provider without SQL
    // texts fails with number 3251 (not supported).
    virtual bool changes_every_row(const std::string& sql, const std::vector<Parameter>& parameters);
    // One transaction over the calls that follow, until it is committed or
    // rolled back; each call in it still succeeds or fails whole. A provider
    // without transactions fails with number 3251 (not supported).
    virtual void begin_transaction();
    virtual void commit_transaction();
    virtual void rollback_transaction();
    // The database gave the open transaction up after a failure (as SQLite
    // does after some): the calls made in it are gone, and every call and
    // the commit fail until it is rolled back.
    virtual bool transaction_given_up() const { return false; }
    // Names what the open transaction does ("importas"), so that a client
    // that waits for it is told; until the transaction ends.
    virtual void name_transaction(const std::string& /*work*/) {}
    // A transaction begun for a named work: a provider may lock for that
    // work what it needs and no more (an import, the registers it writes).
    virtual void begin_named_transaction(const std::string& work) {
        begin_transaction();
        name_transaction(work);
    }
    // The database lets this user read and not write (an auditor's role):
    // ADO's Connection.Mode adModeRead.
    virtual bool read_only() const { return false; }
    // The procedure writes (takes the store's write lock), as the provider
    // knows its procedures; false for one it does not know.
    virtual bool procedure_writes(const std::string& /*name*/) const { return false; }
    // Readies the procedures named for their first calls (a store prepares
    // their statements), so that a person's first action does not wait for
    // it. Runs nothing and never fails: a procedure not readied is readied
    // by its first call, as always.
    virtual void prepare_procedures(const std::vector<std::string>& /*names*/) {}
};

class Provider {
  public:
    virtual ~Provider() = default;
    virtual std::unique_ptr<Session> open(const ConnectionString& settings) = 0;
};

// Providers are registered by name (compared without regard to case).
void register_provider(const std::string& name, std::shared_ptr<Provider> provider);
void unregister_provider(const std::string& name);
std::shared_ptr<Provider> find_provider(const std::string& name);

}  // namespace velmora::ado
