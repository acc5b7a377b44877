#pragma once
// Providers for tests. MemoryProvider runs procedures written as lambdas and
// records every call; FaultyProvider wraps any provider (the real store's too)
// and makes its calls (procedures and SQL texts alike) or opens fail on demand,
// or runs a test's step before a call. RegisteredProvider registers
// one under a name of its own for the life of a test. Used from one thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/provider.h"

namespace velmora::test_support {

ado::Rowset rowset(std::vector<std::string> columns, std::vector<std::vector<Variant>> rows);

class MemoryProvider : public ado::Provider {
  public:
    using Procedure = std::function<std::optional<ado::Rowset>(const std::vector<ado::Parameter>&)>;
    struct Call {
        std::string procedure;
        std::vector<ado::Parameter> parameters;
        int session;  // 1 for the first session opened, 2 for the next...
    };

    MemoryProvider();
    // A procedure not defined fails as a database does for an unknown name.
    void define(const std::string& name, Procedure procedure);
    const std::vector<Call>& calls() const;
    int sessions_opened() const;
    int sessions_live() const;

    std::unique_ptr<ado::Session> open(const ado::ConnectionString& settings) override;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

class FaultyProvider : public ado::Provider {
  public:
    explicit FaultyProvider(std::shared_ptr<ado::Provider> inner);

    // The nth call from now (1: the next one) fails before it reaches the
    // database; every call fails while `fail_all_calls` is on.
    void fail_call(int n);
    void fail_all_calls(bool on);
    // Every session open now loses its connection: its calls fail from now on;
    // sessions opened later work.
    void drop_connections();
    // The next `count` opens fail; a negative count: every open until reset by 0.
    void fail_opens(int count);
    // `hook` runs once, just before the next call of the procedure `name`
    // reaches the database: another user's work done at that moment.
    void before_next_call(const std::string& name, std::function<void()> hook);
    int calls() const;  // calls tried, failed ones included
    int opens() const;  // opens tried, failed ones included

    std::unique_ptr<ado::Session> open(const ado::ConnectionString& settings) override;

    struct State;

  private:
    std::shared_ptr<ado::Provider> inner_;
    std::shared_ptr<State> state_;
};

class RegisteredProvider {
  public:
    // `settings` are appended to the connection string after the provider's name.
    explicit RegisteredProvider(std::shared_ptr<ado::Provider> provider, const std::string& settings = "");
    ~RegisteredProvider();
    RegisteredProvider(const RegisteredProvider&) = delete;
    RegisteredProvider& operator=(const RegisteredProvider&) = delete;

    const std::string& name() const { return name_; }
    const std::string& connection_string() const { return connection_string_; }

  private:
    std::string name_;
    std::string connection_string_;
};

// The number of the ado::Error that `f` throws; 0 when it throws none.
inline long number_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const ado::Error& e) {
        return e.number;
    }
    return 0;
}

}  // namespace velmora::test_support
