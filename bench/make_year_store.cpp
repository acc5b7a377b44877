// Makes the benchmarks' store of a large year with people drawn at random
// (bench_clerk_year's store) and keeps it, for a person to open with the host
// and to time the first clicks by hand, on a display or as a --copy-store
// source for a server. Prints the store's path.
// Usage: bench_make_year_store [DOCUMENTS [EMPLOYEES]] (100000 and 2300)

#include <cstdio>
#include <cstdlib>

#include "bench_store.h"

int main(int argc, char** argv) {
    using namespace velmora;
    const int documents = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int employees = argc > 2 ? std::atoi(argv[2]) : bench::kBenchEmployees;
    if (documents <= 0 || employees <= 0) {
        std::fprintf(stderr, "usage: bench_make_year_store [DOCUMENTS [EMPLOYEES]] (100000, 2300)\n");
        return 2;
    }
    const bench::BenchStore store = bench::make_bench_store(documents);
    bench::give_varied_people_and_texts(store, employees);
    std::printf("%s\n", store.path.c_str());
    return 0;
}
