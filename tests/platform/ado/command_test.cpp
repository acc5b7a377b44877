/*
 * These tests run ado::Command against an in-memory provider whose "echo" procedure returns the
 * parameters it received as one row. The fixture registers the provider, opens one shared
 * connection and builds stored-procedure commands on it; each test appends parameters, executes,
 * and reads back what the provider recorded in calls(). Failures are checked through the error
 * number that number_of extracts from a thrown call. The tests cover positional binding,
 * conversion to the declared type, the checks done before anything is sent, and commands that
 * carry a connection string instead of a Connection.
 */
#include <gtest/gtest.h>

#include "platform/ado/ado.h"
#include "support/test_providers.h"

using namespace velmora;
using test_support::MemoryProvider;
using test_support::number_of;
using test_support::RegisteredProvider;

namespace {

struct CommandTest : ::testing::Test {
    std::shared_ptr<MemoryProvider> provider = std::make_shared<MemoryProvider>();
    // registered is declared after provider, so it is built from it. It registers the provider
    // under a name and supplies the matching connection string.
    RegisteredProvider registered{provider};
    std::shared_ptr<ado::Connection> connection =
        std::make_shared<ado::Connection>(registered.connection_string());

    CommandTest() {
        // echo makes one column per parameter and puts every value into a single row.
        provider->define("echo", [](const std::vector<ado::Parameter>& ps) {
            ado::Rowset r;
            for (const auto& p : ps) {
                r.columns.push_back(p.name);
                // The row is created only when the first parameter arrives, so a call with no
                // parameters returns columns and no rows.
                if (r.rows.empty()) r.rows.emplace_back();
                r.rows[0].push_back(p.value);
            }
            return r;
        });
        // The shared connection is opened here, first, so it is the provider's session 1.
        connection->open();
    }

    ado::Command procedure(const std::string& name) {
        ado::Command c;
        c.set_active_connection(connection);
        c.set_command_type(ado::CommandType::StoredProc);
        c.set_command_text(name);
        return c;
    }

    void add(ado::Command& c, const std::string& name, ado::DataType type, int size, Variant value) {
        c.append(ado::Command::create_parameter(name, type, ado::ParameterDirection::Input, size, value));
    }

    // Reads the parameters of the most recent call the provider recorded.
    const std::vector<ado::Parameter>& sent() { return provider->calls().back().parameters; }
};
}  // namespace

// Parameters are sent in the order they were appended. A second parameter with the same name is
// sent as its own value and does not replace the first.
TEST_F(CommandTest, BindsByPositionEvenWithADuplicatedName) {
    auto c = procedure("echo");
    add(c, "@Imones_pav_kodas_t300", ado::DataType::VarChar, 300, "first");
    add(c, "@Imones_pav_kodas_t300", ado::DataType::VarChar, 300, "second");
    add(c, "@ID_l_", ado::DataType::Integer, 0, std::int32_t{7});
    c.execute();
    ASSERT_EQ(sent().size(), 3u);
    EXPECT_EQ(sent()[0].value, Variant("first"));
    EXPECT_EQ(sent()[1].value, Variant("second"));
    EXPECT_EQ(sent()[1].name, "@Imones_pav_kodas_t300");
    EXPECT_EQ(sent()[2].value, Variant(std::int32_t{7}));
    EXPECT_EQ(provider->calls().back().procedure, "echo");
}

// Each value is converted to its parameter's type at execution, and the type travels with it.
TEST_F(CommandTest, ConvertsValuesToTheirParameterTypes) {
    struct Case {
        ado::DataType type;
        int size;
        Variant given;
        Variant sent;
    } cases[] = {
        // Char pads with blanks to its size in characters, not bytes.
        {ado::DataType::Char, 12, "2024-01-05", "2024-01-05  "},
        {ado::DataType::Char, 5, "ąčę", "ąčę  "},
        {ado::DataType::Char, 2, "longer", "longer"},  // sent whole, never cut
        {ado::DataType::VarChar, 3, "ąčęėį", "ąčęėį"},
        {ado::DataType::VarChar, 10, std::int32_t{12}, "12"},
        {ado::DataType::Integer, 0, "42", std::int32_t{42}},
        {ado::DataType::Integer, 0, 2.5, std::int32_t{2}},
        {ado::DataType::TinyInt, 0, std::int32_t{-1}, std::int32_t{-1}},
        {ado::DataType::Date, 0, "2024.03.09", DateTime{2024, 3, 9}},
        {ado::DataType::Date, 0, "2024-03-09", DateTime{2024, 3, 9}},
        {ado::DataType::Integer, 0, Variant(), Variant::null()},
        {ado::DataType::VarChar, 5, Variant::null(), Variant::null()},
    };
    for (const auto& k : cases) {
        auto c = procedure("echo");
        add(c, "@p", k.type, k.size, k.given);
        c.execute();
        EXPECT_EQ(sent()[0].value, k.sent) << k.given.to_string();
        EXPECT_EQ(sent()[0].type, k.type);
    }
}

// Conversion failures surface from execute rather than from append, and each one raises
// kDataConversion.
TEST_F(CommandTest, ValuesThatDoNotFitFailAtExecution) {
    struct Case {
        ado::DataType type;
        Variant given;
    } cases[] = {{ado::DataType::Integer, "abc"},
                 {ado::DataType::Integer, 3e10},
                 {ado::DataType::TinyInt, std::int32_t{128}},
                 {ado::DataType::Date, "2024-13-01"}};
    for (const auto& k : cases) {
        auto c = procedure("echo");
        add(c, "@p", k.type, 0, k.given);
        EXPECT_EQ(number_of([&] { c.execute(); }), ado::kDataConversion) << k.given.to_string();
    }
    // No failing command reached the provider, so conversion happens before anything is sent.
    EXPECT_EQ(provider->calls().size(), 0u);
}

// A text type with size 0 is refused at append time, and the parameter list stays empty.
TEST_F(CommandTest, ATextWithoutASizeCannotBeAppended) {
    auto c = procedure("echo");
    EXPECT_EQ(number_of([&] { add(c, "@t", ado::DataType::VarChar, 0, "x"); }),
              ado::kParameterImproperlyDefined);
    EXPECT_TRUE(c.parameters().empty());
}

// Each case raises its own error number: no connection, a command type other than StoredProc,
// empty text, and a connection that is closed.
TEST_F(CommandTest, RefusesWhatIsNotAProcedureCallOnAConnection) {
    ado::Command no_connection;
    no_connection.set_command_type(ado::CommandType::StoredProc);
    no_connection.set_command_text("echo");
    EXPECT_EQ(number_of([&] { no_connection.execute(); }), ado::kConnectionUnusable);

    auto no_type = procedure("echo");
    no_type.set_command_type(ado::CommandType::Unknown);
    EXPECT_EQ(number_of([&] { no_type.execute(); }), ado::kInvalidArgument);

    auto no_text = procedure("");
    EXPECT_EQ(number_of([&] { no_text.execute(); }), ado::kCommandTextNotSet);

    connection->close();
    EXPECT_EQ(number_of([&] { procedure("echo").execute(); }), ado::kConnectionUnusable);
}

// A command given a connection string keeps no Connection object. Each execute opens a session,
// runs the call, and ends that session.
TEST_F(CommandTest, AConnectionStringOpensAConnectionOfItsOwnForEachRun) {
    ado::Command c;
    c.set_active_connection(registered.connection_string());
    c.set_command_type(ado::CommandType::StoredProc);
    c.set_command_text("echo");
    EXPECT_EQ(c.active_connection(), nullptr);
    c.execute();
    c.execute();
    ASSERT_EQ(provider->calls().size(), 2u);
    EXPECT_EQ(provider->calls()[0].session, 2);  // session 1 is the fixture's connection
    EXPECT_EQ(provider->calls()[1].session, 3);
    // The one live session is the fixture's, so each execution's own session has ended.
    EXPECT_EQ(provider->sessions_live(), 1);  // each own connection ended with its run

    // Setting a Connection clears the stored string, and the next run uses the fixture's session
    // 1.
    c.set_active_connection(connection);
    EXPECT_EQ(c.active_connection_string(), "");
    c.execute();
    EXPECT_EQ(provider->calls()[2].session, 1);
}
