#include "server_bench_store.h"

#include <exception>
#include <filesystem>

#include "store/provider/postgres_provider.h"
#include "store/values.h"

namespace velmora::bench {

ServerBench& bench_server() {
    // A static: std::exit and a return from main stop the server with it.
    static ServerBench server;
    return server;
}

ServerBench& start_bench_server(int documents, const std::function<void(store::Database&)>& fill) {
    ServerBench& s = bench_server();
    // An exception that escapes ends the program without the statics' ends.
    std::set_terminate([] {
        bench_server().cluster.reset();
        std::abort();
    });
    s.cluster = testing::PgCluster::start_private();
    s.store.year = store::local_now().year;
    s.address = s.cluster->create_demo_database(s.store.year);
    s.store.folder = make_bench_folder();
    {
        store::Database db = store::open_server_database(s.address);
        add_bench_documents(db, s.store, documents);
        if (fill) fill(db);
        db.execute_script("VACUUM ANALYZE");
    }
    s.store.connection = store::postgres_connection_string(s.address);
    return s;
}

void ServerBench::stop() {
    cluster.reset();
    if (!store.folder.empty()) std::filesystem::remove_all(store.folder);
    store.folder.clear();
}

}  // namespace velmora::bench
