/*
 * Tests the window colours read from colors.ini. Spalva_is_hex turns hex text into a colour
 * number. Formos_spalvos colours a window's controls by kind, from the window's own section with
 * [AllForms] as the fallback. Spalvu_skaitymas reads one kind's pair of values. The fixture names
 * the application, points the component folder at its directory and switches colours on with
 * APLINKASP_ON, so each test only writes the file and calls the function.
 */
#include "common/colours.h"

#include "common/window_setup.h"
#include "platform/settings/store.h"
#include "window_fixture.h"

namespace velmora {
namespace {

// Red sits in the low byte: 255, 65280 and 16711680 are 0xFF in the low, middle and high byte.
constexpr ui::Color kRed = 255, kGreen = 65280, kBlue = 16711680;

struct Colours : WindowServices {
    testing::ScopedConfigFolder config;
    frm_Bandymas w;

    Colours() {
        module_values().mREG_AppName = "Velmora bandymas";
        module_values().Komponento_katalogas = dir.path();
        settings::save_setting("Velmora bandymas", "PARAMETRAI", "APLINKASP_ON", "1");
        w.Show();
    }
    void colours_file(const std::string& text) { write("colors.ini", text); }
};

TEST(ColourValue, HexPairsRedGreenBlue) {
    // The expected values show "#" dropped wherever it stands, then pairs of characters read as
    // red, green and blue. Each pair is read as far as its first non-hex character ("FG" gives
    // 15), and anything past six characters is ignored.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"FF0000", kRed},  {"#FF0000", kRed},       {"00FF00", kGreen},
        {"0000ff", kBlue}, {"#0#0#00#FF", kBlue},   {"102030", 0x302010},
        {"F", 15},         {"FG10", 15 + 256 * 16}, {"zz00zz", 0},
        {"", 0},           {"ABCDEF99", 0xEFCDAB},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(Spalva_is_hex(text), number) << text;
}

// A kind that the window's section names takes nothing from [AllForms]; a kind the section leaves
// out entirely takes both of its colours from there.
TEST_F(Colours, KindsOfTheWindowSectionAndTheFallback) {
    colours_file(
        "[frm_Bandymas]\n"
        "Form_BackColor=#0000FF\n"
        "Label_BackColor=FF0000\n"
        "CommandButton_BackColor=00FF00\n"
        "CommandButton_ForeColor=FF0000\n"
        "[AllForms]\n"
        "Label_ForeColor=00FF00\n"
        "TextBox_BackColor=FF0000\n"
        "TextBox_ForeColor=0000FF\n"
        "TreeView_BackColor=00FF00\n");
    Formos_spalvos(w, "", nullptr, "");
    EXPECT_EQ(w.BackColor(), kBlue);
    EXPECT_EQ(w.z_Vardas.BackColor(), kRed);
    // The window names one label colour: the other is not taken from AllForms.
    EXPECT_EQ(w.z_Vardas.ForeColor(), ui::vbButtonText);
    EXPECT_EQ(w.t_Vardas.BackColor(), kRed);
    EXPECT_EQ(w.t_Vardas.ForeColor(), kBlue);
    EXPECT_EQ(w.m_Gerai.BackColor(), kGreen);  // a button has no fore colour: ignored
    EXPECT_EQ(w.tv_Medis.BackColor(), kGreen);
    EXPECT_EQ(w.f_Imone.BackColor(), ui::vbButtonFace);
}

TEST_F(Colours, AWindowCanRefuseAllForms) {
    // UseDefinedForAllForms=N turns the fallback off for this window, while "yes" leaves it on.
    colours_file("[frm_Bandymas]\nUseDefinedForAllForms=N\n[AllForms]\nLabel_BackColor=FF0000\n");
    Formos_spalvos(w, "", nullptr, "");
    EXPECT_EQ(w.z_Vardas.BackColor(), ui::vbButtonFace);
    colours_file("[frm_Bandymas]\nUseDefinedForAllForms=yes\n[AllForms]\nLabel_BackColor=FF0000\n");
    Formos_spalvos(w, "", nullptr, "");
    EXPECT_EQ(w.z_Vardas.BackColor(), kRed);
}

TEST_F(Colours, OffUnlessSwitchedOnForANamedApplication) {
    colours_file("[AllForms]\nLabel_BackColor=FF0000\nForm_BackColor=FF0000\n");
    settings::save_setting("Velmora bandymas", "PARAMETRAI", "APLINKASP_ON", "0");
    Formos_spalvos(w, "", nullptr, "");
    settings::save_setting("Velmora bandymas", "PARAMETRAI", "APLINKASP_ON", "1");
    module_values().mREG_AppName = "";
    Formos_spalvos(w, "", nullptr, "");
    module_values().mREG_AppName = "Kita programa";  // no setting at all
    Formos_spalvos(w, "", nullptr, "");
    // Checked once at the end: had any of the three calls coloured the window, kRed would remain.
    EXPECT_EQ(w.BackColor(), ui::vbButtonFace);
    EXPECT_EQ(w.z_Vardas.BackColor(), ui::vbButtonFace);
}

TEST_F(Colours, ExclusionsAndASingleControl) {
    colours_file(
        "[frm_Bandymas]\nCheckBox_BackColor=FF0000\nLabel_BackColor=00FF00\nForm_BackColor=0000FF\n");
    // The last argument lists the controls to leave out, separated by ";", by name with an
    // optional index and without regard to case.
    Formos_spalvos(w, "", nullptr, "V_NERA(7);z_vardas");
    EXPECT_EQ(w.v_Nera(0).BackColor(), kRed);
    EXPECT_EQ(w.v_Nera(7).BackColor(), ui::vbButtonFace);
    EXPECT_EQ(w.z_Vardas.BackColor(), ui::vbButtonFace);

    frm_Bandymas other;
    other.Show();
    Formos_spalvos(other, "frm_Bandymas", &other.v_Nera(7), "");
    EXPECT_EQ(other.v_Nera(7).BackColor(), kRed);
    EXPECT_EQ(other.v_Nera(0).BackColor(), ui::vbButtonFace);
    EXPECT_EQ(other.z_Vardas.BackColor(), ui::vbButtonFace);
    EXPECT_EQ(other.BackColor(), ui::vbButtonFace);  // one control: not the window
}

TEST_F(Colours, MessageLabelsKeepTheirColoursTheCaptionLabelDoesNot) {
    colours_file("[frm_Bandymas]\nLabel_BackColor=FF0000\n");
    // The message label keeps its default even though Label_BackColor is set; the caption label
    // takes the colour.
    Pranesimu_zymiu_kurimas(w);
    EXPECT_EQ(w.control("lblPranesimai22")->BackColor(), ui::vbButtonFace);
    EXPECT_EQ(w.control("lblFtitle")->BackColor(), kRed);
    EXPECT_EQ(w.z_Vardas.BackColor(), kRed);
}

TEST_F(Colours, ReadingAKindAsWrittenOrAsNumbers) {
    const std::string file =
        write("c.ini", "[W]\nLabel_BackColor=#00FF00\n[AllForms]\nLabel_ForeColor=FF0000\n");
    bool bendros = true;
    // Mode 1 answers the texts as written; [W] names the Label kind, so its fore colour stays "".
    EXPECT_EQ(Spalvu_skaitymas(file, "W", "Label", 1, bendros), (std::array<std::string, 2>{"#00FF00", ""}));
    EXPECT_TRUE(bendros);
    // There is no section X, so [AllForms] answers, and mode 2 gives FF0000 as the number 255.
    EXPECT_EQ(Spalvu_skaitymas(file, "X", "Label", 2, bendros), (std::array<std::string, 2>{"", "255"}));
    bendros = false;
    EXPECT_EQ(Spalvu_skaitymas(file, "X", "Label", 2, bendros), (std::array<std::string, 2>{"", ""}));
}

}  // namespace
}  // namespace velmora
