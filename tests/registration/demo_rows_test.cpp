// The demo store holds what a clerk's save would: every demo record, shown,
// edited without a change and saved through the window, keeps its row.

#include <map>

#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct DemoRows : RegistrationWindow {
    // An entry's stored values, the save's own stamp aside.
    std::map<std::string, std::string> entry(std::int32_t id) {
        store::Database db = store::open_database(path);
        const auto rows = db.query("SELECT * FROM entries WHERE id = $1", {id});
        std::map<std::string, std::string> out;
        if (rows.rows.empty()) return out;
        for (std::size_t c = 0; c < rows.columns.size(); ++c) {
            const std::string& name = rows.columns[c];
            if (name == "modified_by" || name == "modified_at" || name == "row_version") continue;
            const Variant& v = rows.rows[0][c];
            out[name] = v.is_null() ? "NULL" : v.to_string();
        }
        return out;
    }
};

TEST_F(DemoRows, EveryDemoRecordIsWhatTheWindowsSaveWrites) {
    frm_reg_Registras& w = open();
    for (const std::int32_t kind : store::kRegisterKinds) {
        switch_to(kind);
        const int count = w.lv_Sarasas.ListItems().Count();
        for (int row = 1; row <= count; ++row) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", row " + std::to_string(row));
            ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row));
            w.Iraso_rodymas(true);
            const std::int32_t id = registration_values().mRegistro_ID;
            ASSERT_GT(id, 0);
            const auto before = entry(id);
            user.click(w.m_Redaguoti);
            ASSERT_TRUE(record_values(w).Redagavimas_tf);
            save(w);
            EXPECT_FALSE(record_values(w).Redagavimas_tf) << last_box();
            std::vector<std::string> changed;
            for (const auto& [column, value] : entry(id))
                if (before.at(column) != value)
                    changed.push_back(column + ": " + before.at(column) + " -> " + value);
            EXPECT_THAT(changed, ::testing::IsEmpty());
        }
    }
}

TEST_F(DemoRows, TheContractEntryShowsItsContractsWorkStart) {
    // "Darbo pradžia" of a contract-register entry is its contract's work start,
    // as the contract editor hands it back.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries e JOIN contracts c ON c.id = e.gavejo_id"
                  " WHERE e.prasymo_data = c.work_start_date AND e.prasymo_data <> ''")
                  .to_long(),
              sql("SELECT COUNT(*) FROM contracts").to_long());
    EXPECT_GT(sql("SELECT COUNT(*) FROM contracts").to_long(), 0);
}

}  // namespace
}  // namespace velmora
