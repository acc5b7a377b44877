#pragma once
// The procedures of the store by their exact names. The registry runs each
// call in one transaction of its own: a write procedure begins immediately
// (BEGIN IMMEDIATE), a read procedure in a snapshot; the transaction commits
// when the procedure returns and rolls back when it throws, so a failed run
// leaves nothing behind and a retry of the same call is safe. No transaction
// stays open between calls, unless the client opened one around several
// calls (ado::Connection::begin_trans): each call then runs in a savepoint
// of it.
//
// Adding a procedure: write it as a function over Call in a file of
// src/store/procedures/, add it to the registry in that file's add_...
// function, and call that function from system_procedures() (registry.cpp).

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "store/errors.h"
#include "store/procedures/procedure.h"

namespace velmora::store {

// The texts of the statements a procedure's calls may run.
using Statements = std::function<std::vector<std::string>()>;
// The lists one after another.
std::vector<std::string> statements_of(std::initializer_list<std::vector<std::string>> lists);

struct ProcedureEntry {
    Access access;
    std::size_t parameters;  // how many values a call must send
    Procedure run;
    std::size_t optional = 0;  // how many of the last ones a call may leave out
    Statements statements;     // none named: its calls prepare their own as they go
};

class Registry {
  public:
    // A name may be added once. A parameter added later to a procedure comes
    // last and is optional, so that older callers go on sending the rest.
    void add(const std::string& name, Access access, std::size_t parameters, Procedure run,
             std::size_t optional = 0);
    // Names the statements of a procedure added before, for prepare().
    void add_statements(const std::string& name, Statements statements);
    const ProcedureEntry* find(const std::string& name) const;
    std::vector<std::string> names() const;

    // Runs one call in its own transaction. Every failure comes out as an
    // ado::Error (unknown name, wrong number of values, a database failure, a
    // procedure's own refusal).
    std::optional<ado::Rowset> call(Database& db, const std::string& name,
                                    const std::vector<ado::Parameter>& parameters, DateTime now) const;
    // Prepares on `db` the statements of the procedures named (Database::keep)
    // that it does not keep yet, so that their first calls find them ready;
    // nothing runs. An unknown name, or one without statements, is passed by.
    void prepare(Database& db, const std::vector<std::string>& names) const;

  private:
    std::map<std::string, ProcedureEntry> entries_;
};

// Every procedure of the system, built once.
const Registry& system_procedures();

// The procedures of the component's start-up road (startup.cpp).
void add_startup_procedures(Registry& registry);
// The register list (register_list.cpp).
void add_register_list_procedures(Registry& registry);
// The documentation plan (case_plan.cpp).
void add_case_plan_procedures(Registry& registry);
// File registrations and CRM inquiries (attachments.cpp).
void add_attachment_procedures(Registry& registry);
// Employment contracts (contracts.cpp).
void add_contract_procedures(Registry& registry);
// Auxiliary and import lists (auxiliary_lists.cpp).
void add_auxiliary_list_procedures(Registry& registry);
// Number, reservation, delete, clear and years of register entries (register_entries.cpp).
void add_register_entry_procedures(Registry& registry);
// The notes of the imports that run (running_imports.cpp).
void add_running_import_procedures(Registry& registry);
// The entry write (entry_write.cpp).
void add_entry_write_procedure(Registry& registry);
// The year listing and the search (register_search.cpp).
void add_register_search_procedure(Registry& registry);
// Vacationer lines and the vacation import's employees (vacationers.cpp).
void add_vacationer_procedures(Registry& registry);

}  // namespace velmora::store
