// The registration window's side pick list, as a clerk meets it through the
// host: a register picked there lists the registers again by their own names.

#include <string>

#include "host/host_fixture.h"

namespace velmora {
namespace {

struct SideList : Host {};

TEST_F(SideList, ARegisterPickedFromItListsTheRegistersByTheirNamesAlone) {
    // Register 5 is of a kind with case indexes; register 1 is not.
    for (const char* row : {"5", "1"}) {
        SCOPED_TRACE(std::string("row ") + row);
        const auto r = run({"--text", "--script",
                            script(std::string("start 1 NORQ\n"
                                               "choose frm_reg_Registras.lv_Isklotine ") +
                                   row +
                                   "\n"
                                   "show frm_reg_Registras lv_Isklotine\n")});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find(" 01. Įsakymai veiklos klausimais\n"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(" 05. Gauti dokumentai\n"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(" 13. Darbo sutartys\n"), std::string::npos) << r.output;
    }
}

}  // namespace
}  // namespace velmora
