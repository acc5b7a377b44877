#pragma once
// The plain road of the benchmarks: the year listing's values bound to a
// prepared SQLite statement, and every row it gives, its cells as text, as a
// reader without the component would take them.

#include <sqlite3.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "store/demo/demo_database.h"
#include "store/values.h"

namespace velmora::bench {

// Binds the year listing's own values of the bench's register: the register,
// the company and the year's first and last day (parameters 1-4). The texts
// stay bound until the statement is finalised.
inline void bind_year(sqlite3_stmt* stmt, const BenchStore& s, std::string& from, std::string& to) {
    from = store::date_text(DateTime{s.year, 1, 1});
    to = store::date_text(DateTime{s.year, 12, 31});
    sqlite3_bind_int(stmt, 1, s.register_id);
    sqlite3_bind_int(stmt, 2, store::kDemoCompanyId);
    sqlite3_bind_text(stmt, 3, from.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 4, to.c_str(), -1, SQLITE_STATIC);
}

inline std::vector<std::vector<std::string>> text_rows(sqlite3_stmt* stmt) {
    std::vector<std::vector<std::string>> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int col = 0; col < sqlite3_column_count(stmt); ++col) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
            row.emplace_back(t ? t : "");
        }
    }
    return rows;
}

}  // namespace velmora::bench
