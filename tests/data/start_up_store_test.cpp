// The start-up procedures through the executors on a real store of the
// run's engine.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "data/data_values.h"
#include "data/executors.h"
#include "data/start_up.h"
#include "data_fixture.h"
#include "platform/ado/errors.h"
#include "platform/log/log.h"
#include "platform/ui/toolkit.h"
#include "store/provider/postgres_provider.h"
#include "support/patience.h"
#include "support/pg_cluster.h"
#include "support/temp_dir.h"
#include "support/test_providers.h"
#include "support/test_store.h"

namespace velmora {
namespace {

struct StoreStartUp : ::testing::Test {
    testing::TestStore store{2026};
    std::shared_ptr<test_support::FaultyProvider> faults =
        std::make_shared<test_support::FaultyProvider>(store.provider());
    std::unique_ptr<test_support::RegisteredProvider> registered;
    std::shared_ptr<BoxRecorder> recorder = std::make_shared<BoxRecorder>();
    std::shared_ptr<ui::MessageBoxService> previous;

    StoreStartUp() {
        registered = std::make_unique<test_support::RegisteredProvider>(faults, store.settings());
        reset_data_values();
        previous = ui::set_message_box_service(recorder);
        data_values().mJungtis = std::make_shared<ado::Connection>(registered->connection_string());
        data_values().mJungtis->open();
    }
    ~StoreStartUp() override {
        reset_data_values();
        ui::set_message_box_service(previous);
    }
};

TEST_F(StoreStartUp, ListsTheDemoCompanysThirteenRegisters) {
    ASSERT_TRUE(Elektroninio_saraso_skaitymas(1));
    auto& rs = *data_values().mRinkinys;
    EXPECT_EQ(rs.record_count(), 13);
    std::vector<int> kinds;
    for (rs.move_first(); !rs.eof(); rs.move_next()) {
        EXPECT_FALSE(rs.field(0).to_string().empty());
        EXPECT_GT(rs.field(2).to_long(), 0);
        kinds.push_back(rs.field(5).to_long());
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 7, 8, 10, 32, 38, 39, 40, 44, 60}));
    EXPECT_FALSE(Elektroninio_saraso_skaitymas(2));
    EXPECT_TRUE(recorder->boxes.empty());
}

TEST_F(StoreStartUp, ADroppedConnectionIsHealedByTheRetry) {
    faults->drop_connections();
    EXPECT_TRUE(Elektroninio_saraso_skaitymas(1));
    EXPECT_TRUE(recorder->boxes.empty());
    faults->drop_connections();
    Importo_populiarinimas(21, 1);
    EXPECT_TRUE(recorder->boxes.empty()) << "a failure the retry mended is not told";
}

// Another client holds the store's write lock past the wait (an import, a
// machine frozen mid-transaction). The write is given up after the wait,
// never run again on a new connection, and the clerk is told once, in one
// box, that the store is held, not to try again later as after a lost
// connection; once the lock is let go the same write goes through.
TEST_F(StoreStartUp, AWriteThatFindsTheStoreHeldIsToldOnceAndNotRetried) {
    store::Database holder = store.open();
    holder.execute_script(store.on_server() ? "BEGIN; SELECT pg_advisory_xact_lock(7652100001)"
                                            : "BEGIN IMMEDIATE");
    const int opens = faults->opens(), calls = faults->calls();
    const auto started = std::chrono::steady_clock::now();
    ui::post([] {
        Importo_populiarinimas(21, 1);
        Importo_populiarinimas(21, 1);
    });
    ui::DoEvents();
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(faults->opens(), opens) << "no reconnect for a wait";
    EXPECT_EQ(faults->calls() - calls, 2) << "each write run once";
    EXPECT_LT(waited, testing::patience(std::chrono::seconds(30)));
    ASSERT_EQ(recorder->boxes.size(), 1u);
    EXPECT_NE(recorder->boxes[0].text.find("užėmusi kito naudotojo programa"), std::string::npos)
        << recorder->boxes[0].text;
    EXPECT_EQ(recorder->boxes[0].text.find("Bandykite dar kartą"), std::string::npos);

    holder.execute_script("ROLLBACK");
    recorder->boxes.clear();
    Importo_populiarinimas(21, 1);
    EXPECT_TRUE(recorder->boxes.empty()) << recorder->boxes[0].text;
}

// A window's opening (the host's start) whose first write finds the store
// held: the clerk is told once that the window opens without what its
// opening writes; its later writes are given up unrun (each would wait out
// the bound again), its reads still run. The clerk's next action writes as
// ever once the lock is let go.
TEST_F(StoreStartUp, AnOpeningThatFindsTheStoreHeldWritesNoMoreAndReadsOn) {
    store::Database holder = store.open();
    holder.execute_script(store.on_server() ? "BEGIN; SELECT pg_advisory_xact_lock(7652100001)"
                                            : "BEGIN IMMEDIATE");
    const auto popularity = [&] {
        return store.open().scalar("SELECT popularity FROM companies WHERE id = 1");
    };
    const Variant before = popularity();
    const int calls = faults->calls();
    bool listed = false;
    ui::post([&] {
        opening_window();
        Importo_populiarinimas(21, 1);
        Importo_populiarinimas(21, 1);
        listed = Elektroninio_saraso_skaitymas(1);
    });
    ui::DoEvents();
    EXPECT_EQ(faults->calls() - calls, 2) << "the first write and the read; the second write not run";
    EXPECT_TRUE(listed);
    ASSERT_EQ(recorder->boxes.size(), 1u);
    EXPECT_NE(recorder->boxes[0].text.find("todėl langas atidaromas"), std::string::npos)
        << recorder->boxes[0].text;

    holder.execute_script("ROLLBACK");
    recorder->boxes.clear();
    ui::post([] { Importo_populiarinimas(21, 1); });
    ui::DoEvents();
    EXPECT_TRUE(recorder->boxes.empty()) << recorder->boxes[0].text;
    EXPECT_EQ(popularity().to_long(), before.to_long() + 1);
}

// A role of the server's own for the test, named after its database, with
// the rights `grants` gives it (a format() text whose %I is the role).
store::ServerAddress role_on(const store::ServerAddress& admin, const std::vector<std::string>& grants) {
    store::ServerAddress role = admin;
    role.user = "tarnautojas_" + admin.database;
    store::Database db = store::open_server_database(admin);
    db.scalar("SELECT set_config('velmora.test_role', $1, false)", {role.user});
    std::string body =
        "EXECUTE format('CREATE ROLE %I LOGIN', r);"
        "EXECUTE format('GRANT CONNECT ON DATABASE %I TO %I', current_database(), r);";
    for (const std::string& grant : grants) body += "EXECUTE format('" + grant + "', r);";
    db.execute_script("DO $body$ DECLARE r TEXT := current_setting('velmora.test_role'); BEGIN " + body +
                      " END $body$");
    return role;
}

struct StoreRights : ::testing::Test {
    testing::TempDir folder;
    std::shared_ptr<BoxRecorder> recorder = std::make_shared<BoxRecorder>();
    std::shared_ptr<ui::MessageBoxService> previous;
    store::ServerAddress admin = testing::PgCluster::shared().create_demo_database(2026);

    StoreRights() {
        store::register_postgres_provider();
        reset_data_values();
        previous = ui::set_message_box_service(recorder);
        log::set_file(folder.file("velmora.log"));
    }
    ~StoreRights() override {
        log::set_file("");
        reset_data_values();
        ui::set_message_box_service(previous);
    }
    int popularity() {
        return store::open_server_database(admin)
            .scalar("SELECT popularity FROM companies WHERE id = 1")
            .to_long();
    }
};

// A role that may write the entries but only read the companies (a read-only
// role counts no popularity at all): the start's popularity update is
// refused. The clerk is told once, in Lithuanian, which right is missing on
// which table, however often the refusal comes; the log has every refusal.
TEST_F(StoreRights, ARefusedRightIsShownOnceInLithuanianAndEveryRefusalLogged) {
    const store::ServerAddress reader = role_on(
        admin, {"GRANT USAGE ON SCHEMA public TO %I", "GRANT SELECT ON ALL TABLES IN SCHEMA public TO %I",
                "GRANT INSERT, UPDATE, DELETE ON entries TO %I"});
    data_values().mJungtis = std::make_shared<ado::Connection>(store::postgres_connection_string(reader));
    data_values().mJungtis->open();
    const int before = popularity();

    EXPECT_TRUE(Elektroninio_saraso_skaitymas(1));
    Importo_populiarinimas(21, 1);
    Importo_populiarinimas(21, 1);

    ASSERT_EQ(recorder->boxes.size(), 1u);
    const std::string shown = recorder->boxes[0].text;
    EXPECT_NE(shown.find("neleidžia jūsų naudotojui keisti lentelės „companies“"), std::string::npos)
        << shown;
    EXPECT_EQ(shown.find("permission"), std::string::npos) << shown;
    EXPECT_EQ(popularity(), before);
    EXPECT_FALSE(Tik_skaitymas()) << "a write refused elsewhere makes no role read-only";

    std::ifstream log_file(folder.file("velmora.log"));
    const std::string logged{std::istreambuf_iterator<char>(log_file), {}};
    std::size_t refusals = 0;
    for (std::size_t at = logged.find("permission denied for table companies"); at != std::string::npos;
         at = logged.find("permission denied for table companies", at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 2u) << logged;
}

// A role that may not read the store's ledger is refused, not taken for an
// empty database whose schema it would try to make.
TEST_F(StoreRights, AStoreItMayNotReadIsNotTakenForAnEmptyOne) {
    const store::ServerAddress stranger = role_on(admin, {"GRANT USAGE ON SCHEMA public TO %I"});
    const auto tables = [&] {
        return store::open_server_database(admin)
            .scalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'")
            .to_long();
    };
    const int before = tables();
    try {
        store::open_server_database(stranger);
        ADD_FAILURE() << "opened";
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.number, ado::kPermissionDenied) << e.what();
        EXPECT_NE(std::string(e.what()).find("store_migrations (SELECT)"), std::string::npos) << e.what();
    }
    EXPECT_EQ(tables(), before);
}

}  // namespace
}  // namespace velmora
