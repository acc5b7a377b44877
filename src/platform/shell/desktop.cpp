#include "platform/shell/desktop.h"

namespace velmora::shell {

namespace {

class SystemDesktop : public DesktopService {
  public:
    void open(const std::filesystem::path& file) override {
        if (!find_program("xdg-open"))
            throw Error("No desktop opener (xdg-open) is installed to open " + file.string());
        // xdg-open may stay until the program it started ends; give it a few
        // seconds to fail and leave it running after that.
        ProcessOptions options;
        options.timeout = std::chrono::seconds(10);
        options.capture_output = false;
        options.kill_on_timeout = false;
        // An absolute path cannot be read as one of the opener's options.
        ProcessResult r = run({"xdg-open", std::filesystem::absolute(file).string()}, options);
        if (!r.timed_out && r.exit_code != 0)
            throw Error("The desktop could not open " + file.string() + " (xdg-open exit code " +
                        std::to_string(r.exit_code) + ")");
    }

    bool print(const std::filesystem::path& file) override {
        if (!find_program("lp") || !find_program("lpstat")) return false;
        ProcessOptions options;
        options.timeout = std::chrono::seconds(30);
        ProcessResult dest = run({"lpstat", "-d"}, options);
        if (dest.exit_code != 0 || dest.output.find("system default destination:") == std::string::npos)
            return false;
        ProcessResult r = run({"lp", "-n", "1", "--", file.string()}, options);
        if (r.exit_code != 0) throw Error("The printer refused " + file.string() + ": " + r.output);
        return true;
    }
};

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

}  // namespace velmora::shell
