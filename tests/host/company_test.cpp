// The company and register a record is filed under: a second start of the
// component with a company that has no electronic registers opens nothing and
// leaves the open registration window its own company; a register list opened
// beside the registration window, for its company or another, leaves the
// registration window its own register and company.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host_process.h"
#include "registration/kind_numbers.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

// An electronic register of the other company (ID 0), on in 2024.
void add_others_register(store::Database& d, int number, const char* name, const char* identifier, int kind) {
    const int id = d.scalar(
                        "INSERT INTO registers (company_id, number, name, identifier, kind, electronic)"
                        " VALUES (0, $1, $2, $3, $4, 1) RETURNING id",
                        {number, name, identifier, kind})
                       .to_long();
    d.execute("INSERT INTO register_years (register_id, year, active) VALUES ($1, 2024, 1)", {id});
}

TEST(Company, ASecondStartThatOpensNothingLeavesTheWindowItsCompany) {
    testing::TempDir dir;
    const std::string db = dir.file("velmora.db");
    store::register_sqlite_provider();
    store::create_demo_database(db, 2024);
    std::ofstream(dir.file("script.txt")) << "today 2024-06-15\n"
                                             "start 1 NORQ\n"
                                             "click frm_reg_Registras.v_Nauja\n"
                                             "start 1 \"\" 0 \"Kita įmonė\"\n"
                                             "type frm_reg_Registras.t_Antraste \"Po antro starto\"\n"
                                             "click frm_reg_Registras.m_Issaugoti\n";
    const pid_t host =
        testing::start_host(store::sqlite_connection_string(db), dir.file("script.txt"), dir.file("out.txt"));
    const std::string transcript = [&] {
        const int code = testing::wait_host(host);
        EXPECT_EQ(code, 0);
        return testing::file_text(dir.file("out.txt"));
    }();
    EXPECT_NE(transcript.find("Registrų sąraše nėra elektroninių registrų"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("Naujas įrašas užregistruotas"), std::string::npos) << transcript;

    store::Database d = store::open_database(db);
    const ado::Rowset rows = d.query(
        "SELECT e.company_id, r.company_id FROM entries e JOIN registers r ON r.id = e.register_id"
        " WHERE e.antraste = 'Po antro starto'");
    ASSERT_EQ(rows.rows.size(), 1u) << transcript;
    EXPECT_EQ(rows.rows[0][0].to_long(), rows.rows[0][1].to_long()) << "filed under the register's company";
}

// The host starts the registration window for another company (one with an
// electronic register of its own) while the clerk's window is open and active
// with a new order under way: the window comes forward as it stands, and the
// order is saved under its own company and register, the next number.
TEST(Company, AStartForAnotherCompanyLeavesTheOpenWindowItsCompany) {
    testing::TempDir dir;
    const std::string db = dir.file("velmora.db");
    store::register_sqlite_provider();
    store::create_demo_database(db, 2024);
    store::Database d = store::open_database(db);
    add_others_register(d, 1, "Kitos įmonės įsakymai", "K1", registration::kVeiklos_isakymai);
    const int orders = d.scalar("SELECT id FROM registers WHERE company_id = 1 AND kind = 1").to_long();
    const int before = d.scalar("SELECT COUNT(*) FROM entries").to_long();
    std::ofstream(dir.file("script.txt")) << "today 2024-06-15\n"
                                             "start 1 NORQ\n"
                                             "click frm_reg_Registras.v_Nauja\n"
                                             "start 1 \"\" 0 \"Kita įmonė\"\n"
                                             "type frm_reg_Registras.t_Antraste \"Dėl budėjimo\"\n"
                                             "click frm_reg_Registras.m_Issaugoti\n";
    const pid_t host =
        testing::start_host(store::sqlite_connection_string(db), dir.file("script.txt"), dir.file("out.txt"));
    ASSERT_EQ(testing::wait_host(host), 0);
    const std::string transcript = testing::file_text(dir.file("out.txt"));
    EXPECT_NE(transcript.find("Naujas įrašas užregistruotas"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("Įrašyti nepavyko"), std::string::npos) << transcript;

    const ado::Rowset saved = d.query(
        "SELECT company_id, register_id, state, number_main FROM entries WHERE antraste = 'Dėl budėjimo'");
    ASSERT_EQ(saved.rows.size(), 1u) << transcript;
    EXPECT_EQ(saved.rows[0][0].to_long(), 1);
    EXPECT_EQ(saved.rows[0][1].to_long(), orders);
    EXPECT_EQ(saved.rows[0][2].to_long(), 1);
    EXPECT_EQ(saved.rows[0][3].to_long(), 4) << "the orders hold 001 to 003";
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM entries").to_long(), before + 1)
        << "nothing else written or held";
}

struct PlanBeside {
    const char* name;
    const char* start;  // the start that opens the registration window beside the plan
};

class PlanEntryBeside : public ::testing::TestWithParam<PlanBeside> {};

// The clerk types a new case file in the plan, looks into the registration
// window that a start opened beside it (for the same company, or for another
// with a register of its own) and comes back: the title typed is still there
// and is saved, in the plan's own company, as the one new case file.
TEST_P(PlanEntryBeside, ANewCaseFileKeepsItsTitleAndCompany) {
    testing::TempDir dir;
    const std::string db = dir.file("velmora.db");
    store::register_sqlite_provider();
    store::create_demo_database(db, 2024);
    store::Database d = store::open_database(db);
    add_others_register(d, 1, "Kitos įmonės įsakymai", "K1", registration::kVeiklos_isakymai);
    const int before = d.scalar("SELECT COUNT(*) FROM plan_nodes").to_long();
    std::ofstream(dir.file("script.txt")) << "today 2024-06-15\n"
                                             "start 0 NORQ\n"
                                             "click frm_reg_bylos.v_Nauja\n"
                                             "type frm_reg_bylos.t_Antraste \"Sutarčių byla\"\n"
                                          << GetParam().start
                                          << "\n"
                                             "focus frm_reg_Registras.lv_Sarasas\n"
                                             "focus frm_reg_bylos.t_Antraste\n"
                                             "show frm_reg_bylos t_Antraste\n"
                                             "click frm_reg_bylos.m_Issaugoti\n";
    const pid_t host =
        testing::start_host(store::sqlite_connection_string(db), dir.file("script.txt"), dir.file("out.txt"));
    ASSERT_EQ(testing::wait_host(host), 0);
    const std::string transcript = testing::file_text(dir.file("out.txt"));
    EXPECT_NE(transcript.find("t_Antraste: text \"Sutarčių byla\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("Naujas įrašas užregistruotas"), std::string::npos) << transcript;

    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM plan_nodes").to_long(), before + 1) << transcript;
    const ado::Rowset saved = d.query("SELECT company_id, title FROM plan_nodes ORDER BY id DESC LIMIT 1");
    ASSERT_EQ(saved.rows.size(), 1u);
    EXPECT_EQ(saved.rows[0][0].to_long(), 1);
    EXPECT_EQ(saved.rows[0][1].to_string(), "Sutarčių byla");
}

INSTANTIATE_TEST_SUITE_P(Company, PlanEntryBeside,
                         ::testing::Values(PlanBeside{"SameCompany", "start 1 NORQ"},
                                           PlanBeside{"OtherCompany", "start 1 \"\" 0 \"Kita įmonė\""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The written entries, a row a line, for comparing the store before and after.
std::vector<std::string> written_rows(store::Database& d) {
    std::vector<std::string> out;
    for (const auto& row : d.query("SELECT * FROM entries WHERE state = 1 ORDER BY id").rows) {
        std::string line;
        for (const Variant& v : row) line += v.to_string() + "|";
        out.push_back(line);
    }
    return out;
}

// Every entry, written or reserved, of both companies' outgoing letters.
int outgoing_entries(store::Database& d) {
    return d
        .scalar("SELECT COUNT(*) FROM entries e JOIN registers r ON r.id = e.register_id WHERE r.kind = 8")
        .to_long();
}

struct ListBeside {
    const char* name;
    const char* start;  // the start that opens the register list
    int row;            // the row of the outgoing letters' register in it
    bool lists_orders;  // the list holds the registration window's company's orders
};

class RegisterListBeside : public ::testing::TestWithParam<ListBeside> {};

// The clerk keeps the orders open in the registration window, opens the
// register list, steps back into the registration window and on into the
// list again (which lists its own company's registers still), clicks the
// outgoing letters' register, closes the list and saves a new order: it is
// the orders' next number, and the outgoing letters hold nothing new.
TEST_P(RegisterListBeside, ANewRecordStaysInTheRegisterTheWindowShows) {
    testing::TempDir dir;
    const std::string db = dir.file("velmora.db");
    store::register_sqlite_provider();
    store::create_demo_database(db, 2024);
    store::Database d = store::open_database(db);
    // The other company (a start with a company name) keeps outgoing letters too.
    add_others_register(d, 6, "Siunčiami dokumentai", "8", registration::kSiunciami_dokumentai);
    const int orders = d.scalar("SELECT id FROM registers WHERE company_id = 1 AND kind = 1").to_long();
    const std::vector<std::string> before = written_rows(d);
    const int outgoing = outgoing_entries(d);

    std::ofstream(dir.file("script.txt")) << "today 2024-06-15\n"
                                             "start 1 NORQ\n"
                                          << GetParam().start << "\n"
                                          << "focus frm_reg_Registras.lv_Sarasas\n"
                                             "choose frm_reg_Registru_sarasas.lv_Sarasas "
                                          << GetParam().row
                                          << "\n"
                                             "show frm_reg_Registru_sarasas lv_Sarasas\n"
                                             "close frm_reg_Registru_sarasas\n"
                                             "click frm_reg_Registras.v_Nauja\n"
                                             "type frm_reg_Registras.t_Antraste \"Dėl darbo laiko\"\n"
                                             "click frm_reg_Registras.m_Issaugoti\n"
                                             "show frm_reg_Registras t_Iraso_numeris\n";
    const pid_t host =
        testing::start_host(store::sqlite_connection_string(db), dir.file("script.txt"), dir.file("out.txt"));
    ASSERT_EQ(testing::wait_host(host), 0);
    const std::string transcript = testing::file_text(dir.file("out.txt"));
    EXPECT_NE(transcript.find("Naujas įrašas užregistruotas"), std::string::npos) << transcript;
    const std::size_t list_shown = transcript.find("> show frm_reg_Registru_sarasas");
    const std::string list =
        transcript.substr(list_shown, transcript.find("> close", list_shown) - list_shown);
    EXPECT_NE(list.find("Siunčiami dokumentai"), std::string::npos) << list;
    EXPECT_EQ(list.find("Įsakymai veiklos klausimais") != std::string::npos, GetParam().lists_orders) << list;

    const std::vector<std::string> after = written_rows(d);
    ASSERT_EQ(after.size(), before.size() + 1) << "one record more, nothing else\n" << transcript;
    EXPECT_EQ(outgoing_entries(d), outgoing) << "nothing written or held among the outgoing letters";
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.end() - 1), before) << "the other rows unchanged";
    const ado::Rowset saved = d.query(
        "SELECT register_id, company_id, state, number_main, number_year FROM entries WHERE antraste = $1",
        {std::string("Dėl darbo laiko")});
    ASSERT_EQ(saved.rows.size(), 1u) << transcript;
    EXPECT_EQ(saved.rows[0][0].to_long(), orders) << transcript;
    EXPECT_EQ(saved.rows[0][1].to_long(), 1);
    EXPECT_EQ(saved.rows[0][2].to_long(), 1);
    EXPECT_EQ(saved.rows[0][3].to_long(), 4) << "the orders hold 001 to 003";
    EXPECT_EQ(saved.rows[0][4].to_long(), 2024);
    EXPECT_EQ(testing::shown_number(transcript), 5) << "the next new order goes on from there";
}

INSTANTIATE_TEST_SUITE_P(Company, RegisterListBeside,
                         ::testing::Values(ListBeside{"SameCompany", "start 2 NORQ", 6, true},
                                           ListBeside{"OtherCompany", "start 2 \"\" 0 \"Kita įmonė\"", 1,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
