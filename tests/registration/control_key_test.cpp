// The tables' control keys: a key is checked against the window's design when
// its table compiles, and that design is the window's own, control by control.

#include <set>
#include <string>
#include <utility>

#include "registration/control_key.h"
#include "registration_fixture.h"

namespace velmora {
namespace {

using registration::is_designed;

// What the tables name builds; a slip in a name or an index does not.
static_assert(is_designed("t_Antraste") && is_designed("b_Imone(7)") && is_designed("v_Viskas(53)"));
static_assert(is_designed("b_Projektas(#)") && is_designed("f_Imone"));
static_assert(!is_designed("t_Antrastes") && !is_designed("b_Imone(9)") && !is_designed("v_Viskas(54)"));
static_assert(!is_designed("t_Antraste(1)") && !is_designed("b_Imone()") && !is_designed("b_Imone(7") &&
              !is_designed("b_Imone(x)"));

TEST_F(RegistrationWindow, TheDesignedControlsAreTheWindowsControls) {
    const frm_reg_Registras& w = window();
    std::set<std::pair<std::string, int>> designed;
    for (const registration::Designed_control& c : registration::kDesigned_controls) {
        if (!c.is_array()) {
            designed.emplace(c.name, -1);
            continue;
        }
        for (int i = 0; i <= 99; ++i)
            if (c.has(i)) designed.emplace(c.name, i);
    }
    std::set<std::pair<std::string, int>> made;
    for (const ui::Control* c : w.Controls()) made.emplace(c->Name(), c->Index());
    EXPECT_EQ(designed, made);
}

}  // namespace
}  // namespace velmora
