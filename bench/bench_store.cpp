/*
 * Builds and drives a benchmark store. make_bench_store makes a demo SQLite database in a fresh
 * temporary folder and fills its register of kind 1 with made-up records through
 * add_bench_documents. connect_bench_store sets the module and data values the component's
 * routines read and opens the shared connection on the store. year_listing, record_arguments and
 * save_new_record build those routines' inputs or call them, and read_shared_result walks the
 * shared result set. run_host and exec_host time the host in a child process. The folder, path,
 * year, register_id and connection fields that make_bench_store fills are what the other functions
 * rely on.
 */
#include "bench_store.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "common/message_catalogue.h"
#include "data/data_values.h"
#include "data/entry_write.h"
#include "data/module_values.h"
#include "data/register_entries.h"
#include "platform/log/log.h"
#include "platform/settings/regional.h"
#include "store/demo/demo_database.h"
#include "store/provider/postgres_provider.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "store/values.h"

namespace velmora::bench {

namespace {

// The day on which document i of n is registered: the days follow the
// numbers through the year, as a register is written.
DateTime day_of_year(int year, int i, int n) {
    namespace c = std::chrono;
    // Spreads n records evenly over the year's 365 or 366 days as first + i*days/n. With 365 days
    // and n = 1000, record 500 gets offset 182, which is 2 July. Because i < n, every date stays
    // inside the year. The long long keeps i*days from overflowing, and max guards n = 0.
    const c::sys_days first{c::year{year} / 1 / 1};
    const int days = (c::sys_days{c::year{year} / 12 / 31} - first).count() + 1;
    const c::year_month_day day{first + c::days{static_cast<long long>(i) * days / std::max(n, 1)}};
    return DateTime{year, static_cast<int>(static_cast<unsigned>(day.month())),
                    static_cast<int>(static_cast<unsigned>(day.day()))};
}

}  // namespace

std::filesystem::path make_bench_folder() {
    // mkdtemp replaces the XXXXXX in place, so the string's own buffer is passed and then returned
    // as the new folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

void flush_to_disk(const std::filesystem::path& file) {
    // The folder is synced after the file so that the file's directory entry is also on disk. A
    // failed open or fsync throws after the descriptor is closed.
    for (const std::filesystem::path& p : {file, file.parent_path()}) {
        const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        const bool flushed = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!flushed) throw std::runtime_error("cannot flush " + p.string());
    }
}

BenchStore make_bench_store(int documents) {
    BenchStore s;
    // The records are written in the current year, which is the range year_listing searches.
    s.year = store::local_now().year;
    s.folder = make_bench_folder();
    s.path = (s.folder / "bench.db").string();
    store::create_demo_database(s.path, s.year);
    s.connection = store::sqlite_connection_string(s.path);
    store::Database db = store::open_database(s.path);
    add_bench_documents(db, s, documents);
    return s;
}

void add_bench_documents(store::Database& db, BenchStore& s, int documents) {
    s.register_id = db.scalar("SELECT id FROM registers WHERE kind = 1").to_long();
    // The appendix is the first item of list 2 and the notes the first of list 5; every inserted
    // record points at these same two.
    const int appendix = db.scalar("SELECT MIN(id) FROM aux_items WHERE list_no = 2").to_long();
    const int notes = db.scalar("SELECT MIN(id) FROM aux_items WHERE list_no = 5").to_long();
    const char* subjects[] = {"darbo tvarkos", "atostogų", "komandiruotės", "inventorizacijos", "pirkimų"};
    // One write transaction holds all the inserts, and one prepared statement is rebound, stepped
    // and reset for each row.
    store::Transaction tx(db, store::Transaction::Kind::Write);
    store::Statement insert = db.prepare(
        "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, number_year,"
        " number_main, antraste, priedo_id, pastabos_id, laisvas_irasas, laisvas_irasas2, tik_vardas,"
        " attachment_paths, ftp_file_ids) VALUES ($1, $2, 1, $3, $4, $5, $6, $7, $8, $9, '2, 3', '1', '$$',"
        " '', '')");
    for (int i = 0; i < documents; ++i) {
        // Numbers start at 4 and are padded to five digits, so 4 becomes "00004". The titles cycle
        // through the five subjects. Records whose index is a multiple of 3 get 0 for notes.
        const int number = i + 4;
        const std::string date = store::date_text(day_of_year(s.year, i, documents));
        char text[16];
        std::snprintf(text, sizeof text, "%05d", number);
        insert.bind_all({store::kDemoCompanyId, s.register_id, date, std::string(text), s.year, number,
                         "Dėl " + std::string(subjects[i % 5]) + " Nr. " + std::to_string(number), appendix,
                         i % 3 ? notes : 0});
        insert.step();
        insert.reset();
    }
    tx.commit();
}

void connect_bench_store(const BenchStore& s) {
    // Registers both engines' providers before the connection string is opened. The date format
    // and separator are set to the year-month-day form with '-'.
    store::register_sqlite_provider();
    store::register_postgres_provider();
    settings::set_short_date_format("yyyy-MM-dd");
    module_values().mDatos_skirtukas = "-";
    module_values().mImones_ID = store::kDemoCompanyId;
    data_values().mJungtis = std::make_shared<ado::Connection>(s.connection);
    data_values().mJungtis->open();
    Pranesimu_inicializacija();
    // The window's routines of other subsystems report themselves once per row.
    log::set_sink([](log::Level, std::string_view) {});
}

Registro_paieskos_argumentai year_listing(const BenchStore& s) {
    Registro_paieskos_argumentai a;
    a.Saraso_ID_l = s.register_id;
    a.Data_nuo_t12 = DateTime{s.year, 1, 1};
    a.Data_iki_t12 = DateTime{s.year, 12, 31};
    a.Imones_ID_l = store::kDemoCompanyId;
    return a;
}

Registro_irasymo_argumentai record_arguments(const BenchStore& s, std::int32_t held, const DateTime& date,
                                             const std::string& number, const std::string& title) {
    Registro_irasymo_argumentai w;
    w.Registro_ID_l = held;
    w.Saraso_ID_l = s.register_id;
    w.Data_d = date;
    w.Indeksas_t100 = number;
    w.Antraste_t250 = title;
    w.Imones_ID_l = store::kDemoCompanyId;
    return w;
}

bool save_new_record(const BenchStore& s, const DateTime& today) {
    // The next number comes from the register's maximum. An empty answer or 0 gives 1, "57" gives
    // 58, and a negative "-12" gives 12. A non-numeric answer makes stoi throw.
    const std::string answer = Registro_numerio_max(s.register_id, today, 0);
    const int v = answer.empty() ? 0 : std::stoi(answer);
    const std::string number = std::to_string(v > 0 ? v + 1 : (v < 0 ? -v : 1));
    const std::int32_t held = Registro_rezervacija(0, s.register_id, 1, store::kDemoCompanyId, number, false);
    const bool saved =
        Registro_irasymas_su_ID(record_arguments(s, held, today, number, "Naujas įsakymas")) > 0;
    // The reservation is released whether the save went through or not.
    Registro_rezervacijos_panaikinimas(held);
    return saved;
}

std::size_t read_shared_result() {
    std::size_t bytes = 0;
    // Expects mRinkinys to be set by an earlier query, since it is dereferenced at once.
    auto& rs = *data_values().mRinkinys;
    const int columns = rs.field_count();
    for (rs.move_first(); !rs.eof(); rs.move_next())
        for (int c = 0; c < columns; ++c) bytes += rs.field(c).to_string().size();
    return bytes;
}

// Both date bounds are inclusive and only state 1 rows count. The trailing id DESC makes the order
// total, so equal dates and numbers still come in a fixed order.
const char* const kPlainYearListing =
    "SELECT e.id, e.registration_date, e.number_text, e.antraste, COALESCE(p.text, ''),"
    " e.attachment_paths, e.number_flags, COALESCE(n.text, ''), e.ftp_file_ids,"
    " e.laisvas_irasas, e.laisvas_irasas2, e.tik_vardas"
    " FROM entries e LEFT JOIN aux_items p ON p.id = e.priedo_id"
    " LEFT JOIN aux_items n ON n.id = e.pastabos_id"
    " WHERE e.register_id = ?1 AND e.company_id = ?2 AND e.state = 1"
    " AND e.registration_date >= ?3 AND e.registration_date <= ?4"
    " ORDER BY e.registration_date DESC, e.number_main DESC, e.number_sub DESC, e.id DESC";

void exec_host(const std::filesystem::path& host, const BenchStore& s, const std::vector<std::string>& args) {
    // HOME and the XDG folders point into the run's own folder so the host's settings and data
    // stay there. The offscreen platform is set and the display variables are removed.
    const std::string home = (s.folder / "home").string();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::vector<const char*> argv{host.c_str(), "--connection", s.connection.c_str()};
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    execv(host.c_str(), const_cast<char* const*>(argv.data()));
    // Reached only if execv fails, and _exit keeps the child from running the parent's exit
    // handlers.
    _exit(127);
}

HostRun run_host(const std::filesystem::path& host, const BenchStore& s, bool qt_face,
                 const std::filesystem::path& scenario) {
    std::filesystem::create_directories(s.folder / "home");
    const std::string picture = (s.folder / "home" / "window.png").string();
    // Flushed before fork so the child does not repeat the parent's buffered output.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        // A scenario takes precedence, since exec_host does not return.
        if (!scenario.empty()) exec_host(host, s, {"--script", scenario.string()});
        exec_host(
            host, s,
            qt_face ? std::vector<std::string>{"--screenshot", picture} : std::vector<std::string>{"--text"});
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the child's resource use. On Linux ru_maxrss is in KiB, hence the division by
    // 1024 for MiB. The wall time includes fork and exec.
    wait4(pid, &status, 0, &usage);
    HostRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds_of = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    run.cpu_seconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
    run.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024;
    // A host killed by a signal or ending with a nonzero code ends the whole benchmark with code
    // 1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the host failed (status %d)\n", status);
        std::exit(1);
    }
    return run;
}

}  // namespace velmora::bench
