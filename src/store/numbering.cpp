#include "store/numbering.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "store/errors.h"
#include "store/values.h"

namespace velmora::store {

namespace {

// The statements, one text each, named so that numbering_statements() lists them.
constexpr const char* kInsertPlaceholderSql =
    "INSERT INTO entries (company_id, register_id, state, number_text, number_year, number_main,"
    " number_sub, supply_flag, reserved_by, reserved_at, created_by, created_at)"
    " VALUES ($1, $2, 0, $3, $4, $5, $6, $7, $8, $9, $8, $9)"
    " ON CONFLICT (register_id, number_year, number_main, number_sub) WHERE number_main > 0"
    " DO NOTHING RETURNING id";
// Both walk the number key downwards and stop at the first number that counts
// (MAX() with the state condition would read every entry of the year). The
// "number_main > 0" lets the partial key serve; for the sub-numbers the main
// number is given as a range, which SQLite takes from that key where it would
// read the whole year beside "number_main = $3".
constexpr const char* kHighestNumberSql =
    "SELECT number_main FROM entries WHERE register_id = $1 AND number_year = $2"
    " AND number_main > 0 AND (state = 1 OR reserved_at >= $3)"
    " ORDER BY number_main DESC LIMIT 1";
constexpr const char* kHighestSubNumberSql =
    "SELECT number_sub FROM entries WHERE register_id = $1 AND number_year = $2"
    " AND number_main > 0 AND number_main >= $3 AND number_main <= $3"
    " AND (state = 1 OR reserved_at >= $4) AND id <> $5 ORDER BY number_main DESC, number_sub "
    "DESC LIMIT 1";
constexpr const char* kRetireNumberSql =
    "INSERT INTO entries (company_id, register_id, state, number_text, number_year, number_main,"
    " number_sub, supply_flag, reserved_by, reserved_at, created_by, created_at, retired_from)"
    " VALUES ($1, $2, 0, $3, $4, $5, $6, $7, $8, $9, $8, $10, $11)"
    " ON CONFLICT (register_id, number_year, number_main, number_sub) WHERE number_main > 0 DO NOTHING";
constexpr const char* kReclaimNumberSql =
    "DELETE FROM entries WHERE register_id = $1 AND number_year = $2 AND number_main = CAST($3 AS "
    "INTEGER)"
    " AND number_sub = $4 AND number_main > 0 AND state = 0 AND retired_from = $5";
constexpr const char* kReleaseSql = "DELETE FROM entries WHERE id = $1 AND state = 0";
constexpr const char* kExpireSql =
    "DELETE FROM entries WHERE register_id = $1 AND state = 0 AND reserved_at < $2";

long long lifetime_from_environment() {
    const char* text = std::getenv("VELMORA_RESERVATION_LIFETIME");
    if (!text || !*text) return kReservationLifetime;
    long long seconds = 0;
    const std::string_view s(text);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seconds);
    return ec == std::errc() && end == s.data() + s.size() && seconds > 0 ? seconds : kReservationLifetime;
}

void require_write_transaction(Database& db) {
    if (!db.in_transaction())
        throw ado::Error(kStoreMisuse, "a reservation must run inside a write transaction");
}

// The text of a placeholder names the number it holds: the one asked for by
// number alone, or a later one held in place of the one taken meanwhile.
std::string placeholder_text(const ReservationRequest& r, const EntryNumber& n) {
    if (r.number_text.empty() && n.main > 0) return std::to_string(n.main);
    return number_text_with(r.number_text, n);
}

// Inserts the placeholder; 0 when the number's key is taken. Only that key:
// a clash of the ID is an error, not a taken number.
int insert_placeholder(Database& db, const ReservationRequest& r, const EntryNumber& n, const DateTime& now) {
    const std::string at = moment_text(now);
    const Variant id =
        db.scalar(kInsertPlaceholderSql, {r.company_id, r.register_id, placeholder_text(r, n), n.year, n.main,
                                          n.sub, r.supply ? 1 : 0, r.user_id, at});
    return whole(id);
}

}  // namespace

DateTime reservation_clock(Database& db, const DateTime& now) {
    if (db.engine() != Engine::Postgres) return now;
    const std::string text = db.driver().server_clock();
    DateTime t;
    if (std::sscanf(text.c_str(), "%d %d %d %d %d %d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second) != 6)
        throw ado::Error(kProcedureFailed, "the server's time reads \"" + text + "\"");
    return t;
}

std::string live_since(const DateTime& clock) {
    return moment_text(add_seconds(clock, -reservation_lifetime()));
}

long long reservation_lifetime() {
    static const long long seconds = lifetime_from_environment();
    return seconds;
}

EntryNumber parse_number_text(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // Digits at i as a number; -1 when there are none or too many.
    auto read = [&]() {
        const std::size_t from = i;
        long long v = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - from < 9)
            v = v * 10 + (text[i++] - '0');
        if (i < text.size() && text[i] >= '0' && text[i] <= '9') return -1LL;
        return i > from ? v : -1LL;
    };
    EntryNumber n;
    const long long main = read();
    if (main <= 0) return EntryNumber{};
    long long sub = 0;
    if (i < text.size() && text[i] == '/') {
        ++i;
        sub = read();
        if (sub < 0) return EntryNumber{};
    }
    // The number ends the text, or a case-file index ("-") or a point follows.
    if (i < text.size() && text[i] != '-' && text[i] != '.') return EntryNumber{};
    n.main = static_cast<int>(main);
    n.sub = static_cast<int>(sub);
    return n;
}

std::string number_text_with(std::string_view text, const EntryNumber& number) {
    if (parse_number_text(text).main == 0 || number.main <= 0) return std::string(text);
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    std::string main = std::to_string(number.main);
    if (main.size() < i - from) main.insert(0, i - from - main.size(), '0');
    std::string out = std::string(text.substr(0, from)) + main;
    if (i < text.size() && text[i] == '/') {
        std::size_t j = i + 1;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        // A sub-number moved to a main number of its own loses its "/".
        if (number.sub > 0 || parse_number_text(text).sub == 0) out += "/" + std::to_string(number.sub);
        i = j;
    } else if (number.sub > 0) {
        out += "/" + std::to_string(number.sub);
    }
    return out + std::string(text.substr(i));
}

int highest_number(Database& db, int register_id, int year, const DateTime& now) {
    return whole(db.scalar(kHighestNumberSql, {register_id, year, live_since(now)}));
}

int highest_sub_number(Database& db, int register_id, int year, int main, const DateTime& now,
                       int leave_out) {
    return whole(db.scalar(kHighestSubNumberSql, {register_id, year, main, live_since(now), leave_out}));
}

Reservation reserve_number(Database& db, const ReservationRequest& request, const DateTime& now) {
    require_write_transaction(db);
    expire_reservations(db, request.register_id, now);
    Reservation result;
    result.number = request.number;
    if (request.number.main <= 0) {
        result.number.main = 0;
        result.number.sub = 0;
        result.entry_id = insert_placeholder(db, request, result.number, now);
        return result;
    }
    // Under serialised writers the first insert succeeds unless the number is
    // taken; the loop only repeats while other connections keep taking numbers.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        result.entry_id = insert_placeholder(db, request, result.number, now);
        if (result.entry_id > 0) return result;
        result.moved = true;
        EntryNumber& n = result.number;
        if (n.sub == 0)
            n.main = highest_number(db, request.register_id, n.year, now) + 1;
        else
            n.sub = highest_sub_number(db, request.register_id, n.year, n.main, now) + 1;
    }
    throw ado::Error(kProcedureFailed, "no free number in register " + std::to_string(request.register_id));
}

Reservation reserve_next_number(Database& db, int register_id, int company_id, int user_id, int year,
                                const DateTime& now) {
    require_write_transaction(db);
    expire_reservations(db, register_id, now);
    ReservationRequest request;
    request.register_id = register_id;
    request.company_id = company_id;
    request.user_id = user_id;
    request.number = EntryNumber{year, highest_number(db, register_id, year, now) + 1, 0};
    request.number_text = std::to_string(request.number.main);
    return reserve_number(db, request, now);
}

void retire_number(Database& db, int entry_id, const ReservationRequest& former, const DateTime& now) {
    db.execute(
        kRetireNumberSql,
        {former.company_id, former.register_id, former.number_text, former.number.year, former.number.main,
         former.number.sub, former.supply ? 1 : 0, former.user_id, kRetiredAt, moment_text(now), entry_id});
}

void reclaim_number(Database& db, int register_id, int entry_id, const EntryNumber& number) {
    if (entry_id <= 0 || number.main <= 0) return;
    db.execute(kReclaimNumberSql, {register_id, number.year, number.main, number.sub, entry_id});
}

bool release_reservation(Database& db, int entry_id) {
    if (entry_id <= 0) return false;
    return db.execute(kReleaseSql, {entry_id}) > 0;
}

int expire_reservations(Database& db, int register_id, const DateTime& now) {
    return db.execute(kExpireSql, {register_id, live_since(now)});
}

std::vector<std::string> numbering_statements() {
    return {
        kInsertPlaceholderSql, kHighestNumberSql, kHighestSubNumberSql, kRetireNumberSql, kReclaimNumberSql,
        kReleaseSql,           kExpireSql};
}

}  // namespace velmora::store
