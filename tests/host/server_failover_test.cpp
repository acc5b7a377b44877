// velmora-host on a server with a streaming standby, named together for a
// failover as organisations run them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server_outage_fixture.h"

namespace velmora {
namespace {

// An organisation's failover: a streaming standby beside the server, both
// named in the connection with target_session_attrs=read-write. The server
// stops while the clerk types a record; the clerk is told the connection is
// lost (the standby takes no writes) until the standby is promoted, and then
// goes on there: the typed record saves under the number its window showed,
// the next one under the number after it, and no number stays held.
TEST_F(ServerOutage, AFailoverToThePromotedStandbyLosesNothing) {
    const std::unique_ptr<testing::PgCluster> standby = cluster->start_standby();
    const store::ServerAddress promoted = standby->address(server.database);
    store::ServerAddress both = server;
    both.host = server.host + "," + promoted.host;
    both.port = server.port + "," + promoted.port;
    both.options.emplace_back("target_session_attrs", "read-write");
    const pid_t host = start(
        "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
        "type frm_reg_Registras.t_Antraste \"Prieš perjungimą\"\n"
        "show frm_reg_Registras t_Iraso_numeris\n" +
            busy() + "click frm_reg_Registras.m_Issaugoti\nshow frmRysysOff\n" + busy() +
            "click frm_reg_Registras.m_Issaugoti\n"
            "type frm_reg_Registras.t_Antraste \"Po perjungimo\"\n"
            "click frm_reg_Registras.m_Issaugoti\nclose frm_reg_Registras\n",
        both);
    ASSERT_NE(testing::wait_for(out, "t_Iraso_numeris: text \""), std::string::npos)
        << testing::file_text(out);
    const int shown = testing::shown_number(testing::file_text(out));
    // A fast stop sends the standby all the server wrote, the window's
    // reservation with it.
    testing::with_host_stopped(host, [&] { cluster->stop(); });
    const std::size_t lost = testing::wait_for(out, "> show frmRysysOff\n");
    ASSERT_NE(lost, std::string::npos) << testing::file_text(out);
    ASSERT_NE(testing::wait_for(out, kBusy, lost), std::string::npos) << testing::file_text(out);
    testing::with_host_stopped(host, [&] { standby->promote(); });
    ASSERT_EQ(testing::wait_host(host), 0) << testing::file_text(out);

    const std::string transcript = testing::file_text(out);
    EXPECT_NE(transcript.find("Nėra ryšio su DB serveriu"), std::string::npos) << boxes(transcript);
    EXPECT_EQ(occurrences(out, "Naujas įrašas užregistruotas"), 2u) << boxes(transcript);
    server = promoted;
    EXPECT_EQ(saved("Prieš perjungimą"), 1);
    EXPECT_EQ(saved("Po perjungimo"), 1);
    store::Database db = store::open_server_database(promoted);
    const auto numbers = db.query(
        "SELECT number_main FROM entries WHERE antraste IN ('Prieš perjungimą', 'Po perjungimo')"
        " ORDER BY id");
    ASSERT_EQ(numbers.rows.size(), 2u);
    EXPECT_EQ(numbers.rows[0][0].to_long(), shown) << "saved under the number the window showed";
    EXPECT_EQ(numbers.rows[1][0].to_long(), shown + 1) << "no hole";
    EXPECT_EQ(reserved(), 0);
}

}  // namespace
}  // namespace velmora
