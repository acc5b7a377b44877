/*
 * Wraps the provider session: open parses the connection string, finds the provider it names and
 * keeps the session the provider returns. Transaction state is None, Open or Lost. Closing during
 * Open makes it Lost, and while Lost every call, commit included, fails until rollback_trans
 * resets the state to None. Failures from a provider that are not Error are rethrown as Error with
 * kUnspecifiedError.
 */
#include "platform/ado/connection.h"

#include <utility>

#include "platform/ado/errors.h"

namespace velmora::ado {

void Connection::set_connection_string(std::string connection_string) {
    if (is_open()) raise(kObjectOpen);
    connection_string_ = std::move(connection_string);
}

void Connection::open(const std::string& connection_string) {
    if (is_open()) raise(kObjectOpen);
    // The new string is kept before parsing, so it stays even if the open fails.
    if (!connection_string.empty()) connection_string_ = connection_string;
    const ConnectionString settings = ConnectionString::parse(connection_string_);
    const auto provider = find_provider(settings.provider());
    if (!provider) raise(kProviderNotFound);
    std::unique_ptr<Session> session;
    try {
        session = provider->open(settings);
    } catch (const Error&) {
        throw;
    } catch (const std::exception& e) {
        throw Error(kUnspecifiedError, e.what());
    }
    if (!session) raise(kConnectionUnusable);
    // The session is stored only after every check passes, so a failed open leaves the connection
    // closed.
    session_ = std::move(session);
}

void Connection::close() {
    if (!is_open()) raise(kObjectClosed);
    session_.reset();
    if (transaction_ == Transaction::Open) transaction_ = Transaction::Lost;
}

void Connection::check_transaction() const {
    if (transaction_ == Transaction::Lost)
        throw Error(kConnectionUnusable, "The transaction was rolled back when its connection closed.");
}

void Connection::begin_trans(const std::string& work) {
    // Begin works only from None; a Lost transaction must be ended with rollback_trans first.
    if (transaction_ != Transaction::None) raise(kInvalidArgument);
    if (!session_) raise(kConnectionUnusable);
    if (work.empty())
        session_->begin_transaction();
    else
        session_->begin_named_transaction(work);
    transaction_ = Transaction::Open;
}

void Connection::commit_trans() {
    // Runs first, so a Lost transaction fails with its own message rather than the general one.
    check_transaction();
    if (transaction_ == Transaction::None || !session_) raise(kConnectionUnusable);
    session_->commit_transaction();
    // Reset only after the provider commits; if that commit throws, the state stays Open.
    transaction_ = Transaction::None;
}

void Connection::rollback_trans() {
    // Never raises and always ends in None. The provider is asked to roll back only while Open
    // with a session, since a Lost transaction's session is already gone.
    const Transaction was = std::exchange(transaction_, Transaction::None);
    if (was == Transaction::Open && session_) session_->rollback_transaction();
}

namespace {
// A provider's failure that is not an Error arrives as one.
template <class Run>
std::optional<Rowset> on_session(Session* session, Run run) {
    if (!session) raise(kConnectionUnusable);
    try {
        return run(*session);
    } catch (const Error&) {
        throw;
    } catch (const std::exception& e) {
        throw Error(kUnspecifiedError, e.what());
    }
}
}  // namespace

std::optional<Rowset> Connection::call_procedure(const std::string& name,
                                                 const std::vector<Parameter>& parameters) {
    check_transaction();
    // The transaction check comes first, so nothing runs after a lost transaction.
    return on_session(session_.get(), [&](Session& s) { return s.call_procedure(name, parameters); });
}

std::optional<Rowset> Connection::execute(const std::string& sql, const std::vector<Parameter>& parameters) {
    check_transaction();
    return on_session(session_.get(), [&](Session& s) { return s.execute_text(sql, parameters); });
}

bool Connection::changes_every_row(const std::string& sql, const std::vector<Parameter>& parameters) const {
    // Unlike the calls above, this skips the transaction check; it runs nothing.
    if (!session_) raise(kConnectionUnusable);
    return session_->changes_every_row(sql, parameters);
}

}  // namespace velmora::ado
