// The attach dialog's remembered folder: an item of auxiliary list 6.

#include "registration_fixture.h"

namespace velmora {
namespace {

struct RememberedFolder : RegistrationWindow {
    frm_reg_Registras& w = open();
};

// Fixture that opens the registration window as it is built, so each test reads remembered folders
// through the same window `w`.
TEST_F(RememberedFolder, ReadsAnItemOfListSixByIdAndTheFirstForZero) {
    // The largest id of list 6 for company 1; an id 1000 past it is expected to name no folder,
    // while id 0 must give a text that exactly one list-6 item holds.
    const std::int32_t id =
        sql("SELECT MAX(id) FROM aux_items WHERE company_id = 1 AND list_no = 6").to_long();
    ASSERT_GT(id, 0) << "the demo keeps remembered folders";
    EXPECT_EQ(w.Katalogo_pavadinimas_pagal_ID(id),
              sql("SELECT text FROM aux_items WHERE id = $1", {id}).to_string());
    const std::string first = w.Katalogo_pavadinimas_pagal_ID(0);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items WHERE list_no = 6 AND text = $1", {first}).to_long(), 1);
    EXPECT_EQ(w.Katalogo_pavadinimas_pagal_ID(id + 1000), "");
}

TEST_F(RememberedFolder, AnEmptyListGivesAnEmptyText) {
    // With list 6 emptied, id 0 has no item to fall back on, so the text must be empty.
    sql("DELETE FROM aux_items WHERE list_no = 6");
    EXPECT_EQ(w.Katalogo_pavadinimas_pagal_ID(0), "");
}

}  // namespace
}  // namespace velmora
