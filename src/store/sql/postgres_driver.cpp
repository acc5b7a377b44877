#include "store/sql/postgres_driver.h"

#include <libpq-fe.h>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/ado/errors.h"
#include "platform/text/text.h"
#include "platform/ui/ending.h"

namespace velmora::store {

namespace {

// Every "VARCHAR(n)" of a schema script as "TEXT": the server would enforce a
// length the embedded store never did.
std::string varchar_as_text(std::string_view script) {
    static constexpr std::string_view kVarchar = "VARCHAR(";
    std::string out;
    std::size_t i = 0;
    while (i < script.size()) {
        const std::size_t at = script.find(kVarchar, i);
        if (at == std::string_view::npos) break;
        std::size_t end = at + kVarchar.size();
        while (end < script.size() && script[end] >= '0' && script[end] <= '9') ++end;
        const bool digits = end > at + kVarchar.size();
        out.append(script.substr(i, at - i));
        if (digits && end < script.size() && script[end] == ')') {
            out += "TEXT";
            i = end + 1;
        } else {
            out.append(kVarchar);
            i = at + kVarchar.size();
        }
    }
    out.append(script.substr(std::min(i, script.size())));
    return out;
}

// The key of the store's write lock among the server's advisory locks, and
// its two halves as pg_locks shows them (classid, objid).
constexpr long long kWriteLockKey = 7652100001;
constexpr long long kWriteLockHigh = kWriteLockKey >> 32, kWriteLockLow = kWriteLockKey & 0xffffffff;
// A register's lock: the advisory lock of the two keys (kRegisterLockClass,
// the register's ID); pg_locks shows it as (classid, objid) with objsubid 2.
constexpr int kRegisterLockClass = 76521002;
// How often a register's lock another call holds is tried again.
constexpr std::chrono::milliseconds kRegisterLookEvery{20};
// The application name of the store's sessions; an import's write
// transaction adds what it does, for the clients that wait for it.
constexpr const char* kApplicationName = "velmora";

// How long a statement waits for another session's lock: shorter than on a
// store file (Database::kBusyTimeoutMs), as the server's waiters take a lock
// in turn where a file's poll it (and one of several clerks saving at once
// may wait longer for its turn), and well below the idle limit, so that a
// clerk whose click meets a frozen holder is told so before it is let go.
constexpr int kServerLockWaitMs = 5000;

// The lock, the wait for it and the idle limit hold for the transaction
// only, never for the session: through a pooler in transaction mode the next
// transaction may run on another server connection, and this one on another
// client's. The idle limit makes the server end a write transaction whose
// client stopped between statements (a machine frozen mid-import), so that
// its locks hold every other clerk no longer. An import takes no store-wide
// lock: its registers' locks come with its calls (claim_register).
std::string begin_text(TransactionKind kind) {
    const std::string wait = "; SET LOCAL lock_timeout = '" + std::to_string(kServerLockWaitMs) + "ms'";
    const std::string idle = "; SET LOCAL idle_in_transaction_session_timeout = '" +
                             std::to_string(Database::kIdleInWriteLimitMs) + "ms'";
    // A write transaction's ID comes along: after a COMMIT whose answer was
    // lost, the server says by it whether the transaction was stored.
    const std::string write = "BEGIN ISOLATION LEVEL READ COMMITTED" + wait + idle;
    switch (kind) {
        case TransactionKind::Write:
            return write + "; SELECT pg_advisory_xact_lock(" + std::to_string(kWriteLockKey) +
                   "), txid_current()";
        case TransactionKind::Import:
            return write + "; SELECT NULL, txid_current()";
        case TransactionKind::Read:
            break;
    }
    return "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY" + wait;
}

// The session that holds the write lock in this database: its user, and
// its application name (what another program is, or what the store's
// session does). A user may read both of another user's session.
constexpr const char* kHolderSql =
    "SELECT a.usename, a.application_name FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid"
    " WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = $3 AND l.classid = $1::oid"
    " AND l.objid = $2::oid AND l.pid <> pg_backend_pid()"
    " AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database())"
    " LIMIT 1";

// MySQL's FIND_IN_SET for plain SQL texts (provider/mysql_dialect.h): the
// 1-based place of the value in the comma-separated list, letter case folded
// as fold_case folds it, 0 when absent, NULL when either is NULL. A whole
// number is looked for as its text.
constexpr const char* kFindInSet = R"sql(
CREATE OR REPLACE FUNCTION find_in_set(value TEXT, list TEXT) RETURNS INTEGER
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $body$
SELECT COALESCE((SELECT place::INTEGER
                 FROM unnest(string_to_array(fold_case(list), ',')) WITH ORDINALITY AS item(text, place)
                 WHERE item.text = fold_case(value) ORDER BY place LIMIT 1), 0)
$body$;
CREATE OR REPLACE FUNCTION find_in_set(value BIGINT, list TEXT) RETURNS INTEGER
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $body$ SELECT find_in_set(value::TEXT, list) $body$;
)sql";

// Result type OIDs read as numbers.
enum Oid : unsigned {
    kBool = 16,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kFloat4 = 700,
    kFloat8 = 701,
    kNumeric = 1700
};

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

// How long a statement waits for the server's answer. A server that hangs
// (stuck storage, backends stopped, a link that drops packets) keeps the
// connection up while nothing comes back; past this the connection is closed
// and counts as lost, so the clerk is told and the client reconnects.
constexpr std::chrono::milliseconds kAnswerWait{30000};
// Once the program is asked to end (a signal to its host), a statement waits
// this long at most: the one then waiting is cancelled, and what the windows'
// closing sends (a number given back) still reaches a server that answers,
// while one that hangs holds the end up no longer.
constexpr std::chrono::milliseconds kAnswerWaitWhenEnding{2000};
// How often a wait looks whether the program was asked to end (the signal
// may reach another thread than the one waiting).
constexpr std::chrono::milliseconds kEndingLookEvery{100};

// A server connection as its statements use it: libpq's, and whether the
// program's end cut a wait on it short (its failure is then that, not a lost
// connection).
struct Link {
    PGconn* conn = nullptr;
    bool cut = false;
};

// Asks the server to cancel the statement in progress, on a thread of its
// own: libpq's cancel request opens a connection of its own and waits without
// a limit for a server that does not answer it.
void cancel_statement(PGconn* conn) {
    PGcancel* cancel = PQgetCancel(conn);
    if (!cancel) return;
    std::thread([cancel] {
        char why[256];
        PQcancel(cancel, why, sizeof why);
        PQfreeCancel(cancel);
    }).detach();
}

// The end of a statement's wait for its answer: kAnswerWait, cut short to
// kAnswerWaitWhenEnding once the program is asked to end, when the statement
// then waiting is cancelled.
class AnswerDeadline {
  public:
    explicit AnswerDeadline(PGconn* conn)
        : conn_(conn),
          ending_(ui::ending_requested()),
          until_(Clock::now() + (ending_ ? kAnswerWaitWhenEnding : kAnswerWait)) {}

    // What is left of the wait, at most kEndingLookEvery; zero once it is over.
    std::chrono::milliseconds left() {
        if (!ending_ && ui::ending_requested()) {
            ending_ = cut_ = true;
            cancel_statement(conn_);
            until_ = std::min(until_, Clock::now() + kAnswerWaitWhenEnding);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until_ - Clock::now());
        return std::clamp(left, std::chrono::milliseconds{0}, kEndingLookEvery);
    }
    // The wait was cut short by the program's end.
    bool cut() const { return cut_; }

  private:
    using Clock = std::chrono::steady_clock;
    PGconn* conn_;
    bool ending_;
    bool cut_ = false;
    Clock::time_point until_;
};

// Waits until the server's answer can be read without blocking. When none
// came in time the connection is shut, and the answer read then is the lost
// connection's failure; so is a wait the program's end cut short, which the
// link notes (the step is then given up, never run again).
void wait_for_answer(Link& link) {
    PGconn* conn = link.conn;
    AnswerDeadline deadline(conn);
    while (PQisBusy(conn)) {
        const std::chrono::milliseconds left = deadline.left();
        if (left.count() == 0) {
            ::shutdown(PQsocket(conn), SHUT_RDWR);
            PQconsumeInput(conn);
            break;
        }
        pollfd socket{PQsocket(conn), POLLIN, 0};
        if (::poll(&socket, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        if (!PQconsumeInput(conn)) break;
    }
    if (!deadline.cut()) return;
    link.cut = true;
    ::shutdown(PQsocket(conn), SHUT_RDWR);
    PQconsumeInput(conn);
}

// The next result of what was sent, waited for at most kAnswerWait.
PGresult* next_result(Link& link) {
    wait_for_answer(link);
    return PQgetResult(link.conn);
}

// What PQexec answers, for a text sent: the last result, or the first failure.
PGresult* last_result(Link& link, int sent) {
    if (!sent) return nullptr;
    PGresult* kept = nullptr;
    while (PGresult* next = next_result(link)) {
        if (kept && PQresultStatus(kept) == PGRES_FATAL_ERROR) {
            PQclear(next);
        } else {
            PQclear(kept);
            kept = next;
        }
        if (PQstatus(link.conn) == CONNECTION_BAD) break;
    }
    return kept;
}

// A database whose encoding the store cannot work in (SQLite's SQLITE_MISMATCH).
constexpr long kWrongEncoding = 20;

std::string trimmed_message(const char* message) {
    std::string m = message ? message : "";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    return m.empty() ? "database error" : m;
}

// The command a statement runs ("SELECT", "INSERT"...): the right a refusal
// of the server was about.
std::string command_of(std::string_view sql) {
    const std::size_t start = sql.find_first_not_of(" \t\r\n(");
    if (start == std::string_view::npos) return "";
    std::string command;
    for (std::size_t i = start; i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])); ++i)
        command += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i])));
    return command;
}

// A failed command as SqlError: the SQLSTATE travels along, the number is the
// embedded store's for the same failure where there is one. A refused right
// names the command that needed it after the server's message.
[[noreturn]] void raise(const Link& link, const PGresult* result, std::string_view sql = {}) {
    PGconn* conn = link.conn;
    if (link.cut)
        throw SqlError(ado::kOperationCancelled, "the statement was cancelled: the program is ending",
                       "57014");
    if (PQstatus(conn) != CONNECTION_OK)
        throw SqlError(
            ado::kConnectionUnusable,
            "the connection to the database server was lost: " + trimmed_message(PQerrorMessage(conn)),
            "08006");
    const char* field = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const std::string state = field ? field : "XX000";
    const std::string message = trimmed_message(result ? PQresultErrorMessage(result) : PQerrorMessage(conn));
    long number = 1;                                                           // SQLITE_ERROR
    if (state == "23505") number = 2067;                                       // SQLITE_CONSTRAINT_UNIQUE
    if (state == "40001" || state == "40P01" || state == "55P03") number = 5;  // SQLITE_BUSY
    if (state == "53100") throw SqlError(ado::kStoreFull, message, state);     // disk full
    if (state == "42501") {
        const std::string command = command_of(sql);
        throw SqlError(ado::kPermissionDenied, command.empty() ? message : message + " (" + command + ")",
                       state);
    }
    throw SqlError(number, message, state);
}

Result checked(const Link& link, PGresult* raw, std::string_view sql = {}) {
    Result result(raw, PQclear);
    const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) raise(link, raw, sql);
    return result;
}

// The shape of a statement's text outside literals, quoted names and comments:
// the highest $n and whether anything follows a ";".
struct Shape {
    int parameters = 0;
    bool more_than_one = false;
};

Shape shape_of(std::string_view sql) {
    Shape shape;
    bool ended = false;
    std::size_t i = 0;
    auto skip_to = [&](std::string_view end) {
        const std::size_t at = sql.find(end, i);
        i = at == std::string_view::npos ? sql.size() : at + end.size();
    };
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            ++i;
            skip_to(std::string_view(&c, 1));
            continue;
        }
        if (sql.substr(i, 2) == "--") {
            skip_to("\n");
            continue;
        }
        if (sql.substr(i, 2) == "/*") {
            skip_to("*/");
            continue;
        }
        if (c == ';') {
            ended = true;
        } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            if (ended) shape.more_than_one = true;
        }
        if (c == '$' && i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1]))) {
            int n = 0;
            ++i;
            while (i < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i])))
                n = n * 10 + (sql[i++] - '0');
            shape.parameters = std::max(shape.parameters, n);
            continue;
        }
        ++i;
    }
    return shape;
}

std::string text_of(const Variant& value) {
    switch (value.type()) {
        case Variant::Type::Long:
            return std::to_string(value.to_long());
        case Variant::Type::Bool:
            return value.to_bool() ? "1" : "0";
        case Variant::Type::Double: {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.17g", value.to_double());
            return buf;
        }
        default:
            return bound_text(value);
    }
}

class PostgresDriver;

class PostgresStatement : public StatementDriver {
  public:
    PostgresStatement(PostgresDriver& driver, std::string sql, int parameters, bool kept)
        : driver_(driver), sql_(std::move(sql)), values_(static_cast<std::size_t>(parameters)), kept_(kept) {}

    int parameter_count() const override { return static_cast<int>(values_.size()); }

    void bind(int position, const Variant& value) override {
        auto& slot = values_[static_cast<std::size_t>(position - 1)];
        if (value.is_null() || value.is_empty())
            slot.reset();
        else
            slot = text_of(value);
    }

    bool step() override;

    void read_row_by_row() override { by_row_ = true; }

    void reset() override {
        if (arriving_) drain();
        result_.reset();
        row_ = -1;
        by_row_ = false;
        for (auto& v : values_) v.reset();
    }

    int column_count() override {
        run();
        return PQnfields(result_.get());
    }

    std::string column_name(int column) override {
        run();
        const char* name = PQfname(result_.get(), column);
        return name ? name : "";
    }

    Variant column(int column) const override {
        PGresult* r = result_.get();
        if (!r || row_ < 0 || PQgetisnull(r, row_, column)) return Variant::null();
        const char* value = PQgetvalue(r, row_, column);
        switch (PQftype(r, column)) {
            case kInt2:
            case kInt4:
            case kInt8:
                return whole_number(std::strtoll(value, nullptr, 10));
            case kBool:
                return Variant(static_cast<std::int32_t>(value[0] == 't' ? 1 : 0));
            case kFloat4:
            case kFloat8:
            case kNumeric:
                return Variant(std::strtod(value, nullptr));
            default:
                return Variant(std::string(value, static_cast<std::size_t>(PQgetlength(r, row_, column))));
        }
    }

  private:
    void run();
    // Sends the statement with its values: by its name where the transaction
    // keeps it parsed, else whole.
    int send();
    std::vector<const char*> bound_values() const;
    void send_row_by_row();
    void take_next();
    void drain();
    void count_changes();

    PostgresDriver& driver_;
    std::string sql_;
    std::vector<std::optional<std::string>> values_;
    // Run by Database's kept statements: parsed once per transaction that
    // runs it again (PostgresDriver::name_in_transaction).
    bool kept_;
    // The rows at hand: the whole result, or in a row-by-row run the latest
    // row (and at its end the closing result, which holds no row).
    Result result_{nullptr, PQclear};
    int row_ = -1;
    bool by_row_ = false;
    // A row-by-row run whose closing result has not come yet.
    bool arriving_ = false;
};

// A new connection to the server `address` names; throws when it cannot be made.
PGconn* open_connection(const ServerAddress& address, const std::string& label) {
    std::vector<const char*> keys, values;
    auto add = [&](const char* key, const std::string& value) {
        if (value.empty()) return;
        keys.push_back(key);
        values.push_back(value.c_str());
    };
    add("host", address.host);
    add("port", address.port);
    add("dbname", address.database);
    add("user", address.user);
    add("password", address.password);
    add("passfile", address.password_file);
    // A connection opened as the program ends (for the windows' closing)
    // waits for a server that does not answer no longer than a statement.
    keys.insert(keys.end(), {"connect_timeout", "client_encoding", "application_name"});
    values.insert(values.end(), {ui::ending_requested() ? "2" : "10", "UTF8", kApplicationName});
    // Given after the defaults: a keyword given twice takes its later value.
    for (const auto& [key, value] : address.options) add(key.c_str(), value);
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 0);
    if (PQstatus(conn) == CONNECTION_OK) return conn;
    const std::string message = trimmed_message(PQerrorMessage(conn));
    PQfinish(conn);
    throw SqlError(ado::kConnectionUnusable, "cannot connect to " + label + ": " + message, "08001");
}

// The server and database a connection reached, as libpq settled them from
// the string, the environment (PGHOST, PGPORT, PGDATABASE) or a service.
std::string reached_label(PGconn* conn) {
    const auto said = [](const char* value) { return std::string(value ? value : ""); };
    return said(PQhost(conn)) + ":" + said(PQport(conn)) + "/" + said(PQdb(conn));
}

// Whether the write transaction `xid`, whose COMMIT lost its connection, was
// stored after all: asked on a connection of its own, again while the server
// still holds the commit up, for as long as a statement's answer is waited
// for. Not known then (or not asked): false, the failure stands.
bool stored_after_all(const ServerAddress& address, const std::string& label, long long xid) {
    try {
        Link side{open_connection(address, label)};
        const std::unique_ptr<PGconn, void (*)(PGconn*)> closing(side.conn, PQfinish);
        const std::string id = std::to_string(xid);
        const char* values[] = {id.c_str()};
        const auto until = std::chrono::steady_clock::now() + kAnswerWait;
        for (;;) {
            const Result status =
                checked(side, last_result(side, PQsendQueryParams(side.conn, "SELECT txid_status($1)", 1,
                                                                  nullptr, values, nullptr, nullptr, 0)));
            const std::string said = PQgetisnull(status.get(), 0, 0) ? "" : PQgetvalue(status.get(), 0, 0);
            if (said != "in progress" || std::chrono::steady_clock::now() >= until || ui::ending_requested())
                return said == "committed";
            std::this_thread::sleep_for(kEndingLookEvery);
        }
    } catch (const SqlError&) {
        return false;
    }
}

class PostgresDriver : public Driver {
  public:
    explicit PostgresDriver(const ServerAddress& address) : label_(address.label()), address_(address) {
        link_.conn = open_connection(address, label_);
        label_ = reached_label(link_.conn);
        require_utf8();
        PQsetNoticeProcessor(
            link_.conn, [](void*, const char*) {}, nullptr);
    }
    PostgresDriver(const PostgresDriver&) = delete;
    PostgresDriver& operator=(const PostgresDriver&) = delete;
    ~PostgresDriver() override { PQfinish(link_.conn); }

    Link& link() { return link_; }
    void set_changes(int changes) { changes_ = changes; }

    Engine engine() const override { return Engine::Postgres; }
    const std::string& label() const override { return label_; }

    std::unique_ptr<StatementDriver> prepare(std::string_view sql, bool single) override {
        return make_statement(sql, single, false);
    }

    // Sent whole at its first run in a transaction, by a name from its second
    // on (name_in_transaction).
    std::unique_ptr<StatementDriver> prepare_kept(std::string_view sql) override {
        return make_statement(sql, false, true);
    }

    // The name under which the open transaction keeps `sql` parsed on the
    // server, or null when the statement is to be sent whole. A text is
    // parsed under a name when the transaction runs it a second time (an
    // import runs the same few texts for every row; a save runs most of its
    // texts once, and is not made to wait for a parse of its own), and the
    // names are let go as the transaction ends, in the same round trip
    // (end_text): through a pooler in transaction mode the next transaction
    // may run on another server connection, which holds none of them.
    const char* name_in_transaction(const std::string& sql) {
        static constexpr std::size_t kMostNamed = 128;
        if (!began_ || PQtransactionStatus(link_.conn) != PQTRANS_INTRANS) return nullptr;
        const auto [seen, first] = named_.try_emplace(sql);
        if (first || named_.size() > kMostNamed) return nullptr;
        if (seen->second.empty()) {
            std::string name = names_ + std::to_string(++names_given_);
            checked(link_,
                    last_result(link_, PQsendPrepare(link_.conn, name.c_str(), sql.c_str(), 0, nullptr)),
                    sql);
            seen->second = std::move(name);
        }
        return seen->second.c_str();
    }

    int changes() const override { return changes_; }

    void execute_script(std::string_view sql) override {
        checked(link_, last_result(link_, PQsendQuery(link_.conn, std::string(sql).c_str())), sql);
    }

    bool in_transaction() const override {
        const PGTransactionStatusType status = PQtransactionStatus(link_.conn);
        return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
    }

    std::string reported_setting(const char* name) const override {
        const char* value = PQparameterStatus(link_.conn, name);
        return value ? value : "";
    }

    // A begin that failed (its wait for the lock ran out) leaves no failed
    // transaction open behind it: the next call begins anew.
    void begin(TransactionKind kind) override {
        try {
            named_.clear();
            clock_.clear();
            call_savepoint_stands_ = false;
            const Result began =
                checked(link_, last_result(link_, PQsendQuery(link_.conn, begin_text(kind).c_str())));
            xid_ =
                kind != TransactionKind::Read ? std::strtoll(PQgetvalue(began.get(), 0, 1), nullptr, 10) : 0;
            kind_ = kind;
            began_ = true;
        } catch (...) {
            rollback(kind);
            throw;
        }
    }

    void name_transaction(const std::string& work) override {
        auto statement = prepare("SELECT set_config('application_name', $1, true)", true);
        statement->bind(1, Variant(std::string(kApplicationName) + " " + work));
        statement->step();
    }

    WriteLockHolder write_lock_holder() override { return holder_of(kWriteLockHigh, kWriteLockLow, 1); }

    void claim_register(int id) override {
        claim("SELECT $2::integer, pg_try_advisory_xact_lock($1, $2)", id);
    }

    void claim_register_of_entry(int entry_id) override {
        if (entry_id > 0)
            claim("SELECT register_id, pg_try_advisory_xact_lock($1, register_id) FROM entries WHERE id = $2",
                  entry_id);
    }

    // Read once per transaction begun here: it stands still within it.
    std::string server_clock() override {
        if (!clock_.empty()) return clock_;
        auto statement = prepare("SELECT to_char(LOCALTIMESTAMP, 'YYYY MM DD HH24 MI SS')", true);
        std::string clock = statement->step() ? statement->column(0).to_string() : "";
        if (began_ && PQtransactionStatus(link_.conn) == PQTRANS_INTRANS) clock_ = clock;
        return clock;
    }

    bool writes_serialised() const override { return kind_ != TransactionKind::Import; }

    void commit(TransactionKind) override {
        // The server answers COMMIT of a failed transaction with a rollback,
        // not an error: that must not read as success.
        if (PQtransactionStatus(link_.conn) == PQTRANS_INERROR) {
            rollback(TransactionKind::Write);
            throw SqlError(1, "the transaction failed and was rolled back", "25P02");
        }
        const long long xid = std::exchange(xid_, 0);
        kind_ = TransactionKind::Read;
        // Let go before the COMMIT: a COMMIT that fails skips what follows it.
        const std::string text = end_text("", "COMMIT");
        try {
            execute_script(text);
        } catch (const SqlError& e) {
            // Stored all the same, the work is done: a call run again would do
            // it twice (a second number reserved, the first left held).
            if (e.number != ado::kConnectionUnusable || xid == 0 || !stored_after_all(address_, label_, xid))
                throw;
        }
    }

    void rollback(TransactionKind) noexcept override {
        xid_ = 0;
        kind_ = TransactionKind::Read;
        // Let go after the ROLLBACK: a failed transaction refuses anything else.
        const std::string text = end_text("ROLLBACK", "");
        if (!in_transaction()) return;
        PQclear(last_result(link_, PQsendQuery(link_.conn, text.c_str())));
    }

    std::string schema_script(std::string_view script) const override {
        return text::replace_all(varchar_as_text(script), "{{id}}",
                                 "INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    }

    void prepare_schema() override {
        execute_script(server_fold_case_function());
        execute_script(kFindInSet);
    }

    bool may_change_schema() override {
        auto statement = prepare(
            "SELECT pg_has_role(current_user, relowner, 'USAGE') FROM pg_class"
            " WHERE oid = to_regclass('store_migrations')",
            true);
        return !statement->step() || statement->column(0).to_long() == 1;
    }

    bool may_write() override {
        auto statement = prepare(
            "SELECT NOT pg_is_in_recovery() AND has_table_privilege('entries', 'INSERT')"
            " AND has_table_privilege('entries', 'UPDATE') AND has_table_privilege('entries', 'DELETE')",
            true);
        return statement->step() && statement->column(0).to_long() == 1;
    }

    long long highest_id_given(std::string_view table) override {
        auto statement = prepare(
            "SELECT COALESCE(pg_sequence_last_value(pg_get_serial_sequence($1, 'id')::regclass), 0)", true);
        statement->bind(1, Variant(std::string(table)));
        return statement->step() ? statement->column(0).to_long() : 0;
    }

    void settle_identities() override {
        // The server's identity sequence does not see keys written by hand.
        execute_script(R"sql(
DO $body$
DECLARE c record;
BEGIN
    FOR c IN SELECT table_name FROM information_schema.columns
             WHERE table_schema = current_schema() AND column_name = 'id' AND is_identity = 'YES' LOOP
        EXECUTE format('SELECT setval(pg_get_serial_sequence(%L, ''id''), GREATEST(1, (SELECT MAX(id) FROM %I)))',
                       c.table_name, c.table_name);
    END LOOP;
END
$body$)sql");
    }

    void continue_ids_after(std::string_view table, long long highest) override {
        auto statement = prepare("SELECT setval(pg_get_serial_sequence($1, 'id'), $2)", true);
        statement->bind(1, Variant(std::string(table)));
        statement->bind(2, whole_number(highest));
        statement->step();
    }

    // The trigram index took the titles as they came; the planner learns the
    // tables' new sizes, so that a search uses it from the first clerk on.
    void rebuild_search() override { execute_script("ANALYZE"); }

  private:
    std::unique_ptr<StatementDriver> make_statement(std::string_view sql, bool single, bool kept) {
        const Shape shape = shape_of(sql);
        if (single && shape.more_than_one) throw SqlError(21, "the text holds more than one statement");
        std::string text(sql);
        check_readable(text);
        return std::make_unique<PostgresStatement>(*this, text, shape.parameters, kept);
    }

    // The text that ends the transaction, `before` and `after` the
    // statements it kept parsed being let go (in one message: through a
    // pooler they go on the server connection that holds them); the
    // transaction keeps none after it.
    std::string end_text(const std::string& before, const std::string& after) {
        std::string text = before;
        for (const auto& [sql, name] : named_)
            if (!name.empty()) text += (text.empty() ? "" : "; ") + ("DEALLOCATE " + name);
        if (!after.empty()) text += (text.empty() ? "" : "; ") + after;
        named_.clear();
        clock_.clear();
        began_ = false;
        return text;
    }

    // Texts are kept in UTF-8 and searched with their Lithuanian letters
    // folded: a database in another encoding cannot hold every text a clerk
    // types (WIN1257, LATIN7), or stores bytes the server cannot compare as
    // letters (SQL_ASCII). It is refused before anything is written to it.
    void require_utf8() {
        const char* encoding = PQparameterStatus(link_.conn, "server_encoding");
        const std::string name = encoding ? encoding : "";
        if (name == "UTF8") return;
        PQfinish(link_.conn);
        link_.conn = nullptr;
        throw SqlError(
            kWrongEncoding,
            "Duomenų bazė " + label_ + " yra koduotės " + name +
                ", o reikia UTF8: sukurkite ją su ENCODING 'UTF8' (createdb -E UTF8 -T template0).",
            "22021");
    }

    // A text the server cannot read fails here, as the embedded engine's
    // prepare fails; a text read once is not asked about again (up to
    // kMostChecked texts). No statement is kept on the server under a name:
    // through a pooler in transaction mode the next transaction may run on
    // another server connection, which holds none (or another client's).
    void check_readable(const std::string& sql) {
        static constexpr std::size_t kMostChecked = 1000;
        if (readable_.contains(sql)) return;
        checked(link_, last_result(link_, PQsendPrepare(link_.conn, "", sql.c_str(), 0, nullptr)));
        if (readable_.size() < kMostChecked) readable_.insert(sql);
    }

    // A register's lock by `sql`, which answers the register's ID and whether
    // its lock was taken (no row: nothing to claim). It is tried, never
    // waited for on the server: a wait that ran out would leave the
    // transaction failed, the holder unnamed. A clerk's call holds it for
    // milliseconds, and lets it go only just after the store's lock as its
    // commit releases them one by one: it is tried again, as an import tries
    // for a clerk's. An import holds it for its whole length: a clerk is told
    // at once rather than held, as every other clerk would wait behind it.
    void claim(const char* sql, int key) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kServerLockWaitMs);
        // Kept: an import claims its register at every call.
        auto statement = prepare_kept(sql);
        for (;;) {
            // A reset statement holds no values: they are bound for each try.
            statement->bind(1, kRegisterLockClass);
            statement->bind(2, key);
            if (!statement->step() || statement->column(1).to_long() != 0) return;
            const long id = statement->column(0).to_long();
            const WriteLockHolder holder = holder_of(kRegisterLockClass, id, 2);
            if ((holder.importing && kind_ != TransactionKind::Import) ||
                std::chrono::steady_clock::now() >= until)
                throw ado::StoreHeld("register " + std::to_string(id) + " is held", holder.who,
                                     holder.importing);
            std::this_thread::sleep_for(kRegisterLookEvery);
            statement->reset();
        }
    }

    // The session, other than this one, that holds the advisory lock of the
    // keys (as pg_locks shows them); nothing known when none does.
    WriteLockHolder holder_of(long long high, long long low, int form) {
        auto statement = prepare(kHolderSql, true);
        statement->bind(1, whole_number(high));
        statement->bind(2, whole_number(low));
        statement->bind(3, form);
        if (!statement->step()) return {};
        const std::string user = statement->column(0).to_string();
        const std::string application = statement->column(1).to_string();
        const std::string importing = std::string(kApplicationName) + " " + kImportWork;
        // Another program than the store's own is named beside its user.
        const bool ours = application == kApplicationName || application == importing;
        return {ours || application.empty() ? user : user + " (" + application + ")",
                application == importing};
    }

    std::string label_;
    ServerAddress address_;
    Link link_;
    // The ID of the write transaction open; 0 when none.
    long long xid_ = 0;
    // What the open transaction is.
    TransactionKind kind_ = TransactionKind::Read;
    int changes_ = 0;
    std::unordered_set<std::string> readable_;
    // The open transaction was begun by begin(), which ends it by commit()
    // or rollback(): only such a transaction keeps statements parsed.
    bool began_ = false;
    // The kept texts the open transaction ran, and the name of each it keeps
    // parsed ("" while it ran once).
    std::unordered_map<std::string, std::string> named_;
    // The server's clock as the open transaction reads it; "" until read.
    std::string clock_;
    // The names' start, the connection's own: a pooler's server connection
    // that holds another client's statements holds none of these names.
    std::string names_ = "velmora_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "_" +
                         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "_";
    long long names_given_ = 0;
};

std::vector<const char*> PostgresStatement::bound_values() const {
    std::vector<const char*> values;
    values.reserve(values_.size());
    for (const auto& v : values_) values.push_back(v ? v->c_str() : nullptr);
    return values;
}

void PostgresStatement::count_changes() {
    const char* changed = PQcmdTuples(result_.get());
    driver_.set_changes(changed && *changed ? std::atoi(changed) : 0);
}

void PostgresStatement::run() {
    if (result_) return;
    row_ = -1;
    if (by_row_) return send_row_by_row();
    Link& link = driver_.link();
    result_ = checked(link, last_result(link, send()), sql_);
    count_changes();
}

int PostgresStatement::send() {
    const std::vector<const char*> values = bound_values();
    const int count = static_cast<int>(values.size());
    PGconn* conn = driver_.link().conn;
    if (const char* name = kept_ ? driver_.name_in_transaction(sql_) : nullptr)
        return PQsendQueryPrepared(conn, name, count, values.data(), nullptr, nullptr, 0);
    return PQsendQueryParams(conn, sql_.c_str(), count, nullptr, values.data(), nullptr, nullptr, 0);
}

// The rows are read while the server still sends the rest: a large listing
// is turned into values alongside the server's work, and libpq never holds
// the whole result as well.
void PostgresStatement::send_row_by_row() {
    Link& link = driver_.link();
    if (!send()) raise(link, nullptr);
    arriving_ = true;
    // Refused only when it comes too late; the rows then arrive as one result.
    PQsetSingleRowMode(link.conn);
    take_next();
}

// Waits for the next row, or for the closing result and then for the
// connection to be free again (a failure is raised only then).
void PostgresStatement::take_next() {
    Link& link = driver_.link();
    Result next(next_result(link), PQclear);
    if (next && PQresultStatus(next.get()) == PGRES_SINGLE_TUPLE) {
        result_ = std::move(next);
        return;
    }
    drain();
    result_ = checked(link, next.release(), sql_);
    count_changes();
}

// Reads and drops what is left of a row-by-row run.
void PostgresStatement::drain() {
    while (PGresult* rest = next_result(driver_.link())) {
        PQclear(rest);
        if (PQstatus(driver_.link().conn) == CONNECTION_BAD) break;
    }
    arriving_ = false;
}

bool PostgresStatement::step() {
    run();
    ++row_;
    while (row_ >= PQntuples(result_.get())) {
        if (!arriving_) {
            row_ = PQntuples(result_.get());
            return false;
        }
        take_next();
        row_ = 0;
    }
    return true;
}

}  // namespace

std::string ServerAddress::label() const {
    // A service names the server and the database in the service file.
    if (database.empty()) {
        const auto service = std::find_if(options.begin(), options.end(), [](const auto& o) {
            return text::lower_ascii(o.first) == "service";
        });
        const char* from_environment = std::getenv("PGSERVICE");
        if (service != options.end()) return "service " + service->second;
        if (from_environment && *from_environment) return "service " + std::string(from_environment);
    }
    // What the string leaves out libpq takes from its environment, then its defaults.
    const auto or_environment = [](const std::string& given, const char* variable, const char* otherwise) {
        const char* set = std::getenv(variable);
        return !given.empty() ? given : set && *set ? std::string(set) : std::string(otherwise);
    };
    return or_environment(host, "PGHOST", "localhost") + ":" + or_environment(port, "PGPORT", "5432") + "/" +
           or_environment(database, "PGDATABASE", "");
}

Database connect_server(const ServerAddress& address) {
    return Database(std::make_unique<PostgresDriver>(address));
}

std::string server_fold_case_function() {
    // Every letter that platform/text folds, and what it folds to.
    std::u32string from, to;
    for (char32_t c = 1; c < 0x500; ++c) {
        const char32_t folded = text::lower(c);
        if (folded == c) continue;
        from += c;
        to += folded;
    }
    return "CREATE OR REPLACE FUNCTION fold_case(value TEXT) RETURNS TEXT"
           " LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS"
           " 'SELECT translate(value, ''" +
           text::encode(from) + "'', ''" + text::encode(to) + "'')'";
}

}  // namespace velmora::store
