// Registration numbers and reservations, one user and several at once.

#include <cstdlib>
#include <set>
#include <thread>

#include "store/errors.h"
#include "store/numbering.h"
#include "store/schema/migrations.h"
#include "store/values.h"
#include "store_fixture.h"

namespace velmora::store::testing {
namespace {

TEST(NumberText, ItsNumericFormWithinTheNumbering) {
    const std::pair<const char*, EntryNumber> cases[] = {
        {"015", {0, 15, 0}},
        {"015/2-01.02", {0, 15, 2}},
        {"7-12", {0, 7, 0}},
        {"12.", {0, 12, 0}},
        {" 3", {0, 3, 0}},
        {"1/10", {0, 1, 10}},
        {"", {}},
        {"A-5", {}},
        {"015/a", {}},
        {"15 bis", {}},
        {"0", {}},
        {"/3", {}},
        {"12345678901", {}},
        {"1234567890", {}},
        {"123456789", {0, 123456789, 0}},  // nine digits are the widest number
        {"12345678/123456789", {0, 12345678, 123456789}},
        {"1/1234567890", {}},
        {"0/3", {}},
        {"15/", {}},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(parse_number_text(text), number) << text;
}

// A number held in place of the one taken meanwhile is written into the text
// the clerk typed: its digits as wide as before, the rest kept.
TEST(NumberText, AMovedNumberKeepsTheFormOfItsText) {
    const struct {
        const char* text;
        EntryNumber number;
        const char* moved;
    } cases[] = {
        {"007-01.02", {0, 8, 0}, "008-01.02"},
        {"015/2-01.02", {0, 15, 3}, "015/3-01.02"},
        {"12", {0, 13, 0}, "13"},
        {"12", {0, 12, 1}, "12/1"},
        {"999", {0, 1000, 0}, "1000"},
        {"A-5", {0, 6, 0}, "A-5"},
        {"001/1-01.02", {0, 101, 0}, "101-01.02"},  // a sub-number moved to a main number
    };
    for (const auto& c : cases) EXPECT_EQ(number_text_with(c.text, c.number), c.moved) << c.text;
}

class Numbering : public DemoStore {
  protected:
    void SetUp() override {
        DemoStore::SetUp();
        db.emplace(open_store());
        orders = db->scalar("SELECT id FROM registers WHERE kind = 1").to_long();
    }

    Reservation reserve(int main, int sub = 0) { return reserve_at(main, sub, now); }

    Reservation reserve_at(int main, int sub, const DateTime& at) {
        Transaction tx(*db, Transaction::Kind::Write);
        ReservationRequest r;
        r.register_id = orders;
        r.company_id = kDemoCompanyId;
        r.user_id = 3;
        r.number = EntryNumber{year, main, sub};
        r.number_text = std::to_string(main);
        const Reservation held = reserve_number(*db, r, at);
        tx.commit();
        return held;
    }

    int state_of(int entry) {
        const Variant v = db->scalar("SELECT state FROM entries WHERE id = $1", {entry});
        return v.is_empty() ? -1 : v.to_long();
    }

    std::optional<Database> db;
    int orders = 0;  // the demo's register of kind 1, numbers 1..3 written this year
    DateTime now = DateTime{year, 6, 1, 12, 0, 0};
};

TEST_F(Numbering, AWantedNumberIsHeldOrTheNextFreeOneInstead) {
    EXPECT_EQ(highest_number(*db, orders, year, now), 3);

    const Reservation first = reserve(4);
    EXPECT_GT(first.entry_id, 0);
    EXPECT_EQ(first.number, (EntryNumber{year, 4, 0}));
    EXPECT_FALSE(first.moved);
    EXPECT_EQ(state_of(first.entry_id), 0);
    EXPECT_EQ(highest_number(*db, orders, year, now), 4) << "a live reservation counts";

    const Reservation second = reserve(4);
    EXPECT_TRUE(second.moved);
    EXPECT_EQ(second.number.main, 5);

    const Reservation written = reserve(2);  // taken by a written document
    EXPECT_TRUE(written.moved);
    EXPECT_EQ(written.number.main, 6);

    const Reservation sub = reserve(2, 1);
    EXPECT_EQ(sub.number, (EntryNumber{year, 2, 1}));
    const Reservation sub_again = reserve(2, 1);
    EXPECT_EQ(sub_again.number, (EntryNumber{year, 2, 2}));
    EXPECT_EQ(highest_sub_number(*db, orders, year, 2, now), 2);

    // Free-form numbers are outside the numbering and never clash.
    EXPECT_EQ(reserve(0).number.main, 0);
    EXPECT_EQ(reserve(0).number.main, 0);
}

TEST_F(Numbering, AReleaseDropsOnlyAPlaceholder) {
    const Reservation held = reserve(4);
    const int written = db->scalar("SELECT MIN(id) FROM entries WHERE register_id = $1", {orders}).to_long();

    EXPECT_TRUE(release_reservation(*db, held.entry_id));
    EXPECT_EQ(state_of(held.entry_id), -1);
    EXPECT_FALSE(release_reservation(*db, held.entry_id));
    EXPECT_FALSE(release_reservation(*db, written));
    EXPECT_EQ(state_of(written), 1);
    EXPECT_FALSE(release_reservation(*db, 0));
    EXPECT_FALSE(release_reservation(*db, -1));
    EXPECT_EQ(highest_number(*db, orders, year, now), 3);

    // IDs are never given out again, so a late write into a released ID
    // cannot land on another user's entry.
    EXPECT_GT(reserve(4).entry_id, held.entry_id);
}

TEST_F(Numbering, AnAbandonedReservationStopsCountingAndMakesWay) {
    const Reservation stale = reserve_at(4, 0, DateTime{year, 5, 1, 8, 0, 0});
    EXPECT_EQ(highest_number(*db, orders, year, DateTime{year, 5, 1, 20, 0, 0}), 4);
    EXPECT_EQ(highest_number(*db, orders, year, now), 3) << "older than the lifetime";

    const Reservation fresh = reserve(4);
    EXPECT_FALSE(fresh.moved);
    EXPECT_EQ(state_of(stale.entry_id), -1) << "dropped by the next reservation";
}

// A day to the second: a placeholder counts for 24 hours after it was made.
TEST_F(Numbering, AReservationCountsForADay) {
    const DateTime made{year, 5, 1, 8, 0, 0};
    const Reservation held = reserve_at(4, 0, made);
    const struct {
        DateTime at;
        int highest;
    } cases[] = {{{year, 5, 2, 7, 59, 59}, 4},
                 {{year, 5, 2, 8, 0, 0}, 4},
                 {{year, 5, 2, 8, 0, 1}, 3},
                 {{year, 5, 2, 8, 59, 59}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(moment_text(c.at));
        EXPECT_EQ(highest_number(*db, orders, year, c.at), c.highest);
    }
    EXPECT_EQ(expire_reservations(*db, orders, {year, 5, 2, 7, 59, 59}), 0);
    EXPECT_EQ(expire_reservations(*db, orders, {year, 5, 2, 8, 0, 0}), 0);
    EXPECT_EQ(expire_reservations(*db, orders, {year, 5, 2, 8, 0, 1}), 1);
    EXPECT_EQ(state_of(held.entry_id), -1);
}

// The time set in the environment: a whole number of seconds above 0, else
// a day (at 0 every reservation would stop counting at once). It is read
// once in a process, so each value is read by a process of its own.
TEST(ReservationLifetime, AWholeNumberOfSecondsAboveZeroOrADay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<const char*, long long> cases[] = {{"600", 600},
                                                       {"0", kReservationLifetime},
                                                       {"-5", kReservationLifetime},
                                                       {"10s", kReservationLifetime}};
    for (const auto& [text, seconds] : cases) {
        EXPECT_EXIT(
            {
                ::setenv("VELMORA_RESERVATION_LIFETIME", text, 1);
                std::_Exit(reservation_lifetime() == seconds ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << text;
    }
}

// The next number follows the year's highest, the first of a year is 1.
TEST_F(Numbering, TheNextNumberFollowsTheHighestOfItsYear) {
    Transaction tx(*db, Transaction::Kind::Write);
    const Reservation next = reserve_next_number(*db, orders, kDemoCompanyId, 3, year, now);
    EXPECT_EQ(next.number, (EntryNumber{year, 4, 0}));
    EXPECT_FALSE(next.moved);
    EXPECT_EQ(reserve_next_number(*db, orders, kDemoCompanyId, 3, year + 1, now).number,
              (EntryNumber{year + 1, 1, 0}));
}

TEST_F(Numbering, AReservationRunsOnlyInsideAWriteTransaction) {
    ReservationRequest r;
    r.register_id = orders;
    r.number = EntryNumber{year, 9, 0};
    try {
        reserve_number(*db, r, now);
        FAIL() << "reserved outside a transaction";
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.number, kStoreMisuse);
    }
}

// Users on connections of their own take numbers at once, through the
// provider as the component does.
class ConcurrentNumbering : public Numbering {
  protected:
    void SetUp() override {
        Numbering::SetUp();
        // As the registration window takes a number: ask the highest (one
        // call), then reserve the next one (another call) - the race of two
        // users who both read the same highest number.
        registry.add("test_highest", Access::Read, 1, [this](Call& call) {
            return std::optional<ado::Rowset>(
                single_value("n", highest_number(call.db, call.integer(1), year, call.now)));
        });
        registry.add("test_reserve", Access::Write, 2, [this](Call& call) {
            ReservationRequest r;
            r.register_id = call.integer(1);
            r.company_id = kDemoCompanyId;
            r.number = EntryNumber{year, call.integer(2), 0};
            const Reservation held = reserve_number(call.db, r, call.now);
            ado::Rowset rows;
            rows.columns = {"id", "number"};
            rows.rows.push_back({held.entry_id, held.number.main});
            return std::optional<ado::Rowset>(rows);
        });
        registry.add("test_reserve_next", Access::Write, 1, [this](Call& call) {
            const Reservation held =
                reserve_next_number(call.db, call.integer(1), kDemoCompanyId, 0, year, call.now);
            ado::Rowset rows;
            rows.columns = {"id", "number"};
            rows.rows.push_back({held.entry_id, held.number.main});
            return std::optional<ado::Rowset>(rows);
        });
    }

    // Each of `users` threads takes `each` numbers on its own session.
    std::vector<std::pair<int, int>> take(int users, int each, bool two_calls) {
        std::vector<std::vector<std::pair<int, int>>> taken(static_cast<std::size_t>(users));
        std::vector<std::string> failures(static_cast<std::size_t>(users));
        std::vector<std::thread> threads;
        for (int u = 0; u < users; ++u)
            threads.emplace_back([&, u] {
                try {
                    auto session = provider.open(ado::ConnectionString::parse(connection));
                    for (int i = 0; i < each; ++i) {
                        std::optional<ado::Rowset> r;
                        if (two_calls) {
                            const int highest =
                                session->call_procedure("test_highest", {param("@Saraso_ID_l", orders)})
                                    ->rows.at(0)
                                    .at(0)
                                    .to_long();
                            r = session->call_procedure("test_reserve", {param("@Saraso_ID_l", orders),
                                                                         param("@Numeris_l", highest + 1)});
                        } else {
                            r = session->call_procedure("test_reserve_next", {param("@Saraso_ID_l", orders)});
                        }
                        taken[static_cast<std::size_t>(u)].emplace_back(r->rows.at(0).at(0).to_long(),
                                                                        r->rows.at(0).at(1).to_long());
                    }
                } catch (const std::exception& e) {
                    failures[static_cast<std::size_t>(u)] = e.what();
                }
            });
        for (auto& t : threads) t.join();
        for (const std::string& f : failures) EXPECT_EQ(f, "");
        std::vector<std::pair<int, int>> all;
        for (const auto& t : taken) all.insert(all.end(), t.begin(), t.end());
        return all;
    }

    void expect_distinct_numbers_from_four(const std::vector<std::pair<int, int>>& taken, int count) {
        ASSERT_EQ(taken.size(), static_cast<std::size_t>(count));
        std::set<int> ids, numbers;
        for (const auto& [id, number] : taken) {
            ids.insert(id);
            numbers.insert(number);
        }
        EXPECT_EQ(ids.size(), taken.size());
        EXPECT_EQ(numbers.size(), taken.size()) << "two users got the same number";
        EXPECT_EQ(*numbers.begin(), 4);
        EXPECT_EQ(*numbers.rbegin(), 3 + count) << "no number skipped";
    }

    Registry registry;
    std::unique_ptr<ado::Provider> engine_provider = provider_of(registry);
    ado::Provider& provider = *engine_provider;
};

TEST_F(ConcurrentNumbering, UsersTakingTheNextNumberAtOnceNeverShareOne) {
    expect_distinct_numbers_from_four(take(8, 25, false), 200);
}

TEST_F(ConcurrentNumbering, UsersWhoReadTheSameHighestNumberStillHoldDifferentOnes) {
    expect_distinct_numbers_from_four(take(8, 25, true), 200);
    EXPECT_EQ(open_store().scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(), 200);
}

// Eight clients on eight connections each save a thousand new records into
// one register: every number from 1 up is given once, none is skipped.
TEST_F(ConcurrentNumbering, EightClientsSavingAThousandEachGetEveryNumberOnce) {
    open_store().execute("DELETE FROM entries WHERE register_id = $1", {orders});
    const auto taken = take(8, 1000, false);
    ASSERT_EQ(taken.size(), 8000u);
    const auto rows = open_store().query(
        "SELECT COUNT(*), COUNT(DISTINCT number_main), MIN(number_main), MAX(number_main) FROM entries"
        " WHERE register_id = $1",
        {orders});
    EXPECT_EQ(rows.rows.at(0), (std::vector<Variant>{8000, 8000, 1, 8000}));
}

}  // namespace
}  // namespace velmora::store::testing
