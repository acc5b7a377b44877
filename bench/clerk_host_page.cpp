// The first page click after opening, through the host as a clerk starts it:
// `velmora-host --script` opens the registration window and clicks "Pirmyn"
// several times; the transcript echoes each command as it starts, so the
// time between two echoes as they arrive is the first command's.

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "clerk_timing.h"
#include "clerk_year.h"

namespace velmora::bench {

namespace {

constexpr int kClicks = 8;

std::filesystem::path page_click_scenario(const BenchStore& s) {
    const std::filesystem::path path = s.folder / "page_clicks.txt";
    FILE* f = std::fopen(path.c_str(), "w");
    std::fprintf(f, "start 1\n");
    for (int i = 0; i <= kClicks; ++i) std::fprintf(f, "click frm_reg_Registras.m_Pirmyn\n");
    std::fclose(f);
    return path;
}

// While the host runs on this process's core(s), the benchmark waits for its
// lines on the machine's others, ahead of their ordinary work where it may
// (a real-time priority): an echo read late would move a click's time to the
// next one's. With `own_cores` it stays on the cores it was given, ahead of
// the host and the server there.
class WatchFromAnotherCore {
  public:
    explicit WatchFromAnotherCore(bool own_cores) {
        sched_getaffinity(0, sizeof own_, &own_);
        cpu_set_t others;
        CPU_ZERO(&others);
        for (int cpu = 0; cpu < CPU_SETSIZE && cpu < sysconf(_SC_NPROCESSORS_ONLN); ++cpu)
            if (!CPU_ISSET(cpu, &own_)) CPU_SET(cpu, &others);
        if (CPU_COUNT(&others) > 0 && !own_cores) sched_setaffinity(0, sizeof others, &others);
        const sched_param first{sched_get_priority_min(SCHED_FIFO)};
        ahead_ = sched_setscheduler(0, SCHED_FIFO, &first) == 0;
    }
    ~WatchFromAnotherCore() {
        const sched_param ordinary{0};
        if (ahead_) sched_setscheduler(0, SCHED_OTHER, &ordinary);
        sched_setaffinity(0, sizeof own_, &own_);
    }
    WatchFromAnotherCore(const WatchFromAnotherCore&) = delete;
    WatchFromAnotherCore& operator=(const WatchFromAnotherCore&) = delete;
    bool ahead() const { return ahead_; }

  private:
    cpu_set_t own_{};
    bool ahead_ = false;
};

// One host run: the times of its clicks (on a button or a column), the
// first after opening first.
std::vector<double> host_clicks(const std::filesystem::path& host, const BenchStore& s,
                                const std::filesystem::path& scenario, bool own_cores, bool& watched_ahead) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        exec_host(host, s, {"--script", scenario.string()});
    }
    close(out[1]);
    const WatchFromAnotherCore watching(own_cores);
    watched_ahead = watching.ahead();
    FILE* transcript = fdopen(out[0], "r");
    setvbuf(transcript, nullptr, _IONBF, 0);  // each line stamped as it comes, not as a block is read
    std::vector<std::chrono::steady_clock::time_point> echoes;
    char line[4096];
    while (std::fgets(line, sizeof line, transcript))
        if (std::strncmp(line, "> click", 7) == 0 || std::strncmp(line, "> column", 8) == 0)
            echoes.push_back(std::chrono::steady_clock::now());
    std::fclose(transcript);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || echoes.size() < 2) {
        std::fprintf(stderr, "the host's clicks failed (status %d)\n", status);
        std::exit(1);
    }
    std::vector<double> clicks;
    for (std::size_t i = 0; i + 1 < echoes.size(); ++i)
        clicks.push_back(std::chrono::duration<double>(echoes[i + 1] - echoes[i]).count());
    return clicks;
}

// A column clicked first after opening, then a page click that ends its time.
std::filesystem::path column_click_scenario(const BenchStore& s, int column) {
    const std::filesystem::path path = s.folder / ("column_click" + std::to_string(column) + ".txt");
    FILE* f = std::fopen(path.c_str(), "w");
    std::fprintf(f, "start 1\ncolumn frm_reg_Registras.lv_Sarasas %d\nclick frm_reg_Registras.m_Pirmyn\n",
                 column);
    std::fclose(f);
    return path;
}

}  // namespace

void time_host_column_clicks(const std::filesystem::path& host, const BenchStore& s, int rounds,
                             bool own_cores, const std::vector<std::pair<int, std::string>>& columns) {
    for (const auto& [column, header] : columns) {
        const std::filesystem::path scenario = column_click_scenario(s, column);
        std::vector<double> first;
        for (int r = 0; r < rounds; ++r) {
            bool ahead = false;
            first.push_back(host_clicks(host, s, scenario, own_cores, ahead).front());
        }
        char what[96];
        std::snprintf(what, sizeof what, "column %s, first click after opening, host", header.c_str());
        std::printf("| %-40s | %9.2f ms | (rounds", what, median(first) * 1e3);
        for (const double t : first) std::printf(" %.2f", t * 1e3);
        std::printf(") | slowest %.2f ms | | load %.1f |\n", slowest(first) * 1e3, load_average());
    }
}

void time_host_page_clicks(const std::filesystem::path& host, const BenchStore& s, int rounds,
                           bool own_cores) {
    std::filesystem::create_directories(s.folder / "home");
    const std::filesystem::path scenario = page_click_scenario(s);
    std::vector<double> first, later;
    bool ahead = true;
    for (int r = 0; r < rounds; ++r) {
        bool watched_ahead = false;
        const std::vector<double> clicks = host_clicks(host, s, scenario, own_cores, watched_ahead);
        ahead = ahead && watched_ahead;
        first.push_back(clicks.front());
        later.push_back(median(std::vector<double>(clicks.begin() + 1, clicks.end())));
    }
    std::printf("| %-40s | %9.2f ms | (rounds", "first page click through the host", median(first) * 1e3);
    for (const double t : first) std::printf(" %.2f", t * 1e3);
    std::printf(") | later clicks %.2f ms | %.2f× | load %.1f |%s\n", median(later) * 1e3,
                median(first) / median(later), load_average(),
                ahead ? "" : " (read at an ordinary priority: a late read moves time between clicks)");
}

}  // namespace velmora::bench
