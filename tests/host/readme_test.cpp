// The README's host options and commands as a newcomer runs them: every option
// the README's table names is one the host knows and this test runs with its
// documented effect, so the README cannot drift from the program.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "host_fixture.h"
#include "store/provider/postgres_provider.h"
#include "support/pg_cluster.h"

namespace velmora {
namespace {

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The options a text names as `--name` (the README's table, the usage).
std::set<std::string> options_in(const std::string& text) {
    std::set<std::string> out;
    const auto word = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
        if (at > 0 && word(text[at - 1])) continue;
        std::size_t end = at + 2;
        if (end >= text.size() || text[end] < 'a' || text[end] > 'z') continue;
        while (end < text.size() && word(text[end])) ++end;
        out.insert(text.substr(at, end - at));
        at = end - 2;
    }
    return out;
}

// The README's table of host options: the lines between its head and the next blank line.
std::string readme_option_table() {
    const std::string readme = file_text(std::string(VELMORA_SOURCE_DIR) + "/README.md");
    const std::size_t head = readme.find("| option | meaning |");
    if (head == std::string::npos) return {};
    const std::size_t end = readme.find("\n\n", head);
    return readme.substr(head, end - head);
}

// Each documented option with a run that shows its effect. The FTP options
// are run against a real FTP server in host_test.cpp (HostWithFtp), the
// server connection in the store's tests on a private server.
struct OptionRun {
    std::vector<std::string> args;
    std::string expected;  // in the output
};

TEST_F(Host, EveryOptionOfTheReadmeIsKnownAndDoesWhatItSays) {
    const std::string table = readme_option_table();
    ASSERT_FALSE(table.empty()) << "the README has no host option table";
    const auto help = run({"--help"});
    ASSERT_EQ(help.exit_code, 0) << help.output;
    const std::set<std::string> documented = options_in(table), known = options_in(help.output);
    for (const std::string& o : documented)
        EXPECT_TRUE(known.count(o)) << o << " is in the README, not in --help";
    for (const std::string& o : known) {
        if (o == "--help") continue;
        EXPECT_TRUE(documented.count(o)) << o << " is in --help, not in the README's table";
    }

    store::register_sqlite_provider();
    store::create_demo_database(dir.file("kita.db"));
    const std::string other = store::sqlite_connection_string(dir.file("kita.db"));
    const std::vector<OptionRun> runs = {
        {{"--text"}, "frm_reg_Registras \"Dokumentų registravimas [UAB \\\"Norq\\\"]"},
        {{"--connection", other, "--text"}, "frm_reg_Registras \"Dokumentų registravimas"},
        {{"--window", "0", "--text"}, "frm_reg_bylos \""},
        {{"--window", "2", "--text"}, "frm_reg_Registru_sarasas \""},
        {{"--window", "4", "--text"}, "frm_reg_Darbo_sutartis \""},
        {{"--window", "3", "--user", "5", "--text"}, "Neatvertas nė vienas langas."},
        {{"--company", "NORQ", "--text"}, "[UAB \\\"Norq\\\"]"},
        {{"--employer-id", "1", "--employer-name", "Kita įmonė", "--text"},
         "Registrų sąraše nėra elektroninių registrų"},
        {{"--app-path", dir.file("programa"), "--app-name", "Kitas", "--text"}, "frm_reg_Registras \""},
        {{"--component", VELMORA_COMPONENT_PATH, "--text"}, "frm_reg_Registras \""},
        {{"--script", std::string(VELMORA_SOURCE_DIR) + "/scenarios/start.txt"}, "> show frm_reg_Registras"},
    };
    for (const OptionRun& r : runs) {
        const auto result = run(r.args);
        EXPECT_EQ(result.exit_code, 0) << r.args.front() << ": " << result.output;
        EXPECT_NE(result.output.find(r.expected), std::string::npos)
            << r.args.front() << ": " << result.output;
    }

    // The options not run above are run elsewhere; naming them here keeps the
    // table of the README and the tests in step.
    const std::set<std::string> run_elsewhere = {
        "--screenshot",                       // Host.WritesAPictureOfTheRegistrationWindow
        "--register",        "--unregister",  // Host.RegistersTheComponentForOtherHostsAndRemovesItAgain
        "--ftp-server",      "--ftp-user",          "--ftp-folder",
        "--ftp-address",     "--ftp-password-file",  // HostWithFtp
        "--demo-data",                               // Host.TheDemoDataGoIntoAnEmptyServerDatabase
        "--connection-file",                         // Host.TheServerPasswordIsNeverAnArgumentNorShown
        "--version",                                 // Host.TellsItsVersionAndTakesEveryOptionInBothForms
        "--backup",                                  // Host.BackupCopiesTheStoreInUseAndNeverOverwrites
        "--copy-store",     // CopyStore.FromTheFileToTheServerAndBackEveryRowIsKeptAndAClerkWorksOnTheCopy
        "--upgrade-store",  // StoreUpgrade.AClerkOnAnOlderStoreIsToldTheOwnerUpgradesItAndTheClerkWorks
    };
    for (const std::string& o : documented) {
        bool ran = run_elsewhere.count(o) > 0;
        for (const OptionRun& r : runs)
            for (const std::string& a : r.args) ran = ran || a == o;
        EXPECT_TRUE(ran) << o << " is documented but no test runs it";
    }
}

TEST_F(Host, TheDemoDataGoIntoAnEmptyServerDatabase) {
    const std::string server =
        store::postgres_connection_string(testing::PgCluster::shared().create_database());
    auto r = run({"--connection", server, "--demo-data", "--text"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("demonstraciniai duomenys įrašyti į"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("frm_reg_Registras \"Dokumentų registravimas [UAB \\\"Norq\\\"]"),
              std::string::npos)
        << r.output;
    r = run({"--connection", server, "--demo-data", "--text"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("demonstraciniai duomenys įrašyti į"), std::string::npos)
        << "written once: " << r.output;

    r = run({"--demo-data", "--text"});
    EXPECT_EQ(r.exit_code, 2) << r.output;
    EXPECT_NE(r.output.find("--demo-data takes a --connection to a server database"), std::string::npos)
        << r.output;
}

// The manual page the package installs names each option --help names, and
// no other.
TEST_F(Host, TheManualPageNamesEveryOptionTheHostKnows) {
    std::string page = file_text(std::string(VELMORA_SOURCE_DIR) + "/packaging/velmora-host.1");
    ASSERT_FALSE(page.empty());
    // roff writes a minus as "\-".
    for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at))
        page.erase(at, 1);
    const auto help = run({"--help"});
    ASSERT_EQ(help.exit_code, 0) << help.output;
    EXPECT_EQ(options_in(page), options_in(help.output));
}

}  // namespace
}  // namespace velmora
