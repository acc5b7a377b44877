// An administrator editing a case file of the plan by keys on a real X
// display: what was typed stays in the fields until it is saved.

#include "on_x.h"
#include "plan/plan_window.h"

namespace velmora {
namespace {

struct PlanEdit : OnX {
    // Looked up by name on each call, so every helper acts on the same plan window the test shows.
    frm_reg_bylos& plan() { return window_named<frm_reg_bylos>("frm_reg_bylos"); }
    void edit_case_file(const std::string& title) {
        // An ASSERT inside a void helper ends only the helper; the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(edit_row(plan(), plan().lv_Bylu_sarasas, title));
    }
    void retype(ui::Control& field, const std::string& text) {
        // Ctrl+A selects the field's whole text first, so the typed text replaces it instead of
        // being added to it.
        click(field);
        key("ctrl+a");
        type(text);
    }
    void save() {
        click(plan().m_Issaugoti);
        // Saving is done once editing has ended and no message box is left open; on timeout the
        // boxes seen so far are printed.
        ASSERT_TRUE(wait_until([&] { return !plan().Redagavimas_tf && !QApplication::activeModalWidget(); }))
            << ::testing::PrintToString(boxes);
    }
    std::string title_at(const std::string& index) {
        // Only live rows count: a row whose deleted_at is not empty is ignored.
        return sql("SELECT title FROM plan_nodes WHERE index_text = $1 AND deleted_at = ''", {index})
            .to_string();
    }
};

TEST_F(PlanEdit, TabOutOfTheLastFieldKeepsWhatWasTypedAndGoesToTheIndex) {
    auto& plan = window_named<frm_reg_bylos>("frm_reg_bylos");
    plan.Show();
    ASSERT_NE(shown(plan), nullptr);
    ASSERT_TRUE(edit_row(plan, plan.lv_Bylu_sarasas, "Įgaliojimai"));

    const std::string title = "Įgaliojimai ir sutikimai", person = "Jonas Jonaitis";
    click(plan.t_Antraste);
    key("ctrl+a");
    type(title);
    click(plan.b_Atsakingas);
    key("ctrl+a");
    type(person);
    ASSERT_TRUE(wait_until([&] { return plan.b_Atsakingas.Text() == person; })) << plan.b_Atsakingas.Text();
    // b_Atsakingas is the last field; the wait lets focus settle before it is compared with the
    // index field.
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
    // The responsible person is not kept on the node itself but through its responsible_item_id
    // row in aux_items.
    EXPECT_EQ(sql("SELECT a.text FROM plan_nodes n JOIN aux_items a ON a.id = n.responsible_item_id"
                  " WHERE n.title = $1 AND n.deleted_at = ''",
                  {title})
                  .to_string(),
              person);
}

TEST_F(PlanEdit, ARenumberedCaseFileIsTheOneChosenAndTheNextEditChangesIt) {
    auto& w = plan();
    w.Show();
    ASSERT_NE(shown(w), nullptr);
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return w.Naujas_tf; }));
    // Two new case files, 1.7 and 1.8; the first then goes after the second.
    for (const char* index : {"1.7", "1.8"}) {
        // index is a const char*, so it is compared as a std::string: "1.7" gets "Skundai" and
        // "1.8" gets "Prašymai".
        retype(w.t_Antraste, index == std::string("1.7") ? "Skundai" : "Prašymai");
        click(w.m_Issaugoti);
        ASSERT_TRUE(wait_until([&] {
            // The title found under the index in the database shows that this save went through.
            return !title_at(index).empty() && !QApplication::activeModalWidget();
        })) << index;
    }
    click(w.m_Atsaukti);
    ASSERT_TRUE(wait_until([&] { return !w.Naujas_tf; }));

    edit_case_file("Skundai");
    // Only the last part of the index is typed: "9" under parent "1" is stored as "1.9" and listed
    // as "1.9.".
    retype(w.t_Indeksas, "9");
    save();
    EXPECT_EQ(title_at("1.9"), "Skundai");
    ASSERT_NE(w.lv_Bylu_sarasas.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Bylu_sarasas.SelectedItem()->Text(), "1.9.") << "the renumbered case file stays chosen";
    EXPECT_EQ(w.t_Antraste.Text(), "Skundai");
    EXPECT_EQ(w.t_Indeksas.Text(), "9");
    picture("plan-renumbered");

    // The next edit, begun without another click, is of that case file.
    const std::size_t seen = boxes.size();
    click(w.m_Redaguoti);
    ASSERT_TRUE(wait_until([&] { return w.Redagavimas_tf; }));
    retype(w.t_Antraste, "Skundai ir prašymai");
    save();
    EXPECT_EQ(title_at("1.9"), "Skundai ir prašymai");
    // "1.8" keeps its title, so the edit reached only the renumbered case file.
    EXPECT_EQ(title_at("1.8"), "Prašymai");
    EXPECT_EQ(boxes.size(), seen) << ::testing::PrintToString(boxes);
}

}  // namespace
}  // namespace velmora
