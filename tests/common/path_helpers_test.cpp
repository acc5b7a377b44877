/*
 * Tests the path helpers that add or remove a trailing path separator and that check or clean file
 * names. The fixture routes message boxes to a recorder, so a test can count and read the boxes a
 * check shows.
 */
#include "data/path_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/message_box_recorder.h"

namespace velmora {
namespace {

class PathHelpers : public ::testing::Test {
  protected:
    // The previous service is kept so that TearDown can put it back.
    void SetUp() override { previous_ = ui::set_message_box_service(recorder_); }
    void TearDown() override { ui::set_message_box_service(previous_); }
    std::shared_ptr<ui::MessageBoxRecorder> recorder_ = std::make_shared<ui::MessageBoxRecorder>();
    std::shared_ptr<ui::MessageBoxService> previous_;
};

TEST_F(PathHelpers, TrailingSeparator) {
    struct Case {
        const char* in;
        const char* added;
        const char* removed;
    } cases[] = {
        {"C:\\Dir", "C:\\Dir/", "C:\\Dir"},
        {"C:\\Dir\\\\", "C:\\Dir\\\\", "C:\\Dir\\"},
        {"/srv/šablonai/", "/srv/šablonai/", "/srv/šablonai"},
        {"/srv/a", "/srv/a/", "/srv/a"},
        {"", "", ""},
    };
    // Kelio_galas takes the opposite flag to Kelio_bruksnys; adding writes "/" only when no "/" or
    // "\" ends the path, and removing drops a single separator, so a double backslash keeps one.
    for (const auto& c : cases) {
        EXPECT_EQ(Kelio_bruksnys(c.in, false), c.added) << c.in;
        EXPECT_EQ(Kelio_galas(c.in, true), c.added) << c.in;
        EXPECT_EQ(Kelio_bruksnys(c.in, true), c.removed) << c.in;
        EXPECT_EQ(Kelio_galas(c.in, false), c.removed) << c.in;
    }
}

TEST_F(PathHelpers, FileNameCleaned) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"ataskaita 2024.docx", "ataskaita_2024.docx"},
        {"Šiauliai.pdf", "_iauliai.pdf"},
        {"a|b,c;d'e~f.txt", "a_b_c_d_e_f.txt"},
        {"ok.!@#$%^&*()_+-=[]{}", "ok.!@#$%^&*()_+-=[]{}"},
        {"ąčęėįšųūž", "_________"},
        {"a\xff"
         "b",
         "a_b"},
    };
    // Mode 2 replaces each disallowed character with "_", one per Lithuanian letter and one for
    // the stray byte, and shows no box.
    for (const auto& c : cases) {
        std::string name = c.in;
        EXPECT_TRUE(Failo_vardo_patikra(name, 2)) << c.in;
        EXPECT_EQ(name, c.out) << c.in;
    }
    EXPECT_TRUE(recorder_->boxes().empty());
}

TEST_F(PathHelpers, FileNameCheckedNamesTheFirstBadCharacter) {
    std::string name = "Ataskaita ž.docx";
    // Mode 0 only checks: the name is left unchanged, and one box names the first bad character,
    // here the blank before "ž".
    EXPECT_FALSE(Failo_vardo_patikra(name, 0));
    EXPECT_EQ(name, "Ataskaita ž.docx");
    ASSERT_EQ(recorder_->boxes().size(), 1u);
    const auto& box = recorder_->boxes()[0].request;
    EXPECT_EQ(box.text, "Klaida failo pavadinime. Klaidingas simbolis: ' '");
    EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    EXPECT_FALSE(box.title.has_value());

    std::string good = "Ataskaita_2024.docx";
    EXPECT_TRUE(Failo_vardo_patikra(good, 0));
    std::string lithuanian = "žemė";
    EXPECT_FALSE(Failo_vardo_patikra(lithuanian, 0));
    EXPECT_EQ(recorder_->boxes().back().request.text, "Klaida failo pavadinime. Klaidingas simbolis: 'ž'");
    // The valid name added no box, so there are two in all.
    EXPECT_EQ(recorder_->boxes().size(), 2u);
}

TEST_F(PathHelpers, FileNameOtherModesChangeNothing) {
    // Modes 1, 3 and 255 accept the name and leave it untouched.
    for (std::uint8_t mode : {1, 3, 255}) {
        std::string name = "bad name|ž";
        EXPECT_TRUE(Failo_vardo_patikra(name, mode));
        EXPECT_EQ(name, "bad name|ž");
    }
    EXPECT_TRUE(recorder_->boxes().empty());
}

}  // namespace
}  // namespace velmora
