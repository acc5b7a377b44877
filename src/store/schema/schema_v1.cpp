// The first schema: every entity the procedures read and write.
//
// Conventions (kept by every later migration too):
// - {{id}} is the dialect's never-reused identity key (an ID handed to a
//   client, such as a reserved entry ID, must never come back for another row).
// - company_id is the partition key of the data and may be 0; it is not a
//   foreign key, since the companies are kept by the suite.
// - Flags are INTEGER 1/0; dates are ISO texts "yyyy-mm-dd" (VARCHAR(10));
//   moments are "yyyy-mm-dd hh:mm:ss" (VARCHAR(19)), server local time.
// - An item reference with no item is 0, not NULL, so that unique keys over
//   it hold (NULLs never collide).
// - text_key / name_key columns hold the text trimmed and case-folded with the
//   Lithuanian letters (store/values.h fold_key); matching compares them.
// - Audit: created_by/modified_by are employee IDs (the procedures'
//   @Modifikatoriaus_ID_l), created_at/modified_at moments.

#include "store/schema/migrations.h"

namespace velmora::store::schema {

// The script of migration 1 in migrations.cpp, held in a raw string literal with the sql
// delimiter, so quotes, semicolons and SQL comments pass unescaped. apply_migrations runs it on
// both engines with no engine-only script: it passes through db.driver().schema_script before
// db.execute_script, inside the write transaction that also adds its store_migrations row. Its
// CREATE statements carry no IF NOT EXISTS, so it can run only on a database holding none of these
// tables; apply_migrations skips it once the ledger reaches version 1.
extern const char* const kSchemaV1 = R"sql(
CREATE TABLE companies (
    id {{id}},
    name VARCHAR(250) NOT NULL DEFAULT '',
    code VARCHAR(50) NOT NULL DEFAULT '',
    address VARCHAR(300) NOT NULL DEFAULT '',
    phone1 VARCHAR(50) NOT NULL DEFAULT '',
    phone2 VARCHAR(50) NOT NULL DEFAULT '',
    email VARCHAR(100) NOT NULL DEFAULT '',
    popularity INTEGER NOT NULL DEFAULT 0
);

-- Import lists kept by the suite: positions (19), projects (24, counted as 22),
-- document types (29).
CREATE TABLE positions (
    id {{id}},
    company_id INTEGER NOT NULL,
    text VARCHAR(255) NOT NULL,
    text_key VARCHAR(255) NOT NULL,
    popularity INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX positions_company ON positions (company_id, text_key);

CREATE TABLE projects (
    id {{id}},
    company_id INTEGER NOT NULL,
    text VARCHAR(255) NOT NULL,
    popularity INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX projects_company ON projects (company_id);

CREATE TABLE document_types (
    id {{id}},
    company_id INTEGER NOT NULL,
    text VARCHAR(255) NOT NULL,
    popularity INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX document_types_company ON document_types (company_id);

-- Employees (import list 17). name_key = fold_key(first_name + " " + surname),
-- the key of the vacationer import's find-or-add; two people may share it.
CREATE TABLE employees (
    id {{id}},
    company_id INTEGER NOT NULL,
    first_name VARCHAR(250) NOT NULL DEFAULT '',
    surname VARCHAR(250) NOT NULL DEFAULT '',
    name_key VARCHAR(501) NOT NULL DEFAULT '',
    position_id INTEGER NOT NULL DEFAULT 0,
    further_text VARCHAR(255) NOT NULL DEFAULT '',
    personal_code VARCHAR(11) NOT NULL DEFAULT '',
    birth_date VARCHAR(10) NOT NULL DEFAULT '',
    email VARCHAR(100) NOT NULL DEFAULT '',
    phone1 VARCHAR(50) NOT NULL DEFAULT '',
    phone2 VARCHAR(50) NOT NULL DEFAULT '',
    address VARCHAR(300) NOT NULL DEFAULT '',
    active INTEGER NOT NULL DEFAULT 1,
    popularity INTEGER NOT NULL DEFAULT 0,
    created_by INTEGER NOT NULL DEFAULT 0,
    created_at VARCHAR(19) NOT NULL DEFAULT ''
);
CREATE INDEX employees_company ON employees (company_id, name_key);

-- Group membership of employees ("administracija").
CREATE TABLE employee_groups (
    employee_id INTEGER NOT NULL REFERENCES employees (id) ON DELETE CASCADE,
    group_name VARCHAR(100) NOT NULL,
    group_key VARCHAR(100) NOT NULL,
    PRIMARY KEY (employee_id, group_key)
);

-- Items of the numbered auxiliary lists (0..40). register_id is the register
-- for lists 1-5 and 0 for every other list.
CREATE TABLE aux_items (
    id {{id}},
    company_id INTEGER NOT NULL,
    list_no INTEGER NOT NULL,
    register_id INTEGER NOT NULL DEFAULT 0,
    text VARCHAR(255) NOT NULL,
    text_key VARCHAR(255) NOT NULL,
    alternative_id INTEGER NOT NULL DEFAULT 0,
    popularity INTEGER NOT NULL DEFAULT 0,
    created_by INTEGER NOT NULL DEFAULT 0,
    created_at VARCHAR(19) NOT NULL DEFAULT '',
    modified_by INTEGER NOT NULL DEFAULT 0,
    modified_at VARCHAR(19) NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX aux_items_text ON aux_items (company_id, list_no, register_id, text_key);

-- The register list. number is the entry's number in the year's list (also the
-- prefix of its record numbers); kind = the numeric value of identifier, the
-- register kind of an electronic register (0 when the identifier has none).
-- linked_case_file_id is the register's default case file (plan_nodes.id, 0).
CREATE TABLE registers (
    id {{id}},
    company_id INTEGER NOT NULL,
    number INTEGER NOT NULL,
    name VARCHAR(250) NOT NULL DEFAULT '',
    identifier VARCHAR(10) NOT NULL DEFAULT '',
    kind INTEGER NOT NULL DEFAULT 0,
    electronic INTEGER NOT NULL DEFAULT 0,
    period_item_id INTEGER NOT NULL DEFAULT 0,
    responsible_item_id INTEGER NOT NULL DEFAULT 0,
    notes VARCHAR(255) NOT NULL DEFAULT '',
    linked_case_file_id INTEGER NOT NULL DEFAULT 0,
    popularity INTEGER NOT NULL DEFAULT 0,
    created_by INTEGER NOT NULL DEFAULT 0,
    created_at VARCHAR(19) NOT NULL DEFAULT '',
    modified_by INTEGER NOT NULL DEFAULT 0,
    modified_at VARCHAR(19) NOT NULL DEFAULT ''
);
CREATE INDEX registers_company ON registers (company_id, number);

-- The years of a register-list entry: active 1 = on in that year, 0 =
-- switched off in it. One row per (register, year).
CREATE TABLE register_years (
    register_id INTEGER NOT NULL REFERENCES registers (id) ON DELETE CASCADE,
    year INTEGER NOT NULL,
    active INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (register_id, year)
);
CREATE INDEX register_years_year ON register_years (year, active);

-- Register entries (documents), one generic row for every register kind; the
-- columns from antrastes_id on are the generic slots of the entry write, whose
-- meaning depends on the kind.
-- state: 0 a reservation (placeholder whose ID the client holds), 1 written.
-- The number: number_year/number_main/number_sub are the numeric form of
-- number_text within the register's numbering ("015/2-01.02" in 2024 is
-- 2024/15/2); number_main 0 means a number outside the numbering (free form,
-- imported as is), which no key guards. The unique key guards every number
-- given out, written or reserved alike.
CREATE TABLE entries (
    id {{id}},
    company_id INTEGER NOT NULL,
    register_id INTEGER NOT NULL REFERENCES registers (id),
    state INTEGER NOT NULL DEFAULT 1,
    registration_date VARCHAR(10) NOT NULL DEFAULT '',
    number_text VARCHAR(100) NOT NULL DEFAULT '',
    number_year INTEGER NOT NULL DEFAULT 0,
    number_main INTEGER NOT NULL DEFAULT 0,
    number_sub INTEGER NOT NULL DEFAULT 0,
    number_flags INTEGER NOT NULL DEFAULT 0,
    supply_flag INTEGER NOT NULL DEFAULT 0,
    reserved_by INTEGER NOT NULL DEFAULT 0,
    reserved_at VARCHAR(19) NOT NULL DEFAULT '',
    antrastes_id INTEGER NOT NULL DEFAULT 0,
    priedo_id INTEGER NOT NULL DEFAULT 0,
    rengejo_id INTEGER NOT NULL DEFAULT 0,
    gavejo_id INTEGER NOT NULL DEFAULT 0,
    pastabos_id INTEGER NOT NULL DEFAULT 0,
    attachment_paths VARCHAR(1000) NOT NULL DEFAULT '',
    prasymo_data VARCHAR(10) NOT NULL DEFAULT '',
    data_nuo VARCHAR(10) NOT NULL DEFAULT '',
    data_iki VARCHAR(10) NOT NULL DEFAULT '',
    nedarbingumo_numeris VARCHAR(1000) NOT NULL DEFAULT '',
    gavejas_darbuotojas INTEGER NOT NULL DEFAULT 0,
    laisvas_irasas VARCHAR(1000) NOT NULL DEFAULT '',
    laisvas_irasas2 VARCHAR(1000) NOT NULL DEFAULT '',
    antraste VARCHAR(250) NOT NULL DEFAULT '',
    projekto_id INTEGER NOT NULL DEFAULT 0,
    ftp_file_ids VARCHAR(1000) NOT NULL DEFAULT '',
    tik_vardas VARCHAR(250) NOT NULL DEFAULT '',
    ds_salygos VARCHAR(1000) NOT NULL DEFAULT '',
    ds_isipareigojimai VARCHAR(1000) NOT NULL DEFAULT '',
    pasirasymo_data VARCHAR(10) NOT NULL DEFAULT '',
    antras_egz_gautas VARCHAR(10) NOT NULL DEFAULT '',
    created_by INTEGER NOT NULL DEFAULT 0,
    created_at VARCHAR(19) NOT NULL DEFAULT '',
    modified_by INTEGER NOT NULL DEFAULT 0,
    modified_at VARCHAR(19) NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX entries_number ON entries (register_id, number_year, number_main, number_sub)
    WHERE number_main > 0;
CREATE INDEX entries_register_date ON entries (register_id, state, registration_date);
CREATE INDEX entries_reserved ON entries (state, reserved_at);

-- Vacationer lines of a vacation order (an entry of kind 4).
CREATE TABLE vacationers (
    id {{id}},
    order_entry_id INTEGER NOT NULL REFERENCES entries (id) ON DELETE CASCADE,
    company_id INTEGER NOT NULL,
    employee_id INTEGER NOT NULL DEFAULT 0,
    position_text VARCHAR(250) NOT NULL DEFAULT '',
    request_date VARCHAR(10) NOT NULL DEFAULT '',
    date_from VARCHAR(10) NOT NULL DEFAULT '',
    date_to VARCHAR(10) NOT NULL DEFAULT '',
    calendar_days INTEGER NOT NULL DEFAULT 0,
    working_days INTEGER NOT NULL DEFAULT 0,
    vacation_type_id INTEGER NOT NULL DEFAULT 0,
    created_by INTEGER NOT NULL DEFAULT 0,
    created_at VARCHAR(19) NOT NULL DEFAULT '',
    modified_by INTEGER NOT NULL DEFAULT 0,
    modified_at VARCHAR(19) NOT NULL DEFAULT ''
);
CREATE INDEX vacationers_order ON vacationers (order_entry_id);

-- Files uploaded to the FTP server and registered under an entry. entry_id is
-- not a foreign key: a file may be registered under a reservation that was
-- later released; the entry's ftp_file_ids is the authoritative link.
CREATE TABLE file_registrations (
    id {{id}},
    stored_name VARCHAR(255) NOT NULL,
    entry_id INTEGER NOT NULL DEFAULT 0,
    document_type_id INTEGER NOT NULL DEFAULT 0,
    original_name VARCHAR(255) NOT NULL DEFAULT '',
    inquiry_id INTEGER NOT NULL DEFAULT 0,
    created_by INTEGER NOT NULL DEFAULT 0,
    created_at VARCHAR(19) NOT NULL DEFAULT ''
);
CREATE INDEX file_registrations_entry ON file_registrations (entry_id);

-- Inquiries handed to the CRM component.
CREATE TABLE crm_inquiries (
    id {{id}},
    entry_id INTEGER NOT NULL DEFAULT 0,
    inquiry_date VARCHAR(10) NOT NULL DEFAULT '',
    client_pattern VARCHAR(255) NOT NULL DEFAULT '',
    employee_id INTEGER NOT NULL DEFAULT 0,
    inquiry_flag INTEGER NOT NULL DEFAULT 0,
    created_at VARCHAR(19) NOT NULL DEFAULT ''
);

-- The documentation plan: groups (node_kind 1) and case files (0, or -1 for a
-- file without an index of its own). group_id is the file's group (0 for a
-- group); number is a group's number 1..99; index_text "12" for a group,
-- "12.5" or "12.5.1" for a file, the group number alone for a file without
-- index; sort_key sorts as text in index order ("012.005.001").
-- Groups and indexed files are unique by index per company; files without
-- index are not.
CREATE TABLE plan_nodes (
    id {{id}},
    company_id INTEGER NOT NULL,
    node_kind INTEGER NOT NULL,
    group_id INTEGER NOT NULL DEFAULT 0,
    number INTEGER NOT NULL DEFAULT 0,
    index_text VARCHAR(10) NOT NULL DEFAULT '',
    title VARCHAR(250) NOT NULL DEFAULT '',
    term_item_id INTEGER NOT NULL DEFAULT 0,
    legal_act_item_id INTEGER NOT NULL DEFAULT 0,
    responsible_item_id INTEGER NOT NULL DEFAULT 0,
    sort_key VARCHAR(40) NOT NULL DEFAULT '',
    popularity INTEGER NOT NULL DEFAULT 0,
    created_by INTEGER NOT NULL DEFAULT 0,
    created_at VARCHAR(19) NOT NULL DEFAULT '',
    modified_by INTEGER NOT NULL DEFAULT 0,
    modified_at VARCHAR(19) NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX plan_nodes_index ON plan_nodes (company_id, node_kind, index_text) WHERE node_kind >= 0;
CREATE INDEX plan_nodes_group ON plan_nodes (company_id, group_id, sort_key);

-- The years of a group or case file: active 1 = in that year's plan, 0 =
-- removed from it.
CREATE TABLE plan_years (
    node_id INTEGER NOT NULL REFERENCES plan_nodes (id) ON DELETE CASCADE,
    year INTEGER NOT NULL,
    active INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (node_id, year)
);
CREATE INDEX plan_years_year ON plan_years (year, active);

-- Employment contracts, one per entry of a kind-60 register (entry_id; not a
-- foreign key, the editor may save a contract before its entry exists). The
-- *_item_id columns are items of the auxiliary lists named beside them.
CREATE TABLE contracts (
    id {{id}},
    entry_id INTEGER NOT NULL DEFAULT 0,
    company_id INTEGER NOT NULL DEFAULT 0,
    contract_date VARCHAR(10) NOT NULL DEFAULT '',
    index_item_id INTEGER NOT NULL DEFAULT 0,              -- list 30
    contract_number VARCHAR(10) NOT NULL DEFAULT '',
    employer_company_id INTEGER NOT NULL DEFAULT 0,
    employer_name_code VARCHAR(300) NOT NULL DEFAULT '',
    employer_address VARCHAR(300) NOT NULL DEFAULT '',
    employer_phones VARCHAR(300) NOT NULL DEFAULT '',
    employer_email VARCHAR(300) NOT NULL DEFAULT '',
    representative_id INTEGER NOT NULL DEFAULT 0,
    employee_id INTEGER NOT NULL DEFAULT 0,
    employee_name VARCHAR(300) NOT NULL DEFAULT '',
    id_doc_type_item_id INTEGER NOT NULL DEFAULT 0,        -- list 38
    id_doc_number VARCHAR(300) NOT NULL DEFAULT '',
    personal_code_or_birth VARCHAR(11) NOT NULL DEFAULT '',
    employee_address VARCHAR(300) NOT NULL DEFAULT '',
    employee_phones VARCHAR(300) NOT NULL DEFAULT '',
    employee_email VARCHAR(300) NOT NULL DEFAULT '',
    workplace_id INTEGER NOT NULL DEFAULT 0,
    workplace_name VARCHAR(300) NOT NULL DEFAULT '',
    workplace_address VARCHAR(300) NOT NULL DEFAULT '',
    functions VARCHAR(300) NOT NULL DEFAULT '',
    pay VARCHAR(300) NOT NULL DEFAULT '',
    contract_type_item_id INTEGER NOT NULL DEFAULT 0,      -- list 31
    term_type_item_id INTEGER NOT NULL DEFAULT 0,          -- list 36
    term_text VARCHAR(300) NOT NULL DEFAULT '',
    working_time_item_id INTEGER NOT NULL DEFAULT 0,       -- list 37
    agreement_item_id INTEGER NOT NULL DEFAULT 0,          -- list 39
    conditions_text VARCHAR(300) NOT NULL DEFAULT '',
    employer_obligations VARCHAR(300) NOT NULL DEFAULT '',
    employee_obligations VARCHAR(300) NOT NULL DEFAULT '',
    in_force_date VARCHAR(10) NOT NULL DEFAULT '',
    work_start_date VARCHAR(10) NOT NULL DEFAULT '',
    end_date VARCHAR(10) NOT NULL DEFAULT '',
    termination_item_id INTEGER NOT NULL DEFAULT 0,        -- list 33
    created_by INTEGER NOT NULL DEFAULT 0,
    created_at VARCHAR(19) NOT NULL DEFAULT '',
    modified_by INTEGER NOT NULL DEFAULT 0,
    modified_at VARCHAR(19) NOT NULL DEFAULT ''
);
CREATE INDEX contracts_entry ON contracts (entry_id);
)sql";

}  // namespace velmora::store::schema
