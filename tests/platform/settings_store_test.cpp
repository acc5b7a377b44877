/*
 * Tests the INI settings store, which keeps values by application, section and key, matched
 * without regard to case, in one file per application inside the config folder. The
 * ScopedConfigFolder fixture points the store at a temporary folder for each test, and
 * settings_file maps an application name to its file there. The tests cover round trips of any
 * text, escaping of application names, refusal of empty names, leaving the old file in place when
 * a write fails, unreadable files, saves from many threads, reading a large file once and the
 * base-directory rules for the folder.
 */
#include "platform/settings/store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "platform/settings/error.h"
#include "support/temp_dir.h"

namespace settings = velmora::settings;
using settings::get_setting;
using settings::save_setting;
using settings::SettingsError;

namespace {

class SettingsStore : public ::testing::Test {
  protected:
    velmora::testing::ScopedConfigFolder config;

    // Lists bare file names in the settings folder, so a test can check that no temporary or stray
    // files were left behind.
    std::vector<std::filesystem::path> files_in_settings_folder() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(config.path() / "settings"))
            out.push_back(e.path().filename());
        return out;
    }
};

std::string read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST_F(SettingsStore, KeepsValuesInAnIniFileMatchedWithoutCase) {
    EXPECT_EQ(get_setting("Norq", "PARAMETRAI", "ProgresasTipas", "1"), "1");
    save_setting("Norq", "PARAMETRAI", "ProgresasTipas", "0");
    save_setting("Norq", "PARAMETRAI", "APLINKASP_ON", "1");
    save_setting("Norq", "Šaknis", "Ūkis", "ąčęėįšųūž");
    // The names differ only in case, so this overwrites ProgresasTipas; the file keeps the
    // spelling that was saved first, as the byte check below shows.
    save_setting("NORQ", "parametrai", "progresastipas", "2");  // the same setting

    EXPECT_EQ(get_setting("norq", "Parametrai", "PROGRESASTIPAS"), "2");
    EXPECT_EQ(get_setting("Norq", "šAKNIS", "ŪKIS"), "ąčęėįšųūž");
    EXPECT_EQ(get_setting("Other", "PARAMETRAI", "APLINKASP_ON", "0"), "0");
    // Sections appear in the order they were first saved, with a blank line between them, and the
    // letters are written exactly as given.
    EXPECT_EQ(read_bytes(settings::settings_file("Norq")),
              "[PARAMETRAI]\nProgresasTipas=2\nAPLINKASP_ON=1\n\n[Šaknis]\nŪkis=ąčęėįšųūž\n");
}

TEST_F(SettingsStore, AnyTextComesBackAsSaved) {
    const std::string texts[] = {"",
                                 " blanks around ",
                                 "a=b",
                                 "line\nfeed\r\n",
                                 "tab\there",
                                 "\\x41",
                                 "\"quoted\"",
                                 "[x]",
                                 ";not a comment",
                                 "\\",
                                 "Ūkis \x82 (no UTF-8 letter)"};
    int n = 0;
    for (const auto& t : texts) {
        const std::string key = "k" + std::to_string(n++);
        save_setting("App", "Section", key, t);
        // Each text is also used as a section and key name, so brackets, '=', line breaks and
        // invalid bytes must survive as names too; the empty text is replaced by "empty" because
        // empty names are refused.
        save_setting("App", t.empty() ? "empty" : t, t.empty() ? "empty" : t, "value of " + t);
    }
    n = 0;
    for (const auto& t : texts) {
        const std::string key = "k" + std::to_string(n++);
        EXPECT_EQ(get_setting("App", "Section", key, "default"), t);
        if (!t.empty()) {
            EXPECT_EQ(get_setting("App", t, t), "value of " + t);
        }
    }
}

TEST_F(SettingsStore, ApplicationNamesStayInsideTheFolder) {
    const auto folder = config.path() / "settings";
    // A name that looks like a path cannot climb out of the folder. A leading dot is escaped as
    // %2E, names are lower-cased, and '/' is escaped differently from '_', so "a/b" and "a_b"
    // never share a file.
    EXPECT_EQ(settings::settings_file("../../etc/passwd").parent_path(), folder);
    EXPECT_EQ(settings::settings_file(".hidden").filename(), "%2Ehidden.ini");
    EXPECT_EQ(settings::settings_file("Velmora").filename(), "velmora.ini");
    EXPECT_NE(settings::settings_file("a/b"), settings::settings_file("a_b"));
    save_setting("../outside", "s", "k", "v");
    // Only the leading dot and the slash are escaped, which gives "%2E.%2Foutside.ini", and this
    // is the only file created.
    EXPECT_EQ(files_in_settings_folder(), std::vector<std::filesystem::path>{"%2E.%2Foutside.ini"});
}

TEST_F(SettingsStore, EmptyNamesAreRefused) {
    // An empty application, section or key name throws, on save and on lookup alike.
    EXPECT_THROW(save_setting("", "s", "k", "v"), SettingsError);
    EXPECT_THROW(save_setting("a", "", "k", "v"), SettingsError);
    EXPECT_THROW(get_setting("a", "s", ""), SettingsError);
}

TEST_F(SettingsStore, FailedWriteLeavesTheOldFile) {
    save_setting("App", "s", "k", "old");
    const auto file = settings::settings_file("App");
    const std::string before = read_bytes(file);

    // The disk "fills up" in the middle of writing the new file.
    rlimit saved{};
    // RLIMIT_FSIZE caps how large a file the process may write; the 10000-byte value cannot fit
    // under 4096. SIGXFSZ is ignored so that the write fails instead of ending the test process.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(save_setting("App", "s", "k", std::string(10000, 'n')), SettingsError);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    // The old file is unchanged byte for byte, and no temporary file from the failed save is left
    // beside it.
    EXPECT_EQ(read_bytes(file), before);
    EXPECT_EQ(get_setting("App", "s", "k"), "old");
    EXPECT_EQ(files_in_settings_folder(), std::vector<std::filesystem::path>{"app.ini"});
}

TEST_F(SettingsStore, TemporaryFileOfAnInterruptedWriteIsIgnored) {
    save_setting("App", "s", "k", "old");
    const auto file = settings::settings_file("App");
    const auto stale = file.string() + ".tmp.Ab12Cd";
    std::ofstream(stale) << "[s]\nk=half writ";
    EXPECT_EQ(get_setting("App", "s", "k"), "old");
    save_setting("App", "s", "k", "new");
    EXPECT_EQ(get_setting("App", "s", "k"), "new");
}

TEST_F(SettingsStore, UnreadableFileIsAnErrorNotEmpty) {
    save_setting("App", "s", "k", "v");
    // Appending a line with a byte that is not valid UTF-8 makes the whole file unreadable, not
    // just that key.
    std::ofstream(settings::settings_file("App"), std::ios::app) << "x=\x81\n";
    EXPECT_THROW(get_setting("App", "s", "k"), SettingsError);
    // A save must not replace settings it could not read.
    EXPECT_THROW(save_setting("App", "s", "k2", "v"), SettingsError);
}

// Eight threads each save ten keys to the same file, 80 saves in all; every key must be found
// afterwards, so no save may overwrite another's changes.
TEST_F(SettingsStore, SavesFromManyThreadsAreAllKept) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 10; ++i)
                save_setting("App", "s", "k" + std::to_string(t) + "_" + std::to_string(i),
                             std::to_string(i));
        });
    for (auto& t : threads) t.join();
    for (int t = 0; t < 8; ++t)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(get_setting("App", "s", "k" + std::to_string(t) + "_" + std::to_string(i)),
                      std::to_string(i));
}

// A large file is read once: further lookups cost next to nothing, however
// loaded the machine; a change made to the file by anyone is read at once.
TEST_F(SettingsStore, ALargeFileIsReadOnceAndAgainWhenItChanges) {
    save_setting("Didelis", "PARAMETRAI", "Raktas", "pirmas");
    const auto file = settings::settings_file("Didelis");
    {
        std::ofstream out(file, std::ios::app);
        out << "[KITA]\n";
        // The 150000 extra lines make a full read slow enough to serve as a baseline for the
        // lookups that follow.
        for (int i = 0; i < 150000; ++i) out << "raktas" << i << "=reiksme " << i << "\n";
    }
    using clock = std::chrono::steady_clock;
    const auto started = clock::now();
    EXPECT_EQ(get_setting("Didelis", "PARAMETRAI", "Raktas", ""), "pirmas");
    const auto first = clock::now() - started;
    const auto again = clock::now();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(get_setting("Didelis", "KITA", "raktas7", ""), "reiksme 7");
    // first covers one full read of the file; the 100 lookups after it must take less than twenty
    // times that.
    EXPECT_LT(clock::now() - again, first * 20) << "100 lookups cost less than 20 readings";

    // Changed in place by another program, the size kept.
    std::string text = read_bytes(file);
    // "pirmas" and "antras" are both six bytes, so the file keeps its size; the store must still
    // notice the change.
    text.replace(text.find("pirmas"), 6, "antras");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    EXPECT_EQ(get_setting("Didelis", "PARAMETRAI", "Raktas", ""), "antras");
    save_setting("Didelis", "PARAMETRAI", "Raktas", "trecias");
    EXPECT_EQ(get_setting("Didelis", "PARAMETRAI", "Raktas", ""), "trecias");
}

TEST(SettingsFolder, FollowsTheBaseDirectoryRules) {
    // An empty folder clears any override, so config_folder is worked out from the environment;
    // the returned previous folder is put back at the end.
    const auto previous = settings::set_config_folder({});
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string saved_xdg = xdg ? xdg : "";
    const std::filesystem::path home = std::getenv("HOME") ? std::getenv("HOME") : "";

    ::setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
    EXPECT_EQ(settings::config_folder(), "/xdg/config/velmora");
    ::setenv("XDG_CONFIG_HOME", "relative/path", 1);  // ignored
    if (!home.empty()) {
        EXPECT_EQ(settings::config_folder(), home / ".config" / "velmora");
    }

    if (xdg)
        ::setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    settings::set_config_folder(previous);
}
