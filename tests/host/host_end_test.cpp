// What a host leaves held in the numbering when it ends: nothing when it ends
// by itself (its windows are closed as a person closes them), and nothing
// lasting when it is killed (its reservation expires, and the next new record
// takes the number again). The hosts here hold a reservation for
// VELMORA_RESERVATION_LIFETIME seconds, and work on fixed dates of one year so
// that the real date (a new year's night) changes nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/host_process.h"
#include "store/demo/demo_database.h"
#include "store/provider/postgres_provider.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/pg_cluster.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

constexpr int kLifetime = 2;  // seconds
constexpr int kYear = 2024;

struct HostEnd : ::testing::Test {
    testing::TempDir dir;
    std::string db = dir.file("velmora.db");
    int orders = 0;

    HostEnd() {
        ::setenv("VELMORA_RESERVATION_LIFETIME", std::to_string(kLifetime).c_str(), 1);
        store::register_sqlite_provider();
        store::create_demo_database(db, kYear);
        orders = sql("SELECT id FROM registers WHERE kind = 1").to_long();
    }
    ~HostEnd() override { ::unsetenv("VELMORA_RESERVATION_LIFETIME"); }

    Variant sql(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database d = store::open_database(db);
        return d.scalar(statement, values);
    }
    int held() { return sql("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(); }

    pid_t start(const std::string& name, const std::string& script) {
        std::ofstream(dir.file(name + ".txt")) << script;
        return testing::start_host(store::sqlite_connection_string(db), dir.file(name + ".txt"),
                                   dir.file(name + ".out"));
    }
    std::string transcript(const std::string& name) { return testing::file_text(dir.file(name + ".out")); }
    // The number a host's window showed.
    static int shown(const std::string& transcript) { return testing::shown_number(transcript); }
};

const std::string kOpen =
    "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\nshow frm_reg_Registras t_Iraso_numeris\n";
const std::string kNew = "today 2024-06-15\n" + kOpen;

TEST_F(HostEnd, AHostThatEndsGivesBackTheNumberItsWindowHeld) {
    ASSERT_EQ(testing::wait_host(start("left", kNew)), 0) << transcript("left");
    EXPECT_GT(shown(transcript("left")), 0) << transcript("left");
    EXPECT_EQ(held(), 0) << "the window left in new mode gave its number back";
}

TEST_F(HostEnd, AKilledHostLeavesNoLastingHole) {
    // Killed while its window holds a number, the day before.
    std::string busy = "today 2024-06-14\n" + kOpen;
    for (int i = 0; i < 100000; ++i) busy += "show frm_reg_Registras t_Iraso_numeris\n";
    const pid_t killed = start("killed", busy);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (shown(transcript("killed")) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(killed, SIGKILL);
    testing::wait_host(killed);
    const int lost = shown(transcript("killed"));
    ASSERT_GT(lost, 0);
    ASSERT_EQ(held(), 1) << "the killed host's reservation is left";

    // Expired a day later, it no longer counts: the next new record is saved under it.
    const std::string save = kNew +
                             "type frm_reg_Registras.t_Antraste \"Po avarijos\"\n"
                             "click frm_reg_Registras.m_Issaugoti\n";
    ASSERT_EQ(testing::wait_host(start("late", save)), 0) << transcript("late");
    EXPECT_EQ(shown(transcript("late")), lost);
    const int year = sql("SELECT number_year FROM entries WHERE antraste = 'Po avarijos'").to_long();
    EXPECT_EQ(sql("SELECT number_main FROM entries WHERE antraste = 'Po avarijos'").to_long(), lost);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND number_year = $2 AND state = 1",
                  {orders, year})
                  .to_long(),
              sql("SELECT MAX(number_main) FROM entries WHERE register_id = $1 AND number_year = $2",
                  {orders, year})
                  .to_long())
        << "no hole";
}

// A host ended by SIGTERM or SIGHUP (a logout, a service stop, a closed
// terminal) while its window holds a new record's number closes the window as
// a person would, on either engine: nothing stays held.
TEST_F(HostEnd, AHostEndedBySignalGivesBackTheNumberItsWindowHeld) {
    std::string busy = kNew;
    for (int i = 0; i < 100000; ++i) busy += "show frm_reg_Registras t_Iraso_numeris\n";
    std::ofstream(dir.file("busy.txt")) << busy;
    const store::ServerAddress server = testing::PgCluster::shared().create_demo_database(kYear);
    struct Engine {
        std::string connection;
        std::function<long()> held;
    };
    const std::vector<Engine> engines = {
        {store::sqlite_connection_string(db), [this] { return held(); }},
        {store::postgres_connection_string(server), [&] {
             store::Database d = store::open_server_database(server);
             return d.scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long();
         }}};
    for (const Engine& engine : engines) {
        for (const int signal : {SIGTERM, SIGHUP}) {
            SCOPED_TRACE(engine.connection + " signal " + std::to_string(signal));
            const std::string out = dir.file("ended.out");
            const pid_t host = testing::start_host(engine.connection, dir.file("busy.txt"), out);
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (shown(testing::file_text(out)) == 0 && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ASSERT_GT(shown(testing::file_text(out)), 0) << testing::file_text(out);
            ASSERT_EQ(engine.held(), 1) << "the window holds its number";
            ::kill(host, signal);
            EXPECT_EQ(testing::wait_host(host), 128 + signal);
            EXPECT_EQ(engine.held(), 0) << "the window closed gave its number back";
        }
    }
}

}  // namespace
}  // namespace velmora
