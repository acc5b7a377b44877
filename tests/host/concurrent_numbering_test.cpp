// Several clerks saving new records into one register at once, each in a host
// of their own on one store: every save takes the next number in turn, so the
// register's numbers run without a gap. Only a number a window gave back (the
// one it held when its host ended) may stay unused.

#include <gtest/gtest.h>

#include <set>

#include "host/host_process.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

constexpr int kClerks = 8;
constexpr int kSaves = 50;

struct ConcurrentNumbering : ::testing::Test {
    testing::TempDir dir;
    std::string db = dir.file("velmora.db");

    ConcurrentNumbering() {
        store::register_sqlite_provider();
        store::create_demo_database(db, 2024);
    }

    std::set<int> numbers(int register_id, int state) {
        store::Database d = store::open_database(db);
        std::set<int> out;
        for (const auto& row : d.query("SELECT number_main FROM entries WHERE register_id = $1 AND"
                                       " number_year = 2024 AND number_main > 0 AND state = $2",
                                       {register_id, state})
                                   .rows)
            out.insert(row[0].to_long());
        return out;
    }
};

TEST_F(ConcurrentNumbering, EightClerksSavingAtOnceTakeConsecutiveNumbers) {
    int register_id = 0;
    {
        store::Database d = store::open_database(db);
        register_id = d.scalar("SELECT id FROM registers WHERE kind = 1").to_long();
    }
    const std::set<int> before = numbers(register_id, 1);

    std::vector<pid_t> hosts;
    std::vector<std::string> transcripts;
    for (int clerk = 0; clerk < kClerks; ++clerk) {
        std::string script = "today 2024-06-15\nstart 1 NORQ\nclick frm_reg_Registras.v_Nauja\n";
        for (int k = 0; k < kSaves; ++k)
            script += "type frm_reg_Registras.t_Antraste \"Clerk " + std::to_string(clerk) + " " +
                      std::to_string(k) + "\"\nclick frm_reg_Registras.m_Issaugoti\n";
        // The number the window holds when its host ends.
        script += "show frm_reg_Registras t_Iraso_numeris\n";
        const std::string path = dir.file("clerk" + std::to_string(clerk) + ".txt");
        std::ofstream(path) << script;
        transcripts.push_back(dir.file("transcript" + std::to_string(clerk) + ".txt"));
        hosts.push_back(testing::start_host(store::sqlite_connection_string(db), path, transcripts.back()));
    }
    std::set<int> given_back;
    for (int clerk = 0; clerk < kClerks; ++clerk) {
        EXPECT_EQ(testing::wait_host(hosts[clerk]), 0) << testing::file_text(transcripts[clerk]);
        const std::string transcript = testing::file_text(transcripts[clerk]);
        const int held = testing::shown_number(transcript);
        ASSERT_GT(held, 0) << transcript;
        given_back.insert(held);
    }

    const std::set<int> written = numbers(register_id, 1);
    ASSERT_EQ(written.size(), before.size() + kClerks * kSaves) << "a record lost or numbered twice";
    int skipped = 0, returned = 0;
    for (int n = 1; n <= *written.rbegin(); ++n) {
        if (written.count(n)) continue;
        if (given_back.count(n))
            ++returned;
        else
            ++skipped;
    }
    EXPECT_EQ(skipped, 0) << "numbers skipped; " << returned << " given back by ended windows";
    EXPECT_LE(returned, kClerks);
}

}  // namespace
}  // namespace velmora
