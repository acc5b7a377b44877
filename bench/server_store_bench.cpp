// The register's main road on a PostgreSQL server, against plain libpq on the
// same server and rows: a store of one register with DOCUMENTS (100,000 by
// default) documents in one year on a private server started for the run (as the tests start theirs).
// - the year listing through Registro_paieska and its shared result, against
//   the same rows and columns read by one plain libpq query;
// - a search by a title fragment, against one plain query with the same
//   condition;
// - the next number, the reservation, the save and the release of a new
//   record, against one plain INSERT of a record.
// Prints each figure and the three ratios.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "bench_store.h"
#include "data/data_values.h"
#include "data/entry_write.h"
#include "data/register_entries.h"
#include "data/register_search.h"
#include "figures.h"
#include "server_bench_store.h"
#include "store/demo/demo_database.h"
#include "store/provider/postgres_provider.h"
#include "store/values.h"

namespace {

using namespace velmora;

constexpr const char* kTitleFragment = "INVENTORIZACIJOS Nr. 4242";

bench::ServerBench& server() {
    return bench::bench_server();
}

// A plain libpq connection to the bench's database.
struct Plain {
    PGconn* conn;
    Plain() {
        const store::ServerAddress& a = server().address;
        const std::string info =
            "host=" + a.host + " port=" + a.port + " dbname=" + a.database + " user=" + a.user;
        conn = PQconnectdb(info.c_str());
    }
    ~Plain() { PQfinish(conn); }
    // Runs `sql` with text values; answers the bytes of every value read and
    // throws the server's message on a failure.
    std::size_t run(const char* sql, const std::vector<std::string>& values, int* rows = nullptr) {
        std::vector<const char*> v;
        for (const auto& s : values) v.push_back(s.c_str());
        PGresult* r =
            PQexecParams(conn, sql, static_cast<int>(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
        std::size_t bytes = 0;
        const int n = PQntuples(r), columns = PQnfields(r);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < columns; ++c) bytes += std::string(PQgetvalue(r, i, c)).size();
        if (rows) *rows = n;
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok) throw std::runtime_error(PQerrorMessage(conn));
        return bytes;
    }
};

// The listing's rows and columns of kind 1, as the store's listing reads them.
constexpr const char* kListingSql =
    "SELECT e.id, e.registration_date, e.number_text, e.antraste, COALESCE(p.text, ''),"
    " e.attachment_paths, e.number_flags, COALESCE(n.text, ''), e.ftp_file_ids,"
    " e.laisvas_irasas, e.laisvas_irasas2, e.tik_vardas"
    " FROM entries e LEFT JOIN aux_items p ON p.id = e.priedo_id"
    " LEFT JOIN aux_items n ON n.id = e.pastabos_id"
    " WHERE e.register_id = $1 AND e.company_id = $2 AND e.state = 1"
    " AND e.registration_date >= $3 AND e.registration_date <= $4";

std::vector<std::string> listing_values() {
    const bench::BenchStore& s = server().store;
    return {std::to_string(s.register_id), std::to_string(store::kDemoCompanyId),
            store::date_text(DateTime{s.year, 1, 1}), store::date_text(DateTime{s.year, 12, 31})};
}

void BM_ServerYearListing(benchmark::State& state) {
    const Registro_paieskos_argumentai a = bench::year_listing(server().store);
    const bench::FaultCounter faults{state};
    for (auto _ : state) {
        if (!Registro_paieska(a)) state.SkipWithError("the listing found no rows");
        benchmark::DoNotOptimize(bench::read_shared_result());
    }
    state.counters["rows"] = data_values().mRinkinys ? data_values().mRinkinys->record_count() : 0;
}

void BM_ServerYearListingPlainQuery(benchmark::State& state) {
    Plain plain;
    const std::string sql =
        std::string(kListingSql) +
        " ORDER BY e.registration_date DESC, e.number_main DESC, e.number_sub DESC, e.id DESC";
    int rows = 0;
    const bench::FaultCounter faults{state};
    for (auto _ : state) benchmark::DoNotOptimize(plain.run(sql.c_str(), listing_values(), &rows));
    state.counters["rows"] = rows;
}

void BM_ServerSearchByTitleFragment(benchmark::State& state) {
    Registro_paieskos_argumentai a = bench::year_listing(server().store);
    a.Paieska_tf = true;
    a.Antraste_t250 = kTitleFragment;
    for (auto _ : state) {
        if (!Registro_paieska(a)) state.SkipWithError("the search found nothing");
        benchmark::DoNotOptimize(bench::read_shared_result());
    }
    state.counters["hits"] = data_values().mRinkinys->record_count();
}

void BM_ServerSearchPlainQuery(benchmark::State& state) {
    Plain plain;
    const std::string sql =
        std::string(kListingSql) + " AND fold_case(e.antraste) LIKE fold_case($5)" +
        " ORDER BY e.registration_date DESC, e.number_main DESC, e.number_sub DESC, e.id DESC";
    std::vector<std::string> values = listing_values();
    values.push_back(std::string("%") + kTitleFragment + "%");
    int rows = 0;
    for (auto _ : state) benchmark::DoNotOptimize(plain.run(sql.c_str(), values, &rows));
    state.counters["hits"] = rows;
}

// The window's road for a new record: next number, reservation, save, release.
void BM_ServerNumberReserveSave(benchmark::State& state) {
    const bench::BenchStore& s = server().store;
    const DateTime today = store::local_now();
    for (auto _ : state) {
        if (!bench::save_new_record(s, today)) state.SkipWithError("the save failed");
    }
}

void BM_ServerPlainInsert(benchmark::State& state) {
    const bench::BenchStore& s = server().store;
    Plain plain;
    const std::string today = store::date_text(store::local_now());
    // Sub-numbers of number 2, which the store's next number (the highest
    // number plus one) never takes, however the runs of the two interleave.
    static int sub = 100000;  // the benchmark runs more than once
    for (auto _ : state) {
        const std::string n = std::to_string(++sub);
        try {
            plain.run(
                "INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
                " number_year, number_main, number_sub, antraste)"
                " VALUES ($1, $2, 1, $3, $4, $5, 2, $6, 'Naujas įsakymas')",
                {std::to_string(store::kDemoCompanyId), std::to_string(s.register_id), today, "2/" + n,
                 std::to_string(s.year), n});
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

BENCHMARK(BM_ServerYearListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerYearListingPlainQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerSearchByTitleFragment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerSearchPlainQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerNumberReserveSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServerPlainInsert)->Unit(benchmark::kMicrosecond);

void ratio(const std::map<std::string, double>& t, const char* what, const std::string& store,
           const std::string& plain) {
    if (!t.count(store) || !t.count(plain)) return;
    std::printf("%s %.2f ms, plain libpq %.2f ms: ratio %.2f\n", what, t.at(store) * 1e3, t.at(plain) * 1e3,
                t.at(store) / t.at(plain));
}

void run(int documents) {
    const bench::ServerBench& s = bench::start_bench_server(documents);
    bench::connect_bench_store(s.store);

    bench::Figures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    const auto& t = figures.seconds;
    ratio(t, "Year listing", "BM_ServerYearListing", "BM_ServerYearListingPlainQuery");
    ratio(t, "Search by a title fragment", "BM_ServerSearchByTitleFragment", "BM_ServerSearchPlainQuery");
    ratio(t, "Number, reservation and save of a new record", "BM_ServerNumberReserveSave",
          "BM_ServerPlainInsert");
}

}  // namespace

// Usage: bench_server_store [DOCUMENTS] [--benchmark_...] (100000 by default).
// The private server is stopped however the run ends, a failure included
// (server_bench_store.h).
int main(int argc_in, char** argv_in) {
    bench::Arguments args(argc_in, argv_in, 100000);
    benchmark::Initialize(&args.argc, args.argv.data());
    if (benchmark::ReportUnrecognizedArguments(args.argc, args.argv.data())) return 1;
    const int documents = args.documents;
    std::printf("Starting a private PostgreSQL server with a store of %d documents in one register...\n",
                documents);
    try {
        run(documents);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_server_store: %s\n", e.what());
        reset_data_values();
        server().stop();
        return 1;
    }
    reset_data_values();
    benchmark::Shutdown();
    server().stop();
    return 0;
}
