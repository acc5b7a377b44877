// A personnel clerk's contract record without a contract of its own, kept
// through the shipped host: its personal code and social-insurance number are
// its employee's, whoever the clerk names there, in the store and in the
// document "Šablonas" fills.

#include <filesystem>
#include <regex>
#include <string>

#include "host/host_fixture.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/office_fixtures.h"

namespace velmora {
namespace {

constexpr int kYear = 2024;

struct ContractRecord : Host {
    NoDisplay no_display;
    std::filesystem::path db = dir / "data" / "velmora" / "demo.db";

    ContractRecord() {
        store::register_sqlite_provider();
        std::filesystem::create_directories(db.parent_path());
        store::create_demo_database(db.string(), kYear);
    }

    Variant sql(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database d = store::open_database(db.string());
        return d.scalar(statement, values);
    }
    // The record's code and insurance number as stored: "code|insurance".
    std::string stored(std::int32_t id) {
        return sql("SELECT laisvas_irasas || '|' || tik_vardas FROM entries WHERE id = $1", {id}).to_string();
    }
    std::int32_t employee_of(std::int32_t id) {
        return sql("SELECT pastabos_id FROM entries WHERE id = $1", {id}).to_long();
    }

    // A host run of `steps` on the contract register, its transcript.
    std::string on_contracts(const std::string& steps) {
        const auto r = run({"--text", "--script",
                            script("today 2024-06-15\nstart 1 NORQ\n"
                                   "choose frm_reg_Registras.lv_Isklotine 13\n" +
                                   steps)});
        EXPECT_EQ(r.exit_code, 0) << r.output;
        return r.output;
    }

    // The text of the document a transcript's "Šablonas" kept, one line a
    // paragraph; the folder it was kept in is removed.
    static std::string document_of(const std::string& transcript) {
        std::smatch kept;
        if (!std::regex_search(transcript, kept, std::regex("Failas išsaugotas čia: (/[^\"]+\\.docx)\""))) {
            ADD_FAILURE() << "no document: " << transcript;
            return "";
        }
        const std::filesystem::path file = kept[1].str();
        const std::string xml = testing::read_part(file, "word/document.xml");
        std::error_code ec;
        std::filesystem::remove_all(file.parent_path(), ec);
        return std::regex_replace(std::regex_replace(xml, std::regex("</w:p>"), "\n"), std::regex("<[^>]*>"),
                                  "");
    }
    static std::string line(const std::string& text, const std::string& key) {
        std::smatch found;
        if (!std::regex_search(text, found, std::regex("(^|\n)" + key + ": ([^\n]*)")))
            return "<no " + key + ">";
        return found[2].str();
    }
};

// Rūta's new record, her code typed (as her birth date) and her insurance
// number, saved without a contract; then the record given to another person: one
// chosen from the list, one with a birth date alone on record, and one typed
// who has no record. Each takes his own code (or none) and no insurance
// number, and the document names him; a focus on the employee field alone
// changes nothing.
TEST_F(ContractRecord, ChangingTheEmployeeTakesTheNewPersonsCodeAndNoInsuranceNumber) {
    store::open_database(db.string())
        .execute(
            "INSERT INTO employees (company_id, first_name, surname, name_key, birth_date) "
            "SELECT company_id, 'Lina', 'Naujokė', 'lina naujokė', '1999-09-09' FROM employees LIMIT 1");
    std::string out = on_contracts(
        "click frm_reg_Registras.v_Nauja\n"
        "choose frm_reg_Registras.b_Darbuotojas(2) \"Rūta Petraitienė\"\n"
        "show frm_reg_Registras t_AK_GD\n"
        "type frm_reg_Registras.t_AK_GD \"1988-07-20\"\n"
        "type frm_reg_Registras.t_Sodra \"rp123456\"\n"
        "choose frm_reg_Registras.b_Pastabos \"Neterminuota darbo sutartis\"\n"
        "type frm_reg_Registras.t_Data(60) \"2024-02-01\"\n"
        "click frm_reg_Registras.m_Issaugoti\n");
    EXPECT_NE(out.find("  t_AK_GD: text \"\"\n"), std::string::npos) << "nobody's code to replace: " << out;
    const std::int32_t id = sql("SELECT MAX(id) FROM entries").to_long();
    ASSERT_EQ(stored(id), "1988-07-20|RP123456") << out;
    const std::string edit = "choose frm_reg_Registras.lv_Sarasas 1\nclick frm_reg_Registras.m_Redaguoti\n";

    out =
        on_contracts(edit +
                     "focus frm_reg_Registras.b_Darbuotojas(2)\nkey frm_reg_Registras.b_Darbuotojas(2) Tab\n"
                     "show frm_reg_Registras t_AK_GD\n");
    EXPECT_NE(out.find("  t_AK_GD: text \"1988-07-20\"\n"), std::string::npos) << out;

    struct Case {
        const char* how;  // the scenario line that names the person
        const char* name;
        const char* code;
        std::int32_t employee;
    } const cases[] = {
        {"choose frm_reg_Registras.b_Darbuotojas(2) \"Giedrius Šimkus\"", "Giedrius Šimkus", "38504250055",
         sql("SELECT id FROM employees WHERE first_name = 'Giedrius'").to_long()},
        {"choose frm_reg_Registras.b_Darbuotojas(2) \"Lina Naujokė\"", "Lina Naujokė", "1999-09-09",
         sql("SELECT id FROM employees WHERE first_name = 'Lina'").to_long()},
        {"type frm_reg_Registras.b_Darbuotojas(2) \"Petras Petraitis\"\n"
         "key frm_reg_Registras.b_Darbuotojas(2) Tab",
         "Petras Petraitis", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        out = on_contracts(edit + c.how +
                           "\nshow frm_reg_Registras t_AK_GD\nshow frm_reg_Registras t_Sodra\n"
                           "click frm_reg_Registras.m_Issaugoti\nclick frm_reg_Registras.m_Sablonas\n");
        EXPECT_NE(out.find("  t_AK_GD: text \"" + std::string(c.code) + "\"\n"), std::string::npos) << out;
        EXPECT_NE(out.find("  t_Sodra: text \"\"\n"), std::string::npos) << out;
        EXPECT_EQ(stored(id), std::string(c.code) + "|") << out;
        EXPECT_EQ(employee_of(id), c.employee);
        const std::string text = document_of(out);
        EXPECT_EQ(line(text, "darb_VP"), c.name) << text;
        EXPECT_EQ(line(text, "darb_AK_GD"), c.code) << text;
        for (const char* former : {"1988-07-20", "48807200033", "RP123456"})
            EXPECT_EQ(text.find(former), std::string::npos) << former << " in " << text;
    }
}

// The contract editor the start-up opens (window 4) while the registration
// window shows an order: a contract typed and saved there, then closed; or the
// registration window's own contract saved and closed before, and the editor
// then unloaded by the start-up while the window shows the order. No
// register-60 row stands behind the editor then, so the order keeps every
// value, in the window and in the store, and the editor's document is the
// contract's.
TEST_F(ContractRecord, TheEditorTheStartOpensLeavesTheShownOrderAsItWasAndMakesTheContractsDocument) {
    const std::string kOrder =
        "choose frm_reg_Registras.lv_Isklotine 1\nchoose frm_reg_Registras.lv_Sarasas 1\n";
    struct Case {
        const char* what;
        std::string steps;
        const char* document_of;  // whom the editor's "Šablonas" document names, when pressed
    } const cases[] = {
        {"a contract saved in the editor the start opened",
         kOrder + "show frm_reg_Registras lv_Sarasas\n"
                  "start 4 NORQ 1\n"
                  "click frm_reg_Darbo_sutartis.m_Redaguoti\n"
                  "choose frm_reg_Darbo_sutartis.b_Darbuotojas(0) 0\n"
                  "choose frm_reg_Darbo_sutartis.b_Darbuotojas(1) \"Ona Onaitė\"\n"
                  "type frm_reg_Darbo_sutartis.t_Dokumento_numeris \"LT7654321\"\n"
                  "type frm_reg_Darbo_sutartis.t_DS_darbuotojo_funkcijos \"Buhalterė\"\n"
                  "type frm_reg_Darbo_sutartis.t_DS_atlygis \"1800 Eur\"\n"
                  "choose frm_reg_Darbo_sutartis.b_DS_tipas 0\n"
                  "tick frm_reg_Darbo_sutartis.v_Papildomu_nera\n"
                  "type frm_reg_Darbo_sutartis.t_Darbo_pradzios_data \"2024-07-01\"\n"
                  "click frm_reg_Darbo_sutartis.m_Issaugoti\n"
                  "click frm_reg_Darbo_sutartis.m_Sablonas\n"
                  "click frm_reg_Darbo_sutartis.m_Uzdaryti\n",
         "Ona Onaitė"},
        {"the record's own contract saved before the start reopened the editor",
         "choose frm_reg_Registras.lv_Isklotine 13\n"
         "choose frm_reg_Registras.lv_Sarasas 1\n"
         "click frm_reg_Registras.m_Redaguoti\n"
         "click frm_reg_Registras.m_DS_issamiau\n"
         "click frm_reg_Darbo_sutartis.m_Redaguoti\n"
         "type frm_reg_Darbo_sutartis.t_DS_darbuotojo_funkcijos \"Buhalterė\"\n"
         "type frm_reg_Darbo_sutartis.t_Adresas(2) \"Gedimino pr. 1\"\n"
         "choose frm_reg_Darbo_sutartis.b_Miestas(2) 0\n"
         "click frm_reg_Darbo_sutartis.m_Issaugoti\n"
         "click frm_reg_Darbo_sutartis.m_Uzdaryti\n"
         "click frm_reg_Registras.m_Issaugoti\n" +
             kOrder +
             "show frm_reg_Registras lv_Sarasas\n"
             "start 4 NORQ 1\n"
             "click frm_reg_Darbo_sutartis.m_Uzdaryti\n",
         nullptr},
    };
    const char* kShownOrder =
        "SELECT antraste || '|' || pastabos_id || '|' || laisvas_irasas || '|' || laisvas_irasas2 "
        "FROM entries WHERE id = 3";
    const std::string before = sql(kShownOrder).to_string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each on the demo as made.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
        store::create_demo_database(db.string(), kYear);
        const auto r = run({"--text", "--script",
                            script("today 2024-06-15\nstart 1 NORQ 1\n" + c.steps +
                                   "show frm_reg_Registras lv_Sarasas\n"
                                   "show frm_reg_Registras b_Pastabos\n")});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        // The editor's document is the contract's, not the shown order's
        // (without a desktop it is kept, and the box says where).
        if (c.document_of) EXPECT_EQ(line(document_of(r.output), "darb_VP"), c.document_of) << r.output;
        EXPECT_EQ(r.output.find("KLAIDA") == std::string::npos, !c.document_of) << r.output;
        EXPECT_EQ(sql("SELECT COUNT(*) FROM contracts WHERE functions = 'Buhalterė'").to_long(), 1)
            << r.output;
        EXPECT_EQ(sql(kShownOrder).to_string(), before) << "the order took the contract's values";
        // The order's row reads as before the editor, and so does its notes field.
        const auto shown = r.output.find("> show frm_reg_Registras lv_Sarasas");
        const auto last = r.output.rfind("> show frm_reg_Registras lv_Sarasas");
        ASSERT_NE(shown, last) << r.output;
        const auto rows = [&](std::size_t at) {
            at = r.output.find('\n', at) + 1;
            return r.output.substr(at, r.output.find("\n>", at) - at);
        };
        EXPECT_EQ(rows(last), rows(shown));
        EXPECT_NE(r.output.find("  b_Pastabos: combo \"Skubu\""), std::string::npos) << r.output;
    }
}

// The demo as the host starts it by default: the company it opens as is the
// employer of a new contract, every employer field filled from the stored
// company, under the one name the windows' captions, the stored company and
// the demo's own contract say.
TEST_F(ContractRecord, TheDemoOpensAsTheEmployerOfItsContractsUnderOneName) {
    const auto r = run({"--window", "4", "--text"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const ado::Rowset company =
        store::open_database(db.string())
            .query("SELECT name, code, address, phone1, email FROM companies WHERE id = $1",
                   {store::kDemoCompanyId});
    ASSERT_EQ(company.rows.size(), 1u);
    const std::string name = company.rows[0][0].to_string(), code = company.rows[0][1].to_string();
    // The picture writes a double quote as \".
    const auto shown = [](std::string text) {
        for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 2))
            text.insert(at, "\\");
        return text;
    };
    EXPECT_NE(r.output.find("[" + shown(name) + "]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("t_DS_imones_pavadinimas: text \"" + shown(name + ", " + code) + "\""),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("t_DS_darbovietes_pavadinimas: text \"" + shown(name) + "\""), std::string::npos)
        << r.output;
    const std::string address = company.rows[0][2].to_string();
    EXPECT_NE(r.output.find("t_Adresas(0): text \"" + address.substr(0, address.find(',')) + "\""),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("t_Telefonai(0): text \"+3705"), std::string::npos) << r.output;
    const std::string email = company.rows[0][4].to_string();
    EXPECT_NE(r.output.find("t_Pastas(0): text \"" + email.substr(0, email.find('@')) + "\""),
              std::string::npos)
        << r.output;
    EXPECT_EQ(sql("SELECT employer_name_code FROM contracts WHERE employer_company_id = $1",
                  {store::kDemoCompanyId})
                  .to_string(),
              name + ", " + code);
    EXPECT_EQ(sql("SELECT workplace_name FROM contracts").to_string(), name);
}

}  // namespace
}  // namespace velmora
