/*
 * Copies one store into an empty one, table by table, after refusing in four cases: a source that
 * is no store of this program, a source newer than this program, a source whose entries the
 * target's form would reject, and a target that already holds data. copy_store reads under one
 * read transaction on the source and writes under one write transaction on the target. It walks
 * kTables in order, and copy_table streams each table through an insert built from the source's
 * own columns. Row counts are checked per table, identity counters are moved past the source's
 * IDs, and search is rebuilt before the single commit.
 */
#include "store/copy/store_copy.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "store/schema/entry_forms.h"
#include "store/schema/migrations.h"

namespace velmora::store {

namespace {

// Parents precede the tables that name them. The optional fifth field is the schema version that
// made the table, so row_versions, which the schema seeds, is copied only from sources at version
// 5 or later.
constexpr std::array<CopiedTable, 18> kTables{{
    {"companies", "id", true, false},
    {"positions", "id", true, false},
    {"projects", "id", true, false},
    {"document_types", "id", true, false},
    {"employees", "id", true, false},
    {"employee_groups", "employee_id, group_key", false, false},
    {"aux_items", "id", true, false},
    {"registers", "id", true, false},
    {"register_years", "register_id, year", false, false},
    {"plan_nodes", "id", true, false},
    {"plan_years", "node_id, year", false, false},
    {"entries", "id", true, false},
    {"vacationers", "id", true, false},
    {"file_registrations", "id", true, false},
    {"crm_inquiries", "id", true, false},
    {"contracts", "id", true, false},
    {"row_versions", "id", false, true, 5},
    {"running_imports", "id", true, false, 13},
}};

long long count_rows(Database& db, const CopiedTable& t) {
    return static_cast<long long>(db.scalar("SELECT COUNT(*) FROM " + std::string(t.name)).to_double());
}

// The source's schema version, which this program must know.
int source_version(Database& from) {
    // Version 0 means no schema of this program; a version above latest_schema_version() is
    // refused as coming from a newer program.
    const int version = schema_version(from);
    if (version == 0)
        throw CopyRefused("duomenų bazėje " + from.path() +
                          " nėra šios programos duomenų: nėra ko kopijuoti");
    if (version > latest_schema_version())
        throw CopyRefused("duomenų bazė " + from.path() + " yra naujesnės programos (schemos versija " +
                          std::to_string(version) + ", o ši programa žino iki " +
                          std::to_string(latest_schema_version()) + "): kopijuokite ją naujesne programa");
    return version;
}

// The form an entry breaks, in the words of whoever mends it; empty when none.
std::string broken_form(const ado::Rowset& r, std::size_t i) {
    // Columns follow the query in refuse_broken_forms: 2 is the date, 3 the number text, 4 the
    // main number, and 5 and 6 the 0/1 flags. Both faults may show, joined by "; ", and a
    // number_main of 7 gives the example "007".
    const auto& row = r.rows[i];
    std::string what;
    if (row[5].to_long() != 0)
        what = "registracijos data „" + row[2].to_string() + "“ turi būti parašyta YYYY-MM-DD";
    if (row[6].to_long() != 0) {
        char example[16];
        std::snprintf(example, sizeof example, "%03d", static_cast<int>(row[4].to_long()));
        what += (what.empty() ? "" : "; ") + std::string("numerio tekstas „") + row[3].to_string() +
                "“ turi prasidėti įrašo numeriu " + row[4].to_string() + " (pvz. „" + example + "“)";
    }
    return what;
}

// Entries of the source that the target's form would refuse (rows written
// into the source before it kept the form, or by an engine that read it
// otherwise): each is named, with what to mend, before anything is written.
void refuse_broken_forms(Database& from) {
    const EntryFormChecks checks = entry_form_checks(from.engine());
    // Each check is an SQL condition for the source's engine, parenthesised so it nests inside
    // CASE WHEN and inside the OR of the WHERE clause.
    const std::string date = "(" + std::string(checks.date_broken) + ")";
    const std::string number = "(" + std::string(checks.number_broken) + ")";
    const ado::Rowset r = from.query(
        "SELECT id, (SELECT name FROM registers WHERE registers.id = entries.register_id), registration_date,"
        " number_text, number_main, CASE WHEN " +
        date + " THEN 1 ELSE 0 END, CASE WHEN " + number + " THEN 1 ELSE 0 END FROM entries WHERE " + date +
        " OR " + number + " ORDER BY id");
    // With no offending entry the copy goes on; otherwise every offending entry, in ID order, goes
    // into one CopyRefused, so all of them are named at once.
    if (r.rows.empty()) return;
    std::string told = "iš " + from.path() +
                       " nieko nenukopijuota: šių įrašų forma netinka duomenų bazei, į kurią kopijuojama (iš "
                       "viso " +
                       std::to_string(r.rows.size()) + "); pataisykite juos ir kopijuokite iš naujo:";
    for (std::size_t i = 0; i < r.rows.size(); ++i)
        told += "\n  įrašas " + r.rows[i][0].to_string() + " (registras „" + r.rows[i][1].to_string() +
                "“): " + broken_form(r, i);
    throw CopyRefused(told +
                      "\nTaisykite lentelės entries stulpelius registration_date ir number_text "
                      "šaltinyje (failo duomenų bazėje sqlite3 įrankiu, serveryje psql).");
}

void refuse_when_holding_data(Database& to) {
    // Seeded tables are skipped because the schema fills them itself; a row in any other copied
    // table means the target is not empty.
    for (const CopiedTable& t : kTables)
        if (!t.seeded && count_rows(to, t) > 0)
            throw CopyRefused("duomenų bazėje " + to.path() + " jau yra duomenų (lentelė " +
                              std::string(t.name) + "): kopijuojama tik į tuščią");
}

// "INSERT INTO t (a, b) VALUES ($1, $2)" over the source's columns.
std::string insert_text(std::string_view table, const std::vector<std::string>& columns) {
    std::string names, values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + columns[i];
        values += (i ? ", $" : "$") + std::to_string(i + 1);
    }
    return "INSERT INTO " + std::string(table) + " (" + names + ") VALUES (" + values + ")";
}

// Copies one table's rows; answers how many, and the highest ID among them.
std::pair<long long, long long> copy_table(Database& from, Database& to, const CopiedTable& t,
                                           long long total,
                                           const std::function<void(const CopyProgress&)>& progress) {
    // Rows the schema wrote are removed first, so the source's rows replace them instead of
    // colliding with them.
    if (t.seeded) to.execute("DELETE FROM " + std::string(t.name));
    Statement read = from.prepare("SELECT * FROM " + std::string(t.name) + " ORDER BY " + std::string(t.key));
    read.read_row_by_row();
    std::optional<Statement> write;
    int id_column = -1;
    std::vector<Variant> row;
    long long copied = 0, highest = 0;
    while (read.step()) {
        // The insert is prepared at the first row, from the column names the read reports, so an
        // empty table prepares none. A column named "id" is tracked to find the highest ID.
        if (!write) {
            std::vector<std::string> columns;
            for (int c = 0; c < read.column_count(); ++c) {
                columns.push_back(read.column_name(c));
                if (columns.back() == "id") id_column = c;
            }
            write.emplace(to.prepare(insert_text(t.name, columns)));
            row.resize(columns.size());
        }
        for (std::size_t c = 0; c < row.size(); ++c) row[c] = read.column(static_cast<int>(c));
        write->reset();
        write->bind_all(row);
        write->step();
        if (id_column >= 0) highest = std::max<long long>(highest, row[id_column].to_long());
        // Reports at each multiple of kCopyProgressRows, and only when a callback is given; a
        // 30000-row table reports once, at 20000.
        if (++copied % kCopyProgressRows == 0 && progress) progress({t.name, copied, total});
    }
    return {copied, highest};
}

}  // namespace

std::span<const CopiedTable> copied_tables() {
    return kTables;
}

// Applies the source refusals of copy_store, with the form check read under a snapshot, and
// involves no target.
void check_copy_source(Database& from) {
    source_version(from);
    Transaction snapshot(from, Transaction::Kind::Read);
    refuse_broken_forms(from);
}

CopyResult copy_store(Database& from, Database& to,
                      const std::function<void(const CopyProgress&)>& progress) {
    const int version = source_version(from);
    // One moment of the source, while its clerks may go on writing.
    Transaction snapshot(from, Transaction::Kind::Read);
    refuse_broken_forms(from);
    Transaction tx(to, Transaction::Kind::Write);
    refuse_when_holding_data(to);
    CopyResult result;
    for (const CopiedTable& t : kTables) {
        // Tables that the source's schema version predates are skipped and are not counted in
        // result.tables.
        if (t.since > version) continue;
        const long long total = count_rows(from, t);
        const auto [copied, highest] = copy_table(from, to, t, total, progress);
        const long long there = count_rows(to, t);
        // Both the rows stepped through and the rows now in the target must equal the source's
        // count; the SqlError leaves the write transaction uncommitted.
        if (copied != total || there != total)
            throw SqlError(1, "the copy of " + std::string(t.name) + " holds " + std::to_string(there) +
                                  " rows of the source's " + std::to_string(total));
        // An ID the source handed out (a reservation released, a row deleted)
        // never comes back for another row.
        if (t.identity)
            if (const long long last = std::max(highest, from.highest_id_given(t.name)); last > 0)
                to.driver().continue_ids_after(t.name, last);
        result.rows += copied;
        ++result.tables;
    }
    // Runs after every entry is in, still inside the transaction that commits next.
    to.driver().rebuild_search();
    tx.commit();
    return result;
}

}  // namespace velmora::store
