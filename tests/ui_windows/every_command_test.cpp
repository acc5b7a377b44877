// Every window in every mode on the Qt face: a click at the centre of each
// visible, enabled command (a button, or a check box drawn as one) reaches
// that command and no other, as the designs stack them. The commands' own
// handlers stand aside meanwhile, so that the window stays in its mode.

#include "on_the_qt_face.h"

namespace velmora {
namespace {

// For each register kind, the command check runs in view, new, edit and filter modes. Each mode is
// left again, by m_Atsaukti or a second click on its toggle, so the next mode and the next kind
// start from view.
TEST_F(OnTheQtFace, RegistrationWindowInEveryKindAndMode) {
    frm_reg_Registras& w = open();
    for (const std::int32_t kind : store::kRegisterKinds) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        switch_to(kind);
        // The result must be above zero, so a mode where the check finds nothing fails instead of
        // passing.
        EXPECT_GT(every_command_reaches_itself(w, "view"), 0);
        ASSERT_TRUE(user.click(w.v_Nauja));
        EXPECT_GT(every_command_reaches_itself(w, "new"), 0);
        ASSERT_TRUE(user.click(w.m_Atsaukti));
        // Edit mode needs a chosen row, so a kind with an empty list skips edit instead of
        // failing.
        if (w.lv_Sarasas.ListItems().Count() > 0) {
            ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
            ASSERT_TRUE(user.click(w.m_Redaguoti));
            EXPECT_GT(every_command_reaches_itself(w, "edit"), 0);
            ASSERT_TRUE(user.click(w.m_Atsaukti));
        }
        ASSERT_TRUE(user.click(w.v_Filtras));
        EXPECT_GT(every_command_reaches_itself(w, "filter"), 0);
        ASSERT_TRUE(user.click(w.v_Filtras));
    }
}

TEST_F(OnTheQtFace, PlanInEveryMode) {
    auto& w = window_named<frm_reg_bylos>("frm_reg_bylos");
    w.Show();
    EXPECT_GT(every_command_reaches_itself(w, "normal"), 0);
    ASSERT_TRUE(user.click(w.v_Nauja));
    EXPECT_GT(every_command_reaches_itself(w, "new"), 0);
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    // Unlike the registration window, an empty list here stops the test, since edit mode cannot be
    // reached without a row.
    ASSERT_GT(w.lv_Bylu_sarasas.ListItems().Count(), 0);
    ASSERT_TRUE(user.choose_row(w.lv_Bylu_sarasas, 1));
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    EXPECT_GT(every_command_reaches_itself(w, "edit"), 0);
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    // Group mode is entered and left by clicking the same toggle twice, so year mode starts from
    // the normal layout.
    ASSERT_TRUE(user.click(w.v_Darbas_su_grupem));
    EXPECT_GT(every_command_reaches_itself(w, "group"), 0);
    ASSERT_TRUE(user.click(w.v_Darbas_su_grupem));
    ASSERT_TRUE(user.click(w.v_Darbas_su_metais));
    EXPECT_GT(every_command_reaches_itself(w, "year"), 0);
    ASSERT_TRUE(user.click(w.v_Darbas_su_metais));
}

TEST_F(OnTheQtFace, RegisterListInEveryMode) {
    auto& w = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    w.Show();
    EXPECT_GT(every_command_reaches_itself(w, "view"), 0);
    ASSERT_TRUE(user.click(w.v_Nauja));
    EXPECT_GT(every_command_reaches_itself(w, "new"), 0);
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    EXPECT_GT(every_command_reaches_itself(w, "edit"), 0);
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    // Year mode comes last and is not left, since nothing follows it.
    ASSERT_TRUE(user.click(w.v_Darbas_su_metais));
    EXPECT_GT(every_command_reaches_itself(w, "year"), 0);
}

TEST_F(OnTheQtFace, ContractEditorViewingAndEditing) {
    frm_reg_Darbo_sutartis& w = open_editor(false);
    EXPECT_GT(every_command_reaches_itself(w, "view"), 0);
    // The editor is first checked as opened, then m_Redaguoti switches it to edit for the second
    // check.
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    EXPECT_GT(every_command_reaches_itself(w, "edit"), 0);
}

// Every toggle of every window shows its whole caption.
TEST_F(OnTheQtFace, TogglesShowTheirWholeCaption) {
    // Opening and showing all three windows before the sync lets the renderer build their widgets,
    // so their toggles can be found below.
    open();
    window_named<frm_reg_bylos>("frm_reg_bylos").Show();
    window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas").Show();
    renderer.sync();
    int toggles = 0;
    for (ui::Form* f : ui::Forms()) {
        for (ui::Control* c : f->Controls()) {
            // Only check boxes that are commands are drawn as push buttons; any other control is
            // passed over.
            if (c->kind() != ui::Kind::CheckBox || !is_command(*c)) continue;
            auto* button = qobject_cast<QPushButton*>(renderer.widget(*c));
            if (!button) continue;  // not shown yet
            SCOPED_TRACE(f->Name() + "." + c->control_key());
            EXPECT_TRUE(button->isCheckable());
            EXPECT_EQ(button->text().toStdString(), static_cast<ui::CheckBox*>(c)->Caption());
            // The caption's advance in the button's own font must fit its contents. For example,
            // text 120 px wide in 100 px of room fails.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()),
                      button->contentsRect().width());
            ++toggles;
        }
    }
    // At least eight toggles must be checked in all, so unshown ones being skipped cannot leave
    // the test checking nothing.
    EXPECT_GE(toggles, 8);
}

}  // namespace
}  // namespace velmora
