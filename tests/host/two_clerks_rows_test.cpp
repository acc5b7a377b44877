// Two clerks on one row of the windows beside the registration window: a
// register of the register list, a case file of the plan, an item of an
// auxiliary list (the list editor) and a contract (the contract editor). Each
// clerk works in a host of their own on one store of the run's engine
// (support/test_store.h); the holder opens the row and is held still while the
// other clerk saves or deletes it, then saves or deletes it too. Whoever acted
// first keeps every value: the holder's action writes nothing, the holder is
// told in one message who changed the row and when (or that it was deleted),
// a refused save keeps the typed value in edit mode, and "Atšaukti" shows the
// stored row.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/clerk_race.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace velmora {
namespace {

// A row two clerks can edit, and how a clerk reaches it.
struct Row {
    const char* name;
    const char* table;
    const char* setup;   // SQL an administrator runs first (a row to work on), or ""
    const char* id_sql;  // the row's ID
    const char* open;    // the steps to the row, shown and selected
    const char* form;    // the window that edits it
    const char* field;   // the control typed into
    const char* holder_value;
    const char* other_value;
    const char* stored;  // the field's stored value of live row $1
    const char* also;    // more rows a save could write, for row $1, or ""
    const char* named;   // how the message names the row
    bool feminine;
    const char* noun;  // the row as a subject, capitalised
    // How the other clerk takes the row away: "" for the window's "Trinti".
    // The register list and the plan offer a clerk no delete: a register or
    // case file is switched off for the year, which changes it.
    const char* removal;
};

// A case file of group 3 with the terms, act and person of the one before it.
constexpr const char* kCaseFile =
    "INSERT INTO plan_nodes (company_id, node_kind, group_id, index_text, title, term_item_id, "
    "legal_act_item_id,"
    " responsible_item_id, sort_key) SELECT company_id, 0, group_id, '3.3', 'Archyvo perdavimo aktai',"
    " term_item_id, legal_act_item_id, responsible_item_id, '003.003' FROM plan_nodes WHERE index_text = "
    "'3.2';"
    "INSERT INTO plan_years (node_id, year, active) SELECT id, 2024, 1 FROM plan_nodes WHERE index_text = "
    "'3.3'";

const Row kRows[] = {
    {"Register", "registers", "", "SELECT id FROM registers WHERE number = 2",
     "start 2 NORQ\nchoose frm_reg_Registru_sarasas.lv_Sarasas 2\n", "frm_reg_Registru_sarasas",
     "t_Pavadinimas", "Holder registras", "Other registras",
     "SELECT name FROM registers WHERE id = $1 AND deleted_at = ''",
     "SELECT year, active FROM register_years WHERE register_id = $1 ORDER BY year",
     "Registrą „2. Įsakymai personalo klausimais“", false, "Registras",
     "start 2 NORQ\ntick frm_reg_Registru_sarasas.v_Darbas_su_metais\n"
     "choose frm_reg_Registru_sarasas.lv_Sarasas 2\nclick frm_reg_Registru_sarasas.m_Pasalinti\n"},
    // A case file of no register and no entry, which a clerk may remove from the year.
    {"CaseFile", "plan_nodes", kCaseFile, "SELECT id FROM plan_nodes WHERE index_text = '3.3'",
     "start 0 NORQ\nchoose frm_reg_bylos.lv_Bylu_sarasas 14\n", "frm_reg_bylos", "t_Antraste", "Holder aktai",
     "Other aktai", "SELECT title FROM plan_nodes WHERE id = $1 AND deleted_at = ''",
     "SELECT year, active FROM plan_years WHERE node_id = $1 ORDER BY year", "Bylą „3.3.“", true, "Byla",
     "start 0 NORQ\ntick frm_reg_bylos.v_Darbas_su_metais\nchoose frm_reg_bylos.b_Grupe_metuose 3\n"
     "choose frm_reg_bylos.lv_Bylu_sarasas 3\nclick frm_reg_bylos.m_Pasalinti\n"},
    // An item no register uses, in the list of filling periods.
    {"ListItem", "aux_items",
     "INSERT INTO aux_items (company_id, list_no, register_id, text, text_key)"
     " VALUES (1, 12, 0, 'Ketvirtis', 'KETVIRTIS')",
     "SELECT id FROM aux_items WHERE list_no = 12 AND text_key = 'KETVIRTIS'",
     "start 2 NORQ\nclick frm_reg_Registru_sarasas.m_Redaguoti\nclick "
     "frm_reg_Registru_sarasas.z_Laikotarpis\n"
     "choose frm_reg_Pagalbines.lv_Sarasas 2\n",
     "frm_reg_Pagalbines", "t_Tekstas", "Pusmetis", "Mėnuo", "SELECT text FROM aux_items WHERE id = $1", "",
     "Sąrašo įrašą „Ketvirtis“", false, "Įrašas", ""},
    // The demo's contract, with the workplace address its save requires.
    {"Contract", "contracts", "UPDATE contracts SET workplace_address = 'Gedimino pr. 1, Vilnius'",
     "SELECT id FROM contracts",
     "start 1 NORQ\nchoose frm_reg_Registras.lv_Isklotine 13\nchoose frm_reg_Registras.lv_Sarasas 1\n"
     "click frm_reg_Registras.m_DS_issamiau\n",
     "frm_reg_Darbo_sutartis", "t_DS_atlygis", "3000 Eur", "2500 Eur",
     "SELECT pay FROM contracts WHERE id = $1", "", "Darbo sutartį Nr. 1", true, "Sutartis", ""},
};

enum class Race { DeleteThenSave, SaveThenSave, SaveThenDelete };

struct Case {
    Row row;
    Race race;
};

std::string name_of(const Case& c) {
    static const char* const races[] = {"DeleteThenSave", "SaveThenSave", "SaveThenDelete"};
    return std::string(c.row.name) + "_" + races[static_cast<int>(c.race)];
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
    for (const Row& r : kRows)
        for (Race race : {Race::DeleteThenSave, Race::SaveThenSave, Race::SaveThenDelete})
            if (race != Race::SaveThenDelete || !*r.removal) out.push_back({r, race});
    return out;
}

constexpr int kOtherUser = 2;

struct TwoClerksOnOneRow : ::testing::TestWithParam<Case> {
    testing::TempDir dir;
    testing::TestStore store{2024};
    const Row& row = GetParam().row;
    const int id = [this] {
        store::Database db = store.open();
        if (*row.setup) db.execute_script(row.setup);
        return static_cast<int>(db.scalar(row.id_sql).to_long());
    }();
    const testing::ClerkRace clerks{dir, store, kOtherUser};

    std::string in_form(const char* command, const char* control) const {
        return std::string(command) + " " + row.form + "." + control + "\n";
    }
    // The clerks work in the store's year.
    std::string open() const { return "today 2024-06-15\n" + std::string(row.open); }
    std::string open_for_edit() const { return open() + in_form("click", "m_Redaguoti"); }
    std::string removal() const {
        return *row.removal ? "today 2024-06-15\n" + std::string(row.removal) : open() + remove();
    }
    std::string type_value(const char* value) const {
        const std::string control = std::string(row.form) + "." + row.field;
        return "type " + control + " \"" + value + "\"\nkey " + control + " Tab\n";
    }
    std::string save() const { return in_form("click", "m_Issaugoti"); }
    std::string remove() const { return "answer yes\n" + in_form("click", "m_Trinti"); }
    std::string cancel() const { return in_form("click", "m_Atsaukti"); }
    std::string show_field() const { return "show " + std::string(row.form) + " " + row.field + "\n"; }
    std::string busy() const { return "show " + std::string(row.form) + " m_Atsaukti\n"; }

    // Everything the holder's save or delete could write, as text: the row,
    // its years, the counter every write of a versioned row takes a number
    // from, and the items' use counts.
    std::string rows() const {
        store::Database db = store.open();
        std::string out;
        const auto add = [&](const std::string& sql, std::vector<Variant> values) {
            for (const auto& r : db.query(sql, values).rows) {
                for (const Variant& v : r) out += v.is_null() ? "NULL|" : v.to_string() + "|";
                out += "\n";
            }
        };
        add("SELECT * FROM " + std::string(row.table) + " WHERE id = $1", {id});
        if (*row.also) add(row.also, {id});
        add("SELECT last_version FROM row_versions", {});
        add("SELECT COUNT(*), SUM(popularity) FROM aux_items", {});
        add("SELECT COUNT(*) FROM " + std::string(row.table), {});
        return out;
    }
    std::string stored() const {
        const Variant v = store.open().scalar(row.stored, {id});
        return v.is_empty() ? std::string("(none)") : v.to_string();
    }
    std::string modified_at() const {
        return store.open()
            .scalar("SELECT modified_at FROM " + std::string(row.table) + " WHERE id = $1", {id})
            .to_string();
    }
    std::string shows(const std::string& value) const {
        return std::string(row.field) + ": text \"" + value + "\"";
    }

    std::string race(const std::string& before, const std::string& other, const std::string& after,
                     std::string& other_rows) const {
        return clerks.run(before, busy(), other, after, [&] { other_rows = rows(); });
    }
};

TEST_P(TwoClerksOnOneRow, WhoActedFirstKeepsEveryValueAndTheOtherIsToldWhy) {
    ASSERT_GT(id, 0) << "no " << row.name << " to work on";
    const std::string ji = row.feminine ? "ją" : "jį";
    std::string other_rows;

    if (GetParam().race == Race::DeleteThenSave) {
        const std::string t = race(open_for_edit() + type_value(row.holder_value), removal(),
                                   save() + show_field() + cancel() + show_field(), other_rows);
        EXPECT_EQ(rows(), other_rows) << "the refused save wrote";
        const bool deleted = !*row.removal;
        if (deleted) {
            EXPECT_EQ(stored(), "(none)") << "the deleted row was brought back";
        }
        EXPECT_NE(stored(), row.holder_value);
        const auto shown = testing::ClerkRace::boxes(t);
        ASSERT_EQ(shown.size(), 1u) << t.substr(0, 3000);
        const std::string told = deleted
                                     ? "ištrynė kitas naudotojas. Jūsų pakeitimai neišsaugoti, "
                                     : "pakeitė kitas naudotojas: " + clerks.other_name() + ", " +
                                           modified_at() + ". Jūsų pakeitimai neišsaugoti, jie liko lange.";
        EXPECT_EQ(
            shown[0].rfind(
                "BOX \"Velmora\" \"" + std::string(row.named) + ", kol " + ji + " redagavote, " + told, 0),
            0u)
            << shown[0];
        // Still in edit mode with what was typed.
        EXPECT_NE(t.find(shows(row.holder_value)), std::string::npos) << t.substr(0, 3000);
        return;
    }

    const std::string other = open_for_edit() + type_value(row.other_value) + save();
    const std::string who = clerks.other_name();
    if (GetParam().race == Race::SaveThenSave) {
        const std::string t = race(open_for_edit() + type_value(row.holder_value), other,
                                   save() + show_field() + cancel() + show_field(), other_rows);
        EXPECT_EQ(rows(), other_rows) << "the refused save wrote";
        EXPECT_EQ(stored(), row.other_value);
        const auto shown = testing::ClerkRace::boxes(t);
        ASSERT_EQ(shown.size(), 1u) << t.substr(0, 3000);
        EXPECT_EQ(shown[0].rfind("BOX \"Velmora\" \"" + std::string(row.named) + ", kol " + ji +
                                     " redagavote, pakeitė kitas naudotojas: " + who + ", " + modified_at() +
                                     ". Jūsų pakeitimai neišsaugoti, jie liko lange. Paspaudę „Atšaukti“",
                                 0),
                  0u)
            << shown[0];
        // The typed value stays in edit mode; "Atšaukti" shows the stored one.
        const std::size_t typed = t.find(shows(row.holder_value));
        EXPECT_NE(typed, std::string::npos) << t.substr(0, 3000);
        EXPECT_NE(t.find(shows(row.other_value), typed), std::string::npos) << t.substr(0, 3000);
        return;
    }

    // The holder deletes the row the other clerk saved meanwhile.
    const std::string t = race(open(), other, remove() + show_field(), other_rows);
    EXPECT_EQ(rows(), other_rows) << "the refused delete wrote";
    EXPECT_EQ(stored(), row.other_value);
    const auto shown = testing::ClerkRace::boxes(t);
    ASSERT_EQ(shown.size(), 2u) << t.substr(0, 3000);
    EXPECT_EQ(shown[1].rfind("BOX \"Velmora\" \"" + std::string(row.named) + ", kol " + ji +
                                 " peržiūrėjote, pakeitė kitas naudotojas: " + who + ", " + modified_at() +
                                 ". " + row.noun + (row.feminine ? " neištrinta." : " neištrintas."),
                             0),
              0u)
        << shown[1];
    EXPECT_NE(t.find(shows(row.other_value)), std::string::npos)
        << "the stored row is shown: " << t.substr(0, 3000);
}

INSTANTIATE_TEST_SUITE_P(Rows, TwoClerksOnOneRow, ::testing::ValuesIn(cases()), case_name);

}  // namespace
}  // namespace velmora
