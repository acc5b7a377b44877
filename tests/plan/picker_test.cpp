// The plan as the registration window's case-file picker.

#include "plan_fixture.h"
#include "registration/registration_window.h"

namespace velmora {
namespace {

// The registration window comes from the same registry as the plan window, and the test stops if
// the registry returns anything of another type.
TEST_F(PlanWindow, ClosingHandsTheShownCaseFileBackToTheRegistrationWindow) {
    settings::set_short_date_format("yyyy-MM-dd");
    module_values().mRezervuoti_tik_naujus = true;
    auto* registration = dynamic_cast<frm_reg_Registras*>(window_instance("frm_reg_Registras"));
    ASSERT_NE(registration, nullptr);
    registration->Show();
    // Checking v_Bylos_numeris makes b_Bylos_numeris visible, which the click on z_Bylos_numeris
    // below needs.
    registration->v_Bylos_numeris.Value(ui::vbChecked);
    ASSERT_TRUE(registration->b_Bylos_numeris.Visible());

    // Calls the handler directly: the plan opens as a picker, the registration window is disabled
    // and mPogrupis is set to 20.
    registration->z_Bylos_numeris_Click();
    frm_reg_bylos& w = window();
    ASSERT_TRUE(w.Visible());
    EXPECT_FALSE(registration->Enabled());
    EXPECT_EQ(registration_values().mPogrupis, 20);

    user.choose(w.b_Grupe, 2);
    user.choose_row(w.lv_Bylu_sarasas, "2.3.");
    // Closing hides the plan without unloading it and hands node 2.3's id back through
    // mGrazintas_ID. The registration field shows that index without its final point.
    user.click(w.m_Uzdaryti);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(w.Loaded());
    EXPECT_TRUE(registration->Enabled());
    EXPECT_TRUE(registration->Visible());
    EXPECT_EQ(registration_values().mGrazintas_ID, node_id("2.3"));
    EXPECT_EQ(registration->b_Bylos_numeris.Text(), "2.3");
}

TEST_F(PlanWindow, ClosingWithoutTheRegistrationWindowHandsNothingBack) {
    frm_reg_bylos& w = open();
    // Preset to 0, so an unchanged value shows that nothing was handed back.
    registration_values().mGrazintas_ID = 0;
    user.click(w.m_Uzdaryti);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(registration_values().mGrazintas_ID, 0);
    EXPECT_FALSE(registration_values().mAtnaujinti_sarasus);
}

}  // namespace
}  // namespace velmora
