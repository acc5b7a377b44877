// velmora-host on a database server: an empty server database gets the demo
// data in one step, and a clerk registers a new document through the
// registration window on it.

#include <gtest/gtest.h>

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
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM entries WHERE antraste = $1 AND state = 1", {title}).to_long(), 1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM companies").to_long(), 1) << "the demo data, written once";
}

}  // namespace
}  // namespace velmora
