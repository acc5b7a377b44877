// A register with a large year, as a large organisation keeps one: the host
// started until the registration window shows, with its peak memory, against
// a plain reader of the same rows; then, in this process, the window's year
// listing against one plain query of the same rows, every column click and
// the next page in every order. One store, one run: the figures are ratios.
// Usage: bench_large_year [DOCUMENTS] (default 100000); with BENCH_KEEP_STORE set
// the store is kept for a profiler and its path printed.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench_store.h"
#include "common/window_registry.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/ui/driver.h"
#include "registration/registration_window.h"
#include "store/demo/demo_database.h"
#include "store/values.h"

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double median_of(int rounds, const std::function<double()>& once) {
    std::vector<double> t;
    for (int r = 0; r < rounds; ++r) t.push_back(once());
    return median(t);
}

double timed(const std::function<void()>& action) {
    const auto start = Clock::now();
    action();
    return seconds_since(start);
}

// The rows and columns of the year listing of kind 1, read by one plain query.
double plain_query(const bench::BenchStore& s) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(s.path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    const auto start = Clock::now();
    sqlite3_prepare_v2(db, bench::kPlainYearListing, -1, &stmt, nullptr);
    const std::string from = store::date_text(DateTime{s.year, 1, 1}),
                      to = store::date_text(DateTime{s.year, 12, 31});
    sqlite3_bind_int(stmt, 1, s.register_id);
    sqlite3_bind_int(stmt, 2, store::kDemoCompanyId);
    sqlite3_bind_text(stmt, 3, from.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 4, to.c_str(), -1, SQLITE_STATIC);
    std::vector<std::vector<std::string>> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            row.emplace_back(t ? t : "");
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    const double t = seconds_since(start);
    if (static_cast<int>(rows.size()) < s.documents)
        std::fprintf(stderr, "plain query: %zu rows\n", rows.size());
    return t;
}

void print_ratio(const char* what, double t, double reference, const char* reference_name) {
    std::printf("| %-34s | %9.1f ms | %9.1f ms %-14s | %5.2f× |\n", what, t * 1e3, reference * 1e3,
                reference_name, t / reference);
}

void print_time(const char* what, double t) {
    std::printf("| %-34s | %9.2f ms |\n", what, t * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
    const int documents = argc > 1 ? std::atoi(argv[1]) : 100000;
    if (documents <= 0) {
        std::fprintf(stderr, "usage: bench_large_year [DOCUMENTS]\n");
        return 2;
    }
    const std::filesystem::path host =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "velmora-host";
    std::printf("Preparing a store of %d documents in one register...\n", documents);
    const bench::BenchStore empty = bench::make_bench_store(0);
    const bench::BenchStore store = bench::make_bench_store(documents);
    constexpr int kRounds = 3;

    // The host in a process of its own, so that its peak is its own.
    const double plain = median_of(kRounds, [&] { return plain_query(store); });
    std::vector<double> start, peak, empty_peak;
    for (int r = 0; r < kRounds; ++r) {
        const bench::HostRun with = bench::run_host(host, store);
        start.push_back(with.seconds);
        peak.push_back(with.peak_mib);
        empty_peak.push_back(bench::run_host(host, empty).peak_mib);
    }
    const double host_peak = median(peak), host_empty = median(empty_peak);
    std::printf("\n%d documents, medians of %d rounds\n", documents, kRounds);
    std::printf(
        "| measure                            | time         | reference                     | ratio  |\n");
    print_ratio("host start to the shown window", median(start), plain, "(plain read)");
    std::printf(
        "host peak memory %.1f MiB (%.2f KB per document; %.1f MiB with no document, %.2f KB per "
        "document above it)\n",
        host_peak, host_peak * 1048.576 / documents, host_empty,
        (host_peak - host_empty) * 1048.576 / documents);

    // The window in this process, headless, as a person drives it.
    bench::connect_bench_store(store);
    ui::Driver user;
    module_values().mRegistro_tipas = 1;
    auto& w = *dynamic_cast<frm_reg_Registras*>(window_instance("frm_reg_Registras"));
    w.Show();
    const double listing = median_of(kRounds, [&] { return timed([&] { w.Metu_irasu_skaitymas(); }); });
    print_ratio("window year listing", listing, median_of(kRounds, [&] { return plain_query(store); }),
                "(plain query)");
    const auto next_page = [&] {
        return median_of(5, [&] {
            if (registration_values().mPuslapis >= registration_values().mPuslapiu_kiekis)
                user.click(w.m_Pirmas);
            return timed([&] { user.click(w.m_Pirmyn); });
        });
    };
    print_time("next page, default order", next_page());
    char what[64];
    for (int column = 1; column < w.Rakto_stulpelis_l; ++column) {
        const std::string header = w.lv_Sarasas.ColumnHeaders().Item(column).Text();
        std::snprintf(what, sizeof what, "column %d click (%s)", column, header.c_str());
        print_time(what, timed([&] { user.click_column(w.lv_Sarasas, column); }));
        std::snprintf(what, sizeof what, "  next page in that order");
        print_time(what, next_page());
    }
    user.close(w);
    release_windows();
    // For a profiler's run of the host on the same store.
    if (std::getenv("BENCH_KEEP_STORE")) {
        std::printf("The store is kept: %s\n", store.path.c_str());
        return 0;
    }
    std::filesystem::remove_all(store.folder);
    std::filesystem::remove_all(empty.folder);
    return 0;
}
