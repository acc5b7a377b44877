#pragma once
// Runs another program as a child process: never through a shell, so names
// and paths reach it as single arguments whatever characters they hold.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::shell {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ProcessOptions {
    std::chrono::seconds timeout{120};
    // Collect standard output and standard error into the result; otherwise
    // both go to /dev/null (for programs that hand work to long-lived ones,
    // which would keep a pipe open).
    bool capture_output = true;
    // On timeout the child's process group is killed; otherwise it is left
    // running and reaped in the background.
    bool kill_on_timeout = true;
};

struct ProcessResult {
    int exit_code = -1;  // -1 when it was killed by a signal or timed out
    bool timed_out = false;
    std::string output;  // standard output and standard error, interleaved
};

// The full path of a program found on PATH, if any.
std::optional<std::filesystem::path> find_program(std::string_view name);

// Starts argv[0] (looked up on PATH) with the remaining arguments and waits for
// it. The child gets this process's environment without LD_PRELOAD, so that a
// sanitizer runtime or test shim never leaks into it, and without the secrets
// a program may be handed in its environment (PGPASSWORD, VELMORA_CONNECTION,
// VELMORA_FTP_PASSWORD). Throws Error when the
// program cannot be started.
ProcessResult run(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// Starts the program as run() does, its output going nowhere, and returns at
// once: a thread of its own waits for it and hands `ended` its exit code (-1
// when a signal ended it), on that thread. Throws Error when the program
// cannot be started.
void start(const std::vector<std::string>& argv, std::function<void(int exit_code)> ended);

}  // namespace velmora::shell
