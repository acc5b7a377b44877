// The command row as a person reaches it: a mode's commands lie in front of
// the ones they stand in for, and a command that lies behind does nothing in a
// mode that does not allow it.

#include <sstream>

#include "platform/ui/scenario.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct CommandRow : RegistrationWindow {
    frm_reg_Registras& w = open();
    int reservations() { return sql("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(); }
};

TEST_F(CommandRow, SaveLiesInFrontOfEditAndFinishInFrontOfClose) {
    ASSERT_GT(w.lv_Sarasas.ListItems().Count(), 0);
    user.click(w.v_Nauja);
    EXPECT_EQ(w.m_Redaguoti.covered_by(), &w.m_Issaugoti);
    EXPECT_EQ(w.m_Issaugoti.covered_by(), nullptr);
    EXPECT_FALSE(user.click(w.m_Redaguoti));
    EXPECT_EQ(user.refusal(), "frm_reg_Registras.m_Redaguoti is covered by m_Issaugoti");

    user.click(w.m_Atsaukti);
    user.choose_row(w.lv_Sarasas, 1);
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    ASSERT_TRUE(record_values(w).Redagavimas_tf);
    // In edit mode the disabled "Redaguoti" lies behind and "Išsaugoti" takes the click.
    EXPECT_EQ(w.m_Redaguoti.covered_by(), &w.m_Issaugoti);
    EXPECT_EQ(w.m_Atsaukti.covered_by(), nullptr);
    EXPECT_EQ(w.m_Trinti.covered_by(), nullptr);
    // The focus left it for the record's first text field: typing goes there.
    EXPECT_EQ(user.picture(w.m_Redaguoti),
              "  m_Redaguoti: button \"Redaguoti\" [disabled] [covered by m_Issaugoti]");
    EXPECT_EQ(w.ActiveControl(), &w.t_Antraste);
}

TEST_F(CommandRow, EditDuringANewEntryChangesNothingAndTakesNoSecondReservation) {
    ASSERT_EQ(reservations(), 0);
    user.click(w.v_Nauja);
    ASSERT_EQ(reservations(), 1);
    const std::string before = user.picture(w);
    // The edge of "Redaguoti" left uncovered takes a desktop's click.
    w.m_Redaguoti.Value(true);
    EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
    EXPECT_FALSE(record_values(w).Redagavimas_tf);
    EXPECT_FALSE(w.m_Trinti.Visible());
    EXPECT_EQ(reservations(), 1);
    EXPECT_EQ(user.picture(w), before);
    user.click(w.m_Atsaukti);
    EXPECT_EQ(reservations(), 0);
}

TEST_F(CommandRow, AScenarioSeesTheCoveredCommandAndIsRefused) {
    std::ostringstream out;
    ui::Scenario scenario(user, out);
    EXPECT_EQ(scenario.run("click frm_reg_Registras.v_Nauja\n"
                           "click frm_reg_Registras.m_Redaguoti\n"
                           "show frm_reg_Registras m_Redaguoti\n"),
              0);
    EXPECT_NE(out.str().find("> click frm_reg_Registras.m_Redaguoti\n"
                             "REFUSED frm_reg_Registras.m_Redaguoti is covered by m_Issaugoti\n"
                             "> show frm_reg_Registras m_Redaguoti\n"
                             "  m_Redaguoti: button \"Redaguoti\" [covered by m_Issaugoti]\n"),
              std::string::npos)
        << out.str();
    EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
    EXPECT_FALSE(record_values(w).Redagavimas_tf);
}

}  // namespace
}  // namespace velmora
