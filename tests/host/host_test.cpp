// velmora-host run as a user runs it, with its data and configuration folders
// in a temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/shell/process.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

// Sets an environment variable for the life of the object (the host inherits it).
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> previous_;
};

struct Host : ::testing::Test {
    testing::TempDir dir;
    ScopedEnv data{"XDG_DATA_HOME", (dir / "data").string()};
    ScopedEnv config{"XDG_CONFIG_HOME", (dir / "config").string()};

    shell::ProcessResult run(std::vector<std::string> args) {
        args.insert(args.begin(), VELMORA_HOST_PATH);
        return shell::run(args);
    }
    std::string script(const std::string& text) {
        std::ofstream(dir / "script.txt") << text;
        return dir.file("script.txt");
    }
};

TEST_F(Host, TheReadmeScenarioRunsOnANewDemoDatabase) {
    const auto r = run({"--script", std::string(VELMORA_SOURCE_DIR) + "/scenarios/start.txt"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "velmora" / "demo.db"));
    // The registration window opens on the demo's first register and prints itself.
    EXPECT_NE(r.output.find("> show frm_reg_Registras\n"
                            "frm_reg_Registras \"Dokumentų registravimas [UAB \\\"Norq\\\"] Modulio versija: "
                            "1.0.0 ("),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("  z_Registro_pavadinimas: label \"01. Įsakymai veiklos klausimais\"\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("    # Data | Indeksas | Įsakymo antraštė | Įsakymo priedas | Įsakymo rengėjas | "
                            "Įsakymo gavėjas | Pastabos | Įkelti failą\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(
        r.output.find(
            "> start 1 \"\" 0 \"Kita įmonė\"\n"
            "BOX \"Velmora\" \"Registrų sąraše nėra elektroninių registrų\" [none ok] -> ok (default)\n"),
        std::string::npos)
        << r.output;
}

TEST_F(Host, OpensTheRegistrationWindowOfAGivenDatabase) {
    store::register_sqlite_provider();
    store::create_demo_database(dir.file("kita.db"));
    const auto r = run({"--connection", store::sqlite_connection_string(dir.file("kita.db")), "--text"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("frm_reg_Registras \"Dokumentų registravimas [UAB \\\"Norq\\\"]"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("  b_Metai: combo \""), std::string::npos) << r.output;
}

TEST_F(Host, WithoutAScriptItPrintsTheOpenWindows) {
    const auto r = run({"--window", "3", "--company", "NORQ", "--user", "5", "--text"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("> start 3 \"NORQ\" 0 \"\"\nNo window is open.\n"), std::string::npos)
        << r.output;
}

TEST_F(Host, WritesAPictureOfTheRegistrationWindow) {
    const auto r = run({"--screenshot", dir.file("langas.png")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::ifstream png(dir / "langas.png", std::ios::binary);
    std::string head(8, '\0');
    png.read(head.data(), 8);
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
    EXPECT_GT(std::filesystem::file_size(dir / "langas.png"), 10000u) << "a window, not an empty picture";
}

TEST_F(Host, AGivenConnectionAndAScriptThatFails) {
    store::register_sqlite_provider();
    store::create_demo_database(dir.file("kita.db"));
    const auto r = run({"--connection", store::sqlite_connection_string(dir.file("kita.db")), "--script",
                        script("start 3\nshow frm_reg_bylos\n")});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("ERROR line 2:"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "velmora" / "demo.db"));
}

TEST_F(Host, RefusesWhatItCannotUse) {
    auto r = run({"--connection", "Provider=VelmoraSQLite;Data Source=" + dir.file("none.db")});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    r = run({"--windows", "1"});
    EXPECT_EQ(r.exit_code, 2) << r.output;
    EXPECT_NE(r.output.find("unknown option --windows"), std::string::npos) << r.output;
    r = run({"--component", dir.file("none.so")});
    EXPECT_EQ(r.exit_code, 1) << r.output;
}

TEST_F(Host, RegistersTheComponentForOtherHostsAndRemovesItAgain) {
    const auto file_text = [&] {
        std::ifstream in(dir / "config" / "velmora" / "classes.ini");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto r = run({"--register"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("registered Velmora.cMain of "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find((dir / "config" / "velmora" / "classes.ini").string()), std::string::npos)
        << r.output;
    EXPECT_NE(file_text().find("libvelmora.so"), std::string::npos) << file_text();
    EXPECT_NE(file_text().find("Velmora.cMain"), std::string::npos) << file_text();

    r = run({"--unregister"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(file_text().find("Velmora.cMain"), std::string::npos) << file_text();
}

TEST_F(Host, AWrongNumberIsNamedWithTheUsage) {
    for (const auto& [option, value] : std::vector<std::pair<std::string, std::string>>{
             {"--window", "abc"}, {"--user", "5x"}, {"--employer-id", ""}, {"--window", "99999999999"}}) {
        const auto r = run({option, value, "--text"});
        EXPECT_EQ(r.exit_code, 2) << option << " " << value << ": " << r.output;
        EXPECT_NE(r.output.find(option + " takes a whole number, not \"" + value + "\""), std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find("usage: velmora-host"), std::string::npos) << r.output;
    }
    const auto r = run({"--script", script("start abc\n")});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("ERROR line 1: start: N and ID take whole numbers, not \"abc\""),
              std::string::npos)
        << r.output;
}

TEST_F(Host, AScenarioTakesAPictureAtAnyMoment) {
    const auto r = run({"--script", script("start 1\n"
                                           "picture " +
                                           dir.file("rodinys.png") +
                                           "\n"
                                           "click frm_reg_Registras.v_Nauja\n"
                                           "picture " +
                                           dir.file("naujas.png") +
                                           "\n"
                                           "click frm_reg_Registras.m_Atsaukti\n"
                                           "close frm_reg_Registras\n"
                                           "picture " +
                                           dir.file("nieko.png") + "\n")});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("ERROR line 7: picture: no picture of the shown windows"), std::string::npos)
        << r.output;
    const auto bytes = [&](const char* name) {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string view = bytes("rodinys.png"), new_mode = bytes("naujas.png");
    EXPECT_EQ(view.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_GT(view.size(), 10000u);
    EXPECT_EQ(new_mode.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(view, new_mode) << "the new mode looks otherwise";
    EXPECT_FALSE(std::filesystem::exists(dir / "nieko.png"));
}

}  // namespace
}  // namespace velmora
