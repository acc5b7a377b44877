/*
 * Starts a headless Xvfb server on a display number it picks itself, optionally an openbox window
 * manager on that display, and sets the Lithuanian keyboard layout; xdotool calls are then run
 * against that display. Children are started by fork and exec with a chosen DISPLAY, their
 * standard streams sent to /dev/null or to a file. server_ and manager_ hold the child process
 * ids, -1 when none runs, and stop and kill_server reset them to -1. When openbox or setxkbmap
 * fails, the processes already started are stopped before throwing, since a constructor that
 * throws gets no destructor call.
 */
#include "support/x_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/shell/process.h"
#include "support/patience.h"

namespace velmora::testing {

namespace {

// `output_fd`, when given, takes the program's standard output and error.
int spawn(const std::vector<std::string>& argv, const std::string& display, int keep_fd = -1,
          int output_fd = -1) {
    // The child (pid 0) sets DISPLAY, redirects its streams, closes descriptors and execs; the
    // parent only returns the pid.
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        // An empty display keeps the inherited DISPLAY, as for Xvfb itself, which has no display
        // yet.
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(output_fd >= 0 ? output_fd : null, 1);
        dup2(output_fd >= 0 ? output_fd : null, 2);
        // Closing descriptors 3 to 255 keeps the child from holding the test's pipes and files
        // open; keep_fd survives because Xvfb writes its display number to it.
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keep_fd) close(fd);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails; _exit avoids running the parent's exit handlers and
        // flushing stdio buffers copied by fork, and 127 is the shell's code for a command not
        // found.
        _exit(127);
    }
    return pid;
}

// Reaps the child after SIGTERM so no zombie remains; setting pid to -1 makes a second stop, such
// as the destructor's after a failed start, do nothing.
void stop(int& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

std::string exit_text(int status) {
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    return "exit code " + std::to_string(WEXITSTATUS(status));
}

std::string file_text(const char* path) {
    std::string text;
    if (std::FILE* f = std::fopen(path, "r")) {
        char buffer[512];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, f)) text.append(buffer, n);
        std::fclose(f);
    }
    // Used for openbox's log file; an empty file reads as "no output" so the error message always
    // says something.
    return text.empty() ? "no output" : "output: " + text;
}

}  // namespace

XServer::XServer(int width, int height, bool window_manager) {
    for (const char* program : {"Xvfb", "openbox", "xdotool", "xprop", "setxkbmap"})
        if (!shell::find_program(program))
            throw std::runtime_error(std::string(program) + " is not installed (scripts/install-deps.sh)");
    // Xvfb picks a free display number and writes it to the pipe.
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(out[1]), "-screen", "0",
                     std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                    "", out[1]);
    // The parent closes its copy of the write end so that fscanf sees end of file, rather than
    // blocking, if Xvfb exits without writing a number.
    close(out[1]);
    std::FILE* in = fdopen(out[0], "r");
    int number = -1;
    // Any failure to open or parse leaves -1, which is taken as Xvfb not starting.
    if (!in || std::fscanf(in, "%d", &number) != 1) number = -1;
    if (in) std::fclose(in);
    if (number < 0) {
        stop(server_);
        throw std::runtime_error("Xvfb did not start");
    }
    // A number of 99 gives ":99".
    display_ = ":" + std::to_string(number);
    if (window_manager) start_window_manager();
    set_keyboard();
}

// The manager is there once it names itself on the root window.
bool XServer::window_manager_named() const {
    shell::ProcessOptions o;
    o.timeout = patience(std::chrono::seconds(5));
    const auto r =
        shell::run({"env", "DISPLAY=" + display_, "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, o);
    return r.exit_code == 0 && r.output.find("window id") != std::string::npos;
}

// On a busy machine openbox has now and then ended at once after its start
// (seen once in hundreds of starts, its words lost): it is started again, up
// to three times, and its own words name the failure when none took.
void XServer::start_window_manager() {
    // One deadline covers all three attempts together, not each one.
    const auto deadline = std::chrono::steady_clock::now() + patience(std::chrono::seconds(20));
    std::string ended;
    for (int attempt = 0; attempt < 3; ++attempt) {
        char path[] = "/tmp/velmora-openbox-XXXXXX";
        // openbox's output goes to this file so its own words can be reported if it exits; if
        // mkstemp fails, out is -1 and spawn sends the output to /dev/null.
        const int out = mkstemp(path);
        manager_ = spawn({"openbox", "--sm-disable"}, display_, -1, out);
        if (out >= 0) close(out);
        for (;;) {
            if (window_manager_named()) {
                unlink(path);
                return;
            }
            int status = 0;
            // WNOHANG polls without blocking; a return equal to manager_ means openbox has exited,
            // so it is reaped here, manager_ is cleared, and its status and output are kept in
            // ended for the next attempt or the final error.
            if (waitpid(manager_, &status, WNOHANG) == manager_) {
                manager_ = -1;
                ended = exit_text(status) + ", " + file_text(path);
                break;
            }
            // Openbox is still running but has not named itself in time, so both processes are
            // stopped before throwing.
            if (std::chrono::steady_clock::now() > deadline) {
                stop(manager_);
                stop(server_);
                unlink(path);
                throw std::runtime_error("the openbox window manager did not name itself on " + display_);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        unlink(path);
    }
    // Three early exits in a row: ended holds the last attempt's status and output.
    stop(server_);
    throw std::runtime_error("the openbox window manager did not start on " + display_ + " (" + ended + ")");
}

void XServer::set_keyboard() {
    // The clerk's keyboard: Lithuanian letters are keys of the layout, as
    // XTest types them.
    shell::ProcessOptions o;
    o.timeout = patience(std::chrono::seconds(20));
    const auto r = shell::run({"env", "DISPLAY=" + display_, "setxkbmap", "-layout", "lt"}, o);
    if (r.exit_code != 0) {
        stop(manager_);
        stop(server_);
        throw std::runtime_error("setxkbmap could not set the Lithuanian layout: " + r.output);
    }
}

XServer::~XServer() {
    stop(manager_);
    stop(server_);
}

// Unlike stop, SIGKILL gives Xvfb no chance to end its clients' connections in order; manager_ is
// left set, so the destructor still stops openbox later.
void XServer::kill_server() {
    if (server_ <= 0) return;
    kill(server_, SIGKILL);
    waitpid(server_, nullptr, 0);
    server_ = -1;
}

// Every run goes through env so that DISPLAY names this server rather than the one in the caller's
// environment.
void XServer::xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {"env", "DISPLAY=" + display_, "xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    shell::ProcessOptions o;
    o.timeout = patience(std::chrono::seconds(20));
    const auto r = shell::run(argv, o);
    if (r.exit_code != 0) throw std::runtime_error("xdotool failed: " + r.output);
}

}  // namespace velmora::testing
