// Two users numbering new entries of one register at once, each on a
// connection of its own, as the registration window does: next number,
// reservation, save into the reservation, release.

#include <latch>
#include <set>
#include <thread>

#include "data/entry_write.h"
#include "data/register_entries.h"
#include "entry_store_fixture.h"

namespace velmora {
namespace {

struct TwoUsers : EntryStoreTest {
    // The next number as the window reads the answer of Registro_numerio_max.
    static int next_number(const std::string& answer) {
        const int v = answer.empty() ? 0 : std::stoi(answer);
        return v > 0 ? v + 1 : (v < 0 ? -v : 1);
    }
    static std::string padded(int n) {
        std::string t = std::to_string(n);
        return std::string(t.size() < 3 ? 3 - t.size() : 0, '0') + t;
    }
};

TEST_F(TwoUsers, ReservingAndSavingAtOnceNeverGiveANumberTwice) {
    constexpr int kEntries = 25;
    const int orders = register_of(1);
    const DateTime today{year, 6, 1};
    std::vector<std::int32_t> saved[2];
    std::size_t shown[2] = {};
    std::latch start(2);
    auto user = [&](int who) {
        shown[who] = as_user([&] {
            start.arrive_and_wait();
            for (int i = 0; i < kEntries; ++i) {
                const std::string number = padded(next_number(Registro_numerio_max(orders, today, 0)));
                std::this_thread::yield();
                const std::int32_t held =
                    Registro_rezervacija(0, orders, 10 + who, store::kDemoCompanyId, number, false);
                Registro_irasymo_argumentai a;
                a.Registro_ID_l = held;
                a.Saraso_ID_l = orders;
                a.Data_d = today;
                a.Indeksas_t100 = number;
                a.Antraste_t250 = "Naudotojo " + std::to_string(who) + " įsakymas " + std::to_string(i);
                a.Modifikatoriaus_ID_l = 10 + who;
                a.Imones_ID_l = store::kDemoCompanyId;
                saved[who].push_back(Registro_irasymas_su_ID(a));
                Registro_rezervacijos_panaikinimas(held);
                // A user types between two entries; SQLite's busy wait would
                // otherwise let one writer run far ahead of the other.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    };
    std::thread a(user, 0), b(user, 1);
    a.join();
    b.join();
    EXPECT_EQ(shown[0] + shown[1], 0u);

    std::set<std::int32_t> ids;
    for (const auto& s : saved)
        for (std::int32_t id : s) {
            EXPECT_GT(id, 0);
            ids.insert(id);
        }
    EXPECT_EQ(ids.size(), 2u * kEntries);

    store::Database db = store.open();
    const ado::Rowset rows =
        db.query("SELECT number_text, state FROM entries WHERE register_id = $1 ORDER BY id", {orders});
    std::set<std::string> numbers;
    for (const auto& row : rows.rows) {
        EXPECT_EQ(row[1].to_long(), 1) << "no placeholder is left behind";
        EXPECT_TRUE(numbers.insert(row[0].to_string()).second) << "number " << row[0].to_string() << " twice";
    }
    EXPECT_EQ(numbers.size(), 3u + 2u * kEntries);
    EXPECT_EQ(*numbers.rbegin(), padded(3 + 2 * kEntries)) << "no number was skipped";
}

}  // namespace
}  // namespace velmora
