// The plain road on the server: plain libpq on a connection of its own,
// prepared statements, values as text, every cell of a result read.

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "clerk_plain.h"
#include "store/demo/demo_database.h"
#include "store/values.h"

namespace velmora::bench {

namespace {

// The statement's ?N written as the server's $N.
std::string server_sql(std::string sql) {
    // Every '?' in the text becomes '$', so ?5 becomes $5; this includes any '?' inside a literal.
    std::replace(sql.begin(), sql.end(), '?', '$');
    return sql;
}

class PlainServer final : public PlainClerk {
  public:
    PlainServer(const BenchStore& s, const store::ServerAddress& a) : s_(s) {
        // The connection string carries no password.
        const std::string info =
            "host=" + a.host + " port=" + a.port + " dbname=" + a.database + " user=" + a.user;
        conn_ = PQconnectdb(info.c_str());
        if (PQstatus(conn_) != CONNECTION_OK) fail("connect");
        // The names given here are the ones run() passes to PQexecPrepared on this same
        // connection.
        prepare("holder", kPlainHolderSql);
        prepare("next", kPlainNextSql);
        prepare("insert", kPlainInsertSql);
        prepare("update", kPlainUpdateSql);
    }
    ~PlainServer() override { PQfinish(conn_); }
    PlainServer(const PlainServer&) = delete;
    PlainServer& operator=(const PlainServer&) = delete;

    void save_new(int number, const std::string& date, const std::string& title) override {
        // A plain BEGIN, unlike the file road's BEGIN IMMEDIATE; each value is sent as text.
        exec("BEGIN");
        run("next", {register_id(), year()});
        run("holder", {register_id(), year(), std::to_string(number)});
        insert(number, std::to_string(number), date, title, "", "");
        exec("COMMIT");
    }
    void save_edited(int id, int number, const std::string& title) override {
        exec("BEGIN");
        run("holder", {register_id(), year(), std::to_string(number)});
        run("update", {std::to_string(id), title});
        exec("COMMIT");
    }
    int records() override {
        const std::string sql = server_sql(kPlainCountSql);
        // The count query returns exactly one row, whose single cell is parsed with atoi.
        return std::atoi(query(sql, {register_id()}).front().front().c_str());
    }
    void begin_write() override { exec("BEGIN"); }
    void commit() override { exec("COMMIT"); }
    int listing_rows(const std::string& condition, const std::string& pattern) override {
        // The values become $1 register, $2 company, $3 the year's 1 January and $4 its 31
        // December, with the pattern as $5 only when there is a condition. The query is not
        // prepared, so the server plans it on each call.
        std::vector<std::string> values{register_id(), std::to_string(store::kDemoCompanyId),
                                        store::date_text(DateTime{s_.year, 1, 1}),
                                        store::date_text(DateTime{s_.year, 12, 31})};
        if (!condition.empty()) values.push_back(pattern);
        return static_cast<int>(query(server_sql(plain_listing_sql(condition)), values).size());
    }

  private:
    [[noreturn]] void fail(const char* what) const {
        std::fprintf(stderr, "plain libpq, %s: %s\n", what, PQerrorMessage(conn_));
        std::exit(1);
    }
    // The pointers borrow from `values`, which must stay alive until the libpq call returns; run()
    // and query() hold them across it.
    static std::vector<const char*> pointers(const std::vector<std::string>& values) {
        std::vector<const char*> v;
        for (const std::string& s : values) v.push_back(s.c_str());
        return v;
    }
    // Answers the result, failing the run unless it is one of a success.
    PGresult* checked(PGresult* r, const char* what) const {
        const ExecStatusType status = PQresultStatus(r);
        // Both a row-returning and a row-less success are accepted, so the same check serves
        // queries, prepares and BEGIN or COMMIT.
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            PQclear(r);
            fail(what);
        }
        return r;
    }
    void prepare(const char* name, const char* sql) {
        PQclear(checked(PQprepare(conn_, name, server_sql(sql).c_str(), 0, nullptr), name));
    }
    void exec(const char* sql) { PQclear(checked(PQexec(conn_, sql), sql)); }
    void run(const char* name, const std::vector<std::string>& values) {
        const std::vector<const char*> v = pointers(values);
        PQclear(checked(
            PQexecPrepared(conn_, name, static_cast<int>(v.size()), v.data(), nullptr, nullptr, 0), name));
    }
    std::vector<std::vector<std::string>> query(const std::string& sql,
                                                const std::vector<std::string>& values) {
        const std::vector<const char*> v = pointers(values);
        // With null parameter types the server infers each one; result format 0 requests every
        // cell as text.
        PGresult* r = checked(PQexecParams(conn_, sql.c_str(), static_cast<int>(v.size()), nullptr, v.data(),
                                           nullptr, nullptr, 0),
                              "query");
        std::vector<std::vector<std::string>> rows;
        const int n = PQntuples(r), columns = PQnfields(r);
        rows.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            auto& row = rows.emplace_back();
            // libpq returns an empty string for a NULL cell, so nulls and empty texts read alike.
            for (int c = 0; c < columns; ++c) row.emplace_back(PQgetvalue(r, i, c));
        }
        PQclear(r);
        return rows;
    }
    void insert(int number, const std::string& text, const std::string& date, const std::string& title,
                const std::string& preparers, const std::string& recipients) override {
        // The order follows ?1 to ?9 of kPlainInsertSql, with the number written both as its text
        // and as its value.
        run("insert", {std::to_string(store::kDemoCompanyId), register_id(), date, text, year(),
                       std::to_string(number), title, preparers, recipients});
    }
    std::string register_id() const { return std::to_string(s_.register_id); }
    std::string year() const { return std::to_string(s_.year); }

    const BenchStore& s_;
    PGconn* conn_ = nullptr;
};

}  // namespace

std::unique_ptr<PlainClerk> plain_server_clerk(const BenchStore& s, const store::ServerAddress& a) {
    return std::make_unique<PlainServer>(s, a);
}

}  // namespace velmora::bench
