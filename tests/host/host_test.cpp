// velmora-host run as a user runs it, with its data and configuration folders
// in a temporary folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "host_fixture.h"
#include "platform/shell/process.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "support/ftp_server.h"
#include "support/temp_dir.h"
#include "support/test_ca.h"

namespace velmora {
namespace {

// Run with no --connection, the host must make the demo database itself, under XDG_DATA_HOME,
// which the fixture points at dir/data; the path checked below follows from that.
TEST_F(Host, TheReadmeScenarioRunsOnANewDemoDatabase) {
    const auto r = run({"--script", std::string(VELMORA_SOURCE_DIR) + "/scenarios/start.txt"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "velmora" / "demo.db"));
    // The demo's records are the user's alone.
    using std::filesystem::perms;
    // Exact equality on the modes: read and write for the owner on the file, all for the owner on
    // its folder, so any group or other bit fails the test.
    EXPECT_EQ(std::filesystem::status(dir / "data" / "velmora" / "demo.db").permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_EQ(std::filesystem::status(dir / "data" / "velmora").permissions(), perms::owner_all);
    // The registration window opens on the demo's first register and prints itself.
    EXPECT_NE(r.output.find("> show frm_reg_Registras\n"
                            "frm_reg_Registras \"Dokumentų registravimas [UAB \\\"Norq\\\"] Modulio versija: "
                            "1.0.0 ("),
              std::string::npos)
        << r.output;
    // The label and the table header are matched with their indentation, two spaces for a field
    // and four for a list's header line, so a change in the text picture's layout breaks these
    // checks too.
    EXPECT_NE(r.output.find("  z_Registro_pavadinimas: label \"01. Įsakymai veiklos klausimais\"\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("    # Data | Indeksas | Įsakymo antraštė | Įsakymo priedas | Įsakymo rengėjas | "
                            "Įsakymo gavėjas | Pastabos | Įkelti failą\n"),
              std::string::npos)
        << r.output;
    // The transcript echoes each scenario command after "> " and follows it with the message box
    // it raised, its buttons and the answer taken; this start command gets a box answered with its
    // default ok.
    EXPECT_NE(
        r.output.find(
            "> start 1 \"\" 0 \"Kita įmonė\"\n"
            "BOX \"Velmora\" \"Registrų sąraše nėra elektroninių registrų\" [none ok] -> ok (default)\n"),
        std::string::npos)
        << r.output;
}

// The database is made by the test, not by the host, and --text asks for the window's text picture
// rather than a real window.
TEST_F(Host, OpensTheRegistrationWindowOfAGivenDatabase) {
    // The provider must be registered in this process before create_demo_database and
    // sqlite_connection_string are used here.
    store::register_sqlite_provider();
    store::create_demo_database(dir.file("kita.db"));
    const auto r = run({"--connection", store::sqlite_connection_string(dir.file("kita.db")), "--text"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("frm_reg_Registras \"Dokumentų registravimas [UAB \\\"Norq\\\"]"),
              std::string::npos)
        << r.output;
    // The year combo shows that the window was filled, not only titled.
    EXPECT_NE(r.output.find("  b_Metai: combo \""), std::string::npos) << r.output;
}

// Without a script, a plain start where no display is named and a --text
// start print the open windows, never the command that opened them.
TEST_F(Host, WithoutAScriptItPrintsTheOpenWindowsButNotTheCommand) {
    // Both display variables are set to empty strings rather than removed; the host has to treat
    // an empty one as no display named.
    ScopedEnv no_x{"DISPLAY", ""};
    ScopedEnv no_wayland{"WAYLAND_DISPLAY", ""};
    // Each start pairs its arguments with a text its output must hold: the two starts on window 3
    // print the message shown, while a bare --text start prints the registration window.
    const std::pair<std::vector<std::string>, const char*> starts[] = {
        {{"--window", "3", "--company", "NORQ", "--user", "5"}, "Neatvertas nė vienas langas.\n"},
        {{"--window", "3", "--user", "5", "--text"}, "Neatvertas nė vienas langas.\n"},
        {{"--text"}, "frm_reg_Registras \"Dokumentų registravimas [UAB \\\"Norq\\\"]"},
    };
    for (const auto& [args, picture] : starts) {
        const auto r = run(args);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find(picture), std::string::npos) << r.output;
        // "> start" is how the transcript echoes a command, so its absence shows the start made
        // from the options was not echoed.
        EXPECT_EQ(r.output.find("> start"), std::string::npos) << r.output;
    }
}

TEST_F(Host, WritesAPictureOfTheRegistrationWindow) {
    // --screenshot with no script and no --text: the picture is drawn without a display of the
    // test's.
    const auto r = run({"--screenshot", dir.file("langas.png")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::ifstream png(dir / "langas.png", std::ios::binary);
    std::string head(8, '\0');
    png.read(head.data(), 8);
    // The eight-byte PNG signature at the head of the file.
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
    EXPECT_GT(std::filesystem::file_size(dir / "langas.png"), 10000u) << "a window, not an empty picture";
}

// A failing script ends the run with exit code 1 and names the failing line, counted from 1: here
// the second line.
TEST_F(Host, AGivenConnectionAndAScriptThatFails) {
    store::register_sqlite_provider();
    store::create_demo_database(dir.file("kita.db"));
    const auto r = run({"--connection", store::sqlite_connection_string(dir.file("kita.db")), "--script",
                        script("start 3\nshow frm_reg_bylos\n")});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("ERROR line 2:"), std::string::npos) << r.output;
    // With a connection given, the host makes no demo database of its own.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "velmora" / "demo.db"));
}

// The host's FTP options against a real server: the password travels in a
// file or the environment, never among the arguments.
struct HostWithFtp : Host {
    // Members are built in declaration order after the Host base, so dir exists before server, app
    // and path.
    testing::FtpServer server;
    // The certificate stays empty for plain FTP; HostWithFtps passes its authority's server
    // certificate.
    explicit HostWithFtp(const testing::ServerCertificate& tls = {}) : server(tls) {}
    testing::TempDir app;
    // The desktop's opener: succeeds and opens nothing.
    ScopedEnv path{"PATH", opener_folder() + ":" + std::getenv("PATH")};

    // Called from the path member's initializer during construction; dir belongs to the Host base,
    // already built by then. The xdg-open script that only exits 0 goes first on PATH, so opening
    // a downloaded file succeeds without a desktop.
    std::string opener_folder() {
        std::filesystem::create_directories(dir / "bin");
        std::ofstream(dir / "bin" / "xdg-open") << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(dir / "bin" / "xdg-open", std::filesystem::perms::owner_all);
        return (dir / "bin").string();
    }
    // The order is relied on: ftps_options rewrites args[1], the server's address, and
    // TheEnvironmentHandsThePasswordOver drops the last two, the password file option and its
    // value.
    std::vector<std::string> ftp_options(const std::string& password_file) {
        return {"--ftp-server", server.host(), "--ftp-user",        server.user(),         "--ftp-folder",
                "/priedai",     "--app-path",  app.path().string(), "--ftp-password-file", password_file};
    }
    // Every call writes the same file, so a later call replaces the earlier password.
    std::string password_file(const std::string& password) {
        std::ofstream(dir / "slaptazodis") << password << "\n";
        return dir.file("slaptazodis");
    }
    // A new record with one attachment, saved; then shown again in edit mode
    // and its attachment opened.
    std::string attach_save_and_open(const std::string& file) {
        // The attachment list is shown twice: right after attaching, and again after saving,
        // switching to a new record and reopening the first one for editing; the double click then
        // fetches the file and opens it.
        return "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
               "type frm_reg_Registras.t_Antraste \"Su priedu\"\n"
               "file \"" +
               file +
               "\"\nclick frm_reg_Registras.m_Prisegti_faila\n"
               "show frm_reg_Registras b_Failo_vardas\n"
               "click frm_reg_Registras.m_Issaugoti\nclick frm_reg_Registras.v_Nauja\n"
               "choose frm_reg_Registras.lv_Sarasas 1\nclick frm_reg_Registras.m_Redaguoti\n"
               "show frm_reg_Registras b_Failo_vardas\ndblclick frm_reg_Registras.f_Failas\n";
    }
};

TEST_F(HostWithFtp, AttachesSavesReopensAndDownloadsAByteIdenticalCopy) {
    std::string bytes;
    // (i * 7) % 256 runs through all 256 byte values every 256 steps, since 7 and 256 share no
    // factor, so zero and high bytes are in the file and a text-mode transfer or a stop at a zero
    // byte would show.
    for (int i = 0; i < 70000; ++i) bytes += static_cast<char>((i * 7) % 256);
    testing::write_file(dir / "Sąskaita.pdf", bytes);
    std::vector<std::string> args = ftp_options(password_file(server.password()));
    args.insert(args.end(), {"--script", script(attach_save_and_open(dir.file("Sąskaita.pdf")))});
    const auto r = run(args);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("BOX \"KLAIDA\""), std::string::npos) << r.output;
    // The password from the file must appear nowhere in the transcript.
    EXPECT_EQ(r.output.find(server.password()), std::string::npos) << "the password is never shown";

    // Stored under the folder given, in its "docs".
    std::vector<std::filesystem::path> stored;
    // The server keeps the upload under its root, in the folder given plus "docs"; only the count
    // and the bytes are checked, not the stored name.
    for (const auto& e : std::filesystem::directory_iterator(server.root() / "priedai" / "docs"))
        stored.push_back(e.path());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(testing::read_file(stored[0]), bytes);
    // The copy opened from the reopened record.
    std::vector<std::filesystem::path> copies;
    // The downloaded copy may sit at any depth under the app path's download folder, so the walk
    // is recursive and keeps regular files only.
    for (const auto& e : std::filesystem::recursive_directory_iterator(app.path() / "Ataskaitos" /
                                                                       "_WorkingFiles" / "Downloaded"))
        if (e.is_regular_file()) copies.push_back(e.path());
    ASSERT_EQ(copies.size(), 1u) << r.output;
    // The copy keeps the original, non-ASCII file name.
    EXPECT_EQ(copies[0].filename(), "Sąskaita.pdf");
    EXPECT_EQ(testing::read_file(copies[0]), bytes);
}

// "--ftp-server ftps://..." speaks TLS to the server, which proves itself to
// the organisation's authority that the user's settings name.
struct HostAuthority {
    // A base of its own, listed first, so that authority is built before HostWithFtp, whose server
    // needs authority.server() in its constructor: bases are built in declaration order.
    testing::TestCa authority;
};
struct HostWithFtps : HostAuthority, HostWithFtp {
    HostWithFtps() : HostWithFtp(authority.server()) {}
    // Writes the user's settings file naming the CA file, owner read and write only; each call
    // replaces what the previous one wrote.
    void trust(const std::filesystem::path& ca) {
        const auto settings = dir / "config" / "velmora" / "settings";
        std::filesystem::create_directories(settings);
        testing::write_file(settings / "velmora.ini", "[PARAMETRAI]\nFTP_CA_failas=" + ca.string() + "\n");
        std::filesystem::permissions(settings / "velmora.ini", std::filesystem::perms::owner_read |
                                                                   std::filesystem::perms::owner_write);
    }
    std::vector<std::string> ftps_options(const std::string& script_text) {
        std::vector<std::string> args = ftp_options(password_file(server.password()));
        // args[1] is the value after --ftp-server; the scheme prefix asks the host for TLS.
        args[1] = "ftps://" + server.host();
        args.insert(args.end(), {"--script", script(script_text)});
        return args;
    }
};

TEST_F(HostWithFtps, StoresAndOpensOverTlsAndRefusesAServerItCannotTrust) {
    testing::write_file(dir / "Sutartis.txt", "slapta sutartis");
    trust(authority.ca());
    auto r = run(ftps_options(attach_save_and_open(dir.file("Sutartis.txt"))));
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("BOX \"KLAIDA\""), std::string::npos) << r.output;
    const auto docs = server.root() / "priedai" / "docs";
    // One upload after the trusted run; the second run below must leave the count at one.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(docs), {}), 1) << r.output;
    EXPECT_EQ(testing::read_file(std::filesystem::directory_iterator(docs)->path()), "slapta sutartis");

    // Now the settings name an authority that did not sign the server's certificate, so the host
    // must refuse the server, show the error box and log a NOTE of the connection attempt.
    trust(authority.other_ca());
    r = run(ftps_options(attach_save_and_open(dir.file("Sutartis.txt"))));
    EXPECT_NE(r.output.find("BOX \"KLAIDA\" \"FTP serverio tapatybė nepatvirtinta"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("NOTE FTP connect to 127.0.0.1"), std::string::npos) << r.output;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(docs), {}), 1) << "nothing more stored";
}

TEST_F(HostWithFtp, TheEnvironmentHandsThePasswordOver) {
    testing::write_file(dir / "a.txt", "A");
    ScopedEnv secret{"VELMORA_FTP_PASSWORD", server.password()};
    // An empty password file name and then resize drop the last two arguments, so the password
    // reaches the host only through VELMORA_FTP_PASSWORD, which run hands on with the whole
    // environment.
    std::vector<std::string> args = ftp_options("");
    args.resize(args.size() - 2);
    args.insert(args.end(), {"--script", script(attach_save_and_open(dir.file("a.txt")))});
    const auto r = run(args);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("BOX \"KLAIDA\""), std::string::npos) << r.output;
    // The docs folder on the server shows that the upload got through.
    EXPECT_TRUE(std::filesystem::exists(server.root() / "priedai" / "docs"));
}

TEST_F(HostWithFtp, AServerDownOrAWrongPasswordGivesBox133AndListsNothing) {
    testing::write_file(dir / "a.txt", "A");
    const std::string attach = "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\nfile \"" + dir.file("a.txt") +
                               "\"\nclick frm_reg_Registras.m_Prisegti_faila\n"
                               "show frm_reg_Registras b_Failo_vardas\n";
    const std::string box = "BOX \"KLAIDA\" \"Prisijungti prie ftp serverio nepavyko !!!\"";
    // The first round gives a wrong password to the running server; the second gives the right one
    // to port 1 on the loopback address, where the test expects nothing to listen.
    for (const bool down : {false, true}) {
        std::vector<std::string> args = ftp_options(password_file(down ? server.password() : "neteisingas"));
        if (down) args[1] = "127.0.0.1:1";
        args.insert(args.end(), {"--script", script(attach)});
        const auto r = run(args);
        // The connection failure is a box, not a script error, so the run still ends with 0.
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find(box), std::string::npos) << r.output;
        // "[- of 0]" is an empty file list: nothing was attached.
        EXPECT_NE(r.output.find("  b_Failo_vardas: combo \"\" [- of 0]\n"), std::string::npos) << r.output;
        EXPECT_FALSE(std::filesystem::exists(server.root() / "priedai")) << "nothing stored";
    }
}

// On the demo database the host makes the demo's templates in the demo's
// folder, and "Šablonas" fills the register's without any file brought.
TEST_F(HostWithFtp, TheDemoFillsItsOwnTemplate) {
    // No --connection, so the demo database is used; the template file is looked for under the
    // data folder's report tree.
    const auto r = run({"--script", script("start 1 NORQ\nchoose frm_reg_Registras.lv_Sarasas 1\n"
                                           "click frm_reg_Registras.m_Sablonas\n")});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("BOX \"Velmora\" \"Šablonas sukurtas\""), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "velmora" / "Ataskaitos" / "Dokumentai" / "Sarasai" /
                                        "Bylu_sarasas.xltx"));
}

// Exit code 2 is for arguments the host cannot parse, 1 for what fails when used: a database file
// that does not exist and a component file that does not exist.
TEST_F(Host, RefusesWhatItCannotUse) {
    auto r = run({"--connection", "Provider=VelmoraSQLite;Data Source=" + dir.file("none.db")});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    // "--windows" is one letter off "--window" and must still be refused as unknown.
    r = run({"--windows", "1"});
    EXPECT_EQ(r.exit_code, 2) << r.output;
    EXPECT_NE(r.output.find("unknown option --windows"), std::string::npos) << r.output;
    r = run({"--component", dir.file("none.so")});
    EXPECT_EQ(r.exit_code, 1) << r.output;
}

TEST_F(Host, RegistersTheComponentForOtherHostsAndRemovesItAgain) {
    // Reads classes.ini afresh on each call, so the check after --unregister sees the new content;
    // a missing file reads as empty.
    const auto file_text = [&] {
        std::ifstream in(dir / "config" / "velmora" / "classes.ini");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto r = run({"--register"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // The message and the full path of the file written are both in the output.
    EXPECT_NE(r.output.find("Velmora.cMain užregistruotas „"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find((dir / "config" / "velmora" / "classes.ini").string()), std::string::npos)
        << r.output;
    EXPECT_NE(file_text().find("libvelmora.so"), std::string::npos) << file_text();
    EXPECT_NE(file_text().find("Velmora.cMain"), std::string::npos) << file_text();

    r = run({"--unregister"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // After --unregister the class name is gone from the file.
    EXPECT_EQ(file_text().find("Velmora.cMain"), std::string::npos) << file_text();
}

TEST_F(Host, AWrongNumberIsNamedWithTheUsage) {
    // Letters, trailing letters, an empty value and 99999999999, which is above the largest int,
    // 2147483647, must each be refused with exit 2, the value quoted and the usage printed.
    for (const auto& [option, value] : std::vector<std::pair<std::string, std::string>>{
             {"--window", "abc"}, {"--user", "5x"}, {"--employer-id", ""}, {"--window", "99999999999"}}) {
        const auto r = run({option, value, "--text"});
        EXPECT_EQ(r.exit_code, 2) << option << " " << value << ": " << r.output;
        EXPECT_NE(r.output.find(option + " takes a whole number, not \"" + value + "\""), std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find("usage: velmora-host"), std::string::npos) << r.output;
    }
    // Inside a script a bad number is a script error instead: exit 1 and the line named.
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
    // The pictures before and after switching to the new mode must differ.
    EXPECT_NE(view, new_mode) << "the new mode looks otherwise";
    EXPECT_FALSE(std::filesystem::exists(dir / "nieko.png"));
}

// A display named but answering nowhere (a desktop session gone, a wrong
// DISPLAY) leaves the text picture, with one line saying why.
TEST_F(Host, ADisplayThatDoesNotAnswerLeavesTheTextPictureAndSaysWhy) {
    // From 900 upward, the first X display number with no socket in /tmp/.X11-unix, so DISPLAY
    // names a server that is not there.
    int free = 900;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(free))) ++free;
    const std::string x11 = ":" + std::to_string(free);
    // The process id keeps the Wayland name unused by any other run.
    const std::string wayland = "velmora-nowhere-" + std::to_string(::getpid());
    struct Case {
        std::string display, wayland_display, why;
    };
    // Each case sets one display, or both; with both set, the line names both, joined as shown.
    const std::vector<Case> cases = {
        {x11, "", "DISPLAY=" + x11},
        {"", wayland, "WAYLAND_DISPLAY=" + wayland},
        {x11, wayland, "DISPLAY=" + x11 + " ar WAYLAND_DISPLAY=" + wayland},
    };
    for (const Case& c : cases) {
        // QT_QPA_PLATFORM is emptied so that only the two display variables steer the host.
        ScopedEnv x{"DISPLAY", c.display}, w{"WAYLAND_DISPLAY", c.wayland_display}, qt{"QT_QPA_PLATFORM", ""};
        // No arguments at all: the host falls back to the text picture on its own.
        const auto r = run({});
        EXPECT_EQ(r.exit_code, 0) << c.why << "\n" << r.output;
        EXPECT_NE(r.output.find("frm_reg_Registras \"Dokumentų registravimas [UAB \\\"Norq\\\"]"),
                  std::string::npos)
            << c.why << "\n"
            << r.output;
        const std::string line = "velmora-host: ekranas " + c.why + " neatsako: langai rodomi tekstu\n";
        const std::size_t at = r.output.find(line);
        EXPECT_NE(at, std::string::npos) << r.output;
        // No second "neatsako" after the line: the host says why only once.
        EXPECT_EQ(r.output.find("neatsako", at + line.size()), std::string::npos) << "one line: " << r.output;
    }
}

// A settings file that another program saved with a byte neither UTF-8 nor
// code page 1257 knows: the box and the log name the file that could not be
// read, not the computer's date format, and the window opens on the default.
TEST_F(Host, AnUnreadableSettingsFileIsNamedInTheLog) {
    // The settings file is written in binary, with CRLF line ends and the unreadable byte left as
    // it is.
    const auto folder = dir / "config" / "velmora" / "settings";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "velmora.ini", std::ios::binary) << "[SABLONAI]\r\nMiestas=Kaunas \x81\r\n";
    const auto r = run({"--text", "--script", script("start 1 NORQ\n")});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    // The date-format message must not stand in for the real cause.
    EXPECT_EQ(r.output.find("Kompiuterio datos formatas neatitinka"), std::string::npos) << r.output;
    EXPECT_NE(
        r.output.find("Nustatymų failo „" + (folder / "velmora.ini").string() + "“ perskaityti nepavyko"),
        std::string::npos)
        << r.output;
    // The first NOTE line starts the log part of the output, and the file's path must come after
    // it.
    const std::size_t note = r.output.find("NOTE ");
    ASSERT_NE(note, std::string::npos) << r.output;
    EXPECT_NE(r.output.find((folder / "velmora.ini").string(), note), std::string::npos) << r.output;
}

// A connection file or an FTP password file that the group or others may read
// is still taken, but each is named once in the errors and in the log; one
// that is the owner's alone passes in silence.
TEST_F(Host, ASecretFileOthersMayReadIsTakenWithAWarning) {
    store::register_sqlite_provider();
    store::create_demo_database(dir.file("kita.db"));
    using std::filesystem::perms;
    const auto write_secret = [&](const std::string& name, const std::string& text, perms mode) {
        std::ofstream(dir / name) << text << "\n";
        std::filesystem::permissions(dir / name, mode);
        return dir.file(name);
    };
    const auto warning = [](const std::string& file) {
        return "Failą su slaptažodžiu \"" + file + "\" gali skaityti ir kiti naudotojai: palikite jį tik sau";
    };
    const auto owner = perms::owner_read | perms::owner_write;
    // First round: connection file readable by others, password file by the group; second round:
    // both the owner's alone.
    const std::pair<perms, perms> modes[] = {{owner | perms::others_read, owner | perms::group_read},
                                             {owner, owner}};
    for (const auto& [connection_mode, password_mode] : modes) {
        const std::string connection =
            write_secret("jungtis", store::sqlite_connection_string(dir.file("kita.db")), connection_mode);
        const std::string password = write_secret("ftp-slaptazodis", "slaptas", password_mode);
        // Within each round both files are open or both closed, so the connection file's mode
        // decides for both.
        const bool open = connection_mode != owner;
        const auto r = run({"--connection-file", connection, "--ftp-password-file", password, "--text"});
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find("frm_reg_Registras \"Dokumentų registravimas"), std::string::npos)
            << r.output;
        const std::string log = testing::read_file(dir / "state" / "velmora" / "velmora.log");
        for (const std::string& file : {connection, password}) {
            const std::size_t at = r.output.find(warning(file));
            EXPECT_EQ(at != std::string::npos, open) << r.output;
            if (open)
                EXPECT_EQ(r.output.find(warning(file), at + 1), std::string::npos) << "once: " << r.output;
            EXPECT_EQ(log.find(warning(file)) != std::string::npos, open) << log;
        }
        // The log is removed between rounds so that the silent round is not judged by the first
        // round's warnings.
        std::filesystem::remove(dir / "state" / "velmora" / "velmora.log");
    }
}

}  // namespace
}  // namespace velmora
