#pragma once
// velmora-host started as a process of its own on a scenario file, its
// transcript written to a file: for the tests where several hosts share one
// store, or where a host is killed.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include "support/patience.h"

extern char** environ;

namespace velmora::testing {

// This process's environment with `overrides` ("NAME=value") in place of
// the variables they name.
inline std::vector<std::string> environment_with(const std::vector<std::string>& overrides) {
    std::vector<std::string> env = overrides;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('=') + 1);
        if (std::none_of(overrides.begin(), overrides.end(),
                         [&](const std::string& v) { return v.starts_with(name); }))
            env.push_back(entry);
    }
    return env;
}

// Starts `args` (the program first) with no input and this process's whole
// environment, or `env` when given; its output goes to `output`, and its
// errors too when `errors_too` (else into OUTPUT.err). The process, or -1.
inline pid_t spawn_program(std::vector<std::string> args, const std::string& output, bool errors_too,
                           std::vector<std::string> env = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Without `errors_too` the host's standard error is kept beside its
    // output (OUTPUT.err), for a test to show when the host ended early.
    if (errors_too)
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, (output + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (auto& a : strings) out.push_back(a.data());
        out.push_back(nullptr);
        return out;
    };
    std::vector<char*> argv = pointers(args), envp = pointers(env);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.empty() ? environ : envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Starts the host on `script` against `connection` with the further
// `options`; its output goes to `transcript`.
inline pid_t start_host(const std::string& connection, const std::string& script,
                        const std::string& transcript, const std::vector<std::string>& options = {}) {
    std::vector<std::string> args{VELMORA_HOST_PATH, "--text",   "--connection",
                                  connection,        "--script", script};
    args.insert(args.end() - 2, options.begin(), options.end());
    return spawn_program(std::move(args), transcript, false);
}

// The record number a transcript's picture shows in the number box; 0 when none.
inline int shown_number(const std::string& transcript) {
    static const std::string kBox = "t_Iraso_numeris: text \"";
    const std::size_t at = transcript.find(kBox);
    if (at == std::string::npos) return 0;
    std::size_t end = at + kBox.size();
    while (end < transcript.size() && transcript[end] >= '0' && transcript[end] <= '9') ++end;
    const std::string digits = transcript.substr(at + kBox.size(), end - at - kBox.size());
    return digits.empty() || end >= transcript.size() || transcript[end] != '"' ? 0 : std::stoi(digits);
}

// The host's exit code; -1 when it did not end by itself.
inline int wait_host(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

inline std::string file_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Held still while the test does what it names, so that the host meets the
// store or the server as the test left it.
inline void with_host_stopped(pid_t host, const std::function<void()>& act) {
    ::kill(host, SIGSTOP);
    act();
    ::kill(host, SIGCONT);
}

// Waits until the transcript holds `text` (after `from`); its place.
inline std::size_t wait_for(const std::string& transcript, const std::string& text, std::size_t from = 0) {
    const auto until = std::chrono::steady_clock::now() + patience(std::chrono::seconds(60));
    std::size_t at = std::string::npos;
    while ((at = file_text(transcript).find(text, from)) == std::string::npos &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return at;
}

}  // namespace velmora::testing
