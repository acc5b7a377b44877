/*
 * Builds each SQL text by joining a YearlyTables' table and column names with fixed text, so one
 * set of routines serves every kind of yearly row. Year queries share one FROM clause that limits
 * them to live rows of the company bound as $1. Opening a year copies the active entries of the
 * year before and keeps any entry that already exists. The tombstone routines mark, find, revive
 * and clear deleted rows through deleted_at, deleted_by and replace_pending on the rows table.
 */
#include "store/procedures/yearly.h"

#include <algorithm>

#include "platform/text/text.h"
#include "store/values.h"

namespace velmora::store {

namespace {

// Joins the parts without quoting, so the parts are only the code's own names; values travel as $n
// parameters.
std::string sql(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out += p;
    return out;
}

// "FROM years y JOIN rows r ON r.id = y.owner WHERE r.company_id = $1 AND r.deleted_at = ''"
std::string live_years_of_company(const YearlyTables& t) {
    return sql({" FROM ", t.years, " y JOIN ", t.rows, " r ON r.id = y.", t.owner,
                " WHERE r.company_id = $1 AND r.deleted_at = ''"});
}

// Counts entries whether on or off, so a year whose rows are all switched off still counts as
// present.
bool has_year(Database& db, const YearlyTables& t, int company, int year) {
    return db.scalar(sql({"SELECT COUNT(*)", live_years_of_company(t), " AND y.year = $2"}), {company, year})
               .to_long() > 0;
}

// The row's entry is made active in `year` when it was active in year-1. ON CONFLICT DO NOTHING
// leaves an existing entry as it is, so a second call changes nothing.
void carry_forward(Database& db, const YearlyTables& t, int company, int year) {
    db.execute(sql({"INSERT INTO ", t.years, " (", t.owner, ", year, active) SELECT y.", t.owner, ", $2, 1",
                    live_years_of_company(t), " AND y.year = $3 AND y.active = 1 ON CONFLICT (", t.owner,
                    ", year) DO NOTHING"}),
               {company, year, year - 1});
}

// A scalar with no row may come back null or empty, and both count as none.
bool is_null(const Variant& v) {
    return v.is_null() || v.is_empty();
}

// Another live row of the company bears the row's own_in_year value in the year.
bool own_value_taken(Database& db, const YearlyTables& t, int row, int company, int year) {
    // Without an own_in_year column, no two rows can clash in a year.
    if (t.own_in_year == nullptr) return false;
    return db.scalar(
                 sql({"SELECT COUNT(*)", live_years_of_company(t), " AND y.year = $2 AND r.id <> $3 AND r.",
                      t.own_in_year, " = (SELECT ", t.own_in_year, " FROM ", t.rows, " WHERE id = $3)"}),
                 {company, year, row})
               .to_long() > 0;
}

// The later formed years, in order, as the forming of each would have carried
// a row on in `year` (see restore_in_formed_years); `on` or listed off.
void reach_formed_years(Database& db, const YearlyTables& t, int row, int company, int year, bool on) {
    // The later years come in ascending order, so the walk meets them in the order they were
    // formed.
    const ado::Rowset later = db.query(
        sql({"SELECT DISTINCT y.year", live_years_of_company(t), " AND y.year > $2 ORDER BY y.year"}),
        {company, year});
    for (const auto& y : later.rows) {
        const int formed = y[0].to_long();
        const Variant state = db.scalar(
            sql({"SELECT active FROM ", t.years, " WHERE ", t.owner, " = $1 AND year = $2"}), {row, formed});
        // If the row already has an entry in that year, it is kept. An off entry stops the walk,
        // and an on entry is passed over.
        if (!is_null(state)) {
            if (state.to_long() == 0) return;
            continue;
        }
        // If another row holds this row's own_in_year value in that year, the walk ends before
        // this year.
        if (own_value_taken(db, t, row, company, formed)) return;
        set_year_active(db, t, row, formed, on);
    }
}

}  // namespace

// For example, " 2024 " gives 2024, while "24", "20a4" and "0999" give nullopt.
std::optional<int> parse_year(std::string_view text) {
    const std::string s = text::trim(text);
    if (s.size() != 4 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int year = std::stoi(s);
    if (year < 1000) return std::nullopt;
    return year;
}

// For example, {2024, 2023, 2024} gives "2023,2024", and an empty vector gives "".
std::string years_text(std::vector<int> years) {
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    std::string out;
    for (int y : years) {
        if (!out.empty()) out += ",";
        out += std::to_string(y);
    }
    return out;
}

// The rows come ordered by year, so each row's on and off vectors fill in ascending order. A row
// with no year entry is absent from the map.
std::map<int, RowYears> load_years(Database& db, const YearlyTables& t, int company) {
    std::map<int, RowYears> out;
    const ado::Rowset rows = db.query(
        sql({"SELECT y.", t.owner, ", y.year, y.active", live_years_of_company(t), " ORDER BY y.year"}),
        {company});
    for (const auto& row : rows.rows) {
        RowYears& r = out[row[0].to_long()];
        (row[2].to_long() != 0 ? r.on : r.off).push_back(row[1].to_long());
    }
    return out;
}

std::string company_years_text(Database& db, const YearlyTables& t, int company) {
    std::vector<int> years;
    for (const auto& row :
         db.query(sql({"SELECT DISTINCT y.year", live_years_of_company(t)}), {company}).rows)
        years.push_back(row[0].to_long());
    return years_text(std::move(years));
}

std::string open_new_year(Database& db, const YearlyTables& t, int company, std::string_view year_text,
                          int current_year) {
    // A parsed year is carried forward from the year before it. Other nonblank text answers "". A
    // blank text fills the gap up to current_year only when that year is missing.
    int year = current_year;
    if (const auto y = parse_year(year_text)) {
        year = *y;
        carry_forward(db, t, company, year);
    } else if (!text::trim(year_text).empty()) {
        return "";
    } else if (!has_year(db, t, company, current_year)) {
        const Variant latest =
            db.scalar(sql({"SELECT MAX(y.year)", live_years_of_company(t), " AND y.year < $2"}),
                      {company, current_year});
        if (is_null(latest)) return "";
        // For example, with latest 2021 and current 2024, the loop carries 2022, then 2023, then
        // 2024, each from the year filled just before it.
        for (int y = latest.to_long() + 1; y <= current_year; ++y) carry_forward(db, t, company, y);
    }
    // Checked again, so a year left with no entries still answers "".
    return has_year(db, t, company, year) ? std::to_string(year) : "";
}

void set_year_active(Database& db, const YearlyTables& t, int row, int year, bool on) {
    // Inserts a new entry, or replaces the active flag of the existing entry for this row and
    // year.
    db.execute(
        sql({"INSERT INTO ", t.years, " (", t.owner, ", year, active) VALUES ($1, $2, $3) ON CONFLICT (",
             t.owner, ", year) DO UPDATE SET active = excluded.active"}),
        {row, year, on ? 1 : 0});
}

void join_formed_years(Database& db, const YearlyTables& t, int row, int company, int year,
                       int current_year) {
    if (year == current_year) reach_formed_years(db, t, row, company, year, true);
}

void restore_in_formed_years(Database& db, const YearlyTables& t, int row, int company, int year,
                             int current_year) {
    // Restoring in the current year lists the row on in the later years, and restoring in any
    // other year lists it off.
    reach_formed_years(db, t, row, company, year, year == current_year);
}

std::optional<int> live_row_company(Database& db, const YearlyTables& t, int row) {
    const Variant company =
        db.scalar(sql({"SELECT company_id FROM ", t.rows, " WHERE id = $1 AND deleted_at = ''"}), {row});
    if (is_null(company)) return std::nullopt;
    return company.to_long();
}

void bury(Database& db, const YearlyTables& t, int row, int user, const DateTime& now, bool pending) {
    // The company is read without a live filter, and the user's pending marks there are cleared
    // before this row is marked.
    if (pending) {
        const Variant company = db.scalar(sql({"SELECT company_id FROM ", t.rows, " WHERE id = $1"}), {row});
        if (!is_null(company)) drop_pending(db, t, company.to_long(), user);
    }
    db.execute(
        sql({"UPDATE ", t.rows, " SET deleted_at = $2, deleted_by = $3, replace_pending = $4 WHERE id = $1"}),
        {row, moment_text(now), user, pending ? 1 : 0});
}

std::optional<int> pending_replacement(Database& db, const YearlyTables& t, int company, int user,
                                       const DateTime& now) {
    // Takes the newest pending tombstone of the user in the company whose deleted_at text is not
    // before now minus kReplaceWithin seconds.
    const Variant row = db.scalar(
        sql({"SELECT id FROM ", t.rows,
             " WHERE company_id = $1 AND deleted_by = $2 AND replace_pending = 1 AND deleted_at >= $3"
             " ORDER BY deleted_at DESC, id DESC LIMIT 1"}),
        {company, user, moment_text(add_seconds(now, -kReplaceWithin))});
    if (is_null(row)) return std::nullopt;
    return row.to_long();
}

void revive(Database& db, const YearlyTables& t, int row) {
    // An empty deleted_at is what every live-row query here tests for.
    db.execute(
        sql({"UPDATE ", t.rows, " SET deleted_at = '', deleted_by = 0, replace_pending = 0 WHERE id = $1"}),
        {row});
}

void drop_pending(Database& db, const YearlyTables& t, int company, int user) {
    db.execute(
        sql({"UPDATE ", t.rows,
             " SET replace_pending = 0 WHERE company_id = $1 AND deleted_by = $2 AND replace_pending = 1"}),
        {company, user});
}

bool buried_pending_by(Database& db, const YearlyTables& t, int row, int user) {
    return db.scalar(sql({"SELECT COUNT(*) FROM ", t.rows,
                          " WHERE id = $1 AND deleted_at <> '' AND replace_pending = 1 AND deleted_by = $2"}),
                     {row, user})
               .to_long() > 0;
}

RowCheck edited_row_check(Database& db, const YearlyTables& t, int row, int seen, int user) {
    // A row id that is not positive, a negative seen, or the user's own pending tombstone answers
    // Unchanged. Otherwise the row's version decides.
    if (row <= 0 || seen < 0 || buried_pending_by(db, t, row, user)) return RowCheck::Unchanged;
    return check_row_version(db, t.rows, row, seen);
}

}  // namespace velmora::store
