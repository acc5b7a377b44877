// Sorting a year of DOCUMENTS (100,000 by default) documents of a register of kind 1 by a column of
// the document list: the keys of every buffer row, the sort and the display
// order, as each header click and each page change runs them. The buffer is
// filled in memory, as the year listing leaves it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>

#include "common/window_registry.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "figures.h"
#include "platform/log/log.h"
#include "registration/registration_window.h"
#include "support/window_values.h"

namespace {

using namespace velmora;

int kDocuments = 100000;  // DOCUMENTS from the command line

frm_reg_Registras& listing() {
    static frm_reg_Registras* w = [] {
        log::set_sink([](log::Level, std::string_view) {});
        auto* window = dynamic_cast<frm_reg_Registras*>(window_instance("frm_reg_Registras"));
        module_values().mRegistro_tipas = 1;
        window->Rakto_stulpelis_l = 9;
        auto& columns = window->lv_Sarasas_rusiavimui.ColumnHeaders();
        columns.Add("ID");
        columns.Add("Rusis");
        auto& listing = listing_values(*window);
        // Titles as a real register's: a subject and a number, then up to
        // twenty words of their own, so that thousands of titles agree on
        // their first twenty bytes and no two are alike.
        static const char* const subjects[] = {"darbo tvarkos", "atostogų", "komandiruotės",
                                               "inventorizacijos", "pirkimų"};
        static const char* const words[] = {
            "darbuotojų",   "skyriaus",   "vadovo",   "įsakymo",  "pakeitimo", "UAB",
            "„Šviesa“",     "sutarties",  "projekto", "biudžeto", "tvarkos",   "aprašo",
            "patvirtinimo", "ataskaitos", "Vilniaus", "Kauno",    "filialo",   "įrangos",
            "pirkimo",      "2026",       "metų",     "ketvirčio"};
        std::mt19937 draw(20261216);
        std::uniform_int_distribution<int> tail(0, 20), word(0, static_cast<int>(std::size(words)) - 1);
        listing.Saraso_eilutes.assign(kDocuments + 1, {});
        for (int r = 1; r <= kDocuments; ++r) {
            auto& row = listing.Saraso_eilutes[r];
            // As the listing leaves a year: the newest first, the days
            // following the numbers.
            const int number = kDocuments - r + 1;
            namespace c = std::chrono;
            const c::year_month_day day{c::sys_days{c::year{2024} / 1 / 1} +
                                        c::days{static_cast<long long>(number - 1) * 366 / kDocuments}};
            char date[16];
            std::snprintf(date, sizeof date, "2024-%02u-%02u", static_cast<unsigned>(day.month()),
                          static_cast<unsigned>(day.day()));
            std::string title = "Dėl " + std::string(subjects[number % 5]) + " Nr. " + std::to_string(number);
            for (int n = tail(draw); n > 0; --n) title += std::string(" ") + words[word(draw)];
            row.cell(1) = r;
            row.cell(2) = std::string(date);
            row.cell(3) = "1-" + std::to_string(number);
            row.cell(4) = std::move(title);
        }
        listing.Eiluciu_kiekis_l = kDocuments;
        return window;
    }();
    return *w;
}

void sort_by(benchmark::State& state, int column) {
    frm_reg_Registras& w = listing();
    for (auto _ : state) {
        w.Saraso_rusiavimas(column, true);
        benchmark::DoNotOptimize(listing_values(w).Eiliu_tvarka.size());
    }
    state.SetItemsProcessed(state.iterations() * kDocuments);
}

void BM_sort_by_date(benchmark::State& state) {
    sort_by(state, 1);
}
void BM_sort_by_title(benchmark::State& state) {
    sort_by(state, 3);
}
BENCHMARK(BM_sort_by_date)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sort_by_title)->Unit(benchmark::kMillisecond);

}  // namespace

// Usage: bench_listing_sort [DOCUMENTS] [--benchmark_...] (100000 by default).
int main(int argc_in, char** argv_in) {
    velmora::bench::Arguments args(argc_in, argv_in, kDocuments);
    kDocuments = args.documents;
    benchmark::Initialize(&args.argc, args.argv.data());
    if (benchmark::ReportUnrecognizedArguments(args.argc, args.argv.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
