// The documentation plan: groups (node_kind 1) and case files (0, or -1 for a
// file without an index of its own) per company, in the years of plan_years
// (in the plan, or removed from it). A group is keyed by its number, a case
// file with an index by its index, both per company; files without an index
// share their group's number and are never matched by key.

#include "platform/text/text.h"
#include "store/errors.h"
#include "store/procedures/registry.h"
#include "store/procedures/saved_row.h"
#include "store/procedures/yearly.h"
#include "store/row_versions.h"
#include "store/text_match.h"
#include "store/values.h"

namespace velmora::store {

namespace {

constexpr int kGroup = 1;
constexpr int kCaseFile = 0;
constexpr int kWithoutIndex = -1;

constexpr const char* kOk = "OK";
constexpr const char* kGroupHasFiles = "Šioje grupėje yra bylų";
constexpr const char* kFileInUse = "Ši byla figuruoja registruose";
constexpr const char* kGroupNotFound = "Grupė nerasta";
constexpr const char* kFileNotFound = "Byla nerasta";
constexpr const char* kBadYear = "Netinkami metai";
// Answers to a delete sent with a row-version mark; never two characters.
constexpr const char* kChanged = "PAKEISTA";
constexpr const char* kGone = "NERASTA";
// Answers of a refused edit's save; no plan node has an ID below 1.

bool digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

std::vector<std::string> split_index(std::string_view index) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = index.find('.', start);
        parts.emplace_back(
            index.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// The key of an index: blanks and trailing points dropped, letters folded,
// numbers without leading zeros ("03.012." is "3.12").
std::string index_key(std::string_view index) {
    std::string s = fold_key(index);
    while (!s.empty() && s.back() == '.') s.pop_back();
    std::string out;
    for (const std::string& part : split_index(s)) {
        if (!out.empty()) out += ".";
        out += digits(part) && part.size() < 10 ? std::to_string(std::stoi(part)) : part;
    }
    return out;
}

// Sorts as text in index order: "3.12.1" is "003.012.001", a group "003".
std::string sort_key(std::string_view key) {
    std::string out;
    for (const std::string& part : split_index(key)) {
        if (!out.empty()) out += ".";
        if (digits(part) && part.size() < 3)
            out += std::string(3 - part.size(), '0') + part;
        else
            out += part;
    }
    return out;
}

bool none(const Variant& v) {
    return v.is_empty() || v.is_null();
}

// The live group of the company with that number; 0 when none.
int group_by_number(Database& db, int company, const std::string& number) {
    const Variant id = db.scalar(
        "SELECT id FROM plan_nodes WHERE company_id = $1 AND node_kind = 1 AND index_text = $2"
        " AND deleted_at = ''",
        {company, number});
    return none(id) ? 0 : id.to_long();
}

bool is_live_group(Database& db, int company, int id) {
    return db.scalar(
                 "SELECT COUNT(*) FROM plan_nodes WHERE id = $1 AND company_id = $2 AND node_kind = 1"
                 " AND deleted_at = ''",
                 {id, company})
               .to_long() > 0;
}

// How a case file is used: the live registers that link to it, and the
// entries whose number ends with "-" and its index (with or without a final
// point); with a year, only entries of that year count and only the links of
// registers on in that year.
struct CaseFileUse {
    long links = 0;
    long entries = 0;
};

CaseFileUse case_file_use(Database& db, int node, std::optional<int> year) {
    CaseFileUse use;
    const ado::Rowset node_row =
        db.query("SELECT company_id, index_text FROM plan_nodes WHERE id = $1", {node});
    if (node_row.rows.empty()) return use;
    const int company = node_row.rows[0][0].to_long();
    const std::string key = node_row.rows[0][1].to_string();
    // A register of the list files its documents into the case file: in
    // every year, or in the year asked about when the register is on in it.
    use.links =
        (year
             ? db.scalar(
                   "SELECT COUNT(*) FROM registers r JOIN register_years y ON y.register_id = r.id"
                   " WHERE r.linked_case_file_id = $1 AND r.deleted_at = '' AND y.year = $2 AND y.active = 1",
                   {node, *year})
             : db.scalar("SELECT COUNT(*) FROM registers WHERE linked_case_file_id = $1 AND deleted_at = ''",
                         {node}))
            .to_long();
    std::string sql = "SELECT number_text FROM entries WHERE company_id = $1 AND number_text LIKE '%-%'";
    std::vector<Variant> values{company};
    if (year) {
        const std::string y = std::to_string(*year);
        sql += " AND (number_year = $2 OR (registration_date >= $3 AND registration_date <= $4))";
        values.insert(values.end(), {*year, y + "-01-01", y + "-12-31"});
    }
    for (const auto& row : db.query(sql, values).rows) {
        const std::string number = row[0].to_string();
        if (index_key(number.substr(number.rfind('-') + 1)) == key) ++use.entries;
    }
    return use;
}

bool case_file_in_use(Database& db, int node, std::optional<int> year) {
    const CaseFileUse use = case_file_use(db, node, year);
    return use.links > 0 || use.entries > 0;
}

// The rows of prdok_Bylu_skaitymas and prdok_Bylu_paieska: the case files of
// one group (ID > 0) or of all the company's groups, in the plan of the years
// the pattern matches, in index order: 0 ID, 1 index, 2 title, 3 popularity,
// 4 term, 5 legal act, 6 responsible person (item texts), 7 years in the plan,
// 8 years removed, 9 sort key.
struct CaseFileFilter {
    std::string index, title, term, legal_act, responsible;  // LIKE patterns, "" for any
};
ado::Rowset case_file_rows(Database& db, int group, int company, const std::string& year_pattern,
                           const CaseFileFilter& filter) {
    std::string sql =
        "SELECT n.id, n.index_text, n.title, n.popularity, COALESCE(t.text, '') AS term,"
        " COALESCE(l.text, '') AS legal_act, COALESCE(a.text, '') AS responsible, n.sort_key"
        " FROM plan_nodes n LEFT JOIN aux_items t ON t.id = n.term_item_id"
        " LEFT JOIN aux_items l ON l.id = n.legal_act_item_id"
        " LEFT JOIN aux_items a ON a.id = n.responsible_item_id"
        " WHERE n.company_id = $1 AND n.deleted_at = '' AND n.node_kind <> 1";
    std::vector<Variant> values{company};
    if (group > 0) {
        sql += " AND n.group_id = $2";
        values.push_back(group);
    }
    const ado::Rowset rows = db.query(sql + " ORDER BY n.sort_key, n.id", values);
    const auto years = load_years(db, kPlanYears, company);
    auto matches = [](const std::string& pattern, const Variant& value) {
        return pattern.empty() || like_match(pattern, value.to_string());
    };
    ado::Rowset out{{"ID", "Indeksas", "Antraste", "Populiarumas", "Terminas", "Teises_aktas", "Atsakingas",
                     "Metai", "Pasalinti_metai", "Rusiavimas"},
                    {}};
    for (const auto& row : rows.rows) {
        const auto it = years.find(row[0].to_long());
        std::string on = it == years.end() ? "" : years_text(it->second.on);
        if (!like_match(year_pattern, on) || !matches(filter.index, row[1]) ||
            !matches(filter.title, row[2]) || !matches(filter.term, row[4]) ||
            !matches(filter.legal_act, row[5]) || !matches(filter.responsible, row[6]))
            continue;
        out.rows.push_back({row[0], row[1], row[2], row[3], row[4], row[5], row[6], std::move(on),
                            it == years.end() ? "" : years_text(it->second.off), row[7]});
    }
    return out;
}

// prdok_Grupiu_skaitymas (@Imones_ID_l, @Metu_filtras_t6): the groups in the
// plan of the years the pattern matches: 0 ID, 1 number, 2 title; by number.
std::optional<ado::Rowset> read_groups(Call& call) {
    const int company = call.integer(1);
    const std::string pattern = call.text(2);
    const ado::Rowset rows = call.db.query(
        "SELECT id, number, title FROM plan_nodes WHERE company_id = $1 AND node_kind = 1 AND deleted_at = ''"
        " ORDER BY number, id",
        {company});
    const auto years = load_years(call.db, kPlanYears, company);
    ado::Rowset out{rows.columns, {}};
    for (const auto& row : rows.rows) {
        const auto it = years.find(row[0].to_long());
        if (like_match(pattern, it == years.end() ? "" : years_text(it->second.on))) out.rows.push_back(row);
    }
    return out;
}

// prdok_Grupes_trinimas (@ID_l, @Modifikatoriaus_ID_l): "OK" when the group is
// deleted; refused while it holds case files of any year.
std::optional<ado::Rowset> delete_group(Call& call) {
    const int id = call.integer(1);
    Database& db = call.db;
    if (db.scalar("SELECT COUNT(*) FROM plan_nodes WHERE id = $1 AND node_kind = 1 AND deleted_at = ''", {id})
            .to_long() == 0)
        return single_value("Atsakymas", kGroupNotFound);
    if (db.scalar(
              "SELECT COUNT(*) FROM plan_nodes WHERE group_id = $1 AND node_kind <> 1 AND deleted_at = ''",
              {id})
            .to_long() > 0)
        return single_value("Atsakymas", kGroupHasFiles);
    bury(db, kPlanYears, id, call.integer(2), call.now, false);
    return single_value("Atsakymas", kOk);
}

// prdok_Bylu_skaitymas (@ID_l, @Kauke_t250, @Imones_ID_l, @Metu_filtras_t6,
// @Registru_sarasas_tf): case_file_rows. A mask, when one is sent, is a LIKE
// pattern of the index; the register-list flag changes nothing.
std::optional<ado::Rowset> read_case_files(Call& call) {
    return case_file_rows(call.db, call.integer(1), call.integer(3), call.text(4),
                          CaseFileFilter{call.text(2), "", "", "", ""});
}

// prdok_Bylu_paieska (@ID_l, @Indeksas_t10, @Pavadinimas_t250, @Terminas_t250,
// @Teises_aktas_t250, @Atsakingas_t250, @Imones_ID_l, @Metu_filtras_t6):
// case_file_rows narrowed by LIKE patterns (letter case folded) of the index,
// the title and the three item texts; an empty text matches every row.
std::optional<ado::Rowset> search_case_files(Call& call) {
    return case_file_rows(
        call.db, call.integer(1), call.integer(7), call.text(8),
        CaseFileFilter{call.text(2), call.text(3), call.text(4), call.text(5), call.text(6)});
}

// prdok_Bylos_irasymas (@Indeksas_t10, @Pavadinimas_t250, @Grupes_ID_l,
// @Modifikatoriaus_ID_l, @Grupe_tf, @Metai_t250, @Imones_ID_l, @Termino_ID_l,
// @Teises_akto_ID_l_, @Atsakingo_ID_l, @Metu_filtras_t6[, @ID_l, @Versija_l]):
// saves a group (@Grupe_tf 1, keyed by its number) or a case file (0, keyed
// by its index; -1 without an index, always a row of its own) of a year's
// plan, and answers its ID and row version. The year is @Metai_t250 (the
// filter's year when that is not one).
// - An edit sends the edited row's ID and the row-version mark it was read
//   under (store/row_versions.h): when another user wrote or deleted it since,
//   nothing is written and the ID answered is kChangedId or kGoneId.
// - A key in use by a live row updates that row (the window's "overwrite?").
// - A case file saved right after the same user deleted one (the window's
//   change of an index or group) continues the deleted row: same ID, years and
//   removals, under the new index.
// - A case file's group is the group its index names, when there is one.
// - A "case file" whose index has no file part is a file without index.
// The saved row is in the plan of the year.
std::optional<ado::Rowset> save_node(Call& call) {
    const std::string index = index_key(call.text(1));
    const std::string title = call.text(2);
    const int user = call.integer(4);
    int kind = call.integer(5);
    const int company = call.integer(7);
    Database& db = call.db;
    const std::string at = moment_text(call.now);
    auto year = parse_year(call.text(6));
    if (!year) year = parse_year(text::replace_all(call.text(11), "%", ""));
    if (!year) throw ado::Error(kProcedureFailed, std::string(kBadYear) + " „" + call.text(6) + "“");
    if (index.empty()) throw ado::Error(kProcedureFailed, "Tuščias indekso laukelis");
    if (call.count() >= 13)
        if (auto refused =
                refused_edit(edited_row_check(db, kPlanYears, call.integer(12), call.integer(13), user)))
            return refused;
    const int version = next_row_version(db);

    Variant id;
    bool added = false;
    if (kind == kGroup) {
        const std::vector<std::string> parts = split_index(index);
        if (parts.size() != 1 || !digits(parts[0]) || parts[0].size() > 2 || parts[0] == "0")
            throw ado::Error(kProcedureFailed, "Netinkamas grupės numeris „" + call.text(1) + "“");
        const int existing = group_by_number(db, company, index);
        if (existing == 0) {
            added = true;
            id = db.scalar(
                "INSERT INTO plan_nodes (company_id, node_kind, number, index_text, title, sort_key,"
                " created_by, created_at, modified_by, modified_at, row_version)"
                " VALUES ($1, 1, $2, $3, $4, $5, $6, $7, $6, $7, $8) RETURNING id",
                {company, std::stoi(index), index, title, sort_key(index), user, at, version});
        } else {
            id = existing;
            db.execute(
                "UPDATE plan_nodes SET title = $2, modified_by = $3, modified_at = $4, row_version = $5"
                " WHERE id = $1",
                {existing, title, user, at, version});
        }
    } else {
        const std::vector<std::string> parts = split_index(index);
        if (parts.size() == 1) kind = kWithoutIndex;
        if (kind != kWithoutIndex) kind = kCaseFile;
        int group = group_by_number(db, company, parts[0]);
        if (group == 0 && is_live_group(db, company, call.integer(3))) group = call.integer(3);

        bool live = false;
        if (kind == kCaseFile) {
            id = db.scalar(
                "SELECT id FROM plan_nodes WHERE company_id = $1 AND node_kind = 0 AND index_text = $2"
                " AND deleted_at = ''",
                {company, index});
            live = !none(id);
        }
        const auto replaced = pending_replacement(db, kPlanYears, company, user, call.now);
        if (!live && replaced) id = *replaced;
        if (live && replaced && *replaced != id.to_long() &&
            case_file_in_use(db, id.to_long(), std::nullopt)) {
            // A change of index onto a case file in use would hand its
            // registers and documents to another file: the changed one comes
            // back as it was.
            revive(db, kPlanYears, *replaced);
            drop_pending(db, kPlanYears, company, user);
            return saved_row(0, 0);
        }

        const std::vector<Variant> fields{
            kind, group, index,  title, call.integer(8), call.integer(9), call.integer(10), sort_key(index),
            user, at,    version};
        if (none(id)) {
            added = true;
            std::vector<Variant> values{company};
            values.insert(values.end(), fields.begin(), fields.end());
            id = db.scalar(
                "INSERT INTO plan_nodes (company_id, node_kind, group_id, index_text, title, term_item_id,"
                " legal_act_item_id, responsible_item_id, sort_key, created_by, created_at, modified_by,"
                " modified_at, row_version)"
                " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $10, $11, $12) RETURNING id",
                values);
        } else {
            std::vector<Variant> values{id};
            values.insert(values.end(), fields.begin(), fields.end());
            db.execute(
                "UPDATE plan_nodes SET node_kind = $2, group_id = $3, index_text = $4, title = $5,"
                " term_item_id = $6, legal_act_item_id = $7, responsible_item_id = $8, sort_key = $9,"
                " modified_by = $10, modified_at = $11, row_version = $12 WHERE id = $1",
                values);
            if (!live) revive(db, kPlanYears, id.to_long());
        }
    }
    set_year_active(db, kPlanYears, id.to_long(), *year, true);
    if (added) join_formed_years(db, kPlanYears, id.to_long(), company, *year, call.now.year);
    drop_pending(db, kPlanYears, company, user);
    return saved_row(id.to_long(), version);
}

// prdok_Bylos_trinimas (@ID_l, @Modifikatoriaus_ID_l[, @Versija_l]): "OK" when
// the case file is deleted; refused while it is in use (case_file_in_use), or,
// with the row-version mark the client read it under, when another user wrote
// it since ("PAKEISTA"), or deleted it ("NERASTA"). The deleted file is kept as a tombstone that the
// user's next save may continue.
std::optional<ado::Rowset> delete_case_file(Call& call) {
    const int id = call.integer(1);
    const int user = call.integer(2);
    Database& db = call.db;
    const auto company = live_row_company(db, kPlanYears, id);
    if (!company || db.scalar("SELECT node_kind FROM plan_nodes WHERE id = $1", {id}).to_long() == kGroup) {
        const bool repeated = buried_pending_by(db, kPlanYears, id, user);
        return single_value("Atsakymas", repeated ? kOk : call.count() >= 3 ? kGone : kFileNotFound);
    }
    if (call.count() >= 3 && check_row_version(db, "plan_nodes", id, call.integer(3)) == RowCheck::Changed) {
        drop_pending(db, kPlanYears, *company, user);
        return single_value("Atsakymas", kChanged);
    }
    if (case_file_in_use(db, id, std::nullopt)) {
        drop_pending(db, kPlanYears, *company, user);
        return single_value("Atsakymas", kFileInUse);
    }
    bury(db, kPlanYears, id, user, call.now, true);
    return single_value("Atsakymas", kOk);
}

// prdok_Bylos_naudojimas (@Indeksas_t10, @Imones_ID_l): the live case file of
// the company with that index, and how it is used in every year: 0 ID,
// 1 registers linking to it, 2 entries filed under it; no row when no case
// file has the index. Asked before another case file takes the index.
std::optional<ado::Rowset> case_file_usage(Call& call) {
    ado::Rowset out{{"ID", "Registrai", "Dokumentai"}, {}};
    const std::string index = index_key(call.text(1));
    if (index.empty()) return out;
    const Variant id = call.db.scalar(
        "SELECT id FROM plan_nodes WHERE company_id = $1 AND node_kind = 0 AND index_text = $2"
        " AND deleted_at = ''",
        {call.integer(2), index});
    if (none(id)) return out;
    const CaseFileUse use = case_file_use(call.db, id.to_long(), std::nullopt);
    out.rows.push_back({id, static_cast<int>(use.links), static_cast<int>(use.entries)});
    return out;
}

// prdok_Bylu_metu_sarasas (@Imones_ID_l, @Priverstinis_tf): one row, every
// year of the company's plan, ascending; no row when it has none.
std::optional<ado::Rowset> list_years(Call& call) {
    const std::string years = company_years_text(call.db, kPlanYears, call.integer(1));
    if (years.empty()) return ado::Rowset{{"Metai"}, {}};
    return single_value("Metai", years);
}

// prdok_Bylu_nauji_metai (@Imones_ID_l, @Priverstinis_tf, @Siemet_t4): the
// plan of a new year from the plan before it (open_new_year); answers the
// year, or "". The flag changes nothing.
std::optional<ado::Rowset> new_year(Call& call) {
    return single_value("Metai",
                        open_new_year(call.db, kPlanYears, call.integer(1), call.text(3), call.now.year));
}

// prdok_Bylu_neaktyviu_skaitymas (@ID_l, @Imones_ID_l, @Metai_t4): the case
// files of a group (or of all groups) removed from the year's plan: 0 ID,
// 1 index, 2 title, 3 the years it is removed from (the restore sends them
// back without the year, as the register list's twin does).
std::optional<ado::Rowset> read_removed(Call& call) {
    const int group = call.integer(1);
    const int company = call.integer(2);
    ado::Rowset out{{"ID", "Indeksas", "Antraste", "Pasalinti_metai"}, {}};
    const auto year = parse_year(call.text(3));
    if (!year) return out;
    std::string sql =
        "SELECT n.id, n.index_text, n.title FROM plan_nodes n JOIN plan_years y ON y.node_id = n.id"
        " WHERE n.company_id = $1 AND n.deleted_at = '' AND n.node_kind <> 1 AND y.year = $2"
        " AND y.active = 0";
    std::vector<Variant> values{company, *year};
    if (group > 0) {
        sql += " AND n.group_id = $3";
        values.push_back(group);
    }
    const auto years = load_years(call.db, kPlanYears, company);
    for (const auto& row : call.db.query(sql + " ORDER BY n.sort_key, n.id", values).rows)
        out.rows.push_back({row[0], row[1], row[2], years_text(years.at(row[0].to_long()).off)});
    return out;
}

// prdok_Bylos_aktyvumo_keitimas (@ID_l, @Metai_t4, @Metu_sarasas_t250,
// @Modifikatoriaus_ID_l): a negative ID removes the case file from the year's
// plan, refused while entries of that year carry its index; a positive ID
// restores it, also in the later plans already formed
// (restore_in_formed_years). "OK" when done. The years are kept from the store's own rows,
// not from the list the client computed.
std::optional<ado::Rowset> switch_activity(Call& call) {
    const int signed_id = call.integer(1);
    const int id = signed_id < 0 ? -signed_id : signed_id;
    const auto year = parse_year(call.text(2));
    Database& db = call.db;
    if (!year) return single_value("Atsakymas", kBadYear);
    const auto company = id == 0 ? std::nullopt : live_row_company(db, kPlanYears, id);
    if (!company) return single_value("Atsakymas", kFileNotFound);
    if (signed_id < 0 && case_file_in_use(db, id, *year)) return single_value("Atsakymas", kFileInUse);
    set_year_active(db, kPlanYears, id, *year, signed_id > 0);
    if (signed_id > 0) restore_in_formed_years(db, kPlanYears, id, *company, *year, call.now.year);
    // A case file removed meanwhile is one an edit's save must not write as it was read.
    db.execute("UPDATE plan_nodes SET modified_by = $2, modified_at = $3, row_version = $4 WHERE id = $1",
               {id, call.integer(4), moment_text(call.now), next_row_version(db)});
    return single_value("Atsakymas", kOk);
}

// prdok_Bylu_indeksu_skaitymas (@Imones_ID_l): the indexes of every group and
// case file of the company over all years, in index order (the first row is
// the lowest group).
std::optional<ado::Rowset> read_indexes(Call& call) {
    return call.db.query(
        "SELECT index_text FROM plan_nodes WHERE company_id = $1 AND deleted_at = '' ORDER BY sort_key, id",
        {call.integer(1)});
}

}  // namespace

void add_case_plan_procedures(Registry& registry) {
    registry.add("prdok_Grupiu_skaitymas", Access::Read, 2, read_groups);
    registry.add("prdok_Grupes_trinimas", Access::Write, 2, delete_group);
    registry.add("prdok_Bylu_skaitymas", Access::Read, 5, read_case_files);
    registry.add("prdok_Bylu_paieska", Access::Read, 8, search_case_files);
    registry.add("prdok_Bylos_irasymas", Access::Write, 13, save_node, 2);
    registry.add("prdok_Bylos_trinimas", Access::Write, 3, delete_case_file, 1);
    registry.add("prdok_Bylos_naudojimas", Access::Read, 2, case_file_usage);
    registry.add("prdok_Bylu_metu_sarasas", Access::Read, 2, list_years);
    registry.add("prdok_Bylu_nauji_metai", Access::Write, 3, new_year);
    registry.add("prdok_Bylu_neaktyviu_skaitymas", Access::Read, 3, read_removed);
    registry.add("prdok_Bylos_aktyvumo_keitimas", Access::Write, 4, switch_activity);
    registry.add("prdok_Bylu_indeksu_skaitymas", Access::Read, 1, read_indexes);
}

}  // namespace velmora::store
