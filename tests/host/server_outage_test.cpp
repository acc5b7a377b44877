// velmora-host on a database server that goes away and comes back at the
// worst moments of a clerk's work: in the middle of a save, while the window
// takes a new record's number, and in the middle of an import. Once the
// server is back the typed record saves, once, the workbook's rows are
// stored once each, and no reservation is left behind.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "orders_workbook.h"
#include "support/office_fixtures.h"

#include "server_outage_fixture.h"

namespace velmora {
namespace {

// The server stops while the save waits for the store: the save fails in
// flight. Once the server is back, "Išsaugoti" saves the same typed record.
TEST_F(ServerOutage, ASaveTheOutageBrokeSavesOnceTheServerIsBack) {
    const pid_t host = start(
        "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
        "type frm_reg_Registras.t_Antraste \"Nutrūkęs\"\n"
        "show frm_reg_Registras t_Iraso_numeris\n" +
        busy() + "click frm_reg_Registras.m_Issaugoti\nshow frmRysysOff\n" + busy() +
        "click frm_reg_Registras.m_Issaugoti\nclose frm_reg_Registras\n");
    ASSERT_NE(testing::wait_for(out, "t_Iraso_numeris: text \""), std::string::npos)
        << testing::file_text(out);
    // The save waits on the server until the server stops under it.
    ASSERT_NO_FATAL_FAILURE(stop_while_waiting_for_lock(host));
    restart_after(host, "> show frmRysysOff\n");
    ASSERT_EQ(testing::wait_host(host), 0) << testing::file_text(out);

    const std::string transcript = testing::file_text(out);
    EXPECT_NE(transcript.find("Nėra ryšio su DB serveriu"), std::string::npos) << transcript.substr(0, 4000);
    EXPECT_NE(transcript.find("Naujas įrašas užregistruotas"), std::string::npos)
        << transcript.substr(0, 4000);
    EXPECT_EQ(saved("Nutrūkęs"), 1);
    EXPECT_EQ(reserved(), 0) << "the window closed: no number stays held";
}

// The server is away when the clerk asks for a new record: no number can be
// taken, and the window says the connection is lost. The clerk types the
// record; once the server is back, "Išsaugoti" takes the number and saves.
TEST_F(ServerOutage, ARecordBegunWithoutTheServerSavesUnderANumberOnceItIsBack) {
    const pid_t host = start("start 1 NORQ\nshow frm_reg_Registras t_Iraso_numeris\n" + busy() +
                             "click frm_reg_Registras.v_Nauja\n"
                             "type frm_reg_Registras.t_Antraste \"Be serverio\"\nshow frmRysysOff\n" +
                             busy() +
                             "click frm_reg_Registras.m_Issaugoti\n"
                             "type frm_reg_Registras.t_Antraste \"Po jo\"\n"
                             "click frm_reg_Registras.m_Issaugoti\nclose frm_reg_Registras\n");
    ASSERT_NE(testing::wait_for(out, "t_Iraso_numeris: text"), std::string::npos) << testing::file_text(out);
    testing::with_host_stopped(host, [&] { cluster->stop(); });
    restart_after(host, "> show frmRysysOff\n");
    ASSERT_EQ(testing::wait_host(host), 0) << testing::file_text(out);

    const std::string transcript = testing::file_text(out);
    EXPECT_NE(transcript.find("Nėra ryšio su DB serveriu"), std::string::npos) << transcript.substr(0, 4000);
    EXPECT_EQ(transcript.find("Tuščias numerio laukelis"), std::string::npos) << transcript.substr(0, 4000);
    EXPECT_EQ(saved("Be serverio"), 1) << transcript.substr(0, 4000);
    EXPECT_EQ(saved("Po jo"), 1) << "the next record is numbered as ever";
    store::Database db = store::open_server_database(server);
    const auto numbers = db.query(
        "SELECT number_main FROM entries WHERE antraste IN ('Be serverio', 'Po jo') ORDER BY number_main");
    ASSERT_EQ(numbers.rows.size(), 2u);
    EXPECT_EQ(numbers.rows[1][0].to_long(), numbers.rows[0][0].to_long() + 1) << "no hole";
    EXPECT_EQ(reserved(), 0);
}

// The server goes away twice while the window takes a number: first under
// "Naujas", then under "Išsaugoti" (the record typed meanwhile has no number
// yet), each time while the number's reservation waits for the store's write
// lock. Once the server is back the clerk closes the window without saving:
// no number stays held. Another window then saves the record under the
// register's next number, so that no hole was left behind.
TEST_F(ServerOutage, TwoOutagesWhileTheWindowTakesANumberLeaveNoNumberHeld) {
    const std::string viewed = "show frm_reg_Registras t_Iraso_numeris\n";
    const std::string lost = "show frmRysysOff\n";
    const pid_t host = start("start 1 NORQ\n" + viewed + busy() + "click frm_reg_Registras.v_Nauja\n" + lost +
                             busy() + "type frm_reg_Registras.t_Antraste \"Dvi prarastys\"\n" + viewed +
                             busy() + "click frm_reg_Registras.m_Issaugoti\n" + lost + busy() +
                             "answer no\nclose frm_reg_Registras\n"
                             "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
                             "type frm_reg_Registras.t_Antraste \"Po dviejų\"\n"
                             "click frm_reg_Registras.m_Issaugoti\nclose frm_reg_Registras\n");
    std::size_t at = 0;
    for (int outage = 0; outage < 2; ++at, ++outage) {
        SCOPED_TRACE(outage);
        at = testing::wait_for(out, "> " + viewed, at);
        ASSERT_NE(at, std::string::npos) << testing::file_text(out);
        ASSERT_NE(testing::wait_for(out, kBusy, at), std::string::npos) << testing::file_text(out);
        // The reservation waits on the server until the server stops under it.
        ASSERT_NO_FATAL_FAILURE(stop_while_waiting_for_lock(host));
        at = testing::wait_for(out, "> " + lost, at);
        ASSERT_NE(at, std::string::npos) << testing::file_text(out);
        ASSERT_NE(testing::wait_for(out, kBusy, at), std::string::npos) << testing::file_text(out);
        testing::with_host_stopped(host, [&] { cluster->start(); });
    }
    ASSERT_EQ(testing::wait_host(host), 0) << boxes(testing::file_text(out));

    const std::string transcript = testing::file_text(out);
    EXPECT_EQ(occurrences(out, "Nėra ryšio su DB serveriu"), 2u) << "each outage told" << boxes(transcript);
    EXPECT_EQ(transcript.find("Tuščias numerio laukelis"), std::string::npos) << boxes(transcript);
    EXPECT_EQ(saved("Dvi prarastys"), 0) << "closed without saving";
    EXPECT_EQ(reserved(), 0) << "no number stays held";
    store::Database db = store::open_server_database(server);
    const auto after = db.query(
        "SELECT e.number_main, (SELECT MAX(o.number_main) FROM entries o WHERE o.register_id = e.register_id"
        " AND o.number_year = e.number_year AND o.id <> e.id) FROM entries e WHERE e.antraste = 'Po dviejų'");
    ASSERT_EQ(after.rows.size(), 1u);
    EXPECT_EQ(after.rows[0][0].to_long(), after.rows[0][1].to_long() + 1) << "no hole";
}

// A workbook of the orders register, one order a row.
std::string orders_workbook(const testing::TempDir& dir, int rows) {
    return testing::orders_workbook(dir, rows, std::to_string(store::local_now().year) + "-01-15", 100,
                                    "Importuotas");
}

// The answers an import of `workbook` asks for: no clearing, the warning,
// the file, the sheet question.
std::string import_lines(const std::string& workbook) {
    return "answer no ok\nfile \"" + workbook + "\"\nanswer ok\nclick frm_reg_Registras.m_Importas_is_xls\n";
}

// The server stops while an import writes its rows: nothing of it is stored.
// The clerk imports again while the server is still away, and the server
// comes back while that run writes: it stores nothing either, never a part.
// Once the server is back the same workbook is imported again and every row
// is stored, once. The connection-loss window stands after the first run (the
// server still away); it goes once a call gets through again, which may be
// before the second run ends.
TEST_F(ServerOutage, AnImportStoresEveryRowOrNoneThroughAnOutage) {
    constexpr int kRows = 3000;
    const std::string workbook = orders_workbook(dir, kRows);
    const std::string log_file = (dir / "state" / "velmora" / "velmora.log").string();
    const auto imported = [&] {
        store::Database db = store::open_server_database(server);
        return db.scalar("SELECT COUNT(*) FROM entries WHERE antraste LIKE 'Importuotas %' AND state = 1")
            .to_long();
    };
    const long before = [&] {
        store::Database db = store::open_server_database(server);
        return db.highest_id_given("entries");
    }();
    const std::string first_done = "show frmRysysOff\n";
    const std::string second_done = "show frm_reg_Registras m_Uzdaryti\n";
    const pid_t host =
        start("start 1 NORQ\n" + import_lines(workbook) + first_done + busy() + import_lines(workbook) +
              second_done + busy() + import_lines(workbook) + "close frm_reg_Registras\n");
    // The rows are being written once the entries' counter moves on (it is
    // no part of the import's transaction).
    {
        store::Database watcher = store::connect_server(server);
        const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(300));
        while (watcher.highest_id_given("entries") < before + 300 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_GE(watcher.highest_id_given("entries"), before + 300) << testing::file_text(out);
    }
    cluster->stop();
    // The second run meets the server away when it opens its transaction;
    // the server is back while it goes through its rows.
    const std::size_t first = testing::wait_for(out, "> " + first_done);
    ASSERT_NE(first, std::string::npos) << boxes(testing::file_text(out));
    const std::size_t opened = occurrences(log_file, "StoreTransaction");
    ASSERT_NE(testing::wait_for(out, "> click frm_reg_Registras.m_Importas_is_xls", first),
              std::string::npos);
    const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(300));
    while (occurrences(log_file, "StoreTransaction") == opened && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    cluster->start();
    const std::size_t second = testing::wait_for(out, "> " + second_done, first);
    ASSERT_NE(second, std::string::npos) << boxes(testing::file_text(out));
    ASSERT_NE(testing::wait_for(out, kBusy, second), std::string::npos);
    testing::with_host_stopped(host, [&] {
        EXPECT_EQ(imported(), 0) << "an import stores all its rows or none\n"
                                 << boxes(testing::file_text(out));
    });
    ASSERT_EQ(testing::wait_host(host), 0) << boxes(testing::file_text(out));

    const std::string transcript = testing::file_text(out);
    EXPECT_NE(transcript.find("Nėra ryšio su DB serveriu", first), std::string::npos) << boxes(transcript);
    EXPECT_EQ(transcript.find("eilutės įrašyti nepavyko", second), std::string::npos) << boxes(transcript);
    EXPECT_EQ(imported(), kRows) << boxes(transcript);
    store::Database db = store::open_server_database(server);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM (SELECT number_main FROM entries WHERE antraste LIKE "
                        "'Importuotas %' GROUP BY number_main HAVING COUNT(*) > 1) AS twice")
                  .to_long(),
              0)
        << "no row stored twice";
    EXPECT_EQ(reserved(), 0);
}

// The server goes away while the start waits for the store's write lock
// (another clerk holds it). The clerk is told the connection is lost, never
// that the register list holds no registers; the window, which could do
// nothing without its registers, does not stay. Once the server is back the
// next start works: a record typed then saves, once.
TEST_F(ServerOutage, AStartThatLosesTheServerGoesOnOnceItIsBack) {
    std::optional<store::Database> holder(store::connect_server(server));
    holder->execute_script("BEGIN; SELECT pg_advisory_xact_lock(7652100001)");
    const pid_t host = start("start 1 NORQ\nshow frmRysysOff\n" + busy() +
                             "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
                             "type frm_reg_Registras.t_Antraste \"Po paleidimo\"\n"
                             "click frm_reg_Registras.m_Issaugoti\nclose frm_reg_Registras\n");
    ASSERT_TRUE(wait_for_lock_waiter(server)) << testing::file_text(out);
    cluster->stop();
    holder.reset();
    restart_after(host, "> show frmRysysOff\n");
    ASSERT_EQ(testing::wait_host(host), 0) << testing::file_text(out).substr(0, 4000);

    const std::string transcript = testing::file_text(out);
    EXPECT_EQ(transcript.find("nėra elektroninių registrų"), std::string::npos) << boxes(transcript);
    EXPECT_NE(transcript.find("Nėra ryšio su DB serveriu"), std::string::npos) << boxes(transcript);
    EXPECT_NE(transcript.find("Naujas įrašas užregistruotas"), std::string::npos) << boxes(transcript);
    EXPECT_EQ(saved("Po paleidimo"), 1);
    EXPECT_EQ(reserved(), 0);
}

// The clerk keeps the register list beside the registration window. The
// server goes away (a restart, a failover) while the clerk works in the
// registration window, and the clerk steps back into the register list: it
// still lists the company's registers and starts no first register of an
// empty year. Once the server is back the clerk goes on choosing registers
// in it, and nothing was written.
TEST_F(ServerOutage, TheRegisterListKeepsItsRegistersThroughAnOutage) {
    store::Database before = store::open_server_database(server);
    const long registers = before.scalar("SELECT COUNT(*) FROM registers").to_long();
    const pid_t host = start("start 1 NORQ\nstart 2 NORQ\nfocus frm_reg_Registras.lv_Sarasas\n" + busy() +
                             "choose frm_reg_Registru_sarasas.lv_Sarasas 2\n"
                             "show frm_reg_Registru_sarasas lv_Sarasas\n" +
                             busy() +
                             "focus frm_reg_Registras.lv_Sarasas\n"
                             "choose frm_reg_Registru_sarasas.lv_Sarasas 3\n"
                             "show frm_reg_Registru_sarasas\n");
    ASSERT_NE(testing::wait_for(out, kBusy), std::string::npos) << testing::file_text(out);
    testing::with_host_stopped(host, [&] { cluster->stop(); });
    restart_after(host, "> show frm_reg_Registru_sarasas lv_Sarasas\n");
    ASSERT_EQ(testing::wait_host(host), 0) << testing::file_text(out).substr(0, 4000);

    const std::string transcript = testing::file_text(out);
    EXPECT_EQ(transcript.find("REFUSED"), std::string::npos) << transcript.substr(0, 4000);
    const std::size_t away = transcript.find("> show frm_reg_Registru_sarasas lv_Sarasas");
    ASSERT_NE(away, std::string::npos);
    const std::string listed_away = transcript.substr(away, transcript.find("\n> ", away) - away);
    EXPECT_NE(listed_away.find("lv_Sarasas: list, 13 rows"), std::string::npos) << listed_away;
    const std::size_t back = transcript.find("> show frm_reg_Registru_sarasas\n");
    ASSERT_NE(back, std::string::npos) << transcript.substr(0, 4000);
    const std::string list = transcript.substr(back);
    EXPECT_NE(list.find("v_Nauja: check [ ]"), std::string::npos) << list;
    EXPECT_NE(list.find("t_Pavadinimas: text \"Įsakymai dėl komandiruočių\""), std::string::npos) << list;
    EXPECT_NE(list.find("lv_Sarasas: list, 13 rows"), std::string::npos) << list;
    store::Database after = store::open_server_database(server);
    EXPECT_EQ(after.scalar("SELECT COUNT(*) FROM registers").to_long(), registers);
}

}  // namespace
}  // namespace velmora
