#pragma once
// A console reporter that also keeps each benchmark's real time per
// iteration, for the ratios a program prints at its end. With
// --benchmark_repetitions the median of the repetitions is kept: a listing of
// 10^5 rows runs at two speeds, as the freed heap is or is not handed back to
// the system between calls, and one repetition shows either.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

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
