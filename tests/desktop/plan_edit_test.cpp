// An administrator editing a case file of the plan by keys on a real X
// display: what was typed stays in the fields until it is saved.

#include "on_x.h"
#include "plan/plan_window.h"

namespace velmora {
namespace {

struct PlanEdit : OnX {};

TEST_F(PlanEdit, TabOutOfTheLastFieldKeepsWhatWasTypedAndGoesToTheIndex) {
    auto& plan = window_named<frm_reg_bylos>("frm_reg_bylos");
    plan.Show();
    ASSERT_NE(shown(plan), nullptr);
    ASSERT_TRUE(click_row_showing(plan.lv_Bylu_sarasas, "Įgaliojimai"));
    click(plan.m_Redaguoti);
    ASSERT_TRUE(wait_until([&] { return plan.Redagavimas_tf; }));

    const std::string title = "Įgaliojimai ir sutikimai", person = "Jonas Jonaitis";
    click(plan.t_Antraste);
    key("ctrl+a");
    type(title);
    click(plan.b_Atsakingas);
    key("ctrl+a");
    type(person);
    ASSERT_TRUE(wait_until([&] { return plan.b_Atsakingas.Text() == person; })) << plan.b_Atsakingas.Text();
    key("Tab");
    ASSERT_TRUE(wait_until([&] { return plan.ActiveControl() != &plan.b_Atsakingas; }));
    EXPECT_EQ(plan.ActiveControl(), &plan.t_Indeksas);
    EXPECT_EQ(plan.t_Antraste.Text(), title);
    EXPECT_EQ(plan.b_Atsakingas.Text(), person);
    EXPECT_TRUE(plan.Redagavimas_tf);
    picture("plan-tab-out-of-the-last-field");

    click(plan.m_Issaugoti);
    ASSERT_TRUE(wait_until([&] { return !plan.Redagavimas_tf && !QApplication::activeModalWidget(); }))
        << ::testing::PrintToString(boxes);
    EXPECT_EQ(sql("SELECT a.text FROM plan_nodes n JOIN aux_items a ON a.id = n.responsible_item_id"
                  " WHERE n.title = $1 AND n.deleted_at = ''",
                  {title})
                  .to_string(),
              person);
}

}  // namespace
}  // namespace velmora
