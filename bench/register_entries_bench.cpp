// The register's main road on a store of one register with 100,000 documents
// in one year: the year listing through Registro_paieska and its shared
// result, against the same rows read by one plain SQLite query on the same
// file; a search by a title fragment; the next number, the reservation and the
// save of a new record. Prints each figure and the ratio of the listing to its
// plain query. Then the registration window's listing of those documents:
// the year listing into its buffer with the first page written, the first
// page shown again, and a page deep in the list.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "bench_store.h"
#include "common/message_catalogue.h"
#include "data/data_values.h"
#include "data/entry_write.h"
#include "data/module_values.h"
#include "data/register_entries.h"
#include "data/register_search.h"
#include "data/registration_values.h"
#include "figures.h"
#include "platform/log/log.h"
#include "platform/settings/regional.h"
#include "registration/registration_window.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/values.h"
#include "support/window_values.h"

namespace {

using namespace velmora;

int kDocuments = 100000;  // DOCUMENTS from the command line

using Store = bench::BenchStore;

Store& bench_store() {
    static Store s;
    return s;
}

void BM_YearListing(benchmark::State& state) {
    const Registro_paieskos_argumentai a = bench::year_listing(bench_store());
    for (auto _ : state) {
        if (!Registro_paieska(a)) state.SkipWithError("the listing found no rows");
        benchmark::DoNotOptimize(bench::read_shared_result());
    }
    state.counters["rows"] = data_values().mRinkinys ? data_values().mRinkinys->record_count() : 0;
}

// The same rows and columns of kind 1, read with one plain SQLite query.
void BM_YearListingPlainQuery(benchmark::State& state) {
    const Store& s = bench_store();
    sqlite3* db = nullptr;
    sqlite3_open_v2(s.path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, bench::kPlainYearListing, -1, &stmt, nullptr);
    const std::string from = store::date_text(DateTime{s.year, 1, 1}),
                      to = store::date_text(DateTime{s.year, 12, 31});
    std::int64_t rows = 0;
    for (auto _ : state) {
        sqlite3_bind_int(stmt, 1, s.register_id);
        sqlite3_bind_int(stmt, 2, store::kDemoCompanyId);
        sqlite3_bind_text(stmt, 3, from.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 4, to.c_str(), -1, SQLITE_STATIC);
        std::size_t bytes = 0;
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                bytes += std::string(t ? t : "").size();
            }
        }
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["rows"] = static_cast<double>(rows);
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
}

void BM_SearchByTitleFragment(benchmark::State& state) {
    Registro_paieskos_argumentai a = bench::year_listing(bench_store());
    a.Paieska_tf = true;
    a.Antraste_t250 = "INVENTORIZACIJOS Nr. 4242";
    for (auto _ : state) {
        if (!Registro_paieska(a)) state.SkipWithError("the search found nothing");
        benchmark::DoNotOptimize(bench::read_shared_result());
    }
    state.counters["hits"] = data_values().mRinkinys->record_count();
}

// The window's road for a new record: next number, reservation, save, release.
void BM_NumberReserveSave(benchmark::State& state) {
    const Store& s = bench_store();
    const DateTime today = store::local_now();
    for (auto _ : state) {
        if (!bench::save_new_record(s, today)) state.SkipWithError("the save failed");
    }
}

// The registration window on the register of kind 1, the year chosen.
constexpr int kPuslapio_eilutes = 40;
std::unique_ptr<frm_reg_Registras> window_in_use;

frm_reg_Registras& listing_window() {
    auto& w = window_in_use;
    if (!w) {
        const Store& s = bench_store();
        module_values().mRegistro_tipas = 1;
        registration_values().mSaraso_ID = s.register_id;
        w = std::make_unique<frm_reg_Registras>();
        w->Saraso_stulpeliu_formavimas(1);
        w->Registru_numeriai_l[1] = 1;
        w->Pasirinkti_metai_t = std::to_string(s.year);
    }
    return *w;
}

void BM_WindowYearListing(benchmark::State& state) {
    frm_reg_Registras& w = listing_window();
    for (auto _ : state) w.Metu_irasu_skaitymas();
    state.counters["rows"] = listing_values(w).Eiluciu_kiekis_l;
    state.counters["items"] = w.lv_Sarasas.ListItems().Count();
}

void show_page(benchmark::State& state, std::int32_t page) {
    frm_reg_Registras& w = listing_window();
    if (listing_values(w).Eiluciu_kiekis_l == 0) w.Metu_irasu_skaitymas();
    for (auto _ : state) {
        registration_values().mPuslapis = page;
        w.Saraso_puslapio_rodymas(false);
    }
    if (w.lv_Sarasas.ListItems().Count() != kPuslapio_eilutes) state.SkipWithError("the page is not full");
}

void BM_WindowFirstPage(benchmark::State& state) {
    show_page(state, 1);
}

void BM_WindowDeepPage(benchmark::State& state) {
    show_page(state, kDocuments / kPuslapio_eilutes - 10);
}

BENCHMARK(BM_YearListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearListingPlainQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByTitleFragment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumberReserveSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowYearListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowDeepPage)->Unit(benchmark::kMicrosecond);

}  // namespace

// Usage: bench_register_entries [DOCUMENTS] [--benchmark_...] (100000 by default).
int main(int argc_in, char** argv_in) {
    bench::Arguments args(argc_in, argv_in, kDocuments);
    kDocuments = args.documents;
    benchmark::Initialize(&args.argc, args.argv.data());
    if (benchmark::ReportUnrecognizedArguments(args.argc, args.argv.data())) return 1;
    std::printf("Preparing a store of %d documents in one register...\n", kDocuments);
    bench_store() = bench::make_bench_store(kDocuments);
    bench::connect_bench_store(bench_store());

    bench::Figures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    const auto& t = figures.seconds;
    if (t.count("BM_YearListing") && t.count("BM_YearListingPlainQuery"))
        std::printf("\nYear listing %.1f ms, plain query %.1f ms: ratio %.2f\n", t.at("BM_YearListing") * 1e3,
                    t.at("BM_YearListingPlainQuery") * 1e3,
                    t.at("BM_YearListing") / t.at("BM_YearListingPlainQuery"));
    if (t.count("BM_SearchByTitleFragment"))
        std::printf("Search by a title fragment %.1f ms\n", t.at("BM_SearchByTitleFragment") * 1e3);
    if (t.count("BM_WindowYearListing"))
        std::printf("The window's year listing %.1f ms\n", t.at("BM_WindowYearListing") * 1e3);
    if (t.count("BM_WindowFirstPage") && t.count("BM_WindowDeepPage"))
        std::printf("The window's first page %.2f ms, a page deep in the list %.2f ms\n",
                    t.at("BM_WindowFirstPage") * 1e3, t.at("BM_WindowDeepPage") * 1e3);
    if (t.count("BM_NumberReserveSave"))
        std::printf("Number, reservation and save of a new record %.2f ms\n",
                    t.at("BM_NumberReserveSave") * 1e3);

    window_in_use.reset();
    reset_data_values();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(bench_store().folder, ec);
    return 0;
}
