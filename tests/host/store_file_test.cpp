// The store file taken away under a running host while its window holds a
// typed new record: deleted, or replaced with mv by another store. The clerk
// presses "Išsaugoti" twice and closes the window: each of the three is told
// once, in Lithuanian, that the file is gone (the close cannot give the
// number back), nothing is announced, and nothing is written anywhere.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/message_catalogue.h"
#include "host/host_process.h"
#include "platform/text/text.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "store/values.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

struct StoreFileTakenAway : ::testing::TestWithParam<bool> {
    testing::TempDir dir;
    std::string db = dir.file("velmora.db");
    std::string other = dir.file("kita.db");

    StoreFileTakenAway() {
        store::register_sqlite_provider();
        store::create_demo_database(db, store::local_now().year);
        std::filesystem::copy_file(db, other);
        store::open_database(other).execute("UPDATE companies SET name = 'Kita bendrovė'");
    }
};

// The lines of the transcript from `from` on that start with `prefix`.
std::vector<std::string> lines_from(const std::string& transcript, std::size_t from,
                                    const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : text::split(transcript.substr(from), "\n"))
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

TEST_P(StoreFileTakenAway, IsToldOncePerActionAndNothingIsSavedAnywhere) {
    const bool replaced = GetParam();
    const std::string busy = "show frm_reg_Registras t_Antraste\n";
    std::string script =
        "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
        "type frm_reg_Registras.t_Antraste \"Dėl dingusio failo\"\nshow frm_reg_Registras t_Iraso_numeris\n";
    for (int i = 0; i < 20000; ++i) script += busy;
    script +=
        "click frm_reg_Registras.m_Issaugoti\nclick frm_reg_Registras.m_Issaugoti\n"
        "show frm_reg_Registras t_Antraste\nanswer no\nclose frm_reg_Registras\n";
    std::ofstream(dir / "script.txt") << script;
    const std::string out = dir.file("out.txt");
    const pid_t host = testing::start_host(store::sqlite_connection_string(db), dir.file("script.txt"), out);

    const std::size_t numbered = testing::wait_for(out, "t_Iraso_numeris: text \"");
    ASSERT_NE(numbered, std::string::npos) << testing::file_text(out);
    testing::with_host_stopped(host, [&] {
        if (replaced) {
            std::filesystem::rename(db, dir / "aside.db");
            std::filesystem::rename(other, db);
        } else {
            std::filesystem::remove(db);
        }
    });
    ASSERT_EQ(testing::wait_host(host), 0) << testing::file_text(out);

    const std::string transcript = testing::file_text(out);
    const std::size_t saves = transcript.find("> click frm_reg_Registras.m_Issaugoti");
    ASSERT_NE(saves, std::string::npos) << transcript;
    const std::string box =
        "BOX \"KLAIDA\" \"" + std::string(savi_pranesimai::kDuomenu_bazes_failas_dingo) + "\"";
    auto boxes = lines_from(transcript, saves, "BOX ");
    // The close asks about the typed record first; "Ne" drops it.
    ASSERT_EQ(
        std::erase_if(
            boxes, [](const std::string& b) { return b.find("Išsaugoti pakeitimus?") != std::string::npos; }),
        1u)
        << transcript.substr(saves);
    ASSERT_EQ(boxes.size(), 3u) << transcript.substr(saves);
    for (const std::string& line : boxes) EXPECT_EQ(line.rfind(box, 0), 0u) << line;
    EXPECT_NE(transcript.find("t_Antraste: text \"Dėl dingusio failo\"", saves), std::string::npos)
        << "the typed record stays in the window";

    if (replaced) {
        EXPECT_EQ(std::filesystem::file_size(db + "-wal"), 0u) << "the old log was emptied";
        store::Database replacement = store::open_database(db);
        EXPECT_EQ(replacement.scalar("PRAGMA integrity_check").to_string(), "ok");
        EXPECT_EQ(replacement.scalar("SELECT name FROM companies").to_string(), "Kita bendrovė");
        EXPECT_EQ(replacement.scalar("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(), 0);
        EXPECT_EQ(replacement.scalar("SELECT COUNT(*) FROM entries WHERE antraste = 'Dėl dingusio failo'")
                      .to_long(),
                  0);
    } else {
        EXPECT_FALSE(std::filesystem::exists(db)) << "no store is made in its place";
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().extension() != ".db") continue;
        store::Database any = store::open_database(entry.path().string());
        EXPECT_EQ(any.scalar("SELECT COUNT(*) FROM entries WHERE antraste = 'Dėl dingusio failo'").to_long(),
                  0)
            << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(DeletedOrReplaced, StoreFileTakenAway, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Replaced" : "Deleted"; });

}  // namespace
}  // namespace velmora
