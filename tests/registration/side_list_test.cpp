// The side pick list: its rows, its modes, the activation of a field, the sort
// cycle and the selection by ID; and an item picked from it into a field.

#include <string>
#include <vector>

#include "registration/entry/side_list_rows.h"
#include "registration/kind_numbers.h"
#include "registration/values/number_text.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

TEST(SideListRows, IDsAndPopularitiesHaveAtLeastThreeDigits) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    for (const Case c :
         {Case{7, "007"}, Case{0, "000"}, Case{123, "123"}, Case{1234, "1234"}, Case{-5, "-005"}})
        EXPECT_EQ(registration::three_digits(c.value), c.text);
}

TEST(SideListRows, ACaseIndexIsPaddedToEightCharacters) {
    EXPECT_EQ(registration::case_index_row("1.1.1", "Įsakymai"), "1.1.1   Įsakymai");
    EXPECT_EQ(registration::case_index_row("12.34.56", "Byla"), "12.34.56Byla");
    EXPECT_EQ(registration::case_index_row("ą.č", "B"), "ą.č     B");  // characters, not bytes
}

struct SidePickList : RegistrationWindow {
    frm_reg_Registras& w = open();
    ui::ListItemList& rows() { return w.lv_Isklotine.ListItems(); }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (int i = 1; i <= rows().Count(); ++i) out.push_back(rows()(i).Text());
        return out;
    }
    void resolutions_with_popularity() {
        for (const auto& [text, uses] :
             {std::pair{"Vykdyti", 5}, {"Susipažinti", 5}, {"Parengti atsakymą", 12}})
            execute("UPDATE aux_items SET popularity = $1 WHERE list_no = 7 AND text = $2", {uses, text});
        switch_to(registration::kGaunami_dokumentai);
    }
};

TEST_F(SidePickList, TheRegistersAreListedAfterTheLoad) {
    EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "Registrai");
    EXPECT_EQ(rows().Count(), 13);
    ASSERT_NE(w.lv_Isklotine.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Isklotine.SelectedItem()->SubItems(1), "001");  // the register of kind 1
}

TEST_F(SidePickList, InViewModeTheListDoesNotFollowTheFields) {
    resolutions_with_popularity();
    w.Pagalbinio_lauko_Click(w.b_Rezoliucija);
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Registras));
    EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "Registrai");
    // The field's item is remembered all the same.
    EXPECT_EQ(registration_values().mPogrupis, 7);
    EXPECT_EQ(registration_values().mPagalbines_ID[7], w.b_Rezoliucija.ItemData(0));
}

TEST_F(SidePickList, InNewModeTheClickedFieldBecomesTheActiveOne) {
    resolutions_with_popularity();
    record_values(w).Naujas_irasas_tf = true;
    w.Pagalbinio_lauko_Click(w.b_Rezoliucija);
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Rezoliucija));
    EXPECT_EQ(w.b_Rezoliucija.BackColor(), 0xC0FFFF);
    EXPECT_EQ(w.b_Registras.BackColor(), 0xFFFFFF);
    EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "Rezoliucijos");
    EXPECT_FALSE(w.lv_Isklotine.Checkboxes());
    // Rows: text, ID "00#", popularity "00#"; ascending text order after a fill.
    ASSERT_THAT(texts(), ElementsAre("Parengti atsakymą", "Susipažinti", "Vykdyti"));
    const std::int32_t id = w.b_Rezoliucija.ItemData(0);  // "Vykdyti", first in list order
    EXPECT_EQ(rows()(3).SubItems(1), registration::three_digits(id));
    EXPECT_EQ(rows()(3).SubItems(2), "005");
    EXPECT_EQ(rows()(1).SubItems(2), "012");
    // The combo's chosen item (the first) is the selected row.
    ASSERT_NE(w.lv_Isklotine.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Isklotine.SelectedItem()->Text(), "Vykdyti");

    // Another field takes over; the previous one turns white.
    w.Pagalbinio_lauko_Click(w.b_Imone(7));
    EXPECT_EQ(w.b_Rezoliucija.BackColor(), 0xFFFFFF);
    EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "Sudarytojai");
}

TEST_F(SidePickList, TheHeaderCyclesThroughDescendingPopularityAndAscendingOrder) {
    resolutions_with_popularity();
    record_values(w).Naujas_irasas_tf = true;
    w.Pagalbinio_lauko_Click(w.b_Rezoliucija);
    const auto header_click = [&](int column) { w.Isklotines_rusiavimas(column, true, false); };

    header_click(1);
    EXPECT_THAT(texts(), ElementsAre("Vykdyti", "Susipažinti", "Parengti atsakymą"));
    header_click(1);  // most used first; equal uses keep their text order
    EXPECT_THAT(texts(), ElementsAre("Parengti atsakymą", "Susipažinti", "Vykdyti"));
    EXPECT_EQ(rows()(1).SubItems(2), "012");
    header_click(3);  // a hidden column changes nothing
    EXPECT_THAT(texts(), ElementsAre("Parengti atsakymą", "Susipažinti", "Vykdyti"));
    header_click(1);
    EXPECT_THAT(texts(), ElementsAre("Parengti atsakymą", "Susipažinti", "Vykdyti"));
    header_click(1);
    EXPECT_THAT(texts(), ElementsAre("Vykdyti", "Susipažinti", "Parengti atsakymą"));
}

TEST_F(SidePickList, PopularityOrderWithEqualUsesIsStable) {
    // All equal: popularity order is the text order.
    switch_to(registration::kGaunami_dokumentai);
    record_values(w).Naujas_irasas_tf = true;
    w.Pagalbinio_lauko_Click(w.b_Rezoliucija);
    w.Isklotines_rusiavimas(1, false, false);  // the vacationer picker starts the cycle at popularity
    EXPECT_THAT(texts(), ElementsAre("Parengti atsakymą", "Susipažinti", "Vykdyti"));
    EXPECT_EQ(registration_values().mIsklotines_rusiavimas, 0);
}

TEST_F(SidePickList, ARowIsSelectedByItsID) {
    resolutions_with_popularity();
    record_values(w).Naujas_irasas_tf = true;
    w.Pagalbinio_lauko_Click(w.b_Rezoliucija);
    const std::int32_t id = w.b_Rezoliucija.ItemData(1);
    w.Isklotines_eilutes_parinkimas(id);
    EXPECT_EQ(w.lv_Isklotine.SelectedItem()->Text(), "Susipažinti");
    w.Isklotines_eilutes_parinkimas(99999);
    EXPECT_EQ(w.lv_Isklotine.SelectedItem()->Text(), "Susipažinti");
}

TEST_F(SidePickList, AFillDuringARegisterSwitchNeitherTicksNorColours) {
    switch_to(registration::kSiunciami_dokumentai);
    auto& r = registration_values();
    r.mRegistro_keitimas = true;
    r.mPogrupis = 8;
    r.mAktyvus_laukas = combo_ref(w.b_Issiuntimo_budas);
    w.b_Issiuntimo_budas.BackColor(0xFFFFFF);
    entry_values(w).Asmenu_parinkimas_tf = true;  // no picker is started here
    w.Isklotines_uzpildymas(217);
    EXPECT_EQ(rows().Count(), 4);
    EXPECT_FALSE(w.lv_Isklotine.Checkboxes());
    EXPECT_EQ(w.b_Issiuntimo_budas.BackColor(), 0xFFFFFF);
    r.mRegistro_keitimas = false;
    w.Isklotines_uzpildymas(217);
    EXPECT_TRUE(w.lv_Isklotine.Checkboxes());
}

TEST_F(SidePickList, TheVacationerViewListsTheWorkingSelection) {
    switch_to(registration::kAtostogu_isakymai);
    registration_values().mAtostogaujanciu_perziura = true;
    entry_values(w).Pasirinkimas = {{"Ona Onaitė", "12"}, {"Jonas Jonaitis", "3"}};
    entry_values(w).Pasirinktu_virsus_l = 1;
    w.Isklotines_uzpildymas(208);
    ASSERT_THAT(texts(), ElementsAre("Jonas Jonaitis", "Ona Onaitė"));
    EXPECT_EQ(rows()(1).SubItems(1), "3");  // not padded
    EXPECT_TRUE(rows()(1).Checked());
}

// A click in the side list puts its item into the active field; the field's
// item ID follows.
TEST_F(SidePickList, AnItemPickedInTheSideListGoesIntoTheField) {
    switch_to(registration::kGaunami_dokumentai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.click(w.v_Nera(7)));  // a new record's resolution starts as "Nėra"
    user.click(w.b_Rezoliucija);
    ASSERT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Rezoliucija));
    user.choose_row(w.lv_Isklotine, "Susipažinti");
    const ui::ListItem* row = w.lv_Isklotine.SelectedItem();
    ASSERT_NE(row, nullptr);
    w.Saraso_parinkimas_pagal_ID(row->SubItems(1), w.b_Rezoliucija);
    EXPECT_EQ(w.b_Rezoliucija.Text(), "Susipažinti");
    EXPECT_EQ(registration_values().mPagalbines_ID[7], w.b_Rezoliucija.ItemData(w.b_Rezoliucija.ListIndex()));
    EXPECT_EQ(registration::three_digits(registration_values().mPagalbines_ID[7]), row->SubItems(1));
}

// Unticking the only recipient leaves nobody picked: the picker names no one,
// the list filled again for the picker offers the employees alone (no
// nameless row for the "nobody" left), and the saved record shows no one.
TEST_F(SidePickList, UntickingTheOnlyRecipientLeavesNobodyAndNoNamelessRow) {
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    const std::int32_t id = registration_values().mRezervuotas_ID;
    ASSERT_TRUE(user.click(w.m_Gavejas)) << user.refusal();
    const std::vector<std::string> employees = texts();
    const auto row_of_jonas = [&] {
        for (int i = 1; i <= rows().Count(); ++i)
            if (rows()(i).Text() == "Jonas Jonaitis") return i;
        return 0;
    };
    ASSERT_GT(row_of_jonas(), 0);
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, row_of_jonas()));
    EXPECT_EQ(w.m_Gavejas.Caption(), "Jonas Jonaitis");
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, row_of_jonas()));  // off again
    EXPECT_EQ(w.m_Gavejas.Caption(), "");

    ASSERT_TRUE(user.type(w.t_Antraste, "Be gavėjo"));
    ASSERT_TRUE(user.click(w.m_Gavejas)) << user.refusal();
    EXPECT_EQ(texts(), employees);
    EXPECT_EQ(w.m_Gavejas.Caption(), "");
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    int listed = 0;
    for (int i = 1; i <= w.lv_Sarasas.ListItems().Count(); ++i)
        if (w.lv_Sarasas.ListItems()(i).SubItems(w.Rakto_stulpelis_l - 1) == std::to_string(id)) listed = i;
    ASSERT_GT(listed, 0);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed));
    EXPECT_EQ(w.m_Gavejas.Caption(), "");
}

// A listed record copied into a new one brings its contract type: the side
// list showing the types highlights that one, not the clerk's earlier pick.
TEST_F(SidePickList, ACopiedRecordsContractTypeIsHighlightedInTheList) {
    switch_to(registration::kDarbo_sutartys);
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.click(w.b_Pastabos));
    ASSERT_TRUE(user.choose(w.b_Pastabos, "Terminuota darbo sutartis"));
    ASSERT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "DS tipas");
    ASSERT_NE(w.lv_Isklotine.SelectedItem(), nullptr);
    ASSERT_EQ(w.lv_Isklotine.SelectedItem()->Text(), "Terminuota darbo sutartis");

    user.answer(ui::Answer::No);  // the row copied over the type chosen
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    EXPECT_EQ(w.b_Pastabos.Text(), "Neterminuota darbo sutartis");
    ASSERT_NE(w.lv_Isklotine.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Isklotine.SelectedItem()->Text(), "Neterminuota darbo sutartis");
    EXPECT_EQ(w.lv_Isklotine.SelectedItem()->SubItems(1),
              registration::three_digits(item(31, "Neterminuota darbo sutartis")));
}

}  // namespace
}  // namespace velmora
