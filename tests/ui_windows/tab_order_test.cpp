// Tab on the Qt face walks the window's tab order through every input a
// person can use in that mode, the record number included where it can be
// edited.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <set>
#include <type_traits>

#include "on_the_qt_face.h"
#include "platform/ui/input.h"
#include "registration/kind_numbers.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// Presses Tab in the widget that has Qt's focus as often as the window has
// controls, and answers which controls of the model got the focus.
std::set<const ui::Control*> tab_through(ui::qt::Renderer& renderer, ui::Form& f) {
    std::set<const ui::Control*> reached;
    renderer.sync();
    // Where the window has no focused widget (the one focused was hidden by the
    // mode change), the person clicks into its first input, as one would.
    if (!QApplication::focusWidget()) {
        for (ui::Control* c : f.tab_order())
            if (ui::input::tab_reaches(*c)) {
                if (QWidget* w = renderer.widget(*c)) {
                    w->activateWindow();
                    w->setFocus(Qt::MouseFocusReason);
                }
                break;
            }
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 5000))
            << "the window never took the focus";
    }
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
    int walked = 0;
    for (const std::int32_t kind : store::kRegisterKinds) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        switch_to(kind);
        if (w.lv_Sarasas.ListItems().Count() == 0) continue;  // nothing to edit in the demo's year
        ++walked;
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
        ASSERT_TRUE(user.click(w.m_Redaguoti));
        ASSERT_TRUE(record_values(w).Redagavimas_tf);
        std::set<const ui::Control*> before;
        for (ui::Control* c : w.tab_order())
            if (ui::input::tab_reaches(*c)) before.insert(c);
        const auto reached = tab_through(renderer, w);
        for (const ui::Control* c : before)
            if (ui::input::tab_reaches(*c)) {
                EXPECT_TRUE(reached.count(c)) << c->control_key() << " is never reached";
            }
        // The structured number's box is an input here.
        if (kind != registration::kGaunami_dokumentai && kind != registration::kSiunciami_dokumentai &&
            kind != registration::kTiekimo_sutartys) {
            EXPECT_TRUE(before.count(&w.t_Iraso_numeris));
        }
        ASSERT_TRUE(user.click(w.m_Atsaukti));
    }
    EXPECT_GE(walked, 3);
}

// The plan's group combo on the screen, by keys alone: the arrows choose, and
// Alt+Down opens Qt's list, where Down and Enter pick as the mouse picks and
// Escape closes it; typed keys choose nothing.
TEST_F(OnTheQtFace, TheKeysChooseAGroupAsTheMouseDoes) {
    auto& w = window_named<frm_reg_bylos>("frm_reg_bylos");
    w.Show();
    renderer.sync();
    auto* combo = qobject_cast<QComboBox*>(renderer.widget(w.b_Grupe));
    ASSERT_NE(combo, nullptr);
    ASSERT_GE(w.b_Grupe.ListCount(), 4);
    const auto shown = [&] {
        return w.z_Grupe.Caption() + " " + std::to_string(w.lv_Bylu_sarasas.ListItems().Count());
    };
    // What a pick with the driver's mouse shows, per item.
    std::vector<std::string> picked;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(user.choose(w.b_Grupe, i)) << user.refusal();
        picked.push_back(shown());
    }
    ASSERT_TRUE(user.choose(w.b_Grupe, 0));
    renderer.sync();

    // The keyboard types into the widget that has the focus. A group chosen
    // shows its case files and leaves the focus in the combo, so that the
    // next arrow chooses the next group; the person comes to the combo by
    // clicking it, which opens its list, and closing that with Escape.
    const auto type = [&](auto&& key, Qt::KeyboardModifiers modifiers = {}) {
        renderer.sync();
        // An open list takes the keys (the offscreen platform grabs no keyboard for it).
        QWidget* focused = combo->view()->isVisible() ? combo->view() : QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if constexpr (std::is_convertible_v<decltype(key), const char*>)
            QTest::keyClicks(focused, key);
        else
            QTest::keyClick(focused, key, modifiers);
    };
    const auto back_to_the_combo = [&] {
        renderer.sync();
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 5, combo->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 5000))
            << "the click opened no list";
        type(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }, 5000));
        renderer.sync();
        ASSERT_EQ(w.ActiveControl(), &w.b_Grupe);
        ASSERT_EQ(QApplication::focusWidget(), combo);
    };

    back_to_the_combo();
    EXPECT_EQ(w.b_Grupe.ListIndex(), 0) << "the click and Escape choose nothing";
    for (int i = 1; i <= 3; ++i) {
        type(Qt::Key_Down);
        EXPECT_EQ(w.b_Grupe.ListIndex(), i);
        EXPECT_EQ(shown(), picked[static_cast<std::size_t>(i)]);
        EXPECT_NE(w.lv_Bylu_sarasas.SelectedItem(), nullptr) << "the list shows its row selected";
        renderer.sync();
        EXPECT_EQ(w.ActiveControl(), &w.b_Grupe) << "the combo keeps the focus for the next arrow";
        EXPECT_EQ(QApplication::focusWidget(), combo);
    }
    type(Qt::Key_Up);
    type(Qt::Key_Up);
    EXPECT_EQ(w.b_Grupe.ListIndex(), 1);
    EXPECT_EQ(shown(), picked[1]);

    type("3a");
    type(Qt::Key_Backspace);
    EXPECT_EQ(w.b_Grupe.ListIndex(), 1);
    EXPECT_EQ(shown(), picked[1]);
    EXPECT_EQ(w.ActiveControl(), &w.b_Grupe);

    type(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 5000)) << "the list never opened";
    EXPECT_EQ(w.b_Grupe.ListIndex(), 1) << "opening the list chooses nothing";
    EXPECT_EQ(combo->view()->currentIndex().row(), 1) << "the list opens on the item chosen";
    type(Qt::Key_Down);
    type(Qt::Key_Down);
    type(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }, 5000));
    EXPECT_EQ(w.b_Grupe.ListIndex(), 3);
    EXPECT_EQ(shown(), picked[3]);
    renderer.sync();
    EXPECT_EQ(QApplication::focusWidget(), combo) << "a pick from the list leaves the focus in the combo";

    type(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 5000));
    type(Qt::Key_Up);
    type(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }, 5000));
    EXPECT_EQ(w.b_Grupe.ListIndex(), 3);
    EXPECT_EQ(shown(), picked[3]);
    type(Qt::Key_Up);
    EXPECT_EQ(shown(), picked[2]);
}

}  // namespace
}  // namespace velmora
