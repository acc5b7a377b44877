// The auxiliary-list editor, used by an administrator by keys and clicks on a
// real X display: it stays in front of the window that opened it; what is
// typed is what is stored, and no item is ever left empty.

#include <QComboBox>

#include <sstream>

#include "contracts/contract_editor.h"
#include "data/contract_values.h"
#include "on_x.h"
#include "registers/aux_list_editor.h"
#include "registers/register_list_window.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct ListEditor : OnX {
    // The window the person sees at the middle of the editor's frame.
    QWidget* in_front_of(const QWidget* editor) {
        settled();
        return QApplication::topLevelAt(editor->frameGeometry().center());
    }
    // What the desktop is told of a window: its WM_TRANSIENT_FOR and _NET_WM_STATE.
    std::string desktop_hints(QWidget* w) {
        const auto r =
            shell::run({"xprop", "-id", std::to_string(w->winId()), "WM_TRANSIENT_FOR", "_NET_WM_STATE"});
        return r.output;
    }
    std::string text_of(std::int32_t id) {
        return sql("SELECT text FROM aux_items WHERE id = $1", {id}).to_string();
    }
    std::int32_t id_of(const std::string& text) {
        return static_cast<std::int32_t>(
            sql("SELECT id FROM aux_items WHERE list_no = 13 AND text = $1", {text}).to_long());
    }
    frm_reg_Pagalbines& editor() { return window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines"); }
    // The contract editor on its own, as the start-up's window 4 opens it, in edit mode.
    frm_reg_Darbo_sutartis& contract_in_edit() {
        auto& contract = window_named<frm_reg_Darbo_sutartis>("frm_reg_Darbo_sutartis");
        contract.Show(ui::vbModeless);
        EXPECT_TRUE(placed(shown(contract)));
        click(contract.m_Redaguoti);
        EXPECT_TRUE(wait_until([&] { return contract_values().mDS_redaguojama; }));
        return contract;
    }
    // Whether the X server shows the window now.
    static bool viewable(const QWidget* w) {
        const auto r = shell::run({"xwininfo", "-id", std::to_string(w->winId())});
        return r.output.find("Map State: IsViewable") != std::string::npos;
    }
    // "Uždaryti" pressed in the editor, its opener looked at each time round
    // while the box "Pakeitimai sąraše..." waits, until it was seen there a
    // few times; the box is answered then. What was seen, once the editor
    // has gone and the opener is enabled again.
    std::vector<std::string> opener_while_the_box_waits(const ui::Form& opener) {
        QWidget* window = shown(opener);
        std::vector<std::string> seen;
        answer_boxes = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->text().startsWith(QStringLiteral("Pakeitimai sąraše")) || answer_boxes) return;
            if (!box->windowHandle() || !box->windowHandle()->isExposed()) return;
            seen.push_back(std::string(opener.Visible() ? "" : "hidden ") +
                           (window->isVisible() ? "" : "unshown ") +
                           (viewable(window) ? "viewable" : "unmapped"));
            if (seen.size() >= 4) answer_boxes = true;
        });
        watch.start(30);
        click(editor().m_Uzdaryti);
        EXPECT_TRUE(wait_until([&] { return !editor().Visible() && opener.Enabled() && answer_boxes; }));
        EXPECT_TRUE(wait_until([&] { return !QApplication::activeModalWidget(); }));
        answer_boxes = true;
        return seen;
    }
};

// Opened over the maximised registration window, the editor stays in front
// of it when the clerk clicks the window beside it, and takes the next click.
TEST_F(ListEditor, AClickOnTheRegistrationWindowLeavesTheEditorInFront) {
    frm_reg_Registras& w = open();
    QWidget* window = shown(w);
    ASSERT_TRUE(window && wait_until([&] { return window->isMaximized(); }) && placed(window));
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    click_caption(w.f_Pastabos);
    auto& editor = window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines");
    ASSERT_TRUE(wait_until([&] { return editor.Visible(); }));
    QWidget* shown_editor = shown(editor);
    ASSERT_TRUE(shown_editor && placed(shown_editor));
    ASSERT_EQ(in_front_of(shown_editor), shown_editor);

    // The document list's empty rows, below the editor.
    const QRect list = on_screen(w.lv_Sarasas)->geometry();
    const QPoint beside =
        on_screen(w.lv_Sarasas)->parentWidget()->mapToGlobal(list.bottomLeft() + QPoint(20, -20));
    ASSERT_FALSE(shown_editor->frameGeometry().contains(beside));
    ASSERT_TRUE(clicked_at(beside));
    const std::string shot = picture("list-editor-after-a-click-beside-it");
    EXPECT_EQ(in_front_of(shown_editor), shown_editor) << shot;
    EXPECT_TRUE(editor.Visible());
    click(editor.m_Uzdaryti);
    EXPECT_TRUE(wait_until([&] { return !editor.Visible() && w.Enabled(); }));
}

// An attachment typed in the editor opened by F2 in "Priedai": the clerk
// goes on to "Pastabos" in the window beside it and presses F2 there. The
// editor asks first; "Taip" stores the attachment among the attachments, and
// only then does the editor show the notes.
TEST_F(ListEditor, F2InAnotherFieldOverATypedItemAsksAndSavesItIntoItsOwnList) {
    frm_reg_Registras& w = open();
    QWidget* window = shown(w);
    ASSERT_TRUE(window && wait_until([&] { return window->isMaximized(); }) && placed(window));
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    click(w.b_Priedas(1));
    ASSERT_TRUE(wait_until([&] { return w.ActiveControl() == &w.b_Priedas(1); }));
    key("F2");
    auto& editor = window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines");
    ASSERT_TRUE(wait_until([&] { return editor.Visible(); }));
    ASSERT_TRUE(placed(shown(editor)));
    ASSERT_NE(editor.Caption().find("PRIEDAI"), std::string::npos) << editor.Caption();
    click(editor.m_Nauja);
    ASSERT_TRUE(wait_until([&] { return editor.Nauja_tf && editor.ActiveControl() == &editor.t_Tekstas; }));
    type("sutarties kopija");
    ASSERT_TRUE(wait_until([&] { return editor.t_Tekstas.Text() == "sutarties kopija"; }));

    click(w.b_Pastabos);
    ASSERT_TRUE(wait_until([&] { return w.ActiveControl() == &w.b_Pastabos; }));
    const std::size_t seen = boxes.size();
    key("F2");
    ASSERT_TRUE(wait_until([&] { return editor.Caption().find("PASTABOS") != std::string::npos; }))
        << picture("list-editor-f2-over-a-typed-item");
    ASSERT_GT(boxes.size(), seen);
    EXPECT_TRUE(boxes[seen].starts_with("Išsaugoti pakeitimus?")) << boxes[seen];
    EXPECT_EQ(sql("SELECT list_no FROM aux_items WHERE text = 'Sutarties kopija'").to_long(), 2);
    EXPECT_FALSE(editor.Nauja_tf);
    // The attachments' field offers it at once, on the screen too.
    auto* attachments = qobject_cast<QComboBox*>(on_screen(w.b_Priedas(1)));
    ASSERT_NE(attachments, nullptr);
    EXPECT_TRUE(wait_until([&] { return attachments->findText(QStringLiteral("Sutarties kopija")) >= 0; }))
        << picture("list-editor-saved-item-not-offered");
    click(editor.m_Uzdaryti);
    EXPECT_TRUE(wait_until([&] { return !editor.Visible(); }));
}

// Opened over the register list, which waits for it, the editor is the
// desktop's modal dialog of that window: a click on the list leaves it in
// front, and closing it gives the list back.
TEST_F(ListEditor, OverTheRegisterListTheEditorIsItsModalDialog) {
    auto& list = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    list.Show();
    QWidget* shown_list = shown(list);
    ASSERT_TRUE(shown_list && placed(shown_list));
    click(list.m_Redaguoti);
    ASSERT_TRUE(wait_until([&] { return list.Redagavimas_tf; }));
    click(list.z_Laikotarpis);
    auto& editor = window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines");
    ASSERT_TRUE(wait_until([&] { return editor.Visible() && !list.Enabled(); }));
    QWidget* shown_editor = shown(editor);
    ASSERT_TRUE(shown_editor && placed(shown_editor));
    const std::string hints = desktop_hints(shown_editor);
    std::ostringstream list_id;
    list_id << "0x" << std::hex << shown_list->winId();
    EXPECT_NE(hints.find("window id # " + list_id.str()), std::string::npos) << hints;
    EXPECT_NE(hints.find("_NET_WM_STATE_MODAL"), std::string::npos) << hints;

    const QRect around = shown_editor->frameGeometry().adjusted(-20, -20, 20, 20);
    QPoint beside = shown_list->mapToGlobal(QPoint(20, shown_list->height() - 20));
    ASSERT_FALSE(around.contains(beside));
    ASSERT_TRUE(clicked_at(beside));
    const std::string shot = picture("list-editor-after-a-click-on-the-register-list");
    EXPECT_EQ(in_front_of(shown_editor), shown_editor) << shot;
    click(editor.m_Uzdaryti);
    EXPECT_TRUE(wait_until([&] { return !editor.Visible() && list.Enabled() && list.Redagavimas_tf; }));
    click(list.m_Atsaukti);
    EXPECT_TRUE(wait_until([&] { return !list.Redagavimas_tf; }));
}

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
    // Answered: the editor, modal over the register list, is what is modal.
    ASSERT_TRUE(wait_until([&] {
        return boxes.size() > seen && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }));
    EXPECT_TRUE(boxes.back().starts_with("Tuščias teksto laukelis")) << boxes.back();
    EXPECT_TRUE(editor.Redaguojama_tf);
    EXPECT_EQ(text_of(id), "Personalo skyrius");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items WHERE text_key = ''").to_long(), 0);

    click(editor.m_Atsaukti);
    ASSERT_TRUE(wait_until([&] { return !editor.Redaguojama_tf; }));
    click(editor.m_Uzdaryti);
    ASSERT_TRUE(wait_until([&] { return !editor.Visible(); }));
}

// Closing the editor hands its list back under the box "Pakeitimai sąraše
// matysis...": the window that opened it stays on the screen behind the box,
// as the registration window and as the contract editor.
TEST_F(ListEditor, ItsOpenerStaysOnTheScreenWhileTheClosingBoxWaits) {
    const std::vector<std::string> on_screen_throughout(4, "viewable");
    {
        SCOPED_TRACE("registration window");
        frm_reg_Registras& w = open();
        ASSERT_TRUE(placed(shown(w)));
        click(w.v_Nauja);
        ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
        click_caption(w.f_Pastabos);
        ASSERT_TRUE(wait_until([&] { return editor().Visible(); }));
        ASSERT_TRUE(placed(shown(editor())));
        EXPECT_EQ(opener_while_the_box_waits(w), on_screen_throughout) << ::testing::PrintToString(boxes);
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
        click(w.m_Atsaukti);
        ASSERT_TRUE(wait_until([&] { return !record_values(w).Naujas_irasas_tf; }));
    }
    {
        SCOPED_TRACE("contract editor");
        frm_reg_Darbo_sutartis& contract = contract_in_edit();
        click(contract.b_DS_tipas);
        ASSERT_TRUE(wait_until([&] { return contract.ActiveControl() == &contract.b_DS_tipas; }));
        key("F2");
        ASSERT_TRUE(wait_until([&] { return editor().Visible(); }));
        ASSERT_TRUE(placed(shown(editor())));
        EXPECT_EQ(opener_while_the_box_waits(contract), on_screen_throughout)
            << ::testing::PrintToString(boxes);
        contract_values().mDS_redaguojama = false;  // lets the editor go at the end
    }
}

// "Sutarties tipas" emptied, its list's editor opened by F2, a type added
// there and the editor closed with nothing chosen: the field stays empty and
// offers the new type, which it takes only when the clerk picks it.
TEST_F(ListEditor, AnEmptiedContractTypeStaysEmptyWhenItsEditorCloses) {
    frm_reg_Darbo_sutartis& contract = contract_in_edit();
    click(contract.b_DS_tipas);
    ASSERT_TRUE(wait_until([&] { return contract.ActiveControl() == &contract.b_DS_tipas; }));
    key("ctrl+a");
    key("BackSpace");
    ASSERT_TRUE(wait_until([&] { return contract.b_DS_tipas.Text().empty(); }));
    key("F2");
    ASSERT_TRUE(wait_until([&] { return editor().Visible(); }));
    ASSERT_TRUE(placed(shown(editor())));
    click(editor().m_Nauja);
    ASSERT_TRUE(
        wait_until([&] { return editor().Nauja_tf && editor().ActiveControl() == &editor().t_Tekstas; }));
    type("sezonine");
    ASSERT_TRUE(wait_until([&] { return editor().t_Tekstas.Text() == "sezonine"; }));
    click(editor().m_Issaugoti);
    ASSERT_TRUE(wait_until([&] { return !editor().Nauja_tf; }));
    const std::size_t seen = boxes.size();
    click(editor().m_Uzdaryti);
    ASSERT_TRUE(wait_until([&] { return !editor().Visible() && contract.Enabled() && boxes.size() > seen; }));
    ASSERT_TRUE(wait_until([&] { return !QApplication::activeModalWidget(); }));

    auto* type_box = qobject_cast<QComboBox*>(on_screen(contract.b_DS_tipas));
    ASSERT_NE(type_box, nullptr);
    EXPECT_EQ(contract.b_DS_tipas.Text(), "") << picture("contract-type-after-its-editor");
    EXPECT_EQ(contract.b_DS_tipas.ListIndex(), -1);
    EXPECT_EQ(type_box->currentText().toStdString(), "");
    EXPECT_GE(type_box->findText(QStringLiteral("Sezonine")), 0) << "the new type is offered";
    contract_values().mDS_redaguojama = false;  // lets the editor go at the end
}

}  // namespace
}  // namespace velmora
