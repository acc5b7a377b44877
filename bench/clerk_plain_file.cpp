// The plain road on the embedded file: plain SQLite, prepared statements.

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

#include "clerk_plain.h"
#include "platform/text/text.h"
#include "store/demo/demo_database.h"
#include "text_rows.h"

namespace velmora::bench {

// Splices the condition in just before the listing's " ORDER BY", joined by AND: for the condition
// "e.antraste LIKE ?5", a text "… WHERE x ORDER BY y" becomes "… WHERE x AND e.antraste LIKE ?5
// ORDER BY y". An empty condition returns the listing unchanged.
std::string plain_listing_sql(const std::string& condition) {
    const std::string listing = kPlainYearListing;
    const std::size_t order = listing.find(" ORDER BY");
    return condition.empty() ? listing
                             : listing.substr(0, order) + " AND " + condition + listing.substr(order);
}

// Every row goes in under one write transaction, so the import costs a single commit; an empty
// list still begins and commits.
void PlainClerk::insert_all(const std::vector<ImportRow>& rows) {
    begin_write();
    for (const ImportRow& row : rows) {
        char text[16];
        // The number text is zero-padded to three digits (7 gives "007", while 1234 stays "1234"),
        // and the title is "Importuotas Nr. 7".
        std::snprintf(text, sizeof text, "%03d", row.number);
        insert(row.number, text, row.date, "Importuotas Nr. " + std::to_string(row.number), row.preparer_ids,
               row.recipient_ids);
    }
    commit();
}

namespace {

class PlainFile final : public PlainClerk {
  public:
    explicit PlainFile(const BenchStore& s) : s_(s) {
        // The flags have no create bit, so the file must already exist.
        sqlite3_open_v2(s.path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        // Waits up to 60 s for a lock another connection holds, rather than failing with a busy
        // error at once.
        sqlite3_busy_timeout(db_, 60000);
        sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);  // as the store's
        // The title index's triggers fold the titles as the store does.
        sqlite3_create_function_v2(db_, "fold_case", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   fold_case, nullptr, nullptr, nullptr);
        // Each prepare failure ends the run, so the four statements below are ready for the
        // object's whole life.
        prepare(&holder_, kPlainHolderSql);
        prepare(&next_, kPlainNextSql);
        prepare(&insert_, kPlainInsertSql);
        prepare(&update_, kPlainUpdateSql);
    }
    ~PlainFile() override {
        // Statements are finalized before the connection is closed.
        for (sqlite3_stmt* s : {holder_, next_, insert_, update_}) sqlite3_finalize(s);
        sqlite3_close_v2(db_);
    }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    void save_new(int number, const std::string& date, const std::string& title) override {
        // IMMEDIATE takes the write lock at BEGIN, so the reads of the next number and the holder
        // and the insert all run under it.
        exec("BEGIN IMMEDIATE");
        run(next_);
        run(holder_, number);
        // The number text here is the plain decimal, unpadded (7 gives "7"), with no preparers or
        // recipients.
        insert(number, std::to_string(number), date, title, "", "");
        exec("COMMIT");
    }
    void save_edited(int id, int number, const std::string& title) override {
        exec("BEGIN IMMEDIATE");
        run(holder_, number);
        sqlite3_bind_int(update_, 1, id);
        // SQLITE_TRANSIENT makes SQLite copy the title before the call returns.
        sqlite3_bind_text(update_, 2, title.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(update_);
        sqlite3_reset(update_);
        exec("COMMIT");
    }
    int records() override {
        sqlite3_stmt* count = nullptr;
        // Prepared and finalized on each call; -1 stands for a step that gave no row.
        sqlite3_prepare_v2(db_, kPlainCountSql, -1, &count, nullptr);
        sqlite3_bind_int(count, 1, s_.register_id);
        const int n = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        return n;
    }
    void begin_write() override { exec("BEGIN IMMEDIATE"); }
    void commit() override { exec("COMMIT"); }
    int listing_rows(const std::string& condition, const std::string& pattern) override {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, plain_listing_sql(condition).c_str(), -1, &stmt, nullptr);
        std::string from, to;
        bind_year(stmt, s_, from, to);
        // SQLITE_STATIC leaves the text uncopied; this is sound here because `pattern` outlives
        // the statement, which is finalized before returning.
        if (!condition.empty()) sqlite3_bind_text(stmt, 5, pattern.c_str(), -1, SQLITE_STATIC);
        const std::vector<std::vector<std::string>> rows = text_rows(stmt);
        sqlite3_finalize(stmt);
        return static_cast<int>(rows.size());
    }

  private:
    static void fold_case(sqlite3_context* context, int, sqlite3_value** argv) {
        const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        // An SQL NULL argument gives a null pointer and folds as an empty string.
        const std::string folded = text::lower(data ? data : "");
        // The folded text is a local string, so SQLite must copy it (SQLITE_TRANSIENT).
        sqlite3_result_text(context, folded.data(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
    }
    void prepare(sqlite3_stmt** s, const char* sql) {
        if (sqlite3_prepare_v2(db_, sql, -1, s, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "plain: %s\n", sqlite3_errmsg(db_));
            std::exit(1);
        }
    }
    void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // A zero number binds nothing to ?3, which suits next_, whose text has only ?1 and ?2. Every
    // row is stepped through and dropped; reset lets the statement run again, and its bindings
    // stay.
    void run(sqlite3_stmt* s, int number = 0) {
        sqlite3_bind_int(s, 1, s_.register_id);
        sqlite3_bind_int(s, 2, s_.year);
        if (number) sqlite3_bind_int(s, 3, number);
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
    }
    void insert(int number, const std::string& text, const std::string& date, const std::string& title,
                const std::string& preparers, const std::string& recipients) override {
        // The binding order follows ?1 to ?9 of kPlainInsertSql.
        sqlite3_bind_int(insert_, 1, store::kDemoCompanyId);
        sqlite3_bind_int(insert_, 2, s_.register_id);
        sqlite3_bind_text(insert_, 3, date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert_, 4, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert_, 5, s_.year);
        sqlite3_bind_int(insert_, 6, number);
        sqlite3_bind_text(insert_, 7, title.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert_, 8, preparers.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert_, 9, recipients.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert_);
        sqlite3_reset(insert_);
    }

    const BenchStore& s_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* holder_ = nullptr;
    sqlite3_stmt* next_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
};

}  // namespace

std::unique_ptr<PlainClerk> plain_file_clerk(const BenchStore& s) {
    return std::make_unique<PlainFile>(s);
}

}  // namespace velmora::bench
