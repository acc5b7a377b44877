// An administrator who empties a field on an auxiliary list during an edit
// and leaves it by Tab: the list gains no empty item, the field stays empty
// and the saved row names no item, on a real X display.

#include "on_x.h"
#include "plan/plan_window.h"
#include "registers/aux_list_editor.h"
#include "registers/register_list_window.h"

namespace velmora {
namespace {

// Fixture shared by the three tests below: a count of auxiliary items with an empty text key, and
// the keystrokes that empty a combo and leave it.
struct EmptiedField : OnX {
    // An item with an empty key is what leaving an emptied box would register, so each test
    // expects this count to stay 0.
    long empty_items() { return sql("SELECT COUNT(*) FROM aux_items WHERE text_key = ''").to_long(); }
    // The person's emptying: into the box, everything chosen, erased, Tab.
    void empty_and_leave(ui::Form& f, ui::ComboBox& box) {
        // Each step waits for its effect before the next key, so no keystroke lands in another
        // control; ctrl+a then BackSpace erases the text whatever its length.
        click(box);
        ASSERT_TRUE(wait_until([&] { return f.ActiveControl() == &box; }));
        key("ctrl+a");
        key("BackSpace");
        ASSERT_TRUE(wait_until([&] { return box.Text().empty(); })) << box.Text();
        // Leaving by Tab is the path under test; the wait confirms that focus really moved off the
        // box before anything is checked.
        key("Tab");
        ASSERT_TRUE(wait_until([&] { return f.ActiveControl() != &box; }));
    }
};

TEST_F(EmptiedField, ACaseFilesTermEmptiedByTabIsNoItemAndSavesAsNone) {
    struct Case {
        const char* field;
        // A pointer to member lets one loop pick each box from the same window.
        ui::ComboBox frm_reg_bylos::*box;
        const char* column;
    };
    const Case cases[] = {{"term", &frm_reg_bylos::b_Terminas, "term_item_id"},
                          {"legal act", &frm_reg_bylos::b_Teises_aktas, "legal_act_item_id"},
                          {"responsible", &frm_reg_bylos::b_Atsakingas, "responsible_item_id"}};
    auto& plan = window_named<frm_reg_bylos>("frm_reg_bylos");
    plan.Show();
    ASSERT_NE(shown(plan), nullptr);
    // The total before is compared after the loop, so no item of any text may appear across all
    // the emptyings and saves.
    const long before = sql("SELECT COUNT(*) FROM aux_items").to_long();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The edit is started again for each case, because saving ends it.
        ASSERT_TRUE(edit_row(plan, plan.lv_Bylu_sarasas, "Gauti dokumentai"));
        ui::ComboBox& box = plan.*c.box;
        empty_and_leave(plan, box);
        EXPECT_EQ(empty_items(), 0) << "an emptied box registers nothing";
        EXPECT_EQ(box.Text(), "") << "no other item takes the emptied box's place";
        click(plan.m_Issaugoti);
        ASSERT_TRUE(wait_until([&] { return !plan.Redagavimas_tf; }));
        // A saved id of 0 means the row names no item.
        EXPECT_EQ(sql(std::string("SELECT ") + c.column +
                      " FROM plan_nodes WHERE title = 'Gauti dokumentai' AND deleted_at = ''")
                      .to_long(),
                  0);
    }
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items").to_long(), before);
    picture("plan-emptied-fields");
}

TEST_F(EmptiedField, ARegistersPeriodOrResponsibleEmptiedByTabIsNoItemAndSavesAsNone) {
    struct Case {
        const char* field;
        ui::ComboBox frm_reg_Registru_sarasas::*box;
        const char* column;
    };
    const Case cases[] = {{"period", &frm_reg_Registru_sarasas::b_Laikotarpis, "period_item_id"},
                          {"responsible", &frm_reg_Registru_sarasas::b_Atsakingas, "responsible_item_id"}};
    auto& list = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    list.Show();
    ASSERT_NE(shown(list), nullptr);
    // The register's name is read from the database, so its row is found whatever it is called.
    const std::string name = sql("SELECT name FROM registers WHERE number = 2").to_string();
    const long before = sql("SELECT COUNT(*) FROM aux_items").to_long();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(click_row_showing(list.lv_Sarasas, name));
        click(list.m_Redaguoti);
        ASSERT_TRUE(wait_until([&] { return list.Redagavimas_tf; }));
        ui::ComboBox& box = list.*c.box;
        empty_and_leave(list, box);
        EXPECT_EQ(empty_items(), 0) << "an emptied box registers nothing";
        EXPECT_EQ(box.Text(), "") << "no other item takes the emptied box's place";
        click(list.m_Issaugoti);
        // The wait also requires that no modal dialog is open, so a message box raised by saving
        // keeps the save from counting as done.
        ASSERT_TRUE(wait_until([&] { return !list.Redagavimas_tf && !QApplication::activeModalWidget(); }))
            << ::testing::PrintToString(boxes);
        EXPECT_EQ(sql(std::string("SELECT ") + c.column + " FROM registers WHERE number = 2").to_long(), 0);
    }
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items").to_long(), before);
    picture("register-list-emptied-fields");
}

// Adding an item through the list editor refreshes the term list; the emptied box must not take
// that list's first item.
TEST_F(EmptiedField, AnEmptiedTermStaysEmptyAfterTheListEditorAddsAnItem) {
    auto& plan = window_named<frm_reg_bylos>("frm_reg_bylos");
    plan.Show();
    ASSERT_NE(shown(plan), nullptr);
    ASSERT_TRUE(edit_row(plan, plan.lv_Bylu_sarasas, "Gauti dokumentai"));
    empty_and_leave(plan, plan.b_Terminas);

    // The term list's editor opened from the field's caption, an item added, closed.
    click(plan.z_Terminas);
    auto& editor = window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines");
    ASSERT_TRUE(wait_until([&] { return editor.Visible(); }));
    ASSERT_NE(shown(editor), nullptr);
    click(editor.m_Nauja);
    ASSERT_TRUE(wait_until([&] { return editor.Nauja_tf && editor.ActiveControl() == &editor.t_Tekstas; }));
    type("3 m.");
    click(editor.m_Issaugoti);
    ASSERT_TRUE(wait_until([&] { return !editor.Nauja_tf; }));
    click(editor.m_Uzdaryti);
    // The plan window becomes enabled again only once the editor has closed.
    ASSERT_TRUE(wait_until([&] { return !editor.Visible() && plan.Enabled(); }));

    EXPECT_EQ(plan.b_Terminas.Text(), "") << "the list's first item does not slip into the emptied box";
    click(plan.m_Issaugoti);
    ASSERT_TRUE(wait_until([&] { return !plan.Redagavimas_tf; }));
    EXPECT_EQ(sql("SELECT term_item_id FROM plan_nodes WHERE title = 'Gauti dokumentai' AND deleted_at = ''")
                  .to_long(),
              0);
    picture("plan-emptied-term-after-the-list-editor");
}

}  // namespace
}  // namespace velmora
