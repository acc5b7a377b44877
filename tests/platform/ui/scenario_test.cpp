// Scenarios drive windows through the driver and write a transcript.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/settings/clock.h"
#include "platform/ui/scenario.h"
#include "ui_fixture.h"

namespace velmora::ui::testing {
namespace {

// A modal chooser: its rows are added on Load, and a double click stores the chosen row's text and
// unloads the window, which ends the modal loop of whatever showed it.
class Pasirinkimas : public Form {
  public:
    ListView lv_Asmenys{this, "lv_Asmenys"};
    std::string chosen;
    Pasirinkimas() : Form("frm_Pasirinkimas") {
        Caption("Asmenys");
        lv_Asmenys.ColumnHeaders().Add("Vardas", 2000);
        lv_Asmenys.DblClick = [this] {
            chosen = lv_Asmenys.SelectedItem()->Text();
            Unload();
        };
    }

  protected:
    void Form_Load() override {
        for (const char* name : {"Jonas", "Petras", "Ona"}) lv_Asmenys.ListItems().Add(name);
    }
};

class Bandymas : public Form {
  public:
    Label z_Vardas{this, "z_Vardas"};
    TextBox t_Vardas{this, "t_Vardas"};
    ComboBox b_Imone{this, "b_Imone"};
    CommandButton m_Rinktis{this, "m_Rinktis"};
    CommandButton m_Irasyti{this, "m_Irasyti"};
    CheckBox v_Patvirtinta{this, "v_Patvirtinta"};
    Pasirinkimas list;

    Bandymas() : Form("frm_Bandymas") {
        Caption("Bandymas");
        z_Vardas.Caption("Vardas");
        b_Imone.AddItem("UAB Alfa");
        b_Imone.AddItem("UAB Beta");
        m_Rinktis.Caption("Asmuo...");
        m_Irasyti.Caption("Įrašyti");
        v_Patvirtinta.Caption("Patvirtinta");
        v_Patvirtinta.Enabled(false);
        m_Rinktis.Click = [this] {
            // Show(vbModal) returns only after the chooser unloads, so the caption takes what was
            // chosen.
            list.Show(vbModal);
            m_Rinktis.Caption(list.chosen);
        };
        m_Irasyti.Click = [this] {
            // The box is given no title, so the application title is used, as the transcript's
            // "Velmora" shows; any answer but Yes stops the save.
            if (MsgBox("Įrašyti " + t_Vardas.Text() + "?", Buttons::YesNo, Icon::Question, std::nullopt, 2) !=
                Answer::Yes)
                return;
            MsgBox("Įrašyta:\n" + t_Vardas.Text() + ", " + b_Imone.Text(), Buttons::Ok, Icon::Information,
                   "Registras");
            // The check box is enabled only after a confirmed save, and the script's tick depends
            // on that.
            v_Patvirtinta.Enabled(true);
        };
        one_under_another(*this);
    }
};

class Scenarios : public UiTest {
  protected:
    // This is the title a MsgBox gets when it is given none.
    Scenarios() { set_application_title("Velmora"); }
    // Returns 0 when the script runs through and 1 when it stops at an error.
    int run(std::string_view script) { return scenario.run(script); }
    std::ostringstream transcript;
    // Declared after transcript, which it writes to, so the stream exists first.
    Scenario scenario{user, transcript};
};

TEST_F(Scenarios, AScriptDrivesAWindowAndTheTranscriptShowsBoxesAndPictures) {
    Bandymas w;
    w.Show();
    const std::string path = std::string(VELMORA_SOURCE_DIR) + "/tests/platform/ui/bandymas.scenario";
    // The transcript echoes each command after "> ". A show writes a window's picture, each
    // message box writes a BOX line with the answer given, and commands that only act write
    // nothing more.
    EXPECT_EQ(scenario.run_file(path), 0);
    EXPECT_EQ(transcript.str(),
              "> today 2024-03-15\n"
              "> show frm_Bandymas\n"
              "frm_Bandymas \"Bandymas\" [active]\n"
              "  z_Vardas: label \"Vardas\"\n"
              "  t_Vardas: text \"\" <focus>\n"
              "  b_Imone: combo \"\" [- of 2]\n"
              "  m_Rinktis: button \"Asmuo...\"\n"
              "  m_Irasyti: button \"Įrašyti\"\n"
              "  v_Patvirtinta: check [ ] \"Patvirtinta\" [disabled]\n"
              "> type frm_Bandymas.t_Vardas \"Ona\"\n"
              "> choose frm_Bandymas.b_Imone \"UAB Beta\"\n"
              "> click frm_Bandymas.m_Rinktis\n"
              "> show frm_Pasirinkimas\n"
              "frm_Pasirinkimas \"Asmenys\" [active] [modal]\n"
              "  lv_Asmenys: list, 3 rows <focus>\n"
              "    # Vardas\n"
              "      Jonas\n"
              "      Petras\n"
              "      Ona\n"
              "> dblclick frm_Pasirinkimas.lv_Asmenys 2\n"
              "> show frm_Bandymas m_Rinktis\n"
              "  m_Rinktis: button \"Petras\" <focus>\n"
              "> answer no\n"
              "> click frm_Bandymas.m_Irasyti\n"
              "BOX \"Velmora\" \"Įrašyti Ona?\" [question yes-no] -> no\n"
              "> answer yes\n"
              "> click frm_Bandymas.m_Irasyti\n"
              "BOX \"Velmora\" \"Įrašyti Ona?\" [question yes-no] -> yes\n"
              "BOX \"Registras\" \"Įrašyta:\\nOna, UAB Beta\" [information ok] -> ok (default)\n"
              "> tick frm_Bandymas.v_Patvirtinta\n"
              "> show frm_Bandymas\n"
              "frm_Bandymas \"Bandymas\" [active]\n"
              "  z_Vardas: label \"Vardas\"\n"
              "  t_Vardas: text \"Ona\"\n"
              "  b_Imone: combo \"UAB Beta\" [1 of 2]\n"
              "  m_Rinktis: button \"Petras\"\n"
              "  m_Irasyti: button \"Įrašyti\"\n"
              "  v_Patvirtinta: check [x] \"Patvirtinta\" <focus>\n"
              "> close frm_Bandymas\n");
    // The script's close command unloaded the window.
    EXPECT_FALSE(w.Loaded());
    // The script's today command set the clock that the settings library reads.
    EXPECT_EQ(velmora::settings::now().day, 15);
}

TEST_F(Scenarios, ErrorsNameTheirLineAndStopTheRun) {
    Bandymas w;
    w.Show();
    // Each case is a script and the error line it must produce; line numbers also count blank and
    // comment lines.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"show frm_Bandymas m_Irasyti\n\njump frm_Bandymas", "ERROR line 3: unknown command jump"},
        {"click frm_Nera.m_Irasyti", "ERROR line 1: unknown window frm_Nera"},
        {"# comment\nclick frm_Bandymas.m_Nera", "ERROR line 2: unknown control frm_Bandymas.m_Nera"},
        {"type frm_Bandymas.t_Vardas Ona", "ERROR line 1: the text to type stands between double quotes"},
        {"type frm_Bandymas.t_Vardas \"Ona", "ERROR line 1: a text has no closing quote"},
        {"key frm_Bandymas.t_Vardas Hyper", "ERROR line 1: unknown key Hyper"},
        {"column frm_Bandymas.b_Imone 1", "ERROR line 1: column does not apply to b_Imone, a ComboBox"},
        {"answer maybe", "ERROR line 1: unknown answer maybe"},
        {"answer ok\nclick frm_Bandymas.m_Irasyti",
         "ERROR line 2: the box \"Įrašyti ?\" (yes-no) cannot be answered ok"},
        {"start 1 \"UAB Alfa\"", "ERROR line 1: start is not bound here: the host binds it"},
        {"today 2023-02-29", "ERROR line 1: today: no such date: 2023-02-29"},
        {"click frm_Bandymas.m_Rinktis",
         "ERROR line 1: the modal window frm_Pasirinkimas waits for input that nothing gives"},
    };
    for (const auto& c : cases) {
        transcript.str("");
        EXPECT_EQ(run(c.script), 1) << c.script;
        const std::string out = transcript.str();
        EXPECT_NE(out.find(std::string(c.error) + "\n"), std::string::npos) << out;
        // Unloads the chooser in case a script left it shown, so the next script starts from the
        // main window alone.
        w.list.Unload();
    }
}

// Tabs part tokens as blanks do, so a line of tabs and blanks is blank and a
// tab-indented line is read like any other.
TEST_F(Scenarios, LinesOfTabsAndBlanksAreBlank) {
    Bandymas w;
    w.Show();
    // The six lines are two blank lines, a comment, the type command, a blank line and jump. The
    // echo keeps inner tabs but drops those at the ends.
    EXPECT_EQ(run("\t\t\n \t \r\n\t# comment\n\ttype\tfrm_Bandymas.t_Vardas\t\"Ona\"\t\n\t\njump"), 1);
    EXPECT_EQ(transcript.str(),
              "> type\tfrm_Bandymas.t_Vardas\t\"Ona\"\n"
              "> jump\n"
              "ERROR line 6: unknown command jump\n");
    // Commands before the error still take effect.
    EXPECT_EQ(w.t_Vardas.Text(), "Ona");
}

TEST_F(Scenarios, TheHostBindsStartAndRefusalsAreWrittenDown) {
    Bandymas w;
    std::vector<std::string> started;
    // A host-bound command gets its arguments with the quotes removed; here it also shows the
    // window that the rest of the script uses.
    scenario.define("start", [&](const std::vector<std::string>& args) {
        started = args;
        w.Show();
    });
    // A refused action and an unused answer are written down but do not fail the run, which
    // returns 0.
    EXPECT_EQ(run("start 1 \"UAB Alfa\" 7\nclick frm_Bandymas.v_Patvirtinta\nanswer yes"), 0);
    EXPECT_EQ(started, (std::vector<std::string>{"1", "UAB Alfa", "7"}));
    EXPECT_NE(transcript.str().find("REFUSED frm_Bandymas.v_Patvirtinta is disabled\n"), std::string::npos);
    EXPECT_NE(transcript.str().find("NOTE answers not used: yes\n"), std::string::npos);
}

}  // namespace
}  // namespace velmora::ui::testing
