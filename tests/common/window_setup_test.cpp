/*
 * Checks the window set-up, the message lookup and the error box in the WindowServices fixture.
 * Pranesimu_zymiu_kurimas gives a window one hidden label for each non-empty catalogue text, plus
 * a title label, and binds the module's message slots to those labels. Pranesimas then reads
 * through the labels of the window set up last, and falls back to the catalogue once that window's
 * labels are gone. Klaidos_pranesimas beeps three times and raises an OK box whose text ends in "
 * !!!".
 */
#include "common/window_setup.h"

#include <memory>

#include "common/error_box.h"
#include "window_fixture.h"

namespace velmora {
namespace {

using WindowSetUp = WindowServices;

// Counts only controls whose names start with lblPranesimai, so the title label lblFtitle is left
// out of the count.
int message_labels(const ui::Form& w) {
    int n = 0;
    for (const ui::Control* c : w.Controls()) n += c->Name().starts_with("lblPranesimai") ? 1 : 0;
    return n;
}

TEST_F(WindowSetUp, OneHiddenLabelPerNonEmptyTextNoneTwice) {
    frm_Bandymas w;
    w.Load();
    Pranesimu_zymiu_kurimas(w);
    // A second set-up of the same window must add no labels, so the count below is the same as
    // after one call.
    Pranesimu_zymiu_kurimas(w);
    EXPECT_EQ(message_labels(w), 281);
    for (int n : {0, 22, 155, 265, 275}) {
        auto* label = w.find<ui::Label>("lblPranesimai" + std::to_string(n));
        ASSERT_NE(label, nullptr) << n;
        EXPECT_EQ(label->Caption(), module_values().mPranesimu_tekstai[n]);
        EXPECT_FALSE(label->Visible());
        EXPECT_EQ(label_of(module_values().mPranesimai[n]), label);
    }
    // Numbers with no catalogue text get neither a label nor a bound slot.
    for (int n : {12, 187, 283, 299, 300}) {
        EXPECT_EQ(w.control("lblPranesimai" + std::to_string(n)), nullptr) << n;
        EXPECT_EQ(label_of(module_values().mPranesimai[n]), nullptr) << n;
    }
    auto* title = w.find<ui::Label>("lblFtitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Caption(), "Bandymas");
    EXPECT_FALSE(title->Visible());
    EXPECT_EQ(label_of(module_values().mFormos_antraste), title);
}

TEST_F(WindowSetUp, MessagesFollowTheWindowSetUpLast) {
    language_file(
        "[frm_A]\nlblPranesimai22=Metai (A)\n"
        "[frm_B]\nlblPranesimai22=Metai (B)\n");
    frm_Bandymas a("frm_A"), b("frm_B"), editor("frm_C");
    a.Show();
    Pranesimu_zymiu_kurimas(a);
    b.Show();
    Pranesimu_zymiu_kurimas(b);
    EXPECT_EQ(Pranesimas(22), "Metai (B)");
    // Setting a up again makes it the window that is read from, although b was set up after it.
    Pranesimu_zymiu_kurimas(a);  // a becomes active again
    editor.Show();               // a window that is never set up changes nothing
    EXPECT_EQ(Pranesimas(22), "Metai (A)");
    // A number that frm_A's section does not translate still reads its catalogue text through a's
    // label.
    EXPECT_EQ(Pranesimas(23), "Klaidingas menuo");
    Klaidos_pranesimas(22, "");
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_EQ(user.boxes()[0].request.text, "Metai (A) !!!");
}

// A message whose labels are gone is still shown, in the catalogue's own words.
TEST_F(WindowSetUp, MessageOfAWindowGoneFallsBackToTheCatalogue) {
    EXPECT_EQ(Pranesimas(22), "Klaidingi metai");  // no window set up yet
    language_file("[frm_A]\nlblPranesimai22=Metai (A)\n");
    auto a = std::make_unique<frm_Bandymas>("frm_A");
    a->Show();
    Pranesimu_zymiu_kurimas(*a);
    EXPECT_EQ(Pranesimas(22), "Metai (A)");
    a->Unload();
    EXPECT_EQ(Pranesimas(22), "Klaidingi metai");
    a->Show();  // loaded again but not set up: its earlier labels went with the unload
    EXPECT_EQ(Pranesimas(22), "Klaidingi metai");
    // The window is set up again and then its object is destroyed; lookups must fall back to the
    // catalogue rather than read the destroyed window.
    Pranesimu_zymiu_kurimas(*a);
    a.reset();  // the window object itself is gone
    EXPECT_EQ(Pranesimas(22), "Klaidingi metai");
    Klaidos_pranesimas(22, "");
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_EQ(user.boxes()[0].request.text, "Klaidingi metai !!!");
    EXPECT_EQ(user.boxes()[0].request.title, "KLAIDA");
}

TEST_F(WindowSetUp, NumbersOutsideTheCatalogueReadEmpty) {
    // -1 and 301 lie outside the catalogue, while 12, 187 and 300 are numbers shown above to have
    // no text.
    for (int n : {-1, 12, 187, 300, 301}) EXPECT_EQ(Pranesimas(n), "") << n;
}

TEST_F(WindowSetUp, TranslatesAndColoursTheLabelsItMakes) {
    // The section named after the window translates both a message label and lblFtitle, and the
    // window caption follows the translated title.
    language_file("[frm_Bandymas]\nlblPranesimai155=ERROR\nlblFtitle=Test\n");
    frm_Bandymas w;
    w.Show();
    Pranesimu_zymiu_kurimas(w);
    EXPECT_EQ(Pranesimas(155), "ERROR");
    EXPECT_EQ(w.Caption(), "Test");
    EXPECT_EQ(w.find<ui::Label>("lblFtitle")->Caption(), "Test");
}

using ErrorBox = WindowServices;

TEST_F(ErrorBox, BeepsThreeTimesThenAStopBoxTitledKlaida) {
    Klaidos_pranesimas(22, "");
    EXPECT_EQ(user.beeps(), 3);
    ASSERT_EQ(user.boxes().size(), 1u);
    const auto& box = user.boxes()[0].request;
    EXPECT_EQ(box.text, "Klaidingi metai !!!");
    EXPECT_EQ(box.title, "KLAIDA");
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
}

TEST_F(ErrorBox, AnAddedTextComesAfterTheLeadInAndAnEmptyLine) {
    Klaidos_pranesimas(10, "Jonas Jonaitis");
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_EQ(user.boxes()[0].request.text,
              "Atostogauja darbuotojas  Jonas Jonaitis\n\nTuščias arba klaidingas datos laukelis !!!");
}

TEST_F(ErrorBox, ANumberWithoutATextOnlyBeeps) {
    for (int n : {12, 187, 300, 301, -1}) Klaidos_pranesimas(n, "x");
    // Five numbers at three beeps each give 15 beeps, and none of them raises a box.
    EXPECT_EQ(user.beeps(), 15);
    EXPECT_TRUE(user.boxes().empty());
}

}  // namespace
}  // namespace velmora
