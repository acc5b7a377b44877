// Employment contracts, one per entry of a register of kind 60, and the
// employer's and employee's data a new contract copies.

#include <algorithm>
#include <array>

#include "platform/text/text.h"
#include "store/procedures/registry.h"
#include "store/procedures/saved_row.h"
#include "store/register_claim.h"
#include "store/row_versions.h"
#include "store/values.h"

namespace velmora::store {

namespace {

enum class Kind { Integer, Text, Date, IntegerText };

// The values of prdok_DS_irasymas by position: @ID_l (1), @Modifikatoriaus_ID_l
// (35) and @Imones_ID_l (36) are the save's own; every other one is a column.
struct ContractValue {
    int position;
    const char* column;
    Kind kind;
};
constexpr std::array<ContractValue, 35> kContractValues{{
    {2, "entry_id", Kind::Integer},
    {3, "contract_date", Kind::Date},
    {4, "index_item_id", Kind::Integer},
    {5, "contract_number", Kind::Text},
    {6, "employer_company_id", Kind::Integer},
    {7, "employer_name_code", Kind::Text},
    {8, "employer_address", Kind::Text},  // sent under the name of the 7th
    {9, "employer_phones", Kind::Text},
    {10, "employer_email", Kind::Text},
    {11, "representative_id", Kind::Integer},
    {12, "employee_id", Kind::Integer},
    {13, "employee_name", Kind::Text},
    {14, "id_doc_type_item_id", Kind::Integer},
    {15, "id_doc_number", Kind::Text},
    {16, "personal_code_or_birth", Kind::Text},
    {17, "employee_address", Kind::Text},
    {18, "employee_phones", Kind::Text},
    {19, "employee_email", Kind::Text},
    {20, "workplace_id", Kind::Integer},
    {21, "workplace_name", Kind::Text},
    {22, "workplace_address", Kind::Text},
    {23, "functions", Kind::Text},
    {24, "pay", Kind::Text},
    {25, "contract_type_item_id", Kind::Integer},
    {26, "term_type_item_id", Kind::Integer},
    {27, "term_text", Kind::Text},
    {28, "working_time_item_id", Kind::IntegerText},  // an item ID in a text parameter
    {29, "agreement_item_id", Kind::Integer},
    {30, "conditions_text", Kind::Text},
    {31, "employer_obligations", Kind::Text},
    {32, "employee_obligations", Kind::Text},
    {33, "in_force_date", Kind::Date},
    {34, "work_start_date", Kind::Date},
    {37, "end_date", Kind::Date},
    {38, "termination_item_id", Kind::Integer},
}};

Variant contract_value(Call& call, const ContractValue& v) {
    switch (v.kind) {
        case Kind::Integer:
        case Kind::IntegerText:
            return call.integer(v.position);
        case Kind::Text:
            return call.text(v.position);
        case Kind::Date: {
            // A date the store can read is kept as yyyy-mm-dd; any other text as sent.
            const auto date = canonical_date(call.value(v.position));
            return date ? *date : text::trim(call.text(v.position));
        }
    }
    return Variant();
}

// The edit's own 39th value: the row version it read the contract under.
constexpr std::size_t kSeenVersion = 39;

// prdok_DS_irasymas (38 values, see kContractValues[, @Versija_l]): saves a
// contract and answers its ID and row version. @ID_l 0, or the ID of a
// contract that no longer exists, makes a new one. The contract's company is
// its entry's (the editor sends 0); without an entry, the one sent. An edit
// sends the row-version mark it read the contract under
// (store/row_versions.h): a contract written or deleted since is not written,
// answered kChangedId or kGoneId. An entry deleted meanwhile (by another clerk)
// takes no contract: nothing would reach it. The answer is then 0.
std::optional<ado::Rowset> save_contract(Call& call) {
    Database& db = call.db;
    const int entry = call.integer(2);
    claim_register_of_entry(db, entry);
    if (entry > 0 && db.scalar("SELECT COUNT(*) FROM entries WHERE id = $1", {entry}).to_long() == 0)
        return saved_row(0, 0);
    const int id = call.integer(1);
    const int seen = call.count() >= kSeenVersion ? call.integer(kSeenVersion) : -1;
    if (id > 0)
        if (auto refused = refused_edit(check_row_version(db, "contracts", id, seen))) return refused;
    const int user = call.integer(35);
    const Variant entry_company =
        db.scalar("SELECT company_id FROM entries WHERE id = $1", {call.integer(2)});
    const int company =
        entry_company.is_empty() || entry_company.is_null() ? call.integer(36) : entry_company.to_long();
    const std::string at = moment_text(call.now);

    std::vector<Variant> values;
    for (const ContractValue& v : kContractValues) values.push_back(contract_value(call, v));
    const bool exists =
        id > 0 && db.scalar("SELECT COUNT(*) FROM contracts WHERE id = $1", {id}).to_long() > 0;
    const int version = next_row_version(db);
    std::string sql;
    if (exists) {
        sql = "UPDATE contracts SET ";
        for (std::size_t i = 0; i < kContractValues.size(); ++i)
            sql += std::string(kContractValues[i].column) + " = $" + std::to_string(i + 1) + ", ";
        const std::size_t n = values.size();
        sql += "company_id = $" + std::to_string(n + 1) + ", modified_by = $" + std::to_string(n + 2) +
               ", modified_at = $" + std::to_string(n + 3) + ", row_version = $" + std::to_string(n + 4) +
               " WHERE id = $" + std::to_string(n + 5);
        values.insert(values.end(), {company, user, at, version, id});
        db.execute(sql, values);
        return saved_row(id, version);
    }
    std::string columns, places;
    for (std::size_t i = 0; i < kContractValues.size(); ++i) {
        columns += std::string(kContractValues[i].column) + ", ";
        places += "$" + std::to_string(i + 1) + ", ";
    }
    const std::size_t n = values.size();
    const std::string u = "$" + std::to_string(n + 2), a = "$" + std::to_string(n + 3);
    sql = "INSERT INTO contracts (" + columns +
          "company_id, created_by, created_at, modified_by, modified_at, row_version)" + " VALUES (" +
          places + "$" + std::to_string(n + 1) + ", " + u + ", " + a + ", " + u + ", " + a + ", $" +
          std::to_string(n + 4) + ") RETURNING id";
    values.insert(values.end(), {company, user, at, version});
    return saved_row(db.scalar(sql, values), version);
}

// prdok_DS_skaitymas (@DS_ID_l, @Imones_ID_l): one contract. Column 0 is its
// ID and column k (1..31) the value of the save's parameter k + 2, the items
// of columns 2, 12, 24, 26 and 27 as their texts; then 32 work start, 33 end,
// 34 termination basis (item ID), 35 entry. Read by ID alone: the editor saves
// with company 0 and reads with its own.
std::optional<ado::Rowset> read_contract(Call& call) {
    return call.db.query(
        "SELECT c.id, c.contract_date, COALESCE(ix.text, '') AS index_text, c.contract_number,"
        " c.employer_company_id, c.employer_name_code, c.employer_address, c.employer_phones,"
        " c.employer_email, c.representative_id, c.employee_id, c.employee_name,"
        " COALESCE(dt.text, '') AS id_doc_type, c.id_doc_number, c.personal_code_or_birth,"
        " c.employee_address, c.employee_phones, c.employee_email, c.workplace_id, c.workplace_name,"
        " c.workplace_address, c.functions, c.pay, c.contract_type_item_id,"
        " COALESCE(tt.text, '') AS term_type, c.term_text, COALESCE(wt.text, '') AS working_time,"
        " COALESCE(ag.text, '') AS agreement, c.conditions_text, c.employer_obligations,"
        " c.employee_obligations, c.in_force_date, c.work_start_date, c.end_date, c.termination_item_id,"
        " c.entry_id"
        " FROM contracts c"
        " LEFT JOIN aux_items ix ON ix.id = c.index_item_id"
        " LEFT JOIN aux_items dt ON dt.id = c.id_doc_type_item_id"
        " LEFT JOIN aux_items tt ON tt.id = c.term_type_item_id"
        " LEFT JOIN aux_items wt ON wt.id = c.working_time_item_id"
        " LEFT JOIN aux_items ag ON ag.id = c.agreement_item_id"
        " WHERE c.id = $1",
        {call.integer(1)});
}

// prdok_DS_imones_duomenu_skaitymas (@DS_imones_ID_l): 0 address, 1 and 2
// phones, 3 e-mail, 4 company code.
std::optional<ado::Rowset> read_employer(Call& call) {
    return call.db.query("SELECT address, phone1, phone2, email, code FROM companies WHERE id = $1",
                         {call.integer(1)});
}

// prdok_DS_darbuotojo_duomenu_skaitymas (@DS_darbuotojo_ID_l, @DS_imones_ID_l):
// 0 first name, 1 surname, 2 birth date, 3 e-mail, 4 and 5 phones, 6 personal
// code, 7 address, 8 position ("" without one). By the employee's ID alone:
// the employer company sent may be 0.
std::optional<ado::Rowset> read_employee(Call& call) {
    return call.db.query(
        "SELECT e.first_name, e.surname, e.birth_date, e.email, e.phone1, e.phone2, e.personal_code,"
        " e.address, COALESCE(p.text, '') FROM employees e LEFT JOIN positions p ON p.id = e.position_id"
        " WHERE e.id = $1",
        {call.integer(1)});
}

// prdok_DS_numerio_max (no values): the highest contract number so far, 0 when
// there is none. Numbers that are not whole numbers do not count.
std::optional<ado::Rowset> highest_number(Call& call) {
    long long highest = 0;
    for (const auto& row : call.db.query("SELECT contract_number FROM contracts").rows) {
        const std::string n = text::trim(row[0].to_string());
        if (!n.empty() && n.size() <= 9 && n.find_first_not_of("0123456789") == std::string::npos)
            highest = std::max(highest, std::stoll(n));
    }
    return single_value("Numeris", static_cast<std::int32_t>(highest));
}

}  // namespace

void add_contract_procedures(Registry& registry) {
    registry.add("prdok_DS_irasymas", Access::Write, 39, save_contract, 1);
    registry.add("prdok_DS_skaitymas", Access::Read, 2, read_contract);
    registry.add("prdok_DS_imones_duomenu_skaitymas", Access::Read, 1, read_employer);
    registry.add("prdok_DS_darbuotojo_duomenu_skaitymas", Access::Read, 2, read_employee);
    registry.add("prdok_DS_numerio_max", Access::Read, 0, highest_number);
}

}  // namespace velmora::store
