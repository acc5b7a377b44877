/*
 * Exercises ProcedureCall: how has_rows, the first-value readers and execute_only leave mKomanda
 * and mRinkinys, and how failed calls are retried. A call gets six tries, reopening mJungtis
 * between them. A connection lost for good is shown once through mRysysOff_busena rather than as
 * boxes, and any other lasting failure gives one box per user action. Other tests cover calls on a
 * connection of their own, a kept recordset reopening with its own parameters, the order and shape
 * of parameters, and the helpers that convert values, judge answers and word refused rights.
 */
#include "data/executors.h"

#include <functional>

#include "common/message_catalogue.h"
#include "data/plain_sql/plain_sql_values.h"
#include "data/procedure_call.h"
#include "data_fixture.h"
#include "platform/ui/toolkit.h"

namespace velmora {
namespace {

using test_support::rowset;

// After has_rows returns true, mRinkinys stays open on its first row with all rows still there
// (two here).
TEST_F(DataTest, HasRowsLeavesTheResultOnItsFirstRow) {
    define_rows("two", {"a", "b"});
    define_rows("none", {});
    {
        ProcedureCall call("two");
        EXPECT_TRUE(call.has_rows());
    }
    EXPECT_EQ(data_values().mKomanda, nullptr);  // released when the wrapper returns
    auto& r = *data_values().mRinkinys;
    EXPECT_EQ(r.state(), ado::ObjectState::Open);
    EXPECT_EQ(r.field(0), Variant("a"));
    EXPECT_EQ(r.record_count(), 2);

    // With no rows the answer is false, and mRinkinys is kept but closed rather than released.
    EXPECT_FALSE(ProcedureCall("none").has_rows());
    ASSERT_NE(data_values().mRinkinys, nullptr);
    EXPECT_EQ(data_values().mRinkinys->state(), ado::ObjectState::Closed);
    EXPECT_TRUE(boxes().empty());
}

// The readers take column zero of the first row only (42 of 42 and 7) and then release mRinkinys.
// A non-numeric text reads as 0 yet still counts as given. No row, a null and an empty text all
// read as not given.
TEST_F(DataTest, FirstValueConvertsColumnZeroOfTheFirstRow) {
    struct Case {
        std::vector<Variant> rows;
        std::int32_t as_long;
        std::string as_text;
        bool text_given;
    } cases[] = {
        {{std::int32_t{42}, std::int32_t{7}}, 42, "42", true},
        {{"OK"}, 0, "OK", true},  // a text that is no number gives 0
        {{}, 0, "", false},       // no row: Empty
        {{Variant::null()}, 0, "", false},
        {{""}, 0, "", false},
    };
    for (const auto& c : cases) {
        define_rows("value", c.rows);
        EXPECT_EQ(ProcedureCall("value").first_long(), c.as_long);
        EXPECT_EQ(data_values().mRinkinys, nullptr);
        EXPECT_EQ(ProcedureCall("value").first_text(), c.as_text);
        EXPECT_EQ(ProcedureCall("value").first_text_given(), c.text_given);
    }
    EXPECT_TRUE(boxes().empty());
}

// mRinkinys is preset to a fresh recordset, so the check shows that execute_only releases it
// whether or not the procedure returned a rowset.
TEST_F(DataTest, ExecuteOnlyReadsNothingAndReleasesTheResult) {
    define_rows("rows", {"x"});
    memory->define("nothing", [](const auto&) { return std::optional<ado::Rowset>(); });
    for (const char* name : {"rows", "nothing"}) {
        data_values().mRinkinys = std::make_shared<ado::Recordset>();
        ProcedureCall(name).execute_only();
        EXPECT_EQ(data_values().mRinkinys, nullptr) << name;
        EXPECT_EQ(last_call().procedure, name);
    }
    EXPECT_TRUE(boxes().empty());
}

// Every call and every reopen fails. The one real call fails, the five reopens fail, and the later
// tries never reach the procedure, which makes six tries in all and leaves mBandymai at 5. A
// further call gives an empty value and leaves the state at 1. The first call that succeeds resets
// it to 0.
TEST_F(DataTest, AnUnreachableDatabaseGivesUpAfterSixTries) {
    define_rows("value", {"x"});
    faults->fail_all_calls(true);
    faults->fail_opens(-1);
    const int opens_before = faults->opens();

    EXPECT_FALSE(ProcedureCall("value").has_rows());
    EXPECT_EQ(faults->calls(), 1);  // the reconnects fail, so the later tries find mJungtis closed
    EXPECT_EQ(faults->opens() - opens_before, 5);
    EXPECT_EQ(data_values().mBandymai, 5);
    // The lost connection is said once, by the connection-loss window, and
    // never as a box per try, whichever executor ran.
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(plain_sql_values().mRysysOff_busena, 1);
    EXPECT_TRUE(ProcedureCall("value").first_value().is_empty());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(plain_sql_values().mRysysOff_busena, 1);

    // A call that gets through again takes the window away.
    faults->fail_all_calls(false);
    faults->fail_opens(0);
    EXPECT_TRUE(ProcedureCall("value").has_rows());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(plain_sql_values().mRysysOff_busena, 0);
}

// Runs `calls` as one action of a person: the event a click would raise.
void in_one_action(const std::function<void()>& calls) {
    // Posting the calls and then pumping events runs them inside a single dispatched event, which
    // is the unit the failure box is counted by.
    ui::post(calls);
    ui::DoEvents();
}

// The failure is told once per action, in the clerk's words, however many
// calls of the action fail and whichever executor ran them; its own text
// goes to the log.
TEST_F(DataTest, ACallThatKeepsFailingOnAnOpenConnectionIsRunSixTimesAndToldOncePerAction) {
    // On a connection that stays open each try reaches the procedure, so one call runs 6 times.
    // The second action makes two calls, 12 more runs for 18 in all, yet adds only one box.
    define_rows("value", {"x"});
    faults->fail_all_calls(true);
    in_one_action([] { EXPECT_FALSE(ProcedureCall("value").has_rows()); });
    EXPECT_EQ(faults->calls(), 6);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, savi_pranesimai::kDuomenu_bazes_klaida);
    EXPECT_EQ(boxes()[0].title, "KLAIDA");
    in_one_action([] {
        EXPECT_EQ(ProcedureCall("value").first_long(), 0);
        EXPECT_FALSE(ProcedureCall("value").has_rows());
    });
    EXPECT_EQ(faults->calls(), 18);
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes().back().text, savi_pranesimai::kDuomenu_bazes_klaida);
}

// With the data values reset there is no connection. The call makes an unopened mJungtis, never
// reaches the procedure and sets the connection-loss state without a box.
TEST_F(DataTest, WithoutAnyConnectionEveryCallGivesUp) {
    reset_data_values();
    define_rows("value", {"x"});
    EXPECT_FALSE(ProcedureCall("value").has_rows());
    ASSERT_NE(data_values().mJungtis, nullptr);  // an empty, unopened one was made
    EXPECT_EQ(data_values().mJungtis->state(), ado::ObjectState::Closed);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(plain_sql_values().mRysysOff_busena, 1);
    EXPECT_TRUE(memory->calls().empty());
}

// After a drop, the retry reopens mJungtis as session 2 and succeeds after one extra try. Only
// tries that reach the procedure are recorded, so the two dropped tries leave two calls in all.
TEST_F(DataTest, ADroppedConnectionIsHealedByTheRetry) {
    define_rows("value", {std::int32_t{5}});
    faults->drop_connections();
    EXPECT_TRUE(ProcedureCall("value").has_rows());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(data_values().mBandymai, 1);
    EXPECT_EQ(last_call().session, 2);  // the reopened mJungtis

    faults->drop_connections();
    EXPECT_EQ(ProcedureCall("value").first_long(), 5);
    EXPECT_TRUE(boxes().empty()) << "a failure the retry mended is not told";
    EXPECT_EQ(memory->calls().size(), 2u);
}

// A missing result set is not retried: the procedure runs once, the read gives 0, and one box is
// shown.
TEST_F(DataTest, AResultSetMissingWhereOneIsReadFailsWithoutRunningTheProcedureAgain) {
    memory->define("nothing", [](const auto&) { return std::optional<ado::Rowset>(); });
    EXPECT_EQ(ProcedureCall("nothing").first_long(), 0);
    EXPECT_EQ(memory->calls().size(), 1u);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, savi_pranesimai::kDuomenu_bazes_klaida);
}

// The own connection is closed after the call, so only mJungtis stays live. When the own
// connection's call fails, the retry runs on a reopened mJungtis, and the next own-connection call
// again opens a fresh session.
TEST_F(DataTest, OwnConnectionCallsMoveToMJungtisAfterARetry) {
    define_rows("value", {"x"});
    ProcedureCall("value", ProcedureCall::Connection::OwnConnection).has_rows();
    EXPECT_EQ(last_call().session, 2);  // a connection of its own; mJungtis is session 1
    EXPECT_EQ(memory->sessions_live(), 1);

    faults->fail_call(1);
    EXPECT_TRUE(ProcedureCall("value", ProcedureCall::Connection::OwnConnection).has_rows());
    // Own connection 3 failed; mJungtis reopened as 4 and the call ran there.
    EXPECT_EQ(last_call().session, 4);
    EXPECT_TRUE(boxes().empty());

    ProcedureCall("value", ProcedureCall::Connection::OwnConnection).has_rows();
    EXPECT_EQ(last_call().session, 5);  // the next call has its own again
}

// The kept shared pointer survives later calls replacing mRinkinys. Reopening it runs the
// procedure again with its own "kept" parameter, the fourth run overall, so the run column reads
// 4.
TEST_F(DataTest, AKeptResultReopensWithItsOwnValuesAfterOtherCalls) {
    int run = 0;
    memory->define("stamp", [&run](const std::vector<ado::Parameter>& ps) {
        return rowset({"value", "run"}, {{ps.at(0).value, std::int32_t{++run}}});
    });
    ProcedureCall("stamp").add_var_char("@t", 10, "kept").has_rows();
    const auto kept = data_values().mRinkinys;
    ProcedureCall("stamp").add_var_char("@t", 10, "other").has_rows();
    ProcedureCall("stamp").add_var_char("@t", 10, "third").first_value();
    ASSERT_NE(data_values().mRinkinys, kept);
    kept->close();
    kept->open();
    EXPECT_EQ(kept->field(0), Variant("kept"));
    EXPECT_EQ(kept->field(1), Variant(std::int32_t{4}));
}

// Both flag kinds send 1 or 0, and the tiny one is typed TinyInt. The Char value is padded to its
// size 12, and the date text is parsed into a DateTime. The parameter of size 0 is dropped,
// leaving seven.
TEST_F(DataTest, ParametersArriveInOrderWithFlagsAsOneOrZero) {
    define_rows("value", {"x"});
    ProcedureCall("value")
        .add_flag("@a_tf", true)
        .add_flag("@b_tf", false)
        .add_tiny_flag("@c_tf", true)
        .add_tiny_int("@d_tf", -1)
        .add_integer("@e_l", 12)
        .add_char("@f_t12", 12, "2024.01.02")
        .add_var_char("@g_t0", 0, "skipped")  // cannot be appended: the statement is skipped
        .add_date("@h_d", "2024.01.02")
        .has_rows();
    const auto& ps = last_call().parameters;
    ASSERT_EQ(ps.size(), 7u);
    EXPECT_EQ(ps[0].value, Variant(std::int32_t{1}));
    EXPECT_EQ(ps[1].value, Variant(std::int32_t{0}));
    EXPECT_EQ(ps[2].value, Variant(std::int32_t{1}));
    EXPECT_EQ(ps[2].type, ado::DataType::TinyInt);
    EXPECT_EQ(ps[3].value, Variant(std::int32_t{-1}));
    EXPECT_EQ(ps[4].name, "@e_l");
    EXPECT_EQ(ps[5].value, Variant("2024.01.02  "));
    EXPECT_EQ(ps[6].value, Variant(DateTime{2024, 1, 2}));
}

// 3e10 does not fit an int32, so it reads as 0 while its text is still given. An int 0 counts as
// given, unlike empty and null.
TEST(ValueConversions, FallBackToZeroEmptyOrFalse) {
    struct Case {
        Variant value;
        std::int32_t as_long;
        std::string as_text;
        bool given;
    } cases[] = {
        {Variant(), 0, "", false},
        {Variant::null(), 0, "", false},
        {Variant("12"), 12, "12", true},
        {Variant("abc"), 0, "abc", true},
        {Variant(3e10), 0, "30000000000", true},
        {Variant(std::int32_t{0}), 0, "0", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value_to_long(c.value), c.as_long);
        EXPECT_EQ(value_to_text(c.value), c.as_text);
        EXPECT_EQ(value_text_given(c.value), c.given);
    }
}

// "Ša" is three bytes in UTF-8 but two characters, so it counts as done, while the one-character
// "Š" does not.
TEST(Answers, ExactlyTwoCharactersMeanDone) {
    EXPECT_TRUE(answer_means_done("OK"));
    EXPECT_TRUE(answer_means_done("Ša"));  // characters, not bytes
    EXPECT_FALSE(answer_means_done(""));
    EXPECT_FALSE(answer_means_done("Ne."));
    EXPECT_FALSE(answer_means_done("Š"));
    EXPECT_EQ(year_pattern("2024"), "%2024%");
}

// A right the server refused, as its text reads it: the object's name whole
// (the text may go on with the statement's line, a quoted name may hold a
// blank), the right the command needed, and a change only the owner makes.
TEST(RefusedRights, NameTheRightAndTheWholeObject) {
    // Each refusal must produce the fixed lead phrase followed by the expected right and object
    // words. The statement text after "LINE" is never carried over, a quoted name with a blank
    // stays whole, and a bare refusal falls back to a generic object.
    const struct {
        const char* said;
        const char* told;
    } cases[] = {
        {"ERROR:  permission denied for table companies (UPDATE)", "keisti lentelės „companies“. "},
        {"ERROR:  permission denied for schema public\nLINE 1: CREATE OR REPLACE FUNCTION fold_case(value "
         "TEXT)",
         "naudoti schemos „public“. "},
        {"ERROR:  permission denied for table \"kito skyriaus\" (SELECT)",
         "skaityti lentelės „kito skyriaus“. "},
        {"ERROR:  permission denied for sequence entries_id_seq", "naudoti sekos „entries_id_seq“. "},
        {"ERROR:  must be owner of table entries", "keisti lentelės „entries“: tai gali tik jos savininkas."},
        {"ERROR:  permission denied", "naudoti objekto. "},
    };
    for (const auto& c : cases) {
        const std::string text = refused_right_text(c.said);
        EXPECT_TRUE(text.starts_with(std::string("Duomenų bazė neleidžia jūsų naudotojui ") + c.told))
            << text;
        EXPECT_EQ(text.find("LINE"), std::string::npos) << text;
    }
    EXPECT_EQ(refused_right_text("ERROR:  must be owner of table entries").find("suteiktų"),
              std::string::npos)
        << "ownership is no right to grant";
}

}  // namespace
}  // namespace velmora
