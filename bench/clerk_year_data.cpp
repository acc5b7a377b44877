#include <string>

#include "clerk_year.h"
#include "store/demo/demo_database.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "store/values.h"

namespace velmora::bench {

namespace {

constexpr int kAppendixTexts = 50;
constexpr int kNotesTexts = 200;

// Adds `count` texts of a register's list and answers the first one's ID.
int add_list_texts(store::Database& db, int register_id, int list, const std::string& stem, int count) {
    store::Statement insert = db.prepare(
        "INSERT INTO aux_items (company_id, list_no, register_id, text, text_key) VALUES ($1, $2, $3, $4, "
        "$5)");
    for (int i = 0; i < count; ++i) {
        const std::string text = stem + " " + std::to_string(i + 1);
        insert.bind_all({store::kDemoCompanyId, list, register_id, text, store::fold_key(text)});
        insert.step();
        insert.reset();
    }
    return db.scalar("SELECT MIN(id) FROM aux_items WHERE list_no = $1 AND text LIKE $2", {list, stem + " %"})
        .to_long();
}

}  // namespace

int give_varied_people_and_texts(const BenchStore& s, int employees) {
    static const char* const first_names[] = {"Jonas",      "Ona",  "Rūta",   "Tomas", "Agnė",
                                              "Žygimantas", "Eglė", "Darius", "Ieva",  "Šarūnas"};
    store::Database db = store::open_database(s.path);
    store::Transaction tx(db, store::Transaction::Kind::Write);
    store::Statement person = db.prepare(
        "INSERT INTO employees (company_id, first_name, surname, name_key) VALUES ($1, $2, $3, $4)");
    for (int i = 0; i < employees; ++i) {
        const std::string first = first_names[i % 10], surname = "Bandinys" + std::to_string(i + 1);
        person.bind_all({store::kDemoCompanyId, first, surname, store::fold_key(first + " " + surname)});
        person.step();
        person.reset();
    }
    const int first = db.scalar("SELECT MIN(id) FROM employees WHERE surname LIKE 'Bandinys%'").to_long();
    const int appendix = add_list_texts(db, s.register_id, 2, "Priedų lapai", kAppendixTexts);
    const int notes = add_list_texts(db, s.register_id, 5, "Pastaba dėl vykdymo", kNotesTexts);
    // Spread over the lists by the record's ID, so that neighbours differ.
    db.execute(
        "UPDATE entries SET"
        " laisvas_irasas = CAST($1 + (id * 37) % $2 AS VARCHAR(11)) || ', ' ||"
        " CAST($1 + (id * 101 + 7) % $2 AS VARCHAR(11)),"
        " laisvas_irasas2 = CAST($1 + (id * 53 + 3) % $2 AS VARCHAR(11)),"
        " priedo_id = $3 + (id * 13) % $4,"
        " pastabos_id = CASE WHEN id % 3 = 0 THEN 0 ELSE $5 + (id * 29) % $6 END"
        " WHERE register_id = $7",
        {first, employees, appendix, kAppendixTexts, notes, kNotesTexts, s.register_id});
    tx.commit();
    return first;
}

}  // namespace velmora::bench
