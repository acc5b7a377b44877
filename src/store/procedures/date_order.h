#pragma once
// The rule that files a register's entries in the order of their registration
// dates, shared by the number a window proposes (prdok_Registro_numerio_max)
// and the reservation that holds it: between the two another user may write
// entries the proposal did not see, and the reservation then takes what the
// rule gives as the store stands.

#include <string>
#include <vector>

#include "store/numbering.h"
#include "store/sql/database.h"

namespace velmora::store {

// The number an entry of a register of a year-numbered kind dated `date`
// (ISO) takes, in the numbering of the date's year (the client's reading of
// prdok_Registro_numerio_max's answer):
// - while no written entry is dated after the date, the number after the
//   highest main number given out, written or reserved;
// - where the entries dated after it hold numbers from L on and a number
//   below L follows every number given out below it, that number;
// - else the next sub-number under the main number dated last on or before
//   the date, or under a lower one of the same day, whichever files the date
//   between the written entries numbered around it (the last sub-number
//   under the first may be dated later); where none does, the first's (the
//   window tells the clerk: holds_number_in_date_order); a date before the
//   year's first entry takes number 1 (the end of the numbering for
//   `entry_id`).
// `entry_id` (a written entry being re-dated, or a new record's reservation)
// gets its own number back while that still fits the date, or a number
// retired from it that does; otherwise it alone is left out of the
// look-ups. `edited` (without `entry_id`): the main number of an entry being
// re-dated; every entry under it is left out.
EntryNumber number_for_date(Database& db, int register_id, const std::string& date, const DateTime& clock,
                            int edited = 0, int entry_id = 0);

// The number a new entry dated `date` is reserved, or first written, under:
// `wanted` while it is free and lies in date order among the written entries
// (as the date's rule or a clerk gave it), else the number the date's rule
// gives now. `entry_id`: the reservation being written, left out of both.
// Runs in the reservation's or the write's transaction.
EntryNumber number_in_date_order(Database& db, int register_id, const EntryNumber& wanted,
                                 const std::string& date, const DateTime& clock, int entry_id = 0);

// Whether the number entry `entry_id` holds (written, or a live reservation)
// lies in date order at `date` among the register's written entries: the one
// numbered just before it is dated on or before the date, the one just after
// on or after it. False for an entry holding no number of the numbering.
bool holds_number_in_date_order(Database& db, int register_id, int entry_id, const std::string& date,
                                const DateTime& clock);

// The texts of the statements the three above may run, those of the number
// look-ups and of the numbering among them (Registry::prepare).
std::vector<std::string> date_order_statements();

}  // namespace velmora::store
