// Which control lies in front of which, and what the mouse reaches there.

#include <sstream>

#include "platform/ui/scenario.h"
#include "ui_fixture.h"

namespace velmora::ui::testing {
namespace {

// A command row where one mode's button lies over another's, a frame with a
// child, a label under a text box, and a combo that reaches into a frame.
class Row : public Form {
  public:
    CommandButton m_Issaugoti{this, "m_Issaugoti"};
    CommandButton m_Redaguoti{this, "m_Redaguoti"};
    Label z_Vardas{this, "z_Vardas"};
    TextBox t_Vardas{this, "t_Vardas"};
    Frame f_Grupe{this, "f_Grupe"};
    CheckBox v_Visos{f_Grupe, "v_Visos"};
    Frame f_Indeksas{this, "f_Indeksas"};
    ComboBox b_Grupe{this, "b_Grupe"};

    Row() : Form("frm_Eile") {
        m_Issaugoti.Caption("Išsaugoti");
        m_Issaugoti.Move(1320, 0, 1240, 375);
        m_Redaguoti.Caption("Redaguoti");
        m_Redaguoti.Move(1260, 0, 1240, 375);
        // Made first, yet in front: the design says so.
        m_Issaugoti.ZOrder(vbBringToFront);
        z_Vardas.Move(120, 600, 2000, 255);
        t_Vardas.Move(120, 600, 2000, 285);
        f_Grupe.Move(120, 1200, 3000, 900);
        v_Visos.Move(120, 240, 1200, 255);
        f_Indeksas.Move(120, 2400, 3000, 900);
        b_Grupe.Move(120, 2200, 3000, 315);
        m_Issaugoti.Click = [this] { clicks += "m_Issaugoti "; };
        m_Redaguoti.Click = [this] { clicks += "m_Redaguoti "; };
    }
    std::string clicks;
};

class Stacking : public UiTest {
  protected:
    Stacking() { w.Show(); }
    std::string covering(const Control& c) {
        const Control* front = c.covered_by();
        return front ? front->control_key() : "";
    }
    Row w;
};

TEST_F(Stacking, WhatLiesInFrontAtAControlsCentre) {
    const struct {
        Control* control;
        const char* covered_by;
    } cases[] = {
        {&w.m_Redaguoti, "m_Issaugoti"},  // the design's order, not the order made
        {&w.m_Issaugoti, ""},
        {&w.z_Vardas, "t_Vardas"},  // a label lies under every other kind
        {&w.t_Vardas, ""},
        {&w.f_Grupe, ""},  // a frame's own child does not cover it
        {&w.v_Visos, ""},
        {&w.f_Indeksas, ""},  // the combo reaches only its top edge
        {&w.b_Grupe, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(covering(*c.control), c.covered_by) << c.control->control_key();

    // Hidden, the front one covers nothing; a label never covers a text box,
    // even brought to the front.
    w.m_Issaugoti.Visible(false);
    w.z_Vardas.ZOrder(vbBringToFront);
    EXPECT_EQ(covering(w.m_Redaguoti), "");
    EXPECT_EQ(covering(w.z_Vardas), "t_Vardas");
    w.m_Issaugoti.Visible(true);
    w.m_Issaugoti.ZOrder(vbSendToBack);
    EXPECT_EQ(covering(w.m_Issaugoti), "m_Redaguoti");
    EXPECT_EQ(w.control_at(1400, 180), &w.m_Redaguoti);
}

TEST_F(Stacking, TheMouseReachesOnlyTheFrontControl) {
    EXPECT_FALSE(user.click(w.m_Redaguoti));
    EXPECT_EQ(user.refusal(), "frm_Eile.m_Redaguoti is covered by m_Issaugoti");
    EXPECT_TRUE(user.click(w.m_Issaugoti));
    EXPECT_EQ(w.clicks, "m_Issaugoti ");
    // The keyboard still reaches the covered one (Tab), as on the desktop.
    EXPECT_TRUE(user.key(w.m_Redaguoti, vbKeyTab));
    EXPECT_EQ(user.picture(w.m_Redaguoti), "  m_Redaguoti: button \"Redaguoti\" [covered by m_Issaugoti]");
}

TEST_F(Stacking, UnloadingRestoresTheDesignedOrder) {
    w.m_Issaugoti.ZOrder(vbSendToBack);
    ASSERT_EQ(covering(w.m_Issaugoti), "m_Redaguoti");
    w.Unload();
    w.Show();
    EXPECT_EQ(covering(w.m_Issaugoti), "");
    EXPECT_EQ(covering(w.m_Redaguoti), "m_Issaugoti");
    EXPECT_THROW(w.m_Issaugoti.ZOrder(2), Error);
}

TEST_F(Stacking, AScenarioClickOnACoveredControlIsRefused) {
    std::ostringstream out;
    Scenario scenario(user, out);
    EXPECT_EQ(scenario.run("click frm_Eile.m_Redaguoti\nclick frm_Eile.m_Issaugoti\n"), 0);
    EXPECT_EQ(out.str(),
              "> click frm_Eile.m_Redaguoti\n"
              "REFUSED frm_Eile.m_Redaguoti is covered by m_Issaugoti\n"
              "> click frm_Eile.m_Issaugoti\n");
    EXPECT_EQ(w.clicks, "m_Issaugoti ");
}

}  // namespace
}  // namespace velmora::ui::testing
