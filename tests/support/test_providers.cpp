/*
 * Gives tests in-memory and failure-injecting ado providers and a guard that registers a provider.
 * MemoryProvider answers procedures from functions defined by name, recording each call with its
 * session's number. FaultyProvider wraps another provider; through a State shared with its
 * sessions it fails planned calls, all calls, opens, or sessions older than drop_connections, and
 * can run a hook once before a named procedure. RegisteredProvider registers a provider under a
 * fresh name for its lifetime and builds the connection string selecting it.
 */
#include "test_providers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/ado/errors.h"

namespace velmora::test_support {

ado::Rowset rowset(std::vector<std::string> columns, std::vector<std::vector<Variant>> rows) {
    return ado::Rowset{std::move(columns), std::move(rows)};
}

// Shared by the provider and each session through shared_ptr, so a session outliving the provider
// still counts into it.
struct MemoryProvider::State {
    std::map<std::string, Procedure> procedures;
    std::vector<Call> calls;
    int opened = 0;
    int live = 0;
};

namespace {
class MemorySession : public ado::Session {
  public:
    MemorySession(std::shared_ptr<MemoryProvider::State> state, int id) : state_(std::move(state)), id_(id) {
        ++state_->live;
    }
    ~MemorySession() override { --state_->live; }

    std::optional<ado::Rowset> call_procedure(const std::string& name,
                                              const std::vector<ado::Parameter>& parameters) override {
        // Recorded before the lookup, so a call to an undefined procedure also appears in calls().
        state_->calls.push_back({name, parameters, id_});
        const auto it = state_->procedures.find(name);
        if (it == state_->procedures.end())
            throw ado::Error(-2147217900, "Could not find stored procedure '" + name + "'.");
        return it->second(parameters);
    }

  private:
    std::shared_ptr<MemoryProvider::State> state_;
    int id_;
};
}  // namespace

MemoryProvider::MemoryProvider() : state_(std::make_shared<State>()) {}

void MemoryProvider::define(const std::string& name, Procedure procedure) {
    state_->procedures[name] = std::move(procedure);
}

const std::vector<MemoryProvider::Call>& MemoryProvider::calls() const {
    return state_->calls;
}
int MemoryProvider::sessions_opened() const {
    return state_->opened;
}
int MemoryProvider::sessions_live() const {
    return state_->live;
}

std::unique_ptr<ado::Session> MemoryProvider::open(const ado::ConnectionString&) {
    // The id is the opened count after incrementing, so sessions are numbered from 1 in order of
    // opening.
    return std::make_unique<MemorySession>(state_, ++state_->opened);
}

struct FaultyProvider::State {
    int calls = 0;
    int opens = 0;
    std::vector<int> failing_calls;  // numbers of the calls that fail
    bool all_calls_fail = false;
    int generation = 0;  // sessions of an older generation have lost their connection
    int failing_opens = 0;
    std::string hooked_procedure;  // the procedure `hook` runs before
    std::function<void()> hook;
};

namespace {
class FaultySession : public ado::Session {
  public:
    // generation_ is fixed at opening; a later drop_connections makes it stale.
    FaultySession(std::shared_ptr<FaultyProvider::State> state, std::unique_ptr<ado::Session> inner)
        : state_(std::move(state)), inner_(std::move(inner)), generation_(state_->generation) {}

    std::optional<ado::Rowset> call_procedure(const std::string& name,
                                              const std::vector<ado::Parameter>& parameters) override {
        count_and_fail();
        // std::exchange clears the hook before running it, so it runs once even if it calls back
        // into a session; a call that fails first never reaches it.
        if (state_->hook && name == state_->hooked_procedure) std::exchange(state_->hook, nullptr)();
        return inner_->call_procedure(name, parameters);
    }

    std::optional<ado::Rowset> execute_text(const std::string& sql,
                                            const std::vector<ado::Parameter>& parameters) override {
        count_and_fail();
        return inner_->execute_text(sql, parameters);
    }

    // Neither counted nor failed: only call_procedure and execute_text pass through
    // count_and_fail.
    bool changes_every_row(const std::string& sql, const std::vector<ado::Parameter>& parameters) override {
        return inner_->changes_every_row(sql, parameters);
    }
    bool procedure_writes(const std::string& name) const override { return inner_->procedure_writes(name); }

    void begin_transaction() override { inner_->begin_transaction(); }
    void commit_transaction() override { inner_->commit_transaction(); }
    void rollback_transaction() override { inner_->rollback_transaction(); }

  private:
    void count_and_fail() {
        auto& s = *state_;
        // Counted before any check, so failing calls take a number too.
        const int n = ++s.calls;
        // A stale session fails every call from here on, whatever else is planned.
        if (generation_ != s.generation)
            throw ado::Error(ado::kUnspecifiedError, "Communication link failure");
        const auto planned = std::find(s.failing_calls.begin(), s.failing_calls.end(), n);
        if (planned != s.failing_calls.end() || s.all_calls_fail) {
            // A planned number fails once and is erased, even when all calls fail anyway.
            if (planned != s.failing_calls.end()) s.failing_calls.erase(planned);
            throw ado::Error(ado::kUnspecifiedError, "Call " + std::to_string(n) + " failed");
        }
    }

    std::shared_ptr<FaultyProvider::State> state_;
    std::unique_ptr<ado::Session> inner_;
    int generation_;
};
}  // namespace

FaultyProvider::FaultyProvider(std::shared_ptr<ado::Provider> inner)
    : inner_(std::move(inner)), state_(std::make_shared<State>()) {}

void FaultyProvider::fail_call(int n) {
    // n counts from the calls made so far: with 3 calls done, fail_call(1) fails call 4.
    state_->failing_calls.push_back(state_->calls + n);
}
void FaultyProvider::fail_all_calls(bool on) {
    state_->all_calls_fail = on;
}
void FaultyProvider::drop_connections() {
    ++state_->generation;
}
void FaultyProvider::fail_opens(int count) {
    state_->failing_opens = count;
}
void FaultyProvider::before_next_call(const std::string& name, std::function<void()> hook) {
    state_->hooked_procedure = name;
    state_->hook = std::move(hook);
}
int FaultyProvider::calls() const {
    return state_->calls;
}
int FaultyProvider::opens() const {
    return state_->opens;
}

std::unique_ptr<ado::Session> FaultyProvider::open(const ado::ConnectionString& settings) {
    ++state_->opens;
    // A positive count fails that many opens; a negative one fails every open until set back to 0.
    if (state_->failing_opens != 0) {
        if (state_->failing_opens > 0) --state_->failing_opens;
        throw ado::Error(ado::kUnspecifiedError, "Cannot connect to the database");
    }
    // The inner provider is opened only after the check, so failed opens never reach it, though
    // opens counts them.
    return std::make_unique<FaultySession>(state_, inner_->open(settings));
}

RegisteredProvider::RegisteredProvider(std::shared_ptr<ado::Provider> provider, const std::string& settings) {
    // A static counter gives each instance in the process a distinct name: TestProvider1,
    // TestProvider2 and so on.
    static int counter = 0;
    name_ = "TestProvider" + std::to_string(++counter);
    // Settings "Data Source=x" give "Provider=TestProvider1;Data Source=x"; empty settings give
    // only "Provider=TestProvider1".
    connection_string_ = "Provider=" + name_ + (settings.empty() ? "" : ";" + settings);
    ado::register_provider(name_, std::move(provider));
}

RegisteredProvider::~RegisteredProvider() {
    ado::unregister_provider(name_);
}

}  // namespace velmora::test_support
