// The record display: a listed record shows in the entry fields of its kind;
// a selection that matches no buffer row shows no other record.

#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct RecordDisplay : RegistrationWindow {
    // A kind-1 buffer row listed as the only item of the document list.
    frm_reg_Registras& listed(std::int32_t id) {
        frm_reg_Registras& w = open();
        switch_to(registration::kVeiklos_isakymai);
        listing_values(w).Saraso_eilutes.assign(2, {});
        auto& row = listing_values(w).Saraso_eilutes[1];
        row.cell(1) = id;
        row.cell(2) = std::string("2024-03-05");
        row.cell(3) = std::string("1-012");
        row.cell(4) = std::string("Dėl bandymo");
        row.cell(5) = std::string("1 lapas");
        row.cell(10) = std::string("Skubu");
        listing_values(w).Eiluciu_kiekis_l = 1;
        w.lv_Sarasas.ListItems().Clear();
        w.lv_Sarasas.ListItems().Add("2024-03-05");
        return w;
    }
};

TEST_F(RecordDisplay, ASelectionWithoutItsRowShowsNoOtherRecord) {
    frm_reg_Registras& w = listed(999999);  // an ID the selection's item does not name
    auto& r = registration_values();
    w.lv_Sarasas.ListItems().Item(1).Text("another record");
    r.mRegistro_ID = -1;
    w.t_Antraste.Text("as it was");
    w.Iraso_rodymas(false);
    // The item names no buffer row: nothing is shown, so "Redaguoti" and
    // "Trinti" cannot reach a record the user did not pick.
    EXPECT_EQ(r.mRegistro_ID, -1);
    EXPECT_EQ(w.t_Antraste.Text(), "as it was");
}

TEST_F(RecordDisplay, AListedRecordShowsInTheFieldsOfItsKind) {
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    auto& r = registration_values();
    ASSERT_GE(w.lv_Sarasas.ListItems().Count(), 2);
    // The year's orders come newest first: the second is "Dėl metinės inventorizacijos".
    user.choose_row(w.lv_Sarasas, 2);
    w.Iraso_rodymas(false);  // as the document list's click does
    const std::int32_t id =
        sql("SELECT id FROM entries WHERE antraste = 'Dėl metinės inventorizacijos'").to_long();
    EXPECT_EQ(r.mRegistro_ID, id);
    EXPECT_EQ(w.t_Data_nuo(0).Text(), "2024-01-05");
    EXPECT_EQ(w.t_Antraste.Text(), "Dėl metinės inventorizacijos");
    EXPECT_EQ(w.b_Priedas(1).Text(), "Nėra");
    EXPECT_EQ(leading_number(w.t_Iraso_numeris.Text()), 2);

    // Shown already: a second call in view mode changes nothing; forced, it is shown again.
    w.t_Antraste.Text("typed");
    w.Iraso_rodymas(false);
    EXPECT_EQ(w.t_Antraste.Text(), "typed");
    w.Iraso_rodymas(true);
    EXPECT_EQ(w.t_Antraste.Text(), "Dėl metinės inventorizacijos");
}

TEST_F(RecordDisplay, FilterModeAndAnEmptyListShowNothing) {
    frm_reg_Registras& w = listed(12345);
    auto& r = registration_values();
    r.mRegistro_ID = -1;
    r.mFiltras = true;
    w.t_Antraste.Text("criterion");
    w.Iraso_rodymas(true);
    EXPECT_EQ(w.t_Antraste.Text(), "criterion");
    EXPECT_EQ(r.mRegistro_ID, -1);
    r.mFiltras = false;

    w.lv_Sarasas.ListItems().Clear();
    w.Iraso_rodymas(true);
    EXPECT_EQ(w.t_Antraste.Text(), "") << "an empty list clears the fields";
    EXPECT_EQ(r.mRegistro_ID, -1);
}

}  // namespace
}  // namespace velmora
