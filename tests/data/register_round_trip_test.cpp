// Each register kind saved through Registro_irasymas_su_ID and listed through
// Registro_paieska: the columns its listing reads, and "" in every other one.

#include <functional>
#include <map>
#include <set>

#include "data/auxiliary_lists.h"
#include "data/entry_write.h"
#include "data/register_search.h"
#include "entry_store_fixture.h"
#include "registration/kind_numbers.h"

namespace velmora {
namespace {

// Fixture with two helpers. year_of builds the listing arguments for one register over the
// fixture's whole year. listed runs that listing and returns one entry's row as texts.
struct RoundTrip : EntryStoreTest {
    // The arguments of the listing of the register's year.
    Registro_paieskos_argumentai year_of(int register_id) const {
        // Only the register, the period from 1 January to 31 December of the fixture's year and
        // the demo company are set, so every entry of that register dated in the year is eligible.
        Registro_paieskos_argumentai a;
        a.Saraso_ID_l = register_id;
        a.Data_nuo_t12 = DateTime{year, 1, 1};
        a.Data_iki_t12 = DateTime{year, 12, 31};
        a.Imones_ID_l = store::kDemoCompanyId;
        return a;
    }
    // The written entry's 30 listing columns as texts.
    std::vector<std::string> listed(int register_id, int id) {
        // gtest's ASSERT_* macros work only in functions returning void, so this value-returning
        // helper records failures with EXPECT_* and goes on. A failed search still leads to the
        // scan below.
        EXPECT_TRUE(Registro_paieska(year_of(register_id)));
        // The listing's rows are read from the shared recordset in data_values(), which
        // Registro_paieska leaves filled. Each later search replaces what this reference shows.
        auto& rs = *data_values().mRinkinys;
        // Every kind's listing is expected to have the same 30 columns. The round-trip test
        // indexes rows 0 to 29 on that basis.
        EXPECT_EQ(rs.field_count(), 30);
        // Linear scan for the row whose column 0, the entry ID, equals id. All other rows of the
        // year are skipped.
        for (rs.move_first(); !rs.eof(); rs.move_next()) {
            if (rs.field(0).to_long() != id) continue;
            std::vector<std::string> row;
            for (int c = 0; c < rs.field_count(); ++c) {
                // Nulls are reported column by column, so a column with nothing in it must come
                // out as an empty text. Only then can the callers' comparison with "" hold.
                EXPECT_FALSE(rs.field(c).is_null()) << "column " << c;
                row.push_back(rs.field(c).to_string());
            }
            return row;
        }
        // If no row carries the ID, the helper returns an empty vector. The callers' ASSERT_EQ on
        // size 30 then stops the test instead of indexing past the end.
        ADD_FAILURE() << "entry " << id << " is not listed";
        return {};
    }
};

// Each case writes one entry through Registro_irasymas_su_ID with shared fields plus its own fill,
// then lists it. Columns 1 and 2 must hold the date and number, every column named in the case's
// map its text, and every other column from 3 to 29 "".
TEST_F(RoundTrip, EveryKindListsWhatItsWriteSent) {
    // employee() yields an employee's ID, kept here as text because several free-text fields take
    // IDs. With IDs 12 and 15, people would be "12, 15".
    const std::string ona = std::to_string(employee("Ona")), tomas = std::to_string(employee("Tomas"));
    const std::string people = ona + ", " + tomas;
    // The same notes item is reused by several cases. Each of them expects its text, "Skubu", in
    // the listing, not its ID.
    const int notes = item(5, "Skubu");
    // The lowest project ID is stored in Projekto_ID_l. The test expects that project's text to be
    // "Bendroji veikla" wherever a case shows a project.
    const int project = scalar("SELECT MIN(id) FROM projects").to_long();
    const std::string project_text = "Bendroji veikla";

    using Fill = std::function<void(Registro_irasymo_argumentai&)>;
    // Each case holds: a name for SCOPED_TRACE, the kind whose register receives the entry, a fill
    // applied after the shared fields, and the expected texts by column index. Leaving a column
    // out of the map means it must be "".
    const struct {
        const char* what;
        int kind;
        Fill fill;
        std::map<int, std::string> columns;  // besides 0 ID, 1 date and 2 number
    } cases[] = {
        {"orders on activity",
         1,
         [&](auto& a) {
             // This first layout: title to column 3 and the appendix item's text to 4. The shared
             // file name goes to 6 and "0" appears in 8 with nothing set for it. The notes text
             // goes to 9, the shared FTP value "5" to 10, and the two free records to 12 and 13 as
             // written.
             a.Antraste_t250 = "Dėl tvarkos";
             a.Priedo_ID_l = item(2, "1 lapas");
             a.Pastabos_ID_l = notes;
             a.Laisvas_irasas_t = people;
             a.Laisvas_irasas2_t = "-" + ona;
             a.Tik_vardas_t250 = "$$";
         },
         {{3, "Dėl tvarkos"},
          {4, "1 lapas"},
          {6, "/d/a.pdf"},
          {8, "0"},
          {9, "Skubu"},
          {10, "5"},
          {12, people},
          {13, "-" + ona},
          {14, "$$"}}},
        {"orders on appointments",
         2,
         [&](auto& a) {
             // Same layout as the first case, except column 9 shows the project's text from
             // Projekto_ID_l rather than a notes item.
             a.Antraste_t250 = "Dėl paskyrimo";
             a.Priedo_ID_l = item(2, "Nėra");
             a.Projekto_ID_l = project;
             a.Laisvas_irasas_t = tomas;
             a.Laisvas_irasas2_t = ona;
             a.Tik_vardas_t250 = "Petras$$Jonas";
         },
         {{3, "Dėl paskyrimo"},
          {4, "Nėra"},
          {6, "/d/a.pdf"},
          {8, "0"},
          {9, project_text},
          {10, "5"},
          {12, tomas},
          {13, ona},
          {14, "Petras$$Jonas"}}},
        {"orders on business trips",
         3,
         [&](auto& a) {
             // Neither notes, project nor Tik_vardas_t250 is set, so columns 9 and 14 must stay
             // "".
             a.Antraste_t250 = "Dėl komandiruotės";
             a.Priedo_ID_l = item(2, "Nėra");
             a.Laisvas_irasas_t = tomas;
             a.Laisvas_irasas2_t = ona;
         },
         {{3, "Dėl komandiruotės"},
          {4, "Nėra"},
          {6, "/d/a.pdf"},
          {8, "0"},
          {10, "5"},
          {12, tomas},
          {13, ona}}},
        {"minutes",
         44,
         [&](auto& a) {
             // Laisvas_irasas_t is not set here, so column 12 stays "" while 13 and 14 still carry
             // the other free records.
             a.Antraste_t250 = "Posėdis";
             a.Priedo_ID_l = item(2, "Nėra");
             a.Pastabos_ID_l = notes;
             a.Laisvas_irasas2_t = ona;
             a.Tik_vardas_t250 = "$$Ona";
         },
         {{3, "Posėdis"},
          {4, "Nėra"},
          {6, "/d/a.pdf"},
          {8, "0"},
          {9, "Skubu"},
          {10, "5"},
          {13, ona},
          {14, "$$Ona"}}},
        {"internal documents",
         38,
         [&](auto& a) {
             // Only title, appendix and notes are filled. All of columns 11 to 29 are expected
             // empty.
             a.Antraste_t250 = "Tvarka";
             a.Priedo_ID_l = item(2, "2 lapai");
             a.Pastabos_ID_l = notes;
         },
         {{3, "Tvarka"}, {4, "2 lapai"}, {6, "/d/a.pdf"}, {8, "0"}, {9, "Skubu"}, {10, "5"}}},
        {"vacation orders",
         4,
         [&](auto& a) {
             // The vacation layout places columns differently: the people list goes to 3 and the
             // day list to 4. The Rengejo item's text goes to 5, the file to 12, "0" to 14 and the
             // FTP value to 15.
             a.Nedarbingumo_numeris_t200 = people;
             a.Laisvas_irasas_t = "4, 5";
             a.Rengejo_ID_l = item(18, "Nemokamos atostogos");
         },
         {{3, people}, {4, "4, 5"}, {5, "Nemokamos atostogos"}, {12, "/d/a.pdf"}, {14, "0"}, {15, "5"}}},
        {"incoming letters",
         7,
         [&](auto& a) {
             // The document date is written as a "YYYY.MM.DD" text but compared with day(1, 28).
             // The listing must therefore give it in the form the fixture's day() produces.
             // Laisva_forma_tf 8 comes back as "8" in column 12.
             a.Rengejo_ID_l = item(25, "Valstybinė mokesčių inspekcija");
             a.Prasymo_data_d = std::to_string(year) + ".01.28";
             a.Nedarbingumo_numeris_t200 = "R-77";
             a.Antraste_t250 = "Dėl deklaracijų";
             a.Priedo_ID_l = item(7, "Vykdyti");
             a.Laisvas_irasas2_t = ona;
             a.Laisva_forma_tf = 8;
             a.Laisvas_irasas_t = "Ona Onaitė";
             a.Projekto_ID_l = project;
             a.Tik_vardas_t250 = "$$$$Jonas";
         },
         {{3, "Valstybinė mokesčių inspekcija"},
          {4, day(1, 28)},
          {5, "R-77"},
          {6, "Dėl deklaracijų"},
          {7, "Vykdyti"},
          {8, ona},
          {10, "/d/a.pdf"},
          {12, "8"},
          {13, "Ona Onaitė"},
          {14, project_text},
          {15, "5"},
          {17, "$$$$Jonas"}}},
        {"outgoing letters to a company",
         8,
         [&](auto& a) {
             // Column 5 is "0" here, "1" for the employee recipient and "2" for several companies.
             // The sending-method item ID in Nedarbingumo_numeris_t200 comes back unchanged as its
             // ID text in column 7, not as the item's text.
             a.Gavejo_ID_l = item(26, "UAB „Biuro sprendimai“");
             a.Antraste_t250 = "Dėl sutarties";
             a.Nedarbingumo_numeris_t200 = std::to_string(item(8, "Paštu"));
             a.Laisvas_irasas_t = "Ona Onaitė";
             a.Laisvas_irasas2_t = ":" + ona;
             a.Projekto_ID_l = project;
         },
         {{3, "UAB „Biuro sprendimai“"},
          {5, "0"},
          {6, "Dėl sutarties"},
          {7, std::to_string(item(8, "Paštu"))},
          {9, "/d/a.pdf"},
          {11, "0"},
          {12, "Ona Onaitė"},
          {13, ":" + ona},
          {14, project_text},
          {15, "5"}}},
        {"outgoing letters to an employee",
         8,
         [&](auto& a) {
             // With Gavejas_darbuotojas_tf set, Gavejo_ID_l is an employee ID. The listing shows
             // that employee's full name in column 4 and leaves the company column 3 empty.
             a.Gavejo_ID_l = employee("Tomas");
             a.Gavejas_darbuotojas_tf = true;
             a.Antraste_t250 = "Pranešimas";
             a.Laisvas_irasas2_t = ":";
         },
         {{4, "Tomas Žukauskas"},
          {5, "1"},
          {6, "Pranešimas"},
          {9, "/d/a.pdf"},
          {11, "0"},
          {13, ":"},
          {15, "5"}}},
        {"outgoing letters to several companies",
         8,
         [&](auto& a) {
             // No Gavejo_ID_l at all: the recipients are company item IDs joined by "," and ended
             // by ":". Column 13 echoes them as written, and 3 and 4 stay empty.
             a.Antraste_t250 = "Kvietimas";
             a.Laisvas_irasas2_t = std::to_string(item(26, "UAB „Biuro sprendimai“")) + "," +
                                   std::to_string(item(26, "Vilniaus miesto savivaldybės administracija")) +
                                   ":";
         },
         {{5, "2"},
          {6, "Kvietimas"},
          {9, "/d/a.pdf"},
          {11, "0"},
          {13, std::to_string(item(26, "UAB „Biuro sprendimai“")) + "," +
                   std::to_string(item(26, "Vilniaus miesto savivaldybės administracija")) + ":"},
          {15, "5"}}},
        {"powers of attorney",
         10,
         [&](auto& a) {
             // In this layout the Antrastes item's text goes to 4, the date to 5 and the notes
             // text to 6. The FTP value moves to column 12.
             a.Nedarbingumo_numeris_t200 = tomas;
             a.Antrastes_ID_l = item(1, "Atstovauti teisme");
             a.Prasymo_data_d = day(12, 31);
             a.Pastabos_ID_l = notes;
             a.Laisvas_irasas_t = "Petras Petraitis";
         },
         {{3, tomas},
          {4, "Atstovauti teisme"},
          {5, day(12, 31)},
          {6, "Skubu"},
          {8, "/d/a.pdf"},
          {11, "Petras Petraitis"},
          {12, "5"}}},
        {"supply contracts",
         32,
         [&](auto& a) {
             a.Indeksas_t100 = "S-1";
             a.Rengejo_ID_l = 1;
             a.Priedo_ID_l = item(27, "UAB „Biuro prekės“");
             a.Nedarbingumo_numeris_t200 = "iki pabaigos";
             a.Pastabos_ID_l = notes;
             a.Antrastes_ID_l = item(1, "Biuro prekių tiekimas");
             a.Laisva_forma_tf = 1;
             a.Tiekimo_sutartis_tf = true;
         },
         {{3, "UAB „Biuro prekės“"},
          {4, "S-1"},
          {5, "iki pabaigos"},
          {6, "Skubu"},
          {7, "Biuro prekių tiekimas"},
          {9, "/d/a.pdf"},
          {11, "1"},
          {13, "5"}}},
        {"cars lent for use",
         39,
         [&](auto& a) {
             // Rengejo_ID_l holds a plain number here and is listed as "2015", not looked up. The
             // Antrastes item is shown by its text "Toyota".
             a.Antrastes_ID_l = item(10, "Toyota");
             a.Nedarbingumo_numeris_t200 = "ABC 123";
             a.Rengejo_ID_l = 2015;
             a.Prasymo_data_d = day(11, 30);
             a.Laisvas_irasas_t = "UAB „Nuoma“";
             a.Laisvas_irasas2_t = tomas;
             a.Tik_vardas_t250 = "Tomas";
         },
         {{3, "Toyota"},
          {4, "ABC 123"},
          {5, "2015"},
          {6, day(11, 30)},
          {7, "UAB „Nuoma“"},
          {8, tomas},
          {10, "/d/a.pdf"},
          {12, "0"},
          {13, "5"},
          {15, "Tomas"}}},
        {"incapacity",
         40,
         [&](auto& a) {
             // Both Antrastes_ID_l and Priedo_ID_l hold employee IDs, expected as full names in
             // columns 4 and 7. The empty Laisvas_irasas_t adds no column.
             a.Nedarbingumo_numeris_t200 = "NP-5";
             a.Antrastes_ID_l = employee("Ona");
             a.Data_nuo_d = day(3, 1);
             a.Data_iki_d = day(3, 14);
             a.Priedo_ID_l = employee("Tomas");
             a.Pastabos_ID_l = notes;
             a.Laisvas_irasas_t = "";
             a.Laisvas_irasas2_t = "Pavaduoja";
         },
         {{3, "NP-5"},
          {4, "Ona Onaitė"},
          {5, day(3, 1)},
          {6, day(3, 14)},
          {7, "Tomas Žukauskas"},
          {8, "Skubu"},
          {10, "/d/a.pdf"},
          {12, "0"},
          {13, "5"},
          {16, "Pavaduoja"}}},
        {"employment contracts",
         60,
         [&](auto& a) {
             // Gavejo_ID_l 77 is listed as "77" in column 16. The employee ID in Pastabos_ID_l is
             // listed as its ID text in 17, not as a name. The four dates land in 18, 21, 23 and
             // 26.
             a.Antrastes_ID_l = item(31, "Terminuota darbo sutartis");
             a.Laisvas_irasas_t = "39111050044";
             a.Laisvas_irasas2_t = "";
             a.Antraste_t250 = "Perkėlimas";
             a.Gavejo_ID_l = 77;
             a.Pastabos_ID_l = employee("Tomas");
             a.Prasymo_data_d = day(2, 1);
             a.Data_nuo_d = day(2, 2);
             a.Tik_vardas_t250 = "SD 123";
             a.Data_iki_d = day(12, 31);
             a.Projekto_ID_l = item(33, "Šalių susitarimu");
             a.Antras_egz_gautas_d = day(2, 5);
         },
         {{3, "Terminuota darbo sutartis"},
          {6, "/d/a.pdf"},
          {8, "0"},
          {10, "5"},
          {12, "39111050044"},
          {15, "Perkėlimas"},
          {16, "77"},
          {17, tomas},
          {18, day(2, 1)},
          {21, day(2, 2)},
          {22, "SD 123"},
          {23, day(12, 31)},
          {24, "Šalių susitarimu"},
          {26, day(2, 5)}}},
    };

    // Pre-incremented, so the first case's number text is "011", the next "012", and so on. Each
    // entry gets its own number.
    int number = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string number_text = "0" + std::to_string(++number);
        Registro_irasymo_argumentai a;
        // register_of gives the register ID for the kind. The same ID is passed to listed below.
        a.Saraso_ID_l = register_of(c.kind);
        // These shared fields are set for every case before fill. Row 1 must come back as day(2,
        // 10) for all of them.
        a.Data_d = DateTime{year, 2, 10};
        a.Indeksas_t100 = number_text;
        a.Bylos_pavadinimas_mtxt = "/d/a.pdf";
        a.FTP_failo_ID_t250 = "5";
        a.Modifikatoriaus_ID_l = 3;
        a.Imones_ID_l = store::kDemoCompanyId;
        c.fill(a);
        // A positive ID is required. ASSERT_GT stops the whole test, so later cases do not run
        // after a failed write.
        const std::int32_t id = Registro_irasymas_su_ID(a);
        ASSERT_GT(id, 0);

        const std::vector<std::string> row = listed(a.Saraso_ID_l, id);
        ASSERT_EQ(row.size(), 30u);
        EXPECT_EQ(row[1], day(2, 10));
        // Column 2 is the number text the case wrote, except for kTiekimo_sutartys, where "1" is
        // expected instead.
        EXPECT_EQ(row[2], c.kind == registration::kTiekimo_sutartys ? "1" : number_text);
        // Columns 3 to 29: the map's text if the column is named, else "". An unexpected value in
        // any unlisted column fails.
        for (int r = 3; r < 30; ++r) {
            const auto it = c.columns.find(r);
            EXPECT_EQ(row[static_cast<std::size_t>(r)], it == c.columns.end() ? "" : it->second)
                << "column " << r;
        }
    }
    // Checked once after all cases, so anything the writes and listings put into boxes() fails the
    // test.
    EXPECT_TRUE(boxes().empty());
}

// The incapacity listing's employee columns must match, text for text, the names
// Importo_skaitymas(17, "") gives for the same IDs.
TEST_F(RoundTrip, AnEmployeeReadsTheSameInTheListingAndInTheEmployeeList) {
    // The loop below reads the ID from field 0 and the name from field 1 of the recordset this
    // call leaves.
    ASSERT_TRUE(Importo_skaitymas(17, ""));
    std::map<std::int32_t, std::string> names;
    // The loop starts at the recordset's current row without move_first, so it relies on the read
    // leaving it at the first row.
    for (auto& rs = *data_values().mRinkinys; !rs.eof(); rs.move_next())
        names[rs.field(0).to_long()] = rs.field(1).to_string();

    // Each employee is saved in both employee fields of one entry. Columns 4 and 7 are checked
    // against the same name.
    for (const char* who : {"Tomas", "Giedrius", "Rūta"}) {
        Registro_irasymo_argumentai a;
        a.Saraso_ID_l = register_of(40);
        a.Data_d = DateTime{year, 2, 10};
        a.Antrastes_ID_l = employee(who);
        a.Priedo_ID_l = employee(who);
        a.Imones_ID_l = store::kDemoCompanyId;
        // The write's ID goes straight to listed. A failed write shows up as an "is not listed"
        // failure and an empty row.
        const std::vector<std::string> row = listed(a.Saraso_ID_l, Registro_irasymas_su_ID(a));
        ASSERT_EQ(row.size(), 30u);
        // map::at throws if the employee is missing from the list, which fails the test.
        EXPECT_EQ(row[4], names.at(employee(who)));
        EXPECT_EQ(row[7], names.at(employee(who)));
    }
}

// Item texts are looked up when listing, not copied on write. Renaming the item after saving must
// change the entry's column 7.
TEST_F(RoundTrip, ARenamedItemShowsInEveryListedEntry) {
    Registro_irasymo_argumentai a;
    a.Saraso_ID_l = register_of(7);
    a.Data_d = DateTime{year, 2, 10};
    a.Priedo_ID_l = item(7, "Vykdyti");
    a.Imones_ID_l = store::kDemoCompanyId;
    const std::int32_t id = Registro_irasymas_su_ID(a);
    // item(7, "Vykdyti") is called again before the rename, so the test relies on it returning the
    // same ID that was saved at 387.
    Pagalbines_redagavimas(item(7, "Vykdyti"), "Įvykdyti skubiai");
    EXPECT_EQ(listed(a.Saraso_ID_l, id).at(7), "Įvykdyti skubiai");
}

// Texts looked up by ID: an entry is listed once, whatever items share its
// item or their text, and shows "" for an item or person no longer there.
TEST_F(RoundTrip, EachEntryIsListedOnceWithItsOwnLookedUpTexts) {
    // A direct database handle. It is used for inserts that bypass the module's writes and for
    // deletes that leave entries pointing at missing rows.
    store::Database db = store.open();
    // Appends RETURNING id to the insert and returns the new row's ID as a 32-bit value.
    const auto added = [&](const std::string& sql, const std::vector<Variant>& values) {
        return static_cast<std::int32_t>(db.scalar(sql + " RETURNING id", values).to_long());
    };
    // The text_key is the text, a space and the list number. For list 5 and "1 lapas" that gives
    // "1 lapas 5".
    const auto new_item = [&](int list, const std::string& text) {
        return added("INSERT INTO aux_items (company_id, list_no, text, text_key) VALUES ($1, $2, $3, $4)",
                     {store::kDemoCompanyId, list, text, text + " " + std::to_string(list)});
    };
    // The employee gets surname 'X' and the first name as name_key.
    const auto new_employee = [&](const std::string& first_name) {
        return added(
            "INSERT INTO employees (company_id, first_name, surname, name_key) VALUES ($1, $2, 'X', $2)",
            {store::kDemoCompanyId, first_name});
    };
    // For the incapacity kind, the two IDs go into Antrastes_ID_l and Priedo_ID_l, listed in
    // columns 4 and 7. For other kinds they go into Priedo_ID_l and Pastabos_ID_l, listed in 4 and
    // 9.
    const auto save = [&](int register_id, std::int32_t first, std::int32_t second, int kind) {
        Registro_irasymo_argumentai a;
        a.Saraso_ID_l = register_id;
        a.Data_d = DateTime{year, 2, 10};
        a.Imones_ID_l = store::kDemoCompanyId;
        (kind == registration::kNedarbingumo_isakymai ? a.Antrastes_ID_l : a.Priedo_ID_l) = first;
        (kind == registration::kNedarbingumo_isakymai ? a.Priedo_ID_l : a.Pastabos_ID_l) = second;
        return Registro_irasymas_su_ID(a);
    };

    // sheet and twin share the text "1 lapas" in different lists. A lookup matching by text
    // instead of ID would confuse or duplicate them.
    const std::int32_t sheet = item(2, "1 lapas");
    const std::int32_t twin = new_item(5, "1 lapas");  // another list's item of the same text
    const std::int32_t gone = new_item(2, "Dingęs priedas");
    const std::int32_t left = new_employee("Išėjęs");
    const int orders = register_of(1), sick = register_of(40);
    // Four entries: two items with the same text, sheet shared with another entry, an item deleted
    // later, and an employee deleted later. lost passes 0 for its second ID.
    const std::int32_t both = save(orders, sheet, twin, 1);
    const std::int32_t shared = save(orders, sheet, item(5, "Skubu"), 1);
    const std::int32_t lost = save(orders, gone, 0, 1);
    const std::int32_t person = save(sick, employee("Ona"), left, 40);
    // Deleting after the saves leaves lost and person referring to IDs that no longer exist. Their
    // columns are expected as "".
    db.execute("DELETE FROM aux_items WHERE id = $1", {gone});
    db.execute("DELETE FROM employees WHERE id = $1", {left});

    // Only the named columns are checked per entry. The other columns are not compared in this
    // test.
    const struct {
        int register_id;
        std::int32_t id;
        std::map<int, std::string> columns;
    } cases[] = {{orders, both, {{4, "1 lapas"}, {9, "1 lapas"}}},
                 {orders, shared, {{4, "1 lapas"}, {9, "Skubu"}}},
                 {orders, lost, {{4, ""}, {9, ""}}},
                 {sick, person, {{4, "Ona Onaitė"}, {7, ""}}}};
    for (const auto& c : cases) {
        const std::vector<std::string> row = listed(c.register_id, c.id);
        ASSERT_EQ(row.size(), 30u);
        for (const auto& [column, text] : c.columns)
            EXPECT_EQ(row[column], text) << c.id << " column " << column;
    }
    // The count covers every state-1 entry of the register regardless of date. The check therefore
    // holds only while all of them fall in the fixture's year. insert().second catches any ID
    // listed twice.
    for (const int register_id : {orders, sick}) {
        const std::int64_t entries =
            db.scalar("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND state = 1", {register_id})
                .to_long();
        ASSERT_TRUE(Registro_paieska(year_of(register_id)));
        std::set<std::int32_t> ids;
        for (auto& rs = *data_values().mRinkinys; !rs.eof(); rs.move_next())
            EXPECT_TRUE(ids.insert(rs.field(0).to_long()).second)
                << "entry " << rs.field(0).to_long() << " twice";
        EXPECT_EQ(static_cast<std::int64_t>(ids.size()), entries);
    }
    // No boxes() output is expected from the direct inserts, deletes or listings.
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
}  // namespace velmora
