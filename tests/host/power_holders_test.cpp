// The holders of a power of attorney, kept through the shipped host as a
// personnel clerk keeps them: a holder who is no employee, typed into one
// record, is that record's alone, and the next record names whom its clerk
// typed and ticked there.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "host/host_fixture.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"

namespace velmora {
namespace {

constexpr int kYear = 2024;

struct PowerHolders : Host {
    NoDisplay no_display;
    std::filesystem::path db = dir / "data" / "velmora" / "demo.db";

    PowerHolders() {
        store::register_sqlite_provider();
        std::filesystem::create_directories(db.parent_path());
        store::create_demo_database(db.string(), kYear);
    }
    // The powers of attorney as stored, "free names|IDs" one a line, oldest first.
    std::string holders() {
        store::Database d = store::open_database(db.string());
        return d
            .scalar(
                "SELECT group_concat(r, char(10)) FROM (SELECT laisvas_irasas || '|' || "
                "nedarbingumo_numeris AS r FROM entries e JOIN registers g ON g.id = e.register_id "
                "WHERE g.identifier = 10 AND e.state = 1 ORDER BY e.id)")
            .to_string();
    }
};

// One record with a typed holder saved, the next typed at once: its own typed
// holder and an employee ticked in the side list after it.
TEST_F(PowerHolders, ATypedHolderIsTheRecordsOwnAndTheNextRecordNamesItsOwn) {
    const auto r = run({"--text", "--script",
                        script("today 2024-06-15\n"
                               "start 1 NORQ\n"
                               "choose frm_reg_Registras.lv_Isklotine 7\n"
                               "click frm_reg_Registras.v_Nauja\n"
                               "type frm_reg_Registras.b_Antraste \"Atstovauti teisme\"\n"
                               "click frm_reg_Registras.v_Laisvas_irasas\n"
                               "type frm_reg_Registras.t_Gavejas_laisvai \"Antanas Antanaitis\"\n"
                               "key frm_reg_Registras.t_Gavejas_laisvai Enter\n"
                               "type frm_reg_Registras.t_Data_iki(10) \"2025-12-31\"\n"
                               "answer ok\n"
                               "click frm_reg_Registras.m_Issaugoti\n"
                               "type frm_reg_Registras.b_Antraste \"Atstovauti derybose\"\n"
                               "click frm_reg_Registras.v_Laisvas_irasas\n"
                               "type frm_reg_Registras.t_Gavejas_laisvai \"Vytas Vaitkus\"\n"
                               "key frm_reg_Registras.t_Gavejas_laisvai Enter\n"
                               "show frm_reg_Registras lv_Isklotine\n"
                               "tick frm_reg_Registras.lv_Isklotine 4\n"
                               "type frm_reg_Registras.t_Data_iki(10) \"2025-06-30\"\n"
                               "answer ok\n"
                               "click frm_reg_Registras.m_Issaugoti\n")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // The side list ticks whom the record names, not the former record's holder.
    EXPECT_THAT(r.output, ::testing::HasSubstr("[ ] [Antanas Antanaitis]"));
    EXPECT_THAT(r.output, ::testing::HasSubstr("[x] [Vytas Vaitkus]"));
    const std::string stored = holders();
    const auto line = stored.find('\n');
    ASSERT_NE(line, std::string::npos) << stored;
    EXPECT_THAT(stored.substr(0, line), ::testing::StartsWith("Antanas Antanaitis|"));
    // The second names Vytas Vaitkus and Jonas Jonaitis (employee 1) alone.
    EXPECT_THAT(stored.substr(line + 1), ::testing::MatchesRegex("Vytas Vaitkus\\|(.*[ ,])?1(,.*)?"))
        << stored;
}

}  // namespace
}  // namespace velmora
