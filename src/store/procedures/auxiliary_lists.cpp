// The procedures of the numbered auxiliary lists (0..40) and of the import
// lists (employees 17, positions 19, projects 24, document types 29).
//
// Items of lists 1-5 belong to one register; every other list is kept per
// company with register 0, whatever register ID a caller reads it with. Items
// come back in the order of their IDs, so that the windows' "first item"
// defaults stay put. Texts match by their folded key (blanks trimmed, letter
// case folded with the Lithuanian letters); the unique key over that key makes
// find-or-add safe with several users.

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/collation.h"
#include "platform/text/text.h"
#include "store/procedures/entry_sql.h"
#include "store/procedures/registry.h"
#include "store/row_versions.h"
#include "store/text_match.h"
#include "store/values.h"

namespace velmora::store {

namespace {

constexpr int kLastList = 40;
// A rename or delete the row-version mark refuses: never two characters.
constexpr const char* kChanged = "PAKEISTA";
constexpr const char* kGone = "NERASTA";
constexpr int kLastRegisterList = 5;

// Answers of the delete, which callers count as done only with two characters.
constexpr const char* kDone = "OK";
constexpr const char* kInUse = "NAUDOJAMAS";

// Rows in the Lithuanian alphabet's order of a name column ("Ą..." right
// after "A..."), which no byte order of the database gives; rows of one name
// keep the order read.
void sort_by_name(ado::Rowset& rows, std::size_t column) {
    std::vector<std::pair<std::u32string, std::vector<Variant>>> keyed;
    keyed.reserve(rows.rows.size());
    for (auto& row : rows.rows)
        keyed.emplace_back(text::collation_key(row[column].to_string()), std::move(row));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) rows.rows[i] = std::move(keyed[i].second);
}

int stored_register(int list, int register_id) {
    return list >= 1 && list <= kLastRegisterList ? register_id : 0;
}

ado::Rowset read_items(Call& call, int register_id, int list, int company, std::string_view pattern) {
    std::string sql =
        "SELECT id, text, popularity FROM aux_items"
        " WHERE company_id = $1 AND list_no = $2 AND register_id = $3";
    std::vector<Variant> values{company, list, stored_register(list, register_id)};
    if (!matches_all(pattern)) {
        sql += " AND fold_case(text) LIKE $4";
        values.emplace_back(like_pattern(text::lower(pattern), call.db.engine()));
    }
    return call.db.query(sql + " ORDER BY id", values);
}

// prdok_Pagalbiniu_skaitymas (@Saraso_ID_l, @Pogrupio_ID_l, @Imones_ID_l):
// 0 ID, 1 text, 2 popularity.
std::optional<ado::Rowset> read_list(Call& call) {
    return read_items(call, call.integer(1), call.integer(2), call.integer(3), "");
}

// prdok_Pagalbiniu_paieska (@Saraso_ID_l, @Pogrupio_ID_l, @Tekstas_t255,
// @Imones_ID_l): the items whose text matches the LIKE pattern, without regard
// to letter case; an empty pattern gives the whole list (the editor's filter
// box unticked).
std::optional<ado::Rowset> search_list(Call& call) {
    return read_items(call, call.integer(1), call.integer(2), call.integer(4), call.text(3));
}

// prdok_Pagalbines_registracija_VB (@Tekstas_t255, @Saraso_ID_l,
// @Pogrupio_ID_l, @Imones_ID_l, @Alternatyvus_ID_l): the ID of the item that
// holds the text, found by its folded key or added with popularity 0. A text
// of blanks or nothing names no item: a field a person emptied must not leave
// an empty entry in the list to be picked from later. It answers 0, as does a
// list outside 0..40.
std::optional<ado::Rowset> register_item(Call& call) {
    const std::string item_text = call.text(1);
    const int list = call.integer(3);
    std::string folded = fold_key(item_text);
    if (list < 0 || list > kLastList || folded.empty()) return single_value("ID", 0);
    const std::vector<Variant> key{call.integer(4), list, stored_register(list, call.integer(2)),
                                   std::move(folded)};
    const char* find =
        "SELECT id FROM aux_items WHERE company_id = $1 AND list_no = $2 AND register_id = $3"
        " AND text_key = $4";
    Variant id = call.db.scalar(find, key);
    if (id.is_empty()) {
        const std::string at = moment_text(call.now);
        id = call.db.scalar(
            "INSERT INTO aux_items (company_id, list_no, register_id, text, text_key, alternative_id,"
            " created_at, modified_at, row_version) VALUES ($1, $2, $3, $4, $5, $6, $7, $7, $8)"
            " ON CONFLICT (company_id, list_no, register_id, text_key) DO NOTHING RETURNING id",
            {key[0], key[1], key[2], item_text, key[3], call.integer(5), at, next_row_version(call.db)});
        // Another writer added the same text meanwhile (a server database
        // without serialised writers): its item is the answer. Any other
        // clash (an identity left behind the copied IDs) stays an error.
        if (id.is_empty()) id = call.db.scalar(find, key);
    }
    return single_value("ID", id);
}

// What became of item `id` since the client read it under the row-version
// mark `seen` (store/row_versions.h): nothing for "" (or no mark sent),
// kChanged or kGone.
std::string refused_by_version(Call& call, int id, std::size_t position) {
    const int seen = call.count() >= position ? call.integer(position) : -1;
    switch (check_row_version(call.db, "aux_items", id, seen)) {
        case RowCheck::Changed:
            return kChanged;
        case RowCheck::Gone:
            return kGone;
        case RowCheck::Unchanged:
            break;
    }
    return "";
}

// prdok_Pagalbines_redagavimas (@Pagalbines_ID_l, @Tekstas_t255[, @Versija_l,
// @Modifikatoriaus_ID_l]): gives the item a new text and answers "OK". A text
// that another item of the same list already holds is not taken (the list
// would show it twice, and find-or-add could no longer tell them apart): the
// answer is then the refusal's text. With the row-version mark the editor
// read the item under, an item renamed or deleted since stays as it is,
// answered "PAKEISTA" or "NERASTA".
std::optional<ado::Rowset> rename_item(Call& call) {
    const int id = call.integer(1);
    const std::string item_text = call.text(2);
    const std::string key = fold_key(item_text);
    if (const std::string refused = refused_by_version(call, id, 3); !refused.empty())
        return single_value("Atsakymas", refused);
    // As a registration does, a rename never leaves an empty item in a list.
    if (key.empty()) return single_value("Atsakymas", "Tuščias teksto laukelis");
    const Variant clash = call.db.scalar(
        "SELECT o.id FROM aux_items o JOIN aux_items i ON i.company_id = o.company_id"
        " AND i.list_no = o.list_no AND i.register_id = o.register_id"
        " WHERE i.id = $1 AND o.id <> i.id AND o.text_key = $2",
        {id, key});
    if (!clash.is_empty()) return single_value("Atsakymas", "Toks tekstas sąraše jau yra");
    // A caller that names no user leaves the last writer as it was.
    const int user = call.count() >= 4 ? call.integer(4) : 0;
    std::vector<Variant> values{id, item_text, key, moment_text(call.now), next_row_version(call.db)};
    std::string sql = "UPDATE aux_items SET text = $2, text_key = $3, modified_at = $4, row_version = $5";
    if (user > 0) {
        sql += ", modified_by = $6";
        values.emplace_back(user);
    }
    call.db.execute(sql + " WHERE id = $1", values);
    return single_value("Atsakymas", "OK");
}

// Where the items of a list are referenced. $1 is the item ID, or, for an ID
// list (`token`), its id_token_pattern().
struct ItemUse {
    int list;
    std::string sql;  // answers a row while the item is in use
    bool token = false;
};

std::string in_entries(std::string_view kinds, std::string_view condition) {
    return "SELECT 1 FROM entries e JOIN registers r ON r.id = e.register_id WHERE r.kind IN (" +
           std::string(kinds) + ") AND " + std::string(condition) + " LIMIT 1";
}

const std::vector<ItemUse>& item_uses() {
    static const std::vector<ItemUse> uses{
        {1, in_entries("10, 32", "e.antrastes_id = $1")},
        {2, in_entries("1, 2, 3, 38, 44", "e.priedo_id = $1")},
        {5, in_entries("1, 10, 32, 38, 40, 44", "e.pastabos_id = $1")},
        {7, in_entries("7", "e.priedo_id = $1")},
        {8, in_entries("8", id_list_has_sql("e.nedarbingumo_numeris", "$1")), true},
        {9, "SELECT 1 FROM plan_nodes WHERE legal_act_item_id = $1 AND deleted_at = '' LIMIT 1"},
        {10, in_entries("39", "e.antrastes_id = $1")},
        {12, "SELECT 1 FROM registers WHERE period_item_id = $1 AND deleted_at = '' LIMIT 1"},
        {13, "SELECT 1 FROM registers WHERE responsible_item_id = $1 AND deleted_at = '' LIMIT 1"},
        {18, in_entries("4", "e.rengejo_id = $1")},
        {22, "SELECT 1 FROM plan_nodes WHERE term_item_id = $1 AND deleted_at = '' LIMIT 1"},
        {23, "SELECT 1 FROM plan_nodes WHERE responsible_item_id = $1 AND deleted_at = '' LIMIT 1"},
        {25, in_entries("7", "e.rengejo_id = $1")},
        {26, in_entries("8", "e.gavejo_id = $1 AND e.gavejas_darbuotojas = 0")},
        {26, in_entries("8", id_list_has_sql("e.laisvas_irasas2", "$1", IdListPart::BeforeColon)), true},
        {27, in_entries("32", "e.priedo_id = $1")},
        {30, "SELECT 1 FROM contracts WHERE index_item_id = $1 LIMIT 1"},
        {31, in_entries("60", "e.antrastes_id = $1")},
        {31, "SELECT 1 FROM contracts WHERE contract_type_item_id = $1 LIMIT 1"},
        {33, in_entries("60", "e.projekto_id = $1")},
        {33, "SELECT 1 FROM contracts WHERE termination_item_id = $1 LIMIT 1"},
        {36, "SELECT 1 FROM contracts WHERE term_type_item_id = $1 LIMIT 1"},
        {37, "SELECT 1 FROM contracts WHERE working_time_item_id = $1 LIMIT 1"},
        {38, "SELECT 1 FROM contracts WHERE id_doc_type_item_id = $1 LIMIT 1"},
        {39, "SELECT 1 FROM contracts WHERE agreement_item_id = $1 LIMIT 1"},
    };
    return uses;
}

// prdok_Pagalbines_trinimas (@Pagalbines_ID_l, @Pogrupio_ID_l): deletes the
// item unless a register entry, the register list, the documentation plan or a
// contract refers to it (deleted register-list entries and plan nodes, kept as
// tombstones, do not). The item's own list decides what is checked. "OK"
// when the item is gone (an item already gone counts as deleted);
// "NAUDOJAMAS" while it is in use - never two characters. With the
// row-version mark the editor read the item under (@Versija_l, third), an
// item renamed since stays, answered "PAKEISTA", and one deleted since is
// answered "NERASTA".
std::optional<ado::Rowset> delete_item(Call& call) {
    const int id = call.integer(1);
    if (const std::string refused = refused_by_version(call, id, 3); !refused.empty())
        return single_value("Atsakymas", refused);
    const Variant list = call.db.scalar("SELECT list_no FROM aux_items WHERE id = $1", {id});
    if (list.is_empty()) return single_value("Atsakymas", kDone);
    for (const ItemUse& use : item_uses()) {
        if (use.list != list.to_long()) continue;
        const Variant key = use.token ? Variant(id_token_pattern(id)) : Variant(id);
        if (!call.db.scalar(use.sql, {key}).is_empty()) return single_value("Atsakymas", kInUse);
    }
    call.db.execute("DELETE FROM aux_items WHERE id = $1", {id});
    return single_value("Atsakymas", kDone);
}

// prdok_Pagalbines_populiarinimas (@Pagalbines_ID_l[, @Kartai_l]): one use
// (or @Kartai_l uses, an import's of the item together), counted in one
// statement so that concurrent counts add up; an unknown ID or one of 0 or
// below counts nothing, nor does a count below 1. Execute only.
std::optional<ado::Rowset> count_item_use(Call& call) {
    const int uses = call.count() >= 2 ? call.integer(2) : 1;
    if (uses < 1) return std::nullopt;
    call.db.execute("UPDATE aux_items SET popularity = popularity + $2 WHERE id = $1",
                    {call.integer(1), uses});
    return std::nullopt;
}

// prdok_Importo_skaitymas (@Pogrupis_l, @Imones_ID_l, @Darbuotoju_grupe_t100).
// List 17 (or -17): the company's active employees, ordered by name: 0 ID,
// 1 name, 2 popularity, 3 position ID (list 19), 4 further text, 5 1 for a
// member of the named group (compared without regard to case), 0 for every
// row when no group is named. Lists 19, 24 and 29: 0 ID, 1 text,
// 2 popularity, in the order of their IDs. Any other list: no rows.
std::optional<ado::Rowset> read_import_list(Call& call) {
    const int list = call.integer(1) < 0 ? -call.integer(1) : call.integer(1);
    const int company = call.integer(2);
    if (list == 17) {
        const std::string group = fold_key(call.text(3));
        ado::Rowset rows = call.db.query(
            "SELECT m.id, " + employee_name_sql("m") +
                " AS name, m.popularity, m.position_id, m.further_text,"
                " CASE WHEN $2 <> '' AND EXISTS (SELECT 1 FROM employee_groups g"
                " WHERE g.employee_id = m.id AND g.group_key = $2) THEN 1 ELSE 0 END AS group_mark"
                " FROM employees m WHERE m.company_id = $1 AND m.active = 1 ORDER BY m.id",
            {company, group});
        sort_by_name(rows, 1);
        return rows;
    }
    static const std::array<std::pair<int, const char*>, 3> kTables{
        {{19, "positions"}, {24, "projects"}, {29, "document_types"}}};
    for (const auto& [number, table] : kTables)
        if (number == list)
            return call.db.query(std::string("SELECT id, text, popularity FROM ") + table +
                                     " WHERE company_id = $1 ORDER BY id",
                                 {company});
    return ado::Rowset{{"id", "text", "popularity"}, {}};
}

// prdok_Buvusiu_darbuotoju_skaitymas (@Imones_ID_l): the company's former
// employees (switched off when they left): 0 ID, 1 name, 2 position ID (list
// 19), in the order of their IDs. The records that name them still show them.
std::optional<ado::Rowset> read_former_employees(Call& call) {
    return call.db.query(
        "SELECT m.id, " + employee_name_sql("m") +
            " AS name, m.position_id FROM employees m WHERE m.company_id = $1 AND m.active = 0"
            " ORDER BY m.id",
        {call.integer(1)});
}

}  // namespace

void add_auxiliary_list_procedures(Registry& registry) {
    registry.add("prdok_Pagalbiniu_skaitymas", Access::Read, 3, read_list);
    registry.add("prdok_Pagalbiniu_paieska", Access::Read, 4, search_list);
    registry.add("prdok_Pagalbines_registracija_VB", Access::Write, 5, register_item);
    registry.add("prdok_Pagalbines_redagavimas", Access::Write, 4, rename_item, 2);
    registry.add("prdok_Pagalbines_trinimas", Access::Write, 3, delete_item, 1);
    registry.add("prdok_Pagalbines_populiarinimas", Access::Write, 2, count_item_use, 1);
    registry.add("prdok_Importo_skaitymas", Access::Read, 3, read_import_list);
    registry.add("prdok_Buvusiu_darbuotoju_skaitymas", Access::Read, 1, read_former_employees);
}

}  // namespace velmora::store
