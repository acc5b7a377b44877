// The contract editor's life beside the registration window: the window stays
// disabled while the editor is open, a refused save changes nothing, a close
// in edit mode asks about unsaved changes, and a deleted contract is gone.

#include "contract_fixture.h"
#include "registration/kind_numbers.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// Adds to ContractFixture a snapshot of the store's contracts, entries and aux_items rows, taken
// before a step and compared after it with the defaulted ==.
struct ContractEditorLife : ContractFixture {
    // What a step must leave as it was.
    struct Store {
        std::vector<std::string> contracts, entries, lists;
        bool operator==(const Store&) const = default;
    };
    Store store_rows() { return {rows_of("contracts"), rows_of("entries"), rows_of("aux_items")}; }
};

TEST_F(ContractEditorLife, TheRegistrationWindowStaysDisabledWhileTheEditorIsOpen) {
    frm_reg_Darbo_sutartis& e = open_editor(false);
    frm_reg_Registras& w = window();
    const auto entries = rows_of("entries");
    user.click(e.m_Sablonas);
    EXPECT_TRUE(e.Visible());
    EXPECT_FALSE(w.Enabled()) << "the template build leaves the editor open";
    // click returns false when the disabled window does not take the click, and no new record is
    // started.
    EXPECT_FALSE(user.click(w.v_Nauja)) << "no new record while the editor is open";
    EXPECT_FALSE(record_values(w).Naujas_irasas_tf);
    user.click(e.m_Uzdaryti);
    EXPECT_TRUE(w.Enabled());
    // Building from the template writes no entry rows.
    EXPECT_EQ(rows_of("entries"), entries);
}

TEST_F(ContractEditorLife, ARefusedSaveChangesNothingAndCancelShowsTheStoredContract) {
    frm_reg_Darbo_sutartis& e = open_editor(false);
    frm_reg_Registras& w = window();
    const Store before = store_rows();
    user.click(e.m_Redaguoti);
    user.type(e.b_DS_tipas, "Terminuota darbo sutartis");
    user.type(e.t_DS_numeris, "99");
    user.type(e.t_DS_atlygis, "2100 Eur");
    user.click(e.m_Issaugoti);
    EXPECT_EQ(last_box(), "Trūksta darbovietės adreso ar jis nepilnas !!!");
    EXPECT_TRUE(contract_values().mDS_redaguojama);
    // After the refusal, the values checked through text keep the contract's earlier type, number
    // and pay, while edit mode goes on.
    EXPECT_EQ(text(25), "Neterminuota darbo sutartis") << "the refused type is not kept";
    EXPECT_EQ(text(3), "1");
    EXPECT_EQ(text(24), "2000 Eur");

    // Cancel puts the stored contract back into the editor's fields.
    user.click(e.m_Atsaukti);
    EXPECT_EQ(e.b_DS_tipas.Text(), "Neterminuota darbo sutartis");
    EXPECT_EQ(e.t_DS_numeris.Text(), "1");
    EXPECT_EQ(e.t_DS_atlygis.Text(), "2000 Eur");
    user.click(e.m_Uzdaryti);
    // Closing passes the contract type to the registration window's Pastabos box.
    EXPECT_EQ(w.b_Pastabos.Text(), "Neterminuota darbo sutartis");
    EXPECT_TRUE(store_rows() == before);
}

TEST_F(ContractEditorLife, ClosingWithUnsavedChangesAsksAndTheEditorOpensAgain) {
    frm_reg_Darbo_sutartis& e = open_editor(false);
    frm_reg_Registras& w = window();
    const Store before = store_rows();

    // Nothing changed: no question, edit mode ends with the close.
    user.click(e.m_Redaguoti);
    // The box count before the close, to show that an unchanged contract asks nothing.
    const std::size_t boxes = user.boxes().size();
    e.m_Uzdaryti.Value(true);  // "Atšaukti" covers most of it in edit mode
    EXPECT_EQ(user.boxes().size(), boxes);
    EXPECT_FALSE(e.Visible());
    EXPECT_FALSE(contract_values().mDS_redaguojama);

    // Changed, "Atšaukti" of the question: the editor stays, still editing.
    user.click(w.m_DS_issamiau);
    user.click(e.m_Redaguoti);
    user.type(e.t_DS_atlygis, "2100 Eur");
    // The answer is set before the close that asks the question.
    user.answer(ui::Answer::Cancel);
    e.m_Uzdaryti.Value(true);
    EXPECT_EQ(last_box(), "Išsaugoti pakeitimus?");
    EXPECT_TRUE(e.Visible());
    EXPECT_TRUE(contract_values().mDS_redaguojama);
    EXPECT_EQ(e.t_DS_atlygis.Text(), "2100 Eur");

    // "Ne": the change is dropped, the editor closes and may be opened again.
    user.answer(ui::Answer::No);
    e.m_Uzdaryti.Value(true);
    EXPECT_FALSE(e.Visible());
    EXPECT_FALSE(contract_values().mDS_redaguojama);
    EXPECT_TRUE(store_rows() == before);
    // Unload returning true shows that the editor no longer refuses, so the dispatcher can load it
    // again.
    EXPECT_TRUE(e.Unload()) << "the dispatcher's reopening is not refused";

    // "Taip": the change is saved, then the editor closes and the row is written.
    contract_entry();
    // A fresh entry is made and the editor is opened on it again. The address, city, term and
    // document number are filled so that the save started by the Taip answer can pass.
    w.DS_issamiau(false);
    frm_reg_Darbo_sutartis& again = editor();
    ASSERT_TRUE(again.Visible());
    user.click(again.m_Redaguoti);
    user.type(again.t_Adresas(2), "Gedimino pr. 1");
    user.type(again.b_Miestas(2), "Vilnius");
    user.type(again.t_DS_terminas, "neterminuota");
    user.type(again.t_Dokumento_numeris, "LT1234567");
    user.type(again.t_DS_atlygis, "2100 Eur");
    user.answer(ui::Answer::Yes);
    again.m_Uzdaryti.Value(true);
    EXPECT_FALSE(again.Visible()) << last_box();
    EXPECT_FALSE(contract_values().mDS_redaguojama);
    // The pay typed before the close is what the store now holds.
    EXPECT_EQ(contract_column("pay"), "2100 Eur");
}

TEST_F(ContractEditorLife, ADeletedContractIsGoneFromTheEditorAndFromTheEntry) {
    frm_reg_Darbo_sutartis& e = open_editor(false);
    frm_reg_Registras& w = window();
    const std::int32_t entry = entry_id();
    // The Taip answer is set before Trinti asks for confirmation.
    user.answer(ui::Answer::Yes);
    user.click(e.m_Trinti);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM contracts").to_long(), 0);
    // The entry loses its link to the contract: gavejo_id reads 0.
    EXPECT_EQ(sql("SELECT gavejo_id FROM entries WHERE id = $1", {entry}).to_long(), 0);
    EXPECT_EQ(e.t_DS_atlygis.Text(), "") << "the deleted contract is not shown";
    EXPECT_EQ(e.b_Darbuotojas(1).Text(), "Tomas Žukauskas") << "the entry's employee stays";
    EXPECT_FALSE(e.m_Sablonas.Enabled());
    user.click(e.m_Uzdaryti);
    EXPECT_EQ(w.t_DS_ID.Text(), "") << "no deleted ID goes back to the entry";
}

TEST_F(ContractEditorLife, ClosingAContractKeepsTheSodraTextAsTyped) {
    frm_reg_Registras& w = open();
    // The employment contracts register: row 1 is chosen and shown before a Sodra text is typed
    // into the entry.
    switch_to(registration::kDarbo_sutartys);
    user.choose_row(w.lv_Sarasas, 1);
    w.Iraso_rodymas(true);
    w.t_Sodra.Text("ab 123456");
    w.DS_issamiau(false);
    frm_reg_Darbo_sutartis& e = editor();
    user.click(e.m_Redaguoti);
    user.type(e.t_Adresas(2), "Gedimino pr. 1");
    user.type(e.b_Miestas(2), "Vilnius");
    user.type(e.t_DS_terminas, "neterminuota");
    user.type(e.t_Dokumento_numeris, "LT1234567");
    // The required fields are filled so the save passes; the assert prints the last box if it did
    // not.
    user.click(e.m_Issaugoti);
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();
    user.click(e.m_Uzdaryti);
    // Closing writes the entry, and tik_vardas holds the Sodra text exactly as typed.
    EXPECT_EQ(sql("SELECT tik_vardas FROM entries WHERE id = $1", {entry_id()}).to_string(), "ab 123456");
}

}  // namespace
}  // namespace velmora
