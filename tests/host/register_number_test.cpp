// An administrator adds a register in December after next year's list was
// formed and a register of next year only was added: the number the register
// list proposes, shows and the store keeps are one and the same.

#include <chrono>
#include <string>

#include "host/host_fixture.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"

namespace velmora {
namespace {

// The fixture adds nothing to Host. The test reads back the store the host wrote, at
// dir/data/velmora/demo.db, through its own connection.
struct RegisterNumber : Host {};

TEST_F(RegisterNumber, ANewRegisterTakesTheNumberTheListShowsAboveNextYearsOwn) {
    // The scripted dates are built from the current year, so the December steps fall in this year
    // and the January step in the next. For example, run in 2025, the script uses 2025-12-10,
    // 2026-01-12 and 2025-12-11.
    const int year = static_cast<int>(
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()))
            .year());
    const std::string y = std::to_string(year), next = std::to_string(year + 1);
    // The script runs three sessions, each opened with "start 2" and closed. On 10 December the
    // year ticks are set. On 12 January a register with identifier 16 is saved. Back on 11
    // December one with identifier 17 is saved, with the proposed number shown before the save and
    // the list shown after it.
    const auto r = run({"--text", "--script",
                        script("today " + y +
                               "-12-10\n"
                               "start 2\n"
                               "tick frm_reg_Registru_sarasas.v_Darbas_su_metais\n"
                               "answer yes\n"
                               "tick frm_reg_Registru_sarasas.v_Nauji_metai\n"
                               "tick frm_reg_Registru_sarasas.v_Darbas_su_metais\n"
                               "close frm_reg_Registru_sarasas\n"
                               // January: a register of the new year alone.
                               "today " +
                               next +
                               "-01-12\n"
                               "start 2\n"
                               "tick frm_reg_Registru_sarasas.v_Nauja\n"
                               "type frm_reg_Registru_sarasas.t_Pavadinimas \"Archyvo registras\"\n"
                               "type frm_reg_Registru_sarasas.t_Identifikatorius \"16\"\n"
                               "answer ok\n"
                               "click frm_reg_Registru_sarasas.m_Issaugoti\n"
                               "close frm_reg_Registru_sarasas\n"
                               // Back in December: one more register of this year.
                               "today " +
                               y +
                               "-12-11\n"
                               "start 2\n"
                               "tick frm_reg_Registru_sarasas.v_Nauja\n"
                               "show frm_reg_Registru_sarasas t_Eilutes_numeris\n"
                               "type frm_reg_Registru_sarasas.t_Pavadinimas \"Prašymų registras\"\n"
                               "type frm_reg_Registru_sarasas.t_Identifikatorius \"17\"\n"
                               "answer ok\n"
                               "click frm_reg_Registru_sarasas.m_Issaugoti\n"
                               "show frm_reg_Registru_sarasas lv_Sarasas\n")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    store::Database d = store::open_database((dir / "data" / "velmora" / "demo.db").string());
    const long archive = d.scalar("SELECT number FROM registers WHERE name = 'Archyvo registras'").to_long();
    const long stored = d.scalar("SELECT number FROM registers WHERE name = 'Prašymų registras'").to_long();
    // The later December register must sit directly above the January one. For example, if the
    // archive register has number 7, the other must be 8.
    EXPECT_EQ(stored, archive + 1) << "above next year's own";
    // The number proposed in t_Eilutes_numeris before the save must equal the stored one, so the
    // window cannot show one number and keep another.
    EXPECT_NE(r.output.find("t_Eilutes_numeris: text \"" + std::to_string(stored) + "\""), std::string::npos)
        << r.output;
    // The list row, matched as " N | Prašymų registras |", must carry that same stored number.
    EXPECT_NE(r.output.find(" " + std::to_string(stored) + " | Prašymų registras |"), std::string::npos)
        << r.output;
}

}  // namespace
}  // namespace velmora
