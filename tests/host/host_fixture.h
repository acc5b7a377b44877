#pragma once
// velmora-host run as a user runs it, with its data, configuration and state
// folders in a temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/host_process.h"
#include "platform/shell/process.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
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
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        shell::ProcessResult r;
        if (started) r.exit_code = testing::wait_host(pid);
        r.output = testing::file_text(output);
        return r;
    }
    std::string script(const std::string& text) {
        std::ofstream(dir / "script.txt") << text;
        return dir.file("script.txt");
    }
};

}  // namespace velmora
