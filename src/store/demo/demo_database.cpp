/*
 * Builds a demo store. create_demo_database makes a new store file, applies migrations and fills
 * it, while fill_demo_data and fill_demo_data_when_empty fill an already open database inside one
 * write transaction. write_demo drives a Demo object through a fixed order: company, people,
 * projects and document types, auxiliary lists, plan, registers, register-bound lists, then
 * entries. The order matters because each step looks up IDs that earlier steps stored in Demo's
 * maps. Writer inserts rows with RETURNING id and stamps them all with one moment text, and the
 * constant tables here are the data those steps walk.
 */
#include "store/demo/demo_database.h"

#include <cstdio>
#include <map>
#include <vector>

#include "store/schema/migrations.h"
#include "store/schema/new_store_file.h"
#include "store/values.h"

namespace velmora::store {

namespace {

// Every row written below belongs to this one company, whose id company() also inserts explicitly.
constexpr int kCompany = kDemoCompanyId;
constexpr int kAdmin = 1;  // the employee who "entered" the demo data

// Pairs the target database with one creation moment text, which is written as created_at on the
// rows that carry it, so the demo data shares a single time.
struct Writer {
    Database& db;
    std::string at;

    // Runs an INSERT … RETURNING id through scalar and answers the new row's id as an int.
    int insert(std::string_view sql, const std::vector<Variant>& values) {
        return db.scalar(sql, values).to_long();
    }

    // Adds one item to auxiliary list `list` under the company; a non-zero register_id files it
    // under that register, while 0 marks a company-wide item. Its key is fold_key of the text.
    int aux(int list, const std::string& text, int register_id = 0) {
        return insert(
            "INSERT INTO aux_items (company_id, list_no, register_id, text, text_key, created_by, created_at)"
            " VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING id",
            {kCompany, list, register_id, text, fold_key(text), kAdmin, at});
    }
};

// Dates pass through date_text, so they take the store's date form; day(2025, 1, 2) is the second
// of January 2025.
std::string day(int year, int month, int d) {
    return date_text(DateTime{year, month, d});
}

// Zero-pads to at least three digits, so 1 becomes "001" and 12 becomes "012". As an entry's
// number_text it then begins with the entry's number_main, the form the copy's check expects.
std::string padded(int number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", number);
    return buf;
}

// One demo employee. A true administration puts them in the administracija employee group, and
// position becomes a positions row of its own.
struct Person {
    const char* first_name;
    const char* surname;
    const char* position;
    const char* personal_code;
    const char* birth_date;
    const char* phone;
    const char* email;
    bool administration;
};

// employment_contract reads index 3 directly, so reordering this table changes who the demo
// contract is for.
const Person kPeople[] = {
    {"Jonas", "Jonaitis", "Direktorius", "37001010011", "1970-01-01", "+370 600 10001", "jonas@pavyzdys.lt",
     true},
    {"Ona", "Onaitė", "Vyriausioji buhalterė", "48203150022", "1982-03-15", "+370 600 10002",
     "ona@pavyzdys.lt", false},
    {"Rūta", "Petraitienė", "Personalo specialistė", "48807200033", "1988-07-20", "+370 600 10003",
     "ruta@pavyzdys.lt", true},
    {"Tomas", "Žukauskas", "Vadybininkas", "39111050044", "1991-11-05", "+370 600 10004", "tomas@pavyzdys.lt",
     false},
    {"Giedrius", "Šimkus", "Vairuotojas", "38504250055", "1985-04-25", "+370 600 10005",
     "giedrius@pavyzdys.lt", false},
};

struct RegisterRow {
    int kind;
    const char* name;
    const char* case_index;  // its default case file in the plan
};

// Kinds are also the keys of Demo::registers, so each kind may appear only once; documents() and
// register_lists() look registers up by these kinds.
const RegisterRow kRegisters[] = {
    {1, "Įsakymai veiklos klausimais", "1.1"},
    {2, "Įsakymai personalo klausimais", "2.1"},
    {3, "Įsakymai dėl komandiruočių", "2.2"},
    {4, "Įsakymai dėl atostogų", "2.3"},
    {7, "Gauti dokumentai", "1.2"},
    {8, "Siunčiami dokumentai", "1.3"},
    {10, "Įgaliojimai", "1.4"},
    {32, "Tiekimo sutartys", "3.1"},
    {38, "Vidaus dokumentai", "1.6"},
    {39, "Tarnybinių automobilių naudojimas", "3.2"},
    {40, "Nedarbingumo pažymėjimai", "2.5"},
    {44, "Posėdžių protokolai", "1.5"},
    {60, "Darbo sutartys", "2.4"},
};

struct PlanGroup {
    int number;
    const char* title;
};
const PlanGroup kGroups[] = {{1, "Veiklos organizavimas"}, {2, "Personalo valdymas"}, {3, "Ūkio reikalai"}};

// term must be one of the texts of auxiliary list 22, where plan() looks it up.
struct PlanFile {
    int group;
    int number;
    const char* title;
    const char* term;
};
const PlanFile kFiles[] = {
    {1, 1, "Įsakymai veiklos klausimais", "Nuolat"},
    {1, 2, "Gauti dokumentai", "10 m."},
    {1, 3, "Siunčiami dokumentai", "10 m."},
    {1, 4, "Įgaliojimai", "10 m."},
    {1, 5, "Posėdžių protokolai", "Nuolat"},
    {1, 6, "Vidaus dokumentai", "5 m."},
    {2, 1, "Įsakymai personalo klausimais", "50 m."},
    {2, 2, "Įsakymai dėl komandiruočių", "10 m."},
    {2, 3, "Įsakymai dėl atostogų", "10 m."},
    {2, 4, "Darbo sutartys", "50 m."},
    {2, 5, "Nedarbingumo pažymėjimų registras", "10 m."},
    {3, 1, "Tiekimo sutartys", "10 m."},
    {3, 2, "Automobilių naudojimo dokumentai", "5 m."},
};

// Company-wide auxiliary lists (register 0).
const std::map<int, std::vector<const char*>> kAuxLists = {
    {6, {"/srv/velmora/dokumentai"}},
    {7, {"Vykdyti", "Susipažinti", "Parengti atsakymą"}},
    {8, {"Paštu", "El. paštu", "Per kurjerį", "Įteikta asmeniškai"}},
    {9, {"Bendroji dokumentų saugojimo terminų rodyklė"}},
    {10, {"Škoda", "Toyota", "Volkswagen"}},
    {12, {"Kalendoriniai metai"}},
    {13, {"Rūta Petraitienė"}},
    {18, {"Kasmetinės atostogos", "Nemokamos atostogos", "Mokymosi atostogos", "Tėvystės atostogos"}},
    {22, {"Nuolat", "50 m.", "10 m.", "5 m."}},
    {23, {"Rūta Petraitienė"}},
    {25, {"Valstybinė mokesčių inspekcija", "Valstybinio socialinio draudimo fondo valdyba"}},
    {26, {"UAB „Biuro sprendimai“", "Vilniaus miesto savivaldybės administracija"}},
    {27, {"UAB „Biuro prekės“", "AB „Energijos tiekimas“"}},
    {30, {"DS"}},
    {31, {"Neterminuota darbo sutartis", "Terminuota darbo sutartis"}},
    {33, {"Šalių susitarimu", "Darbuotojo prašymu"}},
    {34, {"Vilnius", "Kaunas", "Klaipėda"}},
    {35, {"smtp.pavyzdys.lt"}},
    {36, {"Neterminuota", "Terminuota"}},
    {37, {"40 val. per savaitę", "20 val. per savaitę"}},
    {38, {"Asmens tapatybės kortelė", "Pasas"}},
    {39, {"Darbo užmokesčio", "Darbo funkcijų"}},
};

// Carries the IDs written so far from step to step: employees by first name, registers by kind,
// auxiliary items by "list:text", and projects in insertion order. Lookups use at(), so asking
// before the step that fills a map throws std::out_of_range.
struct Demo {
    Writer w;
    int year;
    std::map<std::string, int> employees;  // by first name
    std::map<int, int> registers;          // by kind
    std::map<std::string, int> items;      // by "list:text"
    std::vector<int> projects;

    // Keys take the form "list:text"; for example, item(22, "10 m.") reads items["22:10 m."].
    int item(int list, const std::string& text) { return items.at(std::to_string(list) + ":" + text); }

    // The company takes the fixed id kCompany, which every later row refers to.
    void company() {
        w.db.execute(
            "INSERT INTO companies (id, name, code, address, phone1, phone2, email)"
            " VALUES ($1, $2, $3, $4, $5, $6, $7)",
            {kCompany, kDemoCompanyName, "302000001", "Gedimino pr. 1, LT-01103 Vilnius", "+370 5 200 0001",
             "+370 5 200 0002", "info@pavyzdys.lt"});
    }

    // Each person gets a fresh positions row, even when titles are equal, and it is inserted
    // before the employee because position_id needs it. name_key folds the text "first surname".
    void people() {
        std::map<std::string, int> positions;
        for (const Person& p : kPeople) {
            const int position = w.insert(
                "INSERT INTO positions (company_id, text, text_key) VALUES ($1, $2, $3) RETURNING id",
                {kCompany, p.position, fold_key(p.position)});
            const std::string name = std::string(p.first_name) + " " + p.surname;
            const int id = w.insert(
                "INSERT INTO employees (company_id, first_name, surname, name_key, position_id, "
                "personal_code,"
                " birth_date, email, phone1, address, created_by, created_at)"
                " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12) RETURNING id",
                {kCompany, p.first_name, p.surname, fold_key(name), position, p.personal_code, p.birth_date,
                 p.email, p.phone, "Vilnius", kAdmin, w.at});
            employees[p.first_name] = id;
            if (p.administration)
                w.db.execute(
                    "INSERT INTO employee_groups (employee_id, group_name, group_key) VALUES ($1, $2, $3)",
                    {id, "administracija", fold_key("administracija")});
        }
    }

    // Project IDs are kept in order, so projects.at(0) in documents() is the first project listed
    // here; document type IDs are not kept.
    void import_lists() {
        for (const char* text : {"Bendroji veikla", "ES projektas „Skaitmeninimas“", "Biuro remontas"})
            projects.push_back(w.insert(
                "INSERT INTO projects (company_id, text) VALUES ($1, $2) RETURNING id", {kCompany, text}));
        for (const char* text : {"Sutartis", "Sąskaita faktūra", "Raštas", "Įsakymas", "Prašymas"})
            w.insert("INSERT INTO document_types (company_id, text) VALUES ($1, $2) RETURNING id",
                     {kCompany, text});
    }

    void aux_lists() {
        for (const auto& [list, texts] : kAuxLists)
            for (const char* text : texts) items[std::to_string(list) + ":" + text] = w.aux(list, text);
    }

    // Groups and case files, all in this year's plan; answers the files by index.
    std::map<std::string, int> plan() {
        // Groups get the sort key "%03d" and files "%03d.%03d", so file 4 of group 2 sorts as
        // "002.004" and shows the index "2.4".
        std::map<int, int> groups;
        char key[48];
        for (const PlanGroup& g : kGroups) {
            std::snprintf(key, sizeof key, "%03d", g.number);
            groups[g.number] = w.insert(
                "INSERT INTO plan_nodes (company_id, node_kind, number, index_text, title, sort_key, "
                "created_by,"
                " created_at) VALUES ($1, 1, $2, $3, $4, $5, $6, $7) RETURNING id",
                {kCompany, g.number, std::to_string(g.number), g.title, std::string(key), kAdmin, w.at});
        }
        std::map<std::string, int> files;
        // Every file shares one legal act and one responsible person from the auxiliary lists;
        // each file's term comes from list 22 by its own text.
        const int legal_act = item(9, "Bendroji dokumentų saugojimo terminų rodyklė");
        const int responsible = item(23, "Rūta Petraitienė");
        for (const PlanFile& f : kFiles) {
            const std::string index = std::to_string(f.group) + "." + std::to_string(f.number);
            std::snprintf(key, sizeof key, "%03d.%03d", f.group, f.number);
            files[index] = w.insert(
                "INSERT INTO plan_nodes (company_id, node_kind, group_id, index_text, title, term_item_id,"
                " legal_act_item_id, responsible_item_id, sort_key, created_by, created_at)"
                " VALUES ($1, 0, $2, $3, $4, $5, $6, $7, $8, $9, $10) RETURNING id",
                {kCompany, groups.at(f.group), index, f.title, item(22, f.term), legal_act, responsible,
                 std::string(key), kAdmin, w.at});
        }
        // One statement marks every plan_nodes row active for the demo year; CAST fixes the
        // parameter's type as integer.
        w.db.execute(
            "INSERT INTO plan_years (node_id, year, active) SELECT id, CAST($1 AS INTEGER), 1 FROM "
            "plan_nodes",
            {year});
        return files;
    }

    void register_list(const std::map<std::string, int>& files) {
        const int period = item(12, "Kalendoriniai metai");
        const int responsible = item(13, "Rūta Petraitienė");
        // Registers are numbered 1, 2, … in kRegisters order, take their kind as text for
        // identifier, and each gets an active register_years row for the demo year.
        int number = 0;
        for (const RegisterRow& r : kRegisters) {
            const int id = w.insert(
                "INSERT INTO registers (company_id, number, name, identifier, kind, electronic, "
                "period_item_id,"
                " responsible_item_id, linked_case_file_id, created_by, created_at)"
                " VALUES ($1, $2, $3, $4, $5, 1, $6, $7, $8, $9, $10) RETURNING id",
                {kCompany, ++number, r.name, std::to_string(r.kind), r.kind, period, responsible,
                 files.at(r.case_index), kAdmin, w.at});
            registers[r.kind] = id;
            w.db.execute("INSERT INTO register_years (register_id, year, active) VALUES ($1, $2, 1)",
                         {id, year});
        }
    }

    void register_lists() {
        // Lists 1-5 belong to one register.
        const int orders = registers.at(1);
        // These items are keyed by hand as "2:…" and "5:…" to match item(); the list 1 items go
        // under the registers of kinds 10 and 32.
        for (const char* text : {"Nėra", "1 lapas", "2 lapai"})
            items[std::string("2:") + text] = w.aux(2, text, orders);
        for (const char* text : {"Susipažinti visiems", "Skubu"})
            items[std::string("5:") + text] = w.aux(5, text, orders);
        items["1:Atstovauti teisme"] = w.aux(1, "Atstovauti teisme", registers.at(10));
        items["1:Biuro prekių tiekimas"] = w.aux(1, "Biuro prekių tiekimas", registers.at(32));
    }

    // A written entry; `fields` are further column = value pairs of the generic slots.
    int document(int kind, int number, const std::string& date,
                 const std::vector<std::pair<const char*, Variant>>& fields) {
        // modified_by and modified_at reuse $7 and $8, so they equal created_by and created_at;
        // state is always 1.
        std::string columns =
            "company_id, register_id, state, registration_date, number_text, number_year, number_main,"
            " created_by, created_at, modified_by, modified_at";
        std::string places = "$1, $2, 1, $3, $4, $5, $6, $7, $8, $7, $8";
        // number_text is padded(number) and number_year is the demo year, so entry 3 gets the
        // number_text "003".
        std::vector<Variant> values{kCompany, registers.at(kind), date, padded(number), year, number, kAdmin,
                                    w.at};
        // Each extra pair appends its column and the next placeholder; the first extra field is $9
        // because eight values precede it.
        for (const auto& [column, value] : fields) {
            columns += std::string(", ") + column;  // column names come from this file only
            values.push_back(value);
            places += ", $" + std::to_string(values.size());
        }
        return w.insert("INSERT INTO entries (" + columns + ") VALUES (" + places + ") RETURNING id", values);
    }

    // The names of people outside the employee list of an order's two person
    // lists, as the window joins them: none in either.
    static constexpr const char* kNo_outside_people = "$$";

    // Employee IDs are passed as text, joined with ", " where an order lists two people; IDs 2 and
    // 3, for example, give "2, 3".
    void documents() {
        const std::string jonas = std::to_string(employees.at("Jonas"));
        const std::string ona = std::to_string(employees.at("Ona"));
        const std::string ruta = std::to_string(employees.at("Rūta"));
        const std::string tomas = std::to_string(employees.at("Tomas"));

        document(1, 1, day(year, 1, 2),
                 {{"antraste", "Dėl darbo tvarkos taisyklių patvirtinimo"},
                  {"priedo_id", item(2, "1 lapas")},
                  {"pastabos_id", item(5, "Susipažinti visiems")},
                  {"laisvas_irasas", ona + ", " + ruta},
                  {"laisvas_irasas2", jonas},
                  {"tik_vardas", kNo_outside_people}});
        document(1, 2, day(year, 1, 5),
                 {{"antraste", "Dėl metinės inventorizacijos"},
                  {"priedo_id", item(2, "Nėra")},
                  {"laisvas_irasas", ona},
                  {"laisvas_irasas2", jonas},
                  {"tik_vardas", kNo_outside_people}});
        document(1, 3, day(year, 1, 9),
                 {{"antraste", "Dėl atsakingų asmenų paskyrimo"},
                  {"priedo_id", item(2, "Nėra")},
                  {"pastabos_id", item(5, "Skubu")},
                  {"laisvas_irasas", ruta + ", " + tomas},
                  {"laisvas_irasas2", jonas},
                  {"tik_vardas", kNo_outside_people}});
        document(7, 1, day(year, 1, 3),
                 {{"rengejo_id", item(25, "Valstybinė mokesčių inspekcija")},
                  {"prasymo_data", day(year - 1, 12, 28)},
                  {"nedarbingumo_numeris", "R-1234"},
                  {"antraste", "Dėl metinių deklaracijų pateikimo"},
                  {"priedo_id", item(7, "Vykdyti")},
                  {"laisvas_irasas2", ona},
                  {"projekto_id", projects.at(0)}});
        document(8, 1, day(year, 1, 4),
                 {{"gavejo_id", item(26, "UAB „Biuro sprendimai“")},
                  {"antraste", "Dėl sutarties pratęsimo"},
                  {"nedarbingumo_numeris", std::to_string(item(8, "El. paštu"))},
                  {"laisvas_irasas2", ":"},
                  {"projekto_id", projects.at(0)}});

        // The vacation order's entry id is needed for the vacationers row that follows.
        const int order = document(4, 1, day(year, 1, 6),
                                   {{"rengejo_id", item(18, "Kasmetinės atostogos")},
                                    {"nedarbingumo_numeris", ona},
                                    {"laisvas_irasas", "2"}});
        // The leave runs from 2 to 15 February, which is 14 calendar days counted inclusively; the
        // 10 working days are written as a literal.
        w.insert(
            "INSERT INTO vacationers (order_entry_id, company_id, employee_id, request_date, date_from, "
            "date_to,"
            " calendar_days, working_days, created_by, created_at) VALUES ($1, $2, $3, $4, $5, $6, 14, 10, "
            "$7, $8)"
            " RETURNING id",
            {order, kCompany, employees.at("Ona"), day(year, 1, 5), day(year, 2, 2), day(year, 2, 15), kAdmin,
             w.at});

        employment_contract();
    }

    void employment_contract() {
        // The entry comes first because contracts needs its id; the entry's links back to the
        // contract are set by the UPDATE once the contract id exists.
        const int entry =
            document(60, 1, day(year, 1, 2), {{"antrastes_id", item(31, "Neterminuota darbo sutartis")}});
        const Person& p = kPeople[3];
        // Some placeholders repeat: $2 serves both company_id and employer_company_id, and $3
        // serves the contract, in-force and work-start dates. The 21 bound values fill $1 to $21.
        const int contract = w.insert(
            "INSERT INTO contracts (entry_id, company_id, contract_date, index_item_id, contract_number,"
            " employer_company_id, employer_name_code, employer_address, employer_phones, employer_email,"
            " representative_id, employee_id, employee_name, id_doc_type_item_id, id_doc_number,"
            " personal_code_or_birth, employee_address, employee_phones, employee_email, workplace_name,"
            " functions, pay, contract_type_item_id, term_type_item_id, working_time_item_id, in_force_date,"
            " work_start_date, created_by, created_at)"
            " VALUES ($1, $2, $3, $4, '1', $2, $5, $6, $7, $8, $9, $10, $11, $12, 'LT1234567', $13, "
            "'Vilnius',"
            " $14, $15, $16, $17, '2000 Eur', $18, $19, $20, $3, $3, $9, $21) RETURNING id",
            {entry,
             kCompany,
             day(year, 1, 2),
             item(30, "DS"),
             std::string(kDemoCompanyName) + ", 302000001",
             "Gedimino pr. 1, LT-01103 Vilnius",
             "+370 5 200 0001",
             "info@pavyzdys.lt",
             employees.at("Jonas"),
             employees.at("Tomas"),
             std::string(p.first_name) + " " + p.surname,
             item(38, "Asmens tapatybės kortelė"),
             p.personal_code,
             p.phone,
             p.email,
             kDemoCompanyName,
             p.position,
             item(31, "Neterminuota darbo sutartis"),
             item(36, "Neterminuota"),
             item(37, "40 val. per savaitę"),
             w.at});
        // The entry holds what the registration window writes for it: its
        // contract and employee, the employee's code, the work start of the
        // contract and the social-insurance number (upper case, as saved).
        w.db.execute(
            "UPDATE entries SET gavejo_id = $1, pastabos_id = $2, laisvas_irasas = $3, prasymo_data = $4,"
            " tik_vardas = $5 WHERE id = $6",
            {contract, employees.at("Tomas"), p.personal_code, day(year, 1, 2), "TZ1234567", entry});
    }
};

}  // namespace

// A false answer from make_store_file becomes a SqlError that names the path as existing.
// Migrations run inside the callback before the demo rows, because the tables must exist first.
void create_demo_database(const std::string& path, int year) {
    const bool made = make_store_file(path, [year](Database& db) {
        apply_migrations(db);
        fill_demo_data(db, year);
    });
    if (!made) throw SqlError(1, "cannot create database " + path + ": the file exists");
}

namespace {

void write_demo(Database& db, int year) {
    // One moment text is taken here and shared by all rows that are written; the three maps and
    // the vector start empty.
    Demo demo{Writer{db, moment_text(local_now())}, year, {}, {}, {}, {}};
    demo.company();
    demo.people();
    demo.import_lists();
    demo.aux_lists();
    // plan() must run after aux_lists, since it reads lists 9, 22 and 23, and its files feed
    // register_list.
    demo.register_list(demo.plan());
    demo.register_lists();
    demo.documents();
    // Called once, after all inserts, including the companies row written with an explicit id.
    db.driver().settle_identities();
}

}  // namespace

void fill_demo_data(Database& db, int year) {
    // The whole demo commits as one unit; commit is not reached when a step throws.
    Transaction tx(db, Transaction::Kind::Write);
    write_demo(db, year);
    tx.commit();
}

bool fill_demo_data_when_empty(Database& db, int year) {
    // Under the write lock: a second client asking at the same time waits
    // here and then finds the company written.
    Transaction tx(db, Transaction::Kind::Write);
    // Any existing company counts as already filled, whatever else the database holds, and the
    // demo is then not written.
    if (db.scalar("SELECT COUNT(*) FROM companies").to_long() > 0) return false;
    write_demo(db, year);
    tx.commit();
    return true;
}

void create_demo_database(const std::string& path) {
    // Uses the current local year, so the demo entries are dated in the year the file is made.
    create_demo_database(path, local_now().year);
}

}  // namespace velmora::store
