// The two procedures of the start-up road on the demo store.

#include <set>

#include "store/schema/migrations.h"
#include "store_fixture.h"

namespace velmora::store::testing {
namespace {

// Each helper opens its own session or store connection per call, so every read and write goes to
// the demo database through a fresh connection.
class StartupProcedures : public DemoStore {
  protected:
    // The company ID goes in as an Integer parameter, the default of param(); a call that answers
    // no result set gives an empty optional.
    std::optional<ado::Rowset> electronic_registers(int company) {
        return open()->call_procedure("prdok_Elektroninio_saraso_skaitymas",
                                      {param("@Imones_ID_l", company)});
    }

    // The kind is column 5 of each row, taken in the order the procedure answered.
    std::vector<int> kinds_of(const ado::Rowset& rows) {
        std::vector<int> kinds;
        for (const auto& row : rows.rows) kinds.push_back(row.at(5).to_long());
        return kinds;
    }

    // The connection goes out of scope on return, so the change is made on a connection other than
    // the session the procedure runs on.
    void change(const std::string& sql, const std::vector<Variant>& values = {}) {
        Database db = open_store();
        db.execute(sql, values);
    }
};

TEST_F(StartupProcedures, ElectronicRegistersListTheDemoRegistersWithTheirColumns) {
    const auto result = electronic_registers(kDemoCompanyId);
    ASSERT_TRUE(result.has_value());
    // Row i is checked against kRegisterKinds[i], so the procedure must answer the registers in
    // that array's order.
    ASSERT_EQ(result->rows.size(), std::size(kRegisterKinds));

    Database db = open_store();
    std::set<int> ids;
    for (std::size_t i = 0; i < result->rows.size(); ++i) {
        const auto& row = result->rows[i];
        ASSERT_EQ(row.size(), 6u);
        SCOPED_TRACE("row " + std::to_string(i));
        const int kind = kRegisterKinds[i];
        // 0 name, 1 number as text, 2 register ID, 3 popularity, 4 default case file, 5 kind
        EXPECT_EQ(row[1].type(), Variant::Type::String);
        // The number column is the row's 1-based position as text: row 0 gives "1".
        EXPECT_EQ(row[1].to_string(), std::to_string(i + 1));
        EXPECT_EQ(row[2].to_long(),
                  db.scalar("SELECT id FROM registers WHERE company_id = 1 AND kind = $1", {kind}).to_long());
        ids.insert(row[2].to_long());
        EXPECT_EQ(row[3].to_long(), 0);
        // The ID in column 4 must name a plan_nodes row whose node_kind is 0.
        EXPECT_EQ(db.scalar("SELECT node_kind FROM plan_nodes WHERE id = $1", {row[4]}).to_long(), 0)
            << "column 4 names a case file of the plan";
        EXPECT_EQ(row[5].type(), Variant::Type::Long);
        EXPECT_EQ(row[5].to_long(), kind);
    }
    // A set the size of the row count means no two rows share a register ID.
    EXPECT_EQ(ids.size(), std::size(kRegisterKinds));
    EXPECT_EQ(result->rows[0][0].to_string(), "Įsakymai veiklos klausimais");
    EXPECT_EQ(result->rows[12][0].to_string(), "Darbo sutartys");
}

TEST_F(StartupProcedures, ACompanyWithoutRegistersGetsAnEmptyResult) {
    const auto result = electronic_registers(2);
    // Even with no rows, the procedure answers an empty result set rather than none.
    ASSERT_TRUE(result.has_value()) << "a has-rows procedure always answers a result set";
    EXPECT_TRUE(result->rows.empty());
}

TEST_F(StartupProcedures, OnlyElectronicRegistersOnInTheYearAreListed) {
    // Kind 7 is switched off for the year and kind 8 is no longer electronic; both must drop out
    // of the list.
    change(
        "UPDATE register_years SET active = 0 WHERE register_id IN (SELECT id FROM registers WHERE kind = "
        "7)");
    change("UPDATE registers SET electronic = 0 WHERE kind = 8");
    // Kind 1 gets a popularity of 5 here, which the first row must then carry in column 3.
    change("UPDATE registers SET popularity = 5 WHERE kind = 1");

    const auto result = electronic_registers(kDemoCompanyId);
    ASSERT_TRUE(result.has_value());
    const std::vector<int> kinds = kinds_of(*result);
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 10, 32, 38, 39, 40, 44, 60}));
    EXPECT_EQ(result->rows[0][3].to_long(), 5);
}

TEST_F(StartupProcedures, BeforeThisYearsListIsOpenedTheLatestEarlierListServes) {
    // The new year's list is made when someone opens the register list; until
    // then the component must still start with last year's registers.
    change("UPDATE register_years SET year = $1", {year - 1});
    change(
        "INSERT INTO register_years (register_id, year, active)"
        " SELECT id, CAST($1 AS INTEGER), 1 FROM registers WHERE kind = 60",
        {year + 1});
    auto result = electronic_registers(kDemoCompanyId);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->rows.size(), std::size(kRegisterKinds));

    // Once this year has a list, that list alone counts.
    change(
        "INSERT INTO register_years (register_id, year, active)"
        " SELECT id, CAST($1 AS INTEGER), 1 FROM registers WHERE kind IN (1, 7)",
        {year});
    result = electronic_registers(kDemoCompanyId);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(kinds_of(*result), (std::vector<int>{1, 7}));
}

// The list number is passed as @Pogrupis_l, the item read by item_sql is passed as
// @Pagalbines_ID_l, and counter_sql reads its count back.
struct Counted {
    int list;
    const char* item_sql;     // the item to count
    const char* counter_sql;  // its count, $1 the item
};

TEST_F(StartupProcedures, ImportPopularityCountsOneUseOfTheItemOfItsList) {
    const Counted cases[] = {
        {21, "SELECT 1", "SELECT popularity FROM companies WHERE id = $1"},
        {17, "SELECT MIN(id) FROM employees", "SELECT popularity FROM employees WHERE id = $1"},
        {19, "SELECT MIN(id) FROM positions", "SELECT popularity FROM positions WHERE id = $1"},
        {22, "SELECT MIN(id) FROM projects", "SELECT popularity FROM projects WHERE id = $1"},
        {24, "SELECT MAX(id) FROM projects", "SELECT popularity FROM projects WHERE id = $1"},
        {29, "SELECT MIN(id) FROM document_types", "SELECT popularity FROM document_types WHERE id = $1"},
        {26, "SELECT MIN(id) FROM aux_items WHERE list_no = 26",
         "SELECT popularity FROM aux_items WHERE id = $1"},
        {27, "SELECT MIN(id) FROM aux_items WHERE list_no = 27",
         "SELECT popularity FROM aux_items WHERE id = $1"},
    };
    auto session = open();
    for (const Counted& c : cases) {
        SCOPED_TRACE("list " + std::to_string(c.list));
        // The item ID is read on a store connection of its own, before the procedure session
        // touches it.
        const Variant item = open_store().scalar(c.item_sql);
        // Two calls each add one use, so the count read back is 2 only if it started at 0.
        for (int i = 0; i < 2; ++i) {
            const auto result =
                session->call_procedure("prdok_Importo_populiarinimas",
                                        {param("@Pogrupis_l", c.list), param("@Pagalbines_ID_l", item)});
            EXPECT_FALSE(result.has_value()) << "execute only";
        }
        EXPECT_EQ(open_store().scalar(c.counter_sql, {item}).to_long(), 2);
    }
}

TEST_F(StartupProcedures, ImportPopularityCountsNothingForAnotherListOrAnUnknownItem) {
    const auto total = [&] {
        return open_store()
            .scalar(
                "SELECT (SELECT SUM(popularity) FROM aux_items) + (SELECT SUM(popularity) FROM employees)"
                " + (SELECT SUM(popularity) FROM companies) + (SELECT SUM(popularity) FROM projects)"
                " + (SELECT SUM(popularity) FROM positions) + (SELECT SUM(popularity) FROM document_types)")
            .to_long();
    };
    // This is the first auxiliary item of list 7.
    const int resolution = open_store().scalar("SELECT MIN(id) FROM aux_items WHERE list_no = 7").to_long();
    // The cases are list 7's item under list 26, list 7 with its own item, company ID 0 under list
    // 21, employee ID 99999 under list 17, and list -1.
    const std::pair<int, int> calls[] = {{26, resolution}, {7, resolution}, {21, 0}, {17, 99999}, {-1, 1}};
    auto session = open();
    for (const auto& [list, item] : calls)
        session->call_procedure("prdok_Importo_populiarinimas",
                                {param("@Pogrupis_l", list), param("@Pagalbines_ID_l", item)});
    // A total of 0 after all the calls means the demo starts with no counts and none of these
    // calls added one.
    EXPECT_EQ(total(), 0);
}

}  // namespace
}  // namespace velmora::store::testing
