// Settings a site writes by hand into the clerk's settings file: the date
// pattern in the capitals of the window's own message, values in quotes. The
// clerk works on, and the documents carry the texts between the quotes.

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "host/host_fixture.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"
#include "support/office_fixtures.h"
#include "support/utf16_text.h"

namespace velmora {
namespace {

constexpr int kYear = 2024;

struct SettingsValues : Host {
    std::filesystem::path db = dir / "data" / "velmora" / "demo.db";

    SettingsValues() {
        store::register_sqlite_provider();
        std::filesystem::create_directories(db.parent_path());
        store::create_demo_database(db.string(), kYear);
    }
    void settings(const std::string& text) {
        const std::filesystem::path file = dir / "config" / "velmora" / "settings" / "velmora.ini";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};

struct DatePattern : SettingsValues, ::testing::WithParamInterface<const char*> {};

// Each pattern is one the window takes: the year's records are listed and a
// new record is saved under the day typed.
TEST_P(DatePattern, ListsTheYearAndSavesTheRecord) {
    settings(std::string("[Intl]\nsShortDate=") + GetParam() + "\n");
    const auto r = run({"--text", "--script",
                        script("today 2024-06-15\nstart 1 NORQ\nshow frm_reg_Registras lv_Sarasas\n"
                               "click frm_reg_Registras.v_Nauja\n"
                               "type frm_reg_Registras.t_Antraste \"Dėl šventinių dienų\"\n"
                               "click frm_reg_Registras.m_Issaugoti\n")});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("Kompiuterio datos formatas"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Dėl atsakingų asmenų paskyrimo"), std::string::npos)
        << "the year listed: " << r.output;
    EXPECT_NE(r.output.find("Naujas įrašas užregistruotas"), std::string::npos) << r.output;
    store::Database d = store::open_database(db.string());
    EXPECT_EQ(d.scalar("SELECT registration_date FROM entries WHERE antraste = $1 AND state = 1",
                       {"Dėl šventinių dienų"})
                  .to_string(),
              "2024-06-15");
}

INSTANTIATE_TEST_SUITE_P(Written, DatePattern,
                         ::testing::Values("YYYY-MM-DD", "\"yyyy-MM-dd\"", "'YYYY.MM.DD'", "yyyy.mm.dd"));

// The city, the signatory and the director in quotes reach the order without
// them, from a file saved as UTF-8 or as "Unicode" (UTF-16 with its mark).
TEST_F(SettingsValues, QuotedTemplateTextsReachTheDocumentWithoutTheirQuotes) {
    const std::string written =
        "[SABLONAI]\r\nMiestas=\"Šiauliai\"\r\nPasirasantis='Generalinė direktorė'\r\n"
        "Direktorius=\"Žydrūnė „Ūla“ Čiūrlienė\"\r\n";
    for (const std::string& saved :
         {written, testing::utf16_text(written), testing::utf16_text(written, true)}) {
        SCOPED_TRACE(saved.substr(0, 2));
        settings(saved);
        const auto r = run({"--text", "--script",
                            script("today 2024-06-15\nstart 1 NORQ\nclick frm_reg_Registras.m_Sablonas\n")});
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_EQ(r.output.find("Nustatymų failo"), std::string::npos) << r.output;
        std::smatch kept;
        ASSERT_TRUE(
            std::regex_search(r.output, kept, std::regex("Failas išsaugotas čia: (/[^\"]+\\.docx)\"")))
            << r.output;
        const std::string text = std::regex_replace(testing::read_part(kept[1].str(), "word/document.xml"),
                                                    std::regex("<[^>]*>"), "");
        for (const char* value : {"Šiauliai", "Generalinė direktorė", "Žydrūnė „Ūla“ Čiūrlienė"})
            EXPECT_NE(text.find(std::string(": ") + value), std::string::npos) << value << " in " << text;
        EXPECT_EQ(text.find("&quot;"), std::string::npos) << text;
        EXPECT_EQ(text.find("'"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace velmora
