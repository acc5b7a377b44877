// One clerk's import holds its register (on a store file the whole store),
// and that clerk's machine freezes mid-import (SIGSTOP on the real host).
// The other clerks, of both companies, each in a host of their own, click
// "Išsaugoti": each click that meets the import is told within seconds,
// once, that an import is running (and by whom, where the store can tell),
// never after a minute and a half of reconnects. On the server the other
// company's clerk saves at once, and the frozen import is let go after the
// idle limit, when the clerk of its register saves; on a store file it holds
// until it runs again, then stores whole, and the others save after it.
// A clerk of another register or company saves at once on the server while
// a long import runs, and within the import's write on a store file. Nothing
// any clerk was told is lost or stored twice.

#include <gtest/gtest.h>

#include <algorithm>

#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host_fixture.h"
#include "host_process.h"
#include "orders_workbook.h"
#include "store/provider/postgres_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "store/sql/sqlite_lock_holder.h"
#include "store/values.h"
#include "support/patience.h"
#include "support/pg_cluster.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 1500;
// How often a waiting clerk clicks "Išsaugoti" again, and the lines between
// the clicks that keep the host busy.
constexpr int kClicks = 40;
const std::string kBusy = "show frm_reg_Registras t_Antraste\n";
// Where a waiting clerk is held still until the import holds the store: its
// save clicks come a moment after it (well within the server's idle limit
// once it runs again), never before the test holds it.
const std::string kHeldHere = "show frm_reg_Registras t_Iraso_numeris\n";

std::string busy(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += kBusy;
    return text;
}

// A clerk of company 1's first register who imports `workbook` (no clearing)
// and closes the window.
std::string importing(const std::string& workbook) {
    return "start 1 NORQ\nanswer no ok\nfile \"" + workbook +
           "\"\nanswer ok\nclick frm_reg_Registras.m_Importas_is_xls\nclose frm_reg_Registras\n";
}

// The message boxes of a transcript after `from`, one a line.
std::vector<std::string> boxes_after(const std::string& transcript, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t at = transcript.find("BOX ", from); at != std::string::npos;
         at = transcript.find("BOX ", at + 1))
        out.push_back(transcript.substr(at, transcript.find('\n', at) - at));
    return out;
}

struct HeldStore : Host, ::testing::WithParamInterface<bool> {
    const bool on_server = GetParam();
    const int year = store::local_now().year;
    std::string file = dir.file("velmora.db");
    store::ServerAddress server;
    std::string connection;

    HeldStore() {
        if (on_server) {
            server = testing::PgCluster::shared().create_demo_database(year);
            connection = store::postgres_connection_string(server);
        } else {
            store::register_sqlite_provider();
            store::create_demo_database(file, year);
            connection = store::sqlite_connection_string(file);
        }
        // The other company (ID 0) gets an electronic register of its own.
        store::Database d = open();
        const int id = d.scalar(
                            "INSERT INTO registers (company_id, number, name, identifier, kind, electronic)"
                            " VALUES (0, 1, 'Kitos įmonės įsakymai', 'K1', 1, 1) RETURNING id")
                           .to_long();
        d.execute("INSERT INTO register_years (register_id, year, active) VALUES ($1, $2, 1)", {id, year});
    }

    store::Database open() const {
        return on_server ? store::open_server_database(server) : store::open_database(file);
    }
    long count(const std::string& sql) const { return open().scalar(sql).to_long(); }
    long imported() const {
        return count("SELECT COUNT(*) FROM entries WHERE antraste LIKE 'Importuotas %' AND state = 1");
    }
    long saved(const std::string& title) const {
        store::Database d = open();
        return d.scalar("SELECT COUNT(*) FROM entries WHERE antraste = $1 AND state = 1", {title}).to_long();
    }

    // Whether the import's write transaction holds the store now.
    bool import_holds() const {
        if (!on_server) return store::sqlite_write_lock_holder(file).importing;
        return count(
                   "SELECT COUNT(*) FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid"
                   " WHERE l.locktype = 'advisory' AND l.granted AND a.application_name = 'velmora importas'"
                   " AND a.datname = current_database()") > 0;
    }

    pid_t start(const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name + ".txt")) << text;
        return testing::start_host(connection, dir.file(name + ".txt"), dir.file(name + ".out"));
    }

    // Hosts of the clerks, each started once the one before is held still
    // (SIGSTOP) where its script says, before any of its saves.
    std::vector<pid_t> start_held(const std::vector<std::pair<std::string, std::string>>& clerks) {
        std::vector<pid_t> hosts;
        for (const auto& [name, text] : clerks) {
            hosts.push_back(start(name, text));
            EXPECT_NE(testing::wait_for(dir.file(name + ".out"), "> " + kHeldHere), std::string::npos)
                << out(name);
            ::kill(hosts.back(), SIGSTOP);
            EXPECT_EQ(out(name).find("> click frm_reg_Registras.m_Issaugoti"), std::string::npos)
                << "the clerk saved before it was held: make it busy longer";
        }
        return hosts;
    }
    std::string out(const std::string& name) const { return testing::file_text(dir.file(name + ".out")); }

    // Polls `done` until it holds or `limit` passes; how long it took.
    static std::optional<Clock::duration> within(Clock::duration limit, const std::function<bool()>& done) {
        const auto from = Clock::now();
        while (!done()) {
            if (Clock::now() - from > limit) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return Clock::now() - from;
    }
};

// A clerk who opens a new record titled `title` in company `start`'s window,
// then, after the busy lines the test holds it in, clicks "Išsaugoti" again
// and again while the store is held.
std::string waiting_clerk(const std::string& start, const std::string& title) {
    std::string text = start + "\nclick frm_reg_Registras.v_Nauja\ntype frm_reg_Registras.t_Antraste \"" +
                       title + "\"\n" + busy(2000) + kHeldHere + busy(1000);
    for (int i = 0; i < kClicks; ++i) {
        text += "click frm_reg_Registras.m_Issaugoti\n" + busy(300);
        // Where the test may hold the clerk after its first click, between
        // its actions.
        if (i == 0) text += kHeldHere + busy(1000);
    }
    return text + "close frm_reg_Registras\n";
}

TEST_P(HeldStore, AFrozenImportHoldsTheOtherClerksNoLongerThanTheBound) {
    const std::string workbook =
        testing::orders_workbook(dir, kRows, std::to_string(year) + "-01-15", 500, "Importuotas");
    const std::vector<std::pair<std::string, std::string>> clerks = {
        {"first", waiting_clerk("start 1 NORQ", "Laukė pirmasis")},
        {"other", waiting_clerk("start 1 \"\" 0 \"Kita įmonė\"", "Laukė kitos įmonės")}};
    // The others hold still with their records typed until the import holds
    // the store, none running on to its clicks while the test waits for another.
    const std::vector<pid_t> others = start_held(clerks);
    ASSERT_FALSE(HasFailure());
    const pid_t holder = start("holder", importing(workbook));
    ASSERT_TRUE(
        within(testing::patience(std::chrono::seconds(300)), [&] { return import_holds(); }).has_value())
        << out("holder");
    ::kill(holder, SIGSTOP);
    const auto frozen = Clock::now();
    for (const pid_t other : others) ::kill(other, SIGCONT);

    // Each waiting clerk the import holds is told, within the wait's bound,
    // that an import is running; once per click. On the server the import
    // holds its register alone: the other company's clerk saves at once.
    for (std::size_t i = 0; i < clerks.size(); ++i) {
        const std::string& name = clerks[i].first;
        if (on_server && name == "other") {
            const auto stored = within(testing::patience(std::chrono::seconds(30)),
                                       [&] { return saved("Laukė kitos įmonės") == 1; });
            EXPECT_TRUE(stored.has_value()) << out(name).substr(0, 3000);
            EXPECT_TRUE(import_holds()) << "saved while the import held its register";
            continue;
        }
        const std::size_t click =
            testing::wait_for(dir.file(name + ".out"), "> click frm_reg_Registras.m_Issaugoti");
        ASSERT_NE(click, std::string::npos) << out(name);
        const auto told = within(testing::patience(std::chrono::seconds(30)),
                                 [&] { return out(name).find("BOX ", click) != std::string::npos; });
        ASSERT_TRUE(told.has_value()) << name << " was not told\n" << out(name).substr(click, 3000);
        EXPECT_LT(*told, testing::patience(std::chrono::seconds(30)));
        const std::string first_box = boxes_after(out(name), click).front();
        EXPECT_NE(first_box.find("Šiuo metu vyksta duomenų importas"), std::string::npos) << first_box;
        if (on_server)
            EXPECT_NE(first_box.find("naudotojas „" + server.user), std::string::npos) << first_box;
        EXPECT_EQ(first_box.find("Bandykite dar kartą"), std::string::npos) << first_box;
        // Told at once on the server, the clerk would run through its clicks
        // before the bound: it is held, between its clicks, until the server
        // lets the import go.
        if (on_server) {
            ASSERT_NE(testing::wait_for(dir.file(name + ".out"), "> " + kHeldHere, click), std::string::npos);
            ::kill(others[i], SIGSTOP);
        }
    }

    if (on_server) {
        // The server lets the frozen import go: the others save within the bound.
        EXPECT_TRUE(within(testing::patience(std::chrono::seconds(30)), [&] { return !import_holds(); }));
        for (const pid_t other : others) ::kill(other, SIGCONT);
        const auto all_saved = within(testing::patience(std::chrono::seconds(30)), [&] {
            return saved("Laukė pirmasis") == 1 && saved("Laukė kitos įmonės") == 1;
        });
        EXPECT_TRUE(all_saved.has_value()) << ::testing::PrintToString(boxes_after(out("first"), 0));
        RecordProperty("seconds_from_freeze_to_saved",
                       std::to_string(std::chrono::duration<double>(Clock::now() - frozen).count()));
        ::kill(holder, SIGCONT);
    } else {
        // A store file's holder holds until it runs again; then the import
        // stores whole and the others save after it.
        EXPECT_EQ(saved("Laukė pirmasis") + saved("Laukė kitos įmonės"), 0);
        ::kill(holder, SIGCONT);
    }
    ASSERT_EQ(testing::wait_host(holder), 0) << out("holder").substr(0, 4000);
    for (const pid_t other : others) EXPECT_EQ(testing::wait_host(other), 0);

    // Once per click: no click of a waiting clerk shows two boxes.
    for (const auto& [name, text] : clerks) {
        const std::string transcript = out(name);
        std::size_t at = transcript.find("> click frm_reg_Registras.m_Issaugoti");
        while (at != std::string::npos) {
            const std::size_t next = transcript.find("> ", at + 2);
            const std::string click = transcript.substr(at, next == std::string::npos ? next : next - at);
            EXPECT_LE(boxes_after(click, 0).size(), 1u) << click;
            at = transcript.find("> click frm_reg_Registras.m_Issaugoti", at + 1);
        }
        EXPECT_NE(transcript.find("Naujas įrašas užregistruotas"), std::string::npos) << name;
    }
    EXPECT_EQ(saved("Laukė pirmasis"), 1);
    EXPECT_EQ(saved("Laukė kitos įmonės"), 1);
    // What the importing clerk was told is what the store holds, once.
    const std::string told = out("holder");
    const long stored = imported();
    const auto holder_boxes = boxes_after(told, 0);
    const std::string closing = holder_boxes.empty() ? told : holder_boxes.back();
    EXPECT_EQ(stored, on_server ? 0 : kRows) << closing;
    EXPECT_NE(closing.find("Įrašyta eilučių: " + std::to_string(stored)), std::string::npos) << closing;
    if (on_server) {
        // The server ended the frozen import's session: told as the lost
        // connection, once, not as each row refused.
        EXPECT_NE(closing.find("Ryšys su duomenų baze importo metu nutrūko"), std::string::npos) << closing;
        EXPECT_EQ(closing.find("eilutės įrašyti nepavyko"), std::string::npos) << closing;
    }
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM (SELECT number_main FROM entries WHERE antraste LIKE 'Importuotas %'"
              " GROUP BY number_main HAVING COUNT(*) > 1) AS twice"),
        0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM entries WHERE state = 0"), 0) << "no number stays held";
}

// Saves typed at "Naujas" in a register other than the import's and in the
// other company, each in a host of its own, while a long import runs: on the
// server both are stored while the import's rows are not yet (nobody waits
// for it); on a store file, whose write lock is store-wide, each is stored
// once the import's write lets it, a click that waits too long told that an
// import is running. The import stores every row, once.
TEST_P(HeldStore, ClerksOfOtherRegistersAndCompaniesSaveWhileAnImportRuns) {
    constexpr int kLongRows = 3000;
    const std::string workbook =
        testing::orders_workbook(dir, kLongRows, std::to_string(year) + "-01-15", 500, "Importuotas");
    const std::vector<std::pair<std::string, std::string>> clerks = {
        // The company's second register, of personnel orders.
        {"register", waiting_clerk("start 1 NORQ\nchoose frm_reg_Registras.lv_Isklotine 2", "Kito registro")},
        {"company", waiting_clerk("start 1 \"\" 0 \"Kita įmonė\"", "Kitos įmonės")}};
    const std::vector<pid_t> others = start_held(clerks);
    ASSERT_FALSE(HasFailure());
    const pid_t holder = start("holder", importing(workbook));
    ASSERT_TRUE(
        within(testing::patience(std::chrono::seconds(300)), [&] { return import_holds(); }).has_value())
        << out("holder");
    for (const pid_t other : others) ::kill(other, SIGCONT);

    const std::vector<std::string> titles = {"Kito registro", "Kitos įmonės"};
    if (on_server) {
        // Both stored while the import's rows are not: neither waited for it.
        const auto both = within(testing::patience(std::chrono::seconds(60)),
                                 [&] { return saved(titles[0]) == 1 && saved(titles[1]) == 1; });
        ASSERT_TRUE(both.has_value()) << out("register").substr(0, 3000) << out("company").substr(0, 3000);
        EXPECT_EQ(imported(), 0) << "the import ended before the others saved: give it more rows";
        RecordProperty("seconds_to_both_saved", std::to_string(std::chrono::duration<double>(*both).count()));
    }
    ASSERT_EQ(testing::wait_host(holder), 0) << out("holder").substr(0, 4000);
    for (const pid_t other : others) EXPECT_EQ(testing::wait_host(other), 0);

    // Until its save went through, a clerk was told of the import or of
    // nothing (the clicks after it find the next record's fields empty).
    for (const auto& [name, text] : clerks) {
        const std::string transcript = out(name);
        const std::size_t saved_at = transcript.find("Naujas įrašas užregistruotas");
        ASSERT_NE(saved_at, std::string::npos) << name;
        for (const std::string& box :
             boxes_after(transcript.substr(0, transcript.rfind("BOX ", saved_at)), 0))
            EXPECT_NE(box.find("Šiuo metu vyksta duomenų importas"), std::string::npos)
                << name << ": " << box;
    }
    for (const std::string& title : titles) EXPECT_EQ(saved(title), 1) << title;
    EXPECT_EQ(count("SELECT COUNT(*) FROM entries e JOIN registers r ON r.id = e.register_id"
                    " WHERE e.antraste = 'Kito registro' AND r.company_id = 1 AND r.kind = 2"),
              1);
    // What the importing clerk was told is what the store holds, once.
    const auto holder_boxes = boxes_after(out("holder"), 0);
    ASSERT_FALSE(holder_boxes.empty()) << out("holder");
    EXPECT_NE(holder_boxes.back().find("Įrašyta eilučių: " + std::to_string(kLongRows)), std::string::npos)
        << holder_boxes.back();
    EXPECT_EQ(imported(), kLongRows);
    EXPECT_EQ(
        count(
            "SELECT COUNT(*) FROM (SELECT register_id, number_year, number_main, number_sub FROM entries"
            " WHERE state = 1 AND number_main > 0 GROUP BY register_id, number_year, number_main, number_sub"
            " HAVING COUNT(*) > 1) AS twice"),
        0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM entries WHERE state = 0"), 0) << "no number stays held";
}

// A second import into the register of an import that holds it (its host
// frozen). On the server the second clerk is told once that an import is
// running, by whom, within the wait's bound rather than a wait per row, and
// the second import stores none of its rows and says so. On a store file the
// first to write holds the file: whichever import is kept waiting past the
// bound stops the same way, at its first step when the file is held before
// it. Either import stores all its rows or none.
TEST_P(HeldStore, ASecondImportIntoAHeldRegisterIsToldAndStoresNothing) {
    const std::string date = std::to_string(year) + "-01-15";
    // Each workbook is made as orders.xlsx: the first is moved aside.
    const std::string first = dir.file("first.xlsx");
    std::filesystem::rename(testing::orders_workbook(dir, kRows, date, 500, "Importuotas"), first);
    const std::string second = testing::orders_workbook(dir, 40, date, 9000, "Antrasis");
    const pid_t holder = start("holder", importing(first));
    ASSERT_TRUE(
        within(testing::patience(std::chrono::seconds(300)), [&] { return import_holds(); }).has_value())
        << out("holder");
    ::kill(holder, SIGSTOP);
    const pid_t next = start("second", importing(second));
    const auto ended = within(testing::patience(std::chrono::seconds(60)), [&] {
        return out("second").find("> close frm_reg_Registras") != std::string::npos;
    });
    ::kill(holder, SIGCONT);
    ASSERT_TRUE(ended.has_value()) << out("second").substr(0, 3000);
    ASSERT_EQ(testing::wait_host(next), 0);
    ASSERT_EQ(testing::wait_host(holder), 0) << out("holder").substr(0, 4000);

    // Each import stored whole or not at all, and one that stored nothing for
    // the other's hold was told so once, its closing message saying it
    // without a line per row.
    const struct {
        const char* name;
        const char* title;
        long rows;
    } imports[] = {{"holder", "Importuotas %", kRows}, {"second", "Antrasis %", 40}};
    for (const auto& i : imports) {
        SCOPED_TRACE(i.name);
        const long stored = count("SELECT COUNT(*) FROM entries WHERE state = 1 AND antraste LIKE '" +
                                  std::string(i.title) + "'");
        EXPECT_TRUE(stored == 0 || stored == i.rows) << stored;
        const std::string told = out(i.name);
        const std::size_t clicked = told.find("> click frm_reg_Registras.m_Importas_is_xls");
        const auto boxes = boxes_after(told, clicked);
        ASSERT_FALSE(boxes.empty()) << told;
        const long held = std::count_if(boxes.begin(), boxes.end(), [](const std::string& b) {
            return b.find("Šiuo metu vyksta duomenų importas") != std::string::npos ||
                   b.find("Duomenų bazę šiuo metu užėmusi") != std::string::npos;
        });
        // On a store file held from before its first step, the import could
        // not note itself: it is told so once and asks nothing.
        if (told.find("FILE ", clicked) == std::string::npos) {
            EXPECT_FALSE(on_server) << told;
            EXPECT_EQ(stored, 0);
            EXPECT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
            EXPECT_EQ(held, 1);
            continue;
        }
        EXPECT_NE(boxes.back().find("Įrašyta eilučių: " + std::to_string(stored)), std::string::npos)
            << boxes.back();
        if (stored == 0 && held > 0) {
            EXPECT_EQ(held, 2) << "the box, and the closing message that repeats it:\n"
                               << ::testing::PrintToString(boxes);
            EXPECT_EQ(boxes.back().find("eilutės įrašyti nepavyko"), std::string::npos) << boxes.back();
        }
    }
    if (on_server) {
        // The frozen import was let go by the server; the second never waited for it row by row.
        EXPECT_EQ(count("SELECT COUNT(*) FROM entries WHERE antraste LIKE 'Antrasis %'"), 0);
        EXPECT_NE(out("second").find("naudotojas „" + server.user), std::string::npos) << out("second");
        EXPECT_LT(*ended, testing::patience(std::chrono::seconds(30)));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM entries WHERE state = 0"), 0) << "no number stays held";
}

// The closing message of an import: the last box after its click.
std::string import_closing(const std::string& transcript) {
    const auto boxes =
        boxes_after(transcript, transcript.find("> click frm_reg_Registras.m_Importas_is_xls"));
    return boxes.empty() ? transcript : boxes.back();
}

// A clerk who imports `workbook` into company 1's first register, its shown
// year cleared first, and closes the window.
std::string clearing_import(const std::string& workbook) {
    return "start 1 NORQ\nanswer yes yes ok\nfile \"" + workbook +
           "\"\nanswer ok\nclick frm_reg_Registras.m_Importas_is_xls\nclose frm_reg_Registras\n";
}

// "Išvalyti registrą?" answered Yes; before the import writes, another clerk
// registers a document in the register and is told so. The clearing deletes
// the documents its question counted, not that clerk's, and the closing box
// says how many it deleted.
TEST_P(HeldStore, AClearingDeletesWhatItsQuestionCountedNotADocumentRegisteredMeanwhile) {
    const std::string workbook =
        testing::orders_workbook(dir, kRows, std::to_string(year) + "-01-15", 500, "Importuotas");
    const std::vector<pid_t> others =
        start_held({{"other", waiting_clerk("start 1 NORQ", "Kito raštininko")}});
    ASSERT_FALSE(HasFailure());
    const pid_t importer = start("importer", clearing_import(workbook));
    const std::size_t asked = testing::wait_for(dir.file("importer.out"), "bus ištrinti: ");
    ::kill(importer, SIGSTOP);
    ASSERT_NE(asked, std::string::npos) << out("importer");
    ASSERT_FALSE(import_holds()) << "the import wrote before it was held: give it more rows";
    const std::string question = out("importer").substr(asked + std::string("bus ištrinti: ").size());
    const long named = std::stol(question);

    ::kill(others[0], SIGCONT);
    const auto registered = within(testing::patience(std::chrono::seconds(60)), [&] {
        return out("other").find("Naujas įrašas užregistruotas") != std::string::npos;
    });
    ::kill(importer, SIGCONT);
    ASSERT_TRUE(registered.has_value()) << out("other").substr(0, 3000);
    ASSERT_EQ(testing::wait_host(importer), 0) << out("importer").substr(0, 4000);
    EXPECT_EQ(testing::wait_host(others[0]), 0);

    EXPECT_EQ(saved("Kito raštininko"), 1) << "the other clerk's document was deleted";
    EXPECT_EQ(imported(), kRows);
    const std::string closing = import_closing(out("importer"));
    EXPECT_NE(closing.find("Ištrinta " + std::to_string(year) + " m. dokumentų: " + std::to_string(named)),
              std::string::npos)
        << closing;
    EXPECT_EQ(
        open()
            .scalar("SELECT COUNT(*) FROM entries WHERE state = 1 AND registration_date LIKE $1"
                    " AND antraste NOT LIKE 'Importuotas %'"
                    " AND register_id = (SELECT register_id FROM entries WHERE antraste = 'Importuotas 1')",
                    {std::to_string(year) + "-%"})
            .to_long(),
        1)
        << "the year holds the imported rows and the other clerk's document alone";
}

// An administrator switches the import's register off for the year
// ("Pašalinti" in the register list) while the import reads its workbook, and
// again while it writes its rows: each click is refused, naming the clerk who
// imports, and the register stays on with every row. The register holds no
// document of the year before, as one switched off may not.
TEST_P(HeldStore, ARegisterIsNotSwitchedOffWhileAnImportIntoItRuns) {
    const int orders = static_cast<int>(count("SELECT id FROM registers WHERE company_id = 1 AND kind = 1"));
    {
        store::Database d = open();
        d.execute(
            "DELETE FROM file_registrations WHERE entry_id IN (SELECT id FROM entries WHERE register_id = "
            "$1)",
            {orders});
        d.execute("DELETE FROM entries WHERE register_id = $1", {orders});
    }
    const std::string number =
        open().scalar("SELECT number FROM registers WHERE id = $1", {orders}).to_string();
    const std::string importer_name =
        open().scalar("SELECT first_name || ' ' || surname FROM employees WHERE id = 1").to_string();
    const std::string workbook =
        testing::orders_workbook(dir, kRows, std::to_string(year) + "-01-15", 500, "Importuotas");
    const std::string list_busy = "show frm_reg_Registru_sarasas m_Pasalinti\n";
    const std::string list_held = "show frm_reg_Registru_sarasas m_Atstatyti\n";
    std::string admin =
        "start 2 NORQ\ntick frm_reg_Registru_sarasas.v_Darbas_su_metais\n"
        "choose frm_reg_Registru_sarasas.lv_Sarasas \"" +
        number + "\"\n";
    for (int click = 0; click < 2; ++click) {
        for (int i = 0; i < 2000; ++i) admin += list_busy;
        admin += list_held;
        for (int i = 0; i < 1000; ++i) admin += list_busy;
        admin += "click frm_reg_Registru_sarasas.m_Pasalinti\n";
    }
    admin += "close frm_reg_Registru_sarasas\n";
    const pid_t administrator = start("admin", admin);
    const auto held_at = [&](std::size_t from) {
        const std::size_t at = testing::wait_for(dir.file("admin.out"), "> " + list_held, from);
        ::kill(administrator, SIGSTOP);
        return at;
    };
    const auto told_after = [&](std::size_t from) -> std::string {
        const std::size_t click =
            testing::wait_for(dir.file("admin.out"), "> click frm_reg_Registru_sarasas.m_Pasalinti", from);
        const auto told = within(testing::patience(std::chrono::seconds(30)),
                                 [&] { return out("admin").find("BOX ", click) != std::string::npos; });
        if (click == std::string::npos || !told) return "";
        return boxes_after(out("admin"), click).front();
    };
    std::size_t first_hold = held_at(0);
    ASSERT_NE(first_hold, std::string::npos) << out("admin");

    // The import reads its workbook.
    const pid_t importer = start("importer", importing(workbook));
    ASSERT_NE(testing::wait_for(dir.file("importer.out"), "Išvalyti registrą?"), std::string::npos)
        << out("importer");
    ::kill(importer, SIGSTOP);
    ASSERT_FALSE(import_holds()) << "the import wrote before it was held: give it more rows";
    ::kill(administrator, SIGCONT);
    const std::string reading = told_after(first_hold);
    const std::size_t second_hold = held_at(first_hold + 1);
    EXPECT_NE(reading.find("Šiuo metu vyksta duomenų importas (naudotojas „" + importer_name + "“)"),
              std::string::npos)
        << reading << "\n"
        << out("admin").substr(first_hold, 3000);

    // The import writes its rows.
    ::kill(importer, SIGCONT);
    ASSERT_TRUE(
        within(testing::patience(std::chrono::seconds(300)), [&] { return import_holds(); }).has_value())
        << out("importer");
    ::kill(importer, SIGSTOP);
    ::kill(administrator, SIGCONT);
    const std::string writing = told_after(second_hold);
    ::kill(importer, SIGCONT);
    EXPECT_NE(writing.find("Šiuo metu vyksta duomenų importas"), std::string::npos) << writing;

    ASSERT_EQ(testing::wait_host(importer), 0) << out("importer").substr(0, 4000);
    ASSERT_EQ(testing::wait_host(administrator), 0) << out("admin").substr(0, 4000);
    EXPECT_EQ(
        open()
            .scalar("SELECT active FROM register_years WHERE register_id = $1 AND year = $2", {orders, year})
            .to_long(),
        1);
    EXPECT_EQ(imported(), kRows) << import_closing(out("importer"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM running_imports"), 0) << "the import's note ended with it";
}

INSTANTIATE_TEST_SUITE_P(Engines, HeldStore, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Server" : "File"; });

// A start while another program holds the store file for writing (an older
// host's import, a frozen machine), in the first days of a year whose plan of
// case files is not opened yet. The start writes twice before the window
// shows (the company's use counted, the new year's plan opened from the last
// one): the first waits out the bound, and the clerk is told once that the
// store is held and that the window opens without what its opening writes;
// the second is not waited for again. The window lists the register, and the
// start left nothing written, the year's plan waiting for a later start.
using HeldStoreFile = HeldStore;
TEST_P(HeldStoreFile, AStartThatMeetsTheStoreHeldIsToldOnce) {
    open().execute("UPDATE plan_years SET year = year - 1");
    const long uses = count("SELECT popularity FROM companies WHERE id = 1");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const pid_t clerk =
        start("clerk", "start 1 NORQ\nshow frm_reg_Registras lv_Sarasas\nclose frm_reg_Registras\n");
    // Held until the start is over, its every write refused.
    const std::size_t listed =
        testing::wait_for(dir.file("clerk.out"), "> show frm_reg_Registras lv_Sarasas");
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    ASSERT_NE(listed, std::string::npos) << out("clerk");
    ASSERT_EQ(testing::wait_host(clerk), 0) << out("clerk");

    const std::string transcript = out("clerk");
    const auto boxes = boxes_after(transcript.substr(0, listed), 0);
    ASSERT_EQ(boxes.size(), 1u) << transcript;
    for (const char* said : {"Duomenų bazę šiuo metu užėmusi kito naudotojo programa",
                             "todėl langas atidaromas", "rodo tik tai, kas jau išsaugota"})
        EXPECT_NE(boxes[0].find(said), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[0].find("veiksmas neatliktas"), std::string::npos) << boxes[0];
    EXPECT_NE(transcript.find("rows", listed), std::string::npos) << transcript;
    // One wait: the store told the start once that it was held; the start's
    // second write was given up unrun, not refused after a wait of its own.
    const std::string started = transcript.substr(0, listed);
    std::size_t refused = 0;
    for (std::size_t at = started.find("NOTE database: database is locked"); at != std::string::npos;
         at = started.find("NOTE database: database is locked", at + 1))
        ++refused;
    EXPECT_EQ(refused, 1u) << started;
    EXPECT_NE(started.find("prdok_Bylu_nauji_metai not run"), std::string::npos) << started;
    // Nothing of the start was written, nor written later.
    EXPECT_EQ(count("SELECT popularity FROM companies WHERE id = 1"), uses);
    EXPECT_EQ(open().scalar("SELECT COUNT(*) FROM plan_years WHERE year = $1", {year}).to_long(), 0);
}
INSTANTIATE_TEST_SUITE_P(Engines, HeldStoreFile, ::testing::Values(false),
                         [](const auto&) { return "File"; });

}  // namespace
}  // namespace velmora
