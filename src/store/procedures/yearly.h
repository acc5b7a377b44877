#pragma once
// What the register list and the documentation plan share: rows of a company
// (registers, plan nodes) that belong to years, each year on or off
// (register_years, plan_years), and deleted rows kept as tombstones that the
// same user's next save may continue under a new key.
//
// Year lists travel as texts of four-digit years joined by "," in ascending
// order ("2023,2024").

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/variant.h"
#include "store/row_versions.h"
#include "store/sql/database.h"

namespace velmora::store {

// The tables of one kind of yearly row. The names are the code's own, never a
// client's, so they may be composed into SQL.
struct YearlyTables {
    const char* rows;   // "registers"
    const char* years;  // "register_years"
    const char* owner;  // the years table's column naming the row: "register_id"
    // The rows' column that no two rows bear in one year ("number": a
    // register's number is its own in every year it is in); nullptr when
    // the rows' keys are unique over all years.
    const char* own_in_year;
};

inline constexpr YearlyTables kRegisterYears{"registers", "register_years", "register_id", "number"};
inline constexpr YearlyTables kPlanYears{"plan_nodes", "plan_years", "node_id", nullptr};

// A year as the clients send it: four digits, blanks around them allowed.
std::optional<int> parse_year(std::string_view text);
// Ascending, each year once, joined by ",".
std::string years_text(std::vector<int> years);

struct RowYears {
    std::vector<int> on;   // ascending
    std::vector<int> off;  // ascending
};
// The years of every live row of the company, by row ID.
std::map<int, RowYears> load_years(Database& db, const YearlyTables& t, int company);

// Every year any live row of the company has, on or off, as one list; "" for none.
std::string company_years_text(Database& db, const YearlyTables& t, int company);

// Opens the list of a new year: with a year Y, every live row of the company
// that is on in Y-1 and has no row for Y yet (on or off) becomes on in Y; with
// "" the current year is made so, from the latest earlier year through each
// year between, when the company has rows but none in the current year yet.
// A second run changes nothing. Answers the year's text when the year has a
// list afterwards, else "" (also for a text that is not a year).
std::string open_new_year(Database& db, const YearlyTables& t, int company, std::string_view year_text,
                          int current_year);

// Puts a row on or off in a year.
void set_year_active(Database& db, const YearlyTables& t, int row, int year, bool on);

// A row new in the current year joins the lists of the later years already
// formed (next year's, made in December), as it would have had it been there
// when they were formed. A row added to another year stays in that year.
void join_formed_years(Database& db, const YearlyTables& t, int row, int company, int year, int current_year);

// A row switched on again in a year before years already formed reaches them
// by the same rule: restored in the current year, it joins them as if it had
// been on when they were formed; restored in another year, it is listed
// switched off in them, so that it can be restored in each. A later year in
// which the row has a state of its own keeps it, and one in which it is
// switched off, or another row bears its own_in_year value, ends the reach.
void restore_in_formed_years(Database& db, const YearlyTables& t, int row, int company, int year,
                             int current_year);

// The company of a live row; nullopt when there is none (or it is deleted).
std::optional<int> live_row_company(Database& db, const YearlyTables& t, int row);

// Tombstones. bury() marks a live row deleted by `user`; with `pending` it is
// the one row the user's next save may continue (any earlier pending mark of
// the user in the company is dropped first).
void bury(Database& db, const YearlyTables& t, int row, int user, const DateTime& now, bool pending);
// The row the user's last call deleted for a replacing save, while that was
// at most kReplaceWithin seconds ago.
inline constexpr long long kReplaceWithin = 10 * 60;
std::optional<int> pending_replacement(Database& db, const YearlyTables& t, int company, int user,
                                       const DateTime& now);
// The row is live again (its key fields are the caller's to set).
void revive(Database& db, const YearlyTables& t, int row);
// Every save and every refused delete ends the chance of a replacing save.
void drop_pending(Database& db, const YearlyTables& t, int company, int user);
// True when `row` is a tombstone the same user buried for a replacing save,
// so that a repeated delete (a retry after a lost answer) answers as the first.
bool buried_pending_by(Database& db, const YearlyTables& t, int row, int user);

// Two clerks on one row (store/row_versions.h): what became of the row a
// client edits, read under the mark `seen`, when its save comes. The user's
// own tombstone pending a replacing save is the edit going on (the window
// deletes, then saves, to renumber), its delete checked already.
RowCheck edited_row_check(Database& db, const YearlyTables& t, int row, int seen, int user);

}  // namespace velmora::store
