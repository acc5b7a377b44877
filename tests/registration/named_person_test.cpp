// A vacation order names who goes on vacation, a power of attorney its
// holder, a loan-for-use contract its user: a record of these kinds whose
// only person was ticked and unticked again is refused, and the store keeps
// what it held.

#include <functional>
#include <string>
#include <vector>

#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using registration::kAtostogu_isakymai;

struct NamedPerson : RegistrationWindow {
    frm_reg_Registras& w = open();

    // A table's rows, each its values joined by "|".
    std::vector<std::string> rows_of(const std::string& query) {
        store::Database db = store::open_database(path);
        std::vector<std::string> out;
        for (const auto& row : db.query(query).rows) {
            std::string line;
            for (const Variant& v : row) line += v.to_string() + "|";
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> written() {
        return rows_of("SELECT * FROM entries WHERE state = 1 ORDER BY id");
    }
    std::vector<std::string> vacationer_lines() { return rows_of("SELECT * FROM vacationers ORDER BY id"); }
};

struct Kind {
    std::int32_t kind;
    // The person picker opened as the clerk opens it (kind 4's opens with "Naujas").
    std::function<ui::Control*(frm_reg_Registras&)> picker;
    // The kind's other required fields, typed and chosen.
    std::function<void(frm_reg_Registras&, ui::Driver&)> fill;
    const char* refusal;
};

TEST_F(NamedPerson, ANewRecordWhosePersonIsTickedAndUntickedIsRefused) {
    const Kind kinds[] = {
        {kAtostogu_isakymai, [](frm_reg_Registras&) -> ui::Control* { return nullptr; },
         [](frm_reg_Registras& w, ui::Driver& user) {
             EXPECT_TRUE(user.choose(w.b_Atostogu_rusis, "Kasmetinės atostogos"));
         },
         "Nenurodyta kas atostogaus !!!"},
        {registration::kIgaliojimai, [](frm_reg_Registras& w) -> ui::Control* { return &w.m_Igaliotas; },
         [](frm_reg_Registras& w, ui::Driver& user) {
             EXPECT_TRUE(user.type(w.b_Antraste, "Atstovauti teisme"));
             EXPECT_TRUE(user.type(w.t_Data_iki(10), "2024-12-31"));
         },
         "Nenurodyta, kam išduotas įgaliojimas !!!"},
        {registration::kAutomobiliu_naudojimas,
         [](frm_reg_Registras& w) -> ui::Control* { return &w.m_Darbuotojas(39); },
         [](frm_reg_Registras& w, ui::Driver& user) {
             EXPECT_TRUE(user.type(w.b_Marke, "Škoda"));
             EXPECT_TRUE(user.type(w.t_Registracijos_numeris, "ABC123"));
         },
         "Nenurodytas TP naudotojas !!!"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        ASSERT_TRUE(pick_register(k.kind));
        const auto before = written();
        ASSERT_TRUE(user.click(w.v_Nauja));
        if (ui::Control* picker = k.picker(w)) ASSERT_TRUE(user.click(*picker)) << user.refusal();
        ASSERT_TRUE(w.lv_Isklotine.Checkboxes());
        ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 1)) << user.refusal();
        ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 1)) << user.refusal();
        k.fill(w, user);
        save(w);
        EXPECT_EQ(last_box(), k.refusal);
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
        EXPECT_EQ(written(), before) << "nothing stored for nobody";
        user.answer(ui::Answer::No);  // "Išsaugoti pakeitimus?"
        ASSERT_TRUE(user.click(w.m_Atsaukti));
    }
}

// The demo's order of 2024-01-05 for Jonas Jonaitis: its only vacationer
// unticked in an edit is refused, and his vacationer line stays.
TEST_F(NamedPerson, AnOrderWhoseOnlyVacationerIsUntickedKeepsItsVacationerLine) {
    ASSERT_TRUE(pick_register(kAtostogu_isakymai));
    const auto entries = written();
    const auto lines = vacationer_lines();
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    ASSERT_TRUE(user.click(w.v_Atostogaujantis));
    int ticked = 0;
    for (int i = 1; i <= w.lv_Isklotine.ListItems().Count(); ++i)
        if (w.lv_Isklotine.ListItems()(i).Checked()) ticked = i;
    ASSERT_GT(ticked, 0);
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, ticked));
    save(w);
    EXPECT_EQ(last_box(), "Nenurodyta kas atostogaus !!!");
    EXPECT_TRUE(record_values(w).Redagavimas_tf);
    EXPECT_EQ(written(), entries);
    EXPECT_EQ(vacationer_lines(), lines);
}

}  // namespace
}  // namespace velmora
