#pragma once
// Wall and main-thread CPU time of a clerk's action, medians of rounds, and
// the table lines of bench_clerk_year: each figure beside its reference of
// the same rounds, the load average beside them.

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace velmora::bench {

struct Took {
    double wall = 0;
    double cpu = 0;  // the calling thread's
};

inline double thread_cpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline Took timed(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = thread_cpu();
    action();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            thread_cpu() - cpu};
}

// A profiler's sampling switched on only around the actions profiled: with
// BENCH_PERF_CONTROL=CTL_FIFO,ACK_FIFO set, the fifos of `perf record
// --control=fifo:CTL_FIFO,ACK_FIFO -D -1`; each switch waits for perf's ack.
// BENCH_PERF_ON names the actions sampled, by the names the benchmark gives
// them (a comma list: "save", "naujas", "edit", "import"); "save" when unset.
class PerfControl {
  public:
    PerfControl() {
        const char* fifos = std::getenv("BENCH_PERF_CONTROL");
        if (!fifos) return;
        const char* on = std::getenv("BENCH_PERF_ON");
        on_ = "," + std::string(on ? on : "save") + ",";
        const std::string both = fifos;
        const std::size_t comma = both.find(',');
        ctl_ = open(both.substr(0, comma).c_str(), O_WRONLY);
        if (comma != std::string::npos) ack_ = open(both.substr(comma + 1).c_str(), O_RDONLY);
    }
    ~PerfControl() {
        for (const int fd : {ctl_, ack_})
            if (fd >= 0) close(fd);
    }
    PerfControl(const PerfControl&) = delete;
    PerfControl& operator=(const PerfControl&) = delete;
    void enable(const std::string& action) {
        if (sampled(action)) send("enable\n");
    }
    void disable(const std::string& action) {
        if (sampled(action)) send("disable\n");
    }

  private:
    bool sampled(const std::string& action) const {
        return on_.find("," + action + ",") != std::string::npos;
    }
    void send(const std::string& command) {
        if (ctl_ < 0 || write(ctl_, command.data(), command.size()) < 0 || ack_ < 0) return;
        char ack[8];
        if (read(ack_, ack, sizeof ack) < 0) return;
    }
    int ctl_ = -1, ack_ = -1;
    std::string on_;
};

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double slowest(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

inline std::vector<double> walls(const std::vector<Took>& t) {
    std::vector<double> out;
    for (const Took& x : t) out.push_back(x.wall);
    return out;
}
inline std::vector<double> cpus(const std::vector<Took>& t) {
    std::vector<double> out;
    for (const Took& x : t) out.push_back(x.cpu);
    return out;
}

inline double load_average() {
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = 0;
        std::fclose(f);
    }
    return load;
}

// The figure (wall and CPU) against its reference, the first and the slowest
// round of each beside their medians (the first round meets the statements
// and pages no round before it read), with the rounds' ratios and the load
// average as the line is printed.
inline void print_ratio(const char* what, const std::vector<Took>& t, const std::vector<Took>& reference) {
    if (t.empty() || reference.empty()) return;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < t.size() && i < reference.size(); ++i)
        ratios.push_back(t[i].wall / reference[i].wall);
    std::printf(
        "| %-40s | %9.2f ms (first %.2f, slowest %.2f) | %9.2f ms CPU (first %.2f) | %9.2f ms (first %.2f, "
        "slowest %.2f) | %9.2f ms CPU | %6.2f× (rounds %.2f-%.2f×), CPU %.2f× | load %.1f |\n",
        what, median(walls(t)) * 1e3, t.front().wall * 1e3, slowest(walls(t)) * 1e3, median(cpus(t)) * 1e3,
        t.front().cpu * 1e3, median(walls(reference)) * 1e3, reference.front().wall * 1e3,
        slowest(walls(reference)) * 1e3, median(cpus(reference)) * 1e3,
        median(walls(t)) / median(walls(reference)), *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()), median(cpus(t)) / median(cpus(reference)),
        load_average());
}

inline void print_alone(const char* what, const std::vector<Took>& t) {
    if (t.empty()) return;
    const std::vector<double> wall = walls(t), cpu = cpus(t);
    std::printf(
        "| %-40s | %9.2f ms | %9.2f ms CPU | first %.2f ms, %.2f ms CPU | slowest %9.2f ms, %9.2f ms CPU "
        "| load %.1f |\n",
        what, median(wall) * 1e3, median(cpu) * 1e3, wall.front() * 1e3, cpu.front() * 1e3,
        *std::max_element(wall.begin(), wall.end()) * 1e3, *std::max_element(cpu.begin(), cpu.end()) * 1e3,
        load_average());
}

}  // namespace velmora::bench
