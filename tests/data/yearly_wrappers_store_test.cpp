// The register list's and the plan's wrappers and their answers on the demo
// store of 2024: 13 registers, groups 1..3 and 13 case files, each linked by a
// register; registers of kinds 1, 4, 7, 8 and 60 hold documents.

#include "data/case_plan.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/register_list.h"
#include "platform/text/text.h"
#include "store_data_fixture.h"

namespace velmora {
namespace {

// Exercises the register list's and the plan's wrapper calls against the demo store, checking both
// their answers and what they leave in the store. The fixture adds lookups by register number and
// plan index, plus row counts of the two yearly tables, and each test reads the wrappers' results
// back through rows() and column(). Several tests switch fail_all_calls on around a single save to
// see that a failed save answers 0, writes nothing and leaves the values it found; faults are
// switched off again before the store is read back.
constexpr int kCompany = store::kDemoCompanyId;
constexpr int kUser = 3;

struct YearlyWrappers : StoreDataTest {
    // Rows with a non-empty deleted_at are skipped, so these lookups never find a removed register
    // or plan node.
    int register_numbered(int number) {
        return sql("SELECT id FROM registers WHERE number = $1 AND deleted_at = ''", {number}).to_long();
    }
    int node(const std::string& index) {
        return sql("SELECT id FROM plan_nodes WHERE index_text = $1 AND deleted_at = ''", {index}).to_long();
    }
    // Both counts cover every company and every year, so the tests compare whole-table totals
    // before and after repeated calls.
    int years_rows() { return sql("SELECT COUNT(*) FROM register_years").to_long(); }
    int plan_years_rows() { return sql("SELECT COUNT(*) FROM plan_years").to_long(); }
};

TEST_F(YearlyWrappers, TheYearFilterSelectsTheListOfThatYear) {
    ASSERT_TRUE(Saraso_skaitymas(kCompany, "2024"));
    EXPECT_EQ(rows().record_count(), 13);
    EXPECT_EQ(rows().field(10).to_string(), "2024");
    // The demo store has a list only for 2024, so the 2023 read answers false.
    EXPECT_FALSE(Saraso_skaitymas(kCompany, "2023"));
    ASSERT_TRUE(Saraso_skaitymas(kCompany, "")) << "%% at the first activation: every entry";
    EXPECT_EQ(rows().record_count(), 13);

    ASSERT_TRUE(Grupiu_skaitymas(kCompany, "2024"));
    EXPECT_EQ(rows().record_count(), 3);
    ASSERT_TRUE(Bylu_skaitymas(-kCompany, kCompany, "2024", "", true));
    EXPECT_EQ(rows().record_count(), 13);
    EXPECT_FALSE(Bylu_skaitymas(-kCompany, kCompany, "2023", "", false));
    // Of the 13 case files, only the one at index 2.4 matches the pattern %darbo% for 2024, and it
    // is the only value in column 1.
    ASSERT_TRUE(Bylu_paieska(-kCompany, "", "%darbo%", "", "", "", "%2024"));
    EXPECT_EQ(column(1), std::vector<Variant>{"2.4"});
}

TEST_F(YearlyWrappers, ASavedEntryIsListedAndItsIdAnswered) {
    const int id = Saraso_iraso_irasymas(0, "Prašymai", "77", 0, 0, 0, "", false, kUser, kCompany, "2024");
    ASSERT_GT(id, 0);
    ASSERT_TRUE(Saraso_skaitymas(kCompany, "2024"));
    const auto ids = column(0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), Variant(id)), 1);
    // The demo store holds 13 registers, so the first save is given id 14. Passing 14 back with a
    // new name updates that entry and answers the same id instead of adding a second one.
    EXPECT_EQ(
        Saraso_iraso_irasymas(14, "Prašymai ir skundai", "77", 0, 0, 0, "", false, kUser, kCompany, "2024"),
        id);
}

TEST_F(YearlyWrappers, ARegisterListSaveThatGivesUpIsNotTakenForAnId) {
    data_values().mPakeista = true;
    faults->fail_all_calls(true);
    const std::int32_t id =
        Saraso_iraso_irasymas(0, "Prašymai", "77", 0, 0, 0, "", false, kUser, kCompany, "2024");
    faults->fail_all_calls(false);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(boxes().size(), 1u) << "told once, not a box per try";
    EXPECT_TRUE(data_values().mPakeista) << "only the plan's own save clears it";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM registers").to_long(), 13) << "nothing was written";

    // A window that kept the 0 as its register: no entry answers to it.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM registers WHERE id = 0").to_long(), 0);
    // A window that kept the 0 a failed save returned must get a refusal from every wrapper. The
    // delete is not done, the popularity sum stays 0, the switch-off answers false and the list
    // still holds 13 rows.
    EXPECT_FALSE(answer_means_done(Saraso_iraso_trinimas(id, kUser)));
    Saraso_iraso_populiarinimas(id);
    EXPECT_FALSE(Saraso_aktyvumo_keitimas(-id, kUser, "2024", ""));
    EXPECT_EQ(sql("SELECT SUM(popularity) FROM registers").to_long(), 0);
    ASSERT_TRUE(Saraso_skaitymas(kCompany, "2024"));
    EXPECT_EQ(rows().record_count(), 13);
}

TEST_F(YearlyWrappers, TwoCharacterAnswersAreOkAndRefusalsAreNeverTwoCharacters) {
    const int entry = Saraso_iraso_irasymas(0, "Laikinas", "77", 0, 0, 0, "", false, kUser, kCompany, "2024");
    // The group is saved first so that its id can be the parent of file 7.1. The cases below can
    // then delete the file before the emptied group.
    const int group = Bylos_irasymas("7", "TUŠČIA", 0, kUser, "2024", kCompany, 0, 0, 0, "2024", 1);
    const int file = Bylos_irasymas("7.1", "Nenaudojama", group, kUser, "2024", kCompany, 0, 0, 0, "2024", 0);
    struct Case {
        const char* what;
        std::function<std::string()> call;
        bool done;
    };
    const Case cases[] = {
        {"a register with documents", [&] { return Saraso_iraso_trinimas(register_numbered(1), kUser); },
         false},
        {"an unknown register", [&] { return Saraso_iraso_trinimas(999, kUser); }, false},
        {"a register without documents", [&] { return Saraso_iraso_trinimas(entry, kUser); }, true},
        {"a group with case files", [&] { return Grupes_trinimas(node("1"), kUser); }, false},
        {"a linked case file", [&] { return Bylos_trinimas(node("1.1"), kUser); }, false},
        {"an unused case file", [&] { return Bylos_trinimas(file, kUser); }, true},
        {"the group emptied", [&] { return Grupes_trinimas(group, kUser); }, true},
        {"an unknown case file", [&] { return Bylos_trinimas(999, kUser); }, false},
    };
    // The order of the cases matters: group 7 can only be removed after its file 7.1 is gone.
    // Group 1 is refused because it still holds case files.
    for (const Case& c : cases) {
        const std::string answer = c.call();
        EXPECT_EQ(answer_means_done(answer), c.done) << c.what << ": " << answer;
        EXPECT_EQ(answer == "OK", c.done) << c.what;
        EXPECT_FALSE(answer.empty()) << c.what;
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(YearlyWrappers, SwitchingARegisterOffIsReadFromTheRows) {
    const int with_documents = register_numbered(1);
    const int free = register_numbered(2);

    // The call succeeds because a row comes back, but that row's first field holds a refusal,
    // since register 1 has documents. The outcome is read from the row, not from the return value.
    ASSERT_TRUE(Saraso_aktyvumo_keitimas(-with_documents, kUser, "2024", ""));
    EXPECT_FALSE(answer_means_done(rows().field(0).to_string()));

    ASSERT_TRUE(Saraso_aktyvumo_keitimas(-free, kUser, "2024", ""));
    EXPECT_TRUE(answer_means_done(rows().field(0).to_string()));
    ASSERT_TRUE(Saraso_neaktyviu_skaitymas(kCompany, "2024"));
    EXPECT_EQ(rows().field(0).to_long(), free);
    EXPECT_EQ(rows().field(2).to_string(), "02. Įsakymai personalo klausimais");
    EXPECT_EQ(rows().field(3).to_string(), "2024");

    EXPECT_TRUE(Saraso_aktyvumo_keitimas(free, kUser, "2024", "")) << "switched on: a row came back";
    EXPECT_FALSE(Saraso_neaktyviu_skaitymas(kCompany, "2024"));
    EXPECT_FALSE(Saraso_aktyvumo_keitimas(-999, kUser, "2024", "")) << "no row, nothing to show";
}

TEST_F(YearlyWrappers, RemovingACaseFileFromAYearAnswersOkExactly) {
    // The 2025 year has to exist before a case file can be taken out of it.
    Bylu_nauji_metai(kCompany, true, "2025");
    const int id = node("3.2");
    EXPECT_EQ(Bylos_aktyvumo_keitimas(-id, kUser, "2025", "2024"), "OK");
    ASSERT_TRUE(Bylu_neaktyviu_skaitymas(-kCompany, kCompany, "2025"));
    EXPECT_EQ(rows().field(1).to_string(), "3.2");
    EXPECT_EQ(rows().field(3).to_string(), "2025");
    EXPECT_EQ(Bylos_aktyvumo_keitimas(id, kUser, "2025", ""), "OK");
    EXPECT_FALSE(Bylu_neaktyviu_skaitymas(-kCompany, kCompany, "2025"));
    EXPECT_NE(Bylos_aktyvumo_keitimas(-999, kUser, "2025", ""), "OK");
}

TEST_F(YearlyWrappers, ANewYearIsMadeFromTheYearBeforeAndAgainWithNoChange) {
    EXPECT_TRUE(Saraso_nauji_metai(kCompany, "2025"));
    EXPECT_TRUE(Bylu_nauji_metai(kCompany, true, "2025"));
    const int registers = years_rows();
    const int plan = plan_years_rows();
    // Each count covers two years: 26 is 13 registers × 2, and 32 is the 16 plan indexes × 2.
    EXPECT_EQ(registers, 26);
    EXPECT_EQ(plan, 32);

    EXPECT_TRUE(Saraso_nauji_metai(kCompany, "2025"));
    EXPECT_TRUE(Bylu_nauji_metai(kCompany, true, "2025"));
    EXPECT_TRUE(Saraso_nauji_metai(kCompany, ""));
    EXPECT_TRUE(Bylu_nauji_metai(kCompany, true, ""));
    EXPECT_EQ(years_rows(), registers);
    EXPECT_EQ(plan_years_rows(), plan);

    ASSERT_TRUE(Registru_metu_sarasas(kCompany, false));
    EXPECT_EQ(rows().field(0).to_string(), "2024,2025");
    ASSERT_TRUE(Bylu_metu_sarasas(kCompany, false));
    EXPECT_EQ(rows().field(0).to_string(), "2024,2025");
    ASSERT_TRUE(Saraso_skaitymas(kCompany, "2025"));
    EXPECT_EQ(rows().record_count(), 13);

    EXPECT_FALSE(Saraso_nauji_metai(2, "")) << "a company without a list: an empty answer";
    EXPECT_FALSE(Bylu_nauji_metai(2, true, "2025"));
    EXPECT_FALSE(Registru_metu_sarasas(2, false));
}

TEST_F(YearlyWrappers, ChangingAnEntrysNumberKeepsItWhenTheSaveFails) {
    // Register 9 holds no documents, and the delete is checked to be done before the faulty save
    // is tried.
    const int id = register_numbered(9);
    ASSERT_TRUE(answer_means_done(Saraso_iraso_trinimas(id, kUser)));
    faults->fail_all_calls(true);
    EXPECT_EQ(
        Saraso_iraso_irasymas(19, "Vidaus dokumentai", "38", 0, 0, 0, "", true, kUser, kCompany, "2024"), 0);
    faults->fail_all_calls(false);
    // The failed save under number 19 answered 0, and the entry still exists under its old id.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM registers WHERE id = $1", {id}).to_long(), 1);
    EXPECT_EQ(
        Saraso_iraso_irasymas(19, "Vidaus dokumentai", "38", 0, 0, 0, "", true, kUser, kCompany, "2024"), id)
        << "the user saves again and the entry continues under its new number";
}

TEST_F(YearlyWrappers, TheIndexesStartWithTheLowestGroup) {
    ASSERT_TRUE(Bylu_indeksu_skaitymas(kCompany));
    // 16 rows, made up of the 3 groups and the 13 case files, start with group "1".
    EXPECT_EQ(rows().record_count(), 16);
    EXPECT_EQ(rows().field(0).to_string(), "1");
    EXPECT_FALSE(Bylu_indeksu_skaitymas(2));
}

TEST_F(YearlyWrappers, ThePlansSearchSendsTheCompanyOfTheModuleValue) {
    module_values().mImones_ID = 2;
    // The first argument is -kCompany, yet the seventh parameter sent (index 6) is 2, the company
    // held in the module values.
    EXPECT_FALSE(Bylu_paieska(-kCompany, "", "", "", "", "", "%2024%"));
    EXPECT_EQ(last_call().parameters.at(6).value, Variant(2));
}

}  // namespace
}  // namespace velmora
