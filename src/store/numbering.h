#pragma once
// Registration numbers and their reservations, shared by every user of one
// database. A number given out is guarded by the unique key of entries
// (register, year, main number, sub-number): a reservation is a placeholder
// entry in state 0 that holds its number under the same key as a written
// entry, and its ID becomes the written entry's ID. Taking a number and its
// placeholder happens in one write transaction (the caller's, which the
// registry opens with BEGIN IMMEDIATE); should another connection still get
// there first (a server database without serialised writers), the insert finds
// the key taken and the next free number is taken instead.
//
// Placeholders that nobody wrote or released (a client that died) stop
// counting after reservation_lifetime() and are dropped by the next
// reservation or write in their register; a dropped placeholder at the top of
// its numbering leaves no hole, as the next number is taken again. IDs are
// never reused, so a late write into an expired placeholder can still insert
// under its ID.

#include <string>
#include <string_view>
#include <vector>

#include "store/sql/database.h"

namespace velmora::store {

inline constexpr long long kReservationLifetime = 24 * 60 * 60;  // seconds

// How long a reservation counts, in seconds: kReservationLifetime, or the
// whole number of seconds in the environment variable
// VELMORA_RESERVATION_LIFETIME (read once; every client of one database must
// use the same value, or a short-lived client drops the others' live
// reservations).
long long reservation_lifetime();

// The numeric form of an entry's number within its register's numbering. The
// year is the numbering's year (0 for a register numbered across years);
// main 0 means a number outside the numbering (free form), which no key guards.
struct EntryNumber {
    int year = 0;
    int main = 0;
    int sub = 0;
    bool operator==(const EntryNumber&) const = default;
};

// The numeric form of a number text (the register prefix left out): "015" is
// 15, "015/2-01.02" 15 with sub-number 2, "12." 12. Any other form ("A-5",
// "015/a", "15 bis") is outside the numbering: 0. The year is left 0.
EntryNumber parse_number_text(std::string_view text);

// A number text with its main number (and sub-number, where it has one) made
// those of `number`, keeping the width of a zero-padded main number and the
// rest of the text: ("015/2-01.02", 17/3) gives "017/3-01.02", ("12.", 13)
// "13.". Used when a wanted number was taken and a later one is held instead.
// A text outside the numbering comes back unchanged.
std::string number_text_with(std::string_view text, const EntryNumber& number);

// The moment reservations are stamped and judged by: on a server its own
// clock (the clerks' clocks disagree, and a clock ahead would expire the
// others' live reservations), in an embedded store `now`.
DateTime reservation_clock(Database& db, const DateTime& now);
// The stamp of the oldest reservation that still counts at `clock`.
std::string live_since(const DateTime& clock);

// The highest main number given out in a register's year, written entries
// and live reservations alike; 0 when none.
int highest_number(Database& db, int register_id, int year, const DateTime& now);
// The highest sub-number given out under one main number; 0 when none. The
// entry `leave_out` (an entry being renumbered) does not count.
int highest_sub_number(Database& db, int register_id, int year, int main, const DateTime& now,
                       int leave_out = 0);

struct ReservationRequest {
    int register_id = 0;
    int company_id = 0;
    int user_id = 0;
    EntryNumber number;       // the number wanted
    std::string number_text;  // as the client composed it, without the prefix
    bool supply = false;      // the supply-contract register's flag
};

struct Reservation {
    int entry_id = 0;
    EntryNumber number;  // the number held
    bool moved = false;  // the wanted number was taken meanwhile; a later one is held
};

// Reserves the wanted number (the next free one when it is taken: the next
// main number, or for a sub-number the next sub-number under the same main).
// Must run inside a write transaction.
Reservation reserve_number(Database& db, const ReservationRequest& request, const DateTime& now);

// Takes the next free main number of a register's year and reserves it, in the
// caller's write transaction.
Reservation reserve_next_number(Database& db, int register_id, int company_id, int user_id, int year,
                                const DateTime& now);

// A number a written entry bore before it was re-dated or renumbered stays
// given out, as the document may bear it on paper: a placeholder that never
// expires (reserved at kRetiredAt) holds it for that entry (retired_from), so
// the next number, a reservation and another entry's write pass it by. The
// entry itself may take it back (reclaim_number), and clearing the
// register's year drops it.
inline constexpr const char* kRetiredAt = "9999-12-31 23:59:59";
void retire_number(Database& db, int entry_id, const ReservationRequest& former, const DateTime& now);
// Drops the placeholder that keeps `number` retired from entry `entry_id`.
void reclaim_number(Database& db, int register_id, int entry_id, const EntryNumber& number);

// Drops a placeholder still in the reserved state. A written entry, an
// unknown ID, 0 and -1 are left alone. Answers whether one was dropped.
bool release_reservation(Database& db, int entry_id);

// Drops a register's placeholders older than the lifetime; answers how many.
int expire_reservations(Database& db, int register_id, const DateTime& now);

// The texts of the statements above, for a connection to prepare before a
// clerk's first number waits for them (Registry::prepare).
std::vector<std::string> numbering_statements();

}  // namespace velmora::store
