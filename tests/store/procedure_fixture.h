#pragma once
// The demo store of 2024 with the server's clock fixed in June 2024, and short
// ways to call its procedures by position (names decide nothing) and to look
// at its tables.

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings/clock.h"
#include "platform/text/text.h"
#include "store/schema/migrations.h"
#include "store_fixture.h"

namespace velmora::store::testing {

inline ado::Parameter num(std::int32_t v) {
    return param("@l", v);
}
inline ado::Parameter txt(std::string v, int size = 250) {
    return param("@t", std::move(v), ado::DataType::VarChar, size);
}

class ProcedureStore : public DemoStore {
  protected:
    static constexpr int kYear = 2024;

    ProcedureStore() {
        year = kYear;
        settings::set_fixed_clock(DateTime{kYear, 6, 15, 10, 0, 0});
    }
    ~ProcedureStore() override { settings::use_system_clock(); }

    void SetUp() override {
        DemoStore::SetUp();
        session_ = open();
    }

    std::optional<ado::Rowset> call(const std::string& name, const std::vector<ado::Parameter>& values) {
        return session_->call_procedure(name, values);
    }
    // Column 0 of the first row; Empty when there is none.
    Variant first(const std::string& name, const std::vector<ado::Parameter>& values) {
        const auto rows = call(name, values);
        return rows && !rows->rows.empty() ? rows->rows[0][0] : Variant();
    }
    // Column n of every row.
    static std::vector<std::string> column(const std::optional<ado::Rowset>& rows, int n) {
        std::vector<std::string> out;
        if (rows)
            for (const auto& row : rows->rows) out.push_back(row.at(n).to_string());
        return out;
    }
    Variant sql(const std::string& statement, const std::vector<Variant>& values = {}) {
        Database db = open_store();
        return db.scalar(statement, values);
    }
    int count(const std::string& statement, const std::vector<Variant>& values = {}) {
        return sql(statement, values).to_long();
    }
    // A table's rows as text, to show that a call changed nothing.
    std::vector<std::vector<Variant>> snapshot(const std::string& query) {
        Database db = open_store();
        return db.query(query).rows;
    }

  public:
    void move_clock(long long seconds) { settings::advance_fixed_clock(std::chrono::seconds(seconds)); }

  private:
    std::unique_ptr<ado::Session> session_;
};

}  // namespace velmora::store::testing
