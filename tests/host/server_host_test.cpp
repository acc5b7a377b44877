// velmora-host on a database server: an empty server database gets the demo
// data in one step, and a clerk registers a new document through the
// registration window on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/host_process.h"
#include "host_fixture.h"
#include "store/provider/postgres_provider.h"
#include "store/sql/database.h"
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

}  // namespace
}  // namespace velmora
