#pragma once
// A demo store with a large year in its register of kind 1, made once for a
// benchmark, and the connection and module values the windows need on it.

#include <filesystem>
#include <string>

#include "store/sql/database.h"

namespace velmora::bench {

struct BenchStore {
    std::filesystem::path folder;
    std::string path;
    int year = 0;
    int register_id = 0;
    int documents = 0;
    // The component's connection string to it.
    std::string connection;
};

// The demo store, and `documents` records of its register of kind 1 in this
// year, numbered 4 on, with titles, items and people as the window writes them.
BenchStore make_bench_store(int documents);

// Writes `documents` records into the register of kind 1 of a demo store of
// either engine, in s.year, and fills in s.register_id and s.documents.
void add_bench_documents(store::Database& db, BenchStore& s, int documents);

// Opens the component's connection to the store with the values a start-up leaves.
void connect_bench_store(const BenchStore& s);

}  // namespace velmora::bench
