// Numbers, reservations, the entry write's numbering, deletes and years on the
// demo store. The demo's register of kind 1 holds 001, 002 and 003, dated
// 2, 5 and 9 January of its year.

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "entry_procedure_store.h"
#include "store/numbering.h"

namespace velmora::store::testing {
namespace {

class RegisterEntries : public EntryProcedureStore {
  protected:
    void SetUp() override {
        EntryProcedureStore::SetUp();
        orders = register_of(1);
    }

    std::string number_max(int register_id, const DateTime& date, int edited = 0, int entry = 0) {
        return first("prdok_Registro_numerio_max", {register_id, date, kDemoCompanyId, "-", edited, entry})
            .to_string();
    }
    int sub_number_max(int register_id, const DateTime& date, int main, int entry = 0) {
        return first("prdok_Registro_indeksiuko_max", {register_id, date, main, entry}).to_long();
    }
    // The written entry of the register numbered main/sub in the demo's year.
    int entry_numbered(int register_id, int main, int sub = 0) {
        return scalar(
                   "SELECT id FROM entries WHERE register_id = $1 AND number_year = $2 AND number_main = $3"
                   " AND number_sub = $4 AND state = 1",
                   {register_id, year, main, sub})
            .to_long();
    }
    // Without a date the number is held in this year's numbering.
    int reserve(int register_id, const std::string& number, int id = 0, const Variant& date = std::string()) {
        return first("prdok_Registro_rezervacija", {id, register_id, number, 3, kDemoCompanyId, 0, date})
            .to_long();
    }
    // The 29 values of a write: `slots` by parameter position over 0 and "".
    int write(int id, int register_id, const std::string& date, const std::string& number,
              std::map<int, Variant> slots = {}) {
        return first("prdok_Registro_irasymas_su_ID",
                     entry_write_values(id, register_id, date, number, slots))
            .to_long();
    }
    // A year of its own for a case of a table, after the last one's, that
    // starts with 001 dated 10 January; its dates by "MM-DD".
    std::function<std::string(const char*)> next_case_year() {
        const std::string y = std::to_string(++case_year_);
        write(0, orders, y + "-01-10", "001");
        return [y](const char* month_day) { return y + "-" + month_day; };
    }
    int case_year_ = year;

    std::string number_of(int entry) {
        return scalar("SELECT number_text FROM entries WHERE id = $1", {entry}).to_string();
    }
    int state_of(int entry) {
        const Variant v = scalar("SELECT state FROM entries WHERE id = $1", {entry});
        return v.is_empty() ? -1 : v.to_long();
    }

    // An entry put straight into the store; answers its ID.
    int add_entry(int register_id, int company, int state, const std::string& date) {
        static int number = 700;
        ++number;
        return scalar(
                   "INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
                   " number_year, number_main, reserved_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8) "
                   "RETURNING id",
                   {company, register_id, state, date, std::to_string(number), year, number,
                    moment_text(now)})
            .to_long();
    }
    // The IDs the plain search (no criteria) lists for the period, newest first.
    std::vector<int> listed(int register_id, const DateTime& from, const DateTime& to) {
        std::vector<Variant> values(27, Variant(std::string()));
        values[0] = register_id;
        values[1] = from;
        values[2] = to;
        values[25] = kDemoCompanyId;
        values[26] = 0;
        std::vector<int> ids;
        for (const auto& row : run("prdok_Registro_paieska", values).packed)
            ids.push_back(row.value(0).to_long());
        return ids;
    }

    int orders = 0;
};

TEST_F(RegisterEntries, TheNumberAnswerFollowsTheDateWithinItsYear) {
    const struct {
        DateTime date;
        int edited;
        const char* answer;
    } cases[] = {
        {{year, 1, 10}, 0, "3"},     // after the last entry
        {{year, 1, 9}, 0, "3"},      // on its day
        {{year, 1, 6}, 0, "-2"},     // back-dated: files in after 002
        {{year, 1, 2}, 0, "-1"},     //
        {{year, 1, 1}, 0, "0"},      // before the year's first entry
        {{year, 1, 10}, 3, "2"},     // 003 re-dated keeps its number
        {{year, 1, 6}, 3, "2"},      // nothing but 003 itself comes later
        {{year + 1, 1, 6}, 0, "0"},  // a new year starts again
    };
    for (const auto& c : cases)
        EXPECT_EQ(number_max(orders, c.date, c.edited), c.answer)
            << date_text(c.date) << " edited " << c.edited;

    write(0, orders, day(1, 6), "002/1");
    EXPECT_EQ(number_max(orders, {year, 1, 7}), "-2/1");
    EXPECT_EQ(number_max(orders, {year, 1, 6}), "-2/1");
    reserve(orders, "004");
    EXPECT_EQ(number_max(orders, {year, 1, 10}), "4") << "a live reservation counts";
}

// A re-dated entry named by its ID gets its own number back (N-1 gives N,
// -N gives N/1) while its date lies between its written neighbours' dates;
// otherwise it alone is left out, so that a neighbour under the same main
// number still counts.
TEST_F(RegisterEntries, AReDatedEntryKeepsItsNumberWhileItsDateFits) {
    const int first = entry_numbered(orders, 1), second = entry_numbered(orders, 2),
              third = entry_numbered(orders, 3);
    ASSERT_GT(first * second * third, 0);
    reserve(orders, "004");
    const struct {
        const char* what;
        int entry;
        DateTime date;
        const char* answer;
    } alone[] = {
        {"002 within its neighbours", second, {year, 1, 7}, "1"},
        {"002 on its neighbours' days", second, {year, 1, 2}, "1"},
        {"002 on the later neighbour's day", second, {year, 1, 9}, "1"},
        {"002 after 003: the end, past the reservation", second, {year, 1, 10}, "4"},
        {"002 before the year's first: the end at once", second, {year, 1, 1}, "4"},
        {"003, the last written, later still", third, {year, 1, 20}, "2"},
        {"001, the first, earlier still", first, {year, 1, 1}, "0"},
        {"002 into the next year", second, {year + 1, 1, 6}, "0"},
    };
    for (const auto& c : alone) EXPECT_EQ(number_max(orders, c.date, 2, c.entry), c.answer) << c.what;

    write(0, orders, day(1, 6), "002/1");
    const int sub = entry_numbered(orders, 2, 1);
    ASSERT_GT(sub, 0);
    const struct {
        const char* what;
        int entry;
        DateTime date;
        const char* answer;
    } with_sub[] = {
        {"002/1 within 002 and 003", sub, {year, 1, 7}, "-2"},
        {"002 after its own 002/1: files in after it", second, {year, 1, 7}, "-2/1"},
        {"002/1 before 002", sub, {year, 1, 4}, "-1"},
    };
    for (const auto& c : with_sub) EXPECT_EQ(number_max(orders, c.date, 2, c.entry), c.answer) << c.what;
    EXPECT_EQ(number_max(orders, {year, 1, 7}, 2), "-1") << "without an ID every entry under 002 is left out";
}

TEST_F(RegisterEntries, TheHighestSubNumberUnderANumberLeavesOutTheEntryAsked) {
    EXPECT_EQ(sub_number_max(orders, {year, 3, 1}, 2), 0);
    write(0, orders, day(1, 6), "002/1");
    EXPECT_EQ(sub_number_max(orders, {year, 3, 1}, 2), 1);
    const int held = reserve(orders, "002/2", 0, day(1, 7));
    EXPECT_EQ(sub_number_max(orders, {year, 3, 1}, 2), 2) << "a live reservation counts";
    EXPECT_EQ(sub_number_max(orders, {year, 3, 1}, 2, held), 1);
    EXPECT_EQ(sub_number_max(orders, {year, 3, 1}, 3), 0);
    EXPECT_EQ(sub_number_max(orders, {year + 1, 3, 1}, 2), 0) << "another year's numbering";
    EXPECT_EQ(sub_number_max(orders, {year, 3, 1}, 0), 0);
}

TEST_F(RegisterEntries, TheSupplyRegisterCountsItsRunningNumberAcrossYears) {
    const int supply = register_of(32);
    EXPECT_EQ(number_max(supply, {year, 6, 1}), "0");
    write(0, supply, day(1, 20), "S-100", {{7, 1}, {22, 1}});
    write(0, supply, date_text(DateTime{year - 1, 3, 1}), "S-7", {{7, 2}, {22, 1}});
    EXPECT_EQ(number_max(supply, {year, 6, 1}), "2");
    EXPECT_EQ(number_max(supply, {year, 1, 1}), "2") << "never negative";

    const int held = reserve(supply, "3.");
    EXPECT_EQ(
        scalar("SELECT number_year || '/' || number_main FROM entries WHERE id = $1", {held}).to_string(),
        "0/3");
    EXPECT_EQ(number_max(supply, {year, 6, 1}), "3");

    // An imported contract (number taken as it stands) keeps its running number
    // in the numbering too, and the next contract follows it.
    const int imported = write(0, supply, day(2, 1), "S-9", {{7, 9}, {17, 4}});
    EXPECT_EQ(
        scalar("SELECT number_year || '/' || number_main || '/' || number_text FROM entries WHERE id = $1",
               {imported})
            .to_string(),
        "0/9/S-9");
    EXPECT_EQ(number_max(supply, {year, 6, 1}), "9");
}

TEST_F(RegisterEntries, AReservationHoldsItsNumberAndStaysOutOfListsAndYears) {
    const int held = reserve(orders, "004");
    EXPECT_GT(held, 0);
    EXPECT_EQ(state_of(held), 0);
    EXPECT_EQ(number_of(held), "004");

    const int moved = reserve(orders, "004");
    EXPECT_EQ(number_of(moved), "005") << "the number was taken: the next one is held, and said";
    EXPECT_EQ(number_of(reserve(orders, "002/1-01.02")), "002/1-01.02");
    EXPECT_EQ(number_of(reserve(orders, "002/1-01.02")), "002/2-01.02");

    EXPECT_EQ(reserve(orders, "", held), held) << "an existing entry needs none";
    EXPECT_EQ(reserve(99999, "1"), 0) << "no such register";

    EXPECT_EQ(first("prdok_Dokumentu_metu_sarasas", {orders}).to_string(), std::to_string(year));
}

TEST_F(RegisterEntries, AReservationIsHeldInTheYearOfTheRegistrationDate) {
    write(0, orders, date_text(DateTime{year - 1, 3, 1}), "001");
    const int back = reserve(orders, "002", 0, DateTime{year - 1, 12, 1});
    const int current = reserve(orders, "004", 0, DateTime{year, 6, 1});
    const auto held = [&](int id) {
        return scalar("SELECT number_year || '/' || number_main FROM entries WHERE id = $1", {id})
            .to_string();
    };
    EXPECT_EQ(held(back), std::to_string(year - 1) + "/2");
    EXPECT_EQ(held(current), std::to_string(year) + "/4");
    EXPECT_EQ(number_max(orders, {year - 1, 12, 2}), "2") << "last year's numbering counts its reservation";
    EXPECT_EQ(number_max(orders, {year, 6, 2}), "4") << "and this year's is not touched by it";
    EXPECT_EQ(write(back, orders, date_text(DateTime{year - 1, 12, 1}), "002"), back);
    EXPECT_EQ(held(back), std::to_string(year - 1) + "/2");
}

// The number proposed for a date is reserved later, in the reservation's own
// transaction: what other users wrote meanwhile decides whether it still
// files the entry in date order. Each case runs in a year of its own that
// starts with 001 dated 10 January; the record is dated 1 February.
TEST_F(RegisterEntries, AReservationHoldsANumberThatFilesItInDateOrder) {
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> written;  // numbers written first, and their days
        const char* asked;
        const char* held;
    } cases[] = {
        {"free and in order: held as asked", {}, "002", "002"},
        {"taken by a record of the same day: the next number", {{"002", "02-01"}}, "002", "003"},
        {"taken by a record dated later: a sub-number under the one dated before",
         {{"002", "02-20"}},
         "002",
         "001/1"},
        {"free, but earlier-dated records came in under higher numbers: after them",
         {{"100", "01-20"}, {"101", "01-21"}, {"102", "01-22"}},
         "002-01.02",
         "103-01.02"},
        {"a sub-number under the one dated before, still in order", {{"002", "02-20"}}, "001/1", "001/1"},
        {"a sub-number taken by an earlier-dated one: the next under it",
         {{"002", "02-20"}, {"001/1", "01-20"}},
         "001/1",
         "001/2"},
        {"a sub-number no longer in order: a main number after the earlier-dated",
         {{"100", "01-20"}},
         "001/1",
         "101"},
        {"a free-form number is outside the numbering", {{"100", "01-20"}}, "A-5", "A-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto on = next_case_year();
        const int case_year = case_year_;
        for (const auto& [number, month_day] : c.written)
            ASSERT_GT(write(0, orders, on(month_day), number), 0);
        const int held = reserve(orders, c.asked, 0, on("02-01"));
        ASSERT_GT(held, 0);
        EXPECT_EQ(number_of(held), c.held);
        const EntryNumber shown = parse_number_text(c.held);
        EXPECT_EQ(
            scalar("SELECT number_year || '/' || number_main || '/' || number_sub FROM entries WHERE id = $1",
                   {held})
                .to_string(),
            std::to_string(case_year) + "/" + std::to_string(shown.main) + "/" + std::to_string(shown.sub))
            << "held under the number its text names";
    }
}

// A reservation is written a while after it was taken: another user may
// meanwhile write an earlier-dated entry under a higher number. The first
// write of the reservation's own number files it in date order again, under
// the reservation's ID; a number sent in its place, and an edit, are left as
// sent. The year starts with 001 dated 10 January; the record is dated
// 1 February.
TEST_F(RegisterEntries, AReservationsFirstWriteFilesItInDateOrderUnderItsOwnId) {
    const struct {
        const char* what;
        const char* other;  // the number written meanwhile, and its day
        const char* other_day;
        const char* sent;
        const char* stored;
    } cases[] = {
        {"an earlier-dated record under the next number: after it", "003", "01-20", "002", "004"},
        {"a later-dated record under the next number: as held", "003", "02-20", "002", "002"},
        {"a sub-number sent in place of the one held: as sent", "003", "01-20", "001/1", "001/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto on = next_case_year();
        const int held = reserve(orders, "002", 0, on("02-01"));
        ASSERT_EQ(number_of(held), "002");
        ASSERT_GT(write(0, orders, on(c.other_day), c.other), 0);
        EXPECT_EQ(write(held, orders, on("02-01"), c.sent), held);
        EXPECT_EQ(number_of(held), c.stored);
        EXPECT_EQ(scalar("SELECT number_main FROM entries WHERE id = $1", {held}).to_long(),
                  parse_number_text(c.stored).main);
        EXPECT_EQ(state_of(held), 1);
        // Written since, the entry keeps its number when edited as it stands.
        EXPECT_EQ(write(0, orders, on("01-25"), std::to_string(parse_number_text(c.stored).main + 10)) > 0,
                  true);
        EXPECT_EQ(write(held, orders, on("02-01"), c.stored), held);
        EXPECT_EQ(number_of(held), c.stored) << "an edit is not renumbered";
    }
}

TEST_F(RegisterEntries, AnEntryOfAnotherCompanyThanItsRegistersIsRefused) {
    const int before = scalar("SELECT COUNT(*) FROM entries").to_long();
    EXPECT_THROW(write(0, orders, day(2, 1), "004", {{21, kDemoCompanyId + 1}}), ado::Error);
    EXPECT_THROW(
        first("prdok_Registro_rezervacija", {0, orders, "004", 3, kDemoCompanyId + 1, 0, std::string()}),
        ado::Error);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM entries").to_long(), before) << "nothing written";
    EXPECT_GT(write(0, orders, day(2, 1), "004"), 0) << "the register's own company";
}

TEST_F(RegisterEntries, AnIdOfAnotherRegistersEntryOrReservationIsRefused) {
    const int letters = register_of(8);
    const int held = reserve(orders, "004");
    const int written = write(0, orders, day(2, 1), "005");
    const auto rows = [&] {
        std::string out;
        Database db = open_store();
        for (const auto& row :
             db.query("SELECT id, register_id, state, number_text FROM entries ORDER BY id").rows)
            for (const Variant& v : row) out += v.to_string() + (&v == &row.back() ? "\n" : " ");
        return out;
    };
    const auto before = rows();
    for (int id : {held, written}) {
        EXPECT_THROW(write(id, letters, day(2, 1), "004"), ado::Error) << id;
        EXPECT_THROW(reserve(letters, "", id), ado::Error) << id;
    }
    EXPECT_EQ(rows(), before) << "nothing moved, nothing written";
    EXPECT_EQ(write(held, orders, day(2, 1), "004"), held) << "its own register takes it";
    EXPECT_EQ(reserve(orders, "", written), written);
    // The store's first entry is one of a register too.
    const Variant first_register = scalar("SELECT register_id FROM entries WHERE id = 1");
    ASSERT_FALSE(first_register.is_empty());
    const int other = first_register.to_long() == letters ? orders : letters;
    EXPECT_THROW(write(1, other, day(2, 1), "004"), ado::Error);
    EXPECT_EQ(scalar("SELECT register_id FROM entries WHERE id = 1").to_long(), first_register.to_long());
}

TEST_F(RegisterEntries, AReleaseDropsAPlaceholderAndNothingElse) {
    const int held = reserve(orders, "004");
    const int written = write(0, orders, day(2, 1), "005");
    for (int id : {held, written, 0, -1, 99999})
        EXPECT_EQ(first("prdok_Registro_rezervacijos_panaikinimas", {id}).to_string(), "OK") << id;
    EXPECT_EQ(state_of(held), -1);
    EXPECT_EQ(state_of(written), 1) << "a written entry stays";
}

TEST_F(RegisterEntries, TheWriteFillsItsReservationOrAddsAnEntry) {
    const int held = reserve(orders, "004");
    EXPECT_EQ(write(held, orders, day(2, 1), "004", {{20, "Dėl tvarkos"}}), held);
    EXPECT_EQ(state_of(held), 1);

    const int added = write(0, orders, "2099.01.02", "077");
    EXPECT_GT(added, held);
    EXPECT_EQ(scalar("SELECT registration_date || ' ' || number_year FROM entries WHERE id = $1", {added})
                  .to_string(),
              "2099-01-02 2099")
        << "a date is stored as ISO text and files the number under its year";

    EXPECT_EQ(write(0, orders, "2026-13-01", "078"), 0) << "not a date: nothing written";
    EXPECT_EQ(write(0, orders, "", "078"), 0) << "no date: nothing written";
    EXPECT_EQ(write(0, 99999, day(2, 1), "078"), 0) << "no such register";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM entries WHERE number_text = '078'").to_long(), 0);
}

TEST_F(RegisterEntries, AWriteNeverStoresANumberTwice) {
    // Another user saved 004 meanwhile: this entry moves on to the next number.
    const int first_user = write(0, orders, day(2, 1), "004");
    const int second_user = write(0, orders, day(2, 1), "004-01.02");
    EXPECT_EQ(number_of(first_user), "004");
    EXPECT_EQ(number_of(second_user), "005-01.02");

    // A reservation that was moved: the write keeps the number it holds.
    const int a = reserve(orders, "006");
    const int b = reserve(orders, "006");
    EXPECT_EQ(write(a, orders, day(2, 2), "006"), a);
    EXPECT_EQ(write(b, orders, day(2, 2), "006"), b);
    EXPECT_EQ(number_of(b), "007");

    // Sub-numbers move within their main number.
    const int sub = write(0, orders, day(1, 6), "002/1");
    const int sub2 = write(0, orders, day(1, 6), "002/1");
    EXPECT_EQ(number_of(sub), "002/1");
    EXPECT_EQ(number_of(sub2), "002/2");

    // Free-form and imported numbers stand outside the numbering.
    for (int flags : {1, 4}) {
        const int x = write(0, orders, day(2, 3), "003", {{17, flags}});
        EXPECT_EQ(number_of(x), "003") << flags;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND number_main > 0"
                     " GROUP BY number_year, number_main, number_sub ORDER BY COUNT(*) DESC LIMIT 1",
                     {orders})
                  .to_long(),
              1);

    // Re-dated into the next year, where its number is taken: the next free
    // number there, filed under that year.
    const std::string next_year = std::to_string(year + 1) + "-01-05";
    write(0, orders, next_year, "009");
    const int redated = write(0, orders, day(2, 4), "009");
    EXPECT_EQ(write(redated, orders, next_year, "009"), redated);
    EXPECT_EQ(scalar("SELECT number_year FROM entries WHERE id = $1", {redated}).to_long(), year + 1);
    EXPECT_EQ(number_of(redated), "010");
}

// What an import asks before it writes a row: which entries hold the number
// the write would file it under, and whether each is dated that day.
TEST_F(RegisterEntries, TheEntriesHoldingANumberAreThoseTheWriteWouldFindThere) {
    const auto holders = [&](const std::string& date, const std::string& number, int flags = 0) {
        std::vector<std::string> out;
        for (const auto& row : run("prdok_Registro_numerio_irasai", {orders, date, number, flags, 0}).rows)
            out.push_back(row[0].to_string() + "/" + row[1].to_string() + "/" + row[2].to_string());
        return out;
    };
    using V = std::vector<std::string>;
    const std::string second =
        scalar("SELECT id FROM entries WHERE register_id = $1 AND number_main = 2", {orders}).to_string();
    // By the numeric form, in the date's year; the last value tells the same day.
    EXPECT_EQ(holders(day(1, 5), "002"), V{second + "/1/1"});
    EXPECT_EQ(holders(day(1, 6), "2-01.02"), V{second + "/1/0"});
    EXPECT_EQ(holders(std::to_string(year - 1) + "-01-05", "002"), V{});
    EXPECT_EQ(holders(day(1, 5), "002/1"), V{});
    EXPECT_EQ(holders(day(1, 5), ""), V{});
    EXPECT_EQ(holders("", "002"), V{});
    EXPECT_EQ(holders(day(1, 5), "002", 4), V{}) << "a number taken as it stands is matched by its text";

    // A live reservation holds its number; one released holds nothing.
    const int held = reserve(orders, "010", 0, day(1, 10));
    ASSERT_EQ(holders(day(1, 5), "010").size(), 1u);
    EXPECT_TRUE(holders(day(1, 5), "010")[0].starts_with(std::to_string(held) + "/0/"));
    first("prdok_Registro_rezervacijos_panaikinimas", {held});
    EXPECT_EQ(holders(day(1, 5), "010"), V{});

    // A number outside the numbering, by its exact text.
    const int free_form = write(0, orders, day(1, 5), "A-5", {{17, 1}});
    EXPECT_EQ(holders(day(1, 5), "A-5", 1), V{std::to_string(free_form) + "/1/1"});
    EXPECT_EQ(holders(day(1, 5), "A-6", 1), V{});

    // Each holder comes with what tells its document: title, certificate
    // column, number text.
    const int titled = write(0, orders, day(1, 7), "020", {{14, "N-1"}, {20, "Dėl tvarkos"}});
    const auto rows = run("prdok_Registro_numerio_irasai", {orders, day(1, 7), "020", 0, 0}).rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].to_long(), titled);
    EXPECT_EQ(rows[0][3].to_string() + "|" + rows[0][4].to_string() + "|" + rows[0][5].to_string(),
              "Dėl tvarkos|N-1|020");

    // Supply contracts by their running number across years, whatever the
    // number flags or the date's year.
    const int supply = register_of(32);
    const int contract = write(0, supply, day(2, 1), "S-1", {{7, 4}, {17, 4}});
    const auto contracts = [&](const std::string& date, const std::string& running) {
        std::vector<std::string> out;
        for (const auto& row : run("prdok_Registro_numerio_irasai", {supply, date, running, 4, 1}).rows)
            out.push_back(row[0].to_string() + "/" + row[2].to_string() + "/" + row[5].to_string());
        return out;
    };
    EXPECT_EQ(contracts(day(2, 1), "4."), V{std::to_string(contract) + "/1/S-1"});
    EXPECT_EQ(contracts(std::to_string(year + 1) + "-02-01", "4"), V{std::to_string(contract) + "/0/S-1"});
    EXPECT_EQ(contracts(day(2, 1), "5."), V{});
    EXPECT_EQ(contracts(day(2, 1), "S-1"), V{}) << "a running number is a whole number";
}

TEST_F(RegisterEntries, AReservationThatExpiredIsWrittenUnderItsOwnId) {
    const int held = reserve(orders, "004");
    // Made two days ago by the store's clock (on a server, the server's).
    scalar("UPDATE entries SET reserved_at = '2000-01-01 00:00:00' WHERE id = $1", {held});
    reserve(orders, "009");  // drops the expired placeholder
    EXPECT_EQ(state_of(held), -1);
    EXPECT_EQ(write(held, orders, day(6, 3), "004"), held);
    EXPECT_EQ(number_of(held), "004");
    // The last ID given out, its placeholder dropped by the write itself.
    const int last = reserve(orders, "010");
    scalar("UPDATE entries SET reserved_at = '2000-01-01 00:00:00' WHERE id = $1", {last});
    EXPECT_EQ(write(last, orders, day(6, 3), "010"), last);
    EXPECT_EQ(number_of(last), "010");
}

// Clerks' clocks disagree: one whose clock runs days ahead takes a number.
// On a server the server's clock judges the reservations, so the other
// clerk's live one stays and is saved under its number; an embedded store
// has no other clock than its machine's.
TEST_F(RegisterEntries, AClerksClockAheadExpiresNoLiveReservationOnAServer) {
    const int held = reserve(orders, "004");
    settings::set_fixed_clock(DateTime{year, 6, 20, 12, 0, 0});
    const int ahead = reserve(orders, "004");
    const std::string taken = scalar("SELECT number_text FROM entries WHERE id = $1", {ahead}).to_string();
    if (on_server) {
        EXPECT_EQ(state_of(held), 0) << "still held";
        EXPECT_EQ(taken, "005") << "the number held is not taken twice";
        EXPECT_EQ(write(held, orders, day(6, 15), "004"), held);
        EXPECT_EQ(number_of(held), "004");
    } else {
        EXPECT_EQ(state_of(held), -1);
        EXPECT_EQ(taken, "004");
    }
}

TEST_F(RegisterEntries, AnIdTheStoreNeverGaveOutIsRefusedAndTakesNoKey) {
    const int held = reserve(orders, "004");
    EXPECT_EQ(write(held + 50, orders, day(6, 3), "005"), 0);
    EXPECT_EQ(state_of(held + 50), -1) << "nothing written under it";
    EXPECT_EQ(reserve(orders, "005"), held + 1) << "the counter did not move";
}

TEST_F(RegisterEntries, AnEditedVacationOrderLosesTheLinesOfEmployeesTakenOff) {
    const int vacations = register_of(4);
    const int order = scalar("SELECT id FROM entries WHERE register_id = $1", {vacations}).to_long();
    const int ona = employee("Ona"), tomas = employee("Tomas");
    const int line = first("prdok_Atostogaujancio_irasymas",
                           {0, order, tomas, "", day(2, 1), day(3, 1), day(3, 5), 5, 5, 0, 3, kDemoCompanyId})
                         .to_long();
    write(order, vacations, day(1, 6), "001", {{14, std::to_string(tomas)}});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1 AND employee_id = $2",
                     {order, ona})
                  .to_long(),
              0);
    EXPECT_EQ(scalar("SELECT employee_id FROM vacationers WHERE id = $1", {line}).to_long(), tomas)
        << "the line of an employee still on the order stays";
}

TEST_F(RegisterEntries, DeletesAnswerTwoCharactersOnlyWhenDone) {
    const int vacations = register_of(4);
    const int order = scalar("SELECT id FROM entries WHERE register_id = $1", {vacations}).to_long();
    EXPECT_EQ(first("prdok_Registro_trinimas", {order, 3}).to_string(), "OK");
    EXPECT_EQ(state_of(order), -1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1", {order}).to_long(), 0);
    EXPECT_EQ(first("prdok_Registro_trinimas", {order, 3}).to_string(), "NERASTA");

    const int hiring = scalar("SELECT id FROM entries WHERE register_id = $1", {register_of(60)}).to_long();
    EXPECT_EQ(first("prdok_DS_trinimas", {hiring, 3}).to_string(), "OK");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM contracts WHERE entry_id = $1", {hiring}).to_long(), 0);
    EXPECT_EQ(scalar("SELECT gavejo_id FROM entries WHERE id = $1", {hiring}).to_long(), 0);
    EXPECT_EQ(state_of(hiring), 1) << "the entry stays";
    EXPECT_EQ(first("prdok_DS_trinimas", {hiring, 3}).to_string(), "NERASTA");
}

// A clearing takes one year of the register with its entries' vacationer
// lines and file registrations; other years, reservations and other
// companies' entries stay. The count tells beforehand how many go.
TEST_F(RegisterEntries, ClearingARegisterTakesOneYearWithWhatBelongsToItsEntries) {
    const int held = reserve(orders, "004");
    const int last_year = write(0, orders, date_text(DateTime{year - 1, 5, 5}), "001");
    const int other_company = add_entry(orders, kDemoCompanyId + 1, 1, day(3, 3));
    const int vacations = register_of(4);
    const int order = scalar("SELECT id FROM entries WHERE register_id = $1", {vacations}).to_long();
    const int first_order = scalar(
                                "SELECT id FROM entries WHERE register_id = $1 AND number_main = 1 AND"
                                " number_year = $2",
                                {orders, year})
                                .to_long();
    for (const int entry : {first_order, last_year, order})
        execute("INSERT INTO file_registrations (stored_name, entry_id) VALUES ($1, $2)",
                {"f" + std::to_string(entry), entry});
    const auto files_of = [&](int entry) {
        return scalar("SELECT COUNT(*) FROM file_registrations WHERE entry_id = $1", {entry}).to_long();
    };
    const auto count = [&](int register_id, int y) {
        return first("prdok_Registro_metu_irasu_kiekis", {register_id, kDemoCompanyId, y}).to_long();
    };
    EXPECT_EQ(count(orders, year), 3);
    EXPECT_EQ(count(orders, year - 1), 1);
    EXPECT_EQ(count(orders, year + 1), 0);

    EXPECT_EQ(first("prdok_Registro_valymas", {orders, 3, kDemoCompanyId, year}).to_string(), "OK");
    EXPECT_EQ(count(orders, year), 0);
    EXPECT_EQ(files_of(first_order), 0);
    EXPECT_EQ(state_of(last_year), 1) << "another year stays";
    EXPECT_EQ(files_of(last_year), 1);
    EXPECT_EQ(state_of(other_company), 1) << "another company's entry stays";
    EXPECT_EQ(state_of(held), 0);
    EXPECT_GT(scalar("SELECT COUNT(*) FROM entries WHERE register_id = $1", {register_of(7)}).to_long(), 0);

    ASSERT_GT(scalar("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1", {order}).to_long(), 0);
    EXPECT_EQ(first("prdok_Registro_valymas", {vacations, 3, kDemoCompanyId, year}).to_string(), "OK");
    EXPECT_EQ(state_of(order), -1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1", {order}).to_long(), 0);
    EXPECT_EQ(files_of(order), 0);
}

// The period holds its first and last day; reservations and other companies'
// entries are never listed.
TEST_F(RegisterEntries, TheSearchListsTheCompanysWrittenEntriesOfThePeriod) {
    const int first_day = add_entry(orders, kDemoCompanyId, 1, day(3, 1));
    const int last_day = add_entry(orders, kDemoCompanyId, 1, day(3, 31));
    add_entry(orders, kDemoCompanyId, 1, day(2, 28));
    add_entry(orders, kDemoCompanyId, 1, day(4, 1));
    add_entry(orders, kDemoCompanyId, 0, day(3, 15));
    add_entry(orders, kDemoCompanyId + 1, 1, day(3, 15));
    EXPECT_THAT(listed(orders, {year, 3, 1}, {year, 3, 31}), ::testing::ElementsAre(last_day, first_day));
}

TEST_F(RegisterEntries, TheYearsOfARegisterAlwaysIncludeThisYear) {
    write(0, orders, date_text(DateTime{year - 2, 5, 5}), "001");
    write(0, orders, date_text(DateTime{year - 5, 5, 5}), "001");
    const auto rows = run("prdok_Dokumentu_metu_sarasas", {orders});
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0][0].to_string(),
              std::to_string(year - 5) + "," + std::to_string(year - 2) + "," + std::to_string(year));
    EXPECT_EQ(first("prdok_Dokumentu_metu_sarasas", {register_of(39)}).to_string(), std::to_string(year));
}

// The years are found a seek each from the next year's first day: the years
// either side of a new year, the year of a lone entry between far ones, and
// none from placeholders, another register or an entry with no date.
TEST_F(RegisterEntries, TheYearsOfARegisterAreThoseOfItsWrittenEntries) {
    add_entry(orders, kDemoCompanyId, 1, date_text(DateTime{year - 3, 12, 31}));
    add_entry(orders, kDemoCompanyId, 1, date_text(DateTime{year - 3, 1, 1}));
    add_entry(orders, kDemoCompanyId, 1, date_text(DateTime{year - 2, 1, 1}));
    add_entry(orders, kDemoCompanyId, 1, date_text(DateTime{year - 10, 6, 6}));
    add_entry(orders, kDemoCompanyId, 1, date_text(DateTime{year + 1, 2, 2}));
    add_entry(orders, kDemoCompanyId, 0, date_text(DateTime{year - 7, 5, 5}));
    add_entry(orders, kDemoCompanyId, 1, "");
    add_entry(register_of(39), kDemoCompanyId, 1, date_text(DateTime{year - 9, 5, 5}));
    const auto y = [&](int delta) { return std::to_string(year + delta); };
    EXPECT_EQ(first("prdok_Dokumentu_metu_sarasas", {orders}).to_string(),
              y(-10) + "," + y(-3) + "," + y(-2) + "," + y(0) + "," + y(1));
}

}  // namespace
}  // namespace velmora::store::testing
