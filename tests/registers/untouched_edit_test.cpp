// "Redaguoti" with nothing typed, then the close box: the register list and
// the plan close at once, asking nothing, and store nothing; with something
// typed they still ask. On a store of the run's engine (pg.UntouchedEdit on
// the server).

#include <functional>
#include <string>

#include "plan/plan_window.h"
#include "registers/register_list_window.h"
#include "support/demo_windows.h"
#include "support/test_store.h"

namespace velmora {
namespace {

struct UntouchedEdit : DemoWindows {
    testing::TestStore engine{kYear};

    UntouchedEdit() {
        data_values().mJungtis = std::make_shared<ado::Connection>(engine.connection_string());
        data_values().mJungtis->open();
    }
    // The registers and the plan as stored, one line a row.
    std::string stored() {
        std::string out;
        store::Database db = engine.open();
        for (const char* query :
             {"SELECT * FROM registers ORDER BY id", "SELECT * FROM plan_nodes ORDER BY id"})
            for (const auto& row : db.query(query).rows) {
                for (const auto& cell : row) out += cell.to_string() + "|";
                out += "\n";
            }
        return out;
    }
};

TEST_F(UntouchedEdit, RedaguotiThenTheCloseBoxClosesAtOnce) {
    auto& list = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    auto& plan = window_named<frm_reg_bylos>("frm_reg_bylos");
    struct Case {
        const char* road;
        ui::Form& window;
        std::function<void()> edit;  // "Redaguoti" on a shown entry
        std::function<void()> type;  // a change typed into it
        std::function<bool()> editing;
        std::function<void()> cancel;
    };
    const Case cases[] = {
        {"register list", list,
         [&] {
             ASSERT_TRUE(user.choose_row(list.lv_Sarasas, 9)) << user.refusal();
             ASSERT_TRUE(user.click(list.m_Redaguoti)) << user.refusal();
         },
         [&] { ASSERT_TRUE(user.type(list.t_Pastabos, "Svarbi")) << user.refusal(); },
         [&] { return list.Redagavimas_tf; }, [&] { user.click(list.m_Atsaukti); }},
        {"plan, case file", plan,
         [&] {
             ASSERT_TRUE(user.choose(plan.b_Grupe, 2)) << user.refusal();
             ASSERT_TRUE(user.choose_row(plan.lv_Bylu_sarasas, "2.3.")) << user.refusal();
             ASSERT_TRUE(user.click(plan.m_Redaguoti)) << user.refusal();
         },
         [&] { ASSERT_TRUE(user.type(plan.t_Antraste, " ir kita")) << user.refusal(); },
         [&] { return plan.Redagavimas_tf; }, [&] { user.click(plan.m_Atsaukti); }},
        {"plan, group", plan,
         [&] {
             // Group mode stays on while the window is hidden.
             if (!plan.Darbas_su_grupem_tf)
                 ASSERT_TRUE(user.click(plan.v_Darbas_su_grupem)) << user.refusal();
             ASSERT_TRUE(user.click(plan.m_Redaguoti)) << user.refusal();
         },
         [&] { ASSERT_TRUE(user.type(plan.b_Grupes_antraste, " IR KITA")) << user.refusal(); },
         [&] { return plan.Redagavimas_tf; }, [&] { user.click(plan.m_Atsaukti); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        const std::string before = stored();
        c.window.Show();
        c.edit();
        ASSERT_TRUE(c.editing());
        const std::size_t seen = box_texts().size();
        EXPECT_TRUE(user.close(c.window) || !c.window.Visible()) << user.refusal();
        EXPECT_EQ(box_texts().size(), seen) << last_box();
        EXPECT_FALSE(c.window.Visible());
        EXPECT_FALSE(c.editing());
        EXPECT_EQ(stored(), before);

        // Typed into, the edit is asked about; "Atšaukti" keeps it.
        c.window.Show();
        c.edit();
        c.type();
        user.answer(ui::Answer::Cancel);
        user.close(c.window);
        EXPECT_EQ(last_box(), "Išsaugoti pakeitimus?");
        EXPECT_TRUE(c.window.Visible());
        EXPECT_TRUE(c.editing());
        c.cancel();
        EXPECT_EQ(stored(), before);
    }
}

}  // namespace
}  // namespace velmora
