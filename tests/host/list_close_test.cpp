// The registration window, the register list and the plan stay in new mode
// after a save, their fields empty for the next entry. Closed then, they close
// without asking to save what nobody typed; an entry typed and not saved is
// still asked about.

#include <string>

#include "host/host_fixture.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"

namespace velmora {
namespace {

// Runs one scenario through the host in text mode, then reads back the demo database it wrote. The
// fixture's helper opens that database under the fixture's data folder and returns one scalar from
// a statement with a single bound parameter. The script saves a plan node, a register and an
// entry, closing each window in new mode right after the save. It also types a register and an
// entry that are left unsaved, answering no before the close that asks. The test then expects
// exactly two save questions and only the saved rows in the database.
struct ListClose : Host {
    // Opens the database afresh on each call, after the host process has finished, so it sees only
    // what was committed; the value is always bound as $1, as a string.
    long count(const std::string& statement, const std::string& value) {
        store::Database d = store::open_database((dir / "data" / "velmora" / "demo.db").string());
        return d.scalar(statement, {value}).to_long();
    }
};

TEST_F(ListClose, NewModeWithNothingTypedClosesWithoutAQuestion) {
    const auto r = run({"--text", "--script",
                        script("start 0 NORQ\n"
                               "choose frm_reg_bylos.b_Grupe 1\n"
                               "tick frm_reg_bylos.v_Nauja\n"
                               "type frm_reg_bylos.t_Antraste \"Archyvo perdavimo aktai\"\n"
                               "click frm_reg_bylos.m_Issaugoti\n"
                               "close frm_reg_bylos\n"
                               "start 2 NORQ\n"
                               "tick frm_reg_Registru_sarasas.v_Nauja\n"
                               "type frm_reg_Registru_sarasas.t_Pavadinimas \"Archyvo perdavimo aktai\"\n"
                               "type frm_reg_Registru_sarasas.t_Identifikatorius \"77\"\n"
                               "click frm_reg_Registru_sarasas.m_Issaugoti\n"
                               "close frm_reg_Registru_sarasas\n"
                               // Typed and not saved: asked, and dropped.
                               "start 2 NORQ\n"
                               "tick frm_reg_Registru_sarasas.v_Nauja\n"
                               "type frm_reg_Registru_sarasas.t_Pavadinimas \"Neišsaugotas registras\"\n"
                               "answer no\n"
                               "close frm_reg_Registru_sarasas\n"
                               "start 1 NORQ\n"
                               "click frm_reg_Registras.v_Nauja\n"
                               "type frm_reg_Registras.t_Antraste \"Dėl archyvo perdavimo\"\n"
                               "click frm_reg_Registras.m_Issaugoti\n"
                               "close frm_reg_Registras\n"
                               "start 1 NORQ\n"
                               "click frm_reg_Registras.v_Nauja\n"
                               "type frm_reg_Registras.t_Antraste \"Neišsaugotas įrašas\"\n"
                               "answer no\n"
                               "close frm_reg_Registras\n")});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    std::size_t questions = 0;
    // Restarts the search one character past each hit, so every occurrence of the question is
    // counted.
    for (std::size_t at = r.output.find("Išsaugoti pakeitimus?"); at != std::string::npos;
         at = r.output.find("Išsaugoti pakeitimus?", at + 1))
        ++questions;
    // One question for each unsaved register and entry; none for the three windows closed empty
    // after their saves.
    EXPECT_EQ(questions, 2u) << r.output;
    // No error box text may appear anywhere in the output.
    EXPECT_EQ(r.output.find("KLAIDA"), std::string::npos) << r.output;
    EXPECT_EQ(count("SELECT COUNT(*) FROM plan_nodes WHERE title = $1", "Archyvo perdavimo aktai"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM registers WHERE name = $1", "Archyvo perdavimo aktai"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM registers WHERE name = $1", "Neišsaugotas registras"), 0);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM entries WHERE antraste = $1 AND state = 1", "Dėl archyvo perdavimo"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM entries WHERE antraste = $1", "Neišsaugotas įrašas"), 0);
    // The state is bound as the string "0", the same way as every other parameter.
    EXPECT_EQ(count("SELECT COUNT(*) FROM entries WHERE state = $1", "0"), 0)
        << "no number held after the windows closed";
}

}  // namespace
}  // namespace velmora
