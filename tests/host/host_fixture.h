#pragma once
// velmora-host run as a user runs it, with its data, configuration and state
// folders in a temporary folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/host_process.h"
#include "platform/shell/process.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/placed_host.h"
#include "support/temp_dir.h"

namespace velmora {

// Sets an environment variable for the life of the object (the host inherits it).
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> previous_;
};

// `count` letters more in the first register of the store file, in one
// write: a store large enough that its copy takes a while.
inline void add_letters(const std::string& file, int count) {
    store::Database db = store::open_database(file);
    store::Transaction tx(db, store::Transaction::Kind::Write);
    db.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1)"
        " INSERT INTO entries (company_id, register_id, registration_date, number_text, antraste)"
        " SELECT 1, (SELECT MIN(id) FROM registers), '2024-03-01', 'L-' || i, 'Laiškas ' || i FROM n",
        {count});
    tx.commit();
}

// The store file as a program still running leaves it on disk: `write` done
// on `from` and kept in its log (no checkpoint), then the file and its log
// copied to `to`, without the log's index.
inline void copy_with_write_in_log(const std::string& from, const std::string& to, const std::string& write) {
    store::Database clerk = store::open_database(from);
    clerk.execute_script("PRAGMA wal_autocheckpoint = 0");
    clerk.execute(write);
    std::filesystem::copy_file(from, to);
    std::filesystem::copy_file(from + "-wal", to + "-wal");
}

// No display for the hosts started meanwhile: the desktop cannot take a
// file, and the host names the folder where it kept it.
struct NoDisplay {
    std::optional<std::string> display, wayland;
    NoDisplay() {
        if (const char* d = std::getenv("DISPLAY")) display = d;
        if (const char* w = std::getenv("WAYLAND_DISPLAY")) wayland = w;
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
    }
    ~NoDisplay() {
        if (display) ::setenv("DISPLAY", display->c_str(), 1);
        if (wayland) ::setenv("WAYLAND_DISPLAY", wayland->c_str(), 1);
    }
    NoDisplay(const NoDisplay&) = delete;
    NoDisplay& operator=(const NoDisplay&) = delete;
};

struct Host : ::testing::Test {
    testing::TempDir dir;
    ScopedEnv data{"XDG_DATA_HOME", (dir / "data").string()};
    ScopedEnv config{"XDG_CONFIG_HOME", (dir / "config").string()};
    ScopedEnv state{"XDG_STATE_HOME", (dir / "state").string()};

    // The host started as a person's shell starts it, with this process's
    // whole environment (shell::run keeps the secret variables from the
    // programs it starts), its output and errors collected.
    shell::ProcessResult run(std::vector<std::string> args) {
        args.insert(args.begin(), VELMORA_HOST_PATH);
        const std::string output = dir.file("host-run.out");
        const pid_t pid = testing::spawn_program(std::move(args), output, true);
        shell::ProcessResult r;
        if (pid > 0) r.exit_code = testing::wait_host(pid);
        r.output = testing::file_text(output);
        return r;
    }
    // The host started as another clerk than root, whom file modes do not
    // stop: the temporary folder and all in it become that clerk's (nobody's),
    // but the files named in `kept_from_clerk`, which stay root's alone.
    shell::ProcessResult run_as_clerk(std::vector<std::string> args,
                                      const std::vector<std::filesystem::path>& kept_from_clerk = {}) {
        constexpr uid_t kNobody = 65534;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
            if (std::find(kept_from_clerk.begin(), kept_from_clerk.end(), entry.path()) ==
                kept_from_clerk.end())
                EXPECT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
        EXPECT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
        if (!program_) program_.emplace(VELMORA_HOST_PATH);
        args.insert(args.begin(),
                    {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/env",
                     "LD_LIBRARY_PATH=" + program_->libraries().string(), program_->program().string()});
        const std::string output = dir.file("host-run.out");
        const pid_t pid = testing::spawn_program(std::move(args), output, true);
        shell::ProcessResult r;
        if (pid > 0) r.exit_code = testing::wait_host(pid);
        r.output = testing::file_text(output);
        return r;
    }
    std::string script(const std::string& text) {
        std::ofstream(dir / "script.txt") << text;
        return dir.file("script.txt");
    }

  private:
    std::optional<testing::PlacedHost> program_;
};

}  // namespace velmora
