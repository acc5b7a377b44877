#include "x_display.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace velmora::testing {

XDisplay& x_display() {
    static XDisplay d;
    return d;
}

namespace {

class OnXvfb : public ::testing::Environment {
  public:
    void SetUp() override {
        XDisplay& d = x_display();
        // A screen of another size when asked for (the fitting test runs
        // this program again for each laptop screen).
        int width = 1280, height = 1024;
        if (const char* size = std::getenv("VELMORA_TEST_SCREEN"))
            std::sscanf(size, "%dx%d", &width, &height);
        // A bare X server without a window manager when asked for (the
        // placing test runs this program again so).
        const bool manager = std::getenv("VELMORA_TEST_NO_WINDOW_MANAGER") == nullptr;
        try {
            d.server = std::make_unique<XServer>(width, height, manager);
        } catch (const std::exception& e) {
            d.failure = e.what();
            return;
        }
        setenv("DISPLAY", d.server->display().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        qputenv("QT_QPA_PLATFORM", "xcb");
        d.app = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override {
        x_display().app.reset();
        x_display().server.reset();
    }

  private:
    int argc_ = 1;
    char name_[13] = "test_desktop";
    char* argv_[2] = {name_, nullptr};
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new OnXvfb);

}  // namespace
}  // namespace velmora::testing
