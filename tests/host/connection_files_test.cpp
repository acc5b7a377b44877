// The organisation's configuration: the machine's connection file (in
// $XDG_CONFIG_DIRS), then the user's own, before the demo database, whose
// windows say they show the demo; libpq's service file names a server
// database by its service, in the string or by PGSERVICE alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host_fixture.h"
#include "store/provider/postgres_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "store/values.h"
#include "support/pg_cluster.h"
#include "support/utf16_text.h"

namespace velmora {
namespace {

constexpr const char* kDemoNote = "demonstracinė duomenų bazė";

struct ConnectionFiles : Host {
    ScopedEnv config_dirs{"XDG_CONFIG_DIRS", (dir / "nera").string() + ":" + (dir / "xdg").string()};

    void write_connection(const std::filesystem::path& folder, const std::string& connection) {
        std::filesystem::create_directories(folder / "velmora");
        std::ofstream(folder / "velmora" / "connection") << connection << "\n";
    }

    // A clerk saves a new record in the store the host finds by itself.
    std::string saves(const std::string& title) {
        const auto r = run({"--text", "--script",
                            script("start 1 NORQ\n"
                                   "show frm_reg_Registras\n"
                                   "click frm_reg_Registras.v_Nauja\n"
                                   "type frm_reg_Registras.t_Antraste \"" +
                                   title +
                                   "\"\n"
                                   "click frm_reg_Registras.m_Issaugoti\n")});
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find("Naujas įrašas užregistruotas"), std::string::npos) << r.output;
        return r.output;
    }
};

// The registration window's title line of a transcript.
std::string caption_of(const std::string& transcript) {
    const std::size_t at = transcript.find("frm_reg_Registras \"Dokumentų registravimas");
    return at == std::string::npos ? "" : transcript.substr(at, transcript.find('\n', at) - at);
}

long long saved(store::Database db, const std::string& title) {
    return db.scalar("SELECT COUNT(*) FROM entries WHERE antraste = $1 AND state = 1", {title}).to_long();
}

TEST_F(ConnectionFiles, TheMachinesFileThenTheUsersOwnGoBeforeTheDemo) {
    // Nothing configured: the demo, and its windows say so.
    std::string shown = saves("Demonstracinis");
    EXPECT_NE(caption_of(shown).find(" – " + std::string(kDemoNote)), std::string::npos) << shown;
    const std::string demo = (dir / "data" / "velmora" / "demo.db").string();
    EXPECT_EQ(saved(store::open_database(demo), "Demonstracinis"), 1);

    const std::string organisation = dir.file("organizacija.db"), own = dir.file("savas.db");
    store::create_demo_database(organisation);
    store::create_demo_database(own);
    write_connection(dir / "xdg", store::sqlite_connection_string(organisation));
    shown = saves("Per organizacijos failą");
    EXPECT_NE(caption_of(shown), "") << shown;
    EXPECT_EQ(caption_of(shown).find(kDemoNote), std::string::npos) << shown;
    EXPECT_EQ(saved(store::open_database(organisation), "Per organizacijos failą"), 1);
    EXPECT_EQ(saved(store::open_database(demo), "Per organizacijos failą"), 0);

    write_connection(dir / "config", store::sqlite_connection_string(own));
    saves("Per savo failą");
    EXPECT_EQ(saved(store::open_database(own), "Per savo failą"), 1);
    EXPECT_EQ(saved(store::open_database(organisation), "Per savo failą"), 0);

    // An option still goes before both files.
    const auto given = run({"--connection", store::sqlite_connection_string(organisation), "--text"});
    EXPECT_EQ(given.exit_code, 0) << given.output;
    const auto backup = run({"--backup", dir.file("kopija.db")});
    EXPECT_EQ(backup.exit_code, 0) << backup.output;
    EXPECT_NE(backup.output.find("atsarginė kopija padaryta: " + own), std::string::npos) << backup.output;
}

// A connection file saved by an editor that marks UTF-8 (a byte-order mark,
// Windows line ends), the machine's and one named by --connection-file: the
// store it names, in a folder with Lithuanian letters, is the one the clerk
// saves in. So is one saved as "Unicode" (UTF-16 with its mark, either byte
// order), or with blank lines above the string.
TEST_F(ConnectionFiles, AFileAsAnEditorSavedItIsReadAsMeant) {
    const std::filesystem::path folder = dir / "Įmonės duomenys";
    std::filesystem::create_directories(folder);
    const std::string store_file = (folder / "registras.db").string();
    store::create_demo_database(store_file);
    const std::string line = store::sqlite_connection_string(store_file);
    const std::string marked = "\xEF\xBB\xBF" + line + "\r";
    write_connection(dir / "xdg", marked);
    saves("Per pažymėtą failą");
    EXPECT_EQ(saved(store::open_database(store_file), "Per pažymėtą failą"), 1);

    for (const std::string& text : {marked + "\n", testing::utf16_text(line + "\r\n"),
                                    testing::utf16_text(line + "\n", true), "\n \r\n\t\n" + line + "\n"}) {
        SCOPED_TRACE(text);
        std::ofstream(dir / "connection.txt", std::ios::binary) << text;
        const auto r = run({"--connection-file", dir.file("connection.txt"), "--text"});
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_NE(caption_of(r.output), "") << r.output;
        EXPECT_EQ(caption_of(r.output).find(kDemoNote), std::string::npos) << r.output;
    }
}

// A connection file in a code page, or in UTF-16 without the mark that says
// so, is refused as not UTF-8, naming the file, never as a missing provider.
TEST_F(ConnectionFiles, AFileNotInUtf8IsToldSo) {
    const std::string line = store::sqlite_connection_string(dir.file("Įmonė.db"));
    const std::string unmarked = testing::utf16_text(line + "\r\n", false, false);
    std::string cp1257 = line;
    cp1257.replace(cp1257.find("Į"), std::string("Į").size(), "\xC1");
    for (const std::string& text : {unmarked, cp1257}) {
        SCOPED_TRACE(text);
        std::ofstream(dir / "connection.txt", std::ios::binary) << text;
        const auto r = run({"--connection-file", dir.file("connection.txt"), "--text"});
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find("Ryšio failas „" + dir.file("connection.txt") + "“ įrašytas ne UTF-8 tekstu"),
                  std::string::npos)
            << r.output;
        EXPECT_EQ(r.output.find("Provider"), std::string::npos) << r.output;
    }
}

TEST_F(ConnectionFiles, AServiceOfLibpqsServiceFileNamesTheServerDatabase) {
    const store::ServerAddress server =
        testing::PgCluster::shared().create_demo_database(store::local_now().year);
    std::ofstream(dir / "pg_service.conf")
        << "[velmora]\nhost=" << server.host << "\nport=" << server.port << "\ndbname=" << server.database
        << "\nuser=" << server.user << "\n";
    ScopedEnv service_file{"PGSERVICEFILE", dir.file("pg_service.conf")};

    write_connection(dir / "xdg", "Provider=VelmoraPostgreSQL;Service=velmora");
    const std::string shown = saves("Per paslaugą");
    EXPECT_NE(caption_of(shown), "") << shown;
    EXPECT_EQ(caption_of(shown).find(kDemoNote), std::string::npos) << shown;
    EXPECT_EQ(saved(store::open_server_database(server), "Per paslaugą"), 1);

    write_connection(dir / "xdg", "Provider=VelmoraPostgreSQL");
    {
        ScopedEnv service{"PGSERVICE", "velmora"};
        saves("Per PGSERVICE");
    }
    EXPECT_EQ(saved(store::open_server_database(server), "Per PGSERVICE"), 1);
    // Without a service the string names no database.
    const auto none = run({"--text"});
    EXPECT_EQ(none.exit_code, 1) << none.output;
    EXPECT_NE(none.output.find("names no Database"), std::string::npos) << none.output;
}

// A connection file whose value runs to megabytes (a path, a database's
// name, a key) is named in the host's words by its start and end: what it
// writes to the terminal and the log stays a few lines long.
TEST_F(ConnectionFiles, AMegabytesLongValueIsCutInWhatTheHostSays) {
    const std::string long_part(5'000'000, 'x');
    const std::string connections[] = {
        "Provider=VelmoraSQLite;Data Source=/nera/pradzia" + long_part + "pabaiga.db",
        "Provider=VelmoraPostgreSQL;Host=127.0.0.1;Port=1;Database=pradzia" + long_part + "pabaiga",
        "Provider=VelmoraPostgreSQL;Database=d;pradzia" + long_part + "pabaiga=1",
    };
    for (const std::string& connection : connections) {
        std::ofstream(dir / "connection.txt") << connection << "\n";
        std::filesystem::permissions(dir / "connection.txt", std::filesystem::perms::owner_read);
        const auto r = run({"--connection-file", dir.file("connection.txt"), "--text"});
        EXPECT_NE(r.exit_code, 0);
        EXPECT_LT(r.output.size(), 4000u) << r.output.substr(0, 400);
        EXPECT_NE(r.output.find("pradziaxxx"), std::string::npos) << r.output.substr(0, 400);
        EXPECT_NE(r.output.find("xxxpabaiga"), std::string::npos) << r.output.substr(0, 400);
        const std::string log = testing::read_file(dir / "state" / "velmora" / "velmora.log");
        EXPECT_LT(log.size(), 8000u);
        std::filesystem::remove(dir / "state" / "velmora" / "velmora.log");
        std::filesystem::remove(dir / "connection.txt");
    }
}

}  // namespace
}  // namespace velmora
