// The store on the server as an organisation runs it, by the README's own
// commands: the setup of twenty clerks (the store copied from an older file,
// which stays as it was), a clerk's start on a store of an older version, the
// owner's upgrade, and a restore that the next upgrade applies to. The store's
// owner and a clerk are roles of their own, as the README makes them.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "store/provider/postgres_provider.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "store/values.h"
#include "support/pg_cluster.h"
#include "support/test_store.h"

namespace velmora {
namespace {

std::string readme() {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/README.md");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The commands of the README's first indented block after `marker`.
std::vector<std::string> readme_commands(const std::string& marker) {
    const std::string text = readme();
    std::size_t at = text.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    std::vector<std::string> lines;
    if (at == std::string::npos) return lines;
    at = text.find("\n    ", at);
    while (at != std::string::npos && text.compare(at, 5, "\n    ") == 0) {
        const std::size_t end = text.find('\n', at + 1);
        std::string line = text.substr(at + 1, end - at - 1);
        line.erase(0, line.find_first_not_of(' '));
        lines.push_back(line);
        at = end;
    }
    return lines;
}

struct StoreUpgrade : Host {
    testing::PgCluster& cluster = testing::PgCluster::shared();
    const std::string database = cluster.create_database().database;
    const std::string owner = database + "_admin", clerks = database + "_clerks", clerk = database + "_jonas";
    const std::string source = dir.file("velmora.db");
    const store::ServerAddress super = cluster.address("postgres");
    ScopedEnv host_env{"PGHOST", super.host}, port_env{"PGPORT", super.port}, user_env{"PGUSER", super.user};
    ScopedEnv path_env{"PATH", "/usr/lib/postgresql/15/bin:" + std::string(std::getenv("PATH"))};

    store::ServerAddress as(const std::string& role, const std::string& db) const {
        store::ServerAddress a = cluster.address(db);
        a.user = role;
        return a;
    }
    std::string connection(const std::string& role, const std::string& db) const {
        return store::postgres_connection_string(as(role, db));
    }

    // A README line in this test's names: its server, roles, database and
    // files, and the host built here.
    std::string ours(std::string line, const std::string& db = {}) const {
        const std::vector<std::pair<std::string, std::string>> names = {
            {"velmora-host", VELMORA_HOST_PATH},
            {"/srv/velmora/velmora.db", source},
            {"Host=db.example.lt", "Host=" + super.host + ";Port=" + super.port},
            {"velmora_admin", owner},
            {"velmora_clerks", clerks},
            {"velmora_atkurta", database + "_atkurta"},
            {"velmora-$(date +%F).dump", dir.file("velmora.dump")},
            {"velmora-2026-03-02.dump", dir.file("velmora.dump")},
            {" jonas", " " + clerk},
        };
        for (const auto& [theirs, mine] : names)
            for (std::size_t at = line.find(theirs); at != std::string::npos;
                 at = line.find(theirs, at + mine.size()))
                line.replace(at, theirs.size(), mine);
        return std::regex_replace(line, std::regex("([ =])velmora([ ;\"]|$)"),
                                  "$1" + (db.empty() ? database : db) + "$2");
    }
    // Runs the README's commands of these programs, each as a shell runs it.
    void run_readme(const std::vector<std::string>& lines, const std::string& db = {}) {
        for (const std::string& line : lines) {
            const std::string program = line.substr(0, line.find(' '));
            if (program != "createdb" && program != "velmora-host" && program != "createuser" &&
                program != "psql" && program != "pg_dump" && program != "pg_restore")
                continue;
            const auto r = shell::run({"bash", "-c", ours(line, db)});
            ASSERT_EQ(r.exit_code, 0) << ours(line, db) << "\n" << r.output;
        }
    }

    // The README's setup of twenty clerks, the store copied from a file of
    // version 8 (which the copy leaves as it was), then the server's store
    // taken back to version 8 too, as a store the program before left.
    void set_up_older_store() {
        ASSERT_NO_FATAL_FAILURE(set_up_store());
        store::Database server = store::connect_server(as(owner, database));
        testing::make_store_older(server);
    }
    void set_up_store() {
        store::create_demo_database(source, store::local_now().year);
        {
            store::Database file = store::open_database(source);
            testing::make_store_older(file);
        }
        const std::string before = testing::file_text(source);
        store::connect_server(super).execute_script("CREATE ROLE " + owner + " LOGIN");
        store::connect_server(super).execute_script("DROP DATABASE " + database);
        run_readme(readme_commands("Twenty clerks on one server"));
        EXPECT_TRUE(testing::file_text(source) == before) << "the copy's source is only read";
        store::Database file = store::open_database_for_reading(source);
        EXPECT_EQ(store::schema_version(file), 8);
        store::Database server = store::connect_server(as(owner, database));
        EXPECT_EQ(store::schema_version(server), store::latest_schema_version());
    }

    int version_of(const std::string& db) const {
        store::Database d = store::connect_server(as(super.user, db));
        return store::schema_version(d);
    }
    // The clerk's start and a new record saved; its transcript.
    shell::ProcessResult clerk_saves(const std::string& db, const std::string& title) {
        return run({"--connection", connection(clerk, db), "--text", "--script",
                    script("start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
                           "type frm_reg_Registras.t_Antraste \"" +
                           title + "\"\nclick frm_reg_Registras.m_Issaugoti\n")});
    }
    long long saved(const std::string& db, const std::string& title) const {
        store::Database d = store::connect_server(as(super.user, db));
        return d.scalar("SELECT COUNT(*) FROM entries WHERE antraste = $1 AND state = 1", {title}).to_long();
    }
};

std::size_t lines_of(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A clerk's start of the new version on a store the owner has not brought up
// to date: one line saying who brings it up to date and how, naming the
// versions, and nothing changed. The owner's upgrade by the README, then the
// clerk works.
TEST_F(StoreUpgrade, AClerkOnAnOlderStoreIsToldTheOwnerUpgradesItAndTheClerkWorks) {
    ASSERT_NO_FATAL_FAILURE(set_up_older_store());
    const auto refused = clerk_saves(database, "Per anksti");
    EXPECT_EQ(refused.exit_code, 1) << refused.output;
    EXPECT_EQ(lines_of(refused.output), 1u) << refused.output;
    for (const std::string& said : std::vector<std::string>{
             "schemos versija 8", "dirba su " + std::to_string(store::latest_schema_version()),
             "administratorius", "savininkas", "velmora-host --upgrade-store"})
        EXPECT_NE(refused.output.find(said), std::string::npos) << said << "\n" << refused.output;
    EXPECT_EQ(version_of(database), 8);
    EXPECT_EQ(saved(database, "Per anksti"), 0);
    // A server the string leaves to libpq's environment (PGHOST, PGPORT) is
    // named as the connection reached it.
    store::ServerAddress by_environment = as(clerk, database);
    by_environment.host.clear();
    by_environment.port.clear();
    const auto named = run({"--connection", store::postgres_connection_string(by_environment), "--text"});
    EXPECT_EQ(named.exit_code, 1) << named.output;
    EXPECT_NE(named.output.find("Duomenų bazė " + super.host + ":" + super.port + "/" + database +
                                " yra "
                                "senesnės versijos"),
              std::string::npos)
        << named.output;

    const std::vector<std::string> upgrade = readme_commands("2. the administrator installs the new version");
    ASSERT_EQ(upgrade.size(), 2u);
    const auto upgraded = shell::run({"bash", "-c", ours(upgrade[0])});
    EXPECT_EQ(upgraded.exit_code, 0) << upgraded.output;
    EXPECT_NE(
        upgraded.output.find("atnaujinta iš versijos 8 į " + std::to_string(store::latest_schema_version())),
        std::string::npos)
        << upgraded.output;
    ASSERT_NO_FATAL_FAILURE(run_readme(upgrade));
    EXPECT_EQ(version_of(database), store::latest_schema_version());

    const auto works = clerk_saves(database, "Po atnaujinimo");
    EXPECT_EQ(works.exit_code, 0) << works.output;
    EXPECT_NE(works.output.find("Naujas įrašas užregistruotas"), std::string::npos) << works.output;
    EXPECT_EQ(saved(database, "Po atnaujinimo"), 1);
}

// A store a newer program brought up to date (the administrator upgraded it
// first, a clerk's machine still has the program before) is refused in one
// line naming both versions and the road (the newer program), for a clerk
// and for the owner's --upgrade-store alike; no right is asked for and
// nothing is made or changed.
TEST_F(StoreUpgrade, AStoreOfANewerProgramIsToldSoToEveryRoleAndLeftAsItIs) {
    ASSERT_NO_FATAL_FAILURE(set_up_store());
    const int newer = store::latest_schema_version() + 1;
    const auto tables = [&] {
        store::Database d = store::connect_server(as(super.user, database));
        return d
            .scalar(
                "SELECT string_agg(tablename, ',' ORDER BY tablename) FROM pg_tables WHERE schemaname = "
                "'public'")
            .to_string();
    };
    store::connect_server(as(owner, database))
        .execute("INSERT INTO store_migrations (version, name, applied_at) VALUES ($1, 'next', '')", {newer});
    const std::string before = tables();
    const std::string told =
        " yra naujesnės programos versijos (schemos versija " + std::to_string(newer) +
        ", o ši programa dirba su " + std::to_string(store::latest_schema_version()) +
        "), todėl ši programa jos neatvėrė ir nekeitė. Įdiekite naujesnę programos versiją";
    const std::vector<std::pair<std::string, std::vector<std::string>>> starts = {
        {"a clerk's start", {"--connection", connection(clerk, database), "--text"}},
        {"the owner's start", {"--connection", connection(owner, database), "--text"}},
        {"the owner's upgrade", {"--connection", connection(owner, database), "--upgrade-store"}},
    };
    for (const auto& [who, args] : starts) {
        SCOPED_TRACE(who);
        const auto r = run(args);
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_EQ(lines_of(r.output), 1u) << r.output;
        EXPECT_NE(r.output.find(told), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("public"), std::string::npos) << r.output;
        EXPECT_EQ(version_of(database), newer);
        EXPECT_EQ(tables(), before);
    }
}

// The README's restore of a dump belongs to the store's owner, whose next
// upgrade applies, and the clerk works on it. Restored without the owner, the
// owner's upgrade is refused the use of the schema, named whole.
TEST_F(StoreUpgrade, ARestoreByTheReadmeTakesTheOwnersNextUpgrade) {
    ASSERT_NO_FATAL_FAILURE(set_up_older_store());
    const std::vector<std::string> recipe = readme_commands("A server database is backed up and restored");
    ASSERT_EQ(recipe.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(run_readme(recipe));
    const std::string restored = database + "_atkurta";
    EXPECT_EQ(version_of(restored), 8);
    const auto upgraded = run({"--connection", connection(owner, restored), "--upgrade-store"});
    EXPECT_EQ(upgraded.exit_code, 0) << upgraded.output;
    EXPECT_EQ(version_of(restored), store::latest_schema_version());
    const auto works = clerk_saves(restored, "Atkurtoje");
    EXPECT_EQ(works.exit_code, 0) << works.output;
    EXPECT_EQ(saved(restored, "Atkurtoje"), 1);

    const std::string plain = database + "_be_savininko";
    const auto r = shell::run(
        {"bash", "-c",
         "createdb " + plain + " && pg_restore --dbname=" + plain + " " + dir.file("velmora.dump")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const auto refused = run({"--connection", connection(owner, plain), "--upgrade-store"});
    EXPECT_EQ(refused.exit_code, 1) << refused.output;
    EXPECT_NE(refused.output.find("naudoti schemos „public“"), std::string::npos) << refused.output;
    EXPECT_EQ(version_of(plain), 8);
}

// An upgrade that meets the store held by another program (a store file an
// older program writes to, a server's tables other clerks' sessions are
// reading) waits its bound and is told in Lithuanian, once, that another
// program holds the store and what to do; nothing is changed, and once the
// other program lets go the upgrade goes through.
TEST_F(StoreUpgrade, AnUpgradeThatMeetsTheStoreHeldIsToldSoAndGoesThroughAfter) {
    ASSERT_NO_FATAL_FAILURE(set_up_older_store());
    {
        store::Database file = store::open_database_for_reading(source);
        ASSERT_EQ(store::schema_version(file), 8);
    }
    // Refused in one line while held, nothing changed; taken once let go.
    const auto refused_then_taken = [&](const std::vector<std::string>& args, const std::string& told,
                                        const std::function<void()>& let_go,
                                        const std::function<int()>& version) {
        const auto refused = run(args);
        EXPECT_EQ(refused.exit_code, 1) << refused.output;
        EXPECT_EQ(lines_of(refused.output), 1u) << refused.output;
        EXPECT_NE(refused.output.find(told), std::string::npos) << refused.output;
        EXPECT_EQ(version(), 8);
        let_go();
        const auto taken = run(args);
        EXPECT_EQ(taken.exit_code, 0) << taken.output;
        EXPECT_EQ(version(), store::latest_schema_version());
    };

    // The file held by another program's write, as an older host's import holds it.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(source.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    refused_then_taken(
        {"--connection", store::sqlite_connection_string(source), "--text", "--script", script("")},
        "Duomenų bazę šiuo metu užėmusi kito naudotojo programa, todėl ši programa nepaleista ir duomenų "
        "bazėje nieko nepakeista",
        [&] {
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
        },
        [&] {
            store::Database file = store::open_database_for_reading(source);
            return store::schema_version(file);
        });

    // A clerk's session in the middle of a read of the entries.
    store::Database reading = store::connect_server(as(clerk, database));
    store::Transaction open_read(reading, store::Transaction::Kind::Read);
    reading.scalar("SELECT COUNT(*) FROM entries");
    refused_then_taken(
        {"--connection", connection(owner, database), "--upgrade-store"},
        "Duomenų bazę šiuo metu naudoja kito naudotojo programa, todėl komanda neatlikta ir "
        "duomenų bazėje nieko nepakeista",
        [&] { open_read.commit(); }, [&] { return version_of(database); });
}

}  // namespace
}  // namespace velmora
