#pragma once
// The plain road's rows: every row a prepared SQLite statement gives, its
// cells as text, as a reader without the component would take them.

#include <sqlite3.h>

#include <string>
#include <vector>

namespace velmora::bench {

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
