// The rows of the document list: one fixture row per register kind with the
// item text and sub-items it gives, the number parts, and the rewrite of a
// saved record's item.

#include <map>
#include <string>
#include <vector>

#include "registration/kind_numbers.h"
#include "registration/registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// An expected cell holding this marker equals it by content, and the column comparison then skips
// that column.
constexpr const char* kAny = "\x01";  // a column whose text another subsystem gives

// `cells` are texts for buffer columns of row 1. `expected` lists the list columns in order: the
// first is the item's text and the rest are its sub-items.
struct RowCase {
    std::int32_t kind;
    std::map<int, std::string> cells;   // buffer column -> text
    std::vector<std::string> expected;  // list columns from 1
};

// at() prepares a window of one kind with known lookup lists, and write() passes one buffer row
// through Eilutes_irasymas and returns the item it makes.
struct ListingRows : RegistrationWindow {
    // The window switched to `kind`, its person and company combos filled.
    frm_reg_Registras& at(std::int32_t kind) {
        frm_reg_Registras& w = open();
        switch_to(kind);
        // Each combo item carries its ID in ItemData. The expected rows rely on these pairs, for
        // example ID 7 showing as "Ona Onaitė" and ID 12 as "Jonas Jonaitis".
        const auto fill = [](ui::ComboBox& c, std::vector<std::pair<std::string, std::int32_t>> items) {
            c.Clear();
            for (const auto& [text, id] : items) {
                c.AddItem(text);
                c.ItemData(c.NewIndex(), id);
            }
        };
        // Slots 0 and 1 get the same two people, so an ID in either person column resolves to the
        // same name.
        for (int slot : {0, 1}) fill(w.b_Darbuotojas(slot), {{"Jonas Jonaitis", 12}, {"Ona Onaitė", 7}});
        fill(w.b_Imone(8), {{"UAB Alfa", 3}, {"UAB Beta", 4}});
        fill(w.b_Issiuntimo_budas, {{"Paštu", 6}, {"El. paštu", 5}});
        fill(w.b_Pareigos, {{"Buhalterė", 3}});
        // The employee data gets an empty entry 0 and then one row for ID 7.
        entry_values(w).Darbuotoju_duomenys.assign(1, {});
        entry_values(w).Darbuotoju_duomenys.push_back(
            {Variant(7), Variant("Ona Onaitė"), Variant(0), Variant(3), Variant(""), Variant(1)});
        return w;
    }
    // Buffer row 1 of `cells` (record ID 501), written as a new item.
    const ui::ListItem& write(frm_reg_Registras& w, const std::map<int, std::string>& cells) {
        // Two entries are made: the unused entry 0 and row 1, whose column 1 holds record ID 501.
        // Columns not named in `cells` stay empty.
        listing_values(w).Saraso_eilutes.assign(2, {});
        listing_values(w).Saraso_eilutes[1].cell(1) = Variant(501);
        for (const auto& [c, text] : cells) listing_values(w).Saraso_eilutes[1].cell(c) = Variant(text);
        listing_values(w).Eiluciu_kiekis_l = 1;
        // The list is cleared first, so the written row is always item 1.
        w.lv_Sarasas.ListItems().Clear();
        w.Eilutes_irasymas(1, false);
        return w.lv_Sarasas.ListItems()(1);
    }
};

// The table is built once in a function-local static and shared by every pass.
const std::vector<RowCase>& row_cases() {
    // The last column is the number part. "5-012-A.1" gives "0120": main number 012 followed by 0,
    // since no slash part follows. "15", which has no dash, gives "0150". In kind 1, column 13
    // "12, 7" names two people by ID in that order. In kind 10, the stored text `Petras\, jr.,Ana`
    // splits only on unescaped commas into "[Petras, jr.]" and "[Ana]", which are shown ahead of
    // ID 12's name.
    static const std::vector<RowCase> cases = {
        {registration::kVeiklos_isakymai,
         {{2, "2024-03-05"},
          {3, "5-012-A.1"},
          {4, "Dėl tvarkos"},
          {5, "1 lapas"},
          {10, "Skubu"},
          {13, "12, 7"},
          {14, "7"},
          {15, "X$$Y"}},
         {"2024-03-05", kAny, "Dėl tvarkos", "1 lapas", "Ona Onaitė", "Jonas Jonaitis, Ona Onaitė", "Skubu",
          "", "501", "0120"}},
        // A list that names nobody shows its part of the stored names text.
        {2,
         {{2, "2024-03-06"},
          {3, "2-7"},
          {4, "Antraštė"},
          {5, "Nėra"},
          {10, "Projektas A"},
          {13, ""},
          {14, "-12"},
          {15, "X$$Y$$Z"}},
         {"2024-03-06", kAny, "Antraštė", "Nėra", "Jonas Jonaitis", "Z", "", "Projektas A", "501", "0070"}},
        {registration::kKomandiruociu_isakymai,
         {{2, "2024-03-07"}, {3, "3-8/2-B"}, {4, "A"}, {5, "B"}, {10, "C"}, {13, "7"}, {14, ""}, {15, "$$P"}},
         {"2024-03-07", kAny, "A", "B", "P", "Ona Onaitė", "", "C", "501", "0082"}},
        {registration::kKadru_isakymai,
         {{2, "2024-03-08"}, {3, "12-1"}, {4, "A"}, {5, "B"}, {10, "Pastaba"}, {14, "12"}},
         {"2024-03-08", kAny, "A", "B", "Jonas Jonaitis", "Pastaba", "", "Pastaba", "501", "0010"}},
        // The vacationers' table is another subsystem's: the vacation columns stay empty here.
        {4,
         {{2, "2024-03-09"}, {3, "4-3"}, {4, "7"}, {5, "3"}, {6, "Kasmetinės"}},
         {"2024-03-09", kAny, "Buhalterė Ona Onaitė", "", "Kasmetinės", "", "", "", "", "", "", "501",
          "0030"}},
        {registration::kGaunami_dokumentai,
         {{2, "2024-03-10"},
          {3, "5-1"},
          {4, "VMI"},
          {5, "2023-12-28"},
          {6, "0"},
          {7, "Dėl deklaracijų"},
          {8, ""},
          {9, "7"},
          {13, "0"},
          {15, "Projektas"}},
         {kAny, "2024-03-10", "VMI", "2023-12-28", "", "Dėl deklaracijų", "", kAny, "Ona Onaitė", "",
          "Projektas", "501", "0010"}},
        {registration::kSiunciami_dokumentai,
         {{2, "2024-03-11"},
          {3, "6-2"},
          {4, ""},
          {6, "2"},
          {7, "Dėl sutarties"},
          {8, "5, 6"},
          {14, "3, 4:12"},
          {15, "Projektas"}},
         {kAny, "2024-03-11", "UAB Alfa, UAB Beta", "Dėl sutarties", kAny, "Jonas Jonaitis",
          "El. paštu, Paštu", "", "Projektas", "501", "0020"}},
        {registration::kIgaliojimai,
         {{2, "2024-03-12"},
          {3, "7-4"},
          {4, "0, -1, 12"},
          {5, "Atstovauti"},
          {6, "2024-12-31"},
          {7, "Pastaba"},
          {12, "Petras\\, jr.,Ana"}},
         {"2024-03-12", kAny, "[Petras, jr.], [Ana], Jonas Jonaitis", "Atstovauti", "2024-12-31", "Pastaba",
          "", "501", "0040"}},
        {registration::kTiekimo_sutartys,
         {{2, "2024-03-13"},
          {3, "15"},
          {4, "Tiekėjas"},
          {5, "R-1"},
          {6, "2025-01-01"},
          {7, "Pastaba"},
          {8, "Objektas"},
          {12, "0"},
          {13, ""}},
         {kAny, "Tiekėjas", "R-1", "2024-03-13", "2025-01-01", "Pastaba", "Objektas", "", "501", "0150"}},
        {registration::kAkcininku_protokolai,
         {{2, "2024-03-14"}, {3, "9-3"}, {4, "Protokolas"}, {5, "Priedas"}, {10, "Pastaba"}},
         {"2024-03-14", kAny, "Protokolas", "Priedas", "Pastaba", "", "501", "0030"}},
        {registration::kAutomobiliu_naudojimas,
         {{2, "2024-03-15"},
          {3, "10-5"},
          {4, "Marke"},
          {5, "XYZ123"},
          {6, "2015"},
          {7, "2024-12-01"},
          {8, "Savininkas"},
          {9, "12"},
          {16, "Petras"}},
         {"2024-03-15", kAny, "Marke, XYZ123, 2015", "Jonas Jonaitis", "Savininkas", "2024-12-01", "", "501",
          "0050"}},
        {registration::kNedarbingumo_isakymai,
         {{2, "2024-03-16"},
          {3, "11-6"},
          {4, "N-1"},
          {5, ""},
          {6, "2024-03-01"},
          {7, "2024-03-10"},
          {8, "Ona"},
          {9, "Pastaba"},
          {16, "Asmuo tekstu"}},
         {kAny, "2024-03-16", "N-1", "Asmuo tekstu", "2024-03-01", "2024-03-10", "Ona", "Pastaba", "", "501",
          "0060"}},
        // A substitute typed outside the employee list.
        {40,
         {{2, "2024-03-16"},
          {3, "11-7"},
          {4, "N-2"},
          {5, "Ona"},
          {6, "2024-03-01"},
          {7, "2024-03-10"},
          {8, ""},
          {9, "Pastaba"},
          {17, "Pavaduotojas tekstu"}},
         {kAny, "2024-03-16", "N-2", "Ona", "2024-03-01", "2024-03-10", "Pavaduotojas tekstu", "Pastaba", "",
          "501", "0070"}},
        {registration::kDarbo_sutartys,
         {{2, "2024-03-17"},
          {3, "13-1"},
          {4, "Neterminuota"},
          {13, "39001010000"},
          {14, "Vardenis Pavardenis"},
          {16, "Priežastis"},
          {17, "3"},
          {18, "0"},
          {19, "2024-03-18"},
          {22, "2024-03-19"},
          {23, "SODRA"},
          {24, "2025-01-01"},
          {25, "Pagrindas"},
          {27, "2024-03-20"}},
         {"2024-03-17", kAny, "Vardenis Pavardenis", "Neterminuota", "39001010000", "2024-03-18", "SODRA",
          "2024-03-20", "2025-01-01", "Pagrindas", "Priežastis", "2024-03-19", "", "3", "501", "0010"}},
    };
    return cases;
}

// Each kind is opened, its row written and every checked column compared. Each pass ends with
// release_windows before the next kind is opened.
TEST_F(ListingRows, EveryKindWritesItsColumns) {
    for (const RowCase& c : row_cases()) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        frm_reg_Registras& w = at(c.kind);
        const ui::ListItem& item = write(w, c.cells);
        ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 1);
        // This checks the table itself: every kind's key column must hold the record ID 501 that
        // write() puts in column 1.
        EXPECT_EQ(c.expected[w.Rakto_stulpelis_l - 1], "501") << "the ID stands in the key column";
        for (std::size_t col = 1; col <= c.expected.size(); ++col) {
            if (c.expected[col - 1] == kAny) continue;
            // List column 1 is the item's Text; a later column c is SubItems(c - 1).
            const std::string shown = col == 1 ? item.Text() : item.SubItems(static_cast<int>(col) - 1);
            EXPECT_EQ(shown, c.expected[col - 1]) << "list column " << col;
        }
        release_windows();
    }
}

// Writing a row also fills the person tables. Column 14 "7" gives one entry with ID "7", and
// column 13 "12, 7" gives two, the second being Ona Onaitė.
TEST_F(ListingRows, PeopleOfTheRowStayInThePersonTables) {
    frm_reg_Registras& w = at(registration::kVeiklos_isakymai);
    write(w, {{3, "5-1"}, {13, "12, 7"}, {14, "7"}});
    ASSERT_EQ(entry_values(w).Asmenys_1.size(), 1u);
    EXPECT_EQ(entry_values(w).Asmenys_1[0].ID, "7");
    ASSERT_EQ(entry_values(w).Asmenys_2.size(), 2u);
    EXPECT_EQ(entry_values(w).Asmenys_2[1].Vardas, "Ona Onaitė");
}

// Column 14 "3:12, 7" is split at its last colon: buffer column 19 gets "3" and column 18 gets
// "12, 7".
TEST_F(ListingRows, Kind8SplitsItsRecipientsAtTheLastColon) {
    frm_reg_Registras& w = at(registration::kSiunciami_dokumentai);
    write(w, {{3, "6-1"}, {14, "3:12, 7"}});
    EXPECT_EQ(listing_values(w).Saraso_eilutes[1][19].to_string(), "3");
    EXPECT_EQ(listing_values(w).Saraso_eilutes[1][18].to_string(), "12, 7");
    // An empty column empties both; the recipient is then the company or the employee by type.
    const ui::ListItem& company = write(w, {{3, "6-1"}, {4, "UAB Gama"}, {5, "Jonas"}, {6, "0"}, {14, ""}});
    // With column 14 empty and type 0 in column 6, the recipient shown is the company text of
    // column 4. Type 1 shows the employee text of column 5 instead.
    EXPECT_EQ(company.SubItems(2), "UAB Gama");
    EXPECT_EQ(listing_values(w).Saraso_eilutes[1][18].to_string(), "");
    EXPECT_EQ(listing_values(w).Saraso_eilutes[1][19].to_string(), "");
    EXPECT_EQ(write(w, {{3, "6-1"}, {4, "UAB Gama"}, {5, "Jonas"}, {6, "1"}}).SubItems(2), "Jonas");
}

// Empty columns 8 and 9 check both v_Nera boxes and leave box 0 enabled. Filled columns uncheck
// both boxes and disable box 0.
TEST_F(ListingRows, Kind7SetsItsNoneBoxes) {
    frm_reg_Registras& w = at(registration::kGaunami_dokumentai);
    write(w, {{3, "5-1"}, {8, ""}, {9, ""}});
    EXPECT_EQ(w.v_Nera(7).Value(), ui::vbChecked);
    EXPECT_EQ(w.v_Nera(0).Value(), ui::vbChecked);
    EXPECT_TRUE(w.v_Nera(0).Enabled());
    write(w, {{3, "5-1"}, {8, "Vykdyti"}, {9, "12"}});
    EXPECT_EQ(w.v_Nera(7).Value(), ui::vbUnchecked);
    EXPECT_EQ(w.v_Nera(0).Value(), ui::vbUnchecked);
    EXPECT_FALSE(w.v_Nera(0).Enabled());
}

// With column 5 empty and a year of 0, only the make is shown. For column 9 "-3", the test expects
// the typed user of column 16 and an emptied buffer column 9.
TEST_F(ListingRows, Kind39ShowsTheMakeAloneAndTheUsersText) {
    frm_reg_Registras& w = at(registration::kAutomobiliu_naudojimas);
    const ui::ListItem& item =
        write(w, {{3, "10-1"}, {4, "Marke"}, {5, ""}, {6, "0"}, {9, "-3"}, {16, "Petras"}});
    EXPECT_EQ(item.SubItems(2), "Marke");
    EXPECT_EQ(item.SubItems(3), "Petras");
    EXPECT_EQ(listing_values(w).Saraso_eilutes[1][9].to_string(), "");
}

// The demo's three orders start as items 1 to 3.
TEST_F(ListingRows, ANewRecordGoesToTheTopAndAnEditIsRewrittenInPlace) {
    frm_reg_Registras& w = open();  // kind 1, the demo's three orders listed
    ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 3);
    const int key = w.Rakto_stulpelis_l - 1;

    // The saved new record: row n + 1, added at the top while new mode is on.
    listing_values(w).Saraso_eilutes.push_back(listing_values(w).Saraso_eilutes[1]);
    // Row 4 is a copy of row 1 with record ID 999 and a new heading in column 4, and is treated as
    // the just-saved record.
    listing_values(w).Saraso_eilutes[4].cell(1) = Variant(999);
    listing_values(w).Saraso_eilutes[4].cell(4) = Variant("Naujas");
    record_values(w).Naujas_irasas_tf = true;
    // With Naujas_irasas_tf on, the item goes in at position 1. The flag is cleared and the count
    // raised afterwards, so later writes see an ordinary four-row buffer.
    w.Eilutes_irasymas(4, true);
    record_values(w).Naujas_irasas_tf = false;
    listing_values(w).Eiluciu_kiekis_l = 4;
    ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 4);
    EXPECT_EQ(w.lv_Sarasas.ListItems()(1).SubItems(key), "999");
    EXPECT_EQ(w.lv_Sarasas.ListItems()(1).SubItems(2), "Naujas");

    // An edited record whose buffer row lies beyond the items shown is still
    // rewritten in its own item, found by its record ID, and not added again.
    w.lv_Sarasas.ListItems().Clear();
    // Row 3 is written before row 1, so its record becomes item 1 although its buffer index is 3.
    w.Eilutes_irasymas(3, false);
    w.Eilutes_irasymas(1, false);
    const std::string id = listing_values(w).Saraso_eilutes[3][1].to_string();
    listing_values(w).Saraso_eilutes[3].cell(4) = Variant("Pataisyta");
    // Rewriting row 3 must find its item by record ID: the count stays at 2, and item 1 carries
    // the new heading.
    w.Eilutes_irasymas(3, true);
    ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 2);
    EXPECT_EQ(w.lv_Sarasas.ListItems()(1).SubItems(key), id);
    EXPECT_EQ(w.lv_Sarasas.ListItems()(1).SubItems(2), "Pataisyta");
}

TEST_F(ListingRows, TheSelectedRowIsFoundByItsRecordId) {
    frm_reg_Registras& w = open();
    // With the selection cleared, both lookups are expected to return 0.
    w.lv_Sarasas.SelectedItem(nullptr);  // the load's display selected the first item
    EXPECT_EQ(w.Pasirinkto_iraso_eilute(), 0) << "nothing selected: no row";
    EXPECT_EQ(w.Pasirinkto_iraso_indeksas(), 0);
    // choose_row selects the second item. Pasirinkto_iraso_eilute maps that item's record ID back
    // to a buffer row, and Pasirinkto_iraso_indeksas gives its list position, 2.
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 2));
    const std::string id = w.lv_Sarasas.ListItems()(2).SubItems(w.Rakto_stulpelis_l - 1);
    const std::int32_t row = w.Pasirinkto_iraso_eilute();
    ASSERT_GT(row, 0);
    EXPECT_EQ(listing_values(w).Saraso_eilutes[row][1].to_string(), id);
    EXPECT_EQ(w.Pasirinkto_iraso_indeksas(), 2);
}

// Kind 60: a personal code typed for a chosen employee is the one the
// listing shows, on the saved row and when the year is read again.
TEST_F(RegistrationWindow, Kind60ListsThePersonalCodeTheRecordHolds) {
    // The saved record is later looked up in the store and in the list under the ID held in
    // mRezervuotas_ID when the form opens.
    frm_reg_Registras& w = new_record(registration::kDarbo_sutartys);
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    ASSERT_TRUE(user.choose(w.b_Darbuotojas(2), "Tomas Žukauskas"));
    ASSERT_TRUE(user.choose(w.b_Pastabos, "Terminuota darbo sutartis"));
    ASSERT_TRUE(user.type(w.t_AK_GD, "39111050099"));  // the card says 39111050044
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    // The typed code is stored in the record's laisvas_irasas column, while the employee's card
    // keeps its own code.
    EXPECT_EQ(sql("SELECT laisvas_irasas FROM entries WHERE id = $1 AND state = 1", {reserved}).to_string(),
              "39111050099");
    EXPECT_EQ(sql("SELECT personal_code FROM employees WHERE first_name = 'Tomas'").to_string(),
              "39111050044")
        << "the card is left as it was";

    // Finds the item whose key column holds the record's ID and returns its sub-item 4, the
    // personal code column in kind 60's row case. A missing item returns a marker text that fails
    // the comparison.
    const auto listed_code = [&] {
        const int key = w.Rakto_stulpelis_l - 1;
        const auto& items = w.lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i)
            if (items(i).SubItems(key) == std::to_string(reserved)) return items(i).SubItems(4);
        return std::string("<not listed>");
    };
    EXPECT_EQ(listed_code(), "39111050099");
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    // Switching to another kind and back reads the year again, so the second check sees the code
    // as read from the store.
    switch_to(registration::kVeiklos_isakymai);
    switch_to(registration::kDarbo_sutartys);
    EXPECT_EQ(listed_code(), "39111050099");
    // A record that holds no code still lists the employee's.
    execute("UPDATE entries SET laisvas_irasas = '' WHERE id = $1", {reserved});
    switch_to(registration::kVeiklos_isakymai);
    switch_to(registration::kDarbo_sutartys);
    EXPECT_EQ(listed_code(), "39111050044");
}

// One case for Indekso_dalis: a number text, a mode and the part expected from them.
struct IndexCase {
    const char* number;
    std::int32_t mode;
    const char* part;
};

TEST_F(RegistrationWindow, NumberPartsByMode) {
    frm_reg_Registras& w = window();
    // In mode 0 the main number is padded to three digits and followed by the first slash part, or
    // by 0 when there is none. So "7-012/2-A.5" gives "0122", "5-12/3/4" gives "0123", "5-1234"
    // gives "12340" and "7-" gives "000". A main part such as "S1" is not padded and gives "S10".
    // Mode 1 on "7-012", which has no slash, gives an empty part.
    for (const IndexCase& c :
         {IndexCase{"7-012/2-A.5", 0, "0122"}, IndexCase{"7-012/2-A.5", 1, "012/2"},
          IndexCase{"7-012/2-A.5", 2, "012/2-A.5"}, IndexCase{"7-012/2-A.5", 3, "7012/2"},
          IndexCase{"7-012/2-A.5", 4, "7-012/2-A.5"}, IndexCase{"7-012/2-A.5", 5, ""},
          IndexCase{"7-012", 0, "0120"}, IndexCase{"7-012", 1, ""}, IndexCase{"7-", 0, "000"},
          IndexCase{"5-12-A", 0, "0120"}, IndexCase{"5-12/3-A", 0, "0123"}, IndexCase{"5-12/3/4", 0, "0123"},
          IndexCase{"5-1234", 0, "12340"}, IndexCase{"5-S1-A", 0, "S10"}, IndexCase{"15", 0, "0150"}}) {
        EXPECT_EQ(record_values(w).Indekso_dalis(c.number, c.mode), c.part) << c.number << " mode " << c.mode;
    }
    // Mode -1 follows Laisvas_numeris_tf: when it is set the result matches mode 1, "012/2", and
    // when it is clear it matches mode 0, "0122".
    record_values(w).Laisvas_numeris_tf = true;
    EXPECT_EQ(record_values(w).Indekso_dalis("7-012/2-A.5", -1), "012/2");
    record_values(w).Laisvas_numeris_tf = false;
    EXPECT_EQ(record_values(w).Indekso_dalis("7-012/2-A.5", -1), "0122");
}

}  // namespace
}  // namespace velmora
