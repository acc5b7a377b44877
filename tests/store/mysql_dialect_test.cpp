// Plain SQL texts in MySQL's dialect, run on a real store of the run's
// engine (an empty one: the schema only).

#include "store/provider/mysql_dialect.h"

#include <gtest/gtest.h>

#include "platform/ado/ado.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"
#include "store/provider/postgres_provider.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "support/pg_cluster.h"
#include "support/temp_dir.h"

namespace velmora::store {
namespace {

// Each pair holds a MySQL text and the SQLite text that from_mysql_dialect must give for it.
// Backslash escapes become doubled quotes or plain characters, but \% and \_ stay as written. A
// literal holding a NUL becomes a hex blob cast to TEXT. Backtick names become double-quoted, with
// any inner " doubled. A # comment becomes --. Adjacent literals join into one. An unclosed
// literal comes back unchanged.
TEST(MysqlDialect, LiteralsAndComments) {
    // In the LIKE cases, a pattern gets ESCAPE '\' added unless it names its own escape. Words
    // such as unlike and likely are left alone.
    const std::pair<std::string, std::string> cases[] = {
        {"select 'O\\'Brien'", "select 'O''Brien'"},
        {"select 'a\\\\b', 'x''y'", "select 'a\\b', 'x''y'"},
        {"select \"double \\\"quoted\\\"\"", "select 'double \"quoted\"'"},
        {"select 'line\\nbreak\\ttab'", "select 'line\nbreak\ttab'"},
        {"select 'keep\\%\\_'", "select 'keep\\%\\_'"},
        {"select 'nul\\0here'", "select CAST(X'6E756C0068657265' AS TEXT)"},
        {"select `col'x` from t # it's a comment\nwhere 1",
         "select \"col'x\" from t -- it's a comment\nwhere 1"},
        {"select `a\"b`, 'x `y`'", "select \"a\"\"b\", 'x `y`'"},
        {"select 1 -- don't\n, /* it's */ 2", "select 1 -- don't\n, /* it's */ 2"},
        {"select 'unclosed\\'", "select 'unclosed\\'"},
        {"select 'ąčę'", "select 'ąčę'"},
        {"select 'a' 'b'\n \"c\", 'd'", "select 'abc', 'd'"},
        {"select 'it\\'s' 'x'", "select 'it''sx'"},
        {"where a LIKE 'a\\_b'", "where a LIKE 'a\\_b' ESCAPE '\\'"},
        {"where a not like 'x%' 'y' and b = 1", "where a not like 'x%y' ESCAPE '\\' and b = 1"},
        {"where a like 'a!_b' escape '!'", "where a like 'a!_b' escape '!'"},
        {"where unlike 'a' and likely = 'b'", "where unlike 'a' and likely = 'b'"},
    };
    // The MySQL text goes into the message, so a failure names the case.
    for (const auto& [mysql, sqlite] : cases)
        EXPECT_EQ(from_mysql_dialect(mysql, Engine::Sqlite), sqlite) << mysql;
}

// The place is counted from 1, and 0 means no match. Matching ignores case, also for Lithuanian
// letters. An empty item matches an empty text. Items are not trimmed, so " b" is not "b".
TEST(MysqlDialect, FindInSet) {
    EXPECT_EQ(find_in_set("b", "a,b,c"), 2);
    EXPECT_EQ(find_in_set("B", "a,b,c"), 2);
    EXPECT_EQ(find_in_set("Ą", "ą,č"), 1);
    EXPECT_EQ(find_in_set("d", "a,b,c"), 0);
    EXPECT_EQ(find_in_set("", "a,,c"), 2);
    EXPECT_EQ(find_in_set("a", ""), 0);
    EXPECT_EQ(find_in_set("b", "a, b"), 0);
}

struct MysqlTexts : ::testing::Test {
    velmora::testing::TempDir folder;
    std::string path = folder.file("texts.db");
    ado::Connection connection;
    ServerAddress server;
    // Both providers are registered first. A server run gets its own database from the shared
    // cluster; otherwise a new SQLite store is made in the temporary folder.
    MysqlTexts() {
        register_sqlite_provider();
        register_postgres_provider();
        if (velmora::testing::testing_on_server()) {
            server = velmora::testing::PgCluster::shared().create_database();
            connection.open(postgres_connection_string(server));
        } else {
            create_database(path);
            connection.open(sqlite_connection_string(path));
        }
    }
    // The first column of the first row; at() throws if the statement gave no row.
    Variant scalar(const std::string& sql, const std::vector<ado::Parameter>& values = {}) {
        return connection.execute(sql, values).value().rows.at(0).at(0);
    }
};

TEST_F(MysqlTexts, RunOnTheStore) {
    // The fixed clock makes NOW() give a known text. A spaced call still counts as the function,
    // while a backticked `now` is only a column name.
    settings::set_fixed_clock(DateTime{2024, 1, 12, 9, 5, 3});
    EXPECT_EQ(scalar("SELECT NOW()"), Variant("2024-01-12 09:05:03"));
    EXPECT_EQ(scalar("select now ( ) > '2024-01-12'"), Variant(1));
    EXPECT_EQ(scalar("select `now` from (select 'a name' as `now`) as t"), Variant("a name"));
    settings::use_system_clock();
    const struct {
        const char* sql;
        Variant place;
    } places[] = {
        {"select find_in_set(2, '1,2,3')", Variant(2)},
        {"select FIND_IN_SET('B', 'a,b,c')", Variant(2)},
        {"select find_in_set('Ą', 'ą,č')", Variant(1)},
        {"select find_in_set('ž', 'ą,č')", Variant(0)},
        {"select find_in_set('', 'a,,c')", Variant(2)},
        {"select find_in_set('a', '')", Variant(0)},
        {"select find_in_set('b', 'a, b')", Variant(0)},
        {"select find_in_set(null, '1')", Variant::null()},
        {"select find_in_set('1', null)", Variant::null()},
    };
    // Either argument NULL gives NULL; a number as the first argument is compared as text.
    for (const auto& p : places) EXPECT_EQ(scalar(p.sql), p.place) << p.sql;
    // MySQL sees 'O\'Brien \\', which must read back as O'Brien followed by one backslash.
    EXPECT_EQ(scalar("select 'O\\'Brien \\\\'"), Variant("O'Brien \\"));
    // MySQL's escaped wildcards match only themselves; adjacent literals join.
    struct Like {
        const char* sql;
        int matches;
    } const likes[] = {
        {"select 'a_b' like 'a\\_b'", 1},
        {"select 'axb' like 'a\\_b'", 0},
        {"select 'a%b' like 'a\\%b'", 1},
        {"select 'axxb' like 'a\\%b'", 0},
        {"select 'axb' like 'a_b'", 1},
        {"select 'ab' like 'a' 'b'", 1},
        {"select 'a_b' like 'a!_b' escape '!'", 1},
    };
    for (const auto& l : likes) EXPECT_EQ(scalar(l.sql), Variant(l.matches)) << l.sql;
    // The values are bound by name: $2 is "b" and $1 is "a", so the result is "ba" whatever their
    // order in the list.
    EXPECT_EQ(scalar("select $2 || $1",
                     {{"$1", ado::DataType::VarChar, 0, "a"}, {"$2", ado::DataType::VarChar, 0, "b"}}),
              Variant("ba"));
    // NULs, however many, come back in their text.
    std::string nuls = "a";
    // There are 3000 NULs, each followed by ą. escaped writes each NUL as MySQL's \0 inside the
    // literal.
    for (int i = 0; i < 3000; ++i) nuls += std::string("\0", 1) + "ą";
    const std::string escaped = text::replace_all(nuls, std::string("\0", 1), "\\0");
    if (velmora::testing::testing_on_server())
        EXPECT_THROW(scalar("select '" + escaped + "'"), ado::Error) << "the server's texts hold no NUL";
    else
        EXPECT_EQ(scalar("select '" + escaped + "'"), Variant(nuls));
    // A statement without rows gives no result set (its table made as the
    // store's administrator makes it: the texts change no schema).
    (velmora::testing::testing_on_server() ? open_server_database(server) : open_database(path))
        .execute("create table x (a integer)");
    // An insert gives no result set; a select gives one even on an empty table.
    EXPECT_FALSE(connection.execute("insert into x (a) values (1)").has_value());
    EXPECT_TRUE(connection.execute("select a from x").has_value());
}

TEST_F(MysqlTexts, FailuresOfTheCommand) {
    // Gives the ado::Error's number, or 0 when the text runs.
    const auto number_of = [&](const std::string& sql) -> long {
        try {
            connection.execute(sql);
        } catch (const ado::Error& e) {
            return e.number;
        }
        return 0;
    };
    EXPECT_EQ(number_of("selec 1"), ado::kErrorsInCommand);
    EXPECT_EQ(number_of("select * from no_such_table"), ado::kErrorsInCommand);
    // Only one statement runs per text.
    EXPECT_EQ(number_of("select 1; drop table store_migrations"), ado::kErrorsInCommand);
    // Only a comment after the semicolon, so this text runs.
    EXPECT_EQ(number_of("select 1; -- done"), 0);
    EXPECT_NE(number_of("select $1"), 0);  // a value missing
}

}  // namespace
}  // namespace velmora::store
