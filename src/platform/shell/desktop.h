#pragma once
// Handing a file to the desktop: open it with the program the user's desktop
// associates with its type, or send it to the printer. A service, so that
// tests and scenarios record what would have been shown or printed.

#include <filesystem>
#include <memory>

#include "platform/shell/process.h"

namespace velmora::shell {

class DesktopService {
  public:
    virtual ~DesktopService() = default;
    // Opens the file for the user; throws Error when no program could take it.
    virtual void open(const std::filesystem::path& file) = 0;
    // Sends the file to the default printer. False when no printer is set up;
    // throws Error when a set-up printer refused the job.
    virtual bool print(const std::filesystem::path& file) = 0;
};

// The service in use. The default one opens with xdg-open and prints with the
// print system's lp to its default destination.
DesktopService& desktop();
std::shared_ptr<DesktopService> set_desktop_service(std::shared_ptr<DesktopService> service);

}  // namespace velmora::shell
