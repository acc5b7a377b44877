// A case file or group being typed (new or edit mode) while the person works
// the window's other inputs: another group chosen, the list clicked, the
// commands pressed. Nothing but the person's save, discard or copy changes
// what is typed, and a save writes the one case file typed: a new one is
// added beside the others, an edit writes the edited one alone.

#include <map>
#include <tuple>

#include "plan_fixture.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

struct EntryUnderWay : PlanWindow {
    frm_reg_bylos& w = open();

    // Every live row of the plan by ID: its index, title and group.
    using Row = std::tuple<std::string, std::string, std::int64_t>;
    std::map<std::int64_t, Row> plan() {
        store::Database db = store::open_database(path);
        std::map<std::int64_t, Row> out;
        for (const auto& r : db.query("SELECT id, index_text, title, COALESCE(group_id, 0) FROM plan_nodes "
                                      "WHERE deleted_at = ''")
                                 .rows)
            out[r[0].to_long()] = {r[1].to_string(), r[2].to_string(), r[3].to_long()};
        return out;
    }
    // The rows added since `before`, and that no row of `before` changed
    // but the one `edited` (0: none).
    std::map<std::int64_t, Row> added_since(const std::map<std::int64_t, Row>& before,
                                            std::int64_t edited = 0) {
        std::map<std::int64_t, Row> now = plan(), added;
        for (const auto& [id, row] : now)
            if (!before.count(id)) added[id] = row;
        for (const auto& [id, row] : before) {
            if (id == edited) continue;
            EXPECT_TRUE(now.count(id)) << "row " << std::get<0>(row) << " is gone";
            if (now.count(id)) EXPECT_EQ(now[id], row) << "row " << std::get<0>(row) << " was written";
        }
        return added;
    }
    void set(ui::TextBox& box, const std::string& text) {
        box.Text("");
        user.type(box, text);
    }
    std::string title_of(std::int64_t id) {
        return sql("SELECT title FROM plan_nodes WHERE id = $1", {static_cast<std::int32_t>(id)}).to_string();
    }
};

// Another group is chosen while a new case file is typed: the case file goes
// into the group chosen, with that group's next free number, as "Nauja" there
// would propose; each save adds the case file shown in the index fields, and
// the next proposal is the next free number of that group.
TEST_F(EntryUnderWay, ANewCaseFileTypedWhileAnotherGroupIsListedIsAdded) {
    const auto before = plan();
    ASSERT_EQ(w.z_Grupe.Caption(), "1.");  // "Visos": case file 1.1 shown
    user.click(w.v_Nauja);
    ASSERT_EQ(w.t_Indeksas.Text(), "7");
    user.type(w.t_Antraste, "Pirma nauja");
    user.choose(w.b_Grupe, 3);
    EXPECT_EQ(w.t_Antraste.Text(), "Pirma nauja") << "the typed title stays";
    EXPECT_EQ(w.z_Grupe.Caption() + w.t_Indeksas.Text(), "3.3") << "the index follows the group";
    user.click(w.m_Issaugoti);

    user.type(w.t_Antraste, "Antra nauja");
    user.click(w.m_Issaugoti);

    const auto added = added_since(before);
    std::vector<std::string> indexes;
    for (const auto& [id, row] : added) {
        indexes.push_back(std::get<0>(row));
        EXPECT_EQ(std::get<2>(row), node_id("3"));
    }
    EXPECT_THAT(indexes, ElementsAre("3.3", "3.4"));
}

// Each road to another group while a new case file is typed (a pick, the
// arrows, back to the first group, "Visos") moves the case file there: the
// stored row has the group shown and that group's next number; a number
// proposed in a group left is given back, so no gap is left behind.
TEST_F(EntryUnderWay, ANewCaseFileGoesIntoTheGroupChosenByAnyRoad) {
    const struct {
        const char* road;
        std::vector<int> picks;  // rows of the group box; -1: the Down arrow
        bool title_first;
        const char* index;
        const char* group;
    } cases[] = {
        {"a pick", {2}, false, "2.6", "2"},
        {"the arrow after the title", {-1}, true, "2.7", "2"},
        {"there and back", {2, 1}, true, "1.7", "1"},
        {"Visos saves into the first group", {3, 0}, false, "1.8", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        const auto before = plan();
        ASSERT_TRUE(user.choose(w.b_Grupe, 1));
        ASSERT_TRUE(user.click(w.v_Nauja));
        const std::string title = std::string("Byla: ") + c.road;
        if (c.title_first) ASSERT_TRUE(user.type(w.t_Antraste, title));
        for (const int pick : c.picks)
            ASSERT_TRUE(pick < 0 ? user.key(w.b_Grupe, ui::vbKeyDown) : user.choose(w.b_Grupe, pick))
                << user.refusal();
        if (!c.title_first) ASSERT_TRUE(user.type(w.t_Antraste, title));
        EXPECT_EQ(w.z_Grupe.Caption() + w.t_Indeksas.Text(), c.index);
        ASSERT_TRUE(user.click(w.m_Issaugoti));
        const auto added = added_since(before);
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(added.begin()->second, Row(c.index, title, node_id(c.group)));
        ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();  // leaves new mode, giving its number back
        ASSERT_FALSE(w.Naujas_tf);
    }
}

// An edited case file stays in its group: the group box goes back to it
// (by a pick or by the arrows), and the save writes it there under its own
// index. Once saved, the box chooses groups again.
TEST_F(EntryUnderWay, AnEditedCaseFileKeepsItsGroupInTheBox) {
    const auto before = plan();
    const std::int32_t id = node_id("1.3");
    ASSERT_TRUE(user.choose(w.b_Grupe, 1));
    ASSERT_TRUE(user.choose_row(w.lv_Bylu_sarasas, "1.3."));
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    set(w.t_Antraste, "Pataisyta byla");
    ASSERT_TRUE(user.choose(w.b_Grupe, 2));
    EXPECT_EQ(w.b_Grupe.ListIndex(), 1);
    ASSERT_TRUE(user.key(w.b_Grupe, ui::vbKeyDown));
    EXPECT_EQ(w.b_Grupe.ListIndex(), 1);
    EXPECT_EQ(listed(w).front(), "1.1.");
    EXPECT_EQ(w.z_Grupe.Caption() + w.t_Indeksas.Text(), "1.3");
    EXPECT_EQ(w.t_Antraste.Text(), "Pataisyta byla");
    ASSERT_TRUE(user.click(w.m_Issaugoti));
    EXPECT_TRUE(added_since(before, id).empty());
    EXPECT_EQ(plan().at(id), Row("1.3", "Pataisyta byla", node_id("1")));

    ASSERT_TRUE(user.choose(w.b_Grupe, 2));
    EXPECT_EQ(w.b_Grupe.ListIndex(), 2);
    EXPECT_EQ(w.z_Grupe.Caption(), "2.");
}

// An index typed in a new case file that a file of the group chosen while it
// is typed holds is asked about (or refused while that file is in use): the
// file is never overwritten unasked.
TEST_F(EntryUnderWay, AnIndexHeldInAnotherGroupIsAskedAboutWhateverGroupIsListed) {
    execute("UPDATE registers SET linked_case_file_id = 0 WHERE linked_case_file_id = $1", {node_id("1.1")});
    const auto before = plan();
    user.choose(w.b_Grupe, 3);
    user.click(w.v_Nauja);
    user.choose(w.b_Grupe, 1);
    set(w.t_Indeksas, "1");
    user.type(w.t_Antraste, "Perrašanti byla");
    user.answer(ui::Answer::No);
    user.click(w.m_Issaugoti);
    EXPECT_THAT(box_texts(), ElementsAre("Byla su tokiu indeksu jau egzistuoja. PERRAŠYTI?"));
    EXPECT_TRUE(added_since(before).empty());
    EXPECT_EQ(w.t_Antraste.Text(), "Perrašanti byla");
}

// An edit while another group is chosen writes the edited case file alone,
// by its ID; a case file in use is not told it cannot change its index.
TEST_F(EntryUnderWay, AnEditSavedWhileAnotherGroupIsListedWritesTheEditedFileAlone) {
    for (const std::string index : {"1.3", "1.1"}) {  // 1.1 is in use by a register
        SCOPED_TRACE(index);
        const auto before = plan();
        const std::int32_t id = node_id(index);
        user.choose(w.b_Grupe, 1);
        ASSERT_TRUE(user.choose_row(w.lv_Bylu_sarasas, index + "."));
        user.click(w.m_Redaguoti);
        set(w.t_Antraste, "Pataisyta " + index);
        user.choose(w.b_Grupe, 2);
        EXPECT_EQ(w.b_Grupe.ListIndex(), 1) << "the box stays on the edited file's group";
        EXPECT_EQ(w.t_Antraste.Text(), "Pataisyta " + index);
        EXPECT_FALSE(user.key(w.m_Redaguoti, ui::vbKeySpace)) << "no second edit start on a listed row";
        user.click(w.m_Issaugoti);
        EXPECT_TRUE(box_texts().empty()) << box_texts().front();
        EXPECT_TRUE(added_since(before, id).empty());
        EXPECT_EQ(node_id(index), id);
        EXPECT_EQ(title_of(id), "Pataisyta " + index);
        EXPECT_FALSE(w.Redagavimas_tf);
        // The list shows each case file's own title.
        for (int i = 1; i <= w.lv_Bylu_sarasas.ListItems().Count(); ++i) {
            const auto& item = w.lv_Bylu_sarasas.ListItems()(i);
            EXPECT_EQ(item.SubItems(1), title_of(node_id(item.Text().substr(0, item.Text().size() - 1))));
        }
    }
}

// A group's title retyped, then another group chosen from the list: the
// person is asked first. "Atšaukti" keeps the typed title on its group, "Ne"
// drops it, "Taip" saves it; the two go on to the chosen group. No group is
// written but the one retyped. (The spinner, which also walks the groups, is
// off while a title is retyped.)
TEST_F(EntryUnderWay, AnotherGroupChosenWhileAGroupTitleIsRetypedAsksFirst) {
    const std::int32_t group_1 = node_id("1");
    const struct {
        ui::Answer answer;
        const char* stored;  // group 1's title afterwards
    } cases[] = {{ui::Answer::Cancel, "Veiklos organizavimas"},
                 {ui::Answer::No, "Veiklos organizavimas"},
                 {ui::Answer::Yes, "VEIKLA IR RYŠIAI"}};
    user.click(w.v_Darbas_su_grupem);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        const auto before = plan();
        ASSERT_EQ(w.b_Grupes_antraste.ListIndex(), 0);
        const std::string typed = "veikla ir ryšiai";
        w.b_Grupes_antraste.Text("");
        user.type(w.b_Grupes_antraste, typed);
        ASSERT_TRUE(w.Redagavimas_tf);
        EXPECT_FALSE(user.spin(w.k_Grupes_indeksas, true));
        const std::size_t shown = user.boxes().size();
        user.answer(c.answer);
        user.choose(w.b_Grupes_antraste, 1);
        ASSERT_EQ(user.boxes().size(), shown + 1);
        EXPECT_EQ(user.boxes().back().request.text, "Išsaugoti pakeitimus?");
        EXPECT_EQ(sql("SELECT title FROM plan_nodes WHERE id = $1", {group_1}).to_string(), c.stored);
        added_since(before, group_1);
        if (c.answer == ui::Answer::Cancel) {
            EXPECT_EQ(w.b_Grupes_antraste.Text(), typed);
            EXPECT_TRUE(w.Redagavimas_tf);
            EXPECT_EQ(w.t_Grupes_indeksas.Text(), "1");
            user.click(w.m_Atsaukti);
        } else {
            EXPECT_FALSE(w.Redagavimas_tf);
            EXPECT_EQ(w.b_Grupes_antraste.ListIndex(), 1);
            EXPECT_EQ(w.t_Grupes_indeksas.Text(), "2");
            user.choose(w.b_Grupes_antraste, 0);
        }
        EXPECT_EQ(w.b_Grupes_antraste.Text(), c.stored);
    }
}

}  // namespace
}  // namespace velmora
