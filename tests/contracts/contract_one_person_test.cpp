// An employment contract names one employee and one representative, each
// chosen by the clerk, and its document prints them the same way whichever
// window builds it: a personnel clerk's roads through the contract register
// and the contract editor, read back from the store and the filled .docx.

#include <filesystem>

#include "contract_fixture.h"
#include "platform/office/document.h"
#include "platform/settings/store.h"
#include "platform/text/text.h"
#include "registration/documents/demo_templates.h"
#include "registration/kind_numbers.h"
#include "support/office_fixtures.h"
#include "support/window_values.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct OnePersonContract : ContractFixture {
    testing::TempFolder base;
    testing::TempFolder config;
    testing::DesktopScope desktop;
    fs::path previous_config;

    OnePersonContract() {
        previous_config = settings::set_config_folder(config.path());
        module_values().mREG_AppName = "Velmora";
        module_values().mAppPath_Dir = base.path().string();
        registration::install_demo_templates(base.path());
    }
    ~OnePersonContract() override {
        for (const auto& file : desktop.desktop().opened) {
            std::error_code ec;
            fs::remove_all(file.parent_path(), ec);
        }
        settings::set_config_folder(previous_config);
    }

    // The contract register with its demo record 13-001 shown.
    frm_reg_Registras& listed_contract() {
        frm_reg_Registras& w = open();
        switch_to(registration::kDarbo_sutartys);
        EXPECT_TRUE(user.choose_row(w.lv_Sarasas, 1));
        EXPECT_EQ(w.t_DS_ID.Text(), std::to_string(contract_id()));
        return w;
    }

    // The document a click on "Šablonas" made, as text; each line of the
    // shipped template reads "key: value".
    std::string document_of(ui::CommandButton& sablonas) {
        const std::size_t opened = desktop.desktop().opened.size();
        EXPECT_TRUE(user.click(sablonas)) << user.refusal();
        if (desktop.desktop().opened.size() != opened + 1) {
            ADD_FAILURE() << "no document: " << last_box();
            return "";
        }
        return "\n" + office::Document::from_template(desktop.desktop().opened.back()).text() + "\n";
    }
    static std::string line(const std::string& text, const std::string& key) {
        const auto at = text.find("\n" + key + ": ");
        if (at == std::string::npos) return "<no " + key + ">";
        const auto from = at + key.size() + 3;
        return text.substr(from, text.find('\n', from) - from);
    }

    // The fields the demo contract leaves empty, typed in.
    void complete_demo_contract(frm_reg_Darbo_sutartis& e) {
        user.type(e.t_Adresas(2), "Gedimino pr. 1");
        user.type(e.b_Miestas(2), "Vilnius");
        user.type(e.t_Dokumento_numeris, "LT1234567");
    }
};

// A new contract starts with nobody as the employer's representative; the
// save asks for one and never takes the employee himself.
TEST_F(OnePersonContract, TheRepresentativeIsWhomTheClerkChose) {
    frm_reg_Registras& w = open();
    switch_to(registration::kDarbo_sutartys);
    user.click(w.v_Nauja);
    user.choose(w.b_Darbuotojas(2), "Giedrius Šimkus");
    user.choose(w.b_Pastabos, "Neterminuota darbo sutartis");
    user.click(w.m_DS_issamiau);
    frm_reg_Darbo_sutartis& e = editor();
    ASSERT_TRUE(e.Visible());
    EXPECT_EQ(e.b_Darbuotojas(0).Text(), "") << "nobody chose a representative";
    EXPECT_EQ(e.t_Atstovo_pareigos.Text(), "");

    user.click(e.m_Redaguoti);
    EXPECT_EQ(e.b_Darbuotojas(0).Text(), "");
    user.type(e.t_Dokumento_numeris, "LT5555555");
    user.type(e.t_DS_darbuotojo_funkcijos, "Vairuoja");
    user.type(e.t_DS_atlygis, "1500 Eur");
    user.type(e.t_Susitarimo_salygos, "3 mėnesiai");
    const auto contracts = rows_of("contracts");
    user.click(e.m_Issaugoti);
    EXPECT_EQ(last_box(), "Nenurodytas darbdavio atstovas !!!");
    EXPECT_TRUE(contract_values().mDS_redaguojama);
    EXPECT_EQ(rows_of("contracts"), contracts);

    user.choose(e.b_Darbuotojas(0), "Giedrius Šimkus");
    user.click(e.m_Issaugoti);
    EXPECT_EQ(last_box(), "Darbuotojas negali būti savo darbdavio atstovas !!!");
    EXPECT_EQ(rows_of("contracts"), contracts);

    user.choose(e.b_Darbuotojas(0), "Jonas Jonaitis");
    EXPECT_EQ(e.t_Atstovo_pareigos.Text(), "Direktorius");
    user.click(e.m_Issaugoti);
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();
    const std::string saved = "id <> " + std::to_string(contract_id());
    EXPECT_EQ(sql("SELECT representative_id FROM contracts WHERE " + saved).to_long(), employee("Jonas"));
    EXPECT_EQ(sql("SELECT employee_id FROM contracts WHERE " + saved).to_long(), employee("Giedrius"));

    const std::string text = document_of(e.m_Sablonas);
    EXPECT_EQ(line(text, "atst_PVP"), "Direktorius Jonas Jonaitis") << text;
    EXPECT_EQ(line(text, "darb_VP"), "Giedrius Šimkus") << text;
}

// The stored representative prints the same from the registration window and
// from the contract editor; a contract without one prints nobody on either.
TEST_F(OnePersonContract, BothRoadsPrintTheSameRepresentative) {
    frm_reg_Registras& w = listed_contract();
    std::string text = document_of(w.m_Sablonas);
    EXPECT_EQ(line(text, "atst_PVP"), "Direktorius Jonas Jonaitis") << text;

    user.click(w.m_DS_issamiau);
    frm_reg_Darbo_sutartis& e = editor();
    ASSERT_TRUE(e.Visible());
    EXPECT_EQ(e.b_Darbuotojas(0).Text(), "Jonas Jonaitis");
    text = document_of(e.m_Sablonas);
    EXPECT_EQ(line(text, "atst_PVP"), "Direktorius Jonas Jonaitis") << text;
    EXPECT_EQ(line(text, "darb_VP"), "Tomas Žukauskas") << text;
    user.click(e.m_Uzdaryti);

    // A stored contract whose representative is nobody.
    execute("UPDATE contracts SET representative_id = 0");
    text = document_of(w.m_Sablonas);
    EXPECT_EQ(text::trim(line(text, "atst_PVP")), "") << text;
    user.click(w.m_DS_issamiau);
    EXPECT_EQ(e.b_Darbuotojas(0).Text(), "");
    text = document_of(e.m_Sablonas);
    EXPECT_EQ(text::trim(line(text, "atst_PVP")), "") << text;
}

// The record's employee changes only with its contract: the registration
// window refuses another person on a record with a contract; the editor asks
// before it gives the stored contract another person, and then holds only
// that person's data, as does the record it hands back.
TEST_F(OnePersonContract, ChangingTheEmployeeNeverMakesAContractOfTwo) {
    frm_reg_Registras& w = listed_contract();
    const auto entries = rows_of("entries");
    const auto contracts = rows_of("contracts");
    user.click(w.m_Redaguoti);
    user.choose(w.b_Darbuotojas(2), "Ona Onaitė");
    save(w);
    EXPECT_EQ(last_box(),
              "Įrašo darbo sutartis sudaryta su darbuotoju „Tomas Žukauskas“. Darbuotoją keiskite darbo "
              "sutartyje („DS išsamiau“) !!!");
    EXPECT_EQ(rows_of("entries"), entries);
    EXPECT_EQ(rows_of("contracts"), contracts);

    // The contract, opened on Ona, shows her data and nothing of Tomas's.
    user.click(w.m_DS_issamiau);
    frm_reg_Darbo_sutartis& e = editor();
    ASSERT_TRUE(e.Visible());
    ASSERT_TRUE(contract_values().mDS_redaguojama);
    EXPECT_EQ(e.b_Darbuotojas(1).Text(), "Ona Onaitė");
    EXPECT_EQ(e.t_AK_GD.Text(), "48203150022");
    EXPECT_EQ(e.t_Dokumento_numeris.Text(), "") << "Tomas's identity document";
    user.type(e.t_Adresas(2), "Gedimino pr. 1");
    user.type(e.b_Miestas(2), "Vilnius");
    user.click(e.m_Issaugoti);
    EXPECT_EQ(last_box(), "Trūksta dokumento numerio !!!");

    user.type(e.t_Dokumento_numeris, "LT7654321");
    user.answer(ui::Answer::No);
    user.click(e.m_Issaugoti);
    EXPECT_EQ(last_box(),
              "Darbo sutartis sudaryta su darbuotoju „Tomas Žukauskas“. Ar pakeisti sutarties darbuotoją į "
              "„Ona Onaitė“?");
    EXPECT_TRUE(contract_values().mDS_redaguojama);
    EXPECT_EQ(rows_of("contracts"), contracts);

    user.answer(ui::Answer::Yes);
    user.click(e.m_Issaugoti);
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();
    EXPECT_EQ(contract_column("employee_id"), std::to_string(employee("Ona")));
    EXPECT_EQ(contract_column("id_doc_number"), "LT7654321");
    EXPECT_EQ(contract_column("personal_code_or_birth"), "48203150022");
    EXPECT_EQ(contract_column("employee_email"), "ona@pavyzdys.lt");
    std::string text = document_of(e.m_Sablonas);
    EXPECT_EQ(line(text, "darb_VP"), "Ona Onaitė") << text;
    EXPECT_EQ(line(text, "darb_AK_GD"), "48203150022") << text;
    EXPECT_EQ(line(text, "darb_asm_dokumentai"), "asmens tapatybės kortelė Nr.: LT7654321") << text;
    EXPECT_EQ(line(text, "darb_e_pastas"), "ona@pavyzdys.lt") << text;

    // Handed back, the record takes Ona's code and drops Tomas's
    // social-insurance number; its own save now goes through.
    user.click(e.m_Uzdaryti);
    EXPECT_EQ(w.b_Darbuotojas(2).Text(), "Ona Onaitė");
    EXPECT_EQ(w.t_AK_GD.Text(), "48203150022");
    EXPECT_EQ(w.t_Sodra.Text(), "");
    save(w);
    EXPECT_FALSE(record_values(w).Redagavimas_tf) << last_box();
    const std::string entry = "id = " + std::to_string(entry_id());
    EXPECT_EQ(sql("SELECT pastabos_id FROM entries WHERE " + entry).to_long(), employee("Ona"));
    EXPECT_EQ(sql("SELECT laisvas_irasas FROM entries WHERE " + entry).to_string(), "48203150022");
    EXPECT_EQ(sql("SELECT tik_vardas FROM entries WHERE " + entry).to_string(), "");
    text = document_of(w.m_Sablonas);
    EXPECT_EQ(line(text, "darb_VP"), "Ona Onaitė") << text;
    EXPECT_EQ(line(text, "darb_asm_dokumentai"), "asmens tapatybės kortelė Nr.: LT7654321") << text;
}

// The clerk picks another employee on a stored record, is refused, and picks
// the record's own employee back: the personal code and the social-insurance
// number the record holds come back, and the save stores them as they were.
// On a new record the first person picked back gets what was typed for him.
TEST_F(OnePersonContract, PickingTheRecordsOwnEmployeeBackRestoresItsCodes) {
    frm_reg_Registras& w = open();
    ASSERT_TRUE(pick_register(registration::kDarbo_sutartys));
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    const std::string entry = "id = " + std::to_string(entry_id());
    const std::string codes = "laisvas_irasas || '|' || tik_vardas";
    const std::string stored = sql("SELECT " + codes + " FROM entries WHERE " + entry).to_string();
    ASSERT_EQ(stored, "39111050044|TZ1234567");

    ASSERT_TRUE(user.click(w.m_Redaguoti));
    ASSERT_TRUE(user.choose(w.b_Darbuotojas(2), "Ona Onaitė"));
    EXPECT_EQ(w.t_Sodra.Text(), "");
    save(w);
    ASSERT_EQ(last_box(),
              "Įrašo darbo sutartis sudaryta su darbuotoju „Tomas Žukauskas“. Darbuotoją keiskite darbo "
              "sutartyje („DS išsamiau“) !!!");
    ASSERT_TRUE(user.choose(w.b_Darbuotojas(2), "Tomas Žukauskas"));
    EXPECT_EQ(w.t_AK_GD.Text(), "39111050044");
    EXPECT_EQ(w.t_Sodra.Text(), "TZ1234567");
    ASSERT_TRUE(user.type(w.t_Antraste, "Pareigų pakeitimas"));
    ASSERT_TRUE(user.type(w.t_Data(1), "2024-06-14"));
    save(w);
    ASSERT_FALSE(record_values(w).Redagavimas_tf) << last_box();
    EXPECT_EQ(sql("SELECT " + codes + " FROM entries WHERE " + entry).to_string(), stored);

    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.choose(w.b_Darbuotojas(2), "Rūta Petraitienė"));
    ASSERT_TRUE(user.type(w.t_Sodra, "RP123456"));
    ASSERT_TRUE(user.choose(w.b_Darbuotojas(2), "Ona Onaitė"));
    ASSERT_TRUE(user.choose(w.b_Darbuotojas(2), "Rūta Petraitienė"));
    EXPECT_EQ(w.t_Sodra.Text(), "RP123456");
}

// An employee who has left keeps his contract: the editor names him rather
// than the first employee listed, ending his contract asks about nobody else,
// and a new contract does not offer him.
TEST_F(OnePersonContract, AFormerEmployeesContractIsEndedUnderHisName) {
    execute("UPDATE employees SET active = 0 WHERE first_name = 'Tomas'");
    frm_reg_Registras& w = listed_contract();
    user.click(w.m_Redaguoti);
    user.click(w.m_DS_issamiau);
    frm_reg_Darbo_sutartis& e = editor();
    ASSERT_TRUE(e.Visible());
    ASSERT_TRUE(contract_values().mDS_redaguojama);
    EXPECT_EQ(e.b_Darbuotojas(1).Text(), "Tomas Žukauskas");
    EXPECT_EQ(e.t_AK_GD.Text(), "39111050044");
    complete_demo_contract(e);
    user.click(e.v_DS_pasibaige);
    user.type(e.t_DS_pabaigos_data, "2024-11-29");
    user.type(e.b_DS_nutraukimo_pagrindas, "Šalių susitarimu");
    const std::size_t boxes = user.boxes().size();
    user.click(e.m_Issaugoti);
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();
    EXPECT_EQ(user.boxes().size(), boxes) << last_box();
    EXPECT_EQ(contract_column("employee_id"), std::to_string(employee("Tomas")));
    EXPECT_EQ(contract_column("end_date"), "2024-11-29");
    const std::string text = document_of(e.m_Sablonas);
    EXPECT_EQ(line(text, "darb_VP"), "Tomas Žukauskas") << text;
    EXPECT_EQ(line(text, "darb_AK_GD"), "39111050044") << text;

    user.click(e.m_Uzdaryti);
    EXPECT_EQ(w.b_Darbuotojas(2).Text(), "Tomas Žukauskas");
    EXPECT_EQ(w.t_Data_iki(60).Text(), "2024-11-29");
    save(w);
    EXPECT_FALSE(record_values(w).Redagavimas_tf) << last_box();
    const std::string entry = "id = " + std::to_string(entry_id());
    EXPECT_EQ(sql("SELECT pastabos_id FROM entries WHERE " + entry).to_long(), employee("Tomas"));

    user.click(w.v_Nauja);
    user.choose(w.b_Darbuotojas(2), "Ona Onaitė");
    user.click(w.m_DS_issamiau);
    ASSERT_TRUE(e.Visible());
    for (int i : {1, 2})
        for (int item = 0; item < e.b_Darbuotojas(i).ListCount(); ++item)
            EXPECT_NE(e.b_Darbuotojas(i).ItemData(item), employee("Tomas")) << e.b_Darbuotojas(i).List(item);
}

// The end of an ended contract is never before its work start or its date.
TEST_F(OnePersonContract, AnEndBeforeTheStartIsRefused) {
    frm_reg_Registras& w = listed_contract();
    user.click(w.m_DS_issamiau);
    frm_reg_Darbo_sutartis& e = editor();
    user.click(e.m_Redaguoti);
    complete_demo_contract(e);
    user.click(e.v_DS_pasibaige);
    ASSERT_TRUE(e.t_DS_pabaigos_data.Visible());
    user.type(e.b_DS_nutraukimo_pagrindas, "Šalių susitarimu");
    const auto contracts = rows_of("contracts");
    struct Case {
        const char *start, *end, *message;
    } const cases[] = {
        {"2024-03-01", "2024-02-01", "Darbo sutarties pabaigos data ankstesnė už darbo pradžios datą !!!"},
        {"2023-12-01", "2023-12-31", "Darbo sutarties pabaigos data ankstesnė už sutarties datą !!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        user.type(e.t_Darbo_pradzios_data, c.start);
        user.type(e.t_DS_pabaigos_data, c.end);
        user.click(e.m_Issaugoti);
        EXPECT_EQ(last_box(), c.message);
        EXPECT_TRUE(contract_values().mDS_redaguojama);
        EXPECT_EQ(rows_of("contracts"), contracts);
    }
    user.type(e.t_Darbo_pradzios_data, "2024-01-02");
    user.type(e.t_DS_pabaigos_data, "2024-01-02");
    user.click(e.m_Issaugoti);
    ASSERT_FALSE(contract_values().mDS_redaguojama) << last_box();
    EXPECT_EQ(contract_column("end_date"), "2024-01-02");

    // The record's own end date keeps the same order at its save.
    user.click(e.m_Uzdaryti);
    const auto entries = rows_of("entries");
    user.click(w.m_Redaguoti);
    user.type(w.t_Data_iki(60), "2023-12-31");
    save(w);
    EXPECT_EQ(last_box(), "Darbo sutarties pabaigos data ankstesnė už darbo pradžios datą !!!");
    EXPECT_EQ(rows_of("entries"), entries);
}

}  // namespace
}  // namespace velmora
