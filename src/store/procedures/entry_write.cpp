// prdok_Registro_irasymas_su_ID: the write of one register entry of any kind.
// Its 29 values are one generic record; each is stored in the column of its
// parameter as sent (item IDs and ID lists too: texts are rendered when the
// entry is read, so a renamed item shows everywhere). Dates are stored as ISO
// texts; a date parameter that holds no date is kept as sent.
//
// The number: the entry is filed under the numeric form of its number (kind
// 32: its running number, across years; other kinds: the year of its
// registration date). Should that number be held by another entry or a live
// reservation meanwhile, the entry keeps the number its own reservation holds,
// or else takes the next free one, and its number text says so: the write
// never fails on a number and never stores one twice. A reservation written
// the first time under the number it holds is filed in date order as the
// store stands (store/procedures/date_order.h). It does refuse an ID
// whose entry or reservation is of another register than the one sent: the
// record would leave the register it was numbered in.
//
// A written entry re-dated or renumbered leaves its former number retired
// (store/numbering.h): no other document is given it, and the entry takes it
// back when it wants it again.
//
// An edit sends, as its 30th value, the row-version mark its window read the
// entry under (store/row_versions.h). When the entry was written or deleted
// since, nothing is written and the answer says which: kChanged or kGone.
// Without the value (or with a negative one) nothing is checked.

#include <initializer_list>
#include <iterator>
#include <string_view>
#include <vector>

#include "store/errors.h"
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

// Answers of a refused edit; no entry has an ID below 1.
constexpr int kChanged = -1;
constexpr int kGone = -2;
constexpr std::size_t kSeenVersion = 30;

enum class Kind { Integer, Flag, Text, Date };

struct Field {
    std::size_t position;  // of the parameter, from 1
    const char* column;
    Kind kind;
};

// The generic slots; the ID, register, date, number, user and company are
// handled on their own.
constexpr Field kFields[] = {
    {5, "antrastes_id", Kind::Integer},
    {6, "priedo_id", Kind::Integer},
    {7, "rengejo_id", Kind::Integer},
    {8, "gavejo_id", Kind::Integer},
    {9, "pastabos_id", Kind::Integer},
    {10, "attachment_paths", Kind::Text},
    {11, "prasymo_data", Kind::Date},
    {12, "data_nuo", Kind::Date},
    {13, "data_iki", Kind::Date},
    {14, "nedarbingumo_numeris", Kind::Text},
    {15, "gavejas_darbuotojas", Kind::Flag},
    {17, "number_flags", Kind::Integer},
    {18, "laisvas_irasas", Kind::Text},
    {19, "laisvas_irasas2", Kind::Text},
    {20, "antraste", Kind::Text},
    {22, "supply_flag", Kind::Flag},
    {23, "projekto_id", Kind::Integer},
    {24, "ftp_file_ids", Kind::Text},
    {25, "tik_vardas", Kind::Text},
    {26, "ds_salygos", Kind::Text},
    {27, "ds_isipareigojimai", Kind::Text},
    {28, "pasirasymo_data", Kind::Date},
    {29, "antras_egz_gautas", Kind::Date},
};

// The columns every write sets before the generic slots, and the one after them.
constexpr const char* kHeadColumns[] = {"company_id",  "register_id", "state",      "registration_date",
                                        "number_year", "number_main", "number_sub", "modified_by",
                                        "modified_at", "row_version"};
constexpr const char* kNumberTextColumn = "number_text";

constexpr std::size_t field_index(std::string_view column) {
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        if (column == kFields[i].column) return i;
    return std::size(kFields);
}
// A supply contract's running number is kept in this slot too.
constexpr std::size_t kRunningNumberField = field_index("rengejo_id");
static_assert(kRunningNumberField < std::size(kFields));
// Whether the row's number is a running number kept apart from its text.
constexpr std::size_t kSupplyFlagField = field_index("supply_flag");
static_assert(kSupplyFlagField < std::size(kFields));

// The written columns in the order of the write's values: the head, the
// generic slots, the number text, then `extra`.
std::vector<std::string_view> written_columns(std::initializer_list<const char*> extra) {
    std::vector<std::string_view> columns(std::begin(kHeadColumns), std::end(kHeadColumns));
    for (const Field& f : kFields) columns.emplace_back(f.column);
    columns.emplace_back(kNumberTextColumn);
    columns.insert(columns.end(), extra.begin(), extra.end());
    return columns;
}

// The statement texts are made once: the same text finds the statement the
// connection keeps prepared without building and hashing a new one per save.
std::string make_insert(std::initializer_list<const char*> extra) {
    std::string names, places;
    int n = 0;
    for (const std::string_view column : written_columns(extra)) {
        names += (names.empty() ? "" : ", ") + std::string(column);
        places += (places.empty() ? "$" : ", $") + std::to_string(++n);
    }
    return "INSERT INTO entries (" + names + ") VALUES (" + places + ") RETURNING id";
}

// The ID is $1, the written columns follow.
std::string make_update() {
    std::string sets;
    int n = 1;
    for (const std::string_view column : written_columns({}))
        sets += (sets.empty() ? "" : ", ") + std::string(column) + " = $" + std::to_string(++n);
    return "UPDATE entries SET " + sets + " WHERE id = $1 RETURNING id";
}

const std::string& insert_sql(bool with_id) {
    static const std::string without_id = make_insert({"created_by", "created_at"});
    // A reservation that expired meanwhile is written under its own ID:
    // IDs are never given out again, and the client already uses this one.
    static const std::string with_id_sql = make_insert({"created_by", "created_at", "id"});
    return with_id ? with_id_sql : without_id;
}

const std::string& update_sql() {
    static const std::string sql = make_update();
    return sql;
}

// $1 an entry: the number it is filed under, its state and number text.
constexpr const char* kEntryNumberSql =
    "SELECT number_year, number_main, number_sub, state, number_text FROM entries WHERE id = $1";

Variant field_value(const Call& call, const Field& f) {
    switch (f.kind) {
        case Kind::Integer:
            return call.integer(f.position);
        case Kind::Flag:
            return call.integer(f.position) != 0 ? 1 : 0;
        case Kind::Date: {
            const std::optional<std::string> iso = canonical_date(call.value(f.position));
            return iso ? *iso : call.text(f.position);
        }
        case Kind::Text:
            break;
    }
    return call.text(f.position);
}

// The number the entry is filed under: the wanted one when it is free, else
// the one the entry holds already in that year (its reservation moved), else
// the next free one.
EntryNumber settle_number(Call& call, const DateTime& clock, int register_id, int self, EntryNumber wanted,
                          const std::optional<EntryNumber>& held) {
    if (wanted.main <= 0) return EntryNumber{wanted.year, 0, 0};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (number_holder(call.db, register_id, wanted, self) == 0) return wanted;
        if (held && held->main > 0 && held->year == wanted.year && *held != wanted) {
            wanted = *held;
            continue;
        }
        if (wanted.sub == 0)
            wanted.main = highest_number(call.db, register_id, wanted.year, clock) + 1;
        else
            wanted.sub = highest_sub_number(call.db, register_id, wanted.year, wanted.main, clock) + 1;
    }
    throw ado::Error(kProcedureFailed, "no free number in register " + std::to_string(register_id));
}

// Vacationer lines of an order whose employee is no longer among the order's
// vacationers: the client neither writes nor deletes them, and its reading
// stops after as many lines as the order has vacationers, so a stale line
// could hide a current one.
void prune_vacationers(Database& db, int order, const std::string& vacationers) {
    const std::set<long long> current = id_list_members(vacationers);
    const ado::Rowset lines =
        db.query("SELECT id, employee_id FROM vacationers WHERE order_entry_id = $1", {order});
    for (const auto& line : lines.rows)
        if (!current.count(line[1].to_long())) db.execute("DELETE FROM vacationers WHERE id = $1", {line[0]});
}

std::optional<ado::Rowset> write_entry(Call& call) {
    // The ID, and the written entry's row version for the window to edit it
    // again under.
    const auto answer = [](int id, int version = 0) {
        ado::Rowset rows;
        rows.columns = {"ID", "Versija"};
        rows.rows.push_back({id, version});
        return rows;
    };
    const int register_id = call.integer(2);
    const std::optional<LiveRegister> live = live_register(call.db, register_id);
    const std::optional<std::string> date = canonical_date(call.value(3));
    if (!live || !date || date->empty()) return answer(0);
    require_company(register_id, live->company_id, call.integer(21));
    claim_register(call.db, register_id);
    const int kind = live->kind;

    const int self = call.integer(1);
    require_entry_register(call.db, self, register_id);
    if (self > 0) {
        const int seen = call.count() >= kSeenVersion ? call.integer(kSeenVersion) : -1;
        switch (check_row_version(call.db, "entries", self, seen)) {
            case RowCheck::Unchanged:
                break;
            case RowCheck::Changed:
                return answer(kChanged);
            case RowCheck::Gone:
                return answer(kGone);
        }
    }
    const int flags = call.integer(17);
    const bool supply = call.integer(22) != 0 || kind == kSupplyKind;
    std::string number_text = call.text(4);

    EntryNumber wanted;
    if (supply) {
        wanted.main = call.integer(7);
    } else {
        if (!(flags & (kFreeForm | kImportedAsIs))) wanted = parse_number_text(number_text);
        wanted.year = date_year(*date);
    }

    const DateTime clock = reservation_clock(call.db, call.now);
    expire_reservations(call.db, register_id, clock);
    std::optional<EntryNumber> held;
    ReservationRequest former;  // the number a written entry bore
    if (self > 0) {
        const ado::Rowset row = call.db.query(kEntryNumberSql, {self});
        if (!row.rows.empty()) {
            const auto& r = row.rows[0];
            held = EntryNumber{r[0].to_long(), r[1].to_long(), r[2].to_long()};
            if (r[3].to_long() == 1) former.number = *held;
            former.number_text = r[4].to_string();
        }
    }
    // An ID this store never gave out names no record: written under it, it
    // would take the key the counter gives the next new record.
    if (self > 0 && !held && self > call.db.highest_id_given("entries")) return answer(0);
    reclaim_number(call.db, register_id, self, wanted);
    const EntryNumber sent = wanted;
    // A reservation written the first time under the number it holds: another
    // user may since have written an earlier-dated entry under a higher
    // number, which leaves it out of date order. It takes what the date's
    // rule gives now (its own ID kept: files may hang on it already).
    if (held && former.number.main == 0 && !supply && wanted.main > 0 && wanted == *held)
        wanted = number_in_date_order(call.db, register_id, wanted, *date, clock, self);
    const EntryNumber number = settle_number(call, clock, register_id, self, wanted, held);

    const int version = next_row_version(call.db);
    std::vector<Variant> values;
    values.reserve(std::size(kHeadColumns) + std::size(kFields) + 5);
    if (held) values.emplace_back(self);
    const std::size_t first_field = values.size() + std::size(kHeadColumns);
    values.insert(values.end(), {call.integer(21), register_id, 1, *date, number.year, number.main,
                                 number.sub, call.integer(16), moment_text(call.now), version});
    for (const Field& f : kFields) values.push_back(field_value(call, f));
    // Every contract of the supply register files a running number apart from
    // its text, an imported one too: the row says so.
    if (supply) values[first_field + kSupplyFlagField] = 1;
    if (number != sent) {
        if (supply)
            values[first_field + kRunningNumberField] = number.main;
        else
            number_text = number_text_with(number_text, number);
    }
    values.emplace_back(number_text);
    if (!held) {
        values.emplace_back(call.integer(16));
        values.emplace_back(moment_text(call.now));
        if (self > 0) values.emplace_back(self);
    }
    const std::string& sql = held ? update_sql() : insert_sql(self > 0);
    const int id = call.db.scalar(sql, values).to_long();

    if (former.number.main > 0 && former.number != number) {
        former.register_id = register_id;
        former.company_id = call.integer(21);
        former.user_id = call.integer(16);
        former.supply = supply;
        retire_number(call.db, id, former, call.now);
    }
    if (kind == kVacationKind && held) prune_vacationers(call.db, id, call.text(14));
    return answer(id, version);
}

}  // namespace

void add_entry_write_procedure(Registry& registry) {
    registry.add("prdok_Registro_irasymas_su_ID", Access::Write, 30, write_entry, 1);
    registry.add_statements("prdok_Registro_irasymas_su_ID", [] {
        return statements_of({{insert_sql(false), insert_sql(true), update_sql(), kEntryNumberSql},
                              register_check_statements(),
                              row_version_statements(),
                              date_order_statements()});
    });
}

}  // namespace velmora::store
