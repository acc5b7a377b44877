// The project's log: secrets never leave it, every entry is one line naming
// its origin, and its file stays bounded.

#include "platform/log/log.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/text/message.h"
#include "platform/text/text.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

// The cases show which keys are masked: Password, PWD, PGPASSWORD and ftp_password, in any letter
// case, with or without blanks around "=", and a quoted value is hidden whole. passport is left
// alone, and an empty value still becomes ***.
TEST(Log, PasswordLikeValuesNeverReachALine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Provider=VelmoraSQLite;Data Source=/a.db", "Provider=VelmoraSQLite;Data Source=/a.db"},
        {"Provider=pg;Host=h;User=u;Password=slaptas;Port=5",
         "Provider=pg;Host=h;User=u;Password=***;Port=5"},
        {"host=h password=\"sla ptas\" user=u", "host=h password=*** user=u"},
        {"PWD=x1;pwd = y2", "PWD=***;pwd = ***"},
        {"PGPASSWORD=abc tail", "PGPASSWORD=*** tail"},
        {"ftp_password=abc", "ftp_password=***"},
        {"a = b, passport=ok", "a = b, passport=ok"},
        {"no equals sign", "no equals sign"},
        {"Password=", "Password=***"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(log::without_secrets(in), out) << in;

    std::string seen;
    // set_sink returns the sink it replaces, and that sink is put back at once so other tests keep
    // the usual output; the sink receives the message already masked.
    const log::Sink previous = log::set_sink([&](log::Level, std::string_view m) { seen = m; });
    log::warning("connecting: Password=slaptas;User=u");
    log::set_sink(previous);
    EXPECT_EQ(seen, "connecting: Password=***;User=u");
}

// A value a file made megabytes long reaches a line by its start and end; a
// long password is hidden before the cut, never left without its key; a cut
// splits no letter.
TEST(Log, MegabytesLongValuesAreCut) {
    // The value is 1000 s's followed by LIKUTIS. Masking must happen before the cut, or part of
    // the password would survive in the kept start or end.
    const std::string password = "Password=" + std::string(1000, 's') + "LIKUTIS";
    const std::string letters(3'000'000, 'x');
    struct Case {
        std::string message;
        std::string end;  // how the line ends
    };
    // Each message is far longer than kLongestMessage; end is how the cut line must end, which
    // shows the tail is kept after an ellipsis.
    const Case cases[] = {
        {"cannot open database /pradzia" + text::repeat("ą", 2'000'000) + "pabaiga.db: no such file",
         "pabaiga.db: no such file"},
        {"Provider=pg;Database=" + std::string(300, 'd') + ";" + password, "dd;Password=***"},
        {"many words: " + text::repeat("žodis ", 1'000'000) + "pabaiga", "žodis pabaiga"},
        {"cannot open " + letters + " " + letters, "xxx"},
    };
    for (const auto& [message, end] : cases) {
        std::string seen;
        const log::Sink previous = log::set_sink([&](log::Level, std::string_view m) { seen = m; });
        log::warning(message);
        log::set_sink(previous);
        // Whatever the input size, the line stays under kLongestMessage plus 8 bytes and begins
        // with the message's own first 11 bytes.
        EXPECT_LT(seen.size(), text::kLongestMessage + 8) << message.substr(0, 40);
        EXPECT_EQ(seen.substr(0, 11), message.substr(0, 11));
        EXPECT_TRUE(seen.ends_with(end)) << seen.substr(0, 40);
        EXPECT_NE(seen.find("…"), std::string::npos) << message.substr(0, 40);
        // Valid UTF-8 shows that no two-byte ą, ž or ė was split by the cut.
        EXPECT_TRUE(text::is_valid_utf8(seen)) << message.substr(0, 40);
        EXPECT_EQ(seen.find("LIKUTIS"), std::string::npos);
        EXPECT_EQ(seen.find("sss"), std::string::npos);
    }
    // A message within the limit passes through unchanged, with no ellipsis.
    EXPECT_EQ(text::for_message("cannot open /a/b.db: busy"), "cannot open /a/b.db: busy");
}

TEST(Log, TheFileTakesEveryLineFromInfoUpAndTurnsOverAtItsSize) {
    testing::TempDir dir;
    const auto path = dir / "state" / "velmora.log";
    // A sink that drops everything keeps the 40 warnings out of the usual output, while the file
    // still receives them.
    const log::Sink previous = log::set_sink([](log::Level, std::string_view) {});
    // 400 is the most bytes one file may hold and 2 is the number of older files kept, as the
    // checks below bear out.
    log::set_file(path, 400, 2);
    // Debug ranks below info, so this entry reaches no file.
    log::write(log::Level::Debug, "not kept");
    // With the time and prefix, each line runs to dozens of bytes, so 40 lines far exceed the
    // 1,200 bytes that three files hold and the oldest lines must have been dropped.
    for (int i = 0; i < 40; ++i) log::warning("eilutė " + std::to_string(i) + " Password=slaptas");
    // An empty path closes the file, so every line has been written before the file is read back.
    log::set_file({});
    log::set_sink(previous);

    const auto text_of = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".1"));
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".2"));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".3")) << "only two old files are kept";
    for (const std::string suffix : {"", ".1", ".2"}) {
        const std::string text = text_of(path.string() + suffix);
        EXPECT_LE(text.size(), 400u) << suffix;
        EXPECT_EQ(text.find("slaptas"), std::string::npos) << suffix;
        EXPECT_EQ(text.find("not kept"), std::string::npos) << suffix;
    }
    // The newest entry, number 39, is in the current file, with its level and with the password
    // masked.
    EXPECT_NE(text_of(path).find("warning: eilutė 39 Password=***\n"), std::string::npos) << text_of(path);
}

// Logs of many hosts gathered in one place: every entry one line that says
// when, which process, which version and whose, an engine's several lines
// folded into it.
TEST(Log, EveryEntryIsOneLineNamingTimeProcessVersionAndUser) {
    testing::TempDir dir;
    const auto path = dir / "velmora.log";
    const log::Sink previous = log::set_sink([](log::Level, std::string_view) {});
    log::set_file(path);
    // Two lines of database text, the last ending in CR LF, must become one entry joined by " | ",
    // with the trailing break dropped.
    log::error(
        "database: ERROR:  duplicate key value violates unique constraint \"aux_items_pkey\"\n"
        "DETAIL:  Key (id)=(2) already exists.\r\n");
    // The empty line between the parts is dropped, not kept as an empty part.
    log::info("pirmas\n\nantras");
    log::set_file({});
    log::set_sink(previous);

    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::string user = getpwuid(geteuid())->pw_name;
    // After the 19-character time, each line carries the process id in brackets, the program name,
    // the build's version, the effective user and then the level.
    const std::string origin =
        " [" + std::to_string(getpid()) + "] velmora " VELMORA_TEST_VERSION " " + user + " ";
    const std::regex time(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
    const std::vector<std::string> said{
        "error: database: ERROR:  duplicate key value violates unique constraint \"aux_items_pkey\" | "
        "DETAIL:  Key "
        "(id)=(2) already exists.",
        "info: pirmas | antras"};
    ASSERT_EQ(lines.size(), said.size()) << "one line per entry";
    for (std::size_t i = 0; i < said.size(); ++i) {
        // substr(0, 19) is the time; everything after it must match exactly.
        EXPECT_TRUE(std::regex_match(lines[i].substr(0, 19), time)) << lines[i];
        EXPECT_EQ(lines[i].substr(19), origin + said[i]);
    }
}

}  // namespace
}  // namespace velmora
