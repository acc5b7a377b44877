// A host started on a display, as the desktop's menu starts it: no one reads
// its output, so what the component notes goes to its log alone, not to the
// output as a transcript's NOTE lines.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "host/host_fixture.h"
#include "host/host_process.h"
#include "support/patience.h"
#include "support/x_server.h"

namespace velmora {
namespace {

using DisplayNotes = Host;

TEST_F(DisplayNotes, WhatTheComponentNotesOnADisplayGoesToTheLogAlone) {
    // A settings file with a byte no text has: the component notes that it
    // goes on with the default date format, and tells the person in a box.
    const std::filesystem::path settings = dir / "config" / "velmora" / "settings" / "velmora.ini";
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings, std::ios::binary) << "[Intl]\nsShortDate=yyyy-MM-dd \xA1\n";

    testing::XServer x;
    const std::string out = dir.file("host.out");
    const pid_t host =
        testing::spawn_program({VELMORA_HOST_PATH}, out, true,
                               testing::environment_with({"DISPLAY=" + x.display(), "QT_QPA_PLATFORM=xcb"}));
    ASSERT_GT(host, 0);
    // On the screen: the box that tells of the file, or the window behind it.
    const auto on_screen = [&] {
        try {
            x.xdotool({"search", "--onlyvisible", "--pid", std::to_string(host), "--name", "."});
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const auto until = std::chrono::steady_clock::now() + testing::patience(std::chrono::seconds(60));
    while (!on_screen() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const bool shown = on_screen();
    ::kill(host, SIGTERM);
    EXPECT_EQ(testing::wait_host(host), 128 + SIGTERM) << testing::file_text(out);
    ASSERT_TRUE(shown) << testing::file_text(out);

    const std::string log = testing::file_text((dir / "state" / "velmora" / "velmora.log").string());
    EXPECT_NE(log.find("Trumpos_datos_formatas"), std::string::npos) << "noted in the log:\n" << log;
    EXPECT_EQ(testing::file_text(out).find("NOTE"), std::string::npos) << testing::file_text(out);
}

}  // namespace
}  // namespace velmora
