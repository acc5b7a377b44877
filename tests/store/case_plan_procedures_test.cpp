// The documentation plan's procedures on the demo store of 2024: groups 1..3
// and 13 case files "g.f", all in the plan of 2024, each linked by a register.

#include "procedure_fixture.h"

namespace velmora::store::testing {
namespace {

// The user id that every save, delete and switch below is made as.
constexpr int kUser = 3;

// The helpers wrap the plan's procedures with the demo company and the year filter, so each test
// states only the index, the kind and the year.
class CasePlan : public ProcedureStore {
  protected:
    // A kind of 0 is a case file, 1 a group and -1 a file without an index. The filter is built as
    // "%year%" from the year given, and the new or updated row's id is returned. A refused save
    // answers 0, as in AnIndexChangeOntoACaseFileInUseIsRefusedAndTheFileComesBack.
    int save(const std::string& index, const std::string& title, int kind = 0, int group = 0,
             const std::string& year = "2024", int user = kUser) {
        return first("prdok_Bylos_irasymas",
                     {txt(index, 10), txt(title), num(group), num(user), num(kind), txt(year),
                      num(kDemoCompanyId), num(0), num(0), num(0), txt("%" + year + "%", 6)})
            .to_long();
    }
    // Answers "OK" or the reason for a refusal, such as "Ši byla figuruoja registruose".
    std::string remove(int id, int user = kUser) {
        return first("prdok_Bylos_trinimas", {num(id), num(user)}).to_string();
    }
    // A group node id lists that group's files. The negated company id, or 0, lists every group.
    std::optional<ado::Rowset> files(int group, const std::string& pattern) {
        return call("prdok_Bylu_skaitymas",
                    {num(group), txt(""), num(kDemoCompanyId), txt(pattern, 6), num(0)});
    }
    // A negative id takes the case file out of the year's plan and a positive id puts it back; the
    // answer is "OK" or a reason.
    std::string switch_activity(int id, const std::string& year) {
        return first("prdok_Bylos_aktyvumo_keitimas", {num(id), txt(year, 4), txt(""), num(kUser)})
            .to_string();
    }
    // Forms the plan for the year and answers that year. An empty year means the clock's current
    // year, for example 2026 after the clock is moved forward twice.
    std::string new_year(const std::string& year) {
        return first("prdok_Bylu_nauji_metai", {num(kDemoCompanyId), num(1), txt(year, 4)}).to_string();
    }
    // Returns the id of the live node with this index and kind, or 0 once it is deleted or was
    // never saved. Kind 1 picks the group with that number.
    int node(const std::string& index, int kind = 0) {
        return count(
            "SELECT id FROM plan_nodes WHERE company_id = 1 AND index_text = $1 AND node_kind = $2"
            " AND deleted_at = ''",
            {index, kind});
    }
    // Clears every register's link to the case file, so a register no longer keeps it in use.
    void unlink(int id) {
        sql("UPDATE registers SET linked_case_file_id = 0 WHERE linked_case_file_id = $1", {id});
    }
    // Ordered by node and year, so two snapshots can be compared as equal.
    std::vector<std::vector<Variant>> plan_years() {
        return snapshot("SELECT node_id, year, active FROM plan_years ORDER BY node_id, year");
    }
};

// Each file row has ten columns: the index in column 1, the plan's years joined by commas in
// column 7, the years it was removed in column 8, and the sort index in column 9.
TEST_F(CasePlan, GroupsAndCaseFilesOfAYearInIndexOrder) {
    const auto groups = call("prdok_Grupiu_skaitymas", {num(kDemoCompanyId), txt("%2024%", 6)});
    EXPECT_EQ(column(groups, 1), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(groups->rows[2][2].to_string(), "Ūkio reikalai");
    EXPECT_TRUE(call("prdok_Grupiu_skaitymas", {num(kDemoCompanyId), txt("%2023%", 6)})->rows.empty());

    const auto all = files(-kDemoCompanyId, "%2024%");
    ASSERT_EQ(all->rows.size(), 13u);
    EXPECT_EQ(column(all, 1).front(), "1.1");
    EXPECT_EQ(column(all, 1).back(), "3.2");
    const auto& row = all->rows[0];
    ASSERT_EQ(row.size(), 10u);
    EXPECT_EQ(row[2].to_string(), "Įsakymai veiklos klausimais");
    EXPECT_EQ(row[4].to_string(), "Nuolat");
    EXPECT_EQ(row[5].to_string(), "Bendroji dokumentų saugojimo terminų rodyklė");
    EXPECT_EQ(row[6].to_string(), "Rūta Petraitienė");
    EXPECT_EQ(row[7].to_string(), "2024");
    EXPECT_EQ(row[8].to_string(), "");
    EXPECT_EQ(row[9].to_string(), "001.001");

    EXPECT_EQ(files(node("2", 1), "%2024%")->rows.size(), 5u);
    EXPECT_EQ(files(0, "%2024%")->rows.size(), 13u) << "company 0 negated is 0: all groups";
    EXPECT_TRUE(files(-kDemoCompanyId, "%2025%")->rows.empty());
}

// Each part of the index is padded to three digits, so "3.12" becomes "003.012" and sorts as text
// after "003.002.001". A file without an index, saved under group 3, shows "3" and comes first.
TEST_F(CasePlan, TheSortIndexSortsAsTextInIndexOrder) {
    save("3.12", "Dvylikta");
    save("3.12.1", "Dalis");
    save("3.2.1", "Kita dalis");
    save("3", "Be indekso", -1, node("3", 1));
    EXPECT_EQ(column(files(node("3", 1), "%2024%"), 1),
              (std::vector<std::string>{"3", "3.1", "3.2", "3.2.1", "3.12", "3.12.1"}));
    EXPECT_EQ(
        column(files(node("3", 1), "%2024%"), 9),
        (std::vector<std::string>{"003", "003.001", "003.002", "003.002.001", "003.012", "003.012.001"}));
}

// An index is normalised before it is matched: " 01.2. " becomes "1.2". A file without an index
// never matches an existing row. Index "1" with kind 0 has no file number, so it is stored with
// kind -1, and three rows of kind -1 result.
TEST_F(CasePlan, ASaveWithoutIdUpsertsOnTheIndex) {
    const int file12 = node("1.2");
    struct Case {
        const char* what;
        std::string index;
        int kind;
        bool same_row_as_1_2;
    };
    const Case cases[] = {
        {"an index in use updates its case file", "1.2", 0, true},
        {"blanks, a final point and leading zeros are the same index", " 01.2. ", 0, true},
        {"a new index is a new case file", "1.7", 0, false},
        {"a file without index is always a new row", "1", -1, false},
        {"and so is a second one", "1", -1, false},
        {"a case file whose index has no file number is one without index", "1", 0, false},
    };
    // Every save must write the case's text as the title and keep group 1, whether it updated 1.2
    // or added a row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int nodes = count("SELECT COUNT(*) FROM plan_nodes");
        const int id = save(c.index, c.what, c.kind, node("1", 1));
        EXPECT_EQ(id == file12, c.same_row_as_1_2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM plan_nodes"), nodes + (c.same_row_as_1_2 ? 0 : 1));
        EXPECT_EQ(sql("SELECT title FROM plan_nodes WHERE id = $1", {id}).to_string(), c.what);
        EXPECT_EQ(count("SELECT group_id FROM plan_nodes WHERE id = $1", {id}), node("1", 1));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM plan_nodes WHERE node_kind = -1"), 3);
}

// The group is taken from the index's leading number when such a group exists: 3.7 sent with group
// 1 lands in group 3, while 8.1 stays in the group that was sent.
TEST_F(CasePlan, ACaseFileBelongsToTheGroupItsIndexNames) {
    // Under "Visos" the window sends the first group with the index of another.
    const int id = save("3.7", "Trečios grupės byla", 0, node("1", 1));
    EXPECT_EQ(count("SELECT group_id FROM plan_nodes WHERE id = $1", {id}), node("3", 1));
    const int orphan = save("8.1", "Be grupės", 0, node("2", 1));
    EXPECT_EQ(count("SELECT group_id FROM plan_nodes WHERE id = $1", {orphan}), node("2", 1))
        << "no group 8: the group sent";
}

// Saving group number 2 again renames the existing group. A group saved for 2025 is listed only in
// 2025, and the numbers "100", "0", "2.1" and "A" throw.
TEST_F(CasePlan, GroupsAreKeyedByTheirNumber) {
    const int group2 = node("2", 1);
    EXPECT_EQ(save("2", "PERSONALAS", 1), group2);
    EXPECT_EQ(sql("SELECT title FROM plan_nodes WHERE id = $1", {group2}).to_string(), "PERSONALAS");
    const int group4 = save("4", "NAUJA GRUPĖ", 1, 0, "2025");
    EXPECT_GT(group4, 0);
    EXPECT_EQ(column(call("prdok_Grupiu_skaitymas", {num(kDemoCompanyId), txt("%2025%", 6)}), 1),
              std::vector<std::string>{"4"});
    for (const char* bad : {"100", "0", "2.1", "A"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(save(bad, "BLOGA", 1), ado::Error);
    }
}

// Saving 1.2 in 2025 keeps its id and adds 2025 to its years. An empty year text falls back on the
// year in the filter, here 2026.
TEST_F(CasePlan, SavingInAnotherYearPutsTheRowInThatYearsPlan) {
    const int id = save("1.2", "Gauti dokumentai", 0, node("1", 1), "2025");
    EXPECT_EQ(id, node("1.2"));
    const auto next_year = files(-kDemoCompanyId, "%2025%");
    ASSERT_EQ(next_year->rows.size(), 1u);
    EXPECT_EQ(next_year->rows[0][7].to_string(), "2024,2025");
    const int by_filter =
        first("prdok_Bylos_irasymas", {txt("1.9", 10), txt("Iš filtro"), num(0), num(kUser), num(0), txt(""),
                                       num(kDemoCompanyId), num(0), num(0), num(0), txt("%2026%", 6)})
            .to_long();
    EXPECT_EQ(count("SELECT year FROM plan_years WHERE node_id = $1", {by_filter}), 2026)
        << "without a year text the filter's year serves";
}

// Every refusal is a non-empty reason of more than two characters, which rules out "OK". 3.6 is
// refused because an entry's number "015-3.6." carries it, 1.1 because a register links it, and
// 999 because no such file exists.
TEST_F(CasePlan, DeletesAnswerOkOnlyWhenNothingUsesTheRow) {
    const int linked = node("1.1");
    const int fresh = save("3.5", "Nauja");
    const int numbered = save("3.6", "Numeruojama");
    sql("INSERT INTO entries (company_id, register_id, number_text, number_year, number_main)"
        " VALUES (1, 8, '015-3.6.', 2024, 15)");
    for (const std::string& refusal : {remove(linked), remove(numbered), remove(999), remove(node("3", 1))}) {
        EXPECT_NE(text::length(refusal), 2u) << refusal;
        EXPECT_FALSE(refusal.empty());
    }
    EXPECT_EQ(remove(linked), "Ši byla figuruoja registruose");
    EXPECT_EQ(remove(fresh), "OK");
    EXPECT_EQ(files(node("3", 1), "%2024%")->rows.size(), 3u);

    // A group that still holds files is refused. An empty group is deleted once, and a second
    // delete of it is refused.
    EXPECT_EQ(first("prdok_Grupes_trinimas", {num(node("3", 1)), num(kUser)}).to_string(),
              "Šioje grupėje yra bylų");
    const int empty = save("5", "TUŠČIA", 1);
    EXPECT_EQ(first("prdok_Grupes_trinimas", {num(empty), num(kUser)}).to_string(), "OK");
    EXPECT_NE(first("prdok_Grupes_trinimas", {num(empty), num(kUser)}).to_string(), "OK");
    // A deleted group's number can be saved again and gets a new row.
    const int again = save("5", "VĖL PENKTA", 1);
    EXPECT_GT(again, 0) << "a deleted group's number is free again";
    EXPECT_NE(again, empty);
}

// After 2.5 is deleted, saving 2.15 returns 2.5's row under the new index. Its years are kept:
// 2023 and 2024 in column 7, and the inactive 2022 in column 8.
TEST_F(CasePlan, ChangingAnIndexContinuesTheDeletedCaseFile) {
    const int id = node("2.5");
    unlink(id);
    sql("INSERT INTO plan_years (node_id, year, active) VALUES ($1, 2023, 1), ($1, 2022, 0)", {id});
    ASSERT_EQ(remove(id), "OK");
    EXPECT_EQ(save("2.15", "Nedarbingumo pažymėjimų registras"), id);
    const auto row = files(node("2", 1), "%2024%")->rows.back();
    EXPECT_EQ(row[0].to_long(), id);
    EXPECT_EQ(row[1].to_string(), "2.15");
    EXPECT_EQ(row[7].to_string(), "2023,2024");
    EXPECT_EQ(row[8].to_string(), "2022");
    EXPECT_EQ(node("2.5"), 0);

    // A file without index edited: deleted, then saved as one without index again.
    const int loose = save("2", "Be indekso", -1, node("2", 1));
    ASSERT_EQ(remove(loose), "OK");
    EXPECT_EQ(save("2", "Be indekso, pataisyta", -1, node("2", 1)), loose);
    EXPECT_EQ(count("SELECT COUNT(*) FROM plan_nodes WHERE node_kind = -1"), 1);
}

// Case file 1.1 is linked by register 1: its use is answered by index, and
// a change of index onto it is refused, the changed case file coming back.
TEST_F(CasePlan, AnIndexChangeOntoACaseFileInUseIsRefusedAndTheFileComesBack) {
    // The trailing point in "1.1." is ignored. The answer gives the file's id and, in column 1,
    // the register that links it.
    const auto usage = call("prdok_Bylos_naudojimas", {txt("1.1.", 10), num(kDemoCompanyId)});
    ASSERT_TRUE(usage);
    ASSERT_EQ(usage->rows.size(), 1u);
    EXPECT_EQ(usage->rows[0][0].to_long(), node("1.1"));
    EXPECT_EQ(usage->rows[0][1].to_long(), 1);
    EXPECT_TRUE(call("prdok_Bylos_naudojimas", {txt("1.9", 10), num(kDemoCompanyId)})->rows.empty());

    const int changed = node("2.5");
    unlink(changed);
    ASSERT_EQ(remove(changed), "OK");
    // Saving 2.15 into the index 1.1, which is in use, answers 0, leaves 1.1's title as it was and
    // brings 2.5 back under its old index.
    EXPECT_EQ(save("1.1", "Nedarbingumo pažymėjimų registras"), 0);
    EXPECT_EQ(sql("SELECT title FROM plan_nodes WHERE id = $1", {node("1.1")}).to_string(),
              "Įsakymai veiklos klausimais");
    EXPECT_EQ(node("2.5"), changed);
}

// After the 2025 plan is formed, a 2024 file saved later is added to 2025 as active. A file saved
// for 2023 gets only its own year.
TEST_F(CasePlan, ACaseFileNewThisYearJoinsTheLaterPlansFormedBeforeIt) {
    ASSERT_EQ(new_year("2025"), "2025");
    const int added = save("3.3", "Draudimo dokumentai");
    EXPECT_EQ(count("SELECT active FROM plan_years WHERE node_id = $1 AND year = 2025", {added}), 1);
    const int past = save("3.4", "Seni dokumentai", 0, 0, "2023");
    EXPECT_EQ(count("SELECT COUNT(*) FROM plan_years WHERE node_id = $1", {past}), 1);
}

// December: a case file removed from this year's plan, next year's plan
// formed without it, then restored: it is in next year's plan too. Restored
// in a past year instead, it is listed removed in the plans formed since.
TEST_F(CasePlan, ACaseFileRestoredReachesThePlansFormedSince) {
    // Both files are taken out of 2024 before the 2025 plan is formed, so neither of them is in
    // 2025 to begin with.
    const int restored = node("3.2"), past = node("3.1");
    for (const int id : {restored, past}) {
        unlink(id);
        ASSERT_EQ(switch_activity(-id, "2024"), "OK");
    }
    ASSERT_EQ(new_year("2025"), "2025");
    ASSERT_EQ(switch_activity(restored, "2024"), "OK");
    EXPECT_EQ(count("SELECT active FROM plan_years WHERE node_id = $1 AND year = 2025", {restored}), 1);

    // With the clock in 2025, restoring 3.1 in 2024 adds it to 2025 as inactive, and it shows up
    // in the list of inactive files for 2025.
    move_clock(366 * 24 * 3600LL);  // 2025
    ASSERT_EQ(switch_activity(past, "2024"), "OK");
    EXPECT_EQ(count("SELECT active FROM plan_years WHERE node_id = $1 AND year = 2025", {past}), 0);
    EXPECT_EQ(
        column(call("prdok_Bylu_neaktyviu_skaitymas", {num(0), num(kDemoCompanyId), txt("2025", 4)}), 1),
        std::vector<std::string>{"3.1"});
}

// The 2025 plan copies 2024 without the removed 3.2, giving 12 files and 3 groups. Forming 2025
// again leaves plan_years exactly as it was.
TEST_F(CasePlan, ANewYearsPlanIsMadeFromTheYearBeforeOnce) {
    const int removed = node("3.2");
    unlink(removed);
    ASSERT_EQ(switch_activity(-removed, "2024"), "OK");
    EXPECT_EQ(new_year("2025"), "2025");
    EXPECT_EQ(files(-kDemoCompanyId, "%2025%")->rows.size(), 12u);
    EXPECT_EQ(call("prdok_Grupiu_skaitymas", {num(kDemoCompanyId), txt("%2025%", 6)})->rows.size(), 3u);
    const auto made = plan_years();
    EXPECT_EQ(new_year("2025"), "2025");
    EXPECT_EQ(plan_years(), made);

    move_clock(2 * 366 * 24 * 3600LL);  // 2026
    EXPECT_EQ(new_year(""), "2026");
    EXPECT_EQ(new_year(""), "2026");
    // The years come back as one row holding one comma-joined text; company 2 has no years.
    EXPECT_EQ(column(call("prdok_Bylu_metu_sarasas", {num(kDemoCompanyId), num(0)}), 0),
              std::vector<std::string>{"2024,2025,2026"});
    EXPECT_TRUE(call("prdok_Bylu_metu_sarasas", {num(2), num(0)})->rows.empty());
}

// An entry numbered in 2024 with "002-1.3" keeps 1.3 in 2024 but not in 2025. The inactive list
// shows the index, title and year in columns 1 to 3, and a group it does not belong to shows
// nothing.
TEST_F(CasePlan, RemovingFromAYearAndRestoringAnswerOkExactly) {
    const int id = node("1.3");
    sql("INSERT INTO entries (company_id, register_id, registration_date, number_text, number_year,"
        " number_main) VALUES (1, 6, '2024-02-01', '002-1.3', 2024, 2)");
    EXPECT_EQ(switch_activity(-id, "2024"), "Ši byla figuruoja registruose");
    EXPECT_EQ(new_year("2025"), "2025");
    EXPECT_EQ(switch_activity(-id, "2025"), "OK") << "no entry of 2025 carries it";

    const auto removed =
        call("prdok_Bylu_neaktyviu_skaitymas", {num(-kDemoCompanyId), num(kDemoCompanyId), txt("2025", 4)});
    ASSERT_EQ(removed->rows.size(), 1u);
    EXPECT_EQ(removed->rows[0][1].to_string(), "1.3");
    EXPECT_EQ(removed->rows[0][2].to_string(), "Siunčiami dokumentai");
    EXPECT_EQ(removed->rows[0][3].to_string(), "2025");
    EXPECT_EQ(files(-kDemoCompanyId, "%2025%")->rows.size(), 12u);
    EXPECT_TRUE(
        call("prdok_Bylu_neaktyviu_skaitymas", {num(node("2", 1)), num(kDemoCompanyId), txt("2025", 4)})
            ->rows.empty());

    EXPECT_EQ(switch_activity(id, "2025"), "OK");
    EXPECT_EQ(files(-kDemoCompanyId, "%2025%")->rows.size(), 13u);
    // An unknown id and a two-digit year are refused.
    EXPECT_NE(switch_activity(999, "2025"), "OK");
    EXPECT_NE(switch_activity(id, "25"), "OK");
}

// A register on in a year files its documents into its case file: the case
// file stays in that year's plan as long as the register points at it.
TEST_F(CasePlan, ACaseFileARegisterOfTheYearPointsAtStaysInThatYearsPlan) {
    // Only the register's link holds the file in 2024; once it is unlinked, removing the file from
    // 2024 answers OK.
    const int id = node("1.3");
    EXPECT_EQ(switch_activity(-id, "2024"), "Ši byla figuruoja registruose");
    EXPECT_EQ(new_year("2025"), "2025");
    EXPECT_EQ(switch_activity(-id, "2025"), "OK") << "no register of the list is on in 2025";
    EXPECT_EQ(switch_activity(id, "2025"), "OK");
    unlink(id);
    EXPECT_EQ(switch_activity(-id, "2024"), "OK");
}

// An entry numbered outside any year carries the case file in the year of its
// date, from 1 January to 31 December.
TEST_F(CasePlan, AnEntryKeepsTheCaseFileInTheYearOfItsDate) {
    // The entry carries a number and a date but no number_year. Each loop deletes the entry and
    // restores the file, so every date is tested on its own.
    const int id = node("1.3");
    unlink(id);
    const struct {
        const char* date;
        bool refused;
    } cases[] = {{"2024-01-01", true}, {"2024-12-31", true}, {"2023-12-31", false}, {"2025-01-01", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        sql("INSERT INTO entries (company_id, register_id, registration_date, number_text) VALUES (1, 6, $1,"
            " '002-1.3')",
            {c.date});
        EXPECT_EQ(switch_activity(-id, "2024") != "OK", c.refused);
        sql("DELETE FROM entries WHERE number_text = '002-1.3'");
        EXPECT_EQ(switch_activity(id, "2024"), "OK");
    }
}

// The list covers every year: the 3 groups and 13 files of 2024 plus group 4 and 4.3 of 2020,
// starting with group 1 and ending with 4.3.
TEST_F(CasePlan, TheIndexesOfEveryYearStartWithTheLowestGroup) {
    save("4", "KETVIRTA", 1, 0, "2020");
    save("4.3", "Sena byla", 0, 0, "2020");
    const auto indexes = column(call("prdok_Bylu_indeksu_skaitymas", {num(kDemoCompanyId)}), 0);
    EXPECT_EQ(indexes.front(), "1");
    EXPECT_EQ(indexes.size(), 3u + 13u + 2u);
    EXPECT_EQ(indexes.back(), "4.3");
}

// The title pattern is folded, so "%ĮSAKYMAI%" finds "įsakymai". "50 M." narrows the results by
// the term column. The filter "%2024", which has no trailing %, is still used and still matches.
TEST_F(CasePlan, TheSearchNarrowsByFoldedPatternsAndTakesTheFilterAsSent) {
    auto search = [&](const std::string& title, const std::string& term, const std::string& filter) {
        return column(call("prdok_Bylu_paieska", {num(-kDemoCompanyId), txt("", 10), txt(title), txt(term),
                                                  txt(""), txt(""), num(kDemoCompanyId), txt(filter, 6)}),
                      1);
    };
    EXPECT_EQ(search("%ĮSAKYMAI%", "", "%2024%"), (std::vector<std::string>{"1.1", "2.1", "2.2", "2.3"}));
    EXPECT_EQ(search("%įsakymai%", "50 M.", "%2024"), (std::vector<std::string>{"2.1"}));
    EXPECT_EQ(search("", "", "%2024%").size(), 13u);
    EXPECT_TRUE(search("", "", "%2023%").empty());
}

}  // namespace
}  // namespace velmora::store::testing
