// Tab on the Qt face walks the window's tab order through every input a
// person can use in that mode, the record number and the case index included
// where they can be edited.

#include <QApplication>
#include <set>

#include "on_the_qt_face.h"

namespace velmora {
namespace {

bool can_take_focus(const ui::Control& c) {
    return c.TabStop() && c.takes_focus() && c.effective_visible() && c.effective_enabled();
}

// Presses Tab in the widget that has Qt's focus as often as the window has
// controls, and answers which controls of the model got the focus.
std::set<const ui::Control*> tab_through(ui::qt::Renderer& renderer, ui::Form& f) {
    std::set<const ui::Control*> reached;
    for (std::size_t i = 0; i < f.tab_order().size(); ++i) {
        renderer.sync();
        QWidget* focused = QApplication::focusWidget();
        if (!focused) break;
        QTest::keyClick(focused, Qt::Key_Tab);
        if (f.ActiveControl()) reached.insert(f.ActiveControl());
    }
    return reached;
}

TEST_F(OnTheQtFace, TabReachesEveryInputOfTheModeInEveryKind) {
    frm_reg_Registras& w = open();
    for (const std::int32_t kind : {1, 7, 10, 40, 60}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        switch_to(kind);
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
        ASSERT_TRUE(user.click(w.m_Redaguoti));
        ASSERT_TRUE(w.Redagavimas_tf);
        std::set<const ui::Control*> before;
        for (ui::Control* c : w.tab_order())
            if (can_take_focus(*c)) before.insert(c);
        const auto reached = tab_through(renderer, w);
        for (const ui::Control* c : before)
            if (can_take_focus(*c)) {
                EXPECT_TRUE(reached.count(c)) << c->control_key() << " is never reached";
            }
        // The structured number's box and the case index are inputs here.
        if (kind != 7) {
            EXPECT_TRUE(before.count(&w.t_Iraso_numeris));
        }
        EXPECT_TRUE(before.count(&w.b_Bylos_numeris));
        ASSERT_TRUE(user.click(w.m_Atsaukti));
    }
}

}  // namespace
}  // namespace velmora
