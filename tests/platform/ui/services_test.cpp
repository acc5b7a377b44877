// Message boxes, file dialogs, the clipboard and the desktop, as tests and
// scenarios see them.

#include <filesystem>
#include <fstream>

#include "platform/settings/clock.h"
#include "support/office_fixtures.h"
#include "ui_fixture.h"

namespace velmora::ui::testing {
namespace {

using Services = UiTest;

TEST_F(Services, QueuedAnswersGoToTheBoxesThatOfferThem) {
    // The queued No waits for a box that offers it. The Ok-only box before it gets its own default
    // answer, which is why its record has by_default set.
    user.answer(Answer::No);
    // An information box takes "ok" and leaves the answer for the question.
    EXPECT_EQ(MsgBox("Įrašyta", Buttons::Ok, Icon::Information), Answer::Ok);
    // This Yes/No box uses up the queued No, so its record is not by default and keeps the title
    // and icon it was asked with.
    EXPECT_EQ(MsgBox("Ištrinti?", Buttons::YesNo, Icon::Question, "Dėmesio", 2), Answer::No);
    ASSERT_EQ(user.boxes().size(), 2u);
    EXPECT_TRUE(user.boxes()[0].by_default);
    EXPECT_FALSE(user.boxes()[1].by_default);
    EXPECT_EQ(user.boxes()[1].request.title, "Dėmesio");
    EXPECT_EQ(user.boxes()[1].request.icon, Icon::Question);

    user.answer(Answer::Ok);
    // A queued Ok that a Yes/No box cannot take throws UnexpectedBox; it is not skipped and no
    // default is used.
    EXPECT_THROW(MsgBox("Tęsti?", Buttons::YesNo), UnexpectedBox);

    beep();
    beep();
    EXPECT_EQ(user.beeps(), 2);
}

TEST_F(Services, FileDialogsTakeQueuedPathsOrAreCancelled) {
    Form w("frm_Failai");
    FileDialog d_Failas{&w, "d_Failas"};
    d_Failas.Filter("All files(*.*)|*.*");
    d_Failas.InitDir("/tmp");
    user.answer_file({"/home/ona/sutartis.docx"});
    d_Failas.ShowOpen();
    EXPECT_EQ(d_Failas.FileName(), "/home/ona/sutartis.docx");
    EXPECT_EQ(d_Failas.FileTitle(), "sutartis.docx");

    // With multiselect and explorer set, FileName holds the shared folder and then each name,
    // separated by NUL characters: "/home/ona" (9) + 1 + "a.txt" (5) + 1 + "b.txt" (5) makes the
    // 21 bytes checked below.
    d_Failas.Flags(cdlOFNAllowMultiselect | cdlOFNExplorer);
    user.answer_file({"/home/ona/a.txt", "/home/ona/b.txt"});
    d_Failas.ShowOpen();
    EXPECT_EQ(d_Failas.FileName(), std::string("/home/ona\0a.txt\0b.txt", 21));
    EXPECT_TRUE(user.file_dialogs()[1].request.multi_select);

    d_Failas.ShowOpen();  // nothing queued: cancelled
    EXPECT_EQ(d_Failas.FileName(), "");
    // With CancelError on, cancelling throws Error with errCancelSelected. FAIL marks the case
    // where ShowOpen returned instead of throwing.
    d_Failas.CancelError(true);
    try {
        d_Failas.ShowOpen();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number, errCancelSelected);
    }
    // Every ShowOpen is recorded, cancelled ones too, so four calls leave four requests. The first
    // keeps the filter and folder set before it.
    EXPECT_EQ(user.file_dialogs().size(), 4u);
    EXPECT_EQ(user.file_dialogs()[0].request.filter, "All files(*.*)|*.*");
    EXPECT_EQ(user.file_dialogs()[0].request.init_dir, "/tmp");
}

TEST_F(Services, ClipboardAndDesktopAreHeadlessByDefault) {
    // Tabs and CRLF come back from the clipboard unchanged.
    Clipboard::SetText("1\tJonas\r\n");
    EXPECT_EQ(Clipboard::GetText(), "1\tJonas\r\n");
    Clipboard::Clear();
    EXPECT_EQ(Clipboard::GetText(), "");

    velmora::testing::DesktopScope scope;
    auto* desktop = &scope.desktop();
    // The test's random seed goes into the file name, so runs with different seeds do not share a
    // file.
    const auto file =
        std::filesystem::temp_directory_path() /
        ("velmora-open-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt");
    std::ofstream(file) << "x";
    EXPECT_TRUE(open_with_desktop_program(file.string()));
    // When the desktop does not work, opening returns false and records nothing, so only the first
    // file is in opened.
    desktop->desktop_works = false;
    EXPECT_FALSE(open_with_desktop_program("/nonexistent/; rm -rf x"));
    ASSERT_EQ(desktop->opened.size(), 1u);
    EXPECT_EQ(desktop->opened[0], file);
    std::filesystem::remove(file);
}

TEST_F(Services, ClockMovesOnlyWhenAskedAndCarriesTheDate) {
    // 2024 is a leap year, so 23:59 on 28 February plus 120000 ms crosses midnight into 29
    // February at 00:01. use_system_clock hands later tests the real time again.
    velmora::settings::set_fixed_clock(DateTime{2024, 2, 28, 23, 59, 0});
    clock::advance(2 * 60 * 1000);
    EXPECT_EQ(velmora::settings::now(), (DateTime{2024, 2, 29, 0, 1, 0}));
    velmora::settings::use_system_clock();
}

}  // namespace
}  // namespace velmora::ui::testing
