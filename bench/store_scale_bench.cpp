// The store near its limit: a register of DOCUMENTS documents in one year
// (10,000 by default; 100,000 and 1,000,000 by hand), each figure measured
// in the same run against plain SQLite on the same file:
// - the save of a new record through the write procedure, against a plain
//   INSERT of the same row (each in a write transaction of its own); alone,
//   and after the two reads the window makes before it writes;
// - the whole road of a new back-dated record (next number, reservation,
//   save), against the same plain INSERT;
// - the search by a title fragment, against a query of an FTS5 trigram index
//   returning the same rows.
// Times are medians of the rounds; the ratios are what to compare.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench_store.h"
#include "data/data_values.h"
#include "data/entry_write.h"
#include "data/module_values.h"
#include "data/register_entries.h"
#include "data/register_search.h"
#include "platform/text/text.h"
#include "store/demo/demo_database.h"
#include "store/values.h"

namespace {

using namespace velmora;

constexpr int kRounds = 11;

// The time of one operation in a round of `per_round` calls.
double round_seconds(int per_round, const std::function<void()>& operation) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < per_round; ++i) operation();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / per_round;
}

double median(std::vector<double> rounds) {
    std::nth_element(rounds.begin(), rounds.begin() + rounds.size() / 2, rounds.end());
    return rounds[rounds.size() / 2];
}

// The median time of one operation over kRounds rounds of `per_round` calls.
double median_seconds(int per_round, const std::function<void()>& operation) {
    std::vector<double> rounds;
    for (int r = 0; r < kRounds; ++r) rounds.push_back(round_seconds(per_round, operation));
    return median(rounds);
}

// The store's folder, removed however the program ends.
std::filesystem::path store_folder;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_store_scale: %s\n", what.c_str());
    std::error_code ec;
    if (!store_folder.empty()) std::filesystem::remove_all(store_folder, ec);
    std::exit(1);
}

// A plain connection to the store's file, with the store's own settings and
// the one function its schema uses.
class PlainSqlite {
  public:
    explicit PlainSqlite(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fail("cannot open " + path);
        sqlite3_busy_timeout(db_, 15000);
        exec("PRAGMA synchronous = NORMAL");
        sqlite3_create_function_v2(db_, "fold_case", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   fold_case, nullptr, nullptr, nullptr);
    }
    ~PlainSqlite() { sqlite3_close_v2(db_); }

    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
            fail(sql + ": " + (error ? error : "?"));
    }
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            fail(sql + ": " + sqlite3_errmsg(db_));
        statements_.emplace_back(s, sqlite3_finalize);
        return s;
    }

  private:
    static void fold_case(sqlite3_context* context, int, sqlite3_value** argv) {
        const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const std::string folded = text::lower(data ? data : "");
        sqlite3_result_text(context, folded.data(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
    }

    sqlite3* db_ = nullptr;
    std::vector<std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
};

// What the plain readers read, so that no reading is left out.
volatile std::size_t bytes_read = 0;

// Binds $1.. as texts, runs the statement to its end reading every column
// as text, as the store's reader does; answers the rows.
int run(sqlite3_stmt* s, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        sqlite3_bind_text(s, static_cast<int>(i + 1), texts[i].c_str(), -1, SQLITE_TRANSIENT);
    int rows = 0;
    std::size_t bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
            bytes += std::string(t ? t : "").size();
        }
    }
    if (sqlite3_reset(s) != SQLITE_OK) fail("a plain statement failed");
    bytes_read = bytes_read + bytes;
    return rows;
}

Registro_irasymo_argumentai new_record(const bench::BenchStore& s, int held, const DateTime& date,
                                       const std::string& number) {
    Registro_irasymo_argumentai w = bench::record_arguments(s, held, date, number, "Dėl naujo įsakymo");
    w.Laisvas_irasas_t = "2, 3";
    w.Laisvas_irasas2_t = "1";
    return w;
}

// The number the window composes from the next-number answer: "N" gives
// N + 1, a back-dated "-N" or "-N/M" the sub-number after M under N.
std::string next_number_text(const std::string& answer) {
    if (answer.empty() || answer[0] != '-') return std::to_string(std::atoi(answer.c_str()) + 1);
    const std::size_t slash = answer.find('/');
    const int sub = slash == std::string::npos ? 0 : std::atoi(answer.c_str() + slash + 1);
    return answer.substr(1, slash == std::string::npos ? std::string::npos : slash - 1) + "/" +
           std::to_string(sub + 1);
}

// The machine's load averages (1, 5 and 15 minutes), printed with the figures:
// the machine is shared.
std::string load_averages() {
    double load[3] = {};
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = load[1] = load[2] = 0;
        std::fclose(f);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

struct Figure {
    const char* name;
    double store;
    double plain;
    const char* reference;
};

}  // namespace

int main(int argc, char** argv) {
    const int documents = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (documents < 1000) fail("DOCUMENTS must be at least 1000");
    std::printf("Preparing a store of %d documents in one register (load average %s)...\n", documents,
                load_averages().c_str());
    const auto made = std::chrono::steady_clock::now();
    const bench::BenchStore s = bench::make_bench_store(documents);
    store_folder = s.folder;
    std::printf("  made in %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - made).count());
    bench::connect_bench_store(s);
    PlainSqlite plain(s.path);
    const DateTime today = store::local_now();
    const std::string date = store::date_text(today);
    std::vector<Figure> figures;

    // The save of a new record, and the plain INSERT of the same row; the
    // two alternate round by round, so that the machine's load hits both.
    sqlite3_stmt* insert = plain.prepare(
        "INSERT INTO entries (company_id, register_id, state, registration_date, number_year, number_main,"
        " number_sub, modified_by, modified_at, antrastes_id, priedo_id, rengejo_id, gavejo_id, pastabos_id,"
        " attachment_paths, prasymo_data, data_nuo, data_iki, nedarbingumo_numeris, gavejas_darbuotojas,"
        " number_flags, laisvas_irasas, laisvas_irasas2, antraste, supply_flag, projekto_id, ftp_file_ids,"
        " tik_vardas, ds_salygos, ds_isipareigojimai, pasirasymo_data, antras_egz_gautas, number_text,"
        " created_by, created_at) VALUES ($1, $2, 1, $3, $4, $5, 0, 0, $6, 0, 0, 0, 0, 0, '', '', '', '', '',"
        " 0, 0, '2, 3', '1', 'Dėl naujo įsakymo', 0, 0, '', '', '', '', '', '', $7, 0, $6)");
    sqlite3_stmt* begin = plain.prepare("BEGIN IMMEDIATE");
    sqlite3_stmt* commit = plain.prepare("COMMIT");
    int number = documents + 1000;
    int plain_number = 50000000;
    // Each round holds about one checkpoint of the log (their cost is most of
    // the spread); the ratio of each save round to the plain round beside it
    // sees both at the same load.
    const int saves = 100, save_rounds = 21;
    std::vector<double> saved, inserted, saved_after_reads;
    for (int round = 0; round < save_rounds; ++round) {
        saved.push_back(round_seconds(saves, [&] {
            const std::string text = std::to_string(++number);
            if (Registro_irasymas_su_ID(new_record(s, 0, today, text)) <= 0) fail("the save failed");
        }));
        // The window reads the next number and the records that hold it just
        // before it writes; only the write is timed.
        double writes = 0;
        for (int i = 0; i < saves; ++i) {
            const std::string text = std::to_string(++number);
            Registro_numerio_max(s.register_id, today, 0);
            Registro_numerio_irasai(s.register_id, today, text, 0, false);
            writes += round_seconds(1, [&] {
                if (Registro_irasymas_su_ID(new_record(s, 0, today, text)) <= 0) fail("the save failed");
            });
        }
        saved_after_reads.push_back(writes / saves);
        inserted.push_back(round_seconds(saves, [&] {
            const std::string n = std::to_string(++plain_number);
            run(begin, {});
            sqlite3_bind_int(insert, 1, store::kDemoCompanyId);
            sqlite3_bind_int(insert, 2, s.register_id);
            sqlite3_bind_text(insert, 3, date.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 4, s.year);
            sqlite3_bind_int(insert, 5, plain_number);
            const std::string at = store::moment_text(store::local_now());
            sqlite3_bind_text(insert, 6, at.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 7, n.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(insert) != SQLITE_DONE) fail("the plain insert failed");
            sqlite3_reset(insert);
            run(commit, {});
        }));
    }
    const double insert_time = median(inserted);
    figures.push_back({"save of a new record", median(saved), insert_time, "plain INSERT"});
    figures.push_back({"save of a new record after the window's reads", median(saved_after_reads),
                       insert_time, "plain INSERT"});
    std::vector<double> pair_ratios;
    for (std::size_t r = 0; r < saved.size(); ++r) pair_ratios.push_back(saved[r] / inserted[r]);
    const double save_pair_ratio = median(pair_ratios);

    // A new record dated in the middle of the year: the next number (a
    // sub-number under the last one of that day), its reservation, the save.
    const DateTime back{s.year, 6, 15};
    double lookup = 0;
    const int back_dated_saves = 25;
    const double back_dated = median_seconds(back_dated_saves, [&] {
        const auto start = std::chrono::steady_clock::now();
        const std::string answer = Registro_numerio_max(s.register_id, back, 0);
        lookup += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string text = next_number_text(answer);
        const std::int32_t held =
            Registro_rezervacija(0, s.register_id, 1, store::kDemoCompanyId, text, false, back);
        if (held <= 0 || Registro_irasymas_su_ID(new_record(s, held, back, text)) != held)
            fail("the back-dated save failed");
    });
    lookup /= kRounds * back_dated_saves;
    figures.push_back(
        {"new back-dated record: number, reservation, save", back_dated, insert_time, "plain INSERT"});

    // The title search, and the same rows through an FTS5 trigram index of
    // the titles (the reference's own table, made once here), read first.
    plain.exec(
        "CREATE VIRTUAL TABLE reference_titles USING fts5(title, tokenize = 'trigram');"
        "INSERT INTO reference_titles (rowid, title) SELECT id, antraste FROM entries");
    sqlite3_stmt* trigram = plain.prepare(
        "SELECT e.id, e.registration_date, e.number_text, e.antraste, COALESCE(p.text, ''),"
        " e.attachment_paths, e.number_flags, COALESCE(n.text, ''), e.ftp_file_ids,"
        " e.laisvas_irasas, e.laisvas_irasas2, e.tik_vardas"
        " FROM reference_titles t CROSS JOIN entries e LEFT JOIN aux_items p ON p.id = e.priedo_id"
        " LEFT JOIN aux_items n ON n.id = e.pastabos_id"
        " WHERE t.title LIKE $1 AND e.id = t.rowid"
        " AND e.register_id = $2 AND e.company_id = $3 AND e.state = 1"
        " AND e.registration_date >= $4 AND e.registration_date <= $5"
        " ORDER BY e.registration_date DESC, e.number_main DESC, e.number_sub DESC, e.id DESC");
    const std::string title = "KOMANDIRUOTĖS Nr. 424";
    Registro_paieskos_argumentai a;
    a.Saraso_ID_l = s.register_id;
    a.Data_nuo_t12 = DateTime{s.year, 1, 1};
    a.Data_iki_t12 = DateTime{s.year, 12, 31};
    a.Imones_ID_l = store::kDemoCompanyId;
    a.Paieska_tf = true;
    a.Antraste_t250 = title;
    const std::vector<std::string> reference_values{
        "%" + text::lower(title) + "%", std::to_string(s.register_id), std::to_string(store::kDemoCompanyId),
        store::date_text(a.Data_nuo_t12), store::date_text(a.Data_iki_t12)};
    int hits = 0, reference_hits = 0;
    std::vector<double> searches, index_reads;
    for (int round = 0; round < kRounds; ++round) {
        searches.push_back(round_seconds(10, [&] {
            if (!Registro_paieska(a)) fail("the search failed");
            auto& rows = *data_values().mRinkinys;
            hits = rows.record_count();
            for (rows.move_first(); !rows.eof(); rows.move_next())
                for (int c = 0; c < rows.field_count(); ++c) rows.field(c).to_string();
        }));
        index_reads.push_back(round_seconds(10, [&] { reference_hits = run(trigram, reference_values); }));
    }
    const double searched = median(searches), indexed = median(index_reads);
    if (hits != reference_hits)
        fail("the search found " + std::to_string(hits) + " rows, the trigram index " +
             std::to_string(reference_hits));
    figures.push_back({"title search", searched, indexed, "FTS5 trigram query"});

    std::printf("\n%d documents, SQLite %s\n", documents, sqlite3_libversion());
    std::printf("%-50s %12s %12s %8s  %s\n", "operation", "store", "reference", "ratio", "reference");
    for (const Figure& f : figures)
        std::printf("%-50s %9.3f ms %9.3f ms %7.2fx  %s\n", f.name, f.store * 1e3, f.plain * 1e3,
                    f.store / f.plain, f.reference);
    std::printf(
        "save of a new record, median of the %d rounds' ratios to the plain round beside them: %.2fx\n",
        save_rounds, save_pair_ratio);
    std::printf("next-number lookup of a back-dated record: %.3f ms\n", lookup * 1e3);
    std::printf("title search hits: %d\n", hits);
    std::printf("load average at the end: %s\n", load_averages().c_str());
    const auto pages = [&](const char* table) {
        return run(plain.prepare(std::string("SELECT 1 FROM ") + table + "_data"), {});
    };
    std::printf("trigram index pages: the store's %d, the reference's %d\n", pages("entry_titles"),
                pages("reference_titles"));

    reset_data_values();
    std::error_code ec;
    std::filesystem::remove_all(s.folder, ec);
    return 0;
}
