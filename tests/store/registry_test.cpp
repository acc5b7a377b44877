// How the registry runs a call: by name, by position, in one transaction.

#include <stdexcept>

#include "platform/ado/errors.h"
#include "store/errors.h"
#include "store/schema/migrations.h"
#include "store_fixture.h"

namespace velmora::store::testing {
namespace {

int company_count(Database& db) {
    return db.scalar("SELECT COUNT(*) FROM companies").to_long();
}

class RegistryCalls : public DemoStore {
  protected:
    void SetUp() override {
        DemoStore::SetUp();
        // Answers the values it was sent, in the order sent.
        registry.add("test_echo", Access::Read, 3, [](Call& call) {
            ado::Rowset rows;
            rows.columns = {"a", "b", "c"};
            rows.rows.push_back({call.value(1), call.value(2), call.value(3)});
            return std::optional<ado::Rowset>(rows);
        });
        // Writes, then fails in C++.
        registry.add("test_write_then_fail", Access::Write, 1, [](Call& call) -> std::optional<ado::Rowset> {
            call.db.execute("INSERT INTO companies (name) VALUES ($1)", {call.value(1)});
            throw std::runtime_error("refused after writing");
        });
        // Writes, then breaks a unique key.
        registry.add("test_write_then_clash", Access::Write, 0, [](Call& call) -> std::optional<ado::Rowset> {
            call.db.execute("INSERT INTO companies (name) VALUES ('naujas')");
            call.db.execute("INSERT INTO companies (id, name) VALUES (1, 'antras')");
            return std::nullopt;
        });
        registry.add("test_add_company", Access::Write, 1, [](Call& call) {
            return std::optional<ado::Rowset>(single_value(
                "id",
                call.db.scalar("INSERT INTO companies (name) VALUES ($1) RETURNING id", {call.value(1)})));
        });
        registry.add("test_count_companies", Access::Read, 0, [](Call& call) {
            return std::optional<ado::Rowset>(single_value("n", company_count(call.db)));
        });
    }

    std::unique_ptr<ado::Session> open_custom() {
        return provider.open(ado::ConnectionString::parse(connection));
    }

    long error_number(ado::Session& session, const std::string& name,
                      const std::vector<ado::Parameter>& values) {
        try {
            session.call_procedure(name, values);
        } catch (const ado::Error& e) {
            EXPECT_FALSE(e.description().empty());
            return e.number;
        }
        ADD_FAILURE() << name << " did not fail";
        return 0;
    }

    Registry registry;
    std::unique_ptr<ado::Provider> engine_provider = provider_of(registry);
    ado::Provider& provider = *engine_provider;
};

TEST_F(RegistryCalls, ValuesAreBoundByPositionWhateverTheirNames) {
    auto session = open_custom();
    const auto result = session->call_procedure(
        "test_echo", {param("@Imones_pav_kodas_t300", "UAB „Ąžuolas“, 123", ado::DataType::VarChar, 300),
                      param("@Imones_pav_kodas_t300", "Žalgirio g. 5", ado::DataType::VarChar, 300),
                      param("@Teises_akto_ID_l_", 7)});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->rows.at(0), (std::vector<Variant>{"UAB „Ąžuolas“, 123", "Žalgirio g. 5", 7}));
}

TEST_F(RegistryCalls, UnknownNamesAndWrongCountsAreErrors) {
    auto session = open_custom();
    EXPECT_EQ(error_number(*session, "prdok_Nera_tokios", {}), kUnknownProcedure);
    EXPECT_EQ(error_number(*session, "test_echo", {param("@a", 1)}), kWrongParameters);

    auto system = open();
    EXPECT_EQ(error_number(*system, "prdok_Nera_tokios", {}), kUnknownProcedure);
    EXPECT_EQ(error_number(*system, "prdok_Elektroninio_saraso_skaitymas", {}), kWrongParameters);
}

TEST_F(RegistryCalls, AFailedCallLeavesNothingBehindAndNoTransactionOpen) {
    auto session = open_custom();
    Database check = open_store();
    const int before = company_count(check);

    EXPECT_EQ(error_number(*session, "test_write_then_fail", {param("@Pavadinimas_t250", "Naujoji")}),
              kProcedureFailed);
    EXPECT_EQ(company_count(check), before);

    const long clash = error_number(*session, "test_write_then_clash", {});
    EXPECT_EQ(clash, on_server ? 2067 : 1555) << "a primary-key violation";
    EXPECT_EQ(company_count(check), before);

    // The same session goes on: its next write commits and another
    // connection sees it at once.
    const auto added = session->call_procedure("test_add_company", {param("@Pavadinimas_t250", "Trečioji")});
    ASSERT_TRUE(added.has_value());
    EXPECT_GT(added->rows.at(0).at(0).to_long(), 1);
    EXPECT_EQ(company_count(check), before + 1);
}

// In a transaction the client holds, each call stands or falls alone: a
// failed call among calls that succeeded takes back its own writes only; the
// transaction's end stores the others, or none when it is rolled back.
TEST_F(RegistryCalls, InAClientsTransactionAFailedCallTakesBackItsOwnWritesAlone) {
    auto session = open_custom();
    Database check = open_store();
    for (const bool commit : {true, false}) {
        const int before = company_count(check);
        const auto add = [&](const std::string& name) {
            session->call_procedure("test_add_company",
                                    {param("@Pavadinimas_t250", name + (commit ? " A" : " B"))});
        };
        session->begin_transaction();
        add("Pirmoji");
        EXPECT_EQ(error_number(*session, "test_write_then_fail", {param("@Pavadinimas_t250", "Nestovinti")}),
                  kProcedureFailed);
        add("Antroji");
        EXPECT_EQ(error_number(*session, "test_write_then_clash", {}), on_server ? 2067 : 1555);
        add("Trečioji");
        add("Ketvirtoji");
        EXPECT_EQ(session->call_procedure("test_count_companies", {})->rows.at(0).at(0).to_long(),
                  before + 4);
        if (commit)
            session->commit_transaction();
        else
            session->rollback_transaction();
        EXPECT_EQ(company_count(check), before + (commit ? 4 : 0)) << (commit ? "committed" : "rolled back");
    }
}

TEST_F(RegistryCalls, AConnectionOfItsOwnSeesWhatAnotherCommitted) {
    auto main_connection = open_custom();
    auto reader = open_custom();
    const auto count = [&] {
        return reader->call_procedure("test_count_companies", {})->rows.at(0).at(0).to_long();
    };
    const int before = count();
    main_connection->call_procedure("test_add_company", {param("@Pavadinimas_t250", "Ketvirtoji")});
    EXPECT_EQ(count(), before + 1);
}

// The server stops and starts while a client is between two saves: the
// client's next call fails as a lost connection (the number the component's
// reconnect path answers), the reconnected session saves, and nothing is lost
// or written twice. On the embedded store the client just saves twice.
TEST_F(RegistryCalls, AClientBetweenTwoSavesWhileTheServerRestartsLosesNothing) {
    std::unique_ptr<velmora::testing::PgCluster> own;
    if (on_server) {
        // A server of this test's own, since it is stopped.
        own = velmora::testing::PgCluster::start_private();
        server = own->create_database();
        Database db = open_server_database(server);
        fill_demo_data(db, year);
        connection = postgres_connection_string(server);
    }
    Database first_look = open_store();
    const int before = company_count(first_look);
    auto session = open_custom();
    session->call_procedure("test_add_company", {param("@Pavadinimas_t250", "Pirmoji")});
    if (own) {
        own->stop();
        own->start();
        EXPECT_EQ(error_number(*session, "test_add_company", {param("@Pavadinimas_t250", "Antroji")}),
                  ado::kConnectionUnusable);
        session = open_custom();  // the reconnect
    }
    session->call_procedure("test_add_company", {param("@Pavadinimas_t250", "Antroji")});
    Database check = open_store();
    EXPECT_EQ(company_count(check), before + 2);
    EXPECT_EQ(check.scalar("SELECT COUNT(*) FROM companies WHERE name = 'Antroji'"), Variant(1));
}

// The server's provider refuses a key it does not know by its name and a
// password file that is not there by its path, before it connects; a failure
// names the server as host:port/database and never shows the password.
TEST_F(RegistryCalls, AServerConnectionStringIsReadKeyByKey) {
    PostgresProvider server_provider{registry};
    const std::string missing = folder.file("nera-slaptazodzio");
    const struct {
        std::string settings;
        std::string said;
    } cases[] = {
        {"Server=db;Database=velmora;User=clerk", "\"server\""},
        {"Host=db;Database=velmora;User=clerk;Pwd=s3cret", "\"pwd\""},
        {"Host=db;Database=velmora;Uid=clerk;Password=s3cret", "\"uid\""},
        {"Host=db;Database=velmora;User=clerk;Password File=" + missing, missing},
        {"Host=127.0.0.1;Port=1;Database=velmora;User=clerk;Password=s3cret", "127.0.0.1:1/velmora"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        try {
            server_provider.open(ado::ConnectionString::parse("Provider=VelmoraPostgreSQL;" + c.settings));
            ADD_FAILURE() << "opened";
        } catch (const ado::Error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.said), std::string::npos) << message;
            EXPECT_EQ(message.find("s3cret"), std::string::npos) << message;
        }
    }
}

TEST_F(RegistryCalls, AStoreFileMustExistToBeOpened) {
    // The embedded store's own provider, whatever the test run's engine.
    SqliteProvider sqlite{registry};
    if (on_server) create_demo_database(path, year);
    const std::string missing = folder.file("nera.db");
    EXPECT_THROW(sqlite.open(ado::ConnectionString::parse(sqlite_connection_string(missing))), ado::Error);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_THROW(sqlite.open(ado::ConnectionString::parse("Provider=VelmoraSQLite")), ado::Error);

    // A path with ";" travels quoted.
    const std::string odd = folder.file("a;b.db");
    std::filesystem::copy_file(path, odd);
    const auto settings = ado::ConnectionString::parse(sqlite_connection_string(odd));
    EXPECT_EQ(settings.provider(), kSqliteProviderName);
    EXPECT_EQ(settings.get("Data Source"), odd);
    EXPECT_TRUE(sqlite.open(settings)->call_procedure("test_count_companies", {}).has_value());
}

}  // namespace
}  // namespace velmora::store::testing
