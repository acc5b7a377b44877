#include "store/procedures/date_order.h"

#include <optional>
#include <vector>

#include "store/procedures/entry_sql.h"
#include "store/procedures/number_lookups.h"
#include "store/procedures/registry.h"
#include "store/values.h"

namespace velmora::store {

namespace {

// $1 entry, $2 register, $3 live reservations since: the number the entry
// holds in the numbering, written or a live reservation.
constexpr const char* kOwnNumberSql =
    "SELECT number_year, number_main, number_sub FROM entries WHERE id = $1 AND register_id = $2"
    " AND (state = 1 OR (reserved_at >= $3 AND retired_from = 0)) AND number_main > 0";
// The numbers of the year kept retired for the entry (store/numbering.h).
// Found among the register's placeholders (state 0, a handful) through the
// date index: the "+" keeps SQLite from the number key, which it would walk
// over the year's every number, reading each row for its state (its
// statistics do not tell that few entries are placeholders).
constexpr const char* kRetiredNumbersSql =
    "SELECT number_main, number_sub FROM entries WHERE register_id = $1"
    " AND +number_year = $2 AND +number_main > 0 AND state = 0 AND retired_from = $3"
    " ORDER BY number_main, number_sub";
// $1 register, $2 year, $3 a main number left out, $4 live since, $5 an entry
// left out: the highest main number given out.
constexpr const char* kHighestOtherNumberSql =
    "SELECT number_main FROM entries WHERE register_id = $1 AND number_year = $2"
    " AND number_main > 0 AND number_main <> $3 AND (state = 1 OR reserved_at >= $4)"
    " AND id <> $5 ORDER BY number_main DESC LIMIT 1";
// The same, $3 being a main number the answer stays below.
constexpr const char* kHighestBelowSql =
    "SELECT number_main FROM entries WHERE register_id = $1 AND number_year = $2"
    " AND number_main > 0 AND number_main < $3 AND (state = 1 OR reserved_at >= $4)"
    " AND id <> $5 ORDER BY number_main DESC LIMIT 1";

// The number an entry of the register holds in the numbering, written or a
// live reservation (free-form numbers have none).
std::optional<EntryNumber> own_number(Database& db, int register_id, int entry_id, const std::string& live) {
    const ado::Rowset rows = db.query(kOwnNumberSql, {entry_id, register_id, live});
    if (rows.rows.empty()) return std::nullopt;
    const auto& row = rows.rows.front();
    return EntryNumber{whole(row[0]), whole(row[1]), whole(row[2])};
}

// The numbers of the year kept retired for the entry (kRetiredNumbersSql).
std::vector<EntryNumber> retired_numbers(Database& db, int register_id, int entry_id, int year) {
    std::vector<EntryNumber> out;
    for (const auto& row : db.query(kRetiredNumbersSql, {register_id, year, entry_id}).rows)
        out.push_back(EntryNumber{year, whole(row[0]), whole(row[1])});
    return out;
}

// Where `date` lies against the dates of the written entries numbered just
// before and just after `number` (on their days included).
enum class Place { Fits, BeforeIsLater, AfterIsEarlier };
Place place_between_neighbours(Database& db, int register_id, int entry_id, const EntryNumber& number,
                               const std::string& date) {
    const std::vector<Variant> key{register_id, number.year, number.main, number.sub, entry_id};
    const Variant before = db.scalar(kNumberBeforeSql, key);
    if (!before.is_empty() && before.to_string() > date) return Place::BeforeIsLater;
    const Variant after = db.scalar(kNumberAfterSql, key);
    return after.is_empty() || date <= after.to_string() ? Place::Fits : Place::AfterIsEarlier;
}

bool fits_between_neighbours(Database& db, int register_id, int entry_id, const EntryNumber& number,
                             const std::string& date) {
    return place_between_neighbours(db, register_id, entry_id, number, date) == Place::Fits;
}

// The next sub-number under a main number, from `main` (the main number dated
// last on or before the date) down: the first that files the date in date
// order. One dated later may hold the last sub-number under `main` (1-002/1
// of 6 January after 1-002 of 5 January files 5 January under 1-001/1, before
// 1-002). Lower main numbers are tried while the entry after their next
// sub-number is not dated before the date. None fits: `main`'s.
EntryNumber sub_number_in_date_order(Database& db, int register_id, int year, int main,
                                     const std::string& date, const DateTime& clock, int entry_id) {
    const std::string live = live_since(clock);
    const auto next_under = [&](int m) {
        return EntryNumber{year, m, highest_sub_number(db, register_id, year, m, clock, entry_id) + 1};
    };
    const EntryNumber first = next_under(main);
    for (EntryNumber slot = first; slot.main > 0;) {
        const Place place = place_between_neighbours(db, register_id, entry_id, slot, date);
        if (place == Place::Fits) return slot;
        if (place == Place::AfterIsEarlier) break;
        const int lower = whole(db.scalar(kHighestBelowSql, {register_id, year, slot.main, live, entry_id}));
        if (lower <= 0) break;
        slot = next_under(lower);
    }
    return first;
}

}  // namespace

EntryNumber number_for_date(Database& db, int register_id, const std::string& date, const DateTime& clock,
                            int edited, int entry_id) {
    const int year = date_year(date);
    if (entry_id > 0) {
        edited = 0;
        const std::optional<EntryNumber> own = own_number(db, register_id, entry_id, live_since(clock));
        if (own && own->year == year && fits_between_neighbours(db, register_id, entry_id, *own, date))
            return *own;
        // A number the entry bore before, kept retired for it, is its own again
        // where it fits the date.
        for (const EntryNumber& former : retired_numbers(db, register_id, entry_id, year))
            if (fits_between_neighbours(db, register_id, entry_id, former, date)) return former;
    }
    const std::string first_day = std::to_string(year) + "-01-01", last_day = std::to_string(year) + "-12-31";
    const std::string live = live_since(clock);
    const auto main_after = [year](int main) { return EntryNumber{year, main + 1, 0}; };
    // Each query walks an index and stops at its first row that counts.
    const auto after_highest = [&] {
        return main_after(
            whole(db.scalar(kHighestOtherNumberSql, {register_id, year, edited, live, entry_id})));
    };
    // Most records are dated last: the date index tells at once that none
    // is dated after, before any aggregate walks the year's numbers.
    if (db.scalar(kLaterEntrySql, {register_id, date, last_day, year, edited, entry_id}).is_empty())
        return after_highest();
    // The lowest number of an entry dated after the date: a number below it
    // that follows every number given out there files the entry in date order
    // (a document dated ahead under a typed number leaves those free). The
    // numbers under the main number left out count as given out: they are
    // the re-dated record's and its sub-numbers'.
    const int first_later =
        whole(db.scalar(kFirstLaterNumberSql, {register_id, date, last_day, year, edited, entry_id}));
    if (first_later == 0) return after_highest();
    const int below = whole(db.scalar(kHighestBelowSql, {register_id, year, first_later, live, entry_id}));
    if (below + 1 < first_later) return main_after(below);

    const int before =
        whole(db.scalar(kNumberDatedBeforeSql, {register_id, date, first_day, year, edited, entry_id}));
    if (before == 0) return entry_id > 0 ? after_highest() : main_after(0);
    return sub_number_in_date_order(db, register_id, year, before, date, clock, entry_id);
}

EntryNumber number_in_date_order(Database& db, int register_id, const EntryNumber& wanted,
                                 const std::string& date, const DateTime& clock, int entry_id) {
    // A placeholder past its lifetime holds nothing, as for the reservation itself.
    expire_reservations(db, register_id, clock);
    if (number_holder(db, register_id, wanted, entry_id) == 0 &&
        fits_between_neighbours(db, register_id, entry_id, wanted, date))
        return wanted;
    return number_for_date(db, register_id, date, clock, 0, entry_id);
}

bool holds_number_in_date_order(Database& db, int register_id, int entry_id, const std::string& date,
                                const DateTime& clock) {
    const std::optional<EntryNumber> own = own_number(db, register_id, entry_id, live_since(clock));
    return own && own->year == date_year(date) &&
           fits_between_neighbours(db, register_id, entry_id, *own, date);
}

std::vector<std::string> date_order_statements() {
    return statements_of({{kOwnNumberSql, kRetiredNumbersSql, kHighestOtherNumberSql, kHighestBelowSql},
                          number_lookup_statements(),
                          numbering_statements()});
}

}  // namespace velmora::store
