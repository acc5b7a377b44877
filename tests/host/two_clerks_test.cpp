// Two clerks on one record, each in a host of their own on one store (of the
// run's engine, support/test_store.h). The holder opens the record and is held
// still while the other clerk deletes or saves it; then the holder saves or
// deletes. Whoever acted first keeps every value: the holder's action writes
// nothing (the entry, its vacationer lines, its contract, the list items'
// popularity stay as the other clerk left them), the holder is told in one
// message who changed the record and when (or that it was deleted), a refused
// save keeps the typed values in edit mode, and "Baigti" shows the stored
// record, or none.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/clerk_race.h"
#include "registration/kind_numbers.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace velmora {
namespace {

// A record of a register kind and one field a clerk edits in it.
struct Record {
    const char* name;
    int kind;
    int register_row;  // in the side list of registers
    int listing_row;   // of the record in the year's listing
    const char* number;
    const char* field;         // the control typed into
    const char* holder_value;  // what the held clerk types
    const char* other_value;   // what the other clerk types
    const char* stored;        // the stored value, for entry ID $1
};

const Record kRecords[] = {
    {"Order", registration::kVeiklos_isakymai, 1, 2, "1-002", "t_Antraste", "Holder title", "Other title",
     "SELECT antraste FROM entries WHERE id = $1"},
    // The vacation order's line: its end date lives in the vacationer line.
    {"VacationOrder", 4, 4, 1, "4-001", "t_Data_iki(4)", "2024-02-25", "2024-02-20",
     "SELECT date_to FROM vacationers WHERE order_entry_id = $1"},
    {"Contract", registration::kDarbo_sutartys, 13, 1, "13-001", "t_Sodra", "HOLDER1", "OTHER22",
     "SELECT tik_vardas FROM entries WHERE id = $1"},
};

enum class Race { DeleteThenSave, SaveThenSave, SaveThenDelete };

struct Case {
    Record record;
    Race race;
};

std::string name_of(const Case& c) {
    static const char* const races[] = {"DeleteThenSave", "SaveThenSave", "SaveThenDelete"};
    return std::string(c.record.name) + "_" + races[static_cast<int>(c.race)];
}
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return name_of(info.param);
}
// Named in the test's listing, not dumped as bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << name_of(c);
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const Record& r : kRecords)
        for (Race race : {Race::DeleteThenSave, Race::SaveThenSave, Race::SaveThenDelete})
            out.push_back({r, race});
    return out;
}

constexpr const char* kW = "frm_reg_Registras";
constexpr int kOtherUser = 2;

struct TwoClerksOnOneRecord : ::testing::TestWithParam<Case> {
    testing::TempDir dir;
    testing::TestStore store{2024};
    const Record& record = GetParam().record;
    int entry =
        store.open()
            .scalar(
                "SELECT e.id FROM entries e JOIN registers r ON r.id = e.register_id"
                " WHERE r.kind = $1 AND e.number_main = $2 AND e.state = 1",
                {record.kind,
                 std::stoi(std::string(record.number).substr(std::string(record.number).find('-') + 1))})
            .to_long();

    // The record opened in edit mode, from the listing as a clerk picks it.
    std::string open_record() const {
        return "today 2024-06-15\nstart 1 NORQ\nchoose " + std::string(kW) + ".lv_Isklotine " +
               std::to_string(record.register_row) + "\nchoose " + kW + ".lv_Sarasas " +
               std::to_string(record.listing_row) + "\nclick " + kW + ".m_Redaguoti\n";
    }
    std::string type_value(const char* value) const {
        return "type " + std::string(kW) + "." + record.field + " \"" + value + "\"\nkey " + kW + "." +
               record.field + " Tab\n";
    }
    std::string save() const { return "click " + std::string(kW) + ".m_Issaugoti\n"; }
    std::string remove() const { return "answer yes\nclick " + std::string(kW) + ".m_Trinti\n"; }
    std::string show(const std::string& control) const {
        return "show " + std::string(kW) + " " + control + "\n";
    }

    // Everything the record's save or delete could write, as text.
    std::string rows() {
        store::Database db = store.open();
        std::string out;
        const auto add = [&](const std::string& sql) {
            for (const auto& row : db.query(sql, {entry}).rows) {
                for (const Variant& v : row) out += v.is_null() ? "NULL|" : v.to_string() + "|";
                out += "\n";
            }
        };
        add("SELECT * FROM entries WHERE id = $1");
        add("SELECT * FROM vacationers WHERE order_entry_id = $1 ORDER BY id");
        add("SELECT * FROM contracts WHERE entry_id = $1 ORDER BY id");
        add("SELECT SUM(popularity), COUNT(*) FROM aux_items WHERE id <> $1");
        add("SELECT COUNT(*) FROM entries WHERE id <> $1");
        return out;
    }
    std::string stored() {
        const Variant v = store.open().scalar(record.stored, {entry});
        return v.is_empty() ? std::string("(none)") : v.to_string();
    }
    std::string modified_at() {
        return store.open().scalar("SELECT modified_at FROM entries WHERE id = $1", {entry}).to_string();
    }

    // The holder runs `before`, is held still while the other clerk runs
    // `other` whole, then runs `after`. The holder's transcript from `after` on.
    std::string race(const std::string& before, const std::string& other, const std::string& after,
                     std::string& other_rows) {
        const testing::ClerkRace race{dir, store, kOtherUser};
        return race.run(before + show("t_Iraso_numeris"), show("m_Atsaukti"), other, after,
                        [&] { other_rows = rows(); });
    }
    std::string other_name() const { return testing::ClerkRace{dir, store, kOtherUser}.other_name(); }
    static std::vector<std::string> boxes(const std::string& t) { return testing::ClerkRace::boxes(t); }
};

TEST_P(TwoClerksOnOneRecord, WhoActedFirstKeepsEveryValueAndTheOtherIsToldWhy) {
    const Race race_kind = GetParam().race;
    const std::string changed = "BOX \"Velmora\" \"Įrašą " + std::string(record.number);
    std::string other_rows;

    if (race_kind == Race::DeleteThenSave) {
        const std::string after = save() + show(record.field) + show("m_Atsaukti") + "click " + kW +
                                  ".m_Atsaukti\n" + show("lv_Sarasas");
        const std::string t = race(open_record() + type_value(record.holder_value), open_record() + remove(),
                                   after, other_rows);
        EXPECT_EQ(rows(), other_rows) << "the refused save wrote";
        EXPECT_EQ(store.open().scalar("SELECT COUNT(*) FROM entries WHERE id = $1", {entry}).to_long(), 0)
            << "the deleted record was brought back";
        const auto shown = boxes(t);
        ASSERT_EQ(shown.size(), 1u) << t.substr(0, 3000);
        EXPECT_EQ(shown[0].rfind(changed + ", kol jį redagavote, ištrynė kitas naudotojas. Jūsų pakeitimai "
                                           "neišsaugoti, įrašas nesugrąžintas.",
                                 0),
                  0u)
            << shown[0];
        // Still in edit mode with what was typed; after "Baigti" the record is gone from the listing.
        EXPECT_NE(t.find(std::string(record.field) + ": text \"" + record.holder_value + "\"\n"),
                  std::string::npos)
            << t.substr(0, 3000);
        EXPECT_NE(t.find("m_Atsaukti: button \"Baigti\"\n"), std::string::npos) << t.substr(0, 3000);
        const std::string listing = t.substr(t.find("> show frm_reg_Registras lv_Sarasas"));
        EXPECT_EQ(listing.find(std::string(" | ") + record.number + " | "), std::string::npos) << listing;
        return;
    }

    const std::string other = open_record() + type_value(record.other_value) + save();
    if (race_kind == Race::SaveThenSave) {
        const std::string after = save() + show(record.field) + show("m_Atsaukti") + "click " + kW +
                                  ".m_Atsaukti\n" + show(record.field);
        const std::string t = race(open_record() + type_value(record.holder_value), other, after, other_rows);
        EXPECT_EQ(rows(), other_rows) << "the refused save wrote";
        EXPECT_EQ(stored(), record.other_value);
        const auto shown = boxes(t);
        ASSERT_EQ(shown.size(), 1u) << t.substr(0, 3000);
        EXPECT_EQ(shown[0].rfind(changed + ", kol jį redagavote, pakeitė kitas naudotojas: " + other_name() +
                                     ", " + modified_at() + ". Jūsų pakeitimai neišsaugoti, jie liko lange.",
                                 0),
                  0u)
            << shown[0];
        // The typed value stays in edit mode; "Baigti" shows the stored one.
        const std::size_t typed =
            t.find(std::string(record.field) + ": text \"" + record.holder_value + "\"\n");
        EXPECT_NE(typed, std::string::npos) << t.substr(0, 3000);
        EXPECT_NE(t.find("m_Atsaukti: button \"Baigti\"\n"), std::string::npos) << t.substr(0, 3000);
        EXPECT_NE(t.find(std::string(record.field) + ": text \"" + record.other_value + "\"", typed),
                  std::string::npos)
            << t.substr(0, 3000);
        return;
    }

    // The holder deletes the record the other clerk saved meanwhile.
    const std::string after = remove() + show(record.field);
    const std::string t = race(open_record(), other, after, other_rows);
    EXPECT_EQ(rows(), other_rows) << "the refused delete wrote";
    EXPECT_EQ(stored(), record.other_value);
    const auto shown = boxes(t);
    ASSERT_EQ(shown.size(), 2u) << t.substr(0, 3000);
    EXPECT_EQ(shown[1].rfind(changed + ", kol jį peržiūrėjote, pakeitė kitas naudotojas: " + other_name() +
                                 ", " + modified_at() + ". Įrašas neištrintas.",
                             0),
              0u)
        << shown[1];
    EXPECT_NE(t.find(std::string(record.field) + ": text \"" + record.other_value + "\""), std::string::npos)
        << "the stored record is shown: " << t.substr(0, 3000);
}

INSTANTIATE_TEST_SUITE_P(Records, TwoClerksOnOneRecord, ::testing::ValuesIn(cases()), case_name);

}  // namespace
}  // namespace velmora
