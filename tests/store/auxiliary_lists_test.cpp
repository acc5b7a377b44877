// The auxiliary-list and import-list procedures on the demo store.

#include <map>
#include <thread>

#include "platform/text/text.h"

#include "entry_procedure_store.h"

namespace velmora::store::testing {
namespace {

// Each helper calls a stored procedure with the demo company as its last or company argument, so
// the tests name only the register and the list.
class AuxiliaryLists : public EntryProcedureStore {
  protected:
    // Takes column 1 of each row, the item's text, so lists are compared by what they say and not
    // by their ids.
    std::vector<std::string> texts(const ado::Rowset& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows.rows) out.push_back(row.at(1).to_string());
        return out;
    }
    // The procedure takes a register and a list number; the rows come back as id, text and a use
    // count in column 2, the count EachUseCountsOnce reads.
    ado::Rowset read(int register_id, int list) {
        return run("prdok_Pagalbiniu_skaitymas", {register_id, list, kDemoCompanyId});
    }
    // Answers the item's id from the first cell: an existing id when the text is already held, a
    // new one when it is not, and 0 for a blank text or a list number such as 41 or -1.
    int add(const std::string& text, int register_id, int list) {
        return first("prdok_Pagalbines_registracija_VB", {text, register_id, list, kDemoCompanyId, 0})
            .to_long();
    }
    // The answer is a word, not an id: "OK" when the item is gone or was already gone,
    // "NAUDOJAMAS" when something still uses it.
    std::string remove(int id) { return first("prdok_Pagalbines_trinimas", {id, 0}).to_string(); }
};

// Lists 1 to 5 belong to one register, so register 0 and the letters register see nothing in list
// 2. Lists above 5 belong to the company, so any register, 0 included, reads the same list 7. List
// 40 holds nothing.
TEST_F(AuxiliaryLists, ListsOneToFiveArePerRegisterTheOthersPerCompanyInIdOrder) {
    const int orders = register_of(1), letters = register_of(7);
    const struct {
        int register_id, list;
        std::vector<std::string> texts;
    } cases[] = {
        {orders, 2, {"Nėra", "1 lapas", "2 lapai"}},
        {letters, 2, {}},
        {0, 2, {}},
        {orders, 7, {"Vykdyti", "Susipažinti", "Parengti atsakymą"}},
        {letters, 7, {"Vykdyti", "Susipažinti", "Parengti atsakymą"}},
        {0, 7, {"Vykdyti", "Susipažinti", "Parengti atsakymą"}},
        {orders, 40, {}},
    };
    for (const auto& c : cases) {
        const ado::Rowset rows = read(c.register_id, c.list);
        EXPECT_EQ(texts(rows), c.texts) << "register " << c.register_id << ", list " << c.list;
        // Each id must be strictly above the one before it, so the rows come back in id order and
        // not in text order.
        for (std::size_t i = 1; i < rows.rows.size(); ++i)
            EXPECT_LT(rows.rows[i - 1][0].to_long(), rows.rows[i][0].to_long());
    }
    EXPECT_EQ(read(orders, 7).columns.size(), 3u);
}

// The pattern is matched against a folded key, so "TĖVYSTĖS%" finds "Tėvystės". "_" stands for one
// whole letter, ė included, as "t_vyst%" shows. An empty pattern lists everything, as "%" does,
// and "atostogos%" finds nothing because the pattern is anchored at the start of the text.
TEST_F(AuxiliaryLists, SearchTakesLikePatternsAndFoldsLithuanianLetters) {
    const struct {
        std::string pattern;
        std::vector<std::string> texts;
    } cases[] = {
        {"", {"Kasmetinės atostogos", "Nemokamos atostogos", "Mokymosi atostogos", "Tėvystės atostogos"}},
        {"%", {"Kasmetinės atostogos", "Nemokamos atostogos", "Mokymosi atostogos", "Tėvystės atostogos"}},
        {"kasm%", {"Kasmetinės atostogos"}},
        {"TĖVYSTĖS%", {"Tėvystės atostogos"}},
        {"t_vyst%", {"Tėvystės atostogos"}},
        {"%mok%", {"Nemokamos atostogos", "Mokymosi atostogos"}},
        {"_emok%", {"Nemokamos atostogos"}},
        {"%ATOSTOGOS",
         {"Kasmetinės atostogos", "Nemokamos atostogos", "Mokymosi atostogos", "Tėvystės atostogos"}},
        {"atostogos%", {}},
        {"Ž%", {}},
    };
    // List 18 is read through register 4, and the expected order is the order of the cases above,
    // not the alphabet.
    for (const auto& c : cases)
        EXPECT_EQ(texts(run("prdok_Pagalbiniu_paieska", {register_of(4), 18, c.pattern, kDemoCompanyId})),
                  c.texts)
            << "pattern \"" << c.pattern << "\"";
}

// Blanks around the text and its case are ignored when a text is looked up, so " šKODA " finds the
// item held as "Škoda".
TEST_F(AuxiliaryLists, RegistrationFindsTheTextWhateverItsCaseAndBlanksOrAddsIt) {
    const int orders = register_of(1), letters = register_of(7);
    const int skoda = item(10, "Škoda");
    EXPECT_EQ(add("Škoda", orders, 10), skoda);
    EXPECT_EQ(add(" šKODA ", 0, 10), skoda) << "lists above 5 are kept per company";

    // A text not held yet gets a new row whose id is above the existing ones.
    const int fresh = add("Opel", orders, 10);
    EXPECT_GT(fresh, skoda);
    EXPECT_EQ(add("OPEL", letters, 10), fresh);
    EXPECT_EQ(texts(read(letters, 10)).back(), "Opel") << "a read with any register finds it";
    // A new item starts with no uses.
    EXPECT_EQ(scalar("SELECT popularity FROM aux_items WHERE id = $1", {fresh}).to_long(), 0);

    // In list 2, which is kept per register, the same text under another register is a separate
    // item with its own id.
    const int appendix = add("3 lapai", orders, 2);
    EXPECT_NE(add("3 lapai", letters, 2), appendix) << "lists 1-5 are kept per register";
    EXPECT_EQ(add("3 LAPAI", orders, 2), appendix);

    // Empty and all-blank texts answer 0 and leave no row with an empty key behind.
    for (const char* blank : {"", "   "})
        EXPECT_EQ(add(blank, 0, 13), 0) << "\"" << blank << "\" names no item";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM aux_items WHERE text_key = ''").to_long(), 0);

    EXPECT_EQ(add("Bet kas", orders, 41), 0);
    EXPECT_EQ(add("Bet kas", orders, -1), 0);
}

// Two threads register the same 40 texts at the same time; one sends them upper-cased, so each
// pair must resolve to a single row whichever thread comes first.
TEST_F(AuxiliaryLists, TwoUsersAddingTheSameTextsAtOnceAddEachOnce) {
    std::vector<std::string> words;
    for (int i = 0; i < 40; ++i) words.push_back("Tekstas " + std::to_string(i));
    // Each thread writes only to its own vector, so the vectors need no lock and are compared only
    // after both joins.
    std::vector<int> got[2];
    auto user = [&](int who) {
        // Each user opens its own connection, so the two calls really overlap at the store.
        auto own = open();
        for (const auto& w : words) {
            const auto rows =
                own->call_procedure("prdok_Pagalbines_registracija_VB",
                                    typed({who == 0 ? w : text::upper(w), 0, 25, kDemoCompanyId, 0}));
            got[who].push_back(rows->rows.at(0).at(0).to_long());
        }
    };
    std::thread a(user, 0), b(user, 1);
    a.join();
    b.join();
    EXPECT_EQ(got[0], got[1]);
    // The keys are folded to lower case, which is why the upper-cased texts from thread 1 are
    // counted by a lower-case LIKE.
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM aux_items WHERE list_no = 25 AND text_key LIKE 'tekstas %'").to_long(),
        40);
}

// A store copied by hand leaves the server's identity sequence behind the
// copied IDs. The new item's ID clash is an error, not "the text is there":
// nothing is answered as added and no row is half made. SQLite's
// AUTOINCREMENT never hands out an ID it holds, so a second unique key
// stands in for the clash there.
TEST_F(AuxiliaryLists, AnIdClashIsAnErrorNotATextFoundAgain) {
    const int skoda = item(10, "Škoda");
    const long long items = scalar("SELECT COUNT(*) FROM aux_items").to_long();
    // On the server the id sequence is set back so that the next insert reuses an id that already
    // exists. On SQLite, a partial unique index over list 10 makes the new text collide with
    // Škoda's row instead.
    if (on_server)
        execute("SELECT setval(pg_get_serial_sequence('aux_items', 'id'), 1)");
    else
        execute(
            "CREATE UNIQUE INDEX aux_items_clash ON aux_items (list_no)"
            " WHERE text_key IN ('škoda', 'naujas tekstas')");
    // The insert has to throw an error; if the procedure answers anything instead, the clash was
    // taken for a text that was found.
    try {
        add("Naujas tekstas", 0, 10);
        ADD_FAILURE() << "the clash was read as a text found";
    } catch (const ado::Error& e) {
        // Either of the two error numbers is accepted, one for each store.
        EXPECT_TRUE(e.number == 2067 || e.number == 1555) << e.number << " " << e.what();
    }
    // The count is unchanged, so the failed insert left no row behind.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM aux_items").to_long(), items);
    EXPECT_EQ(add("ŠKODA", 0, 10), skoda) << "a text already held is still found";
}

// A rename onto another item's text, in any case, or onto an empty or all-blank text leaves the
// item as it was. A rename onto the item's own text in another case is taken.
TEST_F(AuxiliaryLists, ARenameToAnotherItemsTextOrToNothingIsNotTaken) {
    const int first = item(7, "Vykdyti"), second = item(7, "Susipažinti");
    for (const char* taken : {"VYKDYTI", "", "  "}) {
        run("prdok_Pagalbines_redagavimas", {second, taken});
        EXPECT_EQ(scalar("SELECT text FROM aux_items WHERE id = $1", {second}).to_string(), "Susipažinti")
            << "\"" << taken << "\"";
    }
    run("prdok_Pagalbines_redagavimas", {first, "VYKDYTI"});
    EXPECT_EQ(scalar("SELECT text FROM aux_items WHERE id = $1", {first}).to_string(), "VYKDYTI");
    run("prdok_Pagalbines_redagavimas", {second, "Susipažinti skubiai"});
    // The rename also rewrites the folded key, so registering the new text in another case finds
    // the same item.
    EXPECT_EQ(add("susipažinti SKUBIAI", 0, 7), second) << "the new text is the item's key";
}

// Each entry names an item of the demo store that some record uses, one for each list the in-use
// check covers.
TEST_F(AuxiliaryLists, AnItemInUseIsNotDeleted) {
    const struct {
        int list;
        const char* text;
    } used[] = {
        {2, "1 lapas"},
        {5, "Susipažinti visiems"},
        {7, "Vykdyti"},
        {8, "El. paštu"},
        {9, "Bendroji dokumentų saugojimo terminų rodyklė"},
        {12, "Kalendoriniai metai"},
        {13, "Rūta Petraitienė"},
        {18, "Kasmetinės atostogos"},
        {22, "Nuolat"},
        {23, "Rūta Petraitienė"},
        {25, "Valstybinė mokesčių inspekcija"},
        {26, "UAB „Biuro sprendimai“"},
        {30, "DS"},
        {31, "Neterminuota darbo sutartis"},
        {36, "Neterminuota"},
        {37, "40 val. per savaitę"},
        {38, "Asmens tapatybės kortelė"},
    };
    for (const auto& u : used) {
        const std::string answer = remove(item(u.list, u.text));
        EXPECT_EQ(answer, "NAUDOJAMAS") << u.list << " " << u.text;
        // "NAUDOJAMAS" is compared exactly above; this line also rules out a two-letter answer
        // such as "OK".
        EXPECT_NE(answer.size(), 2u);
    }
    // Marking every register deleted shows that uses through deleted registers do not keep an item
    // in use.
    execute("UPDATE registers SET deleted_at = '2024-01-01 00:00:00'");
    EXPECT_EQ(remove(item(12, "Kalendoriniai metai")), "OK") << "deleted register-list entries do not count";

    const int unused = item(8, "Paštu");
    EXPECT_EQ(remove(unused), "OK");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM aux_items WHERE id = $1", {unused}).to_long(), 0);
    // Removing an id that no longer exists still answers "OK".
    EXPECT_EQ(remove(unused), "OK") << "an item already gone counts as deleted";
}

// Only the number before the colon in laisvas_irasas2 names a company. ":id" leaves the company
// free even though the employee's number is the same, while "9999, other:1" keeps "other" in use.
TEST_F(AuxiliaryLists, ARecipientListBeforeTheColonKeepsACompanyInUse) {
    const int company = item(26, "Vilniaus miesto savivaldybės administracija");
    const int employee_id = company;  // the same number after the colon names an employee, not the item
    execute("UPDATE entries SET laisvas_irasas2 = $1 WHERE register_id = $2",
            {":" + std::to_string(employee_id), register_of(8)});
    EXPECT_EQ(remove(company), "OK");

    const int other = add("UAB „Kita“", 0, 26);
    execute("UPDATE entries SET laisvas_irasas2 = $1 WHERE register_id = $2",
            {"9999, " + std::to_string(other) + ":1", register_of(8)});
    EXPECT_EQ(remove(other), "NAUDOJAMAS");
}

// Each call adds one use. Id 0 adds nothing, so after two real calls the first row of list 7,
// Vykdyti, shows 2.
TEST_F(AuxiliaryLists, EachUseCountsOnce) {
    const int id = item(7, "Vykdyti");
    run("prdok_Pagalbines_populiarinimas", {id});
    run("prdok_Pagalbines_populiarinimas", {id});
    run("prdok_Pagalbines_populiarinimas", {0});
    EXPECT_EQ(read(0, 7).rows.at(0).at(2).to_long(), 2);
}

// In list 17, column 5 is 1 for the employees of the named group and 0 for the others, and column
// 3 is always positive. A negative list number with no group gives 0 everywhere.
TEST_F(AuxiliaryLists, ImportListsGiveTheirColumns) {
    const ado::Rowset staff = run("prdok_Importo_skaitymas", {17, kDemoCompanyId, "Administracija"});
    ASSERT_EQ(staff.rows.size(), 5u);
    ASSERT_EQ(staff.columns.size(), 6u);
    std::map<std::string, int> marks;
    for (const auto& row : staff.rows) {
        marks[row[1].to_string()] = row[5].to_long();
        EXPECT_GT(row[3].to_long(), 0) << "the position";
    }
    EXPECT_EQ(marks, (std::map<std::string, int>{{"Jonas Jonaitis", 1},
                                                 {"Ona Onaitė", 0},
                                                 {"Rūta Petraitienė", 1},
                                                 {"Tomas Žukauskas", 0},
                                                 {"Giedrius Šimkus", 0}}));
    for (const auto& row : run("prdok_Importo_skaitymas", {-17, kDemoCompanyId, ""}).rows)
        EXPECT_EQ(row[5].to_long(), 0) << "no group named";

    // The other import lists give three columns. Lists 21 and 7 give no rows, and company 2 gives
    // none for list 17.
    const struct {
        int list;
        std::size_t rows;
    } lists[] = {{19, 5}, {24, 3}, {29, 5}, {21, 0}, {7, 0}};
    for (const auto& l : lists) {
        const ado::Rowset rows = run("prdok_Importo_skaitymas", {l.list, kDemoCompanyId, ""});
        EXPECT_EQ(rows.rows.size(), l.rows) << "list " << l.list;
        EXPECT_EQ(rows.columns.size(), 3u);
    }
    EXPECT_TRUE(run("prdok_Importo_skaitymas", {17, 2, ""}).rows.empty());
}

// The employees come in the Lithuanian alphabet's order of their names, not
// in the byte order of the folded key ("Ą" and "Š" would follow "Z"); a
// letter of another alphabet sorts as the letter it is written on.
TEST_F(AuxiliaryLists, EmployeesAreOrderedAsTheAlphabetHasThem) {
    // The store is opened on a separate handle to insert employees whose names start with Š, Ą, Z
    // and Ł; each gets the folded key of its full name.
    Database db = open_store();
    for (const char* name : {"Šarūnas", "Mantas", "Ąžuolas", "Zigmas", "Łukas", "Antanas"})
        db.execute(
            "INSERT INTO employees (company_id, first_name, surname, name_key) VALUES ($1, $2, 'X', $3)",
            {kDemoCompanyId, std::string(name), fold_key(std::string(name) + " X")});
    std::vector<std::string> names;
    for (const auto& row : run("prdok_Importo_skaitymas", {17, kDemoCompanyId, ""}).rows)
        names.push_back(row[1].to_string());
    // Ą follows A, Ł sorts as L, Š comes after S and before T, and Z comes last. Sorting bytewise
    // on the key would put Ą and Š after Z.
    EXPECT_EQ(names, (std::vector<std::string>{"Antanas X", "Ąžuolas X", "Giedrius Šimkus", "Jonas Jonaitis",
                                               "Łukas X", "Mantas X", "Ona Onaitė", "Rūta Petraitienė",
                                               "Šarūnas X", "Tomas Žukauskas", "Zigmas X"}));
}

}  // namespace
}  // namespace velmora::store::testing
