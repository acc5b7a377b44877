// A clerk on a laptop, with larger text too, by keys alone: the registration
// window opens with its commands in view though the focus starts in the side
// pick list; a key there brings the list into view, and Tab brings each
// control it reaches into view, on to "Naujas", whose record is typed and
// saved. The FittingLaptops test runs these once for each laptop screen.

#include "on_a_laptop.h"

namespace velmora {
namespace {

struct LaptopKeys : OnALaptop {
    // Tab pressed until `target` has the focus, each control it reaches in
    // view; false when the focus never comes or one lies out of view.
    bool tab_to(ui::Form& f, const ui::Control& target) {
        for (int i = 0; i < 80 && f.ActiveControl() != &target; ++i) {
            const ui::Control* before = f.ActiveControl();
            key("Tab");
            if (!wait_until([&] { return f.ActiveControl() != before; })) return false;
            const ui::Control* now = f.ActiveControl();
            const bool seen = wait_until([&] { return out_of_view(f, {now}).empty(); }, 3000);
            EXPECT_TRUE(seen) << out_of_view(f, {now}) << picture(screen_name() + "-tab-out-of-view");
            if (!seen) return false;
        }
        return f.ActiveControl() == &target;
    }
};

TEST_F(LaptopKeys, TheRegistrationWindowIsWorkedFromItsOpening) {
    const std::string name = screen_name();
    frm_reg_Registras& w = open();
    QWidget* win = shown(w);
    ASSERT_TRUE(win && placed(win));
    ASSERT_EQ(w.ActiveControl(), &w.lv_Isklotine);
    EXPECT_EQ(out_of_view(w, {&w.v_Nauja, &w.m_Redaguoti, &w.t_Data_nuo(0), &w.z_Registro_pavadinimas},
                          &w.z_Registro_pavadinimas),
              "")
        << picture(name + "-keys-opened");

    // Down in the side list, out of view as the window opened: it comes into
    // view on the next register.
    const std::string second = w.lv_Isklotine.ListItems().Item(2).Text();
    key("Down");
    ASSERT_TRUE(wait_until([&] { return w.z_Registro_pavadinimas.Caption() == second; }))
        << w.z_Registro_pavadinimas.Caption();
    EXPECT_TRUE(wait_until([&] { return out_of_view(w, {&w.lv_Isklotine}).empty(); }))
        << out_of_view(w, {&w.lv_Isklotine}) << picture(name + "-keys-side-list");

    // On to "Naujas" by Tab, the record typed and saved by keys.
    ASSERT_TRUE(tab_to(w, w.v_Nauja));
    key("space");
    ASSERT_TRUE(wait_until([&] { return w.Naujas_irasas_tf; })) << picture(name + "-keys-naujas");
    const std::int32_t id = registration_values().mRezervuotas_ID;
    const std::string title = "Dėl nešiojamojo kompiuterio";
    type(title);
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == title; })) << w.t_Antraste.Text();
    EXPECT_EQ(out_of_view(w, {&w.t_Antraste}), "") << picture(name + "-keys-title");
    ASSERT_TRUE(tab_to(w, w.m_Issaugoti));
    key("Return");
    EXPECT_TRUE(wait_until([&] { return title_of(id) == title; })) << ::testing::PrintToString(boxes);
    picture(name + "-keys-saved");
}

}  // namespace
}  // namespace velmora
