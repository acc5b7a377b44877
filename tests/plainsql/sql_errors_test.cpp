/*
 * Tests SQL error handling. Klaidos_analize classifies a driver error and may reopen connection 0.
 * SQL_klaidos_pranesimas builds the message box and trace entry. DB_pranesimas supplies fixed,
 * optionally translated texts, and DB_rysio_atstatymas reopens connections on request.
 * Tekstas_i_skaiciu reads a leading number. Each test starts from the fixture's open connection 0
 * and fixed clock, so waits show up as exact clock advances.
 */
#include "data/plain_sql/sql_errors.h"

#include "data/module_values.h"
#include "data/plain_sql/connection_loss_window.h"
#include "data/plain_sql/exec_sql.h"
#include "plain_sql_fixture.h"
#include "platform/text/text.h"
#include "platform/ui/timer.h"

namespace velmora {
namespace {

// Separator line of 80 dashes that frames message box bodies.
const std::string kDashes(80, '-');

// Fills in the source name and the fixed argument, so each case supplies only the number,
// description, attempt and object.
struct SqlErrors : PlainSqlTest {
    std::string analyse(std::int32_t number, const std::string& description, std::int16_t& attempt,
                        ObjectRef& object, std::uint8_t n = 0) {
        return Klaidos_analize(object, n, "ADODB.Connection", number, description, 0, attempt);
    }
};

TEST_F(SqlErrors, Classification) {
    struct Case {
        std::int32_t number;
        std::string description;
        std::int16_t attempt;
        std::string verdict;
    };
    // "gone away" with code 3709 gives "ErrMsg" at attempt 3, while at attempt 1 it reconnects.
    // The attempt count therefore decides whether a retry is still allowed. A syntax error is
    // recognised regardless of case, and duplicate-key errors give an empty verdict.
    const Case cases[] = {
        {0, "", 1, ""},
        {3709, "gone away", 3, "ErrMsg"},
        {-2147217900, "anything", 1, "ErrMsg"},
        {0, "You have an ERROR IN YOUR sql SYNTAX; check the manual", 1, "ErrMsg"},
        {1062, "Duplicate entry '1' for key 1", 1, ""},
        {19, "UNIQUE constraint failed: t.id", 2, ""},
    };
    for (const auto& c : cases) {
        const auto before = plain_sql_values().mSQL_jungtis0;
        ObjectRef object = before;
        std::int16_t attempt = c.attempt;
        EXPECT_EQ(analyse(c.number, c.description, attempt, object), c.verdict) << c.description;
        // Every error increases the attempt count by one, and only the no-error case (number 0
        // with an empty description) leaves it unchanged.
        EXPECT_EQ(attempt, c.number == 0 && c.description.empty() ? c.attempt : c.attempt + 1);
        // None of these reconnects.
        EXPECT_EQ(plain_sql_values().mSQL_jungtis0, before);
        EXPECT_EQ(object, before);
    }
}

TEST_F(SqlErrors, LostConnectionIsReopened) {
    // Lost connections are recognised by the error number 3709 or 91, or by phrases in the
    // description, with 0 and the generic number both appearing.
    const std::pair<std::int32_t, std::string> cases[] = {
        {-2147467259, "[MySQL][ODBC 3.51 Driver][mysqld-5.0.45]MySQL server has gone away"},
        {-2147467259, "Communication link failure"},
        {0, "The Connection Cannot Be Used To Perform This Operation"},
        {0, "Lost connection to MySQL server during query"},
        {91, "Object variable or With block variable not set"},
        {3709, "x"},
    };
    for (const auto& [number, description] : cases) {
        const auto before = plain_sql_values().mSQL_jungtis0;
        ObjectRef object = before;
        std::int16_t attempt = 1;
        EXPECT_EQ(analyse(number, description, attempt, object), "Resume") << description;
        const auto& now = plain_sql_values().mSQL_jungtis0;
        // Reopening replaces connection 0 with a new object that has the same connection string,
        // and updates the caller's object to match.
        EXPECT_NE(now, before);
        EXPECT_TRUE(now->is_open());
        EXPECT_EQ(object, now);
        EXPECT_EQ(now->connection_string(), registered->connection_string());
        EXPECT_EQ(plain_sql_values().mJungties_busena[0], "");
    }
}

TEST_F(SqlErrors, FailedReopenLeavesTheConnectionMarkedLost) {
    // With opening made to fail, the reopen attempt fails, connection 0 stays closed and its state
    // is set to "nera".
    faults->fail_opens(-1);
    ObjectRef object = plain_sql_values().mSQL_jungtis0;
    std::int16_t attempt = 1;
    EXPECT_EQ(analyse(-2147467259, "MySQL server has gone away", attempt, object), "ErrMsg");
    EXPECT_EQ(plain_sql_values().mJungties_busena[0], "nera");
    EXPECT_FALSE(plain_sql_values().mSQL_jungtis0->is_open());

    // The executor then reports a lost connection.
    recorder->boxes.clear();
    std::int32_t no_timing = -1;
    // Once connection 0 is marked lost, ExecSQL returns -1 without running the query. It reports
    // the loss with an empty query, opens the connection-loss window and sets mRysysOff_busena to
    // 1.
    EXPECT_EQ(ExecSQL("select 1", object, true, 0, 0, false, no_timing), -1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Duomenų bazės pranešimas: nėra ryšio su serveriu [Connection: 0]\r\n" +
                                   kDashes + "\r\n\r\n" + kDashes + "\r\n" + trace_path());
    EXPECT_NE(trace().find("----- SQL Error -----\r\nquery:\r\ndescription: lost db connection ("),
              std::string::npos);
    // The connection-loss window is open.
    EXPECT_EQ(plain_sql_values().mRysysOff_busena, 1);
    EXPECT_TRUE(RysysOff_langas().Visible());
}

TEST_F(SqlErrors, ReportOfADatabaseError) {
    const std::string query = "select * from a_table_with_a_long_name where bbb = 'ccc' and x = 1";
    // A query of 66 characters is longer than the 50-character cut, so the box shows the first 50
    // characters and "...".
    ASSERT_EQ(text::length(query), 66u);
    SQL_klaidos_pranesimas(1, -2147217900, "[MySQL][ODBC 3.51 Driver]Table 'x.y' doesn't exist", true, query);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(boxes()[0].buttons, ui::Buttons::Ok);
    EXPECT_FALSE(boxes()[0].title.has_value());
    // The box drops the bracketed driver prefixes from the description, while the trace entry
    // keeps the full description and the whole query.
    EXPECT_EQ(boxes()[0].text, "Duomenų bazės pranešimas: DB klaida\r\n" + kDashes + "\r\n" +
                                   "Užkausa: " + text::left(query, 50) + "...\r\n" +
                                   "Kaidos tipas: Table 'x.y' doesn't exist\r\n" +
                                   "Klaidos numeris: -2147217900\r\n" + kDashes + "\r\n" + trace_path());
    EXPECT_EQ(trace(),
              "[2024-03-05 14:07:09]\r\n"
              "----- SQL Error -----\r\n"
              "query: " +
                  query +
                  "\r\n"
                  "description: [MySQL][ODBC 3.51 Driver]Table 'x.y' doesn't exist\r\n"
                  "code: -2147217900; [Connection: 1]\r\n"
                  "\r\n");
}

TEST_F(SqlErrors, ReportOfALostConnection) {
    plain_sql_values().mJungties_busena[2] = "nera";
    set("SQL_DbRysysButinasAtstatymasRankinis", "1");
    SQL_klaidos_pranesimas(2, 3709, "gone away", true, "select 1");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              "Duomenų bazės pranešimas: nėra ryšio su serveriu [Connection: 2]\r\n" + kDashes +
                  "\r\nToliau užklausos bus vykdomos tik atstačius DB ryšį rankiniu būdu:\r\n"
                  "Meniu: Specialus -> Pagalbinės funkcijos -> DB ryšio patikrinimas ir atstatymas\r\n" +
                  kDashes + "\r\n" + trace_path());
    // For a lost connection, the trace records an empty query and wraps the description as "lost
    // db connection (...)".
    EXPECT_NE(
        trace().find("query:\r\ndescription: lost db connection (gone away)\r\ncode: 3709; [Connection: 2]"),
        std::string::npos);
}

TEST_F(SqlErrors, NoReportForNothingAndNoBoxWhileTheWindowIsShown) {
    // Error number 0 with an empty description produces neither a box nor a trace entry.
    SQL_klaidos_pranesimas(0, 0, "", true, "select 1");
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(trace(), "");

    // While the connection-loss window is marked as shown, errors still go to the trace but no box
    // appears.
    plain_sql_values().mRysysOff_busena = 1;
    SQL_klaidos_pranesimas(0, 5, "x", true, "select 1");
    EXPECT_TRUE(boxes().empty());
    EXPECT_NE(trace().find("----- SQL Error -----"), std::string::npos);

    plain_sql_values().mRysysOff_busena = 0;
    // The fourth argument set to false suppresses the box.
    SQL_klaidos_pranesimas(0, 5, "x", false, "select 1");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SqlErrors, Messages) {
    // Indexes outside the range that has texts return an empty string.
    EXPECT_EQ(DB_pranesimas(2), "Užkausa: aaa---Kaidos tipas: bbb---Klaidos numeris: ccc");
    EXPECT_EQ(DB_pranesimas(7), "Neveikiantis");
    EXPECT_EQ(DB_pranesimas(8), "");
    EXPECT_EQ(DB_pranesimas(-1), "");
    // A language file translates the texts; language 1 never does.
    module_values().mKalba = 2;
    module_values().mKalbu_katalogas = dir.path().string();
    // Keys are A4_ followed by the index in section ModuleNorqGlobal of lang_<language>m.ini. An
    // empty value such as A4_7 keeps the built-in text.
    std::ofstream(dir / "lang_2m.ini") << "[ModuleNorqGlobal]\nA4_6=Working\nA4_7=\n";
    EXPECT_EQ(DB_pranesimas(6), "Working");
    EXPECT_EQ(DB_pranesimas(7), "Neveikiantis");
    module_values().mKalba = 1;
    EXPECT_EQ(DB_pranesimas(6), "Veikiantis");
}

TEST_F(SqlErrors, ManualRestore) {
    auto& m = plain_sql_values();
    // Connection 2 is set up closed with a valid connection string, and restoring opens it too.
    m.mSQL_jungtis2 = std::make_shared<ado::Connection>(registered->connection_string());
    m.mJungties_busena[0] = "nera";
    const auto started = ui::clock::now_ms();
    EXPECT_EQ(DB_rysio_atstatymas(), "ok");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].icon, ui::Icon::Information);
    EXPECT_EQ(boxes()[0].text, "DB ryšio patikrinimas ir atstatymas\r\n" + kDashes +
                                   "\r\n[Connection: 0] Būsena prieš: Neveikiantis; Būsena dabar: Veikiantis;"
                                   "\r\n[Connection: 2] Būsena prieš: Veikiantis; Būsena dabar: Veikiantis;");
    EXPECT_TRUE(m.mSQL_jungtis0->is_open());
    EXPECT_TRUE(m.mSQL_jungtis2->is_open());
    EXPECT_EQ(m.mJungties_busena[0], "");
    // The fixed clock advances by exactly 5000 ms, so only one wait happened before the reopening.
    EXPECT_EQ(ui::clock::now_ms() - started, 5000);  // one restore wait before the first reopening

    faults->fail_opens(-1);
    recorder->boxes.clear();
    // When every reopen fails, the result is "err" and both connections are marked "nera".
    EXPECT_EQ(DB_rysio_atstatymas(), "err");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find("[Connection: 2] Būsena prieš: Veikiantis; Būsena dabar: Neveikiantis;"),
              std::string::npos);
    EXPECT_EQ(m.mJungties_busena[0], "nera");
    EXPECT_EQ(m.mJungties_busena[2], "nera");
}

TEST_F(SqlErrors, ManualRestoreWithoutConnectionStrings) {
    reset_plain_sql_values();
    // After a reset no connection has a connection string, so there is nothing to restore: no box
    // appears and the clock is not advanced.
    EXPECT_EQ(DB_rysio_atstatymas(), "ok");
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(ui::clock::now_ms(), 0);  // no wait
}

TEST(LeadingNumber, FixedPointWithFourDecimals) {
    struct Case {
        Variant value;
        std::int64_t expected;
    };
    // The result is the leading number times 10,000, rounded half to even. 1.00005 gives 10000.5,
    // which rounds to 10000, and 1.00015 gives 10001.5, which rounds to 10002. Leading spaces are
    // skipped, a sign is read, and reading stops at the first character that cannot continue the
    // number. A null, an empty string, a lone sign or a value too large to read gives 0.
    const Case cases[] = {
        {"12.5", 125000},
        {"-3.14159abc", -31416},
        {"abc", 0},
        {"  7", 70000},
        {"1.00005", 10000},
        {"1.00015", 10002},
        {"", 0},
        {2.5, 25000},
        {".5", 5000},
        {"+4;5", 40000},
        {"-", 0},
        {Variant::null(), 0},
        {"99999999999999999999", 0},
        {"6795", 67950000},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Tekstas_i_skaiciu(cases[i].value), cases[i].expected) << "case " << i;
}

}  // namespace
}  // namespace velmora
