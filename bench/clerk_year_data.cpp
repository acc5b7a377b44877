#include <random>
#include <string>
#include <vector>

#include "bench_store.h"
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

std::string bench_employee_name(int i) {
    static const char* const first_names[] = {"Jonas",      "Ona",  "Rūta",   "Tomas", "Agnė",
                                              "Žygimantas", "Eglė", "Darius", "Ieva",  "Šarūnas"};
    return std::string(first_names[i % 10]) + " Bandinys" + std::to_string(i + 1);
}

int give_varied_people_and_texts(const BenchStore& s, int employees) {
    store::Database db = store::open_database(s.path);
    return give_varied_people_and_texts(db, s, employees);
}

int give_varied_people_and_texts(store::Database& db, const BenchStore& s, int employees) {
    store::Transaction tx(db, store::Transaction::Kind::Write);
    store::Statement person = db.prepare(
        "INSERT INTO employees (company_id, first_name, surname, name_key) VALUES ($1, $2, $3, $4)");
    for (int i = 0; i < employees; ++i) {
        const std::string name = bench_employee_name(i);
        const std::string first = name.substr(0, name.find(' ')), surname = name.substr(name.find(' ') + 1);
        person.bind_all({store::kDemoCompanyId, first, surname, store::fold_key(first + " " + surname)});
        person.step();
        person.reset();
    }
    const int first = db.scalar("SELECT MIN(id) FROM employees WHERE surname LIKE 'Bandinys%'").to_long();
    const int appendix = add_list_texts(db, s.register_id, 2, "Priedų lapai", kAppendixTexts);
    const int notes = add_list_texts(db, s.register_id, 5, "Pastaba dėl vykdymo", kNotesTexts);
    // People drawn at random for every record, as a real register names them:
    // one to three preparers and one or two recipients, so that nearly every record
    // holds a person list of its own (a year of N records, about N lists).
    std::mt19937 draw(20261216);
    std::uniform_int_distribution<int> anyone(first, first + employees - 1), preparers(1, 3),
        recipients(1, 2);
    // A title goes on past its subject and number by up to twenty words, as
    // clerks write them (the search's patterns still find the same rows).
    static const char* const words[] = {
        "darbuotojų", "skyriaus", "vadovo",  "įsakymo", "pakeitimo",    "UAB",        "„Šviesa“", "sutarties",
        "projekto",   "biudžeto", "tvarkos", "aprašo",  "patvirtinimo", "ataskaitos", "Vilniaus", "Kauno",
        "filialo",    "įrangos",  "pirkimo", "2026",    "metų",         "ketvirčio"};
    std::uniform_int_distribution<int> tail(0, 20), word(0, static_cast<int>(std::size(words)) - 1);
    store::Statement people = db.prepare(
        "UPDATE entries SET laisvas_irasas = $1, laisvas_irasas2 = $2, priedo_id = $3, pastabos_id = $4,"
        " antraste = antraste || $5 WHERE id = $6");
    std::vector<int> ids;
    store::Statement rows = db.prepare("SELECT id FROM entries WHERE register_id = $1 ORDER BY id");
    rows.bind_all({s.register_id});
    while (rows.step()) ids.push_back(rows.column(0).to_long());
    for (const int id : ids) {
        const auto people_list = [&](int n) {
            std::string list;
            for (; n > 0; --n) list += (list.empty() ? "" : ", ") + std::to_string(anyone(draw));
            return list;
        };
        const std::string list = people_list(preparers(draw));
        const std::string to = people_list(recipients(draw));
        std::string more;
        for (int n = tail(draw); n > 0; --n) more += std::string(" ") + words[word(draw)];
        people.bind_all({list, to, appendix + id * 13 % kAppendixTexts,
                         id % 3 == 0 ? 0 : notes + id * 29 % kNotesTexts, more, id});
        people.step();
        people.reset();
    }
    tx.commit();
    return first;
}

}  // namespace velmora::bench
