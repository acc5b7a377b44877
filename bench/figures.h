#pragma once
// A console reporter that also keeps each benchmark's real time per
// iteration, for the ratios a program prints at its end. With
// --benchmark_repetitions the median of the repetitions is kept: a listing of
// 10^5 rows runs at two speeds, as the freed heap is or is not handed back to
// the system between calls, and one repetition shows either.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace velmora::bench {

// The minor page faults the process has taken so far: heap that the system
// was given back and hands out again page by page shows here.
inline long minor_page_faults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Counts the page faults of a benchmark's iterations, as "faults" per one.
struct FaultCounter {
    benchmark::State& state;
    long start = minor_page_faults();
    ~FaultCounter() {
        state.counters["faults"] = benchmark::Counter(static_cast<double>(minor_page_faults() - start),
                                                      benchmark::Counter::kAvgIterations);
    }
};

// The arguments of a Google Benchmark program with DOCUMENTS as its first
// one (taken out, `fallback` when absent) and, unless given, five repetitions
// run interleaved: each figure alternates with its reference in the same run,
// and the medians are kept.
struct Arguments {
    int documents = 0;
    std::vector<std::string> texts;
    std::vector<char*> argv;
    int argc = 0;

    Arguments(int argc_in, char** argv_in, int fallback) : documents(fallback) {
        texts.emplace_back(argv_in[0]);
        int i = 1;
        if (i < argc_in && argv_in[i][0] != '-') documents = std::atoi(argv_in[i++]);
        bool repetitions = false, interleaving = false;
        for (; i < argc_in; ++i) {
            const std::string a = argv_in[i];
            repetitions = repetitions || a.rfind("--benchmark_repetitions", 0) == 0;
            interleaving = interleaving || a.rfind("--benchmark_enable_random_interleaving", 0) == 0;
            texts.push_back(a);
        }
        if (!repetitions) texts.emplace_back("--benchmark_repetitions=5");
        if (!interleaving) texts.emplace_back("--benchmark_enable_random_interleaving=true");
        for (std::string& t : texts) argv.push_back(t.data());
        argv.push_back(nullptr);
        argc = static_cast<int>(texts.size());
    }
};

class Figures : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    std::map<std::string, double> seconds;
};

}  // namespace velmora::bench
