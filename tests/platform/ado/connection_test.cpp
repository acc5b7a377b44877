/*
 * These tests cover connection-string parsing, the provider registry and the Connection object's
 * open/closed states. ConnectionString::parse splits key=value parts, and ado::Error carries a
 * number from ado's constants, read through number_of. Connection::open looks up the provider
 * named in its string and asks it for a session. Calls on a closed or unknown connection fail with
 * their own error numbers, and errors the provider raises are turned into ado::Error.
 */
#include <gtest/gtest.h>

#include "platform/ado/ado.h"
#include "support/test_providers.h"

using namespace velmora;
using test_support::MemoryProvider;
using test_support::number_of;
using test_support::RegisteredProvider;

namespace {}  // namespace

// Keys match in any case. Blanks around keys and values are trimmed, and a double-quoted value may
// hold ';'. Inside single quotes, a doubled quote stands for one quote. Empty parts are skipped, a
// repeated key keeps its last value, and an absent key reads as "". The original text is kept
// unchanged.
TEST(ConnectionString, ReadsSettingsWithoutRegardToCase) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    } cases[] = {
        {"Provider=VelmoraSQLite;Data Source=/tmp/a b.db", "data source", "/tmp/a b.db"},
        {"provider = X ; DATA SOURCE = /d.db ;", "Data Source", "/d.db"},
        {"Provider=X;Data Source=\"/x;y.db\"", "DATA SOURCE", "/x;y.db"},
        {"Provider=X;Password='it''s'", "password", "it's"},
        {"Provider=X;;Mode=1;Mode=2", "mode", "2"},
        {"Provider=X", "data source", ""},
    };
    for (const auto& c : cases) {
        const auto cs = ado::ConnectionString::parse(c.text);
        EXPECT_EQ(cs.get(c.key), c.value) << c.text;
        EXPECT_EQ(cs.text, c.text);
    }
    // provider() reads the Provider key, so "PROVIDER" works too.
    EXPECT_EQ(ado::ConnectionString::parse("PROVIDER=Mem").provider(), "Mem");
}

TEST(ConnectionString, MalformedTextIsAnError) {
    // Each text fails differently: a part with no "=", an empty key, an unclosed quote, and text
    // after a closing quote.
    for (const char* text : {"Provider=X;junk", "=value", "Provider=\"open", "Provider='a'b"})
        EXPECT_EQ(number_of([&] { ado::ConnectionString::parse(text); }), ado::kInvalidArgument) << text;
}

// The refusal says what is wrong and after which key; the text itself may
// hold a password and is never repeated.
TEST(ConnectionString, MalformedTextIsNeverRepeated) {
    // Messages name the preceding key in lower case ("password" for Password) or say "at its
    // start". No message contains any part of the value text.
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {"Provider=X;Host=db;Password=\"s3cret;User=clerk", "a quote left open after the key \"password\""},
        {"Provider=X;Password='s3cret'x;User=clerk", "text after a closing quote after the key \"password\""},
        {"Provider=X;Password=a;s3cret", "a part without \"=\" after the key \"password\""},
        {"s3cret;Provider=X", "a part without \"=\" at its start"},
        {"Provider=X;Password=a;=s3cret", "a value without a key after the key \"password\""},
    };
    for (const auto& c : cases) {
        try {
            ado::ConnectionString::parse(c.text);
            // Reaching this line means parse accepted malformed text.
            ADD_FAILURE() << "accepted: " << c.said;
        } catch (const ado::Error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.said), std::string::npos) << message;
            EXPECT_EQ(message.find("s3cret"), std::string::npos) << message;
        }
    }
}

// Both registration and removal ignore case, so "CASETESTPROVIDER" unregisters "CaseTestProvider".
TEST(Providers, AreFoundByNameWithoutRegardToCase) {
    auto provider = std::make_shared<MemoryProvider>();
    ado::register_provider("CaseTestProvider", provider);
    EXPECT_EQ(ado::find_provider("casetestprovider"), provider);
    ado::unregister_provider("CASETESTPROVIDER");
    EXPECT_EQ(ado::find_provider("CaseTestProvider"), nullptr);
}

// Each open gets a new provider session. An open connection refuses a second open and a change of
// string, a closed one refuses close, and reopening counts as a second session.
TEST(Connection, EachOpenAsksTheProviderForASession) {
    auto provider = std::make_shared<MemoryProvider>();
    RegisteredProvider registered(provider);
    ado::Connection c(registered.connection_string());
    EXPECT_EQ(c.state(), ado::ObjectState::Closed);
    c.open();  // with its own string
    EXPECT_EQ(c.state(), ado::ObjectState::Open);
    EXPECT_EQ(number_of([&] { c.open(); }), ado::kObjectOpen);
    EXPECT_EQ(number_of([&] { c.set_connection_string("Provider=Other"); }), ado::kObjectOpen);
    c.close();
    EXPECT_EQ(provider->sessions_live(), 0);
    EXPECT_EQ(number_of([&] { c.close(); }), ado::kObjectClosed);
    c.open();
    EXPECT_EQ(provider->sessions_opened(), 2);
    EXPECT_EQ(provider->sessions_live(), 1);
}

TEST(Connection, OpenWithAStringKeepsIt) {
    RegisteredProvider registered(std::make_shared<MemoryProvider>());
    ado::Connection c;
    // open with a string stores it as the connection's own.
    c.open(registered.connection_string());
    EXPECT_EQ(c.connection_string(), registered.connection_string());
}

TEST(Connection, FailuresCarryNumbers) {
    ado::Connection none;
    // An empty string names no provider, so it fails the same way as an unknown name. Calling a
    // procedure on a connection that never opened gives kConnectionUnusable.
    EXPECT_EQ(number_of([&] { none.open(); }), ado::kProviderNotFound);
    ado::Connection unknown("Provider=NoSuchProvider");
    EXPECT_EQ(number_of([&] { unknown.open(); }), ado::kProviderNotFound);
    EXPECT_EQ(number_of([&] { unknown.call_procedure("p", {}); }), ado::kConnectionUnusable);

    // A provider's own failure that is not an Error arrives as one, with its text.
    auto provider = std::make_shared<MemoryProvider>();
    // The procedure throws a std::runtime_error. Connection rethrows it as an ado::Error with
    // kUnspecifiedError, and its what() text becomes the description.
    provider->define("boom",
                     [](const auto&) -> std::optional<ado::Rowset> { throw std::runtime_error("disk"); });
    RegisteredProvider registered(provider);
    ado::Connection c(registered.connection_string());
    c.open();
    try {
        c.call_procedure("boom", {});
        FAIL();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.number, ado::kUnspecifiedError);
        EXPECT_EQ(e.description(), "disk");
    }
}

TEST(Connection, TextsNeedAProviderThatRunsThem) {
    RegisteredProvider registered(std::make_shared<MemoryProvider>());
    ado::Connection c(registered.connection_string());
    // Running plain text needs an open connection, and on an open one it needs a provider that
    // runs text. MemoryProvider does not, so the result is kNotSupported.
    EXPECT_EQ(number_of([&] { c.execute("select 1"); }), ado::kConnectionUnusable);
    c.open();
    EXPECT_EQ(number_of([&] { c.execute("select 1"); }), ado::kNotSupported);
    ado::Recordset rs;
    // A Recordset with no connection, or with a new connection that was never opened, gives
    // kConnectionUnusable.
    EXPECT_EQ(number_of([&] { rs.open("select 1"); }), ado::kConnectionUnusable);
    EXPECT_EQ(
        number_of([&] { rs.open("select 1", std::make_shared<ado::Connection>(c.connection_string())); }),
        ado::kConnectionUnusable);
}
