#pragma once
// The demo store with one open session, and calls typed as a client sends
// them: whole numbers as adInteger, texts as adVarChar, dates as adDate.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/settings/clock.h"
#include "store/schema/migrations.h"
#include "store_fixture.h"

namespace velmora::store::testing {

// The 29 values of the entry write: record `id` (0 new) of `register_id`
// dated `date` under `number`, written by user 3 for the demo company,
// `slots` by parameter position over 0 and "".
inline std::vector<Variant> entry_write_values(int id, int register_id, const Variant& date,
                                               const std::string& number,
                                               const std::map<int, Variant>& slots = {}) {
    static const std::set<int> integers{1, 2, 5, 6, 7, 8, 9, 15, 16, 17, 21, 22, 23};
    std::vector<Variant> values;
    for (int p = 1; p <= 29; ++p) values.push_back(integers.count(p) ? Variant(0) : Variant(std::string()));
    values[0] = id;
    values[1] = register_id;
    values[2] = date;
    values[3] = number;
    values[15] = 3;
    values[20] = kDemoCompanyId;
    for (const auto& [p, v] : slots) values[static_cast<std::size_t>(p - 1)] = v;
    return values;
}

class EntryProcedureStore : public DemoStore {
  protected:
    // The server's clock stands at noon on 1 June of the demo's year.
    void SetUp() override {
        settings::set_fixed_clock(now);
        DemoStore::SetUp();
        session = open();
    }
    void TearDown() override { settings::use_system_clock(); }

    static std::vector<ado::Parameter> typed(const std::vector<Variant>& values) {
        std::vector<ado::Parameter> ps;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Variant& v = values[i];
            const std::string name = "@p" + std::to_string(i + 1);
            if (v.type() == Variant::Type::String)
                ps.push_back(param(name, v, ado::DataType::VarChar, std::max<int>(1, v.string_ref().size())));
            else if (v.type() == Variant::Type::Date)
                ps.push_back(param(name, v, ado::DataType::Date));
            else
                ps.push_back(param(name, v));
        }
        return ps;
    }

    ado::Rowset run(const std::string& procedure, const std::vector<Variant>& values) {
        std::optional<ado::Rowset> rows = session->call_procedure(procedure, typed(values));
        return rows ? *rows : ado::Rowset{};
    }
    // Column 0 of the first row; Empty when there is none.
    Variant first(const std::string& procedure, const std::vector<Variant>& values) {
        const ado::Rowset rows = run(procedure, values);
        return rows.rows.empty() ? Variant() : rows.rows[0][0];
    }

    Variant scalar(const std::string& sql, const std::vector<Variant>& values = {}) {
        Database db = open_store();
        return db.scalar(sql, values);
    }
    void execute(const std::string& sql, const std::vector<Variant>& values = {}) {
        Database db = open_store();
        db.execute(sql, values);
    }

    int item(int list, const std::string& text) {
        return scalar("SELECT id FROM aux_items WHERE list_no = $1 AND text = $2", {list, text}).to_long();
    }
    int register_of(int kind) { return scalar("SELECT id FROM registers WHERE kind = $1", {kind}).to_long(); }
    int employee(const std::string& first_name) {
        return scalar("SELECT id FROM employees WHERE first_name = $1", {first_name}).to_long();
    }

    std::string day(int month, int d) const { return date_text(DateTime{year, month, d}); }

    DateTime now{year, 6, 1, 12, 0, 0};
    std::unique_ptr<ado::Session> session;
};

}  // namespace velmora::store::testing
