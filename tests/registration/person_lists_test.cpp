// Person ID lists read into the working selection and written back, the side
// list's ticks, the group check and the name texts of the selection.

#include <string>
#include <vector>

#include "platform/settings/regional.h"
#include "registration/kind_numbers.h"
#include "registration/registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct PersonLists : RegistrationWindow {
    frm_reg_Registras* w = nullptr;
    ui::ComboBox* people = nullptr;

    void at(std::int32_t kind) {
        w = &open();
        switch_to(kind);
        people = &w->b_Darbuotojas(0);
        people->Clear();
        for (const auto& [name, id] : std::vector<std::pair<std::string, std::int32_t>>{
                 {"Jonas Jonaitis", 12}, {"Ona Onaitė", 7}, {"Jonas Jonaitis", 14}}) {
            people->AddItem(name);
            people->ItemData(people->NewIndex(), id);
        }
    }
    std::string read(const std::string& list, const std::string& free = "", bool add = false,
                     bool one = false, bool no_dots = false) {
        return w->Vardai_pagal_ID(*people, list, free, add, one, -1, 0, no_dots);
    }
};

TEST_F(PersonLists, AListReadsIntoNamesAndTheSelection) {
    at(registration::kVeiklos_isakymai);
    EXPECT_EQ(read("12, 7"), "Jonas Jonaitis, Ona Onaitė");
    EXPECT_EQ(entry_values(*w).Pasirinktu_virsus_l, 1);
    EXPECT_EQ(read("-12, 7"), "Jonas Jonaitis, Ona Onaitė") << "the group marker is not an ID";
    EXPECT_EQ(read("12, 7", "", false, true), "Jonas Jonaitis ...");
    EXPECT_EQ(read("12, 7", "", false, true, true), "Jonas Jonaitis");
    EXPECT_EQ(read("12, 99"), "Jonas Jonaitis");
    EXPECT_EQ(entry_values(*w).Pasirinktu_virsus_l, 0);
    EXPECT_EQ(read("99"), "");
    ASSERT_EQ(entry_values(*w).Pasirinkimas.size(), 1u);
    EXPECT_EQ(entry_values(*w).Pasirinkimas[0].Vardas, "tuscia");
    EXPECT_EQ(entry_values(*w).Pasirinkimas[0].ID, "");
    EXPECT_EQ(read(""), "");
    EXPECT_EQ(entry_values(*w).Pasirinkimas[0].Vardas, "");
    EXPECT_EQ(entry_values(*w).Pasirinktu_virsus_l, 0);
    EXPECT_EQ(read("Petras Petraitis"), "Petras Petraitis") << "a stored name, not IDs";
}

TEST_F(PersonLists, ListsRoundTripThroughTheSelection) {
    at(registration::kVeiklos_isakymai);
    for (const char* list : {"12, 7", "7", "14, 12"}) {
        read(list);
        EXPECT_EQ(w->ID_saraso_formavimas(), list);
        EXPECT_EQ(entry_values(*w).Laisvi_vardai_t, "");
    }
    entry_values(*w).Pasirinkimas.assign(1, Asmuo{});
    EXPECT_EQ(w->ID_saraso_formavimas(), "") << "a row without an ID is not written";
    entry_values(*w).Pasirinkimas.assign(1, Asmuo{"", "0"});
    EXPECT_EQ(w->ID_saraso_formavimas(), "0") << "ID 0 differs from none";
}

// Kind 10's free holders: a free name with a comma stays one name, and a list
// whose first free name was taken out still begins with placeholder 0, so it
// is never read as the group marker before an employee.
TEST_F(PersonLists, FreeHoldersRoundTripWithCommasAndWithoutTheFirstOne) {
    at(registration::kIgaliojimai);
    EXPECT_EQ(read("0, -1, 12", "Petras\\, jr.,Ana", true), "[Petras, jr.], [Ana], Jonas Jonaitis");
    ASSERT_EQ(entry_values(*w).Pasirinkimas.size(), 3u);
    EXPECT_EQ(entry_values(*w).Pasirinkimas[1].ID, "-1");
    EXPECT_EQ(entry_values(*w).Laikinas_ID_l, -1);
    int free_items = 0;
    for (int i = 0; i < people->ListCount(); ++i) free_items += people->ItemData(i) < 1;
    EXPECT_EQ(free_items, 2);
    EXPECT_EQ(w->ID_saraso_formavimas(), "0, -1, 12");
    EXPECT_EQ(entry_values(*w).Laisvi_vardai_t, "Petras\\, jr.,Ana");

    // The first free holder taken out: the rest are numbered from 0 again.
    entry_values(*w).Pasirinkimas.erase(entry_values(*w).Pasirinkimas.begin());
    const std::string list = w->ID_saraso_formavimas();
    EXPECT_EQ(list, "0, 12");
    EXPECT_EQ(entry_values(*w).Laisvi_vardai_t, "Ana");
    EXPECT_EQ(read("-" + list, entry_values(*w).Laisvi_vardai_t), "[Ana], Jonas Jonaitis")
        << "with the group marker too";
    EXPECT_EQ(read(list, entry_values(*w).Laisvi_vardai_t), "[Ana], Jonas Jonaitis");

    read("12");
    EXPECT_EQ(entry_values(*w).Laikinas_ID_l, 1) << "no free names: the next one takes 0";
}

TEST_F(PersonLists, TheGroupCheckWantsTheMarkerAndMembersOnly) {
    at(registration::kVeiklos_isakymai);
    entry_values(*w).Darbuotoju_duomenys.assign(1, {});
    for (const auto& [id, member] : std::vector<std::pair<int, int>>{{12, 1}, {7, 0}})
        entry_values(*w).Darbuotoju_duomenys.push_back(
            {Variant(id), Variant("x"), Variant(0), Variant(0), Variant(""), Variant(member)});
    EXPECT_EQ(w->ID_saraso_grupes_patikra("12, 7"), 0);
    EXPECT_EQ(w->ID_saraso_grupes_patikra("-12"), 1);
    EXPECT_EQ(w->ID_saraso_grupes_patikra("-12, 7"), 0);
    EXPECT_EQ(w->ID_saraso_grupes_patikra("-12, 99"), 1);
    EXPECT_EQ(w->ID_saraso_grupes_patikra("-0, 12"), 1) << "a free holder first";
    EXPECT_EQ(w->ID_saraso_grupes_patikra(""), 0);
    EXPECT_EQ(w->ID_saraso_grupes_patikra("-"), 1) << "the group with nobody chosen, as the save writes it";
}

// Of two namesakes the one chosen is ticked, by the ID in the side list.
TEST_F(PersonLists, TicksFollowTheIdsOfTheSelection) {
    at(registration::kVeiklos_isakymai);
    auto& side = w->lv_Isklotine;
    side.ListItems().Clear();
    for (const auto& [name, id] : std::vector<std::pair<std::string, std::string>>{
             {"Jonas Jonaitis", "012"}, {"Ona Onaitė", "007"}, {"Jonas Jonaitis", "014"}}) {
        ui::ListItem& row = side.ListItems().Add(name);
        row.SubItems(1, id);
    }
    read("14");
    w->Isklotines_pazymejimas();
    EXPECT_TRUE(side.Checkboxes());
    // The side list may keep its rows sorted: the namesakes are told by ID.
    for (int i = 1; i <= 3; ++i) {
        ui::ListItem& row = side.ListItems()(i);
        EXPECT_EQ(row.Checked(), row.SubItems(1) == "014") << row.SubItems(1);
        if (row.SubItems(1) == "014") {
            EXPECT_EQ(side.SelectedItem(), &row);
        }
    }

    // Collecting the ticks gives the same person back.
    entry_values(*w).Asmens_vieta_l = 0;
    w->Pazymetu_asmenu_surinkimas(*people, false);
    ASSERT_EQ(entry_values(*w).Asmenys_1.size(), 1u);
    EXPECT_EQ(entry_values(*w).Asmenys_1[0].ID, "14");

    // One row with an empty name counts as nothing selected.
    entry_values(*w).Pasirinkimas.assign(1, Asmuo{});
    w->Isklotines_pazymejimas();
    EXPECT_EQ(entry_values(*w).Pasirinktu_virsus_l, -1);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(side.ListItems()(i).Checked());

    // Ctrl+A ticks and collects every row; filter mode takes the first only.
    w->Pazymetu_asmenu_surinkimas(*people, true);
    EXPECT_EQ(entry_values(*w).Pasirinktu_virsus_l, 2);
    registration_values().mFiltras = true;
    w->Pazymetu_asmenu_surinkimas(*people, true);
    EXPECT_EQ(entry_values(*w).Pasirinktu_virsus_l, 0);
}

// Name texts: the cut routines differ in limit, strictness and empty names.
TEST_F(PersonLists, NameTextsCutAtTheirLimits) {
    at(registration::kVeiklos_isakymai);
    const auto select = [&](std::vector<std::string> names) {
        entry_values(*w).Pasirinkimas.clear();
        for (auto& n : names) entry_values(*w).Pasirinkimas.push_back(Asmuo{n, "1"});
        entry_values(*w).Pasirinktu_virsus_l = static_cast<std::int32_t>(names.size()) - 1;
    };
    const std::string a30(30, 'a'), b30(30, 'b'), c30(30, 'c');
    select({"A", "B"});
    EXPECT_EQ(entry_values(*w).Vardu_tekstas(false, false), "A, B");
    EXPECT_EQ(entry_values(*w).Vardu_tekstas_trumpas(false, false), "A, B");
    EXPECT_EQ(entry_values(*w).Vardu_tekstas_ribotas(false, false, 27), "A, B");
    EXPECT_EQ(entry_values(*w).Atostogaujanciu_tekstas(false, false), "A, B");
    select({a30, b30, c30});
    EXPECT_EQ(entry_values(*w).Vardu_tekstas(false, false), a30 + ", " + b30 + "...");
    EXPECT_EQ(entry_values(*w).Vardu_tekstas(false, true), a30 + ", " + b30 + ", " + c30);
    // Characters, not bytes: 20 letters "ė" take 40 bytes.
    std::string e20;
    for (int i = 0; i < 20; ++i) e20 += "ė";
    select({e20, "Ąžuol"});
    EXPECT_EQ(entry_values(*w).Vardu_tekstas_ribotas(false, false, 27), e20 + ", Ąžuol");
    select({e20, "Ąžuola"});
    EXPECT_EQ(entry_values(*w).Vardu_tekstas_ribotas(false, false, 27), e20 + "...");
    // Exactly 80 cuts the strict test; exactly 60 passes the other.
    select({std::string(38, 'x'), std::string(40, 'y')});
    EXPECT_EQ(entry_values(*w).Vardu_tekstas(false, false), std::string(38, 'x') + "...");
    select({std::string(28, 'x'), std::string(30, 'y')});
    EXPECT_EQ(entry_values(*w).Vardu_tekstas_trumpas(false, false),
              std::string(28, 'x') + ", " + std::string(30, 'y'));
    // An empty second name: the short text keeps testing, the plain one skips it.
    select({std::string(61, 'x'), ""});
    EXPECT_EQ(entry_values(*w).Vardu_tekstas_trumpas(false, false), std::string(61, 'x') + "...");
    EXPECT_EQ(entry_values(*w).Vardu_tekstas(false, false), std::string(61, 'x'));
    // One vacationer is shown with the position; "tuscia" alone shows nothing.
    select({"Ona Onaitė"});
    entry_values(*w).Atostogaujanciu_pareigos.assign(1, Asmuo{"Buhalterė", "3"});
    EXPECT_EQ(entry_values(*w).Atostogaujanciu_tekstas(false, false), "Buhalterė Ona Onaitė");
    select({"tuscia"});
    EXPECT_EQ(entry_values(*w).Atostogaujanciu_tekstas(false, false), "");
    // Nothing selected: the limited text resets row 0.
    entry_values(*w).Pasirinktu_virsus_l = -1;
    EXPECT_EQ(entry_values(*w).Vardu_tekstas_ribotas(false, false, 27), "");
    EXPECT_EQ(entry_values(*w).Pasirinkimas[0].Vardas, "");
    EXPECT_EQ(entry_values(*w).Pasirinkimas[0].ID, "0");
    select({"A", "", "B"});
    EXPECT_EQ(entry_values(*w).Visu_vardu_tekstas(), "A, , B");
    select({"A", ""});
    EXPECT_EQ(entry_values(*w).Visu_vardu_tekstas(), "A");
}

TEST_F(PersonLists, TheDefaultNamePartComesFromTheStoredNames) {
    at(registration::kVeiklos_isakymai);
    listing_values(*w).Saraso_eilutes.assign(2, {});
    listing_values(*w).Saraso_eilutes[1].cell(15) = Variant("X$$Y");
    EXPECT_EQ(listing_values(*w).Numatytojo_vardo_dalis(0, 1), "X");
    EXPECT_EQ(listing_values(*w).Numatytojo_vardo_dalis(1, 1), "Y");
    EXPECT_EQ(listing_values(*w).Numatytojo_vardo_dalis(2, 1), "");
    module_values().mRegistro_tipas = registration::kKadru_isakymai;
    EXPECT_EQ(listing_values(*w).Numatytojo_vardo_dalis(0, 1), "");
    module_values().mRegistro_tipas = registration::kGaunami_dokumentai;
    listing_values(*w).Saraso_eilutes[1].cell(18) = Variant("P$$Q$$R");
    EXPECT_EQ(listing_values(*w).Numatytojo_vardo_dalis(2, 1), "R");
}

}  // namespace
}  // namespace velmora
