// Every action a person takes that writes several rows, run in a host that is
// killed at each write boundary the action passes, one after another (the
// store's failpoint, store/procedures/failpoint.h): a dry run lists the
// boundaries (VELMORA_FAILPOINT_TRACE), then the action runs again on a fresh
// store for each boundary and its host is killed there. After every kill the
// action's rows are as before it or as after the dry run, never between; the
// store is intact. On the run's engine (support/test_store.h). (A vacation
// order and its lines: registration/save_crash_test.cpp.)

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "host/host_fixture.h"
#include "host/host_process.h"
#include "host/orders_workbook.h"
#include "support/ftp_server.h"
#include "support/office_fixtures.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace velmora {
namespace {

struct ActionCrash;

// One action: what a person did before it (a host of its own, never killed),
// the script that takes the action through the host (both may prepare
// files), and what its rows are (a text compared as a whole; the store's
// invariants of the action are checked there too).
struct Action {
    const char* name;
    std::function<std::string(ActionCrash&)> before;
    std::function<std::string(ActionCrash&)> script;
    std::function<std::string(store::Database&)> rows;
};

void PrintTo(const Action& action, std::ostream* out) {
    *out << action.name;
}

struct ActionCrash : ::testing::TestWithParam<Action> {
    testing::TempDir dir;
    std::optional<testing::TestStore> store;
    std::optional<testing::FtpServer> ftp;
    testing::TempDir app;

    // The host's options: the FTP server's, when the action uses it.
    std::vector<std::string> options() {
        if (!ftp) return {};
        std::ofstream(dir.file("slaptazodis")) << ftp->password() << "\n";
        return {"--ftp-server",        ftp->host(),
                "--ftp-user",          ftp->user(),
                "--ftp-folder",        "/priedai",
                "--app-path",          app.path().string(),
                "--ftp-password-file", dir.file("slaptazodis")};
    }

    // A host on `script` with `variable` set to `value` for it; its wait status.
    int run(const std::string& script, const char* variable = nullptr, const std::string& value = {}) {
        const std::string path = dir.file("script.txt");
        std::ofstream(path) << script;
        std::optional<ScopedEnv> set;
        if (variable) set.emplace(variable, value);
        const pid_t pid =
            testing::start_host(store->connection_string(), path, dir.file("out.txt"), options());
        int status = 0;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
        return status;
    }
    static bool ended_well(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    std::string transcript() const { return testing::file_text(dir.file("out.txt")); }

    // A fresh store, with what the person did before the action done.
    void fresh(const std::string& before) {
        store.reset();
        store.emplace(2024);
        if (!before.empty()) ASSERT_TRUE(ended_well(run(before))) << transcript();
    }
    std::string rows(const Action& action) {
        store::Database db = store->open();
        return action.rows(db);
    }
};

// The boundaries a trace lists, each as the failpoint names it: "NAME#N" for
// the Nth completion of NAME.
std::vector<std::string> boundaries(const std::string& trace) {
    std::vector<std::string> out;
    std::map<std::string, int> seen;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) out.push_back(line + "#" + std::to_string(++seen[line]));
    return out;
}

TEST_P(ActionCrash, KilledAtEachWriteBoundaryTheActionIsStoredWholeOrNotAtAll) {
    const Action& action = GetParam();
    const std::string before_script = action.before ? action.before(*this) : "";
    const std::string script = action.script(*this);

    // The action's rows before it, and after it when nothing stops it.
    ASSERT_NO_FATAL_FAILURE(fresh(before_script));
    const std::string before = rows(action);
    const std::string trace = dir.file("trace.txt");
    ASSERT_TRUE(ended_well(run(script, "VELMORA_FAILPOINT_TRACE", trace))) << transcript();
    const std::string after = rows(action);
    ASSERT_NE(before, after) << "the action changed nothing:\n" << transcript();

    const std::vector<std::string> points = boundaries(testing::file_text(trace));
    ASSERT_FALSE(points.empty());
    std::string table;
    for (const std::string& point : points) {
        SCOPED_TRACE(point);
        ASSERT_NO_FATAL_FAILURE(fresh(before_script));
        const int status = run(script, "VELMORA_FAILPOINT", point);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the host was not killed there:\n"
                                                                        << transcript();
        if (!store->on_server()) EXPECT_EQ(store->open().scalar("PRAGMA integrity_check").to_string(), "ok");
        const std::string found = rows(action);
        EXPECT_TRUE(found == before || found == after)
            << "half stored: " << found << "\nbefore: " << before << "\nafter: " << after;
        table += "  " + point + ": " + (found == after ? "whole" : found == before ? "none" : "HALF") + "\n";
    }
    std::cout << "[ KILLS    ] " << action.name << " (" << (store->on_server() ? "server" : "file") << ")\n"
              << table;
}

// ---- The actions

std::string column_text(store::Database& db, const std::string& sql,
                        const std::vector<Variant>& values = {}) {
    std::string out;
    for (const auto& row : db.query(sql, values).rows) {
        for (const auto& cell : row) out += cell.to_string() + "|";
        out += "\n";
    }
    return out;
}

// Two files attached to a new record, which is then saved. The record's row
// and its files' registrations: no registration under an entry that is not
// there, no entry naming a file that is not registered under it.
std::string attaching(ActionCrash& t) {
    t.ftp.emplace();
    std::string bytes(40000, 'x');
    testing::write_file(t.dir / "Sutartis.pdf", bytes);
    testing::write_file(t.dir / "Priedas.pdf", bytes + "y");
    return "today 2024-06-15\nstart 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
           "file \"" +
           t.dir.file("Sutartis.pdf") +
           "\"\nclick frm_reg_Registras.m_Prisegti_faila\n"
           "file \"" +
           t.dir.file("Priedas.pdf") +
           "\"\nclick frm_reg_Registras.m_Prisegti_faila\n"
           "type frm_reg_Registras.t_Antraste \"Su priedais\"\nclick frm_reg_Registras.m_Issaugoti\n";
}
std::string attached_rows(store::Database& db) {
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM file_registrations f WHERE NOT EXISTS"
                        " (SELECT 1 FROM entries e WHERE e.id = f.entry_id)")
                  .to_long(),
              0)
        << "a file registered under no entry";
    for (const auto& row : db.query("SELECT id, ftp_file_ids FROM entries WHERE ftp_file_ids <> ''").rows) {
        std::istringstream ids(row[1].to_string());
        for (std::string id; std::getline(ids, id, ';');)
            EXPECT_EQ(
                db.scalar("SELECT entry_id FROM file_registrations WHERE id = $1", {std::stoi(id)}).to_long(),
                row[0].to_long())
                << "entry " << row[0].to_long() << " names file " << id;
    }
    return column_text(db,
                       "SELECT state, attachment_paths <> '', ftp_file_ids <> '' FROM entries"
                       " WHERE antraste = 'Su priedais' AND state = 1");
}

// A workbook of three orders imported into the orders register.
std::string importing(ActionCrash& t) {
    const std::string workbook = testing::orders_workbook(t.dir, 3, "2024-01-15", 100, "Importuotas");
    return "today 2024-06-15\nstart 1 NORQ\nanswer no ok\nfile \"" + workbook +
           "\"\nanswer ok\nclick frm_reg_Registras.m_Importas_is_xls\n";
}
std::string imported_rows(store::Database& db) {
    return column_text(db,
                       "SELECT number_text, antraste FROM entries WHERE antraste LIKE 'Importuotas %'"
                       " AND state = 1 ORDER BY antraste");
}

// Next year's register list and plan, each formed in December.
std::string register_year(ActionCrash&) {
    return "today 2024-12-20\nstart 2 NORQ\nclick frm_reg_Registru_sarasas.v_Darbas_su_metais\nanswer yes\n"
           "click frm_reg_Registru_sarasas.v_Nauji_metai\n";
}
std::string register_year_rows(store::Database& db) {
    return column_text(
        db, "SELECT register_id, active FROM register_years WHERE year = 2025 ORDER BY register_id");
}
std::string plan_year(ActionCrash&) {
    return "today 2024-12-20\nstart 0 NORQ\nclick frm_reg_bylos.v_Darbas_su_metais\nanswer yes\n"
           "click frm_reg_bylos.v_Nauji_metai\n";
}
std::string plan_year_rows(store::Database& db) {
    return column_text(db, "SELECT node_id, active FROM plan_years WHERE year = 2025 ORDER BY node_id");
}

// A case file given a new index: the old one deleted and the new one saved.
// The demo's case files are all in use: a new one is added first.
std::string new_case_file(ActionCrash&) {
    return "today 2024-06-15\nstart 0 NORQ\nchoose frm_reg_bylos.b_Grupe 1\ntick frm_reg_bylos.v_Nauja\n"
           "type frm_reg_bylos.t_Antraste \"Archyvo perdavimo aktai\"\nclick frm_reg_bylos.m_Issaugoti\n";
}
std::string case_file_index(ActionCrash&) {
    return "today 2024-06-15\nstart 0 NORQ\nchoose frm_reg_bylos.b_Grupe 1\n"
           "choose frm_reg_bylos.lv_Bylu_sarasas 7\nclick frm_reg_bylos.m_Redaguoti\n"
           "type frm_reg_bylos.t_Indeksas \"9\"\nclick frm_reg_bylos.m_Issaugoti\n";
}
std::string case_file_rows(store::Database& db) {
    return column_text(db,
                       "SELECT id, index_text FROM plan_nodes WHERE title = 'Archyvo perdavimo aktai'"
                       " AND deleted_at = ''");
}

// A case file without an index given a new title: the same, as such a file
// is known by its title.
std::string new_case_file_without_index(ActionCrash&) {
    return "today 2024-06-15\nstart 0 NORQ\nchoose frm_reg_bylos.b_Grupe 1\ntick frm_reg_bylos.v_Nauja\n"
           "click frm_reg_bylos.v_Be_indekso\n"
           "type frm_reg_bylos.t_Antraste \"Archyvo perdavimo aktai\"\nclick frm_reg_bylos.m_Issaugoti\n";
}
std::string case_file_title(ActionCrash&) {
    return "today 2024-06-15\nstart 0 NORQ\nchoose frm_reg_bylos.b_Grupe 1\n"
           "choose frm_reg_bylos.lv_Bylu_sarasas 1\nclick frm_reg_bylos.m_Redaguoti\n"
           "type frm_reg_bylos.t_Antraste \"Archyvo aktai\"\nclick frm_reg_bylos.m_Issaugoti\n";
}
std::string titled_rows(store::Database& db) {
    return column_text(
        db, "SELECT id, index_text, title FROM plan_nodes WHERE title LIKE 'Archyvo %' AND deleted_at = ''");
}

// A register given a new number in the register list: the old entry deleted
// and the new one saved. The demo's registers are electronic, their numbers
// closed: a register of paper documents is added first.
std::string new_register(ActionCrash&) {
    return "today 2024-06-15\nstart 2 NORQ\ntick frm_reg_Registru_sarasas.v_Nauja\n"
           "type frm_reg_Registru_sarasas.t_Pavadinimas \"Prašymai\"\n"
           "type frm_reg_Registru_sarasas.t_Identifikatorius \"9.9\"\nclick "
           "frm_reg_Registru_sarasas.m_Issaugoti\n";
}
std::string register_number(ActionCrash&) {
    return "today 2024-06-15\nstart 2 NORQ\nchoose frm_reg_Registru_sarasas.lv_Sarasas 14\n"
           "click frm_reg_Registru_sarasas.m_Redaguoti\n"
           "type frm_reg_Registru_sarasas.t_Eilutes_numeris \"20\"\nclick "
           "frm_reg_Registru_sarasas.m_Issaugoti\n";
}
std::string register_rows(store::Database& db) {
    return column_text(db, "SELECT id, number FROM registers WHERE name = 'Prašymai' AND deleted_at = ''");
}

// A vacation order edited: its entry and its vacationer lines are written
// together. The demo's order 4-001, its line's end moved.
std::string vacation_order(ActionCrash&) {
    return "today 2024-06-15\nstart 1 NORQ\nchoose frm_reg_Registras.lv_Isklotine 4\n"
           "choose frm_reg_Registras.lv_Sarasas 1\nclick frm_reg_Registras.m_Redaguoti\n"
           "type frm_reg_Registras.t_Data_iki(4) \"2024-02-25\"\nkey frm_reg_Registras.t_Data_iki(4) Tab\n"
           "click frm_reg_Registras.m_Issaugoti\n";
}
std::string vacation_rows(store::Database& db) {
    return column_text(db,
                       "SELECT e.row_version, v.employee_id, v.date_from, v.date_to, v.calendar_days"
                       " FROM entries e JOIN registers r ON r.id = e.register_id"
                       " LEFT JOIN vacationers v ON v.order_entry_id = e.id"
                       " WHERE r.kind = 4 AND e.number_main = 1 AND e.state = 1 ORDER BY v.id");
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionCrash,
    ::testing::Values(Action{"RecordWithAttachments", nullptr, attaching, attached_rows},
                      Action{"WorkbookImport", nullptr, importing, imported_rows},
                      Action{"VacationOrderEdit", nullptr, vacation_order, vacation_rows},
                      Action{"RegisterListYear", nullptr, register_year, register_year_rows},
                      Action{"PlanYear", nullptr, plan_year, plan_year_rows},
                      Action{"CaseFileNewIndex", new_case_file, case_file_index, case_file_rows},
                      Action{"CaseFileWithoutIndexNewTitle", new_case_file_without_index, case_file_title,
                             titled_rows},
                      Action{"RegisterNewNumber", new_register, register_number, register_rows}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
