#pragma once
// Handing a file to the desktop: open it with the program the user's desktop
// associates with its type, or send it to the printer. A service, so that
// tests and scenarios record what would have been shown or printed.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/shell/process.h"

namespace velmora::shell {

class DesktopService {
  public:
    virtual ~DesktopService() = default;
    // Opens the file for the user; throws Error when no program could take it.
    // It may return before the desktop's program is up: a failure known only
    // later waits in take_open_failures().
    virtual void open(const std::filesystem::path& file) = 0;
    // Sends the file to the default printer. False when no printer is set up;
    // throws Error when a set-up printer refused the job.
    virtual bool print(const std::filesystem::path& file) = 0;
};

// The service in use. The default one opens with xdg-open and prints with the
// print system's lp to its default destination.
DesktopService& desktop();
std::shared_ptr<DesktopService> set_desktop_service(std::shared_ptr<DesktopService> service);

// An opening that failed after open() returned: the file, and why.
struct OpenFailure {
    std::filesystem::path file;
    std::string why;
};

// The failures of openings that became known after open() returned, oldest
// first, each once. Any thread may add one; `wake` is then called on the
// adding thread to have the user-interface thread collect them. A face that
// collects them sets `wake`; while none is set, the system's open() waits for
// the opener to fail, as nobody would hear of it later.
void add_open_failure(OpenFailure failure);
std::vector<OpenFailure> take_open_failures();
// Returns the previous wake.
std::function<void()> set_open_failure_wake(std::function<void()> wake);

}  // namespace velmora::shell
