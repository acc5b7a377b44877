// velmora-host on a database server: an empty server database gets the demo
// data in one step, and a clerk registers a new document through the
// registration window on it.

#include <gtest/gtest.h>

#include "host_fixture.h"
#include "host_process.h"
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

}  // namespace
}  // namespace velmora
