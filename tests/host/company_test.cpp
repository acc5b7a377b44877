// The company a record is filed under: a second start of the component with a
// company that has no electronic registers opens nothing and leaves the open
// registration window its own company.

#include <gtest/gtest.h>

#include "host/host_process.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora
