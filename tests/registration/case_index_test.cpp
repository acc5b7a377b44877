// The case-file index combo: this year's case files of the company, the
// handed-back case file chosen without its Click, the plan opened from the label.

#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// Each test's fixture binds w to the window that open() returns when the fixture is built, so
// every test starts from that freshly opened window.
struct CaseIndex : RegistrationWindow {
    frm_reg_Registras& w = open();
};

TEST_F(CaseIndex, HoldsThisYearsCaseFilesWithTitlesAndPopularity) {
    // The combo and the two record_values vectors must all hold 13 entries, so row i of the combo
    // lines up with entry i of each vector.
    ASSERT_EQ(w.b_Bylos_numeris.ListCount(), 13);
    ASSERT_EQ(record_values(w).Bylu_pavadinimai.size(), 13u);
    ASSERT_EQ(record_values(w).Bylu_skaiciai.size(), 13u);
    for (int i = 0; i < w.b_Bylos_numeris.ListCount(); ++i) {
        // ItemData carries the plan_nodes id, which lets each row's shown index text and its title
        // be checked against the same stored node.
        const std::int32_t id = w.b_Bylos_numeris.ItemData(i);
        EXPECT_EQ(w.b_Bylos_numeris.List(i),
                  sql("SELECT index_text FROM plan_nodes WHERE id = $1", {id}).to_string());
        EXPECT_EQ(record_values(w).Bylu_pavadinimai[static_cast<std::size_t>(i)],
                  sql("SELECT title FROM plan_nodes WHERE id = $1", {id}).to_string());
    }
}

TEST_F(CaseIndex, AHandedBackCaseFileIsChosenWithoutItsClick) {
    auto& r = registration_values();
    const std::int32_t id = sql("SELECT id FROM plan_nodes WHERE index_text = '2.3'").to_long();
    // Setting the handed-back id before refilling makes the fill select the '2.3' node.
    r.mGrazintas_ID = id;
    std::vector<bool> guarded;
    w.b_Bylos_numeris.Click = [&] { guarded.push_back(module_values().mBlokuoti_ivykius); };
    w.Bylu_saraso_uzpildymas();
    EXPECT_EQ(w.b_Bylos_numeris.Text(), "2.3");
    EXPECT_THAT(guarded, ::testing::ElementsAre(true)) << "its Click finds the guard set";
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);
}

TEST_F(CaseIndex, WithNothingHandedBackThePlansCaseFileOrTheFirstIsChosen) {
    auto& r = registration_values();
    r.mGrazintas_ID = 0;
    r.mBylos_ID = sql("SELECT id FROM plan_nodes WHERE index_text = '1.3'").to_long();
    w.Bylu_saraso_uzpildymas();
    EXPECT_EQ(w.b_Bylos_numeris.Text(), "1.3");
    // An id of -1 matches no node, so the fill falls back to the first row, index 0.
    r.mBylos_ID = -1;
    w.Bylu_saraso_uzpildymas();
    EXPECT_EQ(w.b_Bylos_numeris.ListIndex(), 0);
}

TEST_F(CaseIndex, AYearWithoutCaseFilesKeepsTheCombo) {
    // Next year's plan is empty: the clock moves on, the combo stays.
    settings::set_fixed_clock(DateTime{kYear + 1, 1, 10});
    // Refilling with a year that has no plan must not empty the combo.
    w.Bylu_saraso_uzpildymas();
    EXPECT_EQ(w.b_Bylos_numeris.ListCount(), 13);
}

TEST_F(CaseIndex, InJanuaryTheNewYearsPlanRollsForwardOnFirstUse) {
    const auto planned = [&](int year) {
        return sql("SELECT COUNT(*) FROM plan_years WHERE year = $1 AND active = 1", {year}).to_long();
    };
    // This precondition makes the later equality prove that the plan was rolled forward by the
    // click, not already present.
    ASSERT_EQ(planned(kYear + 1), 0);
    settings::set_fixed_clock(DateTime{kYear + 1, 1, 10});
    ASSERT_TRUE(user.click(w.v_Nauja));
    EXPECT_EQ(planned(kYear + 1), planned(kYear)) << "the plan was opened for the new year";
    EXPECT_EQ(w.b_Bylos_numeris.ListCount(), 13);
    EXPECT_FALSE(w.b_Bylos_numeris.Text().empty()) << "a new record is numbered with a case index";
}

TEST_F(CaseIndex, ARecordTakesTheCaseFilesOfItsOwnYear) {
    ASSERT_TRUE(user.click(w.v_Nauja));
    // Moving focus to t_Antraste after typing makes the date field lose focus, so the case list is
    // reloaded for that date's year.
    const auto leave_with = [&](const std::string& date) {
        user.type(w.t_Data_nuo(0), date);
        user.focus(w.t_Antraste);
    };
    leave_with(std::to_string(kYear - 1) + "-12-20");
    EXPECT_EQ(w.b_Bylos_numeris.ListCount(), 0) << "last year has no plan";
    // With no case index, the formed number equals the bare record number, with no separator
    // joined to it.
    EXPECT_EQ(w.Numerio_formavimas(false), w.t_Iraso_numeris.Text()) << "no case index, no separator";
    leave_with(std::to_string(kYear) + "-06-15");
    EXPECT_EQ(w.b_Bylos_numeris.ListCount(), 13);
    user.type(w.t_Antraste, "Šiemet");
    user.click(w.m_Issaugoti);
    const std::string stored = sql("SELECT number_text FROM entries WHERE antraste = 'Šiemet'").to_string();
    EXPECT_NE(stored.find('-'), std::string::npos) << stored << ": filed with this year's case index";
}

TEST_F(CaseIndex, TheLabelDoesNothingWhileTheComboIsHidden) {
    // A hidden combo must make the label click a no-op: the window stays enabled and mPogrupis
    // stays 0.
    w.b_Bylos_numeris.Visible(false);
    w.z_Bylos_numeris_Click();
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(registration_values().mPogrupis, 0);
}

}  // namespace
}  // namespace velmora
