// The auxiliary-list editor over the register list, used by an administrator
// by keys and clicks on a real X display: what is typed is what is stored,
// and no item is ever left empty.

#include "on_x.h"
#include "registers/aux_list_editor.h"
#include "registers/register_list_window.h"

namespace velmora {
namespace {

struct ListEditor : OnX {
    std::string text_of(std::int32_t id) {
        return sql("SELECT text FROM aux_items WHERE id = $1", {id}).to_string();
    }
    std::int32_t id_of(const std::string& text) {
        return static_cast<std::int32_t>(
            sql("SELECT id FROM aux_items WHERE list_no = 13 AND text = $1", {text}).to_long());
    }
};

TEST_F(ListEditor, TypedTextSurvivesTabThroughThePageBoxAndAnEmptiedItemIsRefused) {
    auto& list = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    list.Show();
    ASSERT_NE(shown(list), nullptr);
    click(list.m_Redaguoti);
    ASSERT_TRUE(wait_until([&] { return list.Redagavimas_tf; }));
    click(list.z_Atsakingas);
    auto& editor = window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines");
    ASSERT_TRUE(wait_until([&] { return editor.Visible(); }));
    ASSERT_TRUE(placed(shown(editor)));  // aimed once the window manager has put it where it stays

    // A new item typed, then Tab on through the page box and the filter box.
    click(editor.m_Nauja);
    ASSERT_TRUE(wait_until([&] { return editor.Nauja_tf && editor.ActiveControl() == &editor.t_Tekstas; }));
    type("personalo skyrius");
    key("Tab");
    ASSERT_TRUE(wait_until([&] { return editor.ActiveControl() == &editor.t_Pogrupio_numeris; }));
    key("Tab");
    ASSERT_TRUE(wait_until([&] { return editor.ActiveControl() != &editor.t_Pogrupio_numeris; }));
    EXPECT_EQ(editor.t_Tekstas.Text(), "personalo skyrius") << "the page shown again keeps the typed text";
    picture("list-editor-tab-through-the-page-box");
    click(editor.m_Issaugoti);
    ASSERT_TRUE(wait_until([&] { return !editor.Nauja_tf; }));
    const std::int32_t id = id_of("Personalo skyrius");
    ASSERT_GT(id, 0);

    // The item emptied in an edit: told, edit mode stays, the store keeps its text.
    ASSERT_TRUE(click_row_showing(editor.lv_Sarasas, "Personalo skyrius"));
    click(editor.m_Redaguoti);
    ASSERT_TRUE(wait_until([&] { return editor.Redaguojama_tf; }));
    click(editor.t_Tekstas);
    key("ctrl+a");
    key("BackSpace");
    ASSERT_TRUE(wait_until([&] { return editor.t_Tekstas.Text().empty(); }));
    const std::size_t seen = boxes.size();
    click(editor.m_Issaugoti);
    ASSERT_TRUE(wait_until([&] { return boxes.size() > seen && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(boxes.back().starts_with("Tuščias teksto laukelis")) << boxes.back();
    EXPECT_TRUE(editor.Redaguojama_tf);
    EXPECT_EQ(text_of(id), "Personalo skyrius");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items WHERE text_key = ''").to_long(), 0);

    click(editor.m_Atsaukti);
    ASSERT_TRUE(wait_until([&] { return !editor.Redaguojama_tf; }));
    click(editor.m_Uzdaryti);
    ASSERT_TRUE(wait_until([&] { return !editor.Visible(); }));
}

}  // namespace
}  // namespace velmora
