// velmora-host on a database server that hangs: its backends, or the whole
// server, stopped (SIGSTOP) with their connections up, as with stuck storage
// or a link that drops packets, or a commit held up past the client's wait.
// A save waits a bounded time, then the clerk goes on or is told, and no
// call's work is done twice; a signal that ends the host ends it within
// seconds.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server_outage_fixture.h"

namespace velmora {
namespace {

// The server hangs under the save: the host's backends are stopped, their
// connections up, and nothing comes back. The save waits a bounded time, then
// takes the connection as lost, reconnects and saves, while the old backends
// are still stopped.
TEST_F(ServerOutage, ASaveOnAHangingServerEndsWithinTheWaitAndSaves) {
    std::vector<pid_t> backends;
    const pid_t host = start_save_on_hanging_server("Užstrigęs", backends);
    ASSERT_FALSE(backends.empty());
    const std::size_t click = testing::wait_for(out, "> click frm_reg_Registras.m_Issaugoti");
    const auto clicked = std::chrono::steady_clock::now();
    const std::size_t saved_at = testing::wait_for(out, "Naujas įrašas užregistruotas", click);
    const auto waited = std::chrono::steady_clock::now() - clicked;
    for (const pid_t backend : backends) ::kill(backend, SIGCONT);
    ASSERT_NE(saved_at, std::string::npos) << "the save still hangs\n"
                                           << testing::file_text(out).substr(0, 4000);
    EXPECT_LT(waited, std::chrono::seconds(60));
    ASSERT_EQ(testing::wait_host(host), 0) << testing::file_text(out);
    EXPECT_EQ(saved("Užstrigęs"), 1);
    EXPECT_EQ(reserved(), 0);
}

// Whether a client's bytes wait unread on an established connection to the
// server's `port` (/proc/net/tcp): a statement sent to a stopped backend.
bool bytes_wait_at(const std::string& port) {
    char wanted[8];
    std::snprintf(wanted, sizeof wanted, ":%04X", std::stoi(port));
    std::ifstream tcp("/proc/net/tcp");
    std::string line;
    std::getline(tcp, line);  // the heading
    while (std::getline(tcp, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues;
        fields >> slot >> local >> remote >> state >> queues;
        if (state == "01" && local.ends_with(wanted) && !queues.ends_with(":00000000")) return true;
    }
    return false;
}

// The parent of a process (/proc/PID/stat): a backend's is the server's
// postmaster.
pid_t parent_of(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string state;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

// SIGTERM while a save waits on a server that hangs (the host's backends
// stopped, the save's statement sent to them): the host ends within seconds,
// not at the statement's 30-second limit nor when the server answers. The
// save is given up, and its transaction rolled back once the server runs
// again; the window, closed as a person's close would, gives its number back
// on a connection of its own.
TEST_F(ServerOutage, ASignalEndsTheHostWhileASaveWaitsOnAHangingServer) {
    std::vector<pid_t> backends;
    const pid_t host = start_save_on_hanging_server("Nutrauktas", backends);
    ASSERT_FALSE(backends.empty());
    const std::size_t click = testing::wait_for(out, "> click frm_reg_Registras.m_Issaugoti");
    ASSERT_NE(click, std::string::npos);
    const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(20));
    while (!bytes_wait_at(server.port) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(bytes_wait_at(server.port)) << "the save sent nothing\n" << testing::file_text(out);

    const auto signalled = std::chrono::steady_clock::now();
    ::kill(host, SIGTERM);
    const int ended = testing::wait_host(host);
    const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count();
    for (const pid_t backend : backends) ::kill(backend, SIGCONT);
    RecordProperty("seconds_from_signal_to_end", std::to_string(took));
    EXPECT_EQ(ended, 128 + SIGTERM) << testing::file_text(out).substr(0, 4000);
    EXPECT_LT(took, 10.0) << "the host waited for the server";
    EXPECT_EQ(testing::file_text(out).find("BOX ", click), std::string::npos)
        << "nothing told as it ends\n"
        << testing::file_text(out).substr(click, 3000);

    // The stopped backends, running again, find their client gone and end.
    store::Database watcher = store::connect_server(server);
    const auto gone = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(60));
    const auto sessions = [&] {
        return watcher
            .scalar(
                "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = $1 AND application_name = 'velmora'"
                " AND pid <> pg_backend_pid()",
                {server.database})
            .to_long();
    };
    while (sessions() > 0 && std::chrono::steady_clock::now() < gone)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(sessions(), 0);
    EXPECT_EQ(saved("Nutrauktas"), 0) << "the save given up is rolled back";
    EXPECT_EQ(reserved(), 0) << "the window closed gave its number back";
}

// The whole server hangs under the save: the host's backends and the
// server's postmaster are stopped, so that a new connection hangs as well.
// The clerk is told the connection is lost once the save and the client's
// reconnects have waited their limits; once the server runs again, the same
// typed record saves.
TEST_F(ServerOutage, ASaveOnAServerThatHangsWholeTellsTheConnectionLoss) {
    const pid_t host = start(
        "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
        "type frm_reg_Registras.t_Antraste \"Visas užstrigęs\"\n"
        "show frm_reg_Registras t_Iraso_numeris\n" +
        busy() + "click frm_reg_Registras.m_Issaugoti\nshow frmRysysOff\n" + busy() +
        "click frm_reg_Registras.m_Issaugoti\nclose frm_reg_Registras\n");
    ASSERT_NE(testing::wait_for(out, "t_Iraso_numeris: text \""), std::string::npos)
        << testing::file_text(out);
    std::vector<pid_t> stopped = stop_backends(host);
    ASSERT_FALSE(stopped.empty());
    const pid_t postmaster = parent_of(stopped.front());
    ::kill(postmaster, SIGSTOP);
    stopped.push_back(postmaster);
    const std::size_t click = testing::wait_for(out, "> click frm_reg_Registras.m_Issaugoti");
    const auto clicked = std::chrono::steady_clock::now();
    std::size_t told = std::string::npos;
    const auto until = clicked + testing::patience(std::chrono::seconds(300));
    while ((told = testing::file_text(out).find("> show frmRysysOff", click)) == std::string::npos &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - clicked).count();
    for (const pid_t process : stopped) ::kill(process, SIGCONT);
    RecordProperty("seconds_to_the_message", std::to_string(waited));
    ASSERT_NE(told, std::string::npos) << testing::file_text(out).substr(0, 4000);
    EXPECT_LT(waited, 100.0) << "told only after every reconnect waited its limit";
    EXPECT_NE(testing::file_text(out).find("Nėra ryšio su DB serveriu", click), std::string::npos);
    ASSERT_EQ(testing::wait_host(host), 0) << testing::file_text(out).substr(0, 4000);
    EXPECT_EQ(saved("Visas užstrigęs"), 1);
    EXPECT_EQ(reserved(), 0);
}

// A server that holds a commit up past the client's wait (a synchronous
// standby gone away, storage stuck at the commit) while "Naujas" reserves the
// number. The client stops waiting; run again, the reservation would take the
// next number once the held commit went through and leave the first held
// after the window closed. The server says the held commit was stored: the
// window shows its number, and closed without a save leaves none held.
TEST_F(ServerOutage, AReservationWhoseCommitWasHeldUpLeavesNoNumberHeld) {
    {
        store::Database admin = store::connect_server(server);
        admin.execute_script(R"sql(
CREATE TABLE held_once (x INTEGER);
INSERT INTO held_once VALUES (1);
CREATE FUNCTION held_commit() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM held_once) THEN
        DELETE FROM held_once;
        PERFORM pg_sleep(40);
    END IF;
    RETURN NULL;
END $$;
CREATE CONSTRAINT TRIGGER held_commit AFTER INSERT ON entries DEFERRABLE INITIALLY DEFERRED
    FOR EACH ROW EXECUTE FUNCTION held_commit())sql");
    }
    const pid_t host = start(
        "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\nshow frm_reg_Registras t_Iraso_numeris\n"
        "answer no\nclose frm_reg_Registras\n");
    ASSERT_EQ(testing::wait_host(host), 0) << testing::file_text(out);
    const std::string transcript = testing::file_text(out);
    EXPECT_GT(testing::shown_number(transcript), 0) << "the held reservation is the window's";
    EXPECT_EQ(transcript.find("KLAIDA"), std::string::npos) << boxes(transcript);
    EXPECT_EQ(reserved(), 0) << boxes(transcript)
                             << testing::file_text((dir / "state" / "velmora" / "velmora.log").string());
}

}  // namespace
}  // namespace velmora
