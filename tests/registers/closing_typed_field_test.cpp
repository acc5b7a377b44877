// The close box's "Taip" over an entry whose last field is still being typed:
// the field is left as a click on "Išsaugoti" would leave it, so that a list
// item typed there joins its list and is the one saved, and a note takes its
// capital first letter, in the register list and in the plan, new or edited.

#include <functional>
#include <string>

#include "plan/plan_window.h"
#include "registers/register_list_window.h"
#include "support/demo_windows.h"

namespace velmora {
namespace {

struct ClosingWithTaip : DemoWindows {
    frm_reg_Registru_sarasas& list() {
        return window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    }
    frm_reg_bylos& plan() { return window_named<frm_reg_bylos>("frm_reg_bylos"); }

    // The text of the list item a stored row names in `column`.
    std::string item(const std::string& table, const std::string& column, const std::string& where,
                     const Variant& value) {
        return sql("SELECT i.text FROM " + table + " r JOIN aux_items i ON i.id = r." + column + " WHERE r." +
                       where + " = $1",
                   {value})
            .to_string();
    }
};

TEST_F(ClosingWithTaip, TheCloseBoxSavesTheFieldStillBeingTyped) {
    struct Case {
        const char* road;
        ui::Form& window;
        std::function<void()> type;  // leaves the focus in the field typed last
        std::function<std::string()> stored;
        std::string expected;
    };
    frm_reg_Registru_sarasas& l = list();
    frm_reg_bylos& p = plan();
    const Case cases[] = {
        {"register list, new register's period", l,
         [&] {
             ASSERT_TRUE(user.click(l.v_Nauja));
             ASSERT_TRUE(user.type(l.t_Pavadinimas, "Skundų registras"));
             ASSERT_TRUE(user.type(l.t_Identifikatorius, "5.1"));
             ASSERT_TRUE(user.type(l.b_Laikotarpis, "penkeri metai"));
         },
         [&] { return item("registers", "period_item_id", "name", "Skundų registras"); }, "Penkeri metai"},
        {"register list, new register's notes", l,
         [&] {
             ASSERT_TRUE(user.click(l.v_Nauja));
             ASSERT_TRUE(user.type(l.t_Pavadinimas, "Prašymų registras"));
             ASSERT_TRUE(user.type(l.t_Identifikatorius, "5.2"));
             ASSERT_TRUE(user.type(l.t_Pastabos, "gaunami paštu"));
         },
         [&] { return sql("SELECT notes FROM registers WHERE name = 'Prašymų registras'").to_string(); },
         "Gaunami paštu"},
        {"register list, edited register's responsible", l,
         [&] {
             ASSERT_TRUE(user.choose_row(l.lv_Sarasas, 2));
             ASSERT_TRUE(user.click(l.m_Redaguoti));
             ASSERT_TRUE(user.type(l.b_Atsakingas, "kanceliarija"));
         },
         [&] { return item("registers", "responsible_item_id", "number", 2); }, "Kanceliarija"},
        {"plan, new case file's term", p,
         [&] {
             ASSERT_TRUE(user.click(p.v_Nauja));
             ASSERT_TRUE(user.type(p.t_Antraste, "Ūkio aktai"));
             ASSERT_TRUE(user.type(p.b_Terminas, "75 m."));
         },
         [&] { return item("plan_nodes", "term_item_id", "title", "Ūkio aktai"); }, "75 m."},
        {"plan, edited case file's responsible", p,
         [&] {
             ASSERT_TRUE(user.choose_row(p.lv_Bylu_sarasas, 2));
             ASSERT_TRUE(user.click(p.m_Redaguoti));
             ASSERT_TRUE(user.type(p.b_Atsakingas, "archyvaras"));
         },
         [&] { return item("plan_nodes", "responsible_item_id", "index_text", "1.2"); }, "Archyvaras"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        c.window.Show();
        c.type();
        ASSERT_FALSE(HasFatalFailure()) << user.refusal();
        user.answer(ui::Answer::Yes);  // "Išsaugoti pakeitimus?"
        ASSERT_TRUE(user.close(c.window)) << user.refusal();
        EXPECT_TRUE(user.queued_answers().empty()) << "the close asked";
        EXPECT_FALSE(c.window.Visible()) << last_box();
        EXPECT_EQ(c.stored(), c.expected);
    }
}

}  // namespace
}  // namespace velmora
