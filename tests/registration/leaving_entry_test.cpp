// A clerk leaves a new record or an edit by every road a person takes
// ("Baigti", "Naujas" unticked, the question's Taip or Ne, a saved edit): the
// fields are disabled then, and the keys go on to the document list, or to
// "Naujas" while no document is listed. Leaving the field typed in last does
// nothing to the stored record shown afterwards.

#include <functional>
#include <string>
#include <vector>

#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct LeavingEntry : RegistrationWindow {
    frm_reg_Registras& w = open();

    std::string focused() const { return w.ActiveControl() ? w.ActiveControl()->control_key() : "nothing"; }
    long count(const std::string& where, const std::vector<Variant>& values = {}) {
        return sql("SELECT COUNT(*) FROM entries WHERE " + where, values).to_long();
    }
    void start_edit() {
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
        ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
        ASSERT_TRUE(record_values(w).Redagavimas_tf);
    }
    void start_new() {
        ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
        ASSERT_TRUE(record_values(w).Naujas_irasas_tf);
    }
    void type_title(const std::string& title) {
        ASSERT_TRUE(user.type(w.t_Antraste, title)) << user.refusal();
    }
};

struct Road {
    const char* name;
    bool edit;    // the road starts from "Redaguoti", else from "Naujas"
    bool typed;   // a title is typed
    bool stored;  // the title ends stored
    std::function<void()> leave;
};

TEST_F(LeavingEntry, EveryRoadOutOfAnEntryLeavesTheFocusOnTheDocumentList) {
    const auto answer = [this](ui::Answer a) {
        user.answer(a);
        if (a == ui::Answer::Yes && record_values(w).Naujas_irasas_tf)
            user.answer(ui::Answer::Ok);  // "registered"
    };
    const auto click = [this](ui::Control& c) { ASSERT_TRUE(user.click(c)) << user.refusal(); };
    const auto then_click = [&](ui::Answer a, ui::Control& c) {
        return [&answer, &click, a, &c] {
            answer(a);
            click(c);
        };
    };
    const Road roads[] = {
        {"Baigti, nothing typed", false, false, false, [&] { click(w.m_Atsaukti); }},
        {"Baigti, Ne", false, true, false, then_click(ui::Answer::No, w.m_Atsaukti)},
        {"Baigti, Taip", false, true, true, then_click(ui::Answer::Yes, w.m_Atsaukti)},
        {"Naujas unticked, nothing typed", false, false, false, [&] { click(w.v_Nauja); }},
        {"Naujas unticked, Taip", false, true, true, then_click(ui::Answer::Yes, w.v_Nauja)},
        {"Naujas unticked by Space, Taip", false, true, true,
         [&] {
             answer(ui::Answer::Yes);
             ASSERT_TRUE(user.key(w.v_Nauja, ui::vbKeySpace)) << user.refusal();
         }},
        {"edit, Išsaugoti", true, true, true, [&] { click(w.m_Issaugoti); }},
        {"edit, Baigti, nothing typed", true, false, false, [&] { click(w.m_Atsaukti); }},
        {"edit, Baigti, Taip", true, true, true, then_click(ui::Answer::Yes, w.m_Atsaukti)},
    };
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_GT(w.lv_Sarasas.ListItems().Count(), 0);
    int n = 0;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const std::string title = "Dėl kelio " + std::to_string(++n);
        if (road.edit)
            start_edit();
        else
            start_new();
        if (road.typed) type_title(title);
        const long written = count("state = 1");
        road.leave();

        EXPECT_FALSE(record_values(w).Naujas_irasas_tf);
        EXPECT_FALSE(record_values(w).Redagavimas_tf);
        EXPECT_EQ(w.ActiveControl(), &w.lv_Sarasas) << focused();
        EXPECT_TRUE(w.lv_Sarasas.Enabled());
        EXPECT_EQ(count("antraste = $1 AND state = 1", {title}), road.stored ? 1 : 0);
        EXPECT_EQ(count("state = 1"), written + (road.stored && !road.edit ? 1 : 0));
        // Nothing is held for a record nobody enters, also once the clerk
        // goes on from the list.
        EXPECT_EQ(count("state = 0"), 0);
        ASSERT_TRUE(user.key(w.lv_Sarasas, ui::vbKeyDown)) << user.refusal();
        EXPECT_EQ(count("state = 0"), 0);
    }
}

// A saved new record goes on in new mode: the next record is typed at once.
// "Baigti" after it ends there too.
TEST_F(LeavingEntry, ASavedNewRecordKeepsTheFocusInTheEntryUntilBaigti) {
    switch_to(registration::kVeiklos_isakymai);
    start_new();
    type_title("Dėl pirmo įsakymo");
    ASSERT_TRUE(user.click(w.m_Issaugoti));
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    EXPECT_EQ(w.ActiveControl(), &w.t_Antraste) << focused();
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    EXPECT_EQ(w.ActiveControl(), &w.lv_Sarasas) << focused();
}

// With no document listed the list takes no focus: "Naujas" does, and Space
// there starts the next record.
TEST_F(LeavingEntry, AnEmptyRegisterLeavesTheFocusOnNaujas) {
    switch_to(registration::kAutomobiliu_naudojimas);  // the demo has no loan contracts
    ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 0);
    start_new();
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    EXPECT_FALSE(record_values(w).Naujas_irasas_tf);
    EXPECT_EQ(w.ActiveControl(), &w.v_Nauja) << focused();
    ASSERT_TRUE(user.key(w.v_Nauja, ui::vbKeySpace)) << user.refusal();
    EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
}

}  // namespace
}  // namespace velmora
