// The register list's procedures on the demo store of 2024: 13 registers
// numbered 1..13, on in 2024; those of kinds 1, 4, 7, 8 and 60 hold documents.

#include "procedure_fixture.h"
#include "store/procedures/saved_row.h"

namespace velmora::store::testing {
namespace {

// Two user IDs; kOtherUser is used to check that a delete, and the continuation of a deleted
// entry, belong to the user who made them.
constexpr int kUser = 3;
constexpr int kOtherUser = 4;

// Wraps each store procedure in its fixed argument layout, so each test passes only the values it
// varies and reads back the first column of the answer.
class RegisterList : public ProcedureStore {
  public:
    int save(int number, const std::string& name, const std::string& year = "2024", int user = kUser,
             const std::string& identifier = "77") {
        return first("prdok_Saraso_iraso_irasymas",
                     {num(number), txt(name), txt(identifier, 10), num(0), num(0), num(0), txt("", 255),
                      num(0), num(user), num(kDemoCompanyId), txt(year, 4)})
            .to_long();
    }
    // An edit's save: the entry's ID and the row version it was read under.
    int save_edited(int id, int number, const std::string& name) {
        // The version is read just before the save, so the edit is sent under the row's current
        // version.
        const int version = count("SELECT row_version FROM registers WHERE id = $1", {id});
        // Same eleven arguments as save, plus the entry's ID and version as the last two.
        return first("prdok_Saraso_iraso_irasymas",
                     {num(number), txt(name), txt("77", 10), num(0), num(0), num(0), txt("", 255), num(0),
                      num(kUser), num(kDemoCompanyId), txt("2024", 4), num(id), num(version)})
            .to_long();
    }
    // Answers "OK" when the entry is deleted, otherwise a non-empty message (see the delete test).
    std::string remove(int id, int user = kUser) {
        return first("prdok_Saraso_iraso_trinimas", {num(id), num(user)}).to_string();
    }
    // The pattern is matched against the year, so "%2024%" lists one year's entries and "%%" lists
    // every entry.
    std::optional<ado::Rowset> list(const std::string& pattern) {
        return call("prdok_Saraso_skaitymas", {num(kDemoCompanyId), txt(pattern, 6)});
    }
    // A negative ID switches the register off in the year, a positive one switches it back on. The
    // answer is one row holding "OK" or a message, and no rows for an unknown ID or an empty year.
    // `years` goes as the third argument.
    std::optional<ado::Rowset> switch_activity(int id, const std::string& year,
                                               const std::string& years = "") {
        return call("prdok_Saraso_aktyvumo_keitimas", {num(id), txt(year, 4), txt(years), num(kUser)});
    }
    // Answers the year it made or found already made, or an empty text when it cannot make it. An
    // empty year stands for the store clock's current year.
    std::string new_year(const std::string& year) {
        return first("prdok_Saraso_nauji_metai", {num(kDemoCompanyId), num(0), txt(year, 4)}).to_string();
    }
    // Counts only live rows (deleted_at empty), so after a delete the number no longer finds the
    // entry unless a later save revives it.
    int id_of_number(int number) {
        return count("SELECT id FROM registers WHERE company_id = 1 AND number = $1 AND deleted_at = ''",
                     {number});
    }
    // The register's years as "2024:1 2025:0" (year:active).
    std::string years_of(int id) {
        Database db = open_store();
        // The space is put only between pairs, so a register with no year rows gives an empty
        // text.
        std::string out;
        for (const auto& row :
             db.query("SELECT year, active FROM register_years WHERE register_id = $1 ORDER BY year", {id})
                 .rows)
            out += (out.empty() ? "" : " ") + row[0].to_string() + ":" + row[1].to_string();
        return out;
    }
    // Ordered by register and year, so two snapshots compare equal exactly when no year row was
    // added, removed or changed.
    std::vector<std::vector<Variant>> register_years() {
        return snapshot("SELECT register_id, year, active FROM register_years ORDER BY register_id, year");
    }
};

// In the demo, the first row is register number 1.
TEST_F(RegisterList, TheYearsListHasTheEntriesOnInThatYearWithTheirTwelveColumns) {
    const auto rows = list("%2024%");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->rows.size(), 13u);
    const auto& row = rows->rows[0];
    ASSERT_EQ(row.size(), 12u);
    EXPECT_EQ(row[1].to_long(), 1);
    EXPECT_EQ(row[2].to_string(), "Įsakymai veiklos klausimais");
    EXPECT_EQ(row[3].to_string(), "1");
    EXPECT_EQ(row[4].to_string(), "Kalendoriniai metai");
    EXPECT_EQ(row[5].to_string(), "Rūta Petraitienė");
    EXPECT_EQ(row[7].to_long(), 1);
    EXPECT_EQ(row[8].to_long(), 0);
    EXPECT_GT(row[9].to_long(), 0);
    EXPECT_EQ(row[10].to_string(), "2024");
    EXPECT_EQ(row[11].to_string(), "");

    // No demo register has a 2023 year row, so that list is empty. The "%%" pattern matches all
    // 13.
    EXPECT_TRUE(list("%2023%")->rows.empty());
    EXPECT_EQ(list("%%")->rows.size(), 13u) << "the first activation sends %% and gets every entry";
}

// With no ID, a save looks up the number within the given year.
TEST_F(RegisterList, ASaveWithoutIdUpsertsOnItsNumberAndYear) {
    const int entry5 = id_of_number(5);
    struct Case {
        const char* what;
        int number;
        const char* year;
        bool same_row_as_5;
        int stored_number;
    };
    // Worked cases. Number 0 takes 14, one past the demo's 13. Number 5 in 2024 hits entry 5.
    // Number 40 is free. Number 5 in 2023 is a new row because 2023 has no list. " 2024 " is
    // trimmed to 2024.
    const Case cases[] = {
        {"number 0 is a new entry with the year's next number", 0, "2024", false, 14},
        {"the number of an entry on in the year updates it", 5, "2024", true, 5},
        {"a free number is a new entry under that number", 40, "2024", false, 40},
        {"the same number in another year's list is another entry", 5, "2023", false, 5},
        {"blanks around the year are no other year", 5, " 2024 ", true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count is taken inside the loop because earlier cases add rows. The expected growth
        // is 0 for an update and 1 otherwise.
        const int registers = count("SELECT COUNT(*) FROM registers");
        const int id = save(c.number, std::string("Registras ") + c.what, c.year);
        ASSERT_GT(id, 0);
        EXPECT_EQ(id == entry5, c.same_row_as_5);
        EXPECT_EQ(count("SELECT COUNT(*) FROM registers"), registers + (c.same_row_as_5 ? 0 : 1));
        EXPECT_EQ(count("SELECT number FROM registers WHERE id = $1", {id}), c.stored_number);
        EXPECT_EQ(sql("SELECT name FROM registers WHERE id = $1", {id}).to_string(),
                  std::string("Registras ") + c.what);
        // std::stoi skips leading blanks, so " 2024 " is checked as year 2024.
        EXPECT_EQ(count("SELECT active FROM register_years WHERE register_id = $1 AND year = $2",
                        {id, std::stoi(std::string(c.year))}),
                  1);
    }
    // Two updates of entry 5 leave its use count at 0: saving does not raise popularity.
    EXPECT_EQ(count("SELECT popularity FROM registers WHERE id = $1", {entry5}), 0);
}

// The kind is derived from the identifier: "38" gives kind 38 and "1.2" gives kind 0. A new entry
// records the saving user as both creator and modifier.
TEST_F(RegisterList, TheSaveKeepsEveryValueSentAndDerivesTheKind) {
    const int id = first("prdok_Saraso_iraso_irasymas",
                         {num(0), txt("Prašymai"), txt("38", 10), num(17), num(21), num(22),
                          txt("Pastaba", 255), num(1), num(kUser), num(kDemoCompanyId), txt("2024", 4)})
                       .to_long();
    Database db = open_store();
    const auto row =
        db.query(
              "SELECT name, identifier, kind, linked_case_file_id, period_item_id, responsible_item_id,"
              " notes, electronic, created_by, modified_by FROM registers WHERE id = $1",
              {id})
            .rows.at(0);
    EXPECT_EQ(row, (std::vector<Variant>{"Prašymai", "38", 38, 17, 21, 22, "Pastaba", 1, kUser, kUser}));
    EXPECT_EQ(count("SELECT kind FROM registers WHERE id = $1", {save(0, "Kita", "2024", kUser, "1.2")}), 0);
}

// Both "24" and an empty year throw. The snapshot and the count of 13 show nothing was written
// first.
TEST_F(RegisterList, ASaveForATextThatIsNoYearIsRefusedAndWritesNothing) {
    const auto before = register_years();
    EXPECT_THROW(save(0, "Be metų", "24"), ado::Error);
    EXPECT_THROW(save(0, "Be metų", ""), ado::Error);
    EXPECT_EQ(register_years(), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM registers"), 13);
}

// A refusal is any non-empty text that differs in length from "OK". 999 stands for an ID no demo
// entry has.
TEST_F(RegisterList, DeleteAnswersOkOnlyForAnEntryWithoutDocuments) {
    const int with_documents = id_of_number(1);
    const int without = id_of_number(3);
    for (const std::string& refusal : {remove(with_documents), remove(999)}) {
        EXPECT_NE(text::length(refusal), 2u) << refusal;
        EXPECT_FALSE(refusal.empty());
    }
    EXPECT_EQ(remove(without), "OK");
    EXPECT_EQ(list("%2024%")->rows.size(), 12u);
    // A delete sets deleted_at instead of removing the row, so the list drops from 13 to 12 but
    // the row count does not.
    EXPECT_EQ(count("SELECT COUNT(*) FROM registers WHERE id = $1 AND deleted_at <> ''", {without}), 1)
        << "the row is kept as a tombstone";
    // The electronic list also drops the deleted entry.
    const auto electronic = call("prdok_Elektroninio_saraso_skaitymas", {num(kDemoCompanyId)});
    EXPECT_EQ(electronic->rows.size(), 12u);
    // Repeating the delete by the same user is answered "OK" again. The same delete by another
    // user is not.
    EXPECT_EQ(remove(without), "OK") << "a retry of the same delete answers as the first did";
    EXPECT_NE(remove(without, kOtherUser), "OK");
}

// After a delete, the same user's next save under a new number reuses the deleted ID, with its
// year rows and use count.
TEST_F(RegisterList, RenumberingContinuesTheDeletedEntryWithItsIdYearsAndUseCount) {
    const int id = id_of_number(3);
    sql("INSERT INTO register_years (register_id, year, active) VALUES ($1, 2023, 0)", {id});
    call("prdok_Saraso_iraso_populiarinimas", {num(id)});

    ASSERT_EQ(remove(id), "OK");
    // Number 30 is sent, and the answer is the deleted entry's ID rather than a new one.
    EXPECT_EQ(save(30, "Įsakymai dėl komandiruočių (30)"), id);
    const auto rows = list("%2024%");
    const auto numbers = column(rows, 1);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "30"), 1);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "3"), 0);
    const auto continued = std::find_if(rows->rows.begin(), rows->rows.end(),
                                        [&](const auto& row) { return row[0].to_long() == id; });
    ASSERT_NE(continued, rows->rows.end()) << "the saved entry is listed under the deleted one's ID";
    EXPECT_EQ((*continued)[8].to_long(), 1);
    EXPECT_EQ((*continued)[10].to_string(), "2024");
    EXPECT_EQ((*continued)[11].to_string(), "2023");
    // Once continued, the deleted entry is no longer pending, so the next save makes a new ID.
    EXPECT_NE(save(31, "Kitas"), id) << "the deleted entry is continued once only";
}

TEST_F(RegisterList, OnlyTheSameUsersNextSaveSoonAfterTheDeleteContinuesTheEntry) {
    struct Case {
        const char* what;
        std::function<void(RegisterList&)> between;
        int saving_user;
        bool continued;
    };
    // Only the first case continues the entry. Another user, eleven minutes' delay, or any save or
    // delete in between breaks the link, even a delete that was refused.
    const Case cases[] = {
        {"the same user at once", [](RegisterList&) {}, kUser, true},
        {"another user", [](RegisterList&) {}, kOtherUser, false},
        {"eleven minutes later", [](RegisterList& t) { t.move_clock(11 * 60); }, kUser, false},
        {"after a new entry in between", [](RegisterList& t) { t.save(0, "Tarpinis"); }, kUser, false},
        {"after a refused delete in between", [](RegisterList& t) { t.remove(t.id_of_number(1)); }, kUser,
         false},
    };
    // Each case saves under a fresh number 51, 52 and so on, so no case updates an entry by number
    // instead.
    int number = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int id = save(0, "Laikinas");
        ASSERT_EQ(remove(id), "OK");
        c.between(*this);
        const int saved = save(++number, "Pernumeruotas", "2024", c.saving_user);
        EXPECT_EQ(saved == id, c.continued);
        // When the entry is not continued, the deleted row stays deleted.
        EXPECT_EQ(count("SELECT COUNT(*) FROM registers WHERE id = $1 AND deleted_at = ''", {id}),
                  c.continued ? 1 : 0);
    }
}

TEST_F(RegisterList, ASaveThatFailsAfterTheDeleteLeavesTheEntryForTheNextSave) {
    const int id = id_of_number(9);
    ASSERT_EQ(remove(id), "OK");
    // "metai" is no year, so the save throws. The deleted row stays and is still pending, and the
    // retried save continues it.
    EXPECT_THROW(save(19, "Vidaus dokumentai", "metai"), ado::Error);
    EXPECT_EQ(count("SELECT COUNT(*) FROM registers WHERE id = $1", {id}), 1) << "nothing is lost";
    EXPECT_EQ(save(19, "Vidaus dokumentai"), id) << "the save tried again continues it";
}

TEST_F(RegisterList, AnOverwriteConfirmedByTheUserReplacesTheOtherEntry) {
    // Entry 3 is renumbered to 2, which entry 2 holds: the window asked "overwrite?".
    const int old_id = id_of_number(3);
    const int other = id_of_number(2);
    ASSERT_EQ(remove(old_id), "OK");
    // Saving number 2 after deleting entry 3 writes onto entry 2's row and returns its ID. The
    // list is 12 because entry 3 stays deleted.
    EXPECT_EQ(save(2, "Įsakymai dėl komandiruočių"), other);
    EXPECT_EQ(sql("SELECT name FROM registers WHERE id = $1", {other}).to_string(),
              "Įsakymai dėl komandiruočių");
    EXPECT_EQ(list("%2024%")->rows.size(), 12u);
}

// Entry 1 holds documents: a renumbering onto its number (another user's
// documents written between the window's check and the save) is refused, and
// the renumbered entry comes back as it was.
TEST_F(RegisterList, ARenumberingOntoAnEntryWithDocumentsIsRefusedAndTheEntryComesBack) {
    const int with_documents = id_of_number(1);
    const int documents = count("SELECT COUNT(*) FROM entries WHERE register_id = $1", {with_documents});
    ASSERT_GT(documents, 0);
    // The procedure answers how many entries a register holds: the count of documents for register
    // 1, and 0 for register 3.
    EXPECT_EQ(first("prdok_Saraso_iraso_dokumentai", {num(with_documents)}).to_long(), documents);
    EXPECT_EQ(first("prdok_Saraso_iraso_dokumentai", {num(id_of_number(3))}).to_long(), 0);

    const int renumbered = id_of_number(3);
    ASSERT_EQ(remove(renumbered), "OK");
    // 0 means refused. Register 1 keeps its name and entry 3 is live again under number 3, so the
    // list is back to 13.
    EXPECT_EQ(save(1, "Įsakymai dėl komandiruočių"), 0);
    EXPECT_EQ(sql("SELECT name FROM registers WHERE id = $1", {with_documents}).to_string(),
              "Įsakymai veiklos klausimais");
    EXPECT_EQ(id_of_number(3), renumbered);
    EXPECT_EQ(list("%2024%")->rows.size(), 13u);
    EXPECT_NE(save(40, "Kitas"), renumbered) << "nothing is left pending";
}

// "Skundai" bears 15 in next year's list while switched off in this one: the
// renumbering of "Prašymai" onto 15 (the window's check passed before another
// clerk's save) is refused and "Prašymai" comes back as it was. An edit's
// save writes the entry of its ID, whichever other entry bears its number.
TEST_F(RegisterList, ANumberAnotherRegisterBearsInAYearOfTheEntryIsRefused) {
    ASSERT_EQ(new_year("2025"), "2025");
    const int prasymai = save(0, "Prašymai");
    const int skundai = save(0, "Skundai");
    // A negative ID switches Skundai off in 2024 only, so it still holds 15 in 2025.
    ASSERT_EQ(first("prdok_Saraso_aktyvumo_keitimas", {num(-skundai), txt("2024", 4), txt(""), num(kUser)})
                  .to_string(),
              "OK");

    ASSERT_EQ(remove(prasymai), "OK");
    // The clash is found in 2025, a year of Prašymai, and the answer is kNumberTakenId.
    EXPECT_EQ(save_edited(prasymai, 15, "Prašymai"), kNumberTakenId);
    EXPECT_EQ(id_of_number(14), prasymai) << "back under its own number";
    EXPECT_EQ(id_of_number(15), skundai);
    EXPECT_NE(save(40, "Kitas"), prasymai) << "nothing is left pending";

    // An older store's clash: the save of either writes that one.
    open_store().execute("UPDATE registers SET number = 15 WHERE id = $1", {prasymai});
    EXPECT_EQ(save_edited(skundai, 15, "Skundų registras"), skundai);
    EXPECT_EQ(sql("SELECT name FROM registers WHERE id = $1", {prasymai}).to_string(), "Prašymai");
    EXPECT_EQ(sql("SELECT name FROM registers WHERE id = $1", {skundai}).to_string(), "Skundų registras");
}

// A register new in this year joins next year's list formed before it; one
// added to a past year stays in that year.
TEST_F(RegisterList, AnEntryNewThisYearJoinsTheLaterYearsFormedBeforeIt) {
    // The 2025 list is formed from the 13 registers, so an entry saved for 2025 with number 0
    // takes 14.
    ASSERT_EQ(new_year("2025"), "2025");
    const int next_years = save(0, "Tik 2025 metų", "2025");
    ASSERT_EQ(count("SELECT number FROM registers WHERE id = $1", {next_years}), 14);
    // Saved for 2024, it takes 15 because 14 is held in 2025, and it is made active in 2025 as
    // well.
    const int added = save(0, "Skundai");
    EXPECT_EQ(count("SELECT number FROM registers WHERE id = $1", {added}), 15)
        << "a number the later year does not hold";
    EXPECT_EQ(count("SELECT active FROM register_years WHERE register_id = $1 AND year = 2025", {added}), 1);

    // 2023 has no list, so the first number there is 1 and only the 2023 year row is written.
    const int past = save(0, "Senas", "2023");
    EXPECT_EQ(count("SELECT number FROM registers WHERE id = $1", {past}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM register_years WHERE register_id = $1", {past}), 1);
}

// December: a register switched off this year, next year's list formed
// without it (and the year after from it), then switched on again: it is in
// both formed lists, as the forming would have carried it. A formed year in
// which it is switched off keeps it so and ends its reach, and so does one in
// which another register bears its number.
TEST_F(RegisterList, ARegisterSwitchedOnAgainThisYearJoinsTheYearsFormedSince) {
    // All three are switched off in 2024 before 2025 and 2026 are formed, so neither formed year
    // holds them.
    const int restored = id_of_number(2), off_later = id_of_number(3), renumbered = id_of_number(7);
    for (const int id : {restored, off_later, renumbered})
        ASSERT_EQ(switch_activity(-id, "2024")->rows.at(0)[0].to_string(), "OK");
    ASSERT_EQ(new_year("2025"), "2025");
    ASSERT_EQ(new_year("2026"), "2026");
    // off_later gets an explicit off row in 2025, and another register takes number 7 in 2025.
    sql("INSERT INTO register_years (register_id, year, active) VALUES ($1, 2025, 0)", {off_later});
    const int other = save(7, "Kitas registras", "2025");
    ASSERT_NE(other, renumbered);

    for (const int id : {restored, off_later, renumbered})
        ASSERT_EQ(switch_activity(id, "2024")->rows.at(0)[0].to_string(), "OK");
    EXPECT_EQ(years_of(restored), "2024:1 2025:1 2026:1");
    EXPECT_EQ(years_of(off_later), "2024:1 2025:0");
    EXPECT_EQ(years_of(renumbered), "2024:1") << "number 7 is another register's in 2025";
    EXPECT_EQ(years_of(other), "2025:1");
    // 10 carried into 2025, plus the other register, plus restored, gives 12.
    EXPECT_EQ(list("%2025%")->rows.size(), 12u);
}

// A register switched on again in a past year is not put into the years
// formed after it, yet each of them lists it switched off, to be switched on
// there.
TEST_F(RegisterList, ARegisterSwitchedOnAgainInAPastYearIsOfferedInTheYearsFormedSince) {
    const int id = id_of_number(2);
    ASSERT_EQ(switch_activity(-id, "2024")->rows.at(0)[0].to_string(), "OK");
    ASSERT_EQ(new_year("2025"), "2025");
    // 366 days moves the demo clock into 2025, making 2024 a past year.
    move_clock(366 * 24 * 3600LL);  // 2025

    // Switching on in a past year adds an off row in 2025 instead of an on row. That is why the
    // off list for 2025 holds it, ready to be switched on.
    ASSERT_EQ(switch_activity(id, "2024")->rows.at(0)[0].to_string(), "OK");
    EXPECT_EQ(years_of(id), "2024:1 2025:0");
    EXPECT_EQ(column(call("prdok_Saraso_neaktyviu_skaitymas", {num(kDemoCompanyId), txt("2025", 4)}), 0),
              std::vector<std::string>{std::to_string(id)});
    ASSERT_EQ(switch_activity(id, "2025")->rows.at(0)[0].to_string(), "OK");
    EXPECT_EQ(years_of(id), "2024:1 2025:1");
}

TEST_F(RegisterList, TheUseCountGrowsByOneAndAnswersNoResult) {
    const int id = id_of_number(2);
    // Each call answers no result set, and three calls raise the count from 0 to 3.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(call("prdok_Saraso_iraso_populiarinimas", {num(id)}));
    // An unknown ID changes nothing: the sum over all registers is still the 3 from above.
    call("prdok_Saraso_iraso_populiarinimas", {num(999)});
    EXPECT_EQ(count("SELECT popularity FROM registers WHERE id = $1", {id}), 3);
    EXPECT_EQ(count("SELECT SUM(popularity) FROM registers"), 3);
}

TEST_F(RegisterList, TheYearListIsOneAscendingRowOfEveryYear) {
    // The answer is one row holding a comma-joined, ascending list of years. It includes 2021,
    // whose only row is off.
    EXPECT_EQ(column(call("prdok_Registru_metu_sarasas", {num(kDemoCompanyId), num(0)}), 0),
              std::vector<std::string>{"2024"});
    sql("INSERT INTO register_years (register_id, year, active) VALUES (1, 2022, 1), (2, 2021, 0)");
    EXPECT_EQ(column(call("prdok_Registru_metu_sarasas", {num(kDemoCompanyId), num(0)}), 0),
              std::vector<std::string>{"2021,2022,2024"});
    // Company 2 has no registers, and it gets an empty result set rather than none.
    const auto none = call("prdok_Registru_metu_sarasas", {num(2), num(0)});
    ASSERT_TRUE(none) << "a has-rows procedure answers a result set";
    EXPECT_TRUE(none->rows.empty());
}

TEST_F(RegisterList, ANewYearIsMadeFromTheYearBeforeAndMakingItAgainChangesNothing) {
    // Only registers on in 2024 without a 2025 row are carried: 13 minus off minus already gives
    // 11. already keeps its 0, and off gets no 2025 row.
    const int off = id_of_number(2);
    const int already = id_of_number(3);
    ASSERT_EQ(switch_activity(-off, "2024")->rows.at(0)[0].to_string(), "OK");
    sql("INSERT INTO register_years (register_id, year, active) VALUES ($1, 2025, 0)", {already});

    EXPECT_EQ(new_year("2025"), "2025");
    EXPECT_EQ(list("%2025%")->rows.size(), 11u) << "not the one off in 2024, nor the one off in 2025";
    EXPECT_EQ(count("SELECT active FROM register_years WHERE register_id = $1 AND year = 2025", {already}),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM register_years WHERE register_id = $1 AND year = 2025", {off}), 0);

    const auto made = register_years();
    // Making 2025 again answers the year and writes nothing.
    EXPECT_EQ(new_year("2025"), "2025");
    EXPECT_EQ(register_years(), made);

    // 2030 needs a 2029 list and "20x5" is no year; both answer empty and write nothing.
    EXPECT_EQ(new_year("2030"), "") << "no list of 2029 to make it from";
    EXPECT_EQ(new_year("20x5"), "");
    EXPECT_EQ(register_years(), made);
}

TEST_F(RegisterList, AnEmptyYearMakesTheCurrentYearOnceThroughTheYearsBetween) {
    // The demo clock is in 2024, whose list exists, so nothing is written.
    EXPECT_EQ(new_year(""), "2024");
    const auto before = register_years();
    EXPECT_EQ(new_year(""), "2024") << "this year's list exists: nothing to do";
    EXPECT_EQ(register_years(), before);

    // Two 366-day steps move the clock into 2026. Both 2025 and 2026 are then made, each carrying
    // all 13 registers.
    move_clock(2 * 366 * 24 * 3600LL);  // 2026
    EXPECT_EQ(new_year(""), "2026");
    EXPECT_EQ(list("%2025%")->rows.size(), 13u);
    EXPECT_EQ(list("%2026%")->rows.size(), 13u);
    const auto made = register_years();
    EXPECT_EQ(new_year(""), "2026");
    EXPECT_EQ(register_years(), made);
    EXPECT_EQ(first("prdok_Saraso_nauji_metai", {num(2), num(0), txt("", 4)}).to_string(), "")
        << "a company without a list gets none";
}

TEST_F(RegisterList, SwitchingOffAndOnForAYear) {
    // Switching off in 2024 is refused with a message because kind 4 has a 2024 document. 2023 has
    // none, so switching off there is "OK".
    const int id = id_of_number(4);  // kind 4 has a document of 2024
    const int free = id_of_number(10);

    const auto refused = switch_activity(-id, "2024");
    ASSERT_EQ(refused->rows.size(), 1u);
    EXPECT_NE(text::length(refused->rows[0][0].to_string()), 2u);
    EXPECT_EQ(switch_activity(-id, "2023")->rows.at(0)[0].to_string(), "OK") << "no documents of 2023";

    // The third argument's text does not stop the switch.
    EXPECT_EQ(switch_activity(-free, "2024", "sugadintas sąrašas")->rows.at(0)[0].to_string(), "OK");
    EXPECT_EQ(list("%2024%")->rows.size(), 12u);
    // The off list gives the ID in [0], "number. name" in [2] and the year in [3].
    const auto off = call("prdok_Saraso_neaktyviu_skaitymas", {num(kDemoCompanyId), txt("2024", 4)});
    ASSERT_EQ(off->rows.size(), 1u);
    EXPECT_EQ(off->rows[0][0].to_long(), free);
    EXPECT_EQ(off->rows[0][2].to_string(), "10. Tarnybinių automobilių naudojimas");
    EXPECT_EQ(off->rows[0][3].to_string(), "2024");

    EXPECT_EQ(switch_activity(free, "2024")->rows.at(0)[0].to_string(), "OK");
    EXPECT_EQ(list("%2024%")->rows.size(), 13u);
    EXPECT_TRUE(
        call("prdok_Saraso_neaktyviu_skaitymas", {num(kDemoCompanyId), txt("2024", 4)})->rows.empty());

    // Unknown IDs, ID 0 and an empty year each answer no rows at all.
    for (int unknown : {999, -999, 0}) EXPECT_TRUE(switch_activity(unknown, "2024")->rows.empty());
    EXPECT_TRUE(switch_activity(-free, "")->rows.empty());
}

// An entry of a register numbered across years counts in the year of its
// date, from 1 January to 31 December.
TEST_F(RegisterList, AnEntryKeepsTheRegisterOnInTheYearOfItsDate) {
    // Register 10 holds no documents, so only the inserted entry decides.
    const int id = id_of_number(10);
    const struct {
        const char* date;
        bool refused;
    } cases[] = {{"2024-01-01", true}, {"2024-12-31", true}, {"2023-12-31", false}, {"2025-01-01", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        sql("INSERT INTO entries (company_id, register_id, registration_date, number_text) VALUES (1, $1, "
            "$2, 'x')",
            {id, c.date});
        EXPECT_EQ(switch_activity(-id, "2024")->rows.at(0)[0].to_string() != "OK", c.refused);
        // The entry is removed and the register switched back on, so each case starts from the
        // same state.
        sql("DELETE FROM entries WHERE register_id = $1", {id});
        EXPECT_EQ(switch_activity(id, "2024")->rows.at(0)[0].to_string(), "OK");
    }
}

}  // namespace
}  // namespace velmora::store::testing
