/*
 * These tests cover ado::Recordset over results from four in-memory procedures: "rows" for plain
 * values, "stamp" for numbered runs, "packed" for packed rows, and "nothing" for no result set. A
 * recordset is opened from a stored-procedure command that sends one VarChar parameter. The tests
 * check counting and cursor moves, reading and taking packed rows, the closed state, and
 * reopening, which runs the kept command again.
 */
#include <gtest/gtest.h>

#include "platform/ado/ado.h"
#include "support/test_providers.h"

using namespace velmora;
using test_support::MemoryProvider;
using test_support::number_of;
using test_support::RegisteredProvider;

namespace {

struct RecordsetTest : ::testing::Test {
    std::shared_ptr<MemoryProvider> provider = std::make_shared<MemoryProvider>();
    RegisteredProvider registered{provider};
    std::shared_ptr<ado::Connection> connection =
        std::make_shared<ado::Connection>(registered.connection_string());
    // stamp increments runs, so every execution, including a reopen, returns a new number.
    int runs = 0;

    RecordsetTest() {
        // `count` rows: row i holds i, its square, and Null.
        provider->define("rows", [](const std::vector<ado::Parameter>& ps) {
            ado::Rowset r{{"i", "sq", "none"}, {}};
            // The count comes in as text, because @v is VarChar, and to_long reads it back: 50
            // becomes "50" and then 50 again.
            for (std::int32_t i = 0; i < ps.at(0).value.to_long(); ++i)
                r.rows.push_back({i, i * i, Variant::null()});
            return r;
        });
        // The values it was given and the number of the run.
        provider->define("stamp", [this](const std::vector<ado::Parameter>& ps) {
            // Each call returns a single row: the value it received and the run number.
            return test_support::rowset({"value", "run"}, {{ps.at(0).value, std::int32_t{++runs}}});
        });
        // The same numbers packed, as a large result holds its rows, with a
        // text; odd rows end after their number (the rest the empty text).
        provider->define("packed", [](const std::vector<ado::Parameter>& ps) {
            ado::Rowset r;
            r.columns = {"i", "text", "none"};
            PackedValues::Builder row;
            for (std::int32_t i = 0; i < ps.at(0).value.to_long(); ++i) {
                // The builder is cleared and reused for each row.
                row.clear();
                row.add(Variant(i));
                row.add(Variant("text " + std::to_string(i)));
                row.add(Variant::null());
                // Odd rows keep only their first value: for i = 3, make(1) stores only the number
                // 3.
                r.packed.push_back(row.make(i % 2 ? 1 : 3));
            }
            return r;
        });
        // An empty optional means no result set at all, as opposed to a result with zero rows.
        provider->define("nothing", [](const auto&) { return std::optional<ado::Rowset>(); });
        connection->open();
    }

    ado::Command procedure(const std::string& name, Variant value = std::int32_t{0}) {
        ado::Command c;
        c.set_active_connection(connection);
        c.set_command_type(ado::CommandType::StoredProc);
        c.set_command_text(name);
        // Size 10 is needed because a text parameter without a size cannot be appended.
        c.append(ado::Command::create_parameter("@v", ado::DataType::VarChar, ado::ParameterDirection::Input,
                                                10, value));
        return c;
    }

    ado::Recordset opened(const std::string& name, Variant value = std::int32_t{0}) {
        ado::Recordset r;
        r.open(procedure(name, value));
        return r;
    }
};
}  // namespace

TEST_F(RecordsetTest, CountsExactlyAndMovesFromTheFirstRow) {
    // An opened recordset starts on its first row.
    auto r = opened("rows", std::int32_t{50});
    EXPECT_EQ(r.record_count(), 50);
    EXPECT_FALSE(r.bof());
    EXPECT_EQ(r.field(0), Variant(std::int32_t{0}));
    // move with First counts from row 0, so row 40 holds 40, whose square is 1600.
    r.move(40, ado::BookmarkStart::First);
    EXPECT_EQ(r.field(1), Variant(std::int32_t{1600}));
    r.move(40, ado::BookmarkStart::First);  // from the first row, not from the current one
    EXPECT_EQ(r.field(0), Variant(std::int32_t{40}));
    r.move_next();
    EXPECT_EQ(r.field(0), Variant(std::int32_t{41}));
    // move without a start counts from the current row, so 41 + 3 lands on 44.
    r.move(3);
    EXPECT_EQ(r.field(0), Variant(std::int32_t{44}));
    EXPECT_TRUE(r.field(2).is_null());
    // Moving past the last row leaves eof set. From there, reading a field and moving forward both
    // fail with kNoCurrentRecord.
    r.move(80, ado::BookmarkStart::First);
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(number_of([&] { r.field(0); }), ado::kNoCurrentRecord);
    EXPECT_EQ(number_of([&] { r.move_next(); }), ado::kNoCurrentRecord);
    r.move_first();
    EXPECT_EQ(r.field(0), Variant(std::int32_t{0}));
    // Moving back from the first row sets bof.
    r.move_previous();
    EXPECT_TRUE(r.bof());
    r.move_last();
    EXPECT_EQ(r.field(0), Variant(std::int32_t{49}));
    // Only columns 0 to 2 exist.
    EXPECT_EQ(number_of([&] { r.field(3); }), ado::kItemNotFound);
}

TEST_F(RecordsetTest, WalkingToTheEndVisitsEveryRowOnce) {
    auto r = opened("rows", std::int32_t{3});
    std::vector<std::int32_t> seen;
    // The loop visits every row once, even though the cursor had already started on row 0.
    for (r.move_first(); !r.eof(); r.move_next()) seen.push_back(r.field(0).to_long());
    EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 1, 2}));
}

// Values of a row are held together while it is current; a row taken out
// leaves nothing behind; a result of values gives its rows packed too.
TEST_F(RecordsetTest, APackedResultReadsAsItsValues) {
    auto r = opened("packed", std::int32_t{4});
    EXPECT_EQ(r.record_count(), 4);
    r.move(2, ado::BookmarkStart::First);
    // Both references are taken before the reads below.
    const Variant& number = r.field(0);
    const Variant& text = r.field(1);
    EXPECT_EQ(number, Variant(std::int32_t{2}));
    EXPECT_EQ(text, Variant("text 2"));
    EXPECT_TRUE(r.field(2).is_null());
    r.move_next();
    EXPECT_EQ(r.field(0), Variant(std::int32_t{3}));
    // Row 3 was packed with one value, so its missing fields read as empty text, not as Null.
    EXPECT_TRUE(r.field(1).is_empty_text());
    EXPECT_TRUE(r.field(2).is_empty_text());
    EXPECT_EQ(number_of([&] { r.field(3); }), ado::kItemNotFound);
    // Taking the row moves its values out, and afterwards the current row reads as empty text.
    const PackedValues taken = r.take_packed_row();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken.value(0), Variant(std::int32_t{3}));
    EXPECT_TRUE(r.field(0).is_empty_text());
    r.move_first();
    // take_row returns the whole current row as a vector and leaves it empty as well.
    EXPECT_EQ(r.take_row(), (std::vector<Variant>{std::int32_t{0}, "text 0", Variant::null()}));
    EXPECT_TRUE(r.field(1).is_empty_text());

    // A result of plain values also yields a packed row: row 2 gives 2, 4 and Null.
    auto values = opened("rows", std::int32_t{3});
    values.move(2, ado::BookmarkStart::First);
    const PackedValues row = values.take_packed_row();
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row.value(1), Variant(std::int32_t{4}));
    EXPECT_TRUE(row.value(2).is_null());
}

TEST_F(RecordsetTest, NoRowsIsBothAtBeginningAndEnd) {
    auto r = opened("rows", std::int32_t{0});
    // With zero rows the cursor sits at both ends, and moves there raise no error.
    EXPECT_TRUE(r.bof());
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(r.record_count(), 0);
    r.move_first();
    r.move(5, ado::BookmarkStart::First);
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(number_of([&] { r.field(0); }), ado::kNoCurrentRecord);
}

TEST_F(RecordsetTest, NoResultSetLeavesItClosed) {
    // "nothing" returns no result set, so the recordset stays Closed and every call, including
    // close, gives kObjectClosed.
    auto r = opened("nothing");
    EXPECT_EQ(r.state(), ado::ObjectState::Closed);
    EXPECT_EQ(number_of([&] { r.eof(); }), ado::kObjectClosed);
    EXPECT_EQ(number_of([&] { r.record_count(); }), ado::kObjectClosed);
    EXPECT_EQ(number_of([&] { r.close(); }), ado::kObjectClosed);
}

TEST_F(RecordsetTest, ReopenRunsTheSameCallAgainWithTheSameValues) {
    // kept runs first (run 1) and other second (run 2), so kept's reopen is run 3.
    auto kept = opened("stamp", "kept");
    auto other = opened("stamp", "other");
    // Opening an open recordset fails with kObjectOpen, so it must be closed first.
    EXPECT_EQ(number_of([&] { kept.open(); }), ado::kObjectOpen);
    kept.close();
    kept.open();
    EXPECT_EQ(kept.field(0), Variant("kept"));
    EXPECT_EQ(kept.field(1), Variant(std::int32_t{3}));  // fresh rows
    // The reopen sends the same value again.
    EXPECT_EQ(provider->calls().back().parameters.at(0).value, Variant("kept"));

    ado::Recordset never_opened;
    // A recordset with no kept command has nothing to run and no connection, so open gives
    // kConnectionUnusable.
    EXPECT_EQ(number_of([&] { never_opened.open(); }), ado::kConnectionUnusable);
}

TEST_F(RecordsetTest, ReopenOfAConnectionStringCommandOpensAnotherConnection) {
    ado::Command c = procedure("stamp", "own");
    // With a connection string in place of the shared connection, each open gets its own session.
    // Session 1 is the fixture's, so the first open gets session 2 and the reopen gets session 3.
    c.set_active_connection(registered.connection_string());
    ado::Recordset r;
    r.open(c);
    r.close();
    r.open();
    ASSERT_EQ(provider->calls().size(), 2u);
    EXPECT_EQ(provider->calls()[0].session, 2);
    EXPECT_EQ(provider->calls()[1].session, 3);
    EXPECT_EQ(r.field(0), Variant("own"));
}
