// Several clerks saving new records into one register at once, each in a host
// of their own on one store (of the run's engine, support/test_store.h): every save takes the next number in
// turn, so the register's numbers run without a gap. Only a number a window gave back (the one it held when
// its host ended) may stay unused.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "host/host_process.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace velmora {
namespace {

// On the run's engine: a store file, or a database on the test server.
struct ConcurrentNumbering : ::testing::Test {
    testing::TempDir dir;
    testing::TestStore store{2024};
    int register_id = store.open().scalar("SELECT id FROM registers WHERE kind = 1").to_long();

    std::set<int> numbers(int state) {
        std::set<int> out;
        for (const auto& row : store.open()
                                   .query("SELECT number_main FROM entries WHERE register_id = $1 AND"
                                          " number_year = 2024 AND number_main > 0 AND state = $2",
                                          {register_id, state})
                                   .rows)
            out.insert(row[0].to_long());
        return out;
    }

    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    // The boxes a transcript shows other than the saves' own.
    static std::string other_boxes(const std::string& transcript) {
        std::istringstream lines(transcript);
        std::string out;
        for (std::string line; std::getline(lines, line);)
            if (line.find("BOX ") != std::string::npos &&
                line.find("Naujas įrašas užregistruotas") == std::string::npos)
                out += line + "\n";
        return out;
    }

    // `clerks` hosts at once, each saving `saves` new records with its window
    // kept in the new-record mode.
    void save_at_once(int clerks, int saves) {
        const std::set<int> before = numbers(1);
        std::vector<pid_t> hosts;
        std::vector<std::string> transcripts;
        for (int clerk = 0; clerk < clerks; ++clerk) {
            std::string script = "today 2024-06-15\nstart 1 NORQ\nclick frm_reg_Registras.v_Nauja\n";
            for (int k = 0; k < saves; ++k)
                script += "type frm_reg_Registras.t_Antraste \"Clerk " + std::to_string(clerk) + " " +
                          std::to_string(k) + "\"\nclick frm_reg_Registras.m_Issaugoti\n";
            // The number the window holds when its host ends.
            script += "show frm_reg_Registras t_Iraso_numeris\n";
            const std::string path = dir.file("clerk" + std::to_string(clerk) + ".txt");
            std::ofstream(path) << script;
            transcripts.push_back(dir.file("transcript" + std::to_string(clerk) + ".txt"));
            hosts.push_back(testing::start_host(store.connection_string(), path, transcripts.back()));
        }
        std::set<int> given_back;
        for (int clerk = 0; clerk < clerks; ++clerk) {
            EXPECT_EQ(testing::wait_host(hosts[clerk]), 0)
                << testing::file_text(transcripts[clerk]) << testing::file_text(transcripts[clerk] + ".err");
            const std::string transcript = testing::file_text(transcripts[clerk]);
            EXPECT_EQ(count(transcript, "BOX "), saves) << "a message other than the saves' shown:\n"
                                                        << other_boxes(transcript);
            EXPECT_EQ(count(transcript, "BOX \"Velmora\" \"Naujas įrašas užregistruotas\""), saves);
            const int held = testing::shown_number(transcript);
            ASSERT_GT(held, 0) << transcript;
            given_back.insert(held);
        }

        const std::set<int> written = numbers(1);
        ASSERT_EQ(written.size(), before.size() + static_cast<std::size_t>(clerks * saves))
            << "a record lost or numbered twice";
        EXPECT_EQ(store.open()
                      .scalar("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND number_year = 2024"
                              " AND state = 1",
                              {register_id})
                      .to_long(),
                  static_cast<long>(written.size()))
            << "a number written twice";
        int skipped = 0, returned = 0;
        for (int n = 1; n <= *written.rbegin(); ++n) {
            if (written.count(n)) continue;
            if (given_back.count(n))
                ++returned;
            else
                ++skipped;
        }
        EXPECT_EQ(skipped, 0) << "numbers skipped; " << returned << " given back by ended windows";
        EXPECT_LE(returned, clerks);
    }
};

TEST_F(ConcurrentNumbering, EightClerksSavingAtOnceTakeConsecutiveNumbers) {
    save_at_once(8, 50);
}

// A long stretch of saves side by side. The data layer's own test saves eight
// thousand through the procedures; here the windows' whole road is what counts.
TEST_F(ConcurrentNumbering, FourClerksSavingLongLoseAndDoubleNothing) {
    save_at_once(4, 250);
}

}  // namespace
}  // namespace velmora
