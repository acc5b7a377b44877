// The register list: the company's registers per year, their save, delete,
// use count, year lists, new year, and switching a register off and on for a
// year.
//
// An entry is one row of registers, in the years of register_years (on or
// switched off). Its number is the entry's number in the year's list, and it
// is the register's own in every year the register is in: no other register
// of those years bears it. An edit's save names its entry by ID; a save
// without one (the older clients') finds the entry by company, year and
// number among the entries on in that year, which that rule makes one.

#include <cstdio>

#include "platform/text/text.h"
#include "store/errors.h"
#include "store/procedures/registry.h"
#include "store/procedures/running_imports.h"
#include "store/procedures/saved_row.h"
#include "store/procedures/yearly.h"
#include "store/register_claim.h"
#include "store/row_versions.h"
#include "store/text_match.h"
#include "store/values.h"

namespace velmora::store {

namespace {

constexpr const char* kOk = "OK";
constexpr const char* kHasDocuments = "Registre yra dokumentų";
constexpr const char* kHasDocumentsOfYear = "Registre yra šių metų dokumentų";
constexpr const char* kImporting = "IMPORTAS";
constexpr const char* kNotFound = "Registras nerastas";
// Answers to a delete sent with a row-version mark; never two characters.
constexpr const char* kChanged = "PAKEISTA";
constexpr const char* kGone = "NERASTA";
// Answers of a refused edit's save; no register has an ID below 1.
constexpr int kLastYear = 9999;

ado::Rowset no_rows(std::string column) {
    return ado::Rowset{{std::move(column)}, {}};
}

int year_or_refuse(const std::string& text) {
    if (const auto y = parse_year(text)) return *y;
    throw ado::Error(kProcedureFailed, "Netinkami metai „" + text + "“");
}

// An identifier that is a whole number names the register kind of an
// electronic register; any other identifier none (0).
int kind_of(const std::string& identifier) {
    const std::string s = text::trim(identifier);
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(s);
}

long document_count(Database& db, int register_id) {
    return db.scalar("SELECT COUNT(*) FROM entries WHERE register_id = $1", {register_id}).to_long();
}

bool has_documents(Database& db, int register_id) {
    return document_count(db, register_id) > 0;
}

// Written entries and reservations of the year, by their numbering year or
// their registration date.
bool has_documents_in(Database& db, int register_id, int year) {
    const std::string y = std::to_string(year);
    return db.scalar(
                 "SELECT COUNT(*) FROM entries WHERE register_id = $1 AND (number_year = $2"
                 " OR (registration_date >= $3 AND registration_date <= $4))",
                 {register_id, year, y + "-01-01", y + "-12-31"})
               .to_long() > 0;
}

// Another live register of the company that bears `number` in a year the
// entry `row` is in (on or off), in `year`, or, for an entry new in the
// current year (`later` set), in a later year it will join; nullopt when none.
std::optional<int> number_holder(Database& db, int company, int number, int row, int year, bool later) {
    const Variant holder = db.scalar(
        "SELECT r.id FROM registers r JOIN register_years y ON y.register_id = r.id"
        " WHERE r.company_id = $1 AND r.deleted_at = '' AND r.number = $2 AND r.id <> $3"
        " AND (y.year = $4 OR ($5 = 1 AND y.year > $4)"
        " OR y.year IN (SELECT year FROM register_years WHERE register_id = $3))"
        " ORDER BY r.id LIMIT 1",
        {company, number, row, year, later ? 1 : 0});
    if (holder.is_empty() || holder.is_null()) return std::nullopt;
    return static_cast<int>(holder.to_long());
}

// The entry a save writes: `id` empty for a new one; `live` when it is a
// live entry; `replaced` the entry the user's renumbering deleted, which the
// save continues (or brings back when it refuses); `refused` a refusal already
// decided.
struct SaveTarget {
    Variant id;
    bool live = false;
    std::optional<int> replaced;
    int number = 0;
    std::optional<ado::Rowset> refused;
};

// An edit names its entry by ID: the live entry of the company, or the one
// the same user's renumbering deleted a moment ago. Number 0 keeps its number.
SaveTarget target_by_id(Call& call, int given, int number, int company, int user) {
    SaveTarget t;
    t.number = number;
    if (live_row_company(call.db, kRegisterYears, given) == company) {
        t.live = true;
    } else if (pending_replacement(call.db, kRegisterYears, company, user, call.now) == given) {
        t.replaced = given;
    } else {
        t.refused = saved_row(kGoneId, 0);
        return t;
    }
    t.id = given;
    if (number <= 0)
        t.number =
            static_cast<int>(call.db.scalar("SELECT number FROM registers WHERE id = $1", {given}).to_long());
    return t;
}

// A save without an ID (the older clients'): see save_entry.
SaveTarget target_by_number(Call& call, int number, int company, int user, int year) {
    Database& db = call.db;
    SaveTarget t;
    t.number = number;
    if (number <= 0) {
        // Switched-off entries keep their numbers too: a new one never repeats
        // them, nor a number of a later year it will join.
        const Variant highest = db.scalar(
            "SELECT MAX(r.number) FROM registers r JOIN register_years y ON y.register_id = r.id"
            " WHERE r.company_id = $1 AND r.deleted_at = '' AND y.year BETWEEN $2 AND $3",
            {company, year, year == call.now.year ? kLastYear : year});
        t.number = (highest.is_null() || highest.is_empty() ? 0 : highest.to_long()) + 1;
        return t;
    }
    t.id = db.scalar(
        "SELECT r.id FROM registers r JOIN register_years y ON y.register_id = r.id"
        " WHERE r.company_id = $1 AND r.deleted_at = '' AND r.number = $2 AND y.year = $3"
        " AND y.active = 1 ORDER BY r.id LIMIT 1",
        {company, number, year});
    t.live = !(t.id.is_empty() || t.id.is_null());
    t.replaced = pending_replacement(db, kRegisterYears, company, user, call.now);
    if (!t.live) {
        if (t.replaced) t.id = *t.replaced;
    } else if (t.replaced && *t.replaced != t.id.to_long() && has_documents(db, t.id.to_long())) {
        // A renumbering onto a register that holds documents would hand them
        // to another register.
        t.refused = saved_row(0, 0);
    }
    return t;
}

// Whether the entry's number clashes: another register bears it in a year
// of the entry. A number the entry already bears is left as it is found: a
// save of its other fields is never refused for a clash an older store may
// hold.
bool number_clashes(Call& call, const SaveTarget& t, int company, int year) {
    const bool added = t.id.is_empty() || t.id.is_null();
    const int row = added ? 0 : static_cast<int>(t.id.to_long());
    if (!added && call.db.scalar("SELECT number FROM registers WHERE id = $1", {row}).to_long() == t.number)
        return false;
    return number_holder(call.db, company, t.number, row, year, added && year == call.now.year).has_value();
}

// prdok_Saraso_iraso_irasymas (@Saraso_iraso_irasymas_l, @Pavadinimas_t250,
// @Identifikatorius_t10, @Priristo_BI_ID_l, @Laikotarpio_ID_l, @Atsakingo_ID_l,
// @Pastaba_t255, @Elektroninis_l, @Modifikatoriaus_ID_l, @Imones_ID_l,
// @Metai_t4[, @ID_l, @Versija_l]): answers the entry's ID and row version.
// - An edit sends the edited entry's ID and the row-version mark it was read
//   under (store/row_versions.h): when another user wrote or deleted it since,
//   nothing is written and the ID answered is kChangedId or kGoneId. The
//   entry written is the one of that ID, never one found by its number; a
//   renumbering (the window deletes the entry, then saves it) continues it.
//   Number 0 keeps its number.
// - Without an ID: number N of an entry on in the year updates that entry
//   (the window's "overwrite?" has been asked; refused, answering 0, when a
//   renumbering would so take a register that holds documents); number 0 is
//   a new entry with the next number; any other N continues the entry the
//   user's last call deleted for this save, else is a new entry numbered N.
//   A new entry is on in the year.
// - A number another register bears in a year the entry is in is refused:
//   nothing is written and the ID answered is kNumberTakenId.
// A refused renumbering brings the renumbered entry back as it was.
std::optional<ado::Rowset> save_entry(Call& call) {
    const std::string identifier = call.text(3);
    const int user = call.integer(9);
    const int company = call.integer(10);
    const int year = year_or_refuse(call.text(11));
    Database& db = call.db;
    const int given = call.count() >= 12 ? call.integer(12) : 0;
    if (call.count() >= 13)
        if (auto refused = refused_edit(edited_row_check(db, kRegisterYears, given, call.integer(13), user)))
            return refused;

    SaveTarget t = given > 0 ? target_by_id(call, given, call.integer(1), company, user)
                             : target_by_number(call, call.integer(1), company, user, year);
    if (!t.refused && number_clashes(call, t, company, year)) t.refused = saved_row(kNumberTakenId, 0);
    if (t.refused) {
        if (t.replaced) revive(db, kRegisterYears, *t.replaced);
        drop_pending(db, kRegisterYears, company, user);
        return t.refused;
    }

    const int version = next_row_version(db);
    const std::string at = moment_text(call.now);
    const std::vector<Variant> fields{t.number,
                                      call.text(2),
                                      identifier,
                                      kind_of(identifier),
                                      call.integer(8) != 0 ? 1 : 0,
                                      call.integer(5),
                                      call.integer(6),
                                      call.text(7),
                                      call.integer(4),
                                      user,
                                      at,
                                      version};
    const bool added = t.id.is_empty() || t.id.is_null();
    if (added) {
        std::vector<Variant> values{company};
        values.insert(values.end(), fields.begin(), fields.end());
        t.id = db.scalar(
            "INSERT INTO registers (company_id, number, name, identifier, kind, electronic, period_item_id,"
            " responsible_item_id, notes, linked_case_file_id, created_by, created_at, modified_by,"
            " modified_at, row_version) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $11, $12, "
            "$13)"
            " RETURNING id",
            values);
    } else {
        std::vector<Variant> values{t.id};
        values.insert(values.end(), fields.begin(), fields.end());
        db.execute(
            "UPDATE registers SET number = $2, name = $3, identifier = $4, kind = $5, electronic = $6,"
            " period_item_id = $7, responsible_item_id = $8, notes = $9, linked_case_file_id = $10,"
            " modified_by = $11, modified_at = $12, row_version = $13 WHERE id = $1",
            values);
        if (!t.live) revive(db, kRegisterYears, t.id.to_long());
    }
    if (!t.live) set_year_active(db, kRegisterYears, t.id.to_long(), year, true);
    if (added) join_formed_years(db, kRegisterYears, t.id.to_long(), company, year, call.now.year);
    drop_pending(db, kRegisterYears, company, user);
    return saved_row(t.id.to_long(), version);
}

// prdok_Saraso_skaitymas (@Imones_ID_l, @Metu_filtras_t6): the entries whose
// list of years on matches the pattern ("%2024%"; "%%" every entry):
// 0 ID, 1 number, 2 name, 3 identifier, 4 period text, 5 responsible text,
// 6 notes, 7 electronic, 8 popularity, 9 linked case file, 10 years on,
// 11 years switched off.
std::optional<ado::Rowset> read_list(Call& call) {
    const int company = call.integer(1);
    const std::string pattern = call.text(2);
    ado::Rowset rows = call.db.query(
        "SELECT r.id, r.number, r.name, r.identifier, COALESCE(p.text, '') AS period,"
        " COALESCE(a.text, '') AS responsible, r.notes, r.electronic, r.popularity, r.linked_case_file_id"
        " FROM registers r LEFT JOIN aux_items p ON p.id = r.period_item_id"
        " LEFT JOIN aux_items a ON a.id = r.responsible_item_id"
        " WHERE r.company_id = $1 AND r.deleted_at = '' ORDER BY r.number, r.id",
        {company});
    const auto years = load_years(call.db, kRegisterYears, company);
    rows.columns.push_back("years");
    rows.columns.push_back("years_off");
    std::vector<std::vector<Variant>> kept;
    for (auto& row : rows.rows) {
        const auto it = years.find(row[0].to_long());
        const RowYears none;
        const RowYears& y = it == years.end() ? none : it->second;
        std::string on = years_text(y.on);
        if (!like_match(pattern, on)) continue;
        row.push_back(std::move(on));
        row.push_back(years_text(y.off));
        kept.push_back(std::move(row));
    }
    rows.rows = std::move(kept);
    return rows;
}

// prdok_Saraso_iraso_trinimas (@ID_l, @Modifikatoriaus_ID_l[, @Versija_l]):
// "OK" when the entry is deleted; a longer text when it is refused (the
// register has documents or reservations in some year, or there is no such
// entry, or, with the row-version mark the client read it under, another user
// wrote it since: "PAKEISTA", or deleted it: "NERASTA"). The
// deleted entry is kept as a tombstone that the user's next save may continue
// (the window deletes, then saves, to renumber an entry).
std::optional<ado::Rowset> delete_entry(Call& call) {
    const int id = call.integer(1);
    const int user = call.integer(2);
    Database& db = call.db;
    const auto company = live_row_company(db, kRegisterYears, id);
    if (!company) {
        const bool repeated = buried_pending_by(db, kRegisterYears, id, user);
        return single_value("Atsakymas", repeated ? kOk : call.count() >= 3 ? kGone : kNotFound);
    }
    if (call.count() >= 3 && check_row_version(db, "registers", id, call.integer(3)) == RowCheck::Changed) {
        drop_pending(db, kRegisterYears, *company, user);
        return single_value("Atsakymas", kChanged);
    }
    if (has_documents(db, id)) {
        drop_pending(db, kRegisterYears, *company, user);
        return single_value("Atsakymas", kHasDocuments);
    }
    bury(db, kRegisterYears, id, user, call.now, true);
    return single_value("Atsakymas", kOk);
}

// prdok_Saraso_iraso_dokumentai (@ID_l): how many documents and reservations
// the register holds, in every year; asked before its number is given to
// another register.
std::optional<ado::Rowset> count_documents(Call& call) {
    return single_value("Kiekis", static_cast<int>(document_count(call.db, call.integer(1))));
}

// prdok_Saraso_iraso_populiarinimas (@Saraso_ID_l): one use of the register,
// counted in one statement. Execute only.
std::optional<ado::Rowset> count_use(Call& call) {
    call.db.execute("UPDATE registers SET popularity = popularity + 1 WHERE id = $1 AND deleted_at = ''",
                    {call.integer(1)});
    return std::nullopt;
}

// prdok_Registru_metu_sarasas (@Imones_ID_l, @Priverstinis_tf): one row, every
// year of the company's register list, ascending; no row when it has none.
// The flag changes nothing.
std::optional<ado::Rowset> list_years(Call& call) {
    const std::string years = company_years_text(call.db, kRegisterYears, call.integer(1));
    if (years.empty()) return no_rows("Metai");
    return single_value("Metai", years);
}

// prdok_Saraso_nauji_metai (@Imones_ID_l, @Priverstinis_tf, @Siemet_t4): opens
// the list of a new year from the year before (open_new_year); the flag
// changes nothing. Answers the year, or "".
std::optional<ado::Rowset> new_year(Call& call) {
    return single_value("Metai",
                        open_new_year(call.db, kRegisterYears, call.integer(1), call.text(3), call.now.year));
}

// prdok_Saraso_neaktyviu_skaitymas (@Imones_ID_l, @Metai_t4): the entries
// switched off in the year: 0 ID, 1 number, 2 "NN. name", 3 years switched off.
std::optional<ado::Rowset> read_switched_off(Call& call) {
    const int company = call.integer(1);
    ado::Rowset out{{"ID", "Numeris", "Tekstas", "years_off"}, {}};
    const auto year = parse_year(call.text(2));
    if (!year) return out;
    const ado::Rowset rows = call.db.query(
        "SELECT r.id, r.number, r.name FROM registers r JOIN register_years y ON y.register_id = r.id"
        " WHERE r.company_id = $1 AND r.deleted_at = '' AND y.year = $2 AND y.active = 0"
        " ORDER BY r.number, r.id",
        {company, *year});
    const auto years = load_years(call.db, kRegisterYears, company);
    for (const auto& row : rows.rows) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", row[1].to_long());
        out.rows.push_back({row[0], row[1], std::string(number) + ". " + row[2].to_string(),
                            years_text(years.at(row[0].to_long()).off)});
    }
    return out;
}

// prdok_Saraso_aktyvumo_keitimas (@ID_l, @Metai_t4, @Metu_sarasas_t250,
// @Modifikatoriaus_ID_l): a negative ID switches the entry off for the year,
// refused ("Registre yra šių metų dokumentų") while it has documents of that
// year, and while an import into it runs (answered "IMPORTAS" with who
// imports in column 1), whose rows would else land in a register that is
// off; a positive ID switches it on, also in the later years already formed
// (restore_in_formed_years). Answers one row "OK" when done, the
// refusal's row, or no row when there is no such entry. The year lists are
// kept by the store from its own rows; the list the client computed is not
// needed (and may be stale when two users work at once).
std::optional<ado::Rowset> switch_activity(Call& call) {
    const int signed_id = call.integer(1);
    const int id = signed_id < 0 ? -signed_id : signed_id;
    const auto year = parse_year(call.text(2));
    Database& db = call.db;
    const auto company = id == 0 ? std::nullopt : live_row_company(db, kRegisterYears, id);
    if (!year || !company) return no_rows("Atsakymas");
    if (signed_id < 0) {
        // An import that writes holds the register (told who by the claim);
        // one that still reads its workbook is found by its note.
        claim_register(db, id);
        if (const auto importer = running_importer(db, id, call.now))
            return ado::Rowset{{"Atsakymas", "Importuoja"}, {{Variant(std::string(kImporting)), *importer}}};
        if (has_documents_in(db, id, *year)) return single_value("Atsakymas", kHasDocumentsOfYear);
    }
    set_year_active(db, kRegisterYears, id, *year, signed_id > 0);
    if (signed_id > 0) restore_in_formed_years(db, kRegisterYears, id, *company, *year, call.now.year);
    // A register switched off meanwhile is one an edit's save must not write as it was read.
    db.execute("UPDATE registers SET modified_by = $2, modified_at = $3, row_version = $4 WHERE id = $1",
               {id, call.integer(4), moment_text(call.now), next_row_version(db)});
    return single_value("Atsakymas", kOk);
}

}  // namespace

void add_register_list_procedures(Registry& registry) {
    registry.add("prdok_Saraso_iraso_irasymas", Access::Write, 13, save_entry, 2);
    registry.add("prdok_Saraso_skaitymas", Access::Read, 2, read_list);
    registry.add("prdok_Saraso_iraso_trinimas", Access::Write, 3, delete_entry, 1);
    registry.add("prdok_Saraso_iraso_dokumentai", Access::Read, 1, count_documents);
    registry.add("prdok_Saraso_iraso_populiarinimas", Access::Write, 1, count_use);
    registry.add("prdok_Registru_metu_sarasas", Access::Read, 2, list_years);
    registry.add("prdok_Saraso_nauji_metai", Access::Write, 3, new_year);
    registry.add("prdok_Saraso_neaktyviu_skaitymas", Access::Read, 2, read_switched_off);
    registry.add("prdok_Saraso_aktyvumo_keitimas", Access::Write, 4, switch_activity);
}

}  // namespace velmora::store
