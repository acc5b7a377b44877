/*
 * Builds the SQL fragments that turn stored IDs into display texts, matches members of comma and
 * colon ID lists, and checks registers and entries against what a call sent. A text can be read in
 * two ways: per row through a sub-select, or through joined_*_text() expressions that write an
 * alias of the form prefix plus column, which text_joins() later finds in the finished statement
 * and joins once. The register checks throw kProcedureFailed on a mismatch and pass when a row is
 * missing.
 */
#include "store/procedures/entry_sql.h"

#include "store/errors.h"

#include <charconv>

namespace velmora::store {

// TRIM drops the joining blank when either part is empty, so "" and "Jonaitis" give "Jonaitis",
// not " Jonaitis".
std::string employee_name_sql(std::string_view alias) {
    const std::string a(alias);
    return "TRIM(" + a + ".first_name || ' ' || " + a + ".surname)";
}

std::string item_text_sql(std::string_view column) {
    return "COALESCE((SELECT ai.text FROM aux_items ai WHERE ai.id = " + std::string(column) + "), '')";
}

std::string employee_text_sql(std::string_view column) {
    return "COALESCE((SELECT " + employee_name_sql("em") +
           " FROM employees em WHERE em.id = " + std::string(column) + "), '')";
}

std::string project_text_sql(std::string_view column) {
    return "COALESCE((SELECT pr.text FROM projects pr WHERE pr.id = " + std::string(column) + "), '')";
}

namespace {

// A table that a listing reads a text from, and how its joined rows are named:
// the prefix and the entries column ("lookup_item_priedo_id").
struct Lookup {
    std::string_view prefix;
    std::string_view table;
};
// None of the three prefixes starts another, so each alias found in a statement belongs to exactly
// one table.
constexpr Lookup kItems{"lookup_item_", "aux_items"};
constexpr Lookup kEmployees{"lookup_employee_", "employees"};
constexpr Lookup kProjects{"lookup_project_", "projects"};

std::string joined_alias(const Lookup& lookup, std::string_view column) {
    return std::string(lookup.prefix) + std::string(column);
}

// Ends an alias scan at the first character outside lowercase letters, digits and '_':
// "lookup_item_priedo_id.text" yields "lookup_item_priedo_id".
bool identifier_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string joined_item_text(std::string_view column) {
    return "COALESCE(" + joined_alias(kItems, column) + ".text, '')";
}

std::string joined_employee_text(std::string_view column) {
    return "COALESCE(" + employee_name_sql(joined_alias(kEmployees, column)) + ", '')";
}

std::string joined_project_text(std::string_view column) {
    return "COALESCE(" + joined_alias(kProjects, column) + ".text, '')";
}

// For "lookup_item_priedo_id" this appends " LEFT JOIN aux_items lookup_item_priedo_id ON
// lookup_item_priedo_id.id = e.priedo_id"; the entries column is the alias with its prefix
// removed.
std::string text_joins(std::string_view sql) {
    std::string joins;
    std::set<std::string> joined;
    for (const Lookup& lookup : {kItems, kEmployees, kProjects}) {
        for (auto at = sql.find(lookup.prefix); at != std::string_view::npos;
             at = sql.find(lookup.prefix, at + 1)) {
            auto end = at + lookup.prefix.size();
            while (end < sql.size() && identifier_char(sql[end])) ++end;
            const std::string alias(sql.substr(at, end - at));
            // An expression used several times, in the select list and a condition alike, still
            // gets one join, because repeated aliases are skipped here.
            if (!joined.insert(alias).second) continue;
            joins += " LEFT JOIN " + std::string(lookup.table) + " " + alias + " ON " + alias + ".id = e." +
                     alias.substr(lookup.prefix.size());
        }
    }
    return joins;
}

std::string looked_up_text_like(LookedUp what, std::string_view id, std::string_view param) {
    // The aliases differ from the joins' (text_joins() looks for those).
    std::string texts;
    switch (what) {
        case LookedUp::Item:
            texts = "SELECT lt.id FROM aux_items lt WHERE fold_case(lt.text)";
            break;
        case LookedUp::Employee:
            texts = "SELECT lt.id FROM employees lt WHERE fold_case(" + employee_name_sql("lt") + ")";
            break;
        case LookedUp::Project:
            texts = "SELECT lt.id FROM projects lt WHERE fold_case(lt.text)";
            break;
    }
    return std::string(id) + " IN (" + texts + " LIKE " + std::string(param) + ")";
}

// Blanks and '-' are stripped first. For "3,4:12" and the pattern "%,12,%": Whole tests ",3,4,12,"
// and matches. BeforeColon tests ",3,4,:12,", where 12 follows ':' and not ',', so it fails while
// 4 matches. AfterColon tests "3,4:,12," against "%:%,12,%" and matches.
std::string id_list_has_sql(std::string_view column, std::string_view param, IdListPart part) {
    const std::string bare = "REPLACE(REPLACE(" + std::string(column) + ", ' ', ''), '-', '')";
    const std::string p(param);
    switch (part) {
        case IdListPart::BeforeColon:
            // ",3,4,:12," - a member followed by the ":" somewhere after it.
            return "(',' || REPLACE(" + bare + ", ':', ',:') || ',') LIKE " + p + " || ':%'";
        case IdListPart::AfterColon:
            // "3,4:,12," - a member with the ":" somewhere before it.
            return "(REPLACE(" + bare + ", ':', ':,') || ',') LIKE '%:' || " + p;
        case IdListPart::Whole:
            break;
    }
    return "(',' || REPLACE(" + bare + ", ':', ',') || ',') LIKE " + p;
}

// The commas on both sides keep id 1 from matching inside ",12,".
std::string id_token_pattern(long long id) {
    return "%," + std::to_string(id) + ",%";
}

// Splits at ',' and ':'. The loop runs while i <= size so that the part after the last separator
// is read; an empty list yields one empty part and an empty set. "-12, 15" gives {12, 15}. A part
// that does not parse in full, or that overflows long long, is dropped.
std::set<long long> id_list_members(std::string_view list) {
    std::set<long long> out;
    std::size_t i = 0;
    while (i <= list.size()) {
        std::size_t end = list.find_first_of(",:", i);
        if (end == std::string_view::npos) end = list.size();
        std::string part;
        for (char c : list.substr(i, end - i))
            if (c != ' ' && c != '-') part += c;
        long long id = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
        if (!part.empty() && ec == std::errc() && ptr == part.data() + part.size()) out.insert(id);
        i = end + 1;
    }
    return out;
}

namespace {
// The kind and live look-ups count only rows with an empty deleted_at; the company look-up also
// reads deleted registers.
constexpr const char* kRegisterKindSql = "SELECT kind FROM registers WHERE id = $1 AND deleted_at = ''";
constexpr const char* kRegisterCompanySql = "SELECT company_id FROM registers WHERE id = $1";
constexpr const char* kLiveRegisterSql =
    "SELECT kind, company_id FROM registers WHERE id = $1 AND deleted_at = ''";
constexpr const char* kEntryRegisterSql = "SELECT register_id FROM entries WHERE id = $1";
}  // namespace

std::vector<std::string> register_check_statements() {
    return {kRegisterKindSql, kRegisterCompanySql, kLiveRegisterSql, kEntryRegisterSql};
}

std::optional<int> register_kind(Database& db, int register_id) {
    const Variant kind = db.scalar(kRegisterKindSql, {register_id});
    // No row gives nullopt; a NULL kind counts as kind 0.
    if (kind.is_empty()) return std::nullopt;
    return kind.is_null() ? 0 : kind.to_long();
}

void require_register_company(Database& db, int register_id, int company_id) {
    const Variant company = db.scalar(kRegisterCompanySql, {register_id});
    // An ID with no register row passes here unchecked.
    if (!company.is_empty()) require_company(register_id, company, company_id);
}

void require_company(int register_id, const Variant& owner, int company_id) {
    if (owner.to_long() != company_id)
        throw ado::Error(kProcedureFailed, "register " + std::to_string(register_id) +
                                               " belongs to company " + std::to_string(owner.to_long()) +
                                               ", not " + std::to_string(company_id));
}

std::optional<LiveRegister> live_register(Database& db, int register_id) {
    const ado::Rowset row = db.query(kLiveRegisterSql, {register_id});
    if (row.rows.empty()) return std::nullopt;
    const Variant& kind = row.rows[0][0];
    // The company stays a Variant so that require_company can compare it, and report it, later.
    return LiveRegister{kind.is_null() ? 0 : kind.to_long(), row.rows[0][1]};
}

void require_entry_register(Database& db, int entry_id, int register_id) {
    // Zero or a negative ID, as for a new record, has no entry to compare.
    if (entry_id <= 0) return;
    const Variant held = db.scalar(kEntryRegisterSql, {entry_id});
    if (!held.is_empty() && held.to_long() != register_id)
        throw ado::Error(kProcedureFailed, "entry " + std::to_string(entry_id) + " is of register " +
                                               std::to_string(held.to_long()) + ", not " +
                                               std::to_string(register_id));
}

int date_year(std::string_view iso_date) {
    int year = 0;
    // Only the first four characters are parsed; a text that does not start with a digit leaves
    // the year at 0.
    if (iso_date.size() < 4) return 0;
    std::from_chars(iso_date.data(), iso_date.data() + 4, year);
    return year;
}

}  // namespace velmora::store
