/*
 * Starts child processes with posix_spawn, never through a shell. find_program resolves argv[0] on
 * PATH. spawn sets up every child the same way: input from /dev/null, output into a pipe or
 * /dev/null, a process group of its own, an empty signal mask, SIGPIPE at default, and the
 * environment minus the withheld names. run waits against a deadline, reading the pipe when output
 * is captured, then kills the group or leaves a detached reaper. start detaches a thread that
 * waits for the child and hands its exit code to a callback.
 */
#include "platform/shell/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

extern char** environ;

namespace velmora::shell {

namespace {

// What no child inherits: the preloaded libraries (a sanitizer runtime, a
// test shim) and every secret the program may have been handed in its
// environment (the server's password, a connection string that may hold one,
// the FTP password), since a child's environment is readable by whatever that
// child starts in turn.
constexpr std::string_view kWithheld[] = {"LD_PRELOAD", "PGPASSWORD", "VELMORA_CONNECTION",
                                          "VELMORA_FTP_PASSWORD"};

bool withheld(std::string_view entry) {
    // The name is the text before the first "="; an entry without "=" is compared whole.
    const std::string_view name = entry.substr(0, entry.find('='));
    return std::find(std::begin(kWithheld), std::end(kWithheld), name) != std::end(kWithheld);
}

// The environment for a child: ours, less what it must not inherit.
std::vector<std::string> child_environment() {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e)
        if (!withheld(*e)) env.emplace_back(*e);
    return env;
}

// The pointers point into the strings' buffers, so the strings must outlive the spawn and must not
// change. The trailing nullptr ends the list, as argv and envp require.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Owns the spawn attributes and file actions for the lifetime of one spawn.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

int exit_code_of(int status) {
    // A child ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<std::filesystem::path> find_program(std::string_view name) {
    // A name containing a slash is taken as a path and is not searched for; a relative one is
    // resolved against the working folder.
    if (name.find('/') != std::string_view::npos) {
        std::filesystem::path p(name);
        if (access(p.c_str(), X_OK) == 0) return p;
        return std::nullopt;
    }
    const char* path = std::getenv("PATH");
    // The built-in list applies only when PATH is unset. A set but empty PATH finds nothing, and
    // empty components are skipped rather than read as the working folder.
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        auto colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        if (dir.empty()) continue;
        std::filesystem::path candidate = std::filesystem::path(dir) / name;
        // Directories can pass X_OK, so they are excluded.
        if (access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
            return candidate;
    }
    return std::nullopt;
}

namespace {

// Starts the child in a process group of its own (so that a timeout ends the
// helpers it starts too), its output into `output_fd` or, at -1, nowhere.
pid_t spawn(const std::vector<std::string>& argv, int output_fd) {
    if (argv.empty()) throw Error("No program to run");
    auto program = find_program(argv[0]);
    if (!program) throw Error("Program not found: " + argv[0]);

    SpawnSetup setup;
    // Input comes from /dev/null, so a child never waits for terminal input.
    posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    if (output_fd >= 0) {
        posix_spawn_file_actions_adddup2(&setup.actions, output_fd, 1);
        posix_spawn_file_actions_adddup2(&setup.actions, output_fd, 2);
    } else {
        posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
        // Without an output descriptor, standard error is copied from the /dev/null just opened as
        // standard output.
        posix_spawn_file_actions_adddup2(&setup.actions, 1, 2);
    }
    sigset_t no_signals;
    sigemptyset(&no_signals);
    sigset_t default_signals;
    sigemptyset(&default_signals);
    // SIGPIPE is reset to its default and the mask emptied, so the child does not inherit this
    // process's ignored or blocked signals.
    sigaddset(&default_signals, SIGPIPE);
    posix_spawnattr_setsigmask(&setup.attr, &no_signals);
    posix_spawnattr_setsigdefault(&setup.attr, &default_signals);
    // Group 0 makes the child's pid its group id, so kill(-pid) reaches it and everything it
    // starts.
    posix_spawnattr_setpgroup(&setup.attr, 0);
    posix_spawnattr_setflags(&setup.attr,
                             POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // A copy, because pointers needs writable buffers.
    std::vector<std::string> args = argv;
    std::vector<std::string> env = child_environment();
    auto arg_ptrs = pointers(args);
    auto env_ptrs = pointers(env);
    pid_t pid = -1;
    const int rc =
        posix_spawn(&pid, program->c_str(), &setup.actions, &setup.attr, arg_ptrs.data(), env_ptrs.data());
    // posix_spawn returns the error number instead of setting errno.
    if (rc != 0) throw Error("Cannot start " + argv[0] + ": " + std::strerror(rc));
    return pid;
}

}  // namespace

void start(const std::vector<std::string>& argv, std::function<void(int exit_code)> ended) {
    const pid_t pid = spawn(argv, -1);
    std::thread([pid, ended = std::move(ended)] {
        int status = 0;
        // Retries on EINTR; any other wait error returns without calling `ended`.
        while (waitpid(pid, &status, 0) < 0)
            if (errno != EINTR) return;
        if (ended) ended(exit_code_of(status));
    }).detach();
}

ProcessResult run(const std::vector<std::string>& argv, const ProcessOptions& options) {
    if (argv.empty()) throw Error("No program to run");
    // Checked before the pipe exists, so a missing program throws without opening descriptors.
    if (!find_program(argv[0])) throw Error("Program not found: " + argv[0]);

    int pipe_fds[2] = {-1, -1};
    // O_CLOEXEC keeps the pipe out of every other child; dup2 in spawn gives this child only its
    // copies as descriptors 1 and 2.
    if (options.capture_output && pipe2(pipe_fds, O_CLOEXEC) != 0)
        throw Error(std::string("Cannot create a pipe: ") + std::strerror(errno));
    pid_t pid = -1;
    try {
        pid = spawn(argv, options.capture_output ? pipe_fds[1] : -1);
    } catch (const Error&) {
        if (options.capture_output) {
            close(pipe_fds[0]);
            close(pipe_fds[1]);
        }
        throw;
    }
    // The parent must close its write end, or read would never return 0 after the child and its
    // helpers close theirs.
    if (options.capture_output) close(pipe_fds[1]);

    ProcessResult result;
    auto deadline = std::chrono::steady_clock::now() + options.timeout;
    auto remaining_ms = [&] {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        // Each poll waits at most 1000 ms, so the deadline is checked at least once a second; it
        // waits 0 ms once the deadline has passed.
        return left.count() > 0 ? static_cast<int>(std::min<long long>(left.count(), 1000)) : 0;
    };

    if (options.capture_output) {
        char buffer[4096];
        bool open = true;
        while (open) {
            if (std::chrono::steady_clock::now() >= deadline) {
                result.timed_out = true;
                break;
            }
            pollfd pfd{pipe_fds[0], POLLIN, 0};
            int ready = poll(&pfd, 1, remaining_ms());
            if (ready < 0 && errno == EINTR) continue;
            // A poll that timed out loops back to the deadline check.
            if (ready <= 0) continue;
            ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
            // read returning 0 (end of output) or a non-EINTR error ends reading; the exit status
            // is collected below.
            if (n > 0)
                result.output.append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                open = false;
        }
        close(pipe_fds[0]);
    }

    int status = 0;
    // Skipped when reading already hit the deadline. Otherwise checks the child every 20 ms
    // without blocking until it ends or the deadline passes.
    while (!result.timed_out) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            result.exit_code = exit_code_of(status);
            return result;
        }
        if (done < 0 && errno != EINTR)
            throw Error(std::string("Lost the child process: ") + std::strerror(errno));
        if (std::chrono::steady_clock::now() >= deadline) {
            result.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    if (options.kill_on_timeout) {
        // The negative pid signals the whole group. The wait then reaps the child, and exit_code
        // stays -1.
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
    } else {
        // The detached thread reaps the child whenever it ends, so none is left unreaped.
        std::thread([pid] {
            int ignored = 0;
            waitpid(pid, &ignored, 0);
        }).detach();
    }
    return result;
}

}  // namespace velmora::shell
