// velmora-host on a database server: an empty server database gets the demo
// data in one step, and a clerk registers a new document through the
// registration window on it.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "host_fixture.h"
#include "host_process.h"
#include "store/provider/postgres_provider.h"
#include "store/sql/database.h"
#include "store/values.h"
#include "support/pg_cluster.h"

namespace velmora {
namespace {

TEST_F(Host, OnAServerDatabaseANewDocumentIsSavedListedAndShown) {
    const store::ServerAddress server = testing::PgCluster::shared().create_database();
    const std::string title = "Dėl serverio išbandymo – Šiaulių filialas";
    const auto r =
        run({"--connection", store::postgres_connection_string(server), "--demo-data", "--text", "--script",
             script("start 1 NORQ\n"
                    "click frm_reg_Registras.v_Nauja\n"
                    "type frm_reg_Registras.t_Antraste \"" +
                    title +
                    "\"\n"
                    "click frm_reg_Registras.m_Issaugoti\n"
                    "click frm_reg_Registras.v_Nauja\n"
                    "show frm_reg_Registras lv_Sarasas\n"
                    "choose frm_reg_Registras.lv_Sarasas 1\n"
                    "show frm_reg_Registras t_Antraste\n")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("BOX \"Velmora\" \"Naujas įrašas užregistruotas\""), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("BOX \"KLAIDA\""), std::string::npos) << r.output;
    // Listed first (newest first), and shown in the entry fields once chosen.
    const std::size_t listed = r.output.find("> show frm_reg_Registras lv_Sarasas\n");
    ASSERT_NE(listed, std::string::npos) << r.output;
    EXPECT_NE(r.output.find(title, listed), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("t_Antraste: text \"" + title + "\""), std::string::npos) << r.output;

    store::Database db = store::open_server_database(server);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM entries WHERE antraste = $1 AND state = 1", {title}).to_long(),
              1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM companies").to_long(), 1) << "the demo data, written once";
}

// A password on the command line would stay readable by every user for as long
// as the host runs: the host refuses it. The whole connection string comes
// from a file (or the environment) instead, and neither the host's output nor
// its log shows the password, not even for a string it cannot read.
TEST_F(Host, TheServerPasswordIsNeverAnArgumentNorShown) {
    const store::ServerAddress server = testing::PgCluster::shared().create_database();
    store::ServerAddress with_password = server;
    with_password.password = "Sl4ptas-zodis";
    const std::string connection = store::postgres_connection_string(with_password);
    const std::string log_file = (dir / "state" / "velmora" / "velmora.log").string();

    const auto refused = run({"--connection", connection, "--text"});
    EXPECT_EQ(refused.exit_code, 2) << refused.output;
    EXPECT_NE(refused.output.find("--connection takes no password"), std::string::npos) << refused.output;
    EXPECT_EQ(refused.output.find("Sl4ptas"), std::string::npos) << refused.output;

    std::ofstream(dir / "connection.txt") << connection << "\n";
    const auto saved =
        run({"--connection-file", dir.file("connection.txt"), "--demo-data", "--text", "--script",
             script("start 1 NORQ\n"
                    "click frm_reg_Registras.v_Nauja\n"
                    "type frm_reg_Registras.t_Antraste \"Dėl slaptažodžio\"\n"
                    "click frm_reg_Registras.m_Issaugoti\n")});
    ASSERT_EQ(saved.exit_code, 0) << saved.output;
    EXPECT_NE(saved.output.find("Naujas įrašas užregistruotas"), std::string::npos) << saved.output;
    store::Database db = store::open_server_database(server);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM entries WHERE antraste = $1", {std::string("Dėl slaptažodžio")})
                  .to_long(),
              1);

    // An unclosed quote: the refusal names what is wrong, not the string.
    std::ofstream(dir / "connection.txt")
        << "Provider=VelmoraPostgreSQL;Database=velmora;Password=\"Sl4ptas-zodis\n";
    const auto malformed = run({"--connection-file", dir.file("connection.txt"), "--text"});
    EXPECT_NE(malformed.exit_code, 0);
    EXPECT_NE(malformed.output.find("a quote left open"), std::string::npos) << malformed.output;
    EXPECT_EQ(malformed.output.find("Sl4ptas"), std::string::npos) << malformed.output;

    // The same string in the environment, which the host removes once read.
    {
        ScopedEnv env("VELMORA_CONNECTION", connection);
        const auto listed = run({"--text"});
        EXPECT_EQ(listed.exit_code, 0) << listed.output;
        EXPECT_EQ(listed.output.find("Sl4ptas"), std::string::npos) << listed.output;
    }
    EXPECT_EQ(testing::file_text(log_file).find("Sl4ptas"), std::string::npos);
}

// The demo's templates come with the demo data: "Šablonas" fills the
// register's as it does on the embedded demo.
TEST_F(Host, OnAServerDatabaseTheDemoFillsItsOwnTemplate) {
    const store::ServerAddress server = testing::PgCluster::shared().create_database();
    // The desktop's opener: succeeds and opens nothing.
    std::filesystem::create_directories(dir / "bin");
    std::ofstream(dir / "bin" / "xdg-open") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(dir / "bin" / "xdg-open", std::filesystem::perms::owner_all);
    ScopedEnv path{"PATH", dir.file("bin") + ":" + std::getenv("PATH")};
    const auto r =
        run({"--connection", store::postgres_connection_string(server), "--demo-data", "--text", "--script",
             script("start 1 NORQ\nchoose frm_reg_Registras.lv_Sarasas 1\n"
                    "click frm_reg_Registras.m_Sablonas\n")});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("BOX \"Velmora\" \"Šablonas sukurtas\""), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Nerastas šablonas"), std::string::npos) << r.output;
}

// The programs the host starts (here the desktop's opener of a filled
// template) get none of the secrets the host was handed in its environment:
// the server's password, the connection string, the FTP password.
TEST_F(Host, TheProgramsTheHostStartsGetNoSecret) {
    const store::ServerAddress server = testing::PgCluster::shared().create_database();
    std::filesystem::create_directories(dir / "bin");
    std::ofstream(dir / "bin" / "xdg-open")
        << "#!/bin/sh\nenv > \"" << dir.file("opener-env.txt") << "\"\nexit 0\n";
    std::filesystem::permissions(dir / "bin" / "xdg-open", std::filesystem::perms::owner_all);
    ScopedEnv path{"PATH", dir.file("bin") + ":" + std::getenv("PATH")};
    store::ServerAddress with_password = server;
    with_password.password = "Sl4ptas-jungtis";
    ScopedEnv connection{"VELMORA_CONNECTION", store::postgres_connection_string(with_password)};
    ScopedEnv pg{"PGPASSWORD", "Sl4ptas-serverio"};
    ScopedEnv ftp{"VELMORA_FTP_PASSWORD", "Sl4ptas-ftp"};
    const auto r = run({"--demo-data", "--text", "--script",
                        script("start 1 NORQ\nchoose frm_reg_Registras.lv_Sarasas 1\n"
                               "click frm_reg_Registras.m_Sablonas\n")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    ASSERT_NE(r.output.find("BOX \"Velmora\" \"Šablonas sukurtas\""), std::string::npos) << r.output;
    const std::string env = testing::file_text(dir.file("opener-env.txt"));
    ASSERT_NE(env.find("PATH="), std::string::npos) << "the opener ran";
    EXPECT_EQ(env.find("Sl4ptas"), std::string::npos) << env;
}

// Hosts started together on one empty database with --demo-data: the demo is
// written once, and the others wait for it and open their windows on it.
TEST_F(Host, HostsStartingTogetherOnAnEmptyServerDatabaseWriteTheDemoOnce) {
    const store::ServerAddress server = testing::PgCluster::shared().create_database();
    const std::string connection = store::postgres_connection_string(server);
    std::ofstream(dir / "new.txt") << "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
                                      "show frm_reg_Registras t_Iraso_numeris\n";
    constexpr int kHosts = 4;
    std::vector<pid_t> hosts;
    for (int i = 0; i < kHosts; ++i)
        hosts.push_back(testing::start_host(connection, dir.file("new.txt"),
                                            dir.file(std::to_string(i) + ".out"), {"--demo-data"}));
    for (int i = 0; i < kHosts; ++i) {
        const std::string transcript = dir.file(std::to_string(i) + ".out");
        EXPECT_EQ(testing::wait_host(hosts[i]), 0) << testing::file_text(transcript);
        EXPECT_GT(testing::shown_number(testing::file_text(transcript)), 0) << testing::file_text(transcript);
    }
    store::Database db = store::open_server_database(server);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM companies").to_long(), 1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(), 0);
}

// The server stops while the window holds a new record's number and the clerk
// cancels the record: the release cannot reach the store. Once the server is
// back, closing the window gives the number back, so the register keeps no
// gap.
TEST_F(Host, AReleaseTheOutageRefusedIsMadeWhenTheWindowCloses) {
    auto cluster = testing::PgCluster::start_private();
    const store::ServerAddress server = cluster->create_demo_database(store::local_now().year);
    std::string text =
        "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\nshow frm_reg_Registras t_Iraso_numeris\n";
    const std::string busy = "show frm_reg_Registras t_Antraste\n";
    for (int i = 0; i < 20000; ++i) text += busy;
    text += "click frm_reg_Registras.m_Atsaukti\n";
    for (int i = 0; i < 20000; ++i) text += busy;
    text += "close frm_reg_Registras\n";
    std::ofstream(dir / "outage.txt") << text;
    const std::string out = dir.file("outage.out");
    const pid_t host =
        testing::start_host(store::postgres_connection_string(server), dir.file("outage.txt"), out);
    const auto held = [&] {
        store::Database db = store::open_server_database(server);
        return db.scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long();
    };

    ASSERT_NE(testing::wait_for(out, "t_Iraso_numeris: text \""), std::string::npos)
        << testing::file_text(out);
    testing::with_host_stopped(host, [&] {
        ASSERT_EQ(held(), 1) << "the window holds its number";
        cluster->stop();
    });
    const std::size_t cancelled = testing::wait_for(out, "> click frm_reg_Registras.m_Atsaukti\n");
    ASSERT_NE(testing::wait_for(out, busy, cancelled), std::string::npos) << testing::file_text(out);
    testing::with_host_stopped(host, [&] {
        cluster->start();
        EXPECT_EQ(held(), 1) << "the release did not reach the stopped server";
    });
    EXPECT_EQ(testing::wait_host(host), 0) << testing::file_text(out);
    EXPECT_EQ(held(), 0) << testing::file_text(out).substr(cancelled, 3000);
}

// The server stops just after a save, and the clerk saves the next record:
// one message in Lithuanian that the connection is lost, no box per attempt.
// Once the server is back, the same typed record saves under the next number.
TEST_F(Host, AnOutageIsOneMessageAndTheTypedRecordSavesOnceTheServerIsBack) {
    auto cluster = testing::PgCluster::start_private();
    const store::ServerAddress server = cluster->create_demo_database(store::local_now().year);
    const std::string busy = "show frm_reg_Registras t_Antraste\n";
    std::string text =
        "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
        "type frm_reg_Registras.t_Antraste \"Pirmas\"\nclick frm_reg_Registras.m_Issaugoti\n"
        "show frm_reg_Registras t_Iraso_numeris\n";
    for (int i = 0; i < 20000; ++i) text += busy;
    text +=
        "type frm_reg_Registras.t_Antraste \"Antras\"\nclick frm_reg_Registras.m_Issaugoti\n"
        "show frmRysysOff\n";
    for (int i = 0; i < 20000; ++i) text += busy;
    text += "click frm_reg_Registras.m_Issaugoti\nanswer no\nclose frm_reg_Registras\n";
    std::ofstream(dir / "outage.txt") << text;
    const std::string out = dir.file("outage.out");
    const pid_t host =
        testing::start_host(store::postgres_connection_string(server), dir.file("outage.txt"), out);

    ASSERT_NE(testing::wait_for(out, "t_Iraso_numeris: text \""), std::string::npos)
        << testing::file_text(out);
    testing::with_host_stopped(host, [&] { cluster->stop(); });
    const std::size_t lost = testing::wait_for(out, "> show frmRysysOff\n");
    ASSERT_NE(testing::wait_for(out, busy, lost), std::string::npos) << testing::file_text(out);
    testing::with_host_stopped(host, [&] { cluster->start(); });
    ASSERT_EQ(testing::wait_host(host), 0) << testing::file_text(out);

    const std::string transcript = testing::file_text(out);
    EXPECT_EQ(transcript.find("BOX \"ERROR\""), std::string::npos) << transcript.substr(0, 4000);
    EXPECT_NE(transcript.find("Nėra ryšio su DB serveriu", lost), std::string::npos)
        << transcript.substr(0, 4000);
    store::Database db = store::open_server_database(server);
    const auto saved = db.query(
        "SELECT antraste, number_main FROM entries WHERE antraste IN ('Pirmas', 'Antras')"
        " AND state = 1 ORDER BY number_main");
    ASSERT_EQ(saved.rows.size(), 2u) << transcript.substr(0, 4000);
    EXPECT_EQ(saved.rows[0][0].to_string(), "Pirmas");
    EXPECT_EQ(saved.rows[1][0].to_string(), "Antras");
    EXPECT_EQ(saved.rows[1][1].to_long(), saved.rows[0][1].to_long() + 1) << "no gap";
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(), 0);
}

}  // namespace
}  // namespace velmora
