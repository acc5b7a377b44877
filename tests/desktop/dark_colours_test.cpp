// A record typed on a real X display under a dark desktop theme, and the
// registration window under a site's dark colours file: a list field's text
// reads on the colours the window gives the field as the clerk enters and
// leaves it, the side pick list's empty tick boxes can be seen, and a list
// field shows its arrow.

#include <QComboBox>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <iostream>

#include "colours.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// The contrast of the text a combo shows in its field, its arrow left out.
double field_contrast(QWidget* combo_widget) {
    auto* combo = qobject_cast<QComboBox*>(combo_widget);
    if (!combo || !combo->lineEdit()) return 0;
    return text_contrast(combo->lineEdit());
}

void report(const std::string& what, double ratio) {
    std::cout << "[ contrast ] " << what << ": " << ratio << ":1" << std::endl;
}

// "Skubu" picked from the side list into the notes field of a new order: it
// reads while the field is active (the window's light yellow) and once the
// clerk has gone on (white), whatever colour the desktop gives its texts.
TEST_F(DarkDesktop, AListFieldPickedInANewRecordReadsWhileActiveAndAfter) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    click(w.b_Pastabos);
    ASSERT_TRUE(click_row_showing(w.lv_Isklotine, "Skubu"));
    ASSERT_TRUE(wait_until([&] { return w.b_Pastabos.Text() == "Skubu"; })) << w.b_Pastabos.Text();
    ASSERT_TRUE(caught_up());
    ASSERT_EQ(w.b_Pastabos.BackColor(), 0xC0FFFF) << "the active field's colour";
    const std::string active_shot = picture("dark-desktop-list-field-active");
    const double active = field_contrast(on_screen(w.b_Pastabos));
    report("b_Pastabos active", active);
    EXPECT_GE(active, 4.5) << active_shot;

    click(w.t_Antraste);
    ASSERT_TRUE(wait_until([&] { return w.ActiveControl() == &w.t_Antraste; }));
    click(w.b_Priedas(1));
    ASSERT_TRUE(wait_until([&] { return w.b_Pastabos.BackColor() == 0xFFFFFF; }));
    ASSERT_TRUE(caught_up());
    const std::string left_shot = picture("dark-desktop-list-field-left");
    const double left = field_contrast(on_screen(w.b_Pastabos));
    report("b_Pastabos left", left);
    EXPECT_GE(left, 4.5) << left_shot;
}

// The people picker's tick boxes on a dark desktop: an empty one stands out
// from the list (3:1, as any mark a person must see).
TEST_F(DarkDesktop, TheSidePickListsEmptyTickBoxesCanBeSeen) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    click(w.m_Gavejas);
    ASSERT_TRUE(
        wait_until([&] { return w.lv_Isklotine.Checkboxes() && w.lv_Isklotine.ListItems().Count() > 2; }));
    ASSERT_TRUE(caught_up());
    const std::string shot = picture("dark-desktop-tick-boxes");
    auto* list = static_cast<QTreeView*>(on_screen(w.lv_Isklotine));
    const QImage image = list->viewport()->grab().toImage();
    // The last row: neither ticked nor highlighted.
    const auto& items = w.lv_Isklotine.ListItems();
    const int row = items.Count() - 1;
    ASSERT_FALSE(items(row + 1).Checked() || items(row + 1).Selected());
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualRect(list->model()->index(row, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    ASSERT_FALSE(box.isEmpty());
    // The box's edge against the row around it.
    const double ratio = drawn_contrast(image, box.adjusted(-2, -2, 2, 2));
    report("an empty tick box", ratio);
    EXPECT_GE(ratio, 3.0) << shot;
}

// Under a dark colours file a list field still shows its arrow on its button,
// which is what tells it from a text field.
TEST_F(DarkColours, AListFieldShowsItsArrow) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    ASSERT_EQ(w.b_Pastabos.BackColor(), 0x2D2D2D) << "the colours file is read";
    ASSERT_TRUE(caught_up());
    const std::string shot = picture("dark-colours-list-field-arrow");
    for (const ui::ComboBox* c : {&w.b_Pastabos, &w.b_Priedas(1)}) {
        auto* combo = qobject_cast<QComboBox*>(on_screen(*c));
        ASSERT_TRUE(combo && combo->isVisible()) << c->control_key();
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect arrow =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
        const double ratio = drawn_contrast(combo->grab().toImage(), arrow.adjusted(2, 2, -2, -2));
        report(c->control_key() + "'s arrow", ratio);
        EXPECT_GE(ratio, 3.0) << c->control_key() << " " << shot;
    }
}

}  // namespace
}  // namespace velmora
