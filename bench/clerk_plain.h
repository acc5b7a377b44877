#pragma once
// The plain road of bench_clerk_year, beside the window's: the same rows
// written and read on a connection of the benchmark's own, without the
// component, on the embedded file (plain SQLite) or on the server (plain
// libpq). The statements are one text for both engines, their parameters
// written ?N (the server's road writes them $N).

#include <memory>
#include <string>
#include <vector>

#include "bench_store.h"
#include "store/sql/postgres_driver.h"

namespace velmora::bench {

// A workbook's row as an import writes it: its number and date, and the
// people it names (names as written, and their IDs as a list the store keeps).
struct ImportRow {
    int number = 0;
    std::string date;
    std::string preparer_names, recipient_names;
    std::string preparer_ids, recipient_ids;
};

class PlainClerk {
  public:
    virtual ~PlainClerk() = default;
    // In a write transaction of its own: the next number and the number's
    // holder by their keys, the row inserted.
    virtual void save_new(int number, const std::string& date, const std::string& title) = 0;
    // In a write transaction of its own: the holder of the record's number,
    // the row updated.
    virtual void save_edited(int id, int number, const std::string& title) = 0;
    // The register's records, to check that an import wrote its rows.
    virtual int records() = 0;
    // The rows an import writes, in one transaction.
    void insert_all(const std::vector<ImportRow>& rows);
    // The year listing's rows with one more condition on ?5 (none when
    // empty), every cell read as a text; answers their count.
    virtual int listing_rows(const std::string& condition, const std::string& pattern) = 0;

  protected:
    // A write transaction as the engine's plain client begins it, and its end.
    virtual void begin_write() = 0;
    virtual void commit() = 0;
    // `preparers` and `recipients`: the rows' ID lists ("" for none).
    virtual void insert(int number, const std::string& text, const std::string& date,
                        const std::string& title, const std::string& preparers,
                        const std::string& recipients) = 0;
};

std::unique_ptr<PlainClerk> plain_file_clerk(const BenchStore& s);
std::unique_ptr<PlainClerk> plain_server_clerk(const BenchStore& s, const store::ServerAddress& a);

// The statements both roads run: ?1 the register, ?2 the number year, ?3 the number.
inline constexpr const char* kPlainHolderSql =
    "SELECT id FROM entries WHERE register_id = ?1 AND number_year = ?2 AND number_main = ?3"
    " AND number_main > 0 AND number_sub = 0 LIMIT 1";
inline constexpr const char* kPlainNextSql =
    "SELECT MAX(number_main) FROM entries WHERE register_id = ?1 AND number_year = ?2 AND number_main > 0";
// ?1 company, ?2 register, ?3 date, ?4 number text, ?5 number year, ?6 number, ?7 title,
// ?8 preparers, ?9 recipients.
inline constexpr const char* kPlainInsertSql =
    "INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
    " number_year, number_main, antraste, priedo_id, pastabos_id, laisvas_irasas,"
    " laisvas_irasas2, tik_vardas, attachment_paths, ftp_file_ids)"
    " VALUES (?1, ?2, 1, ?3, ?4, ?5, ?6, ?7, 0, 0, ?8, ?9, '$$', '', '')";
inline constexpr const char* kPlainUpdateSql = "UPDATE entries SET antraste = ?2 WHERE id = ?1";
inline constexpr const char* kPlainCountSql = "SELECT COUNT(*) FROM entries WHERE register_id = ?1";

// The year listing's plain query (kPlainYearListing) with one more condition,
// as a plain reader would write it.
std::string plain_listing_sql(const std::string& condition);

}  // namespace velmora::bench
