// Filling the entry combos per kind through the real combo filler, the
// registration of a typed text and the case-index combo.

#include <string>
#include <vector>

#include "registration/entry/entry_tables.h"
#include "registration/entry/side_list_rows.h"
#include "registration/kind_numbers.h"
#include "registration/values/number_text.h"
#include "registration_fixture.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::string> items_of(const ui::ComboBox& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.ListCount(); ++i) out.push_back(c.List(i));
    return out;
}

struct EntryCombos : RegistrationWindow {
    frm_reg_Registras& w = open();
    ui::ComboBox& combo(const std::string& key) {
        return dynamic_cast<ui::ComboBox&>(*w.control_by_key(key));
    }
    // The switch's full fill alone: after it the record display puts the
    // shown record's values into the combos.
    void full_fill() {
        w.Meniu_uzpildymas(module_values().mRegistro_tipas, registration_values().mSaraso_ID, 0);
    }
};

// The full fill of a register switch: which combo holds which list's items.
struct FillCase {
    std::int32_t kind;
    const char* combo;
    std::vector<std::string> items;
};

TEST_F(EntryCombos, TheFullFillPutsEachKindsListsIntoItsCombos) {
    const std::vector<FillCase> cases = {
        {registration::kVeiklos_isakymai, "b_Priedas(1)", {"Nėra", "1 lapas", "2 lapai"}},
        {registration::kVeiklos_isakymai, "b_Pastabos", {"Susipažinti visiems", "Skubu"}},
        {registration::kGaunami_dokumentai, "b_Rezoliucija", {"Vykdyti", "Susipažinti", "Parengti atsakymą"}},
        {registration::kGaunami_dokumentai,
         "b_Imone(7)",
         {"Valstybinė mokesčių inspekcija", "Valstybinio socialinio draudimo fondo valdyba"}},
        {registration::kSiunciami_dokumentai,
         "b_Imone(8)",
         {"UAB „Biuro sprendimai“", "Vilniaus miesto savivaldybės administracija"}},
        {registration::kSiunciami_dokumentai,
         "b_Issiuntimo_budas",
         {"Paštu", "El. paštu", "Per kurjerį", "Įteikta asmeniškai"}},
        {registration::kIgaliojimai, "b_Antraste", {"Atstovauti teisme"}},
        {registration::kTiekimo_sutartys, "b_Antraste", {"Biuro prekių tiekimas"}},
        {registration::kTiekimo_sutartys, "b_Imone(32)", {"UAB „Biuro prekės“", "AB „Energijos tiekimas“"}},
        {registration::kAutomobiliu_naudojimas, "b_Marke", {"Škoda", "Toyota", "Volkswagen"}},
        {registration::kAtostogu_isakymai,
         "b_Atostogu_rusis",
         {"Kasmetinės atostogos", "Nemokamos atostogos", "Mokymosi atostogos", "Tėvystės atostogos"}},
        // Kind 60's notes are filled twice; the list without an owner stands.
        {60, "b_Pastabos", {"Neterminuota darbo sutartis", "Terminuota darbo sutartis"}},
        {registration::kDarbo_sutartys, "b_Pagrindas", {"Šalių susitarimu", "Darbuotojo prašymu"}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.combo);
        switch_to(c.kind);
        full_fill();
        EXPECT_THAT(items_of(combo(c.combo)), ElementsAreArray(c.items));
        EXPECT_EQ(combo(c.combo).ListIndex(), 0);
    }
    // Kinds 3 and 44 use the appendix combo of kind 2.
    switch_to(registration::kKadru_isakymai);
    EXPECT_THAT(items_of(w.b_Priedas(2)), ElementsAre());  // list 2 belongs to register 1 only
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);
}

TEST_F(EntryCombos, TheEmployeeCombosFollowTheKind) {
    switch_to(registration::kNedarbingumo_isakymai);
    full_fill();
    EXPECT_EQ(w.b_Darbuotojas(0).ListCount(), 5);
    EXPECT_EQ(w.b_Darbuotojas(1).ListCount(), 5);
    EXPECT_EQ(w.b_Darbuotojas(0).ListIndex(), 0);
    EXPECT_EQ(registration_values().mPagalbines_ID[17], w.b_Darbuotojas(0).ItemData(0));
}

TEST_F(EntryCombos, TheCarYearsRunFromThisYearDownTo1980) {
    switch_to(registration::kAutomobiliu_naudojimas);
    full_fill();
    ASSERT_EQ(w.b_Pagaminta.ListCount(), kYear - 1980 + 1);
    EXPECT_EQ(w.b_Pagaminta.List(0), "2024");
    EXPECT_EQ(w.b_Pagaminta.List(w.b_Pagaminta.ListCount() - 1), "1980");
    EXPECT_EQ(w.b_Pagaminta.Text(), "2024");
}

TEST_F(EntryCombos, ASingleListRefillActivatesItsComboWithTheListsHeading) {
    switch_to(registration::kDarbo_sutartys);
    w.Meniu_uzpildymas(60, registration_values().mSaraso_ID, 31);
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Pastabos));
    EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "Pastabos");
    EXPECT_EQ(w.lv_Isklotine.ListItems().Count(), 2);
    EXPECT_EQ(w.b_Pastabos.BackColor(), 0xC0FFFF);
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);

    // List 1 is no list of kind 7: nothing is filled, nothing activated.
    switch_to(registration::kGaunami_dokumentai);
    const ComboRef before = registration_values().mAktyvus_laukas;
    w.Meniu_uzpildymas(7, registration_values().mSaraso_ID, 1);
    EXPECT_EQ(registration_values().mAktyvus_laukas.key, before.key);
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);
}

TEST_F(EntryCombos, AFillUnderTheEventBlockDoesNothing) {
    switch_to(registration::kGaunami_dokumentai);
    w.b_Rezoliucija.Clear();
    module_values().mBlokuoti_ivykius = true;
    w.Meniu_uzpildymas(7, registration_values().mSaraso_ID, 0);
    EXPECT_EQ(w.b_Rezoliucija.ListCount(), 0);
    EXPECT_TRUE(module_values().mBlokuoti_ivykius);
}

TEST_F(EntryCombos, AnItemIsChosenByItsPaddedID) {
    switch_to(registration::kGaunami_dokumentai);
    ui::ComboBox& c = w.b_Rezoliucija;
    const std::int32_t id = c.ItemData(2);
    w.Saraso_parinkimas_pagal_ID(registration::three_digits(id), c);
    EXPECT_EQ(c.ListIndex(), 2);
    w.Saraso_parinkimas_pagal_ID("99999", c);
    EXPECT_EQ(c.ListIndex(), 2);
    EXPECT_EQ(c.Text(), "Parengti atsakymą");
}

TEST_F(EntryCombos, ANewResolutionIsRegisteredRefilledAndChosen) {
    switch_to(registration::kGaunami_dokumentai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.click(w.v_Nera(7)));  // a new record's resolution starts as "Nėra"
    user.focus(w.b_Rezoliucija);
    user.type(w.b_Rezoliucija, "  pranešti vadovui ");
    user.key(w.b_Rezoliucija, ui::vbKeyReturn);

    auto& r = registration_values();
    const std::int32_t id = r.mPagalbines_ID[7];
    ASSERT_GT(id, 0);
    EXPECT_EQ(sql("SELECT text FROM aux_items WHERE id = $1", {id}).to_string(), "Pranešti vadovui");
    EXPECT_EQ(w.b_Rezoliucija.ListCount(), 4);
    EXPECT_EQ(w.b_Rezoliucija.Text(), "Pranešti vadovui");
    EXPECT_EQ(w.b_Rezoliucija.ItemData(w.b_Rezoliucija.ListIndex()), id);
    // The side list shows the refilled list under its heading, the new item selected.
    EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "Rezoliucijos");
    ASSERT_NE(w.lv_Isklotine.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Isklotine.SelectedItem()->Text(), "Pranešti vadovui");
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);

    // Leaving the field again registers nothing more.
    user.key(w.b_Rezoliucija, ui::vbKeyReturn);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items WHERE list_no = 7").to_long(), 4);
}

TEST_F(EntryCombos, InFilterModeATypedTextIsACriterionNotAnItem) {
    switch_to(registration::kGaunami_dokumentai);
    registration_values().mFiltras = true;
    w.Komandu_busenos();  // filter mode opens the fields to criteria
    user.type(w.b_Rezoliucija, "Nauja");
    w.Pagalbinio_lauko_LostFocus(w.b_Rezoliucija);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items WHERE list_no = 7").to_long(), 3);
    EXPECT_EQ(w.b_Rezoliucija.Text(), "Nauja");
}

// A text the database refuses stays as typed with no item: neither the
// activation nor the side list's fill puts the first item in its place.
TEST_F(EntryCombos, AFailedRegistrationKeepsTheTypedTextAndNoOtherItem) {
    switch_to(registration::kGaunami_dokumentai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.click(w.v_Nera(7)));  // a new record's resolution starts as "Nėra"
    execute(
        "CREATE TRIGGER no_new_items BEFORE INSERT ON aux_items BEGIN SELECT RAISE(ABORT, 'read only'); END");
    for (int i = 0; i < 10; ++i) user.answer(ui::Answer::Cancel);
    user.type(w.b_Rezoliucija, "Atmesti");
    w.Pagalbinio_lauko_LostFocus(w.b_Rezoliucija);

    EXPECT_FALSE(user.boxes().empty());  // the database's error was shown
    EXPECT_EQ(registration_values().mPagalbines_ID[7], 0);
    EXPECT_EQ(w.b_Rezoliucija.ListIndex(), -1);
    EXPECT_EQ(w.b_Rezoliucija.Text(), "Atmesti");

    w.Isklotines_aktyvavimas(w.b_Rezoliucija, true, "216");
    EXPECT_EQ(w.b_Rezoliucija.Text(), "Atmesti");
    EXPECT_EQ(registration_values().mPagalbines_ID[7], 0);

    // Once the database takes it, the text is an item like any other.
    execute("DROP TRIGGER no_new_items");
    w.Pagalbinio_lauko_LostFocus(w.b_Rezoliucija);
    EXPECT_GT(registration_values().mPagalbines_ID[7], 0);
    EXPECT_EQ(w.b_Rezoliucija.Text(), "Atmesti");
}

TEST_F(EntryCombos, TheVacationTypeMayNotBeLeftEmpty) {
    switch_to(registration::kAtostogu_isakymai);
    user.type(w.b_Atostogu_rusis, "");
    w.b_Atostogu_rusis.Text("");
    w.Pagalbinio_lauko_LostFocus(w.b_Atostogu_rusis);
    ASSERT_FALSE(user.boxes().empty());
    EXPECT_THAT(user.boxes().back().request.text, ::testing::HasSubstr("Laukelis negali buti tuščias"));
    EXPECT_EQ(w.b_Atostogu_rusis.ListIndex(), 0);
}

// A name typed while the recipient is an employee is not made a company.
TEST_F(EntryCombos, AnEmployeeRecipientIsNeverRegisteredAsACompany) {
    switch_to(registration::kSiunciami_dokumentai);
    w.v_Darbuotojas.Value(ui::vbChecked);
    EXPECT_EQ(w.b_Imone(8).ListCount(), 5);
    EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "Darbuotojai");
    const auto companies = sql("SELECT COUNT(*) FROM aux_items WHERE list_no = 26").to_long();

    w.b_Imone(8).Text("Nepažįstamas Asmuo");
    w.Pagalbinio_lauko_LostFocus(w.b_Imone(8));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items WHERE list_no = 26").to_long(), companies);
    EXPECT_EQ(w.b_Imone(8).Text(), "Nepažįstamas Asmuo");
    EXPECT_THAT(user.boxes().back().request.text, ::testing::HasSubstr("Nepasirinktas darbuotojas"));

    // An employee's name, in any letter case, chooses that employee.
    w.b_Imone(8).Text("ona onaitė");
    w.Pagalbinio_lauko_LostFocus(w.b_Imone(8));
    EXPECT_EQ(w.b_Imone(8).Text(), "Ona Onaitė");

    w.v_Darbuotojas.Value(ui::vbUnchecked);
    EXPECT_EQ(w.b_Imone(8).ListCount(), 2);
    EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "Įmonės");
}

TEST_F(EntryCombos, TheCaseIndexTakesDigitsAndPointsAndFindsTheOtherForm) {
    struct Key {
        int in, out;
    };
    for (const Key k : {Key{'5', '5'}, Key{',', '.'}, Key{'.', '.'}, Key{8, 8}, Key{'a', 0}, Key{'-', 0}}) {
        int key = k.in;
        w.b_Bylos_numeris_KeyPress(key);
        EXPECT_EQ(key, k.out) << k.in;
    }
    ui::ComboBox& c = w.b_Bylos_numeris;
    c.Clear();
    for (const char* index : {"1.1.", "2.3"}) c.AddItem(index);
    c.Visible(true);
    const auto leave = [&](const std::string& typed) {
        c.ListIndex(-1);
        c.Text(typed);
        w.b_Bylos_numeris_LostFocus();
        return c.Text();
    };
    EXPECT_EQ(leave("1.1"), "1.1.");
    EXPECT_EQ(leave("2.3."), "2.3");
    EXPECT_EQ(leave("9.9"), "1.1.");  // neither form: the first item
    EXPECT_EQ(leave("9"), "9");       // one character stays as typed
    EXPECT_EQ(c.ListIndex(), -1);
    leave("");
    EXPECT_FALSE(c.Visible());
}

}  // namespace
}  // namespace velmora
