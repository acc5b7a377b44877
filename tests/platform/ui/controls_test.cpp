// Identity, control arrays, run-time labels, containers and the tab order.

#include "ui_fixture.h"

namespace velmora::ui::testing {
namespace {

// A form with three control arrays, a frame holding a combo box and a plain text box. Each handler
// adds its call to clicks, so the tests can check the order of events and the index passed.
class Registras : public Form {
  public:
    ControlArray<Frame> f_Imone{this, "f_Imone"};
    ControlArray<ComboBox> b_Imone{this, "b_Imone"};
    ControlArray<CommandButton> m_Rengejas{this, "m_Rengejas"};
    Frame f_Pareigos{this, "f_Pareigos"};
    // b_Pareigos is created inside f_Pareigos, so the frame is its container and its position is
    // relative to the frame.
    ComboBox b_Pareigos{f_Pareigos, "b_Pareigos"};
    TextBox t_Pastabos{this, "t_Pastabos"};
    std::vector<std::string> clicks;

    Registras() : Form("frm_reg_Registras") {
        // The indices 7, 8 and 32 are not consecutive. Each frame is placed at top 200 × index
        // (1400, 1600 and 6400), and its combo box sits 240 below the frame's top.
        for (int kind : {7, 8, 32}) {
            f_Imone.add(kind).Move(120, 200 * kind, 3000, 600);
            b_Imone.add(kind, f_Imone(kind)).Move(100, 240, 2700, 315);
        }
        m_Rengejas.add(1);
        m_Rengejas.add(2);
        m_Rengejas.on(&CommandButton::Click, this, &Registras::m_Rengejas_Click);
        f_Imone.on(&Frame::Click,
                   [this](int Index) { clicks.push_back("f_Imone(" + std::to_string(Index) + ")"); });
        // KeyAscii is passed by reference: changing ',' to '.' changes the character that is
        // typed, so typing "1,5" leaves "1.5".
        b_Imone.on(&ComboBox::KeyPress, [this](int Index, int& KeyAscii) {
            clicks.push_back("KeyPress(" + std::to_string(Index) + "," + std::to_string(KeyAscii) + ")");
            if (KeyAscii == ',') KeyAscii = '.';
        });
        f_Pareigos.Move(5000, 300, 2000, 800);
        b_Pareigos.Move(100, 300, 1800, 315);
    }
    void m_Rengejas_Click(int Index) { clicks.push_back("m_Rengejas(" + std::to_string(Index) + ")"); }
};

using Controls = UiTest;

TEST_F(Controls, ArrayMembersShareHandlersThatReceiveTheIndex) {
    Registras w;
    w.Show();
    user.click(w.m_Rengejas(2));
    user.click(w.f_Imone(32));
    user.type(w.b_Imone(8), "1,5");
    // Typing raises one KeyPress per character (49, 44, 53), recorded before the handler rewrites
    // the comma.
    EXPECT_EQ(w.clicks, (std::vector<std::string>{"m_Rengejas(2)", "f_Imone(32)", "KeyPress(8,49)",
                                                  "KeyPress(8,44)", "KeyPress(8,53)"}));
    EXPECT_EQ(w.b_Imone(8).Text(), "1.5");
    // A direct call runs the handler as the code's "run its Click" does.
    w.clicks.clear();
    w.m_Rengejas(1).Click();
    EXPECT_EQ(w.clicks, (std::vector<std::string>{"m_Rengejas(1)"}));
}

TEST_F(Controls, MembersAreFoundByNameAndIndexWithoutRegardToCase) {
    Registras w;
    // Lookup ignores case. A member of an array is found only with its index, and 9 is not one of
    // the indices.
    EXPECT_EQ(w.control("B_IMONE", 32), &w.b_Imone(32));
    EXPECT_EQ(w.control_by_key("b_imone(7)"), &w.b_Imone(7));
    EXPECT_EQ(w.control("b_Imone"), nullptr);  // an array member needs its index
    EXPECT_EQ(w.control("b_Imone", 9), nullptr);
    EXPECT_EQ(w.find<ComboBox>("t_pastabos"), nullptr);  // the wrong kind
    EXPECT_EQ(w.b_Imone(8).control_key(), "b_Imone(8)");
    EXPECT_EQ(w.b_Imone.LBound(), 7);
    EXPECT_EQ(w.b_Imone.UBound(), 32);
    // Indexing a member that does not exist throws errNoSuchElement.
    try {
        w.b_Imone(9);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number, errNoSuchElement);
    }
    // "The same field": members of one array, not two arrays.
    EXPECT_TRUE(w.b_Imone(7).same_field(w.b_Imone(32)));
    EXPECT_FALSE(w.b_Imone(7).same_field(w.b_Pareigos));
    EXPECT_TRUE(w.b_Pareigos.same_field(w.b_Pareigos));
    // The driver finds windows and controls by "form.control(index)" paths without regard to case,
    // and throws DriverError when nothing matches.
    EXPECT_EQ(&user.window("FRM_REG_REGISTRAS"), &w);
    EXPECT_EQ(&user.control("frm_reg_Registras.b_Imone(32)"), &w.b_Imone(32));
    EXPECT_THROW(user.control("frm_reg_Registras.b_Nera"), DriverError);
}

TEST_F(Controls, RunTimeLabelsAreFoundByNameAndNamesDoNotRepeat) {
    Registras w;
    w.Show();
    // A label added at run time goes to the end of Controls; names must be unique without regard
    // to case, so "lblftitle" throws errNameInUse.
    Label& l = w.AddLabel("lblFtitle");
    l.Caption(w.Caption());
    l.Visible(false);
    EXPECT_EQ(w.find<Label>("LBLFTITLE"), &l);
    EXPECT_EQ(w.Controls().back(), &l);
    try {
        w.AddLabel("lblftitle");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number, errNameInUse);
    }
    // The second argument makes the frame the new label's container.
    Label& inside = w.AddLabel("z_Vidus", &w.f_Pareigos);
    EXPECT_EQ(&inside.container(), &w.f_Pareigos);
}

TEST_F(Controls, FramesCarryTheirChildrenAndTheirState) {
    Registras w;
    w.Show();
    // window_top adds the frame's top to the child's: 1600 + 240.
    EXPECT_EQ(w.b_Imone(8).window_top(), 1600 + 240);
    // Moving the frame moves its child on the window, while the child's own Top, relative to the
    // frame, stays at 240.
    w.f_Imone(8).Top(w.f_Imone(8).Top() + 200);  // the load moves frames down 200
    EXPECT_EQ(w.b_Imone(8).Top(), 240);
    EXPECT_EQ(w.b_Imone(8).window_top(), 1800 + 240);

    w.f_Pareigos.Visible(false);
    EXPECT_TRUE(w.b_Pareigos.Visible());
    // Visible is the control's own setting; effective_visible also takes its container into
    // account, and the driver's click fails on a control that is not effectively shown.
    EXPECT_FALSE(w.b_Pareigos.effective_visible());
    EXPECT_FALSE(user.click(w.b_Pareigos));
    w.f_Pareigos.Visible(true);
    w.f_Pareigos.Enabled(false);
    EXPECT_FALSE(w.b_Pareigos.effective_enabled());
    EXPECT_FALSE(w.b_Pareigos.SetFocus());
    // Hiding the form leaves every control on it not effectively visible.
    w.Hide();
    EXPECT_FALSE(w.t_Pastabos.effective_visible());

    w.b_Pareigos.set_container(w.f_Imone(7));
    // The new container f_Imone(7) has left 120, so the combo box's own left of 100 puts it at 220
    // on the window.
    EXPECT_EQ(w.b_Pareigos.window_left(), 120 + 100);
    // A frame cannot be made its own container.
    EXPECT_THROW(w.f_Imone(7).set_container(w.f_Imone(7)), Error);
}

TEST_F(Controls, TabIndexRenumbersAndTabMovesAlongIt) {
    Registras w;
    // Creation order: f_Pareigos, b_Pareigos, t_Pastabos (members), then the
    // arrays' members as the constructor adds them.
    EXPECT_EQ(w.f_Imone(7).TabIndex(), 3);
    w.t_Pastabos.TabIndex(0);
    // Giving a control a tab index moves it there and renumbers the rest, which pushes f_Pareigos
    // from 0 to 2.
    w.b_Pareigos.TabIndex(1);
    EXPECT_EQ(w.t_Pastabos.TabIndex(), 0);
    EXPECT_EQ(w.b_Pareigos.TabIndex(), 1);
    EXPECT_EQ(w.f_Pareigos.TabIndex(), 2);
    // An index past the end puts the control last, and those behind it move up one, so b_Pareigos
    // becomes 0.
    w.t_Pastabos.TabIndex(99);  // beyond the end: the last place
    EXPECT_EQ(w.t_Pastabos.TabIndex(), static_cast<int>(w.tab_order().size()) - 1);
    EXPECT_EQ(w.b_Pareigos.TabIndex(), 0);

    w.Show();
    // On Show the focus goes to the first control in tab order that can take it: b_Pareigos, now
    // at 0.
    EXPECT_EQ(w.ActiveControl(), &w.b_Pareigos);
    w.b_Imone(7).TabStop(false);
    user.key(w.b_Pareigos, vbKeyTab);
    // After b_Pareigos come f_Pareigos, f_Imone(7), b_Imone(7) and f_Imone(8); the frames take no
    // focus and b_Imone(7) has no tab stop, so Tab lands on b_Imone(8).
    EXPECT_EQ(w.ActiveControl(), &w.b_Imone(8));  // frames take no focus, b_Imone(7) no tab stop
    user.key(w.b_Imone(8), vbKeyTab, vbShiftMask);
    EXPECT_EQ(w.ActiveControl(), &w.b_Pareigos);
}

TEST_F(Controls, TabCaptionsCountAsTheirKindsDo) {
    Form w("frm_Kortos");
    TabStrip strip{&w, "tsKortos"};
    TabbedDialog dialog{&w, "SSTab1"};
    strip.AddTab("Pirma");
    strip.AddTab("Antra");
    strip.TabCaption(2, "Kita");
    EXPECT_EQ(strip.TabCaption(2), "Kita");
    // TabStrip captions are numbered from 1 and TabbedDialog captions from 0, so 0 on the strip
    // and 2 on the two-tab dialog are out of range.
    EXPECT_THROW(strip.TabCaption(0), Error);
    dialog.Tabs(2);
    dialog.TabCaption(0, "Nulinė");
    EXPECT_EQ(dialog.TabCaption(0), "Nulinė");
    EXPECT_THROW(dialog.TabCaption(2), Error);
}

TEST_F(Controls, PropertiesThatAKindDoesNotHaveAreRefused) {
    Registras w;
    try {
        // A command button has no ForeColor, so setting it throws errNotSupported, while BackColor
        // is kept and read back.
        w.m_Rengejas(1).ForeColor(vbBlack);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number, errNotSupported);
    }
    w.m_Rengejas(1).BackColor(0xC0FFFF);
    EXPECT_EQ(w.m_Rengejas(1).BackColor(), 0xC0FFFF);
}

}  // namespace
}  // namespace velmora::ui::testing
