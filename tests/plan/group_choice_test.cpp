// A group chosen in "Grupė" only shows that group: with a case file shown
// before, the choice of a group without case files starts no edit, and only
// the case file the clerk edits changes. On a store of the run's engine
// (pg.GroupChoice on the server).

#include <string>

#include "plan_fixture.h"
#include "support/test_store.h"

namespace velmora {
namespace {

struct GroupChoice : PlanWindow {
    testing::TestStore engine{kYear};

    GroupChoice() {
        data_values().mJungtis = std::make_shared<ado::Connection>(engine.connection_string());
        data_values().mJungtis->open();
        // Group 4 of 2024, without case files.
        store::Database db = engine.open();
        db.execute(
            "INSERT INTO plan_nodes (company_id, node_kind, number, index_text, title, sort_key, created_at)"
            " VALUES (1, 1, 4, '4', 'ES PROJEKTO DOKUMENTAI', '4', '')");
        db.execute(
            "INSERT INTO plan_years (node_id, year, active)"
            " SELECT id, 2024, 1 FROM plan_nodes WHERE index_text = '4' AND node_kind = 1");
    }
    // Every case file and group as stored, one line each.
    std::string plan() {
        const ado::Rowset rows = engine.open().query(
            "SELECT id, group_id, index_text, title, deleted_at FROM plan_nodes ORDER BY id");
        std::string out;
        for (const auto& row : rows.rows) {
            for (const auto& cell : row) out += cell.to_string() + "|";
            out += "\n";
        }
        return out;
    }
    std::string title_of(const std::string& index) {
        return engine.open()
            .scalar("SELECT title FROM plan_nodes WHERE index_text = $1 AND deleted_at = ''", {index})
            .to_string();
    }
};

// Case file 1.1, which registers use, is shown; then group 4 is chosen. The
// window stays out of edit mode: nothing takes a title, "Išsaugoti" is not
// there, the close box asks nothing and the plan is stored as it was.
TEST_F(GroupChoice, AGroupWithoutCaseFilesChosenAfterACaseFileStartsNoEdit) {
    const std::string before = plan();
    frm_reg_bylos& w = open();
    ASSERT_TRUE(user.choose(w.b_Grupe, 1)) << user.refusal();
    ASSERT_TRUE(user.choose_row(w.lv_Bylu_sarasas, "1.1.")) << user.refusal();
    ASSERT_TRUE(user.choose(w.b_Grupe, 4)) << user.refusal();
    EXPECT_EQ(w.z_Grupe.Caption(), "4.");
    EXPECT_FALSE(w.Redagavimas_tf);
    EXPECT_FALSE(w.m_Issaugoti.Visible());
    EXPECT_FALSE(user.type(w.t_Antraste, "Skundai")) << "the title takes nothing outside an entry";
    EXPECT_FALSE(user.click(w.m_Issaugoti));
    ASSERT_TRUE(user.close(w) || !w.Visible()) << user.refusal();
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(box_texts(), std::vector<std::string>{});
    EXPECT_EQ(plan(), before);
}

// After the same choices, the clerk goes back to group 1 and edits 1.6: its
// title alone changes, in its group under its index.
TEST_F(GroupChoice, OnlyTheCaseFileTheClerkEditsChanges) {
    frm_reg_bylos& w = open();
    ASSERT_TRUE(user.choose(w.b_Grupe, 1)) << user.refusal();
    ASSERT_TRUE(user.choose_row(w.lv_Bylu_sarasas, "1.1.")) << user.refusal();
    ASSERT_TRUE(user.choose(w.b_Grupe, 4)) << user.refusal();
    ASSERT_TRUE(user.choose(w.b_Grupe, 1)) << user.refusal();
    ASSERT_TRUE(user.choose_row(w.lv_Bylu_sarasas, "1.6.")) << user.refusal();
    std::string expected = plan();
    const std::string old_title = title_of("1.6");
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, " ir skundai")) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Issaugoti)) << user.refusal();
    EXPECT_FALSE(w.Redagavimas_tf);
    const std::size_t at = expected.find("|1.6|" + old_title + "|");
    ASSERT_NE(at, std::string::npos) << expected;
    expected.replace(at, old_title.size() + 6, "|1.6|" + w.t_Antraste.Text() + "|");
    EXPECT_NE(w.t_Antraste.Text(), old_title);
    EXPECT_EQ(plan(), expected);
    EXPECT_EQ(box_texts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace velmora
