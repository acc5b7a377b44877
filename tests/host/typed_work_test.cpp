// What a clerk types into an entry is replaced or dropped only by the clerk's
// word, in every window with a new or edit mode: a click or a key on the list
// mid-entry changes nothing typed, a command that leaves the mode with typed
// work asks as the close does, and typing right after "Naujas" or
// "Redaguoti" lands in the entry's first field. Each scenario is played on
// the shipped host, and the store's rows are read before and after it: the
// rows that changed are exactly the ones the clerk meant.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "host/host_fixture.h"
#include "platform/text/text.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"

namespace velmora {
namespace {

// Each table's rows as text, one a line, with the columns a person's entry
// sets (popularity and the times of the change left out).
constexpr const char* kRegisters =
    "SELECT group_concat(r, char(10)) FROM (SELECT id || '|' || number || '|' || name || '|' || identifier "
    "|| "
    "'|' || notes || '|' || period_item_id || '|' || responsible_item_id || '|' || linked_case_file_id || "
    "'|' "
    "|| electronic || '|' || deleted_at AS r FROM registers ORDER BY id)";
constexpr const char* kPlan =
    "SELECT group_concat(r, char(10)) FROM (SELECT id || '|' || group_id || '|' || index_text || '|' || "
    "title "
    "|| '|' || term_item_id || '|' || legal_act_item_id || '|' || responsible_item_id AS r FROM plan_nodes "
    "ORDER BY id)";
constexpr const char* kEntries =
    "SELECT group_concat(r, char(10)) FROM (SELECT id || '|' || register_id || '|' || state || '|' || "
    "number_text || '|' || antraste || '|' || priedo_id || '|' || rengejo_id || '|' || gavejo_id || '|' || "
    "pastabos_id AS r FROM entries ORDER BY id)";
constexpr const char* kItems =
    "SELECT group_concat(r, char(10)) FROM (SELECT id || '|' || list_no || '|' || text AS r FROM aux_items "
    "ORDER BY id)";

struct Change {
    std::vector<std::string> gone, added;  // whole rows as the table's query writes them
};

struct TypedWork : Host {
    std::string store() { return (dir / "data" / "velmora" / "demo.db").string(); }
    std::set<std::string> rows(const char* query) {
        store::Database d = store::open_database(store());
        const auto lines = text::split(d.scalar(query).to_string(), "\n");
        return {lines.begin(), lines.end()};
    }
    // The script played on the host (the demo store made by the first one),
    // and the rows of `table` that went and came meanwhile; no error box
    // shows unless `refusal` is. The records typed are dated in the middle of
    // the demo's year, after its own: they are listed first, above the demo's.
    Change played(const std::string& lines, const char* table, std::string* output = nullptr,
                  bool refusal = false) {
        const std::string today =
            "today " +
            std::to_string(int(std::chrono::year_month_day(
                                   std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()))
                                   .year())) +
            "-06-15\n";
        if (!std::filesystem::exists(store())) run({"--text", "--script", script("start 2\n")});
        const auto before = rows(table);
        const auto r = run({"--text", "--script", script(today + lines)});
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_EQ(r.output.find("KLAIDA") != std::string::npos, refusal) << r.output;
        if (output) *output = r.output;
        const auto after = rows(table);
        Change c;
        std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                            std::back_inserter(c.gone));
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                            std::back_inserter(c.added));
        return c;
    }
    long count(const std::string& query) {
        store::Database d = store::open_database(store());
        return d.scalar(query).to_long();
    }
    static std::size_t questions(const std::string& output) {
        std::size_t n = 0;
        for (auto at = output.find("Išsaugoti pakeitimus?"); at != std::string::npos;
             at = output.find("Išsaugoti pakeitimus?", at + 1))
            ++n;
        return n;
    }
};

// The row that replaced `id`'s, and whether it holds `text`.
::testing::AssertionResult row_holds(const Change& c, const std::string& id, const std::string& text) {
    const auto row = std::find_if(c.added.begin(), c.added.end(),
                                  [&](const std::string& r) { return r.starts_with(id + "|"); });
    if (row == c.added.end()) return ::testing::AssertionFailure() << "row " << id << " did not change";
    if (row->find(text) == std::string::npos)
        return ::testing::AssertionFailure() << "row " << id << " is " << *row << ", without " << text;
    return ::testing::AssertionSuccess();
}

// Register 9 "Vidaus dokumentai" edited; a click on register 5 and the keys
// that move the highlight mid-edit leave the typed note and the register's
// own name, and the save writes register 9 alone.
TEST_F(TypedWork, TheRegisterListHoldsStillWhileARegisterIsTyped) {
    std::string out;
    const Change edited = played(
        "start 2\n"
        "choose frm_reg_Registru_sarasas.lv_Sarasas 9\n"
        "click frm_reg_Registru_sarasas.m_Redaguoti\n"
        "type frm_reg_Registru_sarasas.t_Pastabos \"Svarbi pastaba\"\n"
        "choose frm_reg_Registru_sarasas.lv_Sarasas 5\n"
        "key frm_reg_Registru_sarasas.lv_Sarasas Down\n"
        "key frm_reg_Registru_sarasas.lv_Sarasas End\n"
        "click frm_reg_Registru_sarasas.m_Issaugoti\n",
        kRegisters, &out);
    EXPECT_EQ(out.find("PERRAŠYTI"), std::string::npos) << out;
    ASSERT_EQ(edited.gone.size(), 1u) << ::testing::PrintToString(edited.gone) << out;
    EXPECT_TRUE(edited.gone[0].starts_with("9|9|Vidaus dokumentai|38||")) << edited.gone[0];
    ASSERT_EQ(edited.added.size(), 1u) << ::testing::PrintToString(edited.added);
    EXPECT_TRUE(edited.added[0].starts_with("9|9|Vidaus dokumentai|38|Svarbi pastaba|")) << edited.added[0];

    // A new register: the clicked row's name and notes are not copied in.
    const Change added = played(
        "start 2\n"
        "tick frm_reg_Registru_sarasas.v_Nauja\n"
        "type frm_reg_Registru_sarasas.t_Pavadinimas \"Prašymai\"\n"
        "type frm_reg_Registru_sarasas.t_Identifikatorius \"14\"\n"
        "choose frm_reg_Registru_sarasas.lv_Sarasas 5\n"
        "click frm_reg_Registru_sarasas.m_Issaugoti\n"
        "click frm_reg_Registru_sarasas.m_Atsaukti\n",
        kRegisters);
    EXPECT_TRUE(added.gone.empty()) << ::testing::PrintToString(added.gone);
    ASSERT_EQ(added.added.size(), 1u) << ::testing::PrintToString(added.added);
    EXPECT_NE(added.added[0].find("|14|Prašymai|14||"), std::string::npos) << added.added[0];

    // Register 14 given register 5's number, then the list sorted by a header
    // click: the highlight stays on register 14, so the save sees the
    // renumbering and refuses it (register 5 holds documents), leaving both.
    const Change renumbered = played(
        "start 2\n"
        "choose frm_reg_Registru_sarasas.lv_Sarasas 14\n"
        "click frm_reg_Registru_sarasas.m_Redaguoti\n"
        "type frm_reg_Registru_sarasas.t_Eilutes_numeris \"5\"\n"
        "column frm_reg_Registru_sarasas.lv_Sarasas 2\n"
        "column frm_reg_Registru_sarasas.lv_Sarasas 1\n"
        "click frm_reg_Registru_sarasas.m_Issaugoti\n",
        kRegisters, &out, true);
    EXPECT_NE(out.find("Registro „05. Gauti dokumentai“ perrašyti negalima"), std::string::npos) << out;
    EXPECT_TRUE(renumbered.gone.empty() && renumbered.added.empty())
        << ::testing::PrintToString(renumbered.gone) << ::testing::PrintToString(renumbered.added);
}

// Case file 1.6 "Vidaus dokumentai" (kept 5 years) edited; a click on 1.2
// "Gauti dokumentai" (10 years) and the keys mid-edit copy neither its title
// nor its term. A double click is the person's own copy of a title.
TEST_F(TypedWork, ThePlanHoldsStillWhileACaseFileIsTyped) {
    const Change edited = played(
        "start 0\n"
        "choose frm_reg_bylos.lv_Bylu_sarasas 6\n"
        "click frm_reg_bylos.m_Redaguoti\n"
        "type frm_reg_bylos.t_Antraste \"Vidaus tvarkos dokumentai\"\n"
        "choose frm_reg_bylos.lv_Bylu_sarasas 2\n"
        "key frm_reg_bylos.lv_Bylu_sarasas Down\n"
        "key frm_reg_bylos.lv_Bylu_sarasas Home\n"
        "click frm_reg_bylos.m_Issaugoti\n",
        kPlan);
    ASSERT_EQ(edited.gone.size(), 1u) << ::testing::PrintToString(edited.gone);
    ASSERT_EQ(edited.added.size(), 1u) << ::testing::PrintToString(edited.added);
    const auto old_parts = text::split(edited.gone[0], "|");
    const auto new_parts = text::split(edited.added[0], "|");
    ASSERT_EQ(old_parts.size(), 7u);
    ASSERT_EQ(new_parts.size(), 7u);
    EXPECT_EQ(new_parts[2], "1.6");
    EXPECT_EQ(new_parts[3], "Vidaus tvarkos dokumentai");
    EXPECT_EQ(new_parts[4], old_parts[4]) << "the term is the case file's own";
    EXPECT_EQ(old_parts[3], "Vidaus dokumentai");

    // Another group chosen mid-edit lists its case files and leaves the typing.
    const Change regrouped = played(
        "start 0\n"
        "choose frm_reg_bylos.b_Grupe 1\n"
        "choose frm_reg_bylos.lv_Bylu_sarasas 6\n"
        "click frm_reg_bylos.m_Redaguoti\n"
        "type frm_reg_bylos.t_Antraste \"Vidaus aktai\"\n"
        "choose frm_reg_bylos.b_Grupe 2\n"
        "choose frm_reg_bylos.b_Grupe 1\n"
        "click frm_reg_bylos.m_Issaugoti\n",
        kPlan);
    ASSERT_EQ(regrouped.added.size(), 1u) << ::testing::PrintToString(regrouped.added);
    EXPECT_TRUE(row_holds(regrouped, new_parts[0], "|1.6|Vidaus aktai|" + new_parts[4] + "|"));

    const Change copied = played(
        "start 0\n"
        "choose frm_reg_bylos.lv_Bylu_sarasas 6\n"
        "click frm_reg_bylos.m_Redaguoti\n"
        "dblclick frm_reg_bylos.lv_Bylu_sarasas 3\n"
        "click frm_reg_bylos.m_Issaugoti\n",
        kPlan);
    ASSERT_EQ(copied.added.size(), 1u) << ::testing::PrintToString(copied.added);
    EXPECT_TRUE(row_holds(copied, text::split(copied.added[0], "|")[0], "|1.6|Siunčiami dokumentai|"));
}

// A new record typed, then the keys that move the document list's
// highlight and header clicks that sort it: nothing is copied over it, and
// it is registered as typed.
// A click on a listed row copies that row, but over typed work it asks:
// "Atšaukti" keeps the typing, "Ne" copies, "Taip" saves it and copies the
// row into the next record.
TEST_F(TypedWork, TheDocumentListCopiesARowOnlyByAClickAndAsksOverTypedWork) {
    const Change keyed = played(
        "start 1\n"
        "click frm_reg_Registras.v_Nauja\n"
        "type frm_reg_Registras.t_Antraste \"Dėl budėjimo grafiko\"\n"
        "focus frm_reg_Registras.lv_Sarasas\n"
        "key frm_reg_Registras.lv_Sarasas Down\n"
        "key frm_reg_Registras.lv_Sarasas End\n"
        "key frm_reg_Registras.lv_Sarasas Home\n"
        "key frm_reg_Registras.lv_Sarasas PageDown\n"
        "column frm_reg_Registras.lv_Sarasas 3\n"
        "column frm_reg_Registras.lv_Sarasas 1\n"
        "click frm_reg_Registras.m_Issaugoti\n",
        kEntries);
    EXPECT_TRUE(keyed.gone.empty()) << ::testing::PrintToString(keyed.gone);
    ASSERT_EQ(keyed.added.size(), 1u) << ::testing::PrintToString(keyed.added);
    const auto saved = text::split(keyed.added[0], "|");
    EXPECT_EQ(saved[2], "1") << keyed.added[0];
    EXPECT_EQ(saved[4], "Dėl budėjimo grafiko") << keyed.added[0];

    // Listed: the record just saved, then the demo's 1-003, 1-002 and 1-001;
    // each record saved goes on top.
    std::string out;
    const Change clicked = played(
        "start 1\n"
        "click frm_reg_Registras.v_Nauja\n"
        "choose frm_reg_Registras.lv_Sarasas 4\n"  // nothing typed: copied at once
        "type frm_reg_Registras.t_Antraste \"Dėl posėdžio\"\n"
        "answer cancel\n"
        "choose frm_reg_Registras.lv_Sarasas 2\n"
        "click frm_reg_Registras.m_Issaugoti\n"  // "Dėl posėdžio" kept
        "type frm_reg_Registras.t_Antraste \"Dėl nieko\"\n"
        "answer no\n"
        "choose frm_reg_Registras.lv_Sarasas 3\n"  // 1-003 over "Dėl nieko"
        "type frm_reg_Registras.t_Antraste \"Dėl apskaitos\"\n"
        "answer yes\n"
        "choose frm_reg_Registras.lv_Sarasas 4\n"  // saved; 1-002 into the next
        "click frm_reg_Registras.m_Issaugoti\n",
        kEntries, &out);
    EXPECT_EQ(questions(out), 3u) << out;
    EXPECT_TRUE(clicked.gone.empty()) << ::testing::PrintToString(clicked.gone);
    std::vector<std::string> titles;
    for (const std::string& row : clicked.added) titles.push_back(text::split(row, "|")[4]);
    EXPECT_THAT(titles, ::testing::UnorderedElementsAre("Dėl posėdžio", "Dėl apskaitos",
                                                        "Dėl metinės inventorizacijos"))
        << out;
}

// "Baigti" and "Naujas" pressed again over typed work ask as the close does;
// with nothing typed they leave at once. The register list's and the plan's
// "Naujas" unticked over a typed entry ask too.
TEST_F(TypedWork, LeavingAModeWithTypedWorkAsksFirst) {
    std::string out;
    const Change entries = played(
        "start 1\n"
        "click frm_reg_Registras.v_Nauja\n"
        "click frm_reg_Registras.m_Atsaukti\n"  // nothing typed: no question
        "click frm_reg_Registras.v_Nauja\n"
        "type frm_reg_Registras.t_Antraste \"Dėl darbo laiko\"\n"
        "answer cancel\n"
        "click frm_reg_Registras.m_Atsaukti\n"  // stays, the title typed
        "answer yes\n"
        "click frm_reg_Registras.m_Atsaukti\n"  // saved, new mode left
        "click frm_reg_Registras.v_Nauja\n"
        "type frm_reg_Registras.t_Antraste \"Dėl nieko\"\n"
        "answer cancel\n"
        "click frm_reg_Registras.v_Nauja\n"  // stays, ticked
        "answer no\n"
        "click frm_reg_Registras.v_Nauja\n"        // dropped
        "choose frm_reg_Registras.lv_Sarasas 3\n"  // 1-002, below "Dėl darbo laiko"
        "click frm_reg_Registras.m_Redaguoti\n"
        "click frm_reg_Registras.m_Atsaukti\n"  // nothing typed: no question
        "click frm_reg_Registras.m_Redaguoti\n"
        "type frm_reg_Registras.t_Antraste \"Dėl metinės inventorizacijos 2\"\n"
        "answer yes\n"
        "click frm_reg_Registras.m_Atsaukti\n",
        kEntries, &out);
    EXPECT_EQ(questions(out), 5u) << out;
    std::vector<std::string> titles;
    for (const std::string& row : entries.added) titles.push_back(text::split(row, "|")[4]);
    EXPECT_THAT(titles, ::testing::UnorderedElementsAre("Dėl darbo laiko", "Dėl metinės inventorizacijos 2"))
        << out;
    ASSERT_EQ(entries.gone.size(), 1u) << ::testing::PrintToString(entries.gone);
    EXPECT_NE(entries.gone[0].find("|Dėl metinės inventorizacijos|"), std::string::npos) << entries.gone[0];
    EXPECT_EQ(count("SELECT COUNT(*) FROM entries WHERE state = 0"), 0) << "no number held";

    const Change registers = played(
        "start 2\n"
        "tick frm_reg_Registru_sarasas.v_Nauja\n"
        "type frm_reg_Registru_sarasas.t_Pavadinimas \"Skundai\"\n"
        "type frm_reg_Registru_sarasas.t_Identifikatorius \"15\"\n"
        "answer cancel\n"
        "tick frm_reg_Registru_sarasas.v_Nauja\n"
        "answer yes\n"
        "tick frm_reg_Registru_sarasas.v_Nauja\n",
        kRegisters, &out);
    EXPECT_EQ(questions(out), 2u) << out;
    ASSERT_EQ(registers.added.size(), 1u) << ::testing::PrintToString(registers.added);
    EXPECT_NE(registers.added[0].find("|Skundai|15|"), std::string::npos);

    const Change plan = played(
        "start 0\n"
        "tick frm_reg_bylos.v_Nauja\n"
        "type frm_reg_bylos.t_Antraste \"Skundų byla\"\n"
        "answer no\n"
        "tick frm_reg_bylos.v_Nauja\n"
        "tick frm_reg_bylos.v_Nauja\n"
        "type frm_reg_bylos.t_Antraste \"Prašymų byla\"\n"
        "answer yes\n"
        "tick frm_reg_bylos.v_Nauja\n",
        kPlan, &out);
    EXPECT_EQ(questions(out), 2u) << out;
    EXPECT_TRUE(plan.gone.empty()) << ::testing::PrintToString(plan.gone);
    ASSERT_EQ(plan.added.size(), 1u) << ::testing::PrintToString(plan.added);
    EXPECT_NE(plan.added[0].find("|Prašymų byla|"), std::string::npos);
}

// The list editor's close box over a typed item asks like every window:
// "Atšaukti" keeps the editor and the typing, "Taip" saves the item and
// closes, "Ne" drops it and closes.
TEST_F(TypedWork, TheListEditorsCloseBoxAsksOverATypedItem) {
    std::string out;
    const Change items = played(
        "start 1\n"
        "click frm_reg_Registras.v_Nauja\n"
        "click frm_reg_Registras.f_Pastabos\n"
        "click frm_reg_Pagalbines.m_Nauja\n"
        "type frm_reg_Pagalbines.t_Tekstas \"Grąžinti iki penktadienio\"\n"
        "answer cancel\n"
        "close frm_reg_Pagalbines\n"
        "show frm_reg_Pagalbines t_Tekstas\n"
        "answer yes\n"
        "close frm_reg_Pagalbines\n"
        "click frm_reg_Registras.f_Pastabos\n"
        "click frm_reg_Pagalbines.m_Nauja\n"
        "type frm_reg_Pagalbines.t_Tekstas \"Neišsaugotas\"\n"
        "answer no\n"
        "close frm_reg_Pagalbines\n"
        "click frm_reg_Registras.f_Pastabos\n"
        "click frm_reg_Pagalbines.m_Nauja\n"
        "close frm_reg_Pagalbines\n"  // nothing typed: no question
        "show frm_reg_Pagalbines\n",
        kItems, &out);
    EXPECT_EQ(questions(out), 3u) << out;
    EXPECT_NE(out.find("t_Tekstas: text \"Grąžinti iki penktadienio\""), std::string::npos) << out;
    EXPECT_NE(out.find("frm_reg_Pagalbines \"PASTABOS"), std::string::npos);
    EXPECT_NE(out.rfind("(hidden)"), std::string::npos) << out;
    EXPECT_TRUE(items.gone.empty()) << ::testing::PrintToString(items.gone);
    ASSERT_EQ(items.added.size(), 1u) << ::testing::PrintToString(items.added);
    EXPECT_NE(items.added[0].find("|Grąžinti iki penktadienio"), std::string::npos);
}

// Typed without aiming right after "Naujas" or "Redaguoti" (a blank among
// the letters), the entry's first field takes the letters, and the save
// stores them.
TEST_F(TypedWork, TypingRightAfterNaujasOrRedaguotiLandsInTheFirstField) {
    const Change registers = played(
        "start 2\n"
        "tick frm_reg_Registru_sarasas.v_Nauja\n"
        "type frm_reg_Registru_sarasas \"Vidaus auditas\"\n"
        "type frm_reg_Registru_sarasas.t_Identifikatorius \"16\"\n"
        "click frm_reg_Registru_sarasas.m_Issaugoti\n"
        "type frm_reg_Registru_sarasas \"Kontrolės aktai\"\n"
        "type frm_reg_Registru_sarasas.t_Identifikatorius \"17\"\n"
        "click frm_reg_Registru_sarasas.m_Issaugoti\n"
        "click frm_reg_Registru_sarasas.m_Atsaukti\n"
        "choose frm_reg_Registru_sarasas.lv_Sarasas 9\n"
        "click frm_reg_Registru_sarasas.m_Redaguoti\n"
        "type frm_reg_Registru_sarasas \" ir pažymos\"\n"
        "click frm_reg_Registru_sarasas.m_Issaugoti\n",
        kRegisters);
    std::vector<std::string> names;
    for (const std::string& row : registers.added) names.push_back(text::split(row, "|")[2]);
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("Vidaus auditas", "Kontrolės aktai",
                                                       "Vidaus dokumentai ir pažymos"));
    EXPECT_EQ(registers.gone.size(), 1u) << ::testing::PrintToString(registers.gone);

    const Change plan = played(
        "start 0\n"
        "tick frm_reg_bylos.v_Nauja\n"
        "type frm_reg_bylos \"Auditų ataskaitos\"\n"
        "click frm_reg_bylos.m_Issaugoti\n"
        "type frm_reg_bylos \"Kontrolės aktai\"\n"
        "click frm_reg_bylos.m_Issaugoti\n"
        "tick frm_reg_bylos.v_Nauja\n"
        "choose frm_reg_bylos.lv_Bylu_sarasas 6\n"
        "click frm_reg_bylos.m_Redaguoti\n"
        "type frm_reg_bylos \" ir pažymos\"\n"
        "click frm_reg_bylos.m_Issaugoti\n",
        kPlan);
    std::vector<std::string> titles;
    for (const std::string& row : plan.added) titles.push_back(text::split(row, "|")[3]);
    EXPECT_THAT(titles, ::testing::UnorderedElementsAre("Auditų ataskaitos", "Kontrolės aktai",
                                                        "Vidaus dokumentai ir pažymos"));
    EXPECT_EQ(plan.gone.size(), 1u) << ::testing::PrintToString(plan.gone);

    const Change items = played(
        "start 1\n"
        "click frm_reg_Registras.v_Nauja\n"
        "click frm_reg_Registras.f_Pastabos\n"
        "click frm_reg_Pagalbines.m_Nauja\n"
        "type frm_reg_Pagalbines \"Grąžinti pasirašytą\"\n"
        "click frm_reg_Pagalbines.m_Issaugoti\n"
        "click frm_reg_Pagalbines.m_Redaguoti\n"
        "type frm_reg_Pagalbines \" skubiai\"\n"
        "click frm_reg_Pagalbines.m_Issaugoti\n",
        kItems);
    ASSERT_EQ(items.added.size(), 1u) << ::testing::PrintToString(items.added);
    EXPECT_NE(items.added[0].find("|Grąžinti pasirašytą skubiai"), std::string::npos) << items.added[0];
    EXPECT_TRUE(items.gone.empty()) << ::testing::PrintToString(items.gone);
}

}  // namespace
}  // namespace velmora
