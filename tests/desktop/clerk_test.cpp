// The registration window on a real X display, used as a clerk uses it: the
// mouse and the keyboard through XTest at screen coordinates, Qt's own
// message boxes answered with the mouse, the store read back.

#include <QTreeView>

#include "on_x.h"
#include "support/window_values.h"

namespace velmora {
namespace {

TEST_F(OnX, AClerkSavesANewRecordAndThenEditsIt) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);

    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const std::int32_t id = registration_values().mRezervuotas_ID;
    ASSERT_GT(id, 0);
    const std::string title = "Dėl šventinių renginių ąžuolyne";
    click(w.t_Antraste);
    type(title);
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == title; })) << w.t_Antraste.Text();
    click(w.m_Issaugoti);
    ASSERT_TRUE(wait_until([&] { return title_of(id) == title; }));
    ASSERT_TRUE(wait_until([&] { return !boxes.empty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(boxes.front().substr(boxes.front().find('[')), "[ Gerai ]");

    // "Baigti", then the record chosen in the list and edited.
    click(w.m_Atsaukti);
    ASSERT_TRUE(wait_until([&] { return !record_values(w).Naujas_irasas_tf; }));
    ASSERT_TRUE(click_row_showing(w.lv_Sarasas, title));
    ASSERT_TRUE(wait_until([&] { return registration_values().mRegistro_ID == id; }));
    click(w.m_Redaguoti);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Redagavimas_tf; }));
    const std::string changed = "Dėl žiemos šventės Šiauliuose";
    click(w.t_Antraste);
    key("ctrl+a");
    type(changed);
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == changed; })) << w.t_Antraste.Text();
    click(w.m_Issaugoti);
    EXPECT_TRUE(wait_until([&] { return title_of(id) == changed; })) << title_of(id);
    EXPECT_TRUE(wait_until([&] { return !record_values(w).Redagavimas_tf; }));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 0 AND id <> $1", {id}).to_long(), 0)
        << "no reservation is left behind";
}

TEST_F(OnX, WindowsOpenAndAreRestoredOnTheScreen) {
    QWidget* win = restored(open());
    ASSERT_NE(win, nullptr) << "opened maximised, then restored";
    const QRect area = win->screen()->availableGeometry();
    EXPECT_TRUE(placed(win)) << "the restored window comes to rest";
    EXPECT_TRUE(wait_until([&] {
        const QRect f = win->frameGeometry();
        return area.contains(f.topLeft()) && area.contains(f.topRight()) && f.top() < win->geometry().top();
    })) << "frame "
        << win->frameGeometry().x() << "," << win->frameGeometry().y() << " " << win->frameGeometry().width()
        << "x" << win->frameGeometry().height();

    // A window placed off the screen by its own values opens on it.
    ui::Form lost("frm_Pasimetes");
    lost.Caption("Pasimetęs");
    lost.StartUpPosition(ui::vbStartUpManual);
    lost.Move(200000, -9000, 4800, 3600);
    lost.Show();
    QWidget* lost_win = shown(lost);
    ASSERT_NE(lost_win, nullptr);
    EXPECT_TRUE(wait_until([&] {
        const QRect f = lost_win->frameGeometry();
        return area.contains(f.topLeft()) && area.contains(f.bottomRight());
    })) << "frame "
        << lost_win->frameGeometry().x() << "," << lost_win->frameGeometry().y();
    lost.Unload();
}

}  // namespace
}  // namespace velmora
