#pragma once
// The benchmarks' store on a private PostgreSQL server started for the run
// (as the tests start theirs), one per process: the server is stopped
// however the program ends, by std::exit, a return from main or an
// exception nobody catches.

#include <functional>
#include <memory>

#include "bench_store.h"
#include "store/sql/database.h"
#include "store/sql/postgres_driver.h"
#include "support/pg_cluster.h"

namespace velmora::bench {

struct ServerBench {
    std::unique_ptr<testing::PgCluster> cluster;
    store::ServerAddress address;
    BenchStore store;  // its connection the server's, its folder for the run's files
    // Stops the server and removes its files, and the run's folder.
    void stop();
    ~ServerBench() { stop(); }
};

// The process's server store (empty until started).
ServerBench& bench_server();

// Starts the server with the demo store of this year and `documents`
// records in its register of kind 1, then `fill` on the same connection (when
// given), then the server's statistics made (VACUUM ANALYZE).
ServerBench& start_bench_server(int documents, const std::function<void(store::Database&)>& fill = {});

}  // namespace velmora::bench
