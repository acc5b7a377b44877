// velmora-host --copy-store: the embedded store grown into a server database
// and a server database taken back into a file, every row of every table
// kept, the identity keys going on past every ID the source gave out, and a
// clerk working on the copy at once (a new record, a new list item, a search).

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "store/copy/store_copy.h"
#include "store/provider/postgres_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/pg_cluster.h"
#include "support/small_disk.h"
#include "support/test_store.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Every row of a table as text, column by column, in its key's order.
std::vector<std::string> rows_of(store::Database& db, const store::CopiedTable& t) {
    const ado::Rowset r =
        db.query("SELECT * FROM " + std::string(t.name) + " ORDER BY " + std::string(t.key));
    std::vector<std::string> rows;
    for (const auto& row : r.rows) {
        std::string text;
        for (std::size_t c = 0; c < row.size(); ++c) text += r.columns[c] + "=" + row[c].to_string() + ";";
        rows.push_back(text);
    }
    return rows;
}

void expect_same_rows(store::Database& from, store::Database& to) {
    for (const store::CopiedTable& t : store::copied_tables()) {
        SCOPED_TRACE(std::string(t.name));
        const auto rows = rows_of(from, t);
        EXPECT_FALSE(rows.empty() && t.name == "entries");
        EXPECT_EQ(rows_of(to, t), rows);
    }
}

// The tables a new store has besides the ledger of its versions and the
// search's own: the copy must know each of them.
std::set<std::string> data_tables(store::Database& db) {
    const ado::Rowset r = db.query(
        db.engine() == store::Engine::Sqlite
            ? "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'entry_titles%'"
              " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name <> 'store_migrations'"
            : "SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()"
              " AND table_type = 'BASE TABLE' AND table_name <> 'store_migrations'");
    std::set<std::string> names;
    for (const auto& row : r.rows) names.insert(row[0].to_string());
    return names;
}

struct CopyStore : Host {
    // A clerk on the copy: a new record whose remark is a new item of the
    // list editor, then a search by a fragment of its title.
    shell::ProcessResult clerk(const std::string& connection, const std::string& title,
                               const std::string& item) {
        return run({"--connection", connection, "--script",
                    script("start 1 NORQ\n"
                           "click frm_reg_Registras.v_Nauja\n"
                           "type frm_reg_Registras.t_Antraste \"" +
                           title +
                           "\"\n"
                           "click frm_reg_Registras.f_Pastabos\n"
                           "click frm_reg_Pagalbines.m_Nauja\n"
                           "type frm_reg_Pagalbines.t_Tekstas \"" +
                           item +
                           "\"\n"
                           "click frm_reg_Pagalbines.m_Issaugoti\n"
                           "click frm_reg_Pagalbines.m_Uzdaryti\n"
                           "click frm_reg_Registras.m_Issaugoti\n"
                           "click frm_reg_Registras.v_Nauja\n"
                           "click frm_reg_Registras.v_Filtras\n"
                           "click frm_reg_Registras.v_Viskas(3)\n"
                           "type frm_reg_Registras.t_Antraste \"" +
                           title.substr(0, 12) +
                           "\"\n"
                           "click frm_reg_Registras.m_Paieska\n"
                           "show frm_reg_Registras lv_Sarasas\n")});
    }

    // The clerk's record and item are kept in the copy under new IDs past
    // every one the source gave out, and the search lists the record.
    void expect_clerk_kept(store::Database& copy, const std::string& title, const std::string& item,
                           long long entries_given, long long items_given) {
        const auto r = clerk(store_connection(copy), title, item);
        ASSERT_EQ(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find("\"Naujas įrašas užregistruotas\""), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("KLAIDA"), std::string::npos) << r.output;
        const std::size_t listed = r.output.find("> show frm_reg_Registras lv_Sarasas");
        ASSERT_NE(listed, std::string::npos) << r.output;
        EXPECT_NE(r.output.find(title, listed), std::string::npos) << r.output;
        EXPECT_GT(copy.scalar("SELECT id FROM entries WHERE antraste = $1 AND state = 1", {title}).to_long(),
                  entries_given);
        EXPECT_GT(copy.scalar("SELECT id FROM aux_items WHERE text = $1", {item}).to_long(), items_given);
    }

    std::string store_connection(store::Database& db) {
        return db.engine() == store::Engine::Sqlite ? store::sqlite_connection_string(db.path())
                                                    : server_string;
    }
    std::string server_string;
};

TEST_F(CopyStore, FromTheFileToTheServerAndBackEveryRowIsKeptAndAClerkWorksOnTheCopy) {
    const std::string file = dir.file("velmora.db");
    store::create_demo_database(file);
    long long entries_given = 0, items_given = 0;
    {
        // IDs given out whose rows are gone: the copy must never give them again.
        store::Database source = store::open_database(file);
        source.execute("DELETE FROM entries WHERE id = (SELECT MAX(id) FROM entries)");
        source.execute(
            "INSERT INTO aux_items (company_id, list_no, text, text_key) VALUES (1, 5, 'Išbraukta', "
            "'išbraukta')");
        source.execute("DELETE FROM aux_items WHERE text = 'Išbraukta'");
        entries_given = source.highest_id_given("entries");
        items_given = source.highest_id_given("aux_items");
    }
    const store::ServerAddress server = testing::PgCluster::shared().create_database();
    server_string = store::postgres_connection_string(server);

    const auto up = run({"--copy-store", file, server_string});
    ASSERT_EQ(up.exit_code, 0) << up.output;
    EXPECT_NE(up.output.find("velmora-host: nukopijuota iš " + file + " į "), std::string::npos) << up.output;
    {
        store::Database source = store::open_database(file);
        store::Database copy = store::open_server_database(server);
        expect_same_rows(source, copy);
        EXPECT_EQ(data_tables(copy), data_tables(source));
        std::set<std::string> known;
        for (const auto& t : store::copied_tables()) known.insert(std::string(t.name));
        EXPECT_EQ(data_tables(source), known) << "every table of the store is copied";
        expect_clerk_kept(copy, "Dėl perkėlimo į serverį", "Perkelta į serverį", entries_given, items_given);
        entries_given = copy.highest_id_given("entries");
        items_given = copy.highest_id_given("aux_items");
    }

    // Back into a new file, the server's clerk's record with it.
    const std::string back = dir.file("atgal.db");
    const auto down = run({"--copy-store", server_string, "Provider=VelmoraSQLite;Data Source=" + back});
    ASSERT_EQ(down.exit_code, 0) << down.output;
    store::Database server_copy = store::open_server_database(server);
    store::Database copy = store::open_database(back);
    expect_same_rows(server_copy, copy);
    EXPECT_EQ(copy.scalar("SELECT COUNT(*) FROM entry_titles").to_long(),
              copy.scalar("SELECT COUNT(*) FROM entries").to_long());
    expect_clerk_kept(copy, "Dėl grąžinimo į failą", "Grąžinta į failą", entries_given, items_given);
}

// A target that holds data is refused whole, whichever engine; nothing is
// made for a source that is not there; a password is never an argument.
TEST_F(CopyStore, ATargetHoldingDataOrAMissingSourceIsRefusedAndLeftAsItWas) {
    const std::string source = dir.file("velmora.db"), target = dir.file("kita.db");
    store::create_demo_database(source);
    store::create_demo_database(target);
    store::open_database(target).execute("UPDATE companies SET name = 'Kita'");
    const auto size = std::filesystem::file_size(target);

    const auto refused = run({"--copy-store", source, target});
    EXPECT_EQ(refused.exit_code, 1) << refused.output;
    EXPECT_NE(refused.output.find("jau yra duomenų (lentelė companies): kopijuojama tik į tuščią"),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(std::filesystem::file_size(target), size);
    EXPECT_EQ(store::open_database(target).scalar("SELECT name FROM companies").to_string(), "Kita");

    const store::ServerAddress server = testing::PgCluster::shared().create_demo_database(2026);
    const auto to_server = run({"--copy-store", source, store::postgres_connection_string(server)});
    EXPECT_EQ(to_server.exit_code, 1) << to_server.output;
    EXPECT_NE(to_server.output.find("jau yra duomenų"), std::string::npos) << to_server.output;

    const std::string missing = dir.file("nera.db"), made = dir.file("nauja.db");
    const auto none = run({"--copy-store", missing, made});
    EXPECT_EQ(none.exit_code, 1) << none.output;
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(std::filesystem::exists(made));

    store::ServerAddress with_password = server;
    with_password.password = "Sl4ptas";
    const auto secret = run({"--copy-store", source, store::postgres_connection_string(with_password)});
    EXPECT_EQ(secret.exit_code, 2) << secret.output;
    EXPECT_EQ(secret.output.find("Sl4ptas"), std::string::npos) << secret.output;
}

long long rows_in(store::Database& db, std::string_view table) {
    return db.scalar("SELECT COUNT(*) FROM " + std::string(table)).to_long();
}

// A source of an older version on a read-only medium (the backup kept for a
// roll-back, mounted read-only), and a server database of that version: each
// copied as it is, by the columns it has, into a store a clerk works on at
// once; the source stays byte for byte (the file) and at its version, so it
// still opens in the version that wrote it.
TEST_F(CopyStore, AnOlderSourceIsReadAsItIsAndLeftAtItsVersion) {
    const fs::path medium = dir / "kopijos", mounted = dir / "kopijos-ro";
    fs::create_directories(medium);
    fs::create_directories(mounted);
    const std::string file = (medium / "velmora.db").string();
    store::create_demo_database(file);
    {
        store::Database older = store::open_database(file);
        testing::make_store_older(older);
    }
    // Mounted read-only; for another user than root, a folder and file
    // without write permission.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(mount(medium.c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr), 0);
        ASSERT_EQ(mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    } else {
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
        fs::permissions(medium, fs::perms::owner_write, fs::perm_options::remove);
    }
    const std::string before = testing::file_text(file);
    const std::string into_file = dir.file("naujas.db");
    const auto from_medium =
        run({"--copy-store", ((root ? mounted : medium) / "velmora.db").string(), into_file});
    if (root) {
        umount(mounted.c_str());
    } else {
        fs::permissions(medium, fs::perms::owner_write, fs::perm_options::add);
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    }
    ASSERT_EQ(from_medium.exit_code, 0) << from_medium.output;
    EXPECT_TRUE(testing::file_text(file) == before) << "the source is only read";
    EXPECT_FALSE(fs::exists(file + "-wal"));
    {
        store::Database source = store::open_database_for_reading(file);
        store::Database copy = store::open_database(into_file);
        EXPECT_EQ(store::schema_version(source), 8);
        for (const store::CopiedTable& t : store::copied_tables())
            if (!t.seeded && t.since <= store::schema_version(source))
                EXPECT_EQ(rows_in(copy, t.name), rows_in(source, t.name)) << t.name;
        EXPECT_EQ(copy.scalar("SELECT COUNT(*) FROM registers WHERE row_version <> 1").to_long(), 0);
        expect_clerk_kept(copy, "Dėl senos kopijos", "Iš senos kopijos", source.highest_id_given("entries"),
                          source.highest_id_given("aux_items"));
    }

    const store::ServerAddress server = testing::PgCluster::shared().create_demo_database(2026);
    {
        store::Database older = store::connect_server(server);
        testing::make_store_older(older);
    }
    const std::string back = dir.file("is-serverio.db");
    const auto from_server = run({"--copy-store", store::postgres_connection_string(server), back});
    ASSERT_EQ(from_server.exit_code, 0) << from_server.output;
    store::Database source = store::connect_server(server);
    EXPECT_EQ(store::schema_version(source), 8);
    store::Database copy = store::open_database(back);
    EXPECT_EQ(rows_in(copy, "entries"), rows_in(source, "entries"));
}

// A store on a read-only backup disk with its log beside it (written while a
// clerk's host ran) but without the log's index: the log can be read only
// where the index can be made, so the copy says so, naming the log and the
// folder, and makes nothing; the medium is left as it was.
TEST_F(CopyStore, ASourceWithItsLogOnAReadOnlyMediumIsToldToBeCopiedWithTheLog) {
    ASSERT_EQ(geteuid(), 0u) << "a read-only medium is a bind mount, which needs root";
    const fs::path medium = dir / "atsargine", mounted = dir / "atsargine-ro";
    fs::create_directories(medium);
    fs::create_directories(mounted);
    const std::string store_file = dir.file("velmora.db"), file = (medium / "velmora.db").string();
    store::create_demo_database(store_file);
    copy_with_write_in_log(
        store_file, file,
        "UPDATE entries SET antraste = 'Tik žurnale' WHERE id = (SELECT MIN(id) FROM entries)");
    ASSERT_GT(fs::file_size(file + "-wal"), 0u);
    ASSERT_EQ(mount(medium.c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr), 0);
    ASSERT_EQ(mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    const std::string source = (mounted / "velmora.db").string(), target = dir.file("naujas.db");
    const auto r = run({"--copy-store", source, target});
    umount(mounted.c_str());
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("yra jos žurnalas (" + source +
                            "-wal), kurį perskaityti galima tik aplanke, į kurį "
                            "galima rašyti, o aplankas „" +
                            mounted.string() + "“ tik skaitomas"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("Kreipkitės į administratorių"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(target));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(medium)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"velmora.db", "velmora.db-wal"}));
}

// A server whose disk fills while the copy writes (the target's tables kept
// on a small disk of the server): told as a full disk of that server, in the
// person's words, and the target keeps nothing of the copy.
TEST_F(CopyStore, AServerWhoseDiskFillsIsToldSoAndKeepsNothing) {
    const std::string file = dir.file("velmora.db");
    store::create_demo_database(file);
    add_letters(file, 20000);
    // The disk, then a server of this test's own, which sees it.
    const testing::SmallDisk disk(dir / "serverio-diskas", "2m");
    fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
    const passwd* server_user = getpwnam("postgres");
    ASSERT_NE(server_user, nullptr);
    ASSERT_EQ(chown(disk.folder().c_str(), server_user->pw_uid, server_user->pw_gid), 0);
    const auto cluster = testing::PgCluster::start_private();
    const store::ServerAddress target = cluster->create_database();
    const store::ServerAddress postgres = cluster->address("postgres");
    std::ofstream(dir / "mazas.sql")
        << "SELECT format('CREATE TABLESPACE velmora_mazas LOCATION %L', :'vieta') \\gexec\n"
           "SELECT format('ALTER DATABASE %I SET default_tablespace = velmora_mazas', :'baze') \\gexec\n";
    const auto made = shell::run({"/usr/lib/postgresql/15/bin/psql", "-h", postgres.host, "-p", postgres.port,
                                  "-U", postgres.user, "-d", postgres.database, "-v", "ON_ERROR_STOP=1", "-v",
                                  "vieta=" + disk.folder().string(), "-v", "baze=" + target.database, "-f",
                                  dir.file("mazas.sql")});
    ASSERT_EQ(made.exit_code, 0) << made.output;

    const auto r = run({"--copy-store", file, store::postgres_connection_string(target)});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("Duomenų bazės serverio „" + target.host + ":" + target.port + "/" +
                            target.database + "“ diske nebėra vietos, todėl kopija nepadaryta"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("No space left"), std::string::npos) << r.output;
    store::Database copy = store::connect_server(target);
    EXPECT_EQ(copy.scalar("SELECT COUNT(*) FROM entries").to_long(), 0);
}

// Entries the file store took before it kept the one form (a date written
// otherwise, a number text with a sign), which the server refuses: the copy
// names each, with what to mend, and writes nothing; mended in the file by
// its administrator, they are copied. Leading zeros are the form on both.
TEST_F(CopyStore, EntriesInAnotherFormAreNamedToMendBeforeAnythingIsWritten) {
    const std::string file = dir.file("velmora.db");
    store::create_demo_database(file);
    std::int32_t dated = 0, signed_number = 0;
    {
        store::Database source = store::open_database(file);
        // Written while the file had no rule yet.
        source.execute("DROP TRIGGER entries_forms_insert");
        source.execute("DROP TRIGGER entries_forms_update");
        dated = source.scalar("SELECT MIN(id) FROM entries WHERE number_main > 0").to_long();
        signed_number = source.scalar("SELECT MAX(id) FROM entries WHERE number_main > 0").to_long();
        source.execute("UPDATE entries SET registration_date = '2024.01.05' WHERE id = $1", {dated});
        source.execute("UPDATE entries SET number_text = '+' || number_main WHERE id = $1", {signed_number});
        source.execute(
            "UPDATE entries SET number_text = '0000000' || number_main WHERE id = (SELECT MIN(id) FROM "
            "entries"
            " WHERE number_main > 0 AND id > $1)",
            {dated});
    }
    const store::ServerAddress server = testing::PgCluster::shared().create_database();
    const std::string to = store::postgres_connection_string(server);
    const auto refused = run({"--copy-store", file, to});
    EXPECT_EQ(refused.exit_code, 1) << refused.output;
    EXPECT_NE(refused.output.find("nieko nenukopijuota"), std::string::npos) << refused.output;
    EXPECT_NE(
        refused.output.find("įrašas " + std::to_string(dated) +
                            " (registras „Įsakymai veiklos klausimais“): registracijos data „2024.01.05“ "
                            "turi būti parašyta YYYY-MM-DD"),
        std::string::npos)
        << refused.output;
    EXPECT_NE(refused.output.find("įrašas " + std::to_string(signed_number) + " "), std::string::npos)
        << refused.output;
    EXPECT_NE(refused.output.find("turi prasidėti įrašo numeriu"), std::string::npos) << refused.output;
    EXPECT_EQ(refused.output.find("violates"), std::string::npos) << "no server's text\n" << refused.output;
    {
        store::Database target = store::connect_server(server);
        EXPECT_EQ(store::schema_version(target), 0) << "the target is left as it was";
        store::Database source = store::open_database(file);
        source.execute("UPDATE entries SET registration_date = '2024-01-05' WHERE id = $1", {dated});
        source.execute("UPDATE entries SET number_text = substr(number_text, 2) WHERE id = $1",
                       {signed_number});
    }
    const auto copied = run({"--copy-store", file, to});
    ASSERT_EQ(copied.exit_code, 0) << copied.output;
    store::Database source = store::open_database(file);
    store::Database target = store::connect_server(server);
    expect_same_rows(source, target);
}

}  // namespace
}  // namespace velmora
