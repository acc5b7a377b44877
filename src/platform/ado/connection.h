#pragma once
// A connection to a database through the provider its connection string names.
// Each Open asks the provider for a new session; Close ends it. The object can
// be held as an object reference (a host hands its connection to the system).

#include <memory>
#include <string>

#include "platform/ado/provider.h"
#include "platform/com/variant.h"

namespace velmora::ado {

enum class ObjectState { Closed = 0, Open = 1 };

class Connection : public Object {
  public:
    Connection() = default;
    explicit Connection(std::string connection_string) : connection_string_(std::move(connection_string)) {}

    const std::string& connection_string() const { return connection_string_; }
    // Fails while the connection is open, as the original's did.
    void set_connection_string(std::string connection_string);

    // Opens with `connection_string`, which then becomes the connection's own;
    // an empty one opens with the string the connection already holds.
    void open(const std::string& connection_string = "");
    void close();
    ObjectState state() const { return session_ ? ObjectState::Open : ObjectState::Closed; }
    bool is_open() const { return session_ != nullptr; }
    // The open session's database lets this user read only.
    bool read_only() const { return session_ && session_->read_only(); }
    // The open session's procedure `name` writes; false while closed.
    bool procedure_writes(const std::string& name) const {
        return session_ && session_->procedure_writes(name);
    }

    // Readies the procedures for their first calls (Session::prepare_procedures);
    // nothing while closed or inside a transaction.
    void prepare_procedures(const std::vector<std::string>& names) {
        if (session_ && transaction_ == Transaction::None) session_->prepare_procedures(names);
    }
    // Runs a procedure on the open session; std::nullopt when it returns no
    // result set. A provider's failure that is not an Error arrives as one.
    std::optional<Rowset> call_procedure(const std::string& name, const std::vector<Parameter>& parameters);
    // Runs one SQL statement, its values bound to $1, $2...; std::nullopt when
    // it returns no result set.
    std::optional<Rowset> execute(const std::string& sql, const std::vector<Parameter>& parameters = {});
    // Whether the statement would change every row of its table (an UPDATE
    // or DELETE without a WHERE of its own), as the provider's engine reads
    // it with these values bound. Runs nothing.
    bool changes_every_row(const std::string& sql, const std::vector<Parameter>& parameters = {}) const;

    // A transaction over the calls that follow (the original's BeginTrans,
    // CommitTrans, RollbackTrans). Closing the connection rolls it back; every
    // call after that fails until the transaction is ended, so that nothing
    // meant to commit with it commits alone. Committing a transaction that was
    // rolled back so fails. A transaction the database gave up after a
    // failure is lost too.
    // `work`: what the calls do, for the provider and for other clients
    // that wait for them (name_transaction); "" for none.
    void begin_trans(const std::string& work = "");
    void commit_trans();
    void rollback_trans();
    // What the open transaction does, for other clients that wait for it.
    void name_transaction(const std::string& work) {
        if (transaction_ == Transaction::Open && session_) session_->name_transaction(work);
    }
    bool in_transaction() const { return transaction_ == Transaction::Open; }
    bool transaction_lost() const {
        return transaction_ == Transaction::Lost ||
               (transaction_ == Transaction::Open && session_ && session_->transaction_given_up());
    }

  private:
    enum class Transaction { None, Open, Lost };
    void check_transaction() const;

    std::string connection_string_;
    std::unique_ptr<Session> session_;
    Transaction transaction_ = Transaction::None;
};

}  // namespace velmora::ado
