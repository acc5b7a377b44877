/*
 * Tests Log_irasymas. Target 1 appends entries to trace.log in the Debug working folder. Target 2
 * inserts rows into tempuzklausos through connection 0, falling back to the file when that
 * connection has no connection string. The flags choose whether LOG_WR gates writing, whether the
 * text is encoded, and whether a timestamp is added. Marked pieces are decoded before a row is
 * stored.
 */
#include "data/plain_sql/trace_log.h"

#include "data/plain_sql/marked_text.h"
#include "plain_sql_fixture.h"

namespace velmora {
namespace {

using TraceLog = PlainSqlTest;

TEST_F(TraceLog, FileEntries) {
    plain_sql_values().mLogo_vartotojas = "jonas";
    // With mLogo_vartotojas set, the timestamped line includes the user between slashes.
    Log_irasymas("pirmas", 1, "", false, false, true, true);
    // A text of three dashes writes only an empty line.
    Log_irasymas("---", 1, "", false, false, true, true);
    plain_sql_values().mLogo_vartotojas.clear();
    Log_irasymas("antras\r\neilutė", 1, "", false, false, true, true);
    Log_irasymas("trečias", 1, "", false, false, false, false);
    EXPECT_EQ(trace(),
              "[2024-03-05 14:07:09] /jonas/ pirmas\r\n\r\n"
              "\r\n"
              "[2024-03-05 14:07:09] antras\r\neilutė\r\n\r\n"
              "trečias\r\n\r\n");
}

TEST_F(TraceLog, DateFollowsTheShortDateFormat) {
    settings::set_short_date_format("dd.MM.yyyy");
    // Only the sixth argument adds the timestamp, here in the dd.MM.yyyy short date format.
    Log_irasymas("x", 1, "", false, false, true, false);
    EXPECT_EQ(trace(), "[05.03.2024 14:07:09] x\r\n\r\n");
}

TEST_F(TraceLog, SwitchAndTargets) {
    // With the fourth argument true, writing depends on LOG_WR: no entry is written while LOG_WR
    // is unset or "0", and one is written when it is "taip". Targets 0 and 3 write nothing.
    Log_irasymas("a", 1, "", true, false, false, false);
    set("LOG_WR", "0");
    Log_irasymas("b", 1, "", true, false, false, false);
    Log_irasymas("c", 0, "", false, false, false, false);
    Log_irasymas("d", 3, "", false, false, false, false);
    EXPECT_EQ(trace(), "");
    set("LOG_WR", "taip");
    Log_irasymas("e", 1, "", true, false, false, false);
    EXPECT_EQ(trace(), "e\r\n\r\n");
}

TEST_F(TraceLog, EncodedEntryDecodesBack) {
    // The encoded entry is wrapped in {coded} markers, so Koduotu_daliu_atkodavimas can recover it
    // from the trace.
    Log_irasymas("slaptažodis nėra čia", 1, "", false, true, false, false);
    const std::string entry = trace();
    EXPECT_EQ(entry, "{coded}" + Teksto_kodavimas(0, "slaptažodis nėra čia") + "{/coded}\r\n\r\n");
    EXPECT_EQ(Koduotu_daliu_atkodavimas(entry), "slaptažodis nėra čia\r\n\r\n");
}

TEST_F(TraceLog, MissingFolderLosesTheEntryWithAWarning) {
    std::filesystem::remove_all(dir / "base/Ataskaitos/_WorkingFiles/Debug");
    // The missing folder is not recreated. The entry is dropped and a warning is logged.
    Log_irasymas("x", 1, "", false, false, true, false);
    EXPECT_FALSE(std::filesystem::exists(dir / "base/Ataskaitos/_WorkingFiles/Debug"));
    EXPECT_TRUE(warned("trace entry lost"));
}

TEST_F(TraceLog, TableRowsHoldTheValuesIntact) {
    const std::string hostile = "O'Brien \\' \\\\ '); drop table t; -- ąčę";
    // Quotes, backslashes and statement text reach the table unchanged, and table t keeps its 3
    // rows. No box appears and no file entry is written.
    Log_irasymas(hostile, 2, "tip'as\\", false, false, true, true);
    const ado::Rowset rows = query("select uzklausa, tipas, dat from tempuzklausos");
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0][0].to_string(), hostile);
    EXPECT_EQ(rows.rows[0][1].to_string(), "tip'as\\");
    EXPECT_EQ(rows.rows[0][2].to_string(), "2024-03-05 14:07:09");
    EXPECT_EQ(query("select count(*) from t").rows[0][0].to_long(), 3);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(trace(), "");
}

TEST_F(TraceLog, TableRowsDecodeMarkedPiecesAndKeepAnEncodedText) {
    // A text with marked pieces is stored decoded, while a text that was encoded on request is
    // stored encoded and without markers.
    Log_irasymas("a {coded}" + Teksto_kodavimas(0, "b") + "{/coded} c", 2, "t", false, false, false, false);
    Log_irasymas("koduota", 2, "t", false, true, false, false);
    const ado::Rowset rows = query("select uzklausa from tempuzklausos order by rowid");
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.rows[0][0].to_string(), "a b c");
    EXPECT_EQ(rows.rows[1][0].to_string(), Teksto_kodavimas(0, "koduota"));
}

TEST_F(TraceLog, TableWithoutConnectionStringFallsBackToTheFile) {
    plain_sql_values().mSQL_jungtis0 = std::make_shared<ado::Connection>();
    // The file fallback adds ": " and the type after the text. For an encoded entry, the markers
    // wrap both the text and the type.
    Log_irasymas("tekstas", 2, "tipas", false, false, false, false);
    Log_irasymas("k", 2, "t", false, true, false, false);
    EXPECT_EQ(trace(), "tekstas: tipas\r\n\r\n{coded}" + Teksto_kodavimas(0, "k") + ": t{/coded}\r\n\r\n");
}

TEST_F(TraceLog, FailedTableInsertIsReported) {
    execute_directly("drop table tempuzklausos");
    // Dropping the table makes the insert fail, and the box shows the driver's own message.
    Log_irasymas("x", 2, "t", false, false, false, false);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find("no such table: tempuzklausos"), std::string::npos);
}

}  // namespace
}  // namespace velmora
