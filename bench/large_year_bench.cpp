// A register with a large year, as a large organisation keeps one: the host
// started until the registration window shows, with its peak memory, against
// a plain reader of the same rows; then, in this process, the window's year
// listing against one plain query of the same rows, every column click and
// the next page in every order. One store, one run: the figures are ratios.
// Every figure is the median of ROUNDS rounds (5 by default), each round
// running the figure and its reference side by side; the first page click
// after each listing is shown on its own.
// Usage: bench_large_year [DOCUMENTS [ROUNDS]] (default 100000 and 5); with
// BENCH_KEEP_STORE set the store is kept for a profiler and its path printed.

#include <sqlite3.h>
#include <time.h>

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
#include "text_rows.h"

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

double timed(const std::function<void()>& action) {
    const auto start = Clock::now();
    action();
    return seconds_since(start);
}

double thread_cpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The rows and columns of the year listing of kind 1, read by one plain
// query: its wall time, and its processor time in *cpu when given.
double plain_query(const bench::BenchStore& s, double* cpu = nullptr) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(s.path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    const auto start = Clock::now();
    const double cpu_start = thread_cpu();
    sqlite3_prepare_v2(db, bench::kPlainYearListing, -1, &stmt, nullptr);
    std::string from, to;
    bench::bind_year(stmt, s, from, to);
    const std::vector<std::vector<std::string>> rows = bench::text_rows(stmt);
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    const double t = seconds_since(start);
    if (cpu) *cpu = thread_cpu() - cpu_start;
    if (static_cast<int>(rows.size()) < s.documents)
        std::fprintf(stderr, "plain query: %zu rows\n", rows.size());
    return t;
}

// The figure against its reference, both medians of their rounds with the
// slowest, and the range of the rounds' own ratios (each round ran the two
// side by side).
void print_ratio(const char* what, const std::vector<double>& t, const std::vector<double>& reference,
                 const char* reference_name) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < t.size() && i < reference.size(); ++i) ratios.push_back(t[i] / reference[i]);
    std::printf(
        "| %-34s | %9.1f ms (slowest %.1f) | %9.1f ms (slowest %.1f) %-14s | %5.2f× (rounds %.2f-%.2f×) |\n",
        what, median(t) * 1e3, *std::max_element(t.begin(), t.end()) * 1e3, median(reference) * 1e3,
        *std::max_element(reference.begin(), reference.end()) * 1e3, reference_name,
        median(t) / median(reference), *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()));
}

// The median and the slowest of the rounds.
void print_times(const char* what, const std::vector<double>& t) {
    std::printf("| %-34s | %9.2f ms | slowest %9.2f ms |\n", what, median(t) * 1e3,
                *std::max_element(t.begin(), t.end()) * 1e3);
}

void print_each(const char* what, const std::vector<double>& t) {
    std::printf("| %-34s |", what);
    for (const double x : t) std::printf(" %.2f", x * 1e3);
    std::printf(" ms |\n");
}

double load_average() {
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = 0;
        std::fclose(f);
    }
    return load;
}

// The host's scenario: the registration window opened, then every column
// of kind 1 that has a key clicked, each twice (both directions).
std::filesystem::path every_column_scenario(const bench::BenchStore& s) {
    const std::filesystem::path path = s.folder / "every_column.txt";
    FILE* f = std::fopen(path.c_str(), "w");
    std::fprintf(f, "start 1\n");
    for (const int column : {1, 2, 3, 4, 5, 6, 7})
        for (int twice = 0; twice < 2; ++twice)
            std::fprintf(f, "column frm_reg_Registras.lv_Sarasas %d\n", column);
    std::fprintf(f, "click frm_reg_Registras.m_Pirmyn\n");
    std::fclose(f);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    const int documents = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (documents <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: bench_large_year [DOCUMENTS [ROUNDS]] (100000 and 5 by default)\n");
        return 2;
    }
    const std::filesystem::path host =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "velmora-host";
    std::printf("Preparing a store of %d documents in one register...\n", documents);
    const bench::BenchStore empty = bench::make_bench_store(0);
    const bench::BenchStore store = bench::make_bench_store(documents);
    bench::give_varied_people_and_texts(store, bench::kBenchEmployees);
    std::printf("\n%d documents, medians of %d rounds, load average %.1f at the start\n", documents, rounds,
                load_average());
    std::printf(
        "| measure                            | time         | reference                     | ratio  |\n");

    // The host in a process of its own, so that its peak is its own; each
    // round reads the same rows plainly just before.
    std::vector<double> plain_read, plain_read_cpu, start, start_cpu, peak, empty_peak, clicked_peak;
    const std::filesystem::path scenario = every_column_scenario(store);
    for (int r = 0; r < rounds; ++r) {
        double cpu = 0;
        plain_read.push_back(plain_query(store, &cpu));
        plain_read_cpu.push_back(cpu);
        const bench::HostRun with = bench::run_host(host, store);
        start.push_back(with.seconds);
        start_cpu.push_back(with.cpu_seconds);
        peak.push_back(with.peak_mib);
        empty_peak.push_back(bench::run_host(host, empty).peak_mib);
        clicked_peak.push_back(bench::run_host(host, store, false, scenario).peak_mib);
    }
    print_ratio("host start to the shown window", start, plain_read, "(plain read)");
    print_ratio("  the same by CPU (host: user+system)", start_cpu, plain_read_cpu, "(its CPU)");
    const double host_empty = median(empty_peak);
    for (const auto& [what, peaks] :
         {std::pair{"shown", &peak}, std::pair{"every column clicked", &clicked_peak}}) {
        const double mib = median(*peaks);
        std::printf(
            "host peak memory, %s: %.1f MiB (%.2f KB per document; %.1f MiB with no document, %.2f KB per "
            "document above it)\n",
            what, mib, mib * 1048.576 / documents, host_empty, (mib - host_empty) * 1048.576 / documents);
    }

    // The window in this process, headless, as a person drives it: each
    // round the plain query, the year listing and the first page after it.
    bench::connect_bench_store(store);
    ui::Driver user;
    module_values().mRegistro_tipas = 1;
    auto& w = *dynamic_cast<frm_reg_Registras*>(window_instance("frm_reg_Registras"));
    w.Show();
    std::vector<double> query, listing, first_page;
    for (int r = 0; r < rounds; ++r) {
        query.push_back(plain_query(store));
        listing.push_back(timed([&] { w.Metu_irasu_skaitymas(); }));
        first_page.push_back(timed([&] { user.click(w.m_Pirmyn); }));
    }
    print_ratio("window year listing", listing, query, "(plain query)");
    print_each("first page click after each listing", first_page);
    const auto next_page = [&] {
        std::vector<double> t;
        for (int r = 0; r < rounds; ++r) {
            if (registration_values().mPuslapis >= registration_values().mPuslapiu_kiekis)
                user.click(w.m_Pirmas);
            t.push_back(timed([&] { user.click(w.m_Pirmyn); }));
        }
        return t;
    };
    print_times("next page, default order", next_page());
    char what[64];
    for (int column = 1; column < w.Rakto_stulpelis_l; ++column) {
        const std::string header = w.lv_Sarasas.ColumnHeaders().Item(column).Text();
        std::vector<double> clicks;
        for (int r = 0; r < rounds; ++r)
            clicks.push_back(timed([&] { user.click_column(w.lv_Sarasas, column); }));
        std::snprintf(what, sizeof what, "column %d clicks (%s)", column, header.c_str());
        print_each(what, clicks);
        print_times("  next page in that order", next_page());
    }
    std::printf("load average %.1f at the end\n", load_average());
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
