/*
 * Tests read_ini, which returns one key's value from one section of a settings file, or the
 * default it is given. Each fixture writes the file into a fresh temporary folder and then reads
 * it back. The cases pin down the lookup rules, the 126-character limit, and the encodings that
 * are read: UTF-8 with or without its mark, code page 1257 and marked UTF-16. A missing file or a
 * folder gives the default, while text that cannot be decoded throws SettingsError.
 */
#include "platform/settings/ini.h"

#include <gtest/gtest.h>
#include <fstream>

#include "platform/settings/error.h"
#include "platform/text/text.h"
#include "support/temp_dir.h"
#include "support/utf16_text.h"

using velmora::settings::read_ini;
using velmora::settings::SettingsError;
using velmora::testing::TempDir;

namespace {

// Binary mode keeps CR LF pairs, marks and non-UTF-8 bytes exactly as given; the temporary stream
// closes at the end of the statement, before anything reads the file.
void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class IniFile : public ::testing::Test {
  protected:
    TempDir dir;
    // This path is built from dir, so it must stay declared after dir, which is initialized first.
    std::filesystem::path file = dir / "lang_2f.ini";
};

}  // namespace

TEST_F(IniFile, LooksUpByRulesOfTheProfileReader) {
    write_file(file,
               "; comment\n"
               "orphan=before any section\n"
               "[frm_reg_Registras]\r\n"
               "  m_Pasirinkti  =  Pasirinkti \r\n"
               "lblFtitle=Registras\n"
               "lblFtitle=second of a duplicate\n"
               "quoted=\"  with blanks  \"\n"
               "half=\"open\n"
               "empty=\n"
               "no equals sign\n"
               "[ ŠRIFTAS ]\n"
               "ŽODIS=ąčę\n"
               "[frm_reg_registras]\n"
               "other=the second section of a name is not read\n");
    // Worked outcomes: names match in any letter case and blanks are trimmed, and the first of
    // duplicate keys or sections wins. An empty value, a line without "=", an entry before any
    // section and a key found only in the second section of that name all give the default. An
    // unclosed quote stays in the value.
    struct Case {
        const char *section, *key, *expected;
    } cases[] = {
        {"frm_reg_Registras", "m_Pasirinkti", "Pasirinkti"},
        {"FRM_REG_REGISTRAS", "M_PASIRINKTI", "Pasirinkti"},
        {"frm_reg_Registras", "lblFtitle", "Registras"},
        {"frm_reg_Registras", "quoted", "  with blanks  "},
        {"frm_reg_Registras", "half", "\"open"},
        {"frm_reg_Registras", "empty", "default"},
        {"frm_reg_Registras", "no equals sign", "default"},
        {"frm_reg_Registras", "missing", "default"},
        {"frm_reg_Registras", "other", "default"},
        {"šriftas", "žodis", "ąčę"},
        {"", "orphan", "default"},
        {"missing", "m_Pasirinkti", "default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_ini(file, c.section, c.key, "default"), c.expected) << c.section << " / " << c.key;
}

TEST_F(IniFile, CutsValuesAt126Characters) {
    const std::string letters = velmora::text::repeat("ą", 130);
    write_file(file, "[s]\nlong=" + letters + "\nexact=" + std::string(126, 'x') + "\n");
    // 130 two-byte letters come back as 126 letters, 252 bytes, so the limit counts characters and
    // not bytes.
    EXPECT_EQ(read_ini(file, "s", "long"), velmora::text::repeat("ą", 126));
    EXPECT_EQ(read_ini(file, "s", "exact"), std::string(126, 'x'));
}

TEST_F(IniFile, MissingFileGivesTheDefault) {
    EXPECT_EQ(read_ini(dir / "absent.ini", "s", "k", "fallback"), "fallback");
    EXPECT_EQ(read_ini(dir.path(), "s", "k", "fallback"), "fallback");  // a folder is no file
}

TEST_F(IniFile, ReadsCodePage1257WhenNotUtf8) {
    // In code page 1257 each of these letters is a single byte; the lookup still ignores the case
    // of Ž and ė.
    write_file(file, velmora::text::to_cp1257("[Žinutės]\nAntraštė=Įrašų sąrašas\n"));
    EXPECT_EQ(read_ini(file, "ŽINUTĖS", "antraštė"), "Įrašų sąrašas");
}

TEST_F(IniFile, DropsTheUtf8ByteOrderMark) {
    // The mark must be dropped before parsing, or it would stand in front of "[s]" on the first
    // line.
    write_file(file, "\xEF\xBB\xBF[s]\nk=ū\n");
    EXPECT_EQ(read_ini(file, "s", "k"), "ū");
}

// Saved as "Unicode" (UTF-16 with its mark, either byte order), the file is
// read as meant; UTF-16 without the mark or cut short is no text to guess at.
TEST_F(IniFile, ReadsUtf16ByItsByteOrderMark) {
    const std::string written = "[Šablonai]\r\nMiestas=Šiauliai 𝄞\r\n";
    // 𝄞 lies outside the basic plane, so it is stored as a surrogate pair in either byte order.
    for (const bool big_endian : {false, true}) {
        write_file(file, velmora::testing::utf16_text(written, big_endian));
        EXPECT_EQ(read_ini(file, "šablonai", "Miestas"), "Šiauliai 𝄞") << big_endian;
    }
    // The first input has no mark; the second has its mark but is cut after 9 bytes, in the middle
    // of a code unit.
    for (const std::string& wrong : {velmora::testing::utf16_text(written, false, false),
                                     velmora::testing::utf16_text(written).substr(0, 9)}) {
        write_file(file, wrong);
        EXPECT_THROW(read_ini(file, "Šablonai", "Miestas"), SettingsError);
    }
}

TEST_F(IniFile, UndecodableFileIsAnError) {
    write_file(file, "[s]\nk=\x81\n");  // not UTF-8, and no character of code page 1257
    EXPECT_THROW(read_ini(file, "s", "k"), SettingsError);
}
