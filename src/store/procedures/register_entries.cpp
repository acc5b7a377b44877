// The procedures that look after register entries apart from their write and
// their search: the next number, reserving and releasing a number, deleting an
// entry or its contract, clearing a register's year, the years of a register.
//
// Numbering: kind 32 (supply contracts) numbers across years by its running
// number; every other kind numbers per year of the registration date. A
// reservation is a placeholder entry that holds its number under the unique
// key of entries (store/numbering.h), so a second user asking for the next
// number sees it. A reservation is held in the numbering of the registration
// date's year, the year the write files the entry under.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "store/numbering.h"
#include "store/procedures/date_order.h"
#include "store/procedures/entry_kinds.h"
#include "store/procedures/entry_sql.h"
#include "store/procedures/number_lookups.h"
#include "store/procedures/registry.h"
#include "store/register_claim.h"
#include "store/row_versions.h"
#include "store/values.h"

namespace velmora::store {

namespace {

constexpr const char* kDone = "OK";
constexpr const char* kNotFound = "NERASTA";  // never two characters
constexpr const char* kChanged = "PAKEISTA";  // nor this

// $1 an entry: its ID while it exists (kEntrySql); the number text it holds
// while it is only reserved (kHeldNumberSql).
constexpr const char* kEntrySql = "SELECT id FROM entries WHERE id = $1";
constexpr const char* kHeldNumberSql = "SELECT number_text FROM entries WHERE id = $1 AND state = 0";

// The answer the client reads as `number` itself: N-1 gives N, -N gives N/1,
// -N/S gives N/(S+1).
std::string answer_giving(const EntryNumber& number) {
    if (number.sub == 0) return std::to_string(number.main - 1);
    return "-" + std::to_string(number.main) + (number.sub > 1 ? "/" + std::to_string(number.sub - 1) : "");
}

// prdok_Registro_numerio_max (@Saraso_ID_l, @Data_d, @Imones_ID_l,
// @Datos_skirtukas_t1, @Redaguojamas_indeksas_l, @Registro_ID_l): the number
// the client builds the next one from, as text.
// - Kind 32: the highest running number given out ("N"), never negative.
// - Otherwise the number the date's rule gives in the year of @Data_d
//   (number_for_date, store/procedures/date_order.h), answered so that the
//   client reads it back: "N" for main number N+1, "-N" for N/1, "-N/M" for
//   N/(M+1). A date before the year's first entry answers "0": number 1,
//   held at the end of the year's numbering when it is taken.
// - @Registro_ID_l: the written entry being re-dated, or the reservation a
//   new record holds (0 for neither); @Redaguojamas_indeksas_l, without it,
//   the main number of an entry being re-dated.
// Dates are stored as ISO texts, so the separator is not needed.
std::optional<ado::Rowset> number_max(Call& call) {
    const int register_id = call.integer(1);
    const std::optional<std::string> given = canonical_date(call.value(2));
    const std::string date = given && !given->empty() ? *given : date_text(call.now);
    const int entry_id = std::max(call.integer(6), 0);
    const DateTime clock = reservation_clock(call.db, call.now);
    if (register_kind(call.db, register_id) == kSupplyKind)
        return single_value("Numeris", std::to_string(highest_number(call.db, register_id, 0, clock)));
    return single_value("Numeris", answer_giving(number_for_date(call.db, register_id, date, clock,
                                                                 call.integer(5), entry_id)));
}

// prdok_Registro_indeksiuko_max (@Saraso_ID_l, @Data_d, @Iraso_numeris_l,
// @Registro_ID_l): the highest sub-number given out, written or reserved,
// under the main number @Iraso_numeris_l in the year of @Data_d, the entry
// @Registro_ID_l left out; 0 when none. The client takes the next one.
std::optional<ado::Rowset> sub_number_max(Call& call) {
    const int register_id = call.integer(1);
    const std::optional<std::string> given = canonical_date(call.value(2));
    const int year = date_year(given && !given->empty() ? *given : date_text(call.now));
    const int main = call.integer(3);
    if (main <= 0) return single_value("Indeksiukas", 0);
    return single_value("Indeksiukas",
                        highest_sub_number(call.db, register_id, year, main,
                                           reservation_clock(call.db, call.now), call.integer(4)));
}

// prdok_Registro_numerio_tvarka (@Saraso_ID_l, @Data_d, @Registro_ID_l): 1
// when the number the entry @Registro_ID_l holds (a new record's reservation)
// files the date @Data_d in date order among the register's written entries,
// else 0: where no free number does, the clerk is told which one the record
// gets out of that order.
std::optional<ado::Rowset> number_in_order(Call& call) {
    const std::optional<std::string> date = canonical_date(call.value(2));
    if (!date || date->empty()) return single_value("Tvarka", 0);
    const DateTime clock = reservation_clock(call.db, call.now);
    return single_value(
        "Tvarka",
        holds_number_in_date_order(call.db, call.integer(1), call.integer(3), *date, clock) ? 1 : 0);
}

// prdok_Registro_rezervacija (@Registro_ID_l, @Saraso_ID_l, @Indeksas_t100,
// @Modifikatoriaus_ID_l, @Imones_ID_l, @Tiekimas_tf, @Data_d): reserves the
// number of the text (kind 32: the running number, "12.") in the year of the
// registration date @Data_d (this year's without one) and answers the
// placeholder's ID, which the write later fills. (A back-dated record held in
// this year's numbering took a number of the wrong year and left a hole in
// this year's.) The number was proposed before this transaction: when another
// user took it meanwhile, or wrote entries that leave it out of date order
// (an import of earlier-dated entries under higher numbers), the number the
// date's rule gives now is held (without a date, the next free one), and the
// placeholder's text says so. An existing entry needs no reservation: its own
// ID comes back, and is refused when it is of another register than the one
// sent. An unknown register answers 0.
std::optional<ado::Rowset> reserve(Call& call) {
    const int id = call.integer(1);
    const int register_id = call.integer(2);
    claim_register(call.db, register_id);
    require_entry_register(call.db, id, register_id);
    if (id > 0 && !call.db.scalar(kEntrySql, {id}).is_empty()) return single_value("ID", id);
    const std::optional<int> kind = register_kind(call.db, register_id);
    if (!kind) return single_value("ID", 0);
    require_register_company(call.db, register_id, call.integer(5));

    ReservationRequest request;
    request.register_id = register_id;
    request.number_text = call.text(3);
    request.user_id = call.integer(4);
    request.company_id = call.integer(5);
    request.supply = call.integer(6) != 0 || *kind == kSupplyKind;
    request.number = parse_number_text(request.number_text);
    const std::optional<std::string> date = canonical_date(call.value(7));
    const bool dated = !request.supply && date && !date->empty();
    request.number.year = request.supply ? 0 : dated ? date_year(*date) : call.now.year;

    const DateTime clock = reservation_clock(call.db, call.now);
    if (dated && request.number.main > 0)
        request.number = number_in_date_order(call.db, register_id, request.number, *date, clock);
    // The placeholder's text names the number held (numbering.h).
    return single_value("ID", reserve_number(call.db, request, clock).entry_id);
}

// prdok_Registro_numerio_irasai (@Saraso_ID_l, @Data_d, @Indeksas_t100,
// @Laisva_forma_tf, @Tiekimas_tf): the entries of the register that hold the
// number an entry of that date, number text and number flags would be filed
// under, written ones and live reservations: ID, state, 1 when it is dated
// that date (else 0), and what tells its document from another: its title,
// its certificate or plate number column and its number text.
// A number of the numbering is matched by its numeric form in the date's year;
// kind 32 by its running number ("12.") across years; a number outside the
// numbering (free form, imported as it stands) by its text.
// No rows without a date or a number. Lets an import tell a row already
// registered from one whose number another document holds, before the write
// would file it under the next free number.
std::optional<ado::Rowset> number_holders(Call& call) {
    ado::Rowset holders;
    holders.columns = {"ID", "Busena", "Ta_pati_data", "Antraste", "Nedarbingumo_numeris", "Numeris"};
    const int register_id = call.integer(1);
    const std::optional<int> kind = register_kind(call.db, register_id);
    const std::optional<std::string> date = canonical_date(call.value(2));
    const std::string text = call.text(3);
    if (!kind || !date || date->empty() || text.empty()) return holders;
    const bool supply = call.integer(5) != 0 || *kind == kSupplyKind;
    EntryNumber number;
    if (supply || !(call.integer(4) & (kFreeForm | kImportedAsIs))) number = parse_number_text(text);
    number.year = supply ? 0 : date_year(*date);
    if (supply && number.main == 0) return holders;  // a running number is a whole number

    const std::string live = live_since(reservation_clock(call.db, call.now));
    std::vector<Variant> values{register_id, number.year, live};
    NumberForm form = NumberForm::Text;
    if (number.main > 0) {
        form = supply ? NumberForm::Running : NumberForm::Numbered;
        values.push_back(number.main);
        if (!supply) values.push_back(number.sub);
    } else {
        values.push_back(text);
    }
    const ado::Rowset found = call.db.query(number_holders_sql(form), values);
    for (const auto& row : found.rows)
        holders.rows.push_back({row[0], row[1], row[2].to_string() == *date ? 1 : 0, row[3], row[4], row[5]});
    return holders;
}

// prdok_Registro_rezervacijos_panaikinimas (@Registro_ID_l): drops a
// placeholder that is still only reserved; a written entry stays as it is, and
// so do files registered under the ID. Unknown IDs, 0 and -1 change nothing.
// Always one row, "OK".
std::optional<ado::Rowset> release(Call& call) {
    claim_register_of_entry(call.db, call.integer(1));
    release_reservation(call.db, call.integer(1));
    return single_value("Atsakymas", kDone);
}

// prdok_Registro_rezervacijos_numeris (@Registro_ID_l): the number text the
// reservation holds, so that the window shows the number it will be saved
// under; "" for an ID that holds no live reservation.
std::optional<ado::Rowset> held_number(Call& call) {
    const Variant text = call.db.scalar(kHeldNumberSql, {call.integer(1)});
    return single_value("Numeris", text.is_empty() || text.is_null() ? std::string() : text.to_string());
}

// prdok_Registro_trinimas (@ID_l, @Modifikatoriaus_ID_l[, @Versija_l]):
// deletes the entry with its vacationer lines and its employment contract,
// which nothing reaches but through its entry: left, it would keep the
// person's documents where nobody sees them. Its registered files stay.
// "OK", or "NERASTA" when there was no such entry. With the row-version mark
// the client read the entry under (store/row_versions.h), an entry written
// since stays, answered "PAKEISTA": the delete would undo that write unseen.
std::optional<ado::Rowset> delete_entry(Call& call) {
    const int id = call.integer(1);
    const int seen = call.count() >= 3 ? call.integer(3) : -1;
    claim_register_of_entry(call.db, id);
    if (check_row_version(call.db, "entries", id, seen) == RowCheck::Changed)
        return single_value("Atsakymas", kChanged);
    const int deleted = call.db.execute("DELETE FROM entries WHERE id = $1", {id});
    if (deleted > 0) call.db.execute("DELETE FROM contracts WHERE entry_id = $1", {id});
    return single_value("Atsakymas", deleted > 0 ? kDone : kNotFound);
}

// prdok_Irasu_versiju_zyma: the row-version mark a client notes before it
// reads the rows it will let a clerk edit or delete.
std::optional<ado::Rowset> version_mark(Call& call) {
    return single_value("Versija", last_row_version(call.db));
}

// Who last wrote row `id` of a versioned table and when: the writer's ID,
// name ("" for no employee of that ID), moment and the row version; no row
// when the row is gone (`live` and the table's own rule of live rows).
std::string change_sql(const VersionedTable& t, std::string_view live) {
    std::string where = " WHERE r.id = $1";
    for (const std::string_view c : {live, std::string_view(t.live)})
        if (!c.empty()) where += " AND r." + std::string(c);
    return "SELECT r.modified_by, " + employee_text_sql("r.modified_by") +
           ", r.modified_at, r.row_version FROM " + t.name + " r" + where;
}

// The written entries' own rule of a live row.
constexpr std::string_view kWrittenEntry = "state = 1";

ado::Rowset change_of(Database& db, const VersionedTable& t, std::string_view live, int id) {
    ado::Rowset rows = db.query(change_sql(t, live), {id});
    rows.columns = {"Keitejo_ID", "Keitejas", "Keista", "Versija"};
    return rows;
}

// prdok_Registro_keitimas (@ID_l): who last wrote the written entry and when
// (change_of). No row when there is no such written entry.
std::optional<ado::Rowset> last_change(Call& call) {
    return change_of(call.db, *versioned_table("entries"), kWrittenEntry, call.integer(1));
}

// prdok_Eilutes_keitimas (@Lentele_t30, @ID_l): the same for a row of another
// versioned table (registers, plan_nodes, aux_items, contracts); no row for a
// row that is gone or a table that carries no versions.
std::optional<ado::Rowset> last_row_change(Call& call) {
    const VersionedTable* t = versioned_table(call.text(1));
    if (!t) return ado::Rowset{{"Keitejo_ID", "Keitejas", "Keista", "Versija"}, {}};
    return change_of(call.db, *t, "", call.integer(2));
}

// prdok_DS_trinimas (@ID_l, @Modifikatoriaus_ID_l[, @Versija_l]): deletes the
// employment contract of the entry @ID_l, and the entry's note of it. "OK", or
// "NERASTA" when the entry had no contract. With the row-version mark the
// client read the contract under, a contract written since stays, answered
// "PAKEISTA".
std::optional<ado::Rowset> delete_contract(Call& call) {
    const int entry = call.integer(1);
    const int seen = call.count() >= 3 ? call.integer(3) : -1;
    claim_register_of_entry(call.db, entry);
    for (const auto& row : call.db.query("SELECT id FROM contracts WHERE entry_id = $1", {entry}).rows)
        if (check_row_version(call.db, "contracts", row[0].to_long(), seen) == RowCheck::Changed)
            return single_value("Atsakymas", kChanged);
    const int deleted = call.db.execute("DELETE FROM contracts WHERE entry_id = $1", {entry});
    call.db.execute(
        "UPDATE entries SET gavejo_id = 0, row_version = $3 WHERE id = $1 AND gavejo_id <> 0"
        " AND register_id IN (SELECT id FROM registers WHERE kind = $2)",
        {entry, kContractKind, next_row_version(call.db)});
    return single_value("Atsakymas", deleted > 0 ? kDone : kNotFound);
}

// The written entries of a register and company registered in one year.
constexpr const char* kYearEntries =
    "SELECT id FROM entries WHERE register_id = $1 AND company_id = $2 AND state = 1"
    " AND registration_date >= $3 AND registration_date <= $4";

std::vector<Variant> year_entries_key(int register_id, int company_id, int year) {
    return {register_id, company_id, std::to_string(year) + "-01-01", std::to_string(year) + "-12-31"};
}

// prdok_Registro_valymas (@Saraso_ID_l, @Modifikatoriaus_ID_l, @Imones_ID_l,
// @Metai_l[, @Versija_l]): deletes the written entries of the register and
// company registered in the year @Metai_l, the year the window shows, with
// their vacationer lines and the registrations of their files (the files stay
// on the server), and the numbers of the year retired by re-dated entries.
// With the row-version mark the entries were counted under
// (prdok_Registro_metu_irasu_kiekis), only those: an entry written since (by
// another clerk, while the clearing's clerk was asked) stays. Other years and
// reservations held by other users stay. "OK", and how many entries went.
std::optional<ado::Rowset> clear_register(Call& call) {
    claim_register(call.db, call.integer(1));
    std::vector<Variant> key = year_entries_key(call.integer(1), call.integer(3), call.integer(4));
    std::string cleared = std::string(" IN (") + kYearEntries;
    if (call.count() >= 5) {
        cleared += " AND row_version <= $5";
        key.push_back(call.integer(5));
    }
    cleared += ")";
    call.db.execute("DELETE FROM vacationers WHERE order_entry_id" + cleared, key);
    call.db.execute("DELETE FROM file_registrations WHERE entry_id" + cleared, key);
    const int deleted = call.db.execute("DELETE FROM entries WHERE id" + cleared, key);
    call.db.execute(
        "DELETE FROM entries WHERE register_id = $1 AND company_id = $2 AND state = 0 AND reserved_at = $3"
        " AND number_year = $4",
        {call.integer(1), call.integer(3), kRetiredAt, call.integer(4)});
    return ado::Rowset{{"Atsakymas", "Istrinta"}, {{Variant(std::string(kDone)), Variant(deleted)}}};
}

// prdok_Registro_metu_irasu_kiekis (@Saraso_ID_l, @Imones_ID_l, @Metai_l): how
// many written entries of the register and company the year holds, the
// entries a clearing of that year deletes, and the row-version mark they were
// counted under (one snapshot), for the clearing to delete those alone.
std::optional<ado::Rowset> year_entry_count(Call& call) {
    const std::vector<Variant> key = year_entries_key(call.integer(1), call.integer(2), call.integer(3));
    const int mark = last_row_version(call.db);
    const Variant count(
        whole(call.db.scalar(std::string("SELECT COUNT(*) FROM (") + kYearEntries + ") y", key)));
    return ado::Rowset{{"Kiekis", "Versija"}, {{count, Variant(mark)}}};
}

// The register's first written date from `from` on: one seek of the date index.
const char* const kFirstDateFromSql =
    "SELECT registration_date FROM entries WHERE register_id = $1 AND state = 1 AND registration_date >= $2"
    " AND registration_date <> '' ORDER BY registration_date LIMIT 1";

// prdok_Dokumentu_metu_sarasas (@Saraso_ID_l): one row, the years of the
// register's written entries joined by "," in ascending order. The current
// year is always among them, so that a register whose entries are all of
// earlier years still offers this year for a new entry. The years are found
// one seek each, the next from the first day of the year after, so that the
// list costs the register's years and not its entries (it is asked after
// every import and register switch). A date that does not begin with four
// digits, which the store never writes, has the entries read whole.
std::optional<ado::Rowset> entry_years(Call& call) {
    std::vector<int> years{call.now.year};
    const auto first_date_from = [&](const std::string& from) -> std::optional<std::string> {
        const ado::Rowset rows = call.db.query(kFirstDateFromSql, {call.integer(1), from});
        if (rows.rows.empty()) return std::nullopt;
        return rows.rows[0][0].to_string();
    };
    const auto four_digits = [](const std::string& date) {
        return date.size() >= 4 &&
               std::all_of(date.begin(), date.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string from;
    for (auto date = first_date_from(from); date; date = first_date_from(from)) {
        if (!four_digits(*date)) {
            const ado::Rowset rows = call.db.query(
                "SELECT DISTINCT SUBSTR(registration_date, 1, 4) FROM entries"
                " WHERE register_id = $1 AND state = 1 AND registration_date <> ''",
                {call.integer(1)});
            for (const auto& row : rows.rows) years.push_back(date_year(row[0].to_string()));
            break;
        }
        const int year = date_year(*date);
        years.push_back(year);
        if (year >= 9999) break;
        from = std::to_string(year + 1);
        from.insert(0, 4 - from.size(), '0');
    }
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    std::string joined;
    for (int y : years)
        if (y > 0) joined += (joined.empty() ? "" : ",") + std::to_string(y);
    return single_value("Metai", joined);
}

}  // namespace

void add_register_entry_procedures(Registry& registry) {
    registry.add("prdok_Registro_numerio_max", Access::Read, 6, number_max);
    registry.add("prdok_Registro_indeksiuko_max", Access::Read, 4, sub_number_max);
    registry.add("prdok_Registro_rezervacija", Access::Write, 7, reserve);
    registry.add("prdok_Registro_rezervacijos_panaikinimas", Access::Write, 1, release);
    registry.add("prdok_Registro_rezervacijos_numeris", Access::Read, 1, held_number);
    registry.add("prdok_Registro_numerio_tvarka", Access::Read, 3, number_in_order);
    registry.add("prdok_Registro_numerio_irasai", Access::Read, 5, number_holders);
    registry.add("prdok_Registro_trinimas", Access::Write, 3, delete_entry, 1);
    registry.add("prdok_Irasu_versiju_zyma", Access::Read, 0, version_mark);
    registry.add("prdok_Registro_keitimas", Access::Read, 1, last_change);
    registry.add("prdok_Eilutes_keitimas", Access::Read, 2, last_row_change);
    registry.add("prdok_DS_trinimas", Access::Write, 3, delete_contract, 1);
    registry.add("prdok_Registro_valymas", Access::Write, 5, clear_register, 1);
    registry.add("prdok_Registro_metu_irasu_kiekis", Access::Read, 3, year_entry_count);
    registry.add("prdok_Dokumentu_metu_sarasas", Access::Read, 1, entry_years);

    // What a new record's number and its reservation run, for a window to
    // prepare before a clerk's first "Naujas" or save waits for them.
    registry.add_statements("prdok_Registro_numerio_max", [] {
        return statements_of({register_check_statements(), date_order_statements()});
    });
    registry.add_statements("prdok_Registro_rezervacija", [] {
        return statements_of({{kEntrySql}, register_check_statements(), date_order_statements()});
    });
    registry.add_statements("prdok_Registro_rezervacijos_numeris",
                            [] { return std::vector<std::string>{kHeldNumberSql}; });
    registry.add_statements("prdok_Registro_numerio_tvarka", date_order_statements);
    registry.add_statements("prdok_Registro_rezervacijos_panaikinimas", numbering_statements);
    registry.add_statements("prdok_Registro_numerio_irasai", [] {
        return statements_of({register_check_statements(), number_lookup_statements()});
    });
    // And the last writer an edit's save asks for before it writes.
    registry.add_statements("prdok_Registro_keitimas", [] {
        return std::vector<std::string>{change_sql(*versioned_table("entries"), kWrittenEntry)};
    });
}

}  // namespace velmora::store
