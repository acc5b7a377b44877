// A picker's side list used by keys on a real X display: the highlight
// starts on the first row shown, so that Down and Space tick the row the
// clerk counted to.

#include <QTreeView>

#include "on_x.h"
#include "registration/kind_numbers.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using PickerKeys = OnX;

// The sending methods of an outgoing letter, listed by name: "El. paštu",
// "Įteikta asmeniškai", "Paštu", "Per kurjerį". Down and Space tick the second.
TEST_F(PickerKeys, TheHighlightStartsOnTheFirstRowShown) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    ASSERT_TRUE(click_row_showing(w.lv_Isklotine, "06. Siunčiami dokumentai"));
    ASSERT_TRUE(
        wait_until([&] { return module_values().mRegistro_tipas == registration::kSiunciami_dokumentai; }));
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    click(w.m_Issiuntimo_budas);
    ASSERT_TRUE(
        wait_until([&] { return w.lv_Isklotine.Checkboxes() && w.ActiveControl() == &w.lv_Isklotine; }));
    ASSERT_TRUE(caught_up());
    const auto& rows = w.lv_Isklotine.ListItems();
    ASSERT_EQ(rows.Count(), 4);
    ASSERT_EQ(rows(1).Text(), "El. paštu");
    ASSERT_EQ(rows(2).Text(), "Įteikta asmeniškai");
    const std::string shot = picture("sending-methods-opened");
    ASSERT_NE(w.lv_Isklotine.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Isklotine.SelectedItem()->Index(), 1)
        << w.lv_Isklotine.SelectedItem()->Text() << " " << shot;
    auto* list = static_cast<QTreeView*>(on_screen(w.lv_Isklotine));
    EXPECT_EQ(list->currentIndex().row(), 0) << "the highlight drawn";

    ASSERT_TRUE(pressed({"Down", "space"}));
    EXPECT_TRUE(wait_until([&] { return rows(2).Checked(); })) << picture("sending-method-ticked");
    for (int i : {1, 3, 4}) EXPECT_FALSE(rows(i).Checked()) << rows(i).Text();
}

}  // namespace
}  // namespace velmora
