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
    std::string script(const std::string& text) {
        std::ofstream(dir / "script.txt") << text;
        return dir.file("script.txt");
    }
};

}  // namespace velmora
