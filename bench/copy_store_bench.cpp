// The host's --copy-store on a store of DOCUMENTS documents (100,000 by
// default): from the embedded file into an empty database of a private server
// (started for the run, as the tests start theirs), and from there back into a
// new file. Each copy is the host in a process of its own, timed once from its
// start to its end (its own line tells the rows it copied).

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_store.h"
#include "store/provider/postgres_provider.h"
#include "support/pg_cluster.h"

namespace {

using namespace velmora;

double run_copy(const std::filesystem::path& host, const std::string& from, const std::string& to) {
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(host.c_str(), host.c_str(), "--copy-store", from.c_str(), to.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the copy failed (status %d)\n", status);
        std::exit(1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int documents = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::filesystem::path host =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "velmora-host";
    const bench::BenchStore s = bench::make_bench_store(documents);
    auto cluster = testing::PgCluster::start_private();
    const std::string server = store::postgres_connection_string(cluster->create_database());
    const std::string back = (s.folder / "atgal.db").string();

    const double up = run_copy(host, s.path, server);
    const double down = run_copy(host, server, back);
    std::printf("documents %d\nfile -> server %.1f s\nserver -> file %.1f s\n", documents, up, down);
    std::filesystem::remove_all(s.folder);
    return 0;
}
