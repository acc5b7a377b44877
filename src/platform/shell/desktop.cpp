/*
 * Provides the default desktop service (xdg-open and lp) and the process-wide queue of failures
 * that become known late. open() watches xdg-open in the background when a wake callback is
 * registered; otherwise it waits up to ten seconds. Background watcher threads push failures
 * through add_open_failure, which calls the wake under the lock, and the user-interface thread
 * drains the queue with take_open_failures. The service in use is per thread, and desktop()
 * creates the default one on its first call in each thread.
 */
#include "platform/shell/desktop.h"

#include <mutex>
#include <utility>

namespace velmora::shell {

namespace {

// One instance for the whole process; the lock guards both the queue and the wake.
struct OpenFailures {
    std::mutex lock;
    std::vector<OpenFailure> waiting;
    std::function<void()> wake;
};

OpenFailures& open_failures() {
    static OpenFailures failures;
    return failures;
}

bool late_failures_collected() {
    OpenFailures& f = open_failures();
    const std::lock_guard hold(f.lock);
    return static_cast<bool>(f.wake);
}

std::string failure(const std::string& file, int exit_code) {
    return "The desktop could not open " + file + " (xdg-open exit code " + std::to_string(exit_code) + ")";
}

class SystemDesktop : public DesktopService {
  public:
    void open(const std::filesystem::path& file) override {
        if (!find_program("xdg-open"))
            throw Error("No desktop opener (xdg-open) is installed to open " + file.string());
        // An absolute path cannot be read as one of the opener's options.
        const std::vector<std::string> argv = {"xdg-open", std::filesystem::absolute(file).string()};
        // Decided once per call; a failure reported after the wake is cleared is still queued, but
        // nobody is woken.
        if (late_failures_collected()) {
            // xdg-open may stay until the program it started ends: watched in
            // the background, the window goes on meanwhile.
            start(argv, [file](int exit_code) {
                // Captures the file by value because the watcher thread outlives this call.
                if (exit_code != 0) add_open_failure({file, failure(file.string(), exit_code)});
            });
            return;
        }
        // Nobody would hear of a later failure: give xdg-open a few seconds
        // to fail and leave it running after that.
        ProcessOptions options;
        options.timeout = std::chrono::seconds(10);
        options.capture_output = false;
        options.kill_on_timeout = false;
        // With kill_on_timeout off, a timeout leaves xdg-open running, and a background thread
        // reaps it. Only a nonzero exit within ten seconds throws; exit code -1 means a signal
        // ended it.
        ProcessResult r = run(argv, options);
        if (!r.timed_out && r.exit_code != 0) throw Error(failure(file.string(), r.exit_code));
    }

    bool print(const std::filesystem::path& file) override {
        if (!find_program("lp") || !find_program("lpstat")) return false;
        ProcessOptions options;
        options.timeout = std::chrono::seconds(30);
        ProcessResult dest = run({"lpstat", "-d"}, options);
        // Without the phrase "system default destination:" in the output, no default printer is
        // assumed and false is returned.
        if (dest.exit_code != 0 || dest.output.find("system default destination:") == std::string::npos)
            return false;
        // "--" ends the options, so a file named like "-x" reaches lp as a file; "-n 1" asks for
        // one copy.
        ProcessResult r = run({"lp", "-n", "1", "--", file.string()}, options);
        if (r.exit_code != 0) throw Error("The printer refused " + file.string() + ": " + r.output);
        return true;
    }
};

// Thread-local: set_desktop_service on one thread leaves every other thread's service as it was.
thread_local std::shared_ptr<DesktopService> current;

}  // namespace

DesktopService& desktop() {
    if (!current) current = std::make_shared<SystemDesktop>();
    return *current;
}

std::shared_ptr<DesktopService> set_desktop_service(std::shared_ptr<DesktopService> service) {
    auto previous = std::move(current);
    current = std::move(service);
    return previous;
}

void add_open_failure(OpenFailure failure) {
    OpenFailures& f = open_failures();
    const std::lock_guard hold(f.lock);
    f.waiting.push_back(std::move(failure));
    if (f.wake) f.wake();  // under the lock: the waker's owner cannot go meanwhile
}

std::vector<OpenFailure> take_open_failures() {
    OpenFailures& f = open_failures();
    const std::lock_guard hold(f.lock);
    // Exchanging with an empty vector leaves the queue empty, so each failure is returned once.
    return std::exchange(f.waiting, {});
}

std::function<void()> set_open_failure_wake(std::function<void()> wake) {
    OpenFailures& f = open_failures();
    const std::lock_guard hold(f.lock);
    return std::exchange(f.wake, std::move(wake));
}

}  // namespace velmora::shell
