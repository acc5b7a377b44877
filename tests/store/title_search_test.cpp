// The search by a title fragment: with the titles' trigram index it finds the
// same rows, in the same order, as reading every title of the period does,
// for every kind of pattern a person types (letter case, Lithuanian letters,
// "%" and "_", fragments too short for the index), and the index follows
// every write, edit and delete of an entry. The demo's register of kind 1
// brings three titles of its own, all starting "Dėl".

#include <map>
#include <set>
#include <vector>

#include "entry_procedure_store.h"
#include "platform/text/text.h"
#include "store/text_match.h"

namespace velmora::store::testing {
namespace {

class TitleSearch : public EntryProcedureStore {
  protected:
    void SetUp() override {
        EntryProcedureStore::SetUp();
        orders = register_of(1);
        int number = 100;
        for (const char* title : kTitles) ids.push_back(write(0, title, std::to_string(++number)));
    }

    // A new record (id 0) or an edit of one, dated in March.
    int write(int id, const std::string& title, const std::string& number) {
        return first("prdok_Registro_irasymas_su_ID",
                     entry_write_values(id, orders, day(3, 1 + static_cast<int>(ids.size()) % 20), number,
                                        {{20, title}}))
            .to_long();
    }

    // The IDs the search finds by a title pattern, as the procedure gets it.
    std::vector<int> searched(const std::string& pattern) {
        std::vector<Variant> values(27, Variant(std::string()));
        values[0] = orders;
        values[1] = DateTime{year, 1, 1};
        values[2] = DateTime{year, 12, 31};
        values[4] = pattern;
        values[25] = kDemoCompanyId;
        values[26] = 1;
        std::vector<int> found;
        for (const auto& row : run("prdok_Registro_paieska", values).packed)
            found.push_back(row.value(0).to_long());
        return found;
    }

    // The same, by reading every title of the register as the search did
    // before it had an index, each matched by the C++ matcher.
    std::vector<int> scanned(const std::string& pattern) {
        Database db = open_store();
        const ado::Rowset rows = db.query(
            "SELECT id, antraste FROM entries WHERE register_id = $1 AND company_id = $2 AND state = 1"
            " ORDER BY registration_date DESC, number_main DESC, number_sub DESC, id DESC",
            {orders, kDemoCompanyId});
        std::vector<int> found;
        for (const auto& row : rows.rows)
            if (like_match(pattern, row[1].to_string())) found.push_back(row[0].to_long());
        return found;
    }

    static constexpr const char* kTitles[] = {
        "Dėl ATOSTOGŲ suteikimo",
        "dėl atostogų",
        "Įsakymas Nr. 5 dėl komandiruotės",
        "ŠVENTINĖ diena",
        "Žemės sklypo nuoma",
        "100% apmokėjimas",
        "a_b testas",
        "abc",
        "ab",
        "Ąžuolų gatvės remontas",
        "",
    };
    int orders = 0;
    std::vector<int> ids;
};

TEST_F(TitleSearch, FindsWhatReadingEveryTitleFinds) {
    const struct {
        const char* pattern;
        std::size_t hits;
    } cases[] = {
        {"%atostogų%", 2},
        {"%ATOSTOGŲ%", 2},
        {"ATOSTOGŲ", 0},
        {"dėl atostogų", 1},
        {"Dėl%", 5},
        {"%ŠVENT%", 1},
        {"%šventinė d_ena%", 1},
        {"%žemės%", 1},
        {"%ąžuol%", 1},
        {"%d_l %", 6},
        {"%100%%", 1},
        {"%a_b%", 2},
        {"%abc%", 1},
        {"%ab%", 2},
        {"%ė%", 10},
        {"_b_", 1},
        {"%ė_ _%", 8},
        {"%st%gų%", 2},
        {"%sklypo nuoma", 1},
        {"%nera tokio%", 0},
        {"%%ėl atos%%", 2},
        {"%Nr. 5 d%", 1},
        {"%remontas%", 1},
        {"%_%", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const std::vector<int> expected = scanned(c.pattern);
        EXPECT_EQ(expected.size(), c.hits);
        EXPECT_EQ(searched(c.pattern), expected);
    }
}

// What a clerk types is matched alike on both engines: a backslash, a quote or
// a Lithuanian letter is one character of its own, "%" and "_" the wildcards.
TEST_F(TitleSearch, EveryTypedCharacterMatchesAlikeOnBothEngines) {
    int number = 200;
    for (const char* title : {"C:\\Dokumentai\\Įsakymai", "Atgal \\ pirmyn", "O'Brien sutartis",
                              "Dėl \"Norq\" užsakymo", "50% nuolaida, 5_ punktas"})
        write(0, title, std::to_string(++number));
    const struct {
        const char* pattern;
        std::size_t hits;
    } cases[] = {
        {"%\\%", 2},       {"%c:\\%", 1},    {"%C:\\%", 1}, {"c:\\dokumentai\\įsakymai", 1},
        {"%\\\\%", 0},     {"%\\Į%", 1},     {"%\\_%", 2},  {"% \\ %", 1},
        {"%'%", 1},        {"%o'brien%", 1}, {"%''%", 0},   {"%\"norq\"%", 1},
        {"%\"%", 1},       {"%50\\%%", 0},   {"%5_ p%", 1}, {"%įsakym%", 2},
        {"%UŽSAKYMO%", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const std::vector<int> expected = scanned(c.pattern);
        EXPECT_EQ(expected.size(), c.hits);
        EXPECT_EQ(searched(c.pattern), expected);
    }
}

TEST_F(TitleSearch, TheIndexFollowsEveryEditAndDelete) {
    ASSERT_EQ(searched("%atostogų%").size(), 2u);
    EXPECT_EQ(write(ids[0], "Dėl KOMANDIRUOTĖS", "101"), ids[0]);
    EXPECT_EQ(searched("%atostogų%"), std::vector<int>{ids[1]});
    EXPECT_EQ(searched("%komandiruotės%"), scanned("%komandiruotės%"));
    EXPECT_EQ(searched("%komandiruotės%").size(), 2u);

    EXPECT_EQ(first("prdok_Registro_trinimas", {ids[1], 3}), Variant("OK"));
    EXPECT_TRUE(searched("%atostogų%").empty());

    // A reservation filled in by its write is found under its title.
    const int held =
        first("prdok_Registro_rezervacija", {0, orders, "200", 3, kDemoCompanyId, 0, day(4, 1)}).to_long();
    ASSERT_GT(held, 0);
    EXPECT_TRUE(searched("%metinės patikros%").empty());
    EXPECT_EQ(write(held, "Dėl METINĖS PATIKROS", "200"), held);
    EXPECT_EQ(searched("%metinės patikros%"), std::vector<int>{held});
}

// The server's own index of the folded titles: Debian's PostgreSQL carries
// pg_trgm, so the migration must have added it there.
TEST_F(TitleSearch, TheServerIndexesTheFoldedTitles) {
    const std::string index =
        on_server ? "SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'entries_title_trigram'"
                  : "SELECT COUNT(*) FROM sqlite_master WHERE name = 'entry_titles'";
    EXPECT_EQ(scalar(index).to_long(), 1);
}

}  // namespace
}  // namespace velmora::store::testing
