#include "store/procedures/entry_sql.h"

#include "store/errors.h"

#include <charconv>

namespace velmora::store {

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

std::string id_token_pattern(long long id) {
    return "%," + std::to_string(id) + ",%";
}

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

std::optional<int> register_kind(Database& db, int register_id) {
    const Variant kind =
        db.scalar("SELECT kind FROM registers WHERE id = $1 AND deleted_at = ''", {register_id});
    if (kind.is_empty()) return std::nullopt;
    return kind.is_null() ? 0 : kind.to_long();
}

void require_register_company(Database& db, int register_id, int company_id) {
    const Variant company = db.scalar("SELECT company_id FROM registers WHERE id = $1", {register_id});
    if (!company.is_empty() && company.to_long() != company_id)
        throw ado::Error(kProcedureFailed, "register " + std::to_string(register_id) +
                                               " belongs to company " + std::to_string(company.to_long()) +
                                               ", not " + std::to_string(company_id));
}

int date_year(std::string_view iso_date) {
    int year = 0;
    if (iso_date.size() < 4) return 0;
    std::from_chars(iso_date.data(), iso_date.data() + 4, year);
    return year;
}

}  // namespace velmora::store
