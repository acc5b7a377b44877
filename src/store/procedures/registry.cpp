/*
 * Keeps the store's procedures in a map keyed by exact name and runs them on a Database. add
 * creates an entry; add_statements later attaches the SQL texts that prepare hands to
 * Database::keep. call finds the entry, checks how many values were sent, and runs it either in
 * its own transaction or in a savepoint of the client's open transaction. Every exception a run
 * raises leaves call as an ado::Error. system_procedures fills one registry from each procedure
 * file's add_ function and builds it only once.
 */
#include "store/procedures/registry.h"

#include "store/procedures/failpoint.h"

#include <stdexcept>

namespace velmora::store {

void Registry::add(const std::string& name, Access access, std::size_t parameters, Procedure run,
                   std::size_t optional) {
    // emplace leaves an existing entry untouched and reports false, so a second add under the same
    // name throws instead of replacing the first.
    if (!entries_.emplace(name, ProcedureEntry{access, parameters, std::move(run), optional, {}}).second)
        throw std::logic_error("procedure registered twice: " + name);
}

// Copies the lists in the order given; for example, {a, b} and {c} give a, b, c.
std::vector<std::string> statements_of(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> texts;
    for (const std::vector<std::string>& list : lists) texts.insert(texts.end(), list.begin(), list.end());
    return texts;
}

void Registry::add_statements(const std::string& name, Statements statements) {
    const auto it = entries_.find(name);
    // add_statements must come after add for that name; a later add_statements replaces the
    // earlier list.
    if (it == entries_.end()) throw std::logic_error("statements of an unknown procedure: " + name);
    it->second.statements = std::move(statements);
}

void Registry::prepare(Database& db, const std::vector<std::string>& names) const {
    for (const std::string& name : names)
        if (const ProcedureEntry* entry = find(name); entry && entry->statements)
            for (const std::string& sql : entry->statements()) db.keep(sql);
}

const ProcedureEntry* Registry::find(const std::string& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

std::optional<ado::Rowset> Registry::call(Database& db, const std::string& name,
                                          const std::vector<ado::Parameter>& parameters, DateTime now) const {
    const ProcedureEntry* entry = find(name);
    if (!entry) throw ado::Error(kUnknownProcedure, "Could not find stored procedure '" + name + "'.");
    // With parameters = 2 and optional = 1, a call may send 1 or 2 values: 3 is too many, and 0
    // fails because 0 + 1 < 2.
    if (parameters.size() > entry->parameters || parameters.size() + entry->optional < entry->parameters)
        throw ado::Error(kWrongParameters, "Procedure '" + name + "' expects " +
                                               std::to_string(entry->parameters) + " parameters, " +
                                               std::to_string(parameters.size()) + " were supplied.");
    try {
        // Inside a transaction the client opened, the call runs in a savepoint:
        // a failed call still leaves nothing behind, and the rest commits or
        // rolls back with the client's transaction. A call that succeeds
        // leaves its savepoint standing, released in the same round trip as
        // the next call's is set (or with the transaction): on a server, one
        // round trip a call fewer, an import's many calls in a row.
        if (db.in_transaction()) {
            Driver& driver = db.driver();
            // The flag says whether the previous successful call's savepoint still stands. It is
            // cleared before the script runs, so if the script throws, the flag stays false.
            const bool previous = driver.call_savepoint_stands();
            driver.leave_call_savepoint(false);
            db.execute_script(previous ? "RELEASE procedure_call; SAVEPOINT procedure_call"
                                       : "SAVEPOINT procedure_call");
            try {
                Call call(db, parameters, now);
                std::optional<ado::Rowset> result = entry->run(call);
                // The flag is set only after a successful run, so the next call releases this
                // savepoint first.
                driver.leave_call_savepoint(true);
                if (entry->access == Access::Write) failpoint(name);
                return result;
            } catch (...) {
                // The savepoint is rolled back and released only while a transaction is still
                // open; the exception is rethrown either way.
                if (db.in_transaction())
                    db.execute_script("ROLLBACK TO procedure_call; RELEASE procedure_call");
                throw;
            }
        }
        // A write procedure gets a write transaction and any other procedure a read one; if the
        // run throws, tx is destroyed without commit.
        Transaction tx(db,
                       entry->access == Access::Write ? Transaction::Kind::Write : Transaction::Kind::Read);
        Call call(db, parameters, now);
        std::optional<ado::Rowset> result = entry->run(call);
        tx.commit();
        // failpoint runs only after the commit, and only for write procedures.
        if (entry->access == Access::Write) failpoint(name);
        return result;
    } catch (const ado::Error&) {
        throw;
    } catch (const VariantError& e) {
        throw ado::Error(e.number, name + ": " + e.what());
    } catch (const std::exception& e) {
        throw ado::Error(kProcedureFailed, name + ": " + e.what());
    }
}

const Registry& system_procedures() {
    // The static local runs this lambda once. A name that two add_ functions both register throws
    // here, on the first call.
    static const Registry registry = [] {
        Registry r;
        add_startup_procedures(r);
        add_register_list_procedures(r);
        add_case_plan_procedures(r);
        add_attachment_procedures(r);
        add_contract_procedures(r);
        add_auxiliary_list_procedures(r);
        add_register_entry_procedures(r);
        add_running_import_procedures(r);
        add_entry_write_procedure(r);
        add_register_search_procedure(r);
        add_vacationer_procedures(r);
        return r;
    }();
    return registry;
}

}  // namespace velmora::store
