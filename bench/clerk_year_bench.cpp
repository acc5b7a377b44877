// Where a clerk works in a large year: "Naujas", "Išsaugoti" of a new and of
// an edited record through the window (every read the window makes
// included), the import of a 5,000-row workbook, and the first click on each
// column after the year is listed. Each figure runs beside its reference in
// the same round, alternating, on the same store:
// - a save against a plain INSERT (or UPDATE) of the row plus the same
//   keyed lookups done by hand (the number's holder, the next number), in a
//   write transaction of its own, on a connection of its own;
// - the import, each round right after a listing of the year, against one
//   transaction of plain INSERTs of the same rows;
// - the search by each criterion against a plain query of the same rows.
// The year has EMPLOYEES employees and people of its own on every record
// (clerk_year_data.cpp). The first page click after opening is also timed
// through the host (clerk_host_page.cpp).
// With --server the same year is written to a private PostgreSQL server
// started for the run (server_bench_store.h), the window works on it and the
// references are plain libpq on the same server (clerk_plain.h); the wall
// time then holds the server's work, the CPU time the client's alone.
// With --own-cores the host's transcript is read on the cores the benchmark
// was given (clerk_host_page.cpp), never on the machine's others.
// Main-thread CPU time is printed beside wall time; figures are medians of
// ROUNDS rounds, the ratio of the medians and the range of the rounds' own,
// the load average at each line.
// Usage: bench_clerk_year [DOCUMENTS [ROUNDS [IMPORT_ROWS [EMPLOYEES]]]]
//        [--server] [--own-cores]   (100000, 7, 5000, 2300)
// With BENCH_SAVE_ON_LAST_DAY set the window's clock stands on the year's
// last day, so that the new records are dated after every record of the
// year and the next number needs no walk over the records dated after it.
// BENCH_STORE_CACHE=FOLDER keeps a copy of the embedded file's year there
// and starts later runs of the same size from it.
// BENCH_PERF_CONTROL (clerk_timing.h) lets a profiler sample the new
// records' saves alone, or with BENCH_PERF_ON the first "Naujas" after a
// listing and the imports.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench_store.h"
#include "clerk_plain.h"
#include "clerk_timing.h"
#include "clerk_year.h"
#include "common/window_registry.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/office/workbook.h"
#include "platform/settings/clock.h"
#include "platform/ui/driver.h"
#include "registration/registration_window.h"
#include "server_bench_store.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/values.h"
#include "support/office_fixtures.h"
#include "support/window_values.h"

namespace {

using namespace velmora;
using bench::print_alone;
using bench::print_ratio;
using bench::timed;
using bench::Took;

// A workbook of kind-1 rows (date, number, title, appendix, preparers,
// recipients), from A1.
std::filesystem::path import_workbook(const bench::BenchStore& s, const std::vector<bench::ImportRow>& rows,
                                      const std::string& name) {
    const std::filesystem::path file = s.folder / (name + ".xlsx");
    testing::write_workbook_file(file, {{"Lapas1", "", ""}}, false);
    office::Workbook book = office::Workbook::open(file);
    int at = 1;
    for (const bench::ImportRow& r : rows) {
        char number[24];
        std::snprintf(number, sizeof number, "1-%03d", r.number);
        book.set_text(1, {at, 1}, r.date);
        book.set_text(1, {at, 2}, number);
        book.set_text(1, {at, 3}, "Importuotas Nr. " + std::to_string(r.number));
        book.set_text(1, {at, 4}, "Nėra");
        if (!r.preparer_names.empty()) book.set_text(1, {at, 5}, r.preparer_names);
        if (!r.recipient_names.empty()) book.set_text(1, {at, 6}, r.recipient_names);
        ++at;
    }
    book.set_active_sheet(1);
    book.set_active_cell(1, {1, 1});
    book.save(file);
    return file;
}

// The workbooks the benchmark imports: all rows of one day; rows dated over
// the whole year, day by day; the same year-long rows each naming its own
// one or two preparers and one or two recipients of the company's staff.
enum class Workbook { OneDay, Year, YearWithStaff };

// `count` rows numbered from `next` (which moves past them); `names` how many
// distinct names they hold, the questions "the same person?" an import asks.
std::vector<bench::ImportRow> workbook_rows(Workbook kind, int count, int& next, int year, int first_employee,
                                            int employees, std::mt19937& draw, int& names) {
    std::vector<bench::ImportRow> rows;
    std::uniform_int_distribution<int> anyone(0, employees - 1), one_or_two(1, 2);
    std::set<int> named;
    const auto people = [&](std::string& text, std::string& ids) {
        for (int n = one_or_two(draw); n > 0; --n) {
            const int i = anyone(draw);
            named.insert(i);
            text += (text.empty() ? "" : ", ") + bench::bench_employee_name(i);
            ids += (ids.empty() ? "" : ", ") + std::to_string(first_employee + i);
        }
    };
    const std::chrono::sys_days new_year = std::chrono::year{year} / 1 / 1;
    const int days =
        static_cast<int>((std::chrono::sys_days{std::chrono::year{year} / 12 / 31} - new_year).count()) + 1;
    for (int i = 0; i < count; ++i) {
        bench::ImportRow r;
        r.number = next++;
        const std::chrono::year_month_day day{new_year +
                                              std::chrono::days{static_cast<long long>(i) * days / count}};
        r.date = store::date_text(kind == Workbook::OneDay
                                      ? DateTime{year, 6, 15}
                                      : DateTime{year, static_cast<int>(unsigned(day.month())),
                                                 static_cast<int>(unsigned(day.day()))});
        if (kind == Workbook::YearWithStaff) {
            people(r.recipient_names, r.recipient_ids);
            people(r.preparer_names, r.preparer_ids);
        }
        rows.push_back(std::move(r));
    }
    names = static_cast<int>(named.size());
    return rows;
}

// The first of the employees give_varied_people_and_texts added.
int first_bench_employee(const bench::BenchStore& s) {
    return store::open_database(s.path)
        .scalar("SELECT MIN(id) FROM employees WHERE surname LIKE 'Bandinys%'")
        .to_long();
}

// The embedded file's year, made, or with BENCH_STORE_CACHE=FOLDER copied
// from the folder's copy of the same size and year (made there the first
// time): at 10^6 making it takes minutes, a copy seconds. Either way the
// files are on the disk before anything is timed (flush_to_disk).
int make_file_year(int documents, int employees, bench::BenchStore& store) {
    const char* cache = std::getenv("BENCH_STORE_CACHE");
    const int year = store::local_now().year;
    const std::filesystem::path kept =
        cache
            ? std::filesystem::path(cache) / ("clerk-year2-" + std::to_string(documents) + "-" +
                                              std::to_string(employees) + "-" + std::to_string(year) + ".db")
            : std::filesystem::path();
    if (cache && std::filesystem::exists(kept)) {
        store.year = year;
        store.folder = bench::make_bench_folder();
        store.path = (store.folder / "bench.db").string();
        std::filesystem::copy_file(kept, store.path);
        bench::flush_to_disk(store.path);
        store.connection = store::sqlite_connection_string(store.path);
        store.register_id =
            store::open_database(store.path).scalar("SELECT id FROM registers WHERE kind = 1").to_long();
        store.documents = documents;
        std::printf("the store copied from %s\n", kept.c_str());
        return first_bench_employee(store);
    }
    store = bench::make_bench_store(documents);
    const int first = bench::give_varied_people_and_texts(store, employees);
    if (cache) {
        std::filesystem::create_directories(cache);
        std::filesystem::copy_file(store.path, kept, std::filesystem::copy_options::overwrite_existing);
        bench::flush_to_disk(kept);
    }
    bench::flush_to_disk(store.path);
    return first;
}

// The year of `documents` records with `employees` employees, on the
// embedded file or on the server; answers its first employee's ID.
int make_year(bool on_server, int documents, int employees, bench::BenchStore& store) {
    if (!on_server) return make_file_year(documents, employees, store);
    int first = 0;
    bench::ServerBench& server = bench::start_bench_server(documents, [&](store::Database& db) {
        first = bench::give_varied_people_and_texts(db, bench::bench_server().store, employees);
    });
    store = server.store;
    return first;
}

const char* const kUsage =
    "usage: bench_clerk_year [DOCUMENTS [ROUNDS [IMPORT_ROWS [EMPLOYEES]]]] [--server] [--own-cores]"
    " (100000, 7, 5000, 2300)\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> numbers;
    bool on_server = false, own_cores = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--server")
            on_server = true;
        else if (a == "--own-cores")
            own_cores = true;
        else if (!a.empty() && a[0] != '-')
            numbers.push_back(std::atoi(a.c_str()));
        else {
            std::fprintf(stderr, "%s", kUsage);
            return 2;
        }
    }
    const auto number = [&](std::size_t i, int fallback) {
        return i < numbers.size() ? numbers[i] : fallback;
    };
    const int documents = number(0, 100000);
    const int rounds = number(1, 7);
    const int import_rows = number(2, 5000);
    const int employees = number(3, bench::kBenchEmployees);
    if (documents <= 0 || rounds <= 0 || import_rows < 0 || employees <= 0 || numbers.size() > 4) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const std::filesystem::path host =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "velmora-host";
    std::printf("Preparing a store of %d documents in one register, %d employees, %s...\n", documents,
                employees, on_server ? "on a private PostgreSQL server" : "in an SQLite file");
    bench::BenchStore store;
    const int first_employee = make_year(on_server, documents, employees, store);
    std::printf("\n%d documents, %d employees, medians of %d rounds, load average %.1f at the start\n",
                documents, employees, rounds, bench::load_average());
    std::printf(
        "| measure | time | CPU | reference | its CPU | ratio | load |\n|---|---|---|---|---|---|---|\n");
    const int host_rounds = std::min(rounds, 3);

    if (std::getenv("BENCH_SAVE_ON_LAST_DAY")) {
        settings::set_fixed_clock(DateTime{store.year, 12, 31, 12, 0, 0});
        std::printf("the new records are dated %d-12-31\n", store.year);
    }
    bench::connect_bench_store(store);
    module_values().mDerinimas = 1;  // "Importas" is shown
    ui::Driver user;
    module_values().mRegistro_tipas = 1;
    auto& w = *dynamic_cast<frm_reg_Registras*>(window_instance("frm_reg_Registras"));
    w.Show();
    // Through the host while the year stands as made: the first page click
    // after opening, and the people columns' first click after opening.
    bench::time_host_page_clicks(host, store, host_rounds, own_cores);
    std::vector<std::pair<int, std::string>> people_columns;
    for (int column = 1; column < w.Rakto_stulpelis_l; ++column) {
        const std::string header = w.lv_Sarasas.ColumnHeaders().Item(column).Text();
        if (header.find("engėj") != std::string::npos || header.find("avėj") != std::string::npos)
            people_columns.emplace_back(column, header);
    }
    bench::time_host_column_clicks(host, store, host_rounds, own_cores, people_columns);
    std::unique_ptr<bench::PlainClerk> plain_road =
        on_server ? bench::plain_server_clerk(store, bench::bench_server().address)
                  : bench::plain_file_clerk(store);
    bench::PlainClerk& plain = *plain_road;
    const std::string today = store::date_text(store::local_now());
    bench::PerfControl profiler;  // around the actions BENCH_PERF_ON names

    // As a clerk meets them (in the year's own order, before any column is
    // clicked): the first "Naujas" after the year is listed, the
    // first save after it, a page click after the save and after a "Naujas"
    // unticked unsaved, each timed after a listing of its own; then the later
    // "Naujas" and saves of the same rounds, beside the plain road.
    std::vector<Took> first_pages;
    for (int r = 0; r < rounds; ++r) {
        w.Metu_irasu_skaitymas();
        first_pages.push_back(timed([&] { user.click(w.m_Pirmyn); }));
    }
    std::vector<Took> first_nauja, first_save, page_after_save, page_after_untick, nauja, save_new, plain_new;
    int plain_number = 2'000'000;
    int typed = 0;
    const auto save = [&](std::vector<Took>& into) {
        user.type(w.t_Antraste, "Dėl bandymo " + std::to_string(++typed));
        const auto rows = listing_values(w).Eiluciu_kiekis_l;
        profiler.enable("save");
        into.push_back(timed([&] { user.click(w.m_Issaugoti); }));
        profiler.disable("save");
        if (listing_values(w).Eiluciu_kiekis_l != rows + 1) {
            std::fprintf(stderr, "the new record was not saved (%d rows, %d before)\n",
                         listing_values(w).Eiluciu_kiekis_l, rows);
            std::exit(1);
        }
        plain_new.push_back(timed([&] { plain.save_new(plain_number++, today, "Dėl bandymo"); }));
    };
    for (int r = 0; r < rounds; ++r) {
        w.Metu_irasu_skaitymas();
        profiler.enable("naujas");
        first_nauja.push_back(timed([&] { user.click(w.v_Nauja); }));
        profiler.disable("naujas");
        save(first_save);
        page_after_save.push_back(timed([&] { user.click(w.m_Pirmyn); }));
        save(save_new);
        user.click(w.v_Nauja);  // untick
        nauja.push_back(timed([&] { user.click(w.v_Nauja); }));
        save(save_new);
        user.click(w.v_Nauja);  // untick
        w.Metu_irasu_skaitymas();
        user.click(w.v_Nauja);
        user.click(w.v_Nauja);  // unticked, nothing saved
        page_after_untick.push_back(timed([&] { user.click(w.m_Pirmyn); }));
    }

    // The first click on each column after a listing, and the first page
    // click after a listing once a column was clicked (its order is built
    // then, as a column click builds it): the ones a clerk waits for.
    std::vector<Took> first_pages_in_column;
    std::vector<std::vector<Took>> first_clicks(static_cast<std::size_t>(w.Rakto_stulpelis_l));
    for (int r = 0; r < host_rounds; ++r) {
        w.Metu_irasu_skaitymas();
        first_pages_in_column.push_back(timed([&] { user.click(w.m_Pirmyn); }));
        for (int column = 1; column < w.Rakto_stulpelis_l; ++column) {
            w.Metu_irasu_skaitymas();
            first_clicks[static_cast<std::size_t>(column)].push_back(
                timed([&] { user.click_column(w.lv_Sarasas, column); }));
        }
    }

    // An edited record: the second listed row chosen, "Redaguoti", a title typed, saved.
    std::vector<Took> save_edited, plain_edited;
    for (int r = 0; r < rounds; ++r) {
        user.choose_row(w.lv_Sarasas, 2);
        user.click(w.m_Redaguoti);
        if (!record_values(w).Redagavimas_tf) {
            std::fprintf(stderr, "no edit mode\n");
            return 1;
        }
        const std::int32_t id = registration_values().mRegistro_ID;
        user.type(w.t_Antraste, "Pakeista " + std::to_string(r));
        profiler.enable("edit");
        save_edited.push_back(timed([&] { user.click(w.m_Issaugoti); }));
        profiler.disable("edit");
        plain_edited.push_back(timed([&] { plain.save_edited(id, 5, "Pakeista"); }));
    }

    // Before the imports, which add six times IMPORT_ROWS rows to the year a round.
    bench::time_searches(w, user, first_employee, host_rounds, plain);

    // The imports: workbooks of new numbers, each beside the plain transaction of the same rows.
    // Each round starts as a clerk's import does, right after a listing of the year (outside
    // the timing): the plain INSERTs of the round before wrote to the same store, and had the
    // window not listed the year since, it would rightly read the whole year again as written
    // by someone else, which is the reference's doing, not a clerk's. Every question whether a
    // name is the listed person is answered Yes, each name once a run.
    struct ImportRun {
        Workbook kind;
        const char* what;
        std::vector<Took> window, plain;
    };
    std::vector<ImportRun> import_runs = {
        {Workbook::OneDay, "import, rows of one day", {}, {}},
        {Workbook::Year, "import, rows over the year", {}, {}},
        {Workbook::YearWithStaff, "import, over the year naming staff", {}, {}}};
    int next_import = 3'000'000;
    std::mt19937 draw(20261217);
    for (int r = 0; r < std::min(rounds, 3) && import_rows > 0; ++r)
        for (ImportRun& run : import_runs) {
            int names = 0, plain_names = 0;
            const std::vector<bench::ImportRow> rows = workbook_rows(
                run.kind, import_rows, next_import, store.year, first_employee, employees, draw, names);
            const std::vector<bench::ImportRow> plain_rows = workbook_rows(
                run.kind, import_rows, next_import, store.year, first_employee, employees, draw, plain_names);
            const auto file = import_workbook(store, rows, "import" + std::to_string(next_import));
            w.Metu_irasu_skaitymas();
            user.answer_file({file.string()});
            for (ui::Answer a : {ui::Answer::No, ui::Answer::Ok, ui::Answer::Ok}) user.answer(a);
            for (int n = 0; n < names; ++n) user.answer(ui::Answer::Yes);
            const std::size_t boxes = user.boxes().size();
            const int before = plain.records();
            profiler.enable("import");
            run.window.push_back(timed([&] { user.click(w.m_Importas_is_xls); }));
            profiler.disable("import");
            if (plain.records() != before + import_rows || !user.queued_answers().empty() ||
                user.boxes().size() != boxes + 4 + static_cast<std::size_t>(names)) {
                std::fprintf(stderr, "%s: %d rows written of %d, %zu boxes for %d names, %zu answers left\n",
                             run.what, plain.records() - before, import_rows, user.boxes().size() - boxes,
                             names, user.queued_answers().size());
                return 1;
            }
            run.plain.push_back(timed([&] { plain.insert_all(plain_rows); }));
        }

    char what[96];
    print_alone("first page click after a listing", first_pages);
    print_alone("first \"Naujas\" after a listing", first_nauja);
    print_alone("later \"Naujas\"", nauja);
    print_ratio(
        "first \"Išsaugoti\" after a listing", first_save,
        std::vector<Took>(plain_new.begin(), plain_new.begin() + static_cast<long>(first_save.size())));
    print_ratio("later \"Išsaugoti\", a new record", save_new, plain_new);
    print_alone("page click after a save", page_after_save);
    print_alone("page click after \"Naujas\" unticked", page_after_untick);
    print_alone("first page click after a listing, column order", first_pages_in_column);
    print_ratio("\"Išsaugoti\", an edited record", save_edited, plain_edited);
    for (const ImportRun& run : import_runs) {
        std::snprintf(what, sizeof what, "%s, %d rows", run.what, import_rows);
        print_ratio(what, run.window, run.plain);
    }
    for (int column = 1; column < w.Rakto_stulpelis_l; ++column) {
        const std::string header = w.lv_Sarasas.ColumnHeaders().Item(column).Text();
        std::snprintf(what, sizeof what, "first click, column %d (%s)", column, header.c_str());
        print_alone(what, first_clicks[static_cast<std::size_t>(column)]);
    }
    std::printf("load average %.1f at the end\n", bench::load_average());
    user.close(w);
    release_windows();
    if (on_server) {
        plain_road.reset();
        reset_data_values();
        bench::bench_server().stop();
    } else
        std::filesystem::remove_all(store.folder);
    return 0;
}
