// A laptop's window maximised and restored in the middle of work, on a real X
// display: the focus stays in the field being typed into, and the side pick
// list keeps the register the window shows, so the next key goes where the
// person left off.

#include <QAbstractItemView>

#include "on_x.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct Resizing : OnX {
    void click_side_row(frm_reg_Registras& w, int row) {
        auto* side = qobject_cast<QAbstractItemView*>(on_screen(w.lv_Isklotine));
        ASSERT_TRUE(side && side->model()->rowCount() > row);
        click(side->viewport()->mapToGlobal(side->visualRect(side->model()->index(row, 0)).center()));
    }
    std::string side_row_text(frm_reg_Registras& w) {
        const ui::ListItem* row = w.lv_Isklotine.SelectedItem();
        return row ? row->Text() : "";
    }
    // Maximised from normal, or back: the window manager's change seen by the window.
    bool resized(QWidget* win, frm_reg_Registras& w, bool maximised) {
        double_click_title(win);
        return wait_until([&] {
            return win->isMaximized() == maximised && (w.WindowState() == ui::vbMaximized) == maximised;
        });
    }
};

TEST_F(Resizing, TheFocusAndTheChosenRegisterStayWhenTheWindowIsResized) {
    frm_reg_Registras& w = open();
    QWidget* win = restored(w);
    ASSERT_NE(win, nullptr);

    // A new record, a note half typed, the window maximised: the rest of the
    // note goes on in its field.
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    click(w.b_Pastabos);
    type("Sku");
    ASSERT_TRUE(wait_until([&] { return w.b_Pastabos.Text() == "Sku"; })) << w.b_Pastabos.Text();
    ASSERT_TRUE(resized(win, w, true));
    type("bu");
    EXPECT_TRUE(wait_until([&] { return w.b_Pastabos.Text() == "Skubu"; }))
        << w.b_Pastabos.Text() << picture("resized-typing");
    EXPECT_EQ(w.ActiveControl(), &w.b_Pastabos);
    replies = {"Ne"};  // "Išsaugoti pakeitimus?"
    click(w.m_Atsaukti);
    ASSERT_TRUE(wait_until(
        [&] { return !record_values(w).Naujas_irasas_tf && w.lv_Isklotine.ListItems().Count() > 3; }));

    // The second register picked in the side list, then the window restored:
    // Down goes on to the third register, not from the first.
    const std::int32_t first = w.Saraso_ID_l;
    click_side_row(w, 1);
    ASSERT_TRUE(wait_until([&] { return w.Saraso_ID_l != first && w.ActiveControl() == &w.lv_Isklotine; }));
    const std::string second = w.z_Registro_pavadinimas.Caption();
    ASSERT_TRUE(resized(win, w, false));
    settled();
    EXPECT_EQ(side_row_text(w), second) << "the side list chooses the register shown";
    const std::string third = w.lv_Isklotine.ListItems().Item(3).Text();
    key("Down");
    EXPECT_TRUE(wait_until([&] { return w.z_Registro_pavadinimas.Caption() == third; }))
        << w.z_Registro_pavadinimas.Caption() << picture("resized-register-down");
}

}  // namespace
}  // namespace velmora
