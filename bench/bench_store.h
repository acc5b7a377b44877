#pragma once
// A demo store with a large year in its register of kind 1, made once for a
// benchmark, and the connection and module values the windows need on it.

#include <filesystem>
#include <string>
#include <vector>

#include "data/entry_write.h"
#include "data/register_search.h"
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

// A new empty folder under the system's temporary folder, for a run's files.
std::filesystem::path make_bench_folder();

// Writes the file and its folder's entry out to the disk and waits for it.
// A large file just copied or made leaves the disk busy writing it for many
// seconds; a commit timed meanwhile would wait on that writing, not on its own.
void flush_to_disk(const std::filesystem::path& file);

// The demo store, and `documents` records of its register of kind 1 in this
// year, numbered 4 on, with titles, items and people as the window writes them.
BenchStore make_bench_store(int documents);

// Writes `documents` records into the register of kind 1 of a demo store of
// either engine, in s.year, and fills in s.register_id and s.documents.
void add_bench_documents(store::Database& db, BenchStore& s, int documents);

// The people and texts a large organisation's year holds: `employees`
// employees of the company, every record with people drawn at random (one to
// three preparers, one or two recipients) and a title of its own length, and its
// appendix and notes from lists of 50 and 200 texts. Answers the first
// employee's ID (the rest follow it).
int give_varied_people_and_texts(const BenchStore& s, int employees);
// The same on an open store of either engine.
int give_varied_people_and_texts(store::Database& db, const BenchStore& s, int employees);
constexpr int kBenchEmployees = 2300;
// The name of the `i`th employee give_varied_people_and_texts adds (from 0),
// "<first name> Bandinys<i + 1>", as a staff list writes it.
std::string bench_employee_name(int i);

// Opens the component's connection to the store with the values a start-up leaves.
void connect_bench_store(const BenchStore& s);

// The search arguments of the window's year listing of the bench's register.
Registro_paieskos_argumentai year_listing(const BenchStore& s);

// The write procedure's values for a record of the bench's register: the
// reservation `held` (0: none), its date, number and title, in the demo company.
Registro_irasymo_argumentai record_arguments(const BenchStore& s, std::int32_t held, const DateTime& date,
                                             const std::string& number, const std::string& title);

// The window's road for a new record of `today`: next number, reservation,
// save, release; answers whether the save went through.
bool save_new_record(const BenchStore& s, const DateTime& today);

// Reads every column of every row of the shared result as the listing copies
// it into its buffer; answers the bytes read.
std::size_t read_shared_result();

// The host started in a process of its own on s until it has shown the
// registration window (headless, or with the Qt face off screen) and ended:
// its time, its processor time (user and system) and its peak memory. Exits
// the benchmark if the host fails. With a scenario the host runs it headless
// instead (velmora-host --script).
// In a child process: becomes the host on s (its connection) with a home of its own and the
// offscreen platform, `args` after its connection.
[[noreturn]] void exec_host(const std::filesystem::path& host, const BenchStore& s,
                            const std::vector<std::string>& args);

struct HostRun {
    double seconds = 0;
    double cpu_seconds = 0;
    double peak_mib = 0;
};
HostRun run_host(const std::filesystem::path& host, const BenchStore& s, bool qt_face = false,
                 const std::filesystem::path& scenario = {});

// The plain SQLite query of the same rows the year listing shows, in its
// order: ?1 register, ?2 company, ?3 and ?4 the first and last day.
extern const char* const kPlainYearListing;

}  // namespace velmora::bench
