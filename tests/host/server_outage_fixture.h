#pragma once
// velmora-host on a private database server that the test stops, starts, or
// holds still under it at the worst moments of a clerk's work; the transcript
// and the server's rows read after each step.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host_fixture.h"
#include "host_process.h"
#include "store/provider/postgres_provider.h"
#include "store/sql/database.h"
#include "store/values.h"
#include "support/pg_cluster.h"

namespace velmora {

struct ServerOutage : Host {
    static inline const std::string kBusy = "show frm_reg_Registras t_Antraste\n";

    // Lines that keep the host busy while the test changes the server under it.
    static std::string busy() {
        std::string text;
        for (int i = 0; i < 20000; ++i) text += kBusy;
        return text;
    }

    // The message boxes of a transcript, one a line.
    static std::string boxes(const std::string& transcript) {
        std::string found;
        for (std::size_t at = transcript.find("BOX "); at != std::string::npos;
             at = transcript.find("BOX ", at + 1))
            found += transcript.substr(at, transcript.find('\n', at) - at) + "\n";
        return found;
    }

    // Occurrences of `text` in a file.
    static std::size_t occurrences(const std::string& file, const std::string& text) {
        const std::string all = testing::file_text(file);
        std::size_t n = 0;
        for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }

    // Polls the server until a session waits for the store's write lock.
    static bool wait_for_lock_waiter(const store::ServerAddress& server) {
        store::Database watcher = store::connect_server(server);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < until) {
            if (watcher.scalar("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted")
                    .to_long() > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::unique_ptr<testing::PgCluster> cluster = testing::PgCluster::start_private();
    store::ServerAddress server = cluster->create_demo_database(store::local_now().year);
    std::string out = dir.file("outage.out");

    pid_t start(const std::string& text) { return start(text, server); }
    pid_t start(const std::string& text, const store::ServerAddress& to) {
        std::ofstream(dir / "outage.txt") << text;
        return testing::start_host(store::postgres_connection_string(to), dir.file("outage.txt"), out);
    }
    // Once the transcript shows `marker` and the host is busy after it, the
    // server is started again under the held host.
    void restart_after(pid_t host, const std::string& marker) {
        const std::size_t at = testing::wait_for(out, marker);
        ASSERT_NE(testing::wait_for(out, kBusy, at), std::string::npos) << testing::file_text(out);
        testing::with_host_stopped(host, [&] { cluster->start(); });
    }
    // The saved records with the title, and the reservations left.
    long saved(const std::string& title) {
        store::Database db = store::open_server_database(server);
        return db.scalar("SELECT COUNT(*) FROM entries WHERE antraste = $1 AND state = 1", {title}).to_long();
    }
    long reserved() {
        store::Database db = store::open_server_database(server);
        return db.scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long();
    }
    // The server stops while the host waits for the store's write lock, which
    // the test holds (taken while the host is held, so that the host meets it).
    void stop_while_waiting_for_lock(pid_t host) {
        std::optional<store::Database> holder;
        testing::with_host_stopped(host, [&] {
            holder.emplace(store::connect_server(server));
            holder->execute_script("BEGIN; SELECT pg_advisory_xact_lock(7652100001)");
        });
        ASSERT_TRUE(wait_for_lock_waiter(server)) << testing::file_text(out);
        cluster->stop();
    }
    // A host that types a new record titled `title` and, after the busy
    // lines, saves it and closes; its backends are stopped once the record's
    // number is shown. Their process IDs.
    pid_t start_save_on_hanging_server(const std::string& title, std::vector<pid_t>& backends) {
        const pid_t host = start(
            "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
            "type frm_reg_Registras.t_Antraste \"" +
            title +
            "\"\n"
            "show frm_reg_Registras t_Iraso_numeris\n" +
            busy() + "click frm_reg_Registras.m_Issaugoti\nclose frm_reg_Registras\n");
        EXPECT_NE(testing::wait_for(out, "t_Iraso_numeris: text \""), std::string::npos)
            << testing::file_text(out);
        backends = stop_backends(host);
        return host;
    }
    // The host's server backends stopped (SIGSTOP) while the host is held:
    // their connections stay up and nothing comes back, as on a server that
    // hangs. Their process IDs.
    std::vector<pid_t> stop_backends(pid_t host) {
        std::vector<pid_t> backends;
        testing::with_host_stopped(host, [&] {
            store::Database admin = store::connect_server(server);
            const auto rows = admin.query(
                "SELECT pid FROM pg_stat_activity WHERE datname = $1 AND application_name = 'velmora'"
                " AND pid <> pg_backend_pid()",
                {server.database});
            for (const auto& row : rows.rows) backends.push_back(static_cast<pid_t>(row[0].to_long()));
            for (const pid_t backend : backends) ::kill(backend, SIGSTOP);
        });
        return backends;
    }
};

}  // namespace velmora
