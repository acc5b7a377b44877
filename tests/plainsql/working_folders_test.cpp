/*
 * Checks how Darbo_katalogas resolves a working folder and how Kelio_dalis splits a path.
 * Darbo_katalogas takes a folder kind, a mode and a given folder. Mode 1 stores the given folder
 * as a setting and returns nothing. Mode 2 returns a stored, non-blank setting, or else builds the
 * default layout under the given folder or the base folder. Mode 3 always builds and ignores
 * anything stored. Other modes and unknown kinds give an empty string. Kelio_dalis returns a
 * folder, a name, an extension, or a list built from a NUL-separated multiple choice.
 */
#include "data/plain_sql/working_folders.h"

#include <gtest/gtest.h>

#include "data/module_values.h"
#include "data/plain_sql/plain_sql_values.h"
#include "platform/settings/store.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

// Darbo_katalogas writes settings under mREG_AppName, and setting() reads them back under this
// same name.
constexpr const char* kApp = "VelmoraFoldersTest";

// Each test gets its own settings folder, and plain-SQL values are reset before and after each
// test. Stored folders from one test therefore never reach another.
struct WorkingFolders : ::testing::Test {
    testing::ScopedConfigFolder config;
    WorkingFolders() {
        reset_plain_sql_values();
        module_values().mREG_AppName = kApp;
        module_values().mAppPath_Dir = "/base";
    }
    ~WorkingFolders() override { reset_plain_sql_values(); }
    static std::string setting(const std::string& kind) {
        return settings::get_setting(kApp, "PARAMETRAI", "DirPc_" + kind, "<none>");
    }
};

TEST_F(WorkingFolders, BuiltFolders) {
    struct Case {
        std::string kind;
        std::uint8_t mode;
        std::string given;
        std::string expected;
    };
    // In mode 2 with nothing stored, DEF and SBL resolve to <base>/Ataskaitos, and TMP, EXP and
    // ERR nest below it. In mode 3 a given folder loses any trailing separator and takes
    // _WorkingFiles with no Ataskaitos level. DEF ignores the given folder in mode 3. Kinds are
    // case-sensitive when nothing is stored, so "tmp" gives "".
    const Case cases[] = {
        {"DEF", 2, "", "/base/Ataskaitos"},
        {"SBL", 2, "", "/base/Ataskaitos"},
        {"TMP", 2, "", "/base/Ataskaitos/_WorkingFiles"},
        {"EXP", 2, "", "/base/Ataskaitos/_WorkingFiles/Exported"},
        {"ERR", 2, "", "/base/Ataskaitos/_WorkingFiles/Errors"},
        {"TMP", 2, "/g", "/g/Ataskaitos/_WorkingFiles"},
        {"TMP", 3, "/g", "/g/_WorkingFiles"},
        {"TMP", 3, "/g/", "/g/_WorkingFiles"},
        {"TMP", 3, "", "/base/_WorkingFiles"},
        {"DEF", 3, "/g", "/base/Ataskaitos"},
        {"SBL", 3, "/g/", "/g"},
        {"tmp", 2, "", ""},
        {"XYZ", 3, "/g/", "/g"},
        {"TMP", 0, "/g", ""},
        {"TMP", 4, "/g", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Darbo_katalogas(c.kind, c.mode, c.given), c.expected)
            << c.kind << " " << int(c.mode) << " " << c.given;
}

TEST_F(WorkingFolders, SettingOverridesTheLayout) {
    // The literal holds two trailing backslashes, but the stored value ends in one. Mode 2 then
    // strips the remaining backslash as well.
    EXPECT_EQ(Darbo_katalogas("TMP", 1, "/work/tmp\\\\"), "");
    EXPECT_EQ(setting("TMP"), "/work/tmp\\");
    EXPECT_EQ(Darbo_katalogas("TMP", 2, ""), "/work/tmp");
    // Mode 3 builds whatever is stored.
    EXPECT_EQ(Darbo_katalogas("TMP", 3, ""), "/base/_WorkingFiles");

    // A whitespace-only setting counts as unset, so the default layout is returned.
    settings::save_setting(kApp, "PARAMETRAI", "DirPc_EXP", "   ");
    EXPECT_EQ(Darbo_katalogas("EXP", 2, ""), "/base/Ataskaitos/_WorkingFiles/Exported");

    Darbo_katalogas("tmp", 1, "/lower");
    EXPECT_EQ(Darbo_katalogas("tmp", 2, ""), "/lower");

    // Storing an empty folder clears the setting, and mode 2 falls back to the layout again.
    Darbo_katalogas("ERR", 1, "");
    EXPECT_EQ(setting("ERR"), "");
    EXPECT_EQ(Darbo_katalogas("ERR", 2, ""), "/base/Ataskaitos/_WorkingFiles/Errors");
}

TEST_F(WorkingFolders, WithoutBaseFolderTheComponentsOwnFolderIsUsed) {
    // With no base folder configured, base_folder() supplies an existing directory, and the layout
    // is built under it.
    module_values().mAppPath_Dir.clear();
    const std::string own = base_folder();
    ASSERT_FALSE(own.empty());
    EXPECT_TRUE(std::filesystem::is_directory(own));
    EXPECT_EQ(Darbo_katalogas("TMP", 2, ""), own + "/Ataskaitos/_WorkingFiles");
}

TEST(PathParts, FolderNameExtension) {
    struct Case {
        std::string path;
        std::uint8_t part;
        bool with_separator;
        std::string expected;
    };
    // Part 0 is the folder, 1 the name, 2 the extension from the last point of the name, and other
    // parts give "". A name without a folder gives "" even when a separator is requested. Trailing
    // spaces are trimmed, so "b.txt " yields ".txt".
    const Case cases[] = {
        {"C:\\a\\b.txt", 0, false, "C:\\a"},
        {"C:\\a\\b.txt", 0, true, "C:\\a\\"},
        {"C:\\a\\b.txt", 1, false, "b.txt"},
        {"C:\\a\\b.txt", 2, false, ".txt"},
        {"/home/u/report.tar.gz", 2, false, ".gz"},
        {"/home/u/report.tar.gz", 0, false, "/home/u"},
        {"b.txt", 0, true, ""},
        {"b.txt", 1, false, "b.txt"},
        {"b.txt ", 2, false, ".txt"},
        // A point in a folder name is no extension.
        {"/home/u.lt/README", 2, false, ""},
        {"C:\\v1.2\\failas", 2, false, ""},
        {"/home/u/", 1, false, ""},
        {"/home/u/b.txt", 4, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kelio_dalis(c.path, c.part, c.with_separator), c.expected) << c.path << " " << int(c.part);
}

TEST(PathParts, MultipleChoiceList) {
    using namespace std::string_literals;
    // The first field is the folder, and each non-blank name after it becomes folder + "/" + name
    // followed by a NUL. Blank names are skipped. The forward slash is used even after a backslash
    // folder.
    EXPECT_EQ(Kelio_dalis("/docs\0a.txt\0  \0b.docx\0"s, 3, false), "/docs/a.txt\0/docs/b.docx\0"s);
    EXPECT_EQ(Kelio_dalis("C:\\docs\0a.txt"s, 3, false), "C:\\docs/a.txt\0"s);
    // With no NUL there is no list, so the result is empty. An empty folder, or a folder with no
    // names, also gives "".
    EXPECT_EQ(Kelio_dalis("/docs/a.txt", 3, false), "");
    EXPECT_EQ(Kelio_dalis("\0a.txt\0"s, 3, false), "");
    EXPECT_EQ(Kelio_dalis("/docs\0"s, 3, false), "");
}

}  // namespace
}  // namespace velmora
