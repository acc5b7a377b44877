#include "store/copy/store_copy.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora::store {

namespace {

constexpr std::array<CopiedTable, 17> kTables{{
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
    {"row_versions", "id", false, true},
}};

long long count_rows(Database& db, const CopiedTable& t) {
    return static_cast<long long>(db.scalar("SELECT COUNT(*) FROM " + std::string(t.name)).to_double());
}

void refuse_when_holding_data(Database& to) {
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
    if (t.seeded) to.execute("DELETE FROM " + std::string(t.name));
    Statement read = from.prepare("SELECT * FROM " + std::string(t.name) + " ORDER BY " + std::string(t.key));
    read.read_row_by_row();
    std::optional<Statement> write;
    int id_column = -1;
    std::vector<Variant> row;
    long long copied = 0, highest = 0;
    while (read.step()) {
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
        if (++copied % kCopyProgressRows == 0 && progress) progress({t.name, copied, total});
    }
    return {copied, highest};
}

}  // namespace

std::span<const CopiedTable> copied_tables() {
    return kTables;
}

CopyResult copy_store(Database& from, Database& to,
                      const std::function<void(const CopyProgress&)>& progress) {
    // One moment of the source, while its clerks may go on writing.
    Transaction snapshot(from, Transaction::Kind::Read);
    Transaction tx(to, Transaction::Kind::Write);
    refuse_when_holding_data(to);
    CopyResult result;
    for (const CopiedTable& t : kTables) {
        const long long total = count_rows(from, t);
        const auto [copied, highest] = copy_table(from, to, t, total, progress);
        const long long there = count_rows(to, t);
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
    to.driver().rebuild_search();
    tx.commit();
    return result;
}

}  // namespace velmora::store
