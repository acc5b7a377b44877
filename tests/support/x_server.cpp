#include "support/x_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "platform/shell/process.h"
#include "support/patience.h"

namespace velmora::testing {

namespace {

int spawn(const std::vector<std::string>& argv, const std::string& display, int keep_fd = -1) {
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keep_fd) close(fd);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void stop(int& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

bool running(int pid) {
    return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0;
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
    close(out[1]);
    std::FILE* in = fdopen(out[0], "r");
    int number = -1;
    if (!in || std::fscanf(in, "%d", &number) != 1) number = -1;
    if (in) std::fclose(in);
    if (number < 0) {
        stop(server_);
        throw std::runtime_error("Xvfb did not start");
    }
    display_ = ":" + std::to_string(number);
    if (window_manager) start_window_manager();
    set_keyboard();
}

void XServer::start_window_manager() {
    manager_ = spawn({"openbox", "--sm-disable"}, display_);
    // The manager is there once it names itself on the root window.
    const auto deadline = std::chrono::steady_clock::now() + patience(std::chrono::seconds(20));
    for (;;) {
        shell::ProcessOptions o;
        o.timeout = patience(std::chrono::seconds(5));
        const auto r =
            shell::run({"env", "DISPLAY=" + display_, "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, o);
        if (r.exit_code == 0 && r.output.find("window id") != std::string::npos) break;
        if (!running(manager_) || std::chrono::steady_clock::now() > deadline) {
            stop(manager_);
            stop(server_);
            throw std::runtime_error("the openbox window manager did not start on " + display_);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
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

void XServer::kill_server() {
    if (server_ <= 0) return;
    kill(server_, SIGKILL);
    waitpid(server_, nullptr, 0);
    server_ = -1;
}

void XServer::xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {"env", "DISPLAY=" + display_, "xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    shell::ProcessOptions o;
    o.timeout = patience(std::chrono::seconds(20));
    const auto r = shell::run(argv, o);
    if (r.exit_code != 0) throw std::runtime_error("xdotool failed: " + r.output);
}

}  // namespace velmora::testing
