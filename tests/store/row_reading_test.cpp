// Reading a result row by row as it arrives (the server hands a large listing
// over while it still sends the rest): every row comes, a failure among the
// rows is a failure, and the connection is ready for the next call after it.

#include <gtest/gtest.h>

#include "store/sql/database.h"
#include "store_fixture.h"

namespace velmora::store::testing {
namespace {

// Numbers 1..`last`; the row of `failing` (if any) raises an integer overflow
// on both engines, after the rows before it were sent.
std::string numbers(int last, int failing = 0) {
    return "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
           std::to_string(last) +
           ") SELECT x AS number, 'eilutė ' || CAST(x AS VARCHAR(11)) AS text,"
           " CASE WHEN x = " +
           std::to_string(failing) +
           " THEN abs(x * 0 - 9223372036854775807 - 1) ELSE x END AS checked FROM n ORDER BY x";
}

class ReadingRows : public DemoStore {};

TEST_F(ReadingRows, EveryRowArrivesInItsOrderWithItsColumns) {
    Database db = open_store();
    const ado::Rowset rows = db.query(numbers(20000));
    EXPECT_EQ(rows.columns, (std::vector<std::string>{"number", "text", "checked"}));
    ASSERT_EQ(rows.rows.size(), 20000u);
    for (std::size_t i = 0; i < rows.rows.size(); i += 4999)
        EXPECT_EQ(rows.rows[i][1], Variant("eilutė " + std::to_string(i + 1)));
    EXPECT_EQ(rows.rows.back()[0], Variant(20000));

    const ado::Rowset none = db.query("SELECT 1 AS a, 'x' AS b WHERE 1 = $1", {0});
    EXPECT_EQ(none.columns, (std::vector<std::string>{"a", "b"})) << "no row, still its columns";
    EXPECT_TRUE(none.rows.empty());
}

// A compact reading packs each row and leaves out the empty texts it ends
// with; every value before them reads as query() reads it.
TEST_F(ReadingRows, ACompactRowReadsAsTheFullRowUpToItsTrailingEmptyTexts) {
    Database db = open_store();
    const std::string sql =
        "SELECT number, CASE WHEN number % 2 = 0 THEN text ELSE '' END AS text,"
        " CASE WHEN number % 3 = 0 THEN NULL ELSE '' END AS maybe, '' AS blank FROM (" +
        numbers(12) + ") n";
    const ado::Rowset full = db.query(sql);
    const ado::Rowset compact = db.query_compact(sql);
    EXPECT_EQ(compact.columns, full.columns);
    EXPECT_TRUE(compact.rows.empty());
    ASSERT_EQ(compact.packed.size(), full.rows.size());
    for (std::size_t r = 0; r < full.rows.size(); ++r) {
        std::size_t kept = full.rows[r].size();
        while (kept > 0 && full.rows[r][kept - 1].is_empty_text()) --kept;
        ASSERT_EQ(compact.packed[r].size(), kept) << "row " << r;
        for (std::size_t c = 0; c < kept; ++c)
            EXPECT_EQ(compact.packed[r].value(c), full.rows[r][c]) << "row " << r << " column " << c;
    }
}

TEST_F(ReadingRows, AFailureAmongTheRowsIsAFailureAndTheConnectionServesOn) {
    Database db = open_store();
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_THROW(db.query(numbers(5000, 4000)), SqlError);
        EXPECT_FALSE(db.in_transaction());
        EXPECT_EQ(db.scalar("SELECT 1 + $1", {1}), Variant(2));
        EXPECT_EQ(db.query(numbers(3)).rows.size(), 3u);
    }
    // The same text kept for another run after a failed one.
    EXPECT_EQ(db.query(numbers(5000, 6000)).rows.size(), 5000u);
}

TEST_F(ReadingRows, WrittenRowsComeBackAndTheWriteHolds) {
    Database db = open_store();
    db.execute_script(db.driver().schema_script("CREATE TABLE skaiciai (id {{id}}, text VARCHAR(20))"));
    const ado::Rowset written =
        db.query("INSERT INTO skaiciai (text) SELECT text FROM (" + numbers(250) + ") r RETURNING id, text");
    ASSERT_EQ(written.rows.size(), 250u);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM skaiciai"), Variant(250));
    EXPECT_EQ(db.execute("DELETE FROM skaiciai WHERE id > $1", {0}), 250);
}

}  // namespace
}  // namespace velmora::store::testing
