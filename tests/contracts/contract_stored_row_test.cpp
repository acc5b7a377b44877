// What a save writes: a contract the clerk saves without changing anything is
// stored as it was, whichever road he took through the editor, and the person
// it names keeps his name in it.

#include <algorithm>
#include <map>

#include "contract_fixture.h"
#include "platform/ui/types.h"
#include "registration/kind_numbers.h"

namespace velmora {
namespace {

using Row = std::map<std::string, std::string>;

struct ContractStoredRow : ContractFixture {
    ContractStoredRow() {
        // The demo contract made whole, so that it passes the checks as it
        // stands; its workplace's street as the company's record writes it.
        execute("UPDATE contracts SET workplace_address = 'Gedimino pr. 1A, Vilnius'");
    }

    // The stored contract without the save's own bookkeeping (who, when, version).
    Row stored() {
        store::Database db = store::open_database(path);
        const auto rows = db.query("SELECT * FROM contracts WHERE id = $1", {contract_id()});
        Row out;
        for (std::size_t i = 0; i < rows.columns.size(); ++i) {
            const std::string& column = rows.columns[i];
            if (column == "modified_by" || column == "modified_at" || column == "row_version") continue;
            const Variant& v = rows.rows.at(0)[i];
            out[column] = v.is_null() ? std::string("NULL") : v.to_string();
        }
        return out;
    }
    // The columns that differ, each as "column: before -> after".
    static std::vector<std::string> changes(const Row& before, const Row& after) {
        std::vector<std::string> out;
        for (const auto& [column, value] : before)
            if (after.at(column) != value) out.push_back(column + ": " + value + " -> " + after.at(column));
        return out;
    }

    void edit(frm_reg_Darbo_sutartis& e) { ASSERT_TRUE(user.click(e.m_Redaguoti)) << user.refusal(); }
    void save(frm_reg_Darbo_sutartis& e) {
        ASSERT_TRUE(user.click(e.m_Issaugoti)) << user.refusal();
        ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();
    }
    // Tab from the first field through every field the clerk may enter, as
    // far as the focus goes before it comes back; the boxes it passed.
    std::vector<const ui::Control*> tab_through(frm_reg_Darbo_sutartis& e) {
        std::vector<const ui::Control*> passed;
        EXPECT_TRUE(user.focus(e.t_DS_data));
        for (int i = 0; i < 200 && e.ActiveControl(); ++i) {
            passed.push_back(e.ActiveControl());
            EXPECT_TRUE(user.key(*e.ActiveControl(), ui::vbKeyTab)) << user.refusal();
            if (e.ActiveControl() == &e.t_DS_data) break;
        }
        return passed;
    }
    static bool passes(const std::vector<const ui::Control*>& passed, const ui::Control& c) {
        return std::find(passed.begin(), passed.end(), &c) != passed.end();
    }

    // The contract made with Petras Naujas, who has no employee record: the
    // entry names him by his name alone, and "DS išsamiau" opens his contract.
    frm_reg_Darbo_sutartis& person_without_record(const std::string& address, const std::string& phones) {
        execute(
            "UPDATE contracts SET employee_id = 0, employee_name = 'Petras Naujas', employee_address = $1,"
            " employee_phones = $2, employee_email = 'petras@pastas.lt'",
            {address, phones});
        frm_reg_Registras& w = contract_entry();
        w.b_Darbuotojas(2).ListIndex(-1);
        w.b_Darbuotojas(2).Text("Petras Naujas");
        w.DS_issamiau(false);
        return editor();
    }
};

// The contract register's entry, its editor opened by "DS išsamiau".
TEST_F(ContractStoredRow, AnUnchangedSaveKeepsTheRowOfAnEmployeeWithARecord) {
    const Row before = stored();
    ASSERT_EQ(before.at("employee_name"), "Tomas Žukauskas");
    ASSERT_EQ(before.at("employee_phones"), "+370 600 10004");
    ASSERT_EQ(before.at("employer_phones"), "+370 5 200 0001");
    frm_reg_Registras& w = open();
    switch_to(registration::kDarbo_sutartys);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    ASSERT_TRUE(user.click(w.m_DS_issamiau)) << user.refusal();
    frm_reg_Darbo_sutartis& e = editor();
    EXPECT_EQ(e.t_Telefonai(1).Text(), "+370 600 10004") << "his own contract's phones, as stored";

    edit(e);
    save(e);
    EXPECT_EQ(changes(before, stored()), std::vector<std::string>{});

    // Edited again after the save, every field passed with Tab.
    edit(e);
    const auto passed = tab_through(e);
    EXPECT_TRUE(passes(passed, e.t_Telefonai(0)));
    EXPECT_TRUE(passes(passed, e.t_DS_atlygis));
    save(e);
    EXPECT_EQ(changes(before, stored()), std::vector<std::string>{});

    // Closed and opened again; the boxes ticked and unticked, the date
    // typed over and typed back: the same.
    ASSERT_TRUE(user.click(e.m_Uzdaryti)) << user.refusal();
    ASSERT_TRUE(user.click(w.m_DS_issamiau)) << user.refusal();
    edit(e);
    for (ui::CheckBox* tick : {&e.v_Papildomu_nera, &e.v_DS_pasibaige}) {
        ASSERT_TRUE(user.click(*tick)) << user.refusal();
        ASSERT_TRUE(user.click(*tick)) << user.refusal();
    }
    const std::string date = e.t_DS_data.Text();
    ASSERT_TRUE(user.focus(e.t_DS_data));
    ASSERT_TRUE(user.type(e.t_DS_data, "2024-01-03"));
    ASSERT_TRUE(user.focus(e.t_DS_numeris));
    ASSERT_TRUE(user.focus(e.t_DS_data));
    ASSERT_TRUE(user.type(e.t_DS_data, date));
    save(e);
    EXPECT_EQ(changes(before, stored()), std::vector<std::string>{});
}

TEST_F(ContractStoredRow, AnUnchangedSaveKeepsTheRowOfAPersonWithoutARecord) {
    frm_reg_Darbo_sutartis& e = person_without_record("Liepų g. 2A, Kaunas", "8 612 34567, 8 5 200 0002");
    const Row before = stored();
    ASSERT_EQ(e.t_Telefonai(1).Text(), "8 612 34567, 8 5 200 0002");

    edit(e);
    const auto passed = tab_through(e);
    EXPECT_TRUE(passes(passed, e.t_Telefonai(1)));
    EXPECT_TRUE(passes(passed, e.t_Adresas(1)));
    EXPECT_TRUE(passes(passed, e.t_Adresas(2)));
    save(e);
    EXPECT_EQ(changes(before, stored()), std::vector<std::string>{});
    EXPECT_EQ(e.t_Telefonai(1).Text(), "8 612 34567, 8 5 200 0002");

    // His phones typed anew are put into the list's form as they are left.
    edit(e);
    ASSERT_TRUE(user.focus(e.t_Telefonai(1)));
    ASSERT_TRUE(user.type(e.t_Telefonai(1), "8 612 34567, 8 5 200 0002, 8 699 11111"));
    ASSERT_TRUE(user.key(e.t_Telefonai(1), ui::vbKeyTab));
    EXPECT_EQ(e.t_Telefonai(1).Text(), "+37061234567, 852000002, +37069911111");
    save(e);
    const auto changed = changes(before, stored());
    EXPECT_EQ(changed, std::vector<std::string>{"employee_phones: 8 612 34567, 8 5 200 0002 -> "
                                                "+37061234567, 852000002, +37069911111"});
}

// His new street and phones typed, then his name passed in either view of it:
// what was typed stays and is saved.
TEST_F(ContractStoredRow, PassingThePersonsNameKeepsHisTypedData) {
    frm_reg_Darbo_sutartis& e = person_without_record("Liepų g. 2, Kaunas", "+37061234567");
    edit(e);
    ASSERT_TRUE(user.focus(e.t_Adresas(1)));
    ASSERT_TRUE(user.type(e.t_Adresas(1), "Beržų g. 7"));
    ASSERT_TRUE(user.focus(e.t_Telefonai(1)));
    ASSERT_TRUE(user.type(e.t_Telefonai(1), "+37069911111"));
    for (int i : {2, 1}) {
        ASSERT_TRUE(user.focus(e.b_Darbuotojas(i)));
        ASSERT_TRUE(user.key(e.b_Darbuotojas(i), ui::vbKeyTab));
        EXPECT_EQ(e.t_Adresas(1).Text(), "Beržų g. 7") << i;
        EXPECT_EQ(e.t_Telefonai(1).Text(), "+37069911111") << i;
    }
    save(e);
    EXPECT_EQ(contract_column("employee_address"), "Beržų g. 7, Kaunas");
    EXPECT_EQ(contract_column("employee_phones"), "+37069911111");
    EXPECT_EQ(contract_column("employee_name"), "Petras Naujas");
}

// Another employee chosen for the contract: his name and his record's data
// are stored with it.
TEST_F(ContractStoredRow, AnotherEmployeeChosenIsStoredByNameAndRecord) {
    frm_reg_Darbo_sutartis& e = open_editor(false);
    edit(e);
    ASSERT_TRUE(user.focus(e.b_Darbuotojas(1)));
    ASSERT_TRUE(user.choose(e.b_Darbuotojas(1), "Ona Onaitė"));
    ASSERT_TRUE(user.focus(e.t_Dokumento_numeris));
    ASSERT_TRUE(user.type(e.t_Dokumento_numeris, "LT7654321"));
    user.answer(ui::Answer::Yes);  // the contract's person changes
    save(e);
    EXPECT_EQ(contract_column("employee_id"), std::to_string(employee("Ona")));
    EXPECT_EQ(contract_column("employee_name"), "Ona Onaitė");
    EXPECT_EQ(contract_column("employee_phones"), "+37060010002");
    EXPECT_EQ(contract_column("id_doc_number"), "LT7654321");
}

}  // namespace
}  // namespace velmora
