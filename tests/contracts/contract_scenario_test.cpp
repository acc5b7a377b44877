// The whole road as a user takes it: the contract register's listed entry,
// "DS išsamiau", edit, save, close; the entry's row written and shown again.

#include "contract_fixture.h"
#include "registration/kind_numbers.h"

namespace velmora {
namespace {

using ContractScenario = ContractFixture;

std::vector<std::string> row_texts(const ui::ListView& lv, int row) {
    std::vector<std::string> out;
    const auto& item = lv.ListItems().Item(row);
    out.push_back(item.Text());
    for (int j = 1; j < 10; ++j) out.push_back(item.SubItems(j));
    return out;
}

TEST_F(ContractScenario, TheListedEntrysContractIsEditedSavedAndItsRowWritten) {
    frm_reg_Registras& w = open();
    switch_to(registration::kDarbo_sutartys);
    ASSERT_GE(w.lv_Sarasas.ListItems().Count(), 1);
    user.choose_row(w.lv_Sarasas, 1);
    w.Iraso_rodymas(true);
    ASSERT_EQ(w.t_DS_ID.Text(), std::to_string(contract_id()));
    ASSERT_TRUE(w.m_DS_issamiau.Visible());

    user.click(w.m_DS_issamiau);
    frm_reg_Darbo_sutartis& e = editor();
    ASSERT_TRUE(e.Visible());
    EXPECT_FALSE(w.Enabled());
    EXPECT_EQ(e.b_Darbuotojas(1).Text(), "Tomas Žukauskas");

    user.click(e.m_Redaguoti);
    user.type(e.t_DS_atlygis, "2000 Eur + premija");
    e.t_Adresas(2).Text("Gedimino pr. 1");
    e.b_Miestas(2).Text("Vilnius");
    e.t_DS_terminas.Text("neterminuota");
    user.focus(e.t_Darbo_pradzios_data);
    e.t_Darbo_pradzios_data.Text("2024-2-1");
    user.focus(e.t_DS_atlygis);  // the date completes when it loses the focus
    EXPECT_EQ(e.t_Darbo_pradzios_data.Text(), "2024-02-01");
    user.click(e.m_Issaugoti);
    ASSERT_FALSE(contract_values().mDS_redaguojama)
        << (user.boxes().empty() ? "" : user.boxes().back().request.text);
    EXPECT_EQ(contract_column("pay"), "2000 Eur + premija");
    EXPECT_EQ(contract_column("work_start_date"), "2024-02-01");

    user.click(e.m_Uzdaryti);
    EXPECT_FALSE(e.Visible());
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(w.t_Data(60).Text(), "2024-02-01");
    // The entry's row was written and redrawn from the fields the editor handed back.
    EXPECT_FALSE(called("Laukeliu_patikra60"));
    EXPECT_EQ(sql("SELECT gavejo_id FROM entries WHERE id = $1", {entry_id()}).to_long(), contract_id());
    const auto texts = row_texts(w.lv_Sarasas, 1);
    EXPECT_THAT(texts, ::testing::Contains("Tomas Žukauskas"));
    EXPECT_THAT(texts, ::testing::Contains("2024-02-01"));

    // Opened again, the editor shows the saved contract in view mode.
    user.click(w.m_DS_issamiau);
    EXPECT_TRUE(e.Visible());
    EXPECT_EQ(e.t_DS_atlygis.Text(), "2000 Eur + premija");
    EXPECT_FALSE(e.t_DS_atlygis.Enabled());
}

TEST_F(ContractScenario, TheDispatcherReopensTheEditorOnlyWhenItMayUnload) {
    frm_reg_Darbo_sutartis& e = open_editor(true);
    // The dispatcher's reopening unloads first: refused while editing.
    EXPECT_FALSE(e.Unload());
    EXPECT_EQ(user.boxes().back().request.text, "Negalima išeiti, nes DS redaguojama !!!");
    user.click(e.m_Atsaukti);
    EXPECT_TRUE(e.Unload());
    EXPECT_TRUE(window().Enabled()) << "the hand-back ran before the unload";
}

}  // namespace
}  // namespace velmora
