// The text picture of a window.

#include "platform/ui/picture.h"
#include "ui_fixture.h"

namespace velmora::ui::testing {
namespace {

// A window with every kind of control the picture writes, including a zero-width column, a control
// array with a gap in its indexes and a hidden label.
class Sarasas : public Form {
  public:
    Label z_Vardas{this, "z_Vardas"};
    TextBox t_Vardas{this, "t_Vardas"};
    ComboBox b_Imone{this, "b_Imone"};
    ControlArray<CheckBox> v_Nera{this, "v_Nera"};
    OptionButton o_Taip{this, "o_Taip"};
    CommandButton m_Gerai{this, "m_Gerai"};
    ProgressBar pr_Progress{this, "pr_Progress"};
    Timer Timer1{this, "Timer1"};
    ListView lv_Sarasas{this, "lv_Sarasas"};
    Label lblPranesimai5{this, "lblPranesimai5"};

    Sarasas() : Form("frm_Sarasas") {
        Caption("Sąrašas \"2024\"");
        z_Vardas.Caption("Vardas");
        b_Imone.AddItem("UAB Alfa");
        b_Imone.AddItem("UAB Beta");
        v_Nera.add(0).Caption("Nėra");
        v_Nera.add(7).Caption("Nėra");
        o_Taip.Caption("Taip");
        m_Gerai.Caption("&Gerai");
        lv_Sarasas.ColumnHeaders().Add("Nr", 600);
        // A column of width 0 is left out of the picture's header and rows.
        lv_Sarasas.ColumnHeaders().Add("ID", 0);
        lv_Sarasas.ColumnHeaders().Add("Pavadinimas", 2000);
        lblPranesimai5.Visible(false);
        lblPranesimai5.Caption("paslėpta");
        one_under_another(*this);
    }
};

using Picture = UiTest;

TEST_F(Picture, ShowsVisibleControlsInTabOrderWithTheirValues) {
    Sarasas w;
    // Before Show the picture is one line: the name, the caption with its quotes escaped, and
    // "(not loaded)".
    EXPECT_EQ(picture(w), "frm_Sarasas \"Sąrašas \\\"2024\\\"\" (not loaded)");
    w.Show();
    w.t_Vardas.Text("Jonas\nPetraitis");
    w.b_Imone.ListIndex(1);
    w.v_Nera(7).Value(vbChecked);
    w.v_Nera(0).Value(vbGrayed);
    w.m_Gerai.Enabled(false);
    // 140 is written as 100 in the range 0..100.
    w.pr_Progress.Value(140);
    w.lv_Sarasas.Checkboxes(true);
    auto& first = w.lv_Sarasas.ListItems().Add("1");
    first.SubItems(1, "15");
    first.SubItems(2, "Alfa");
    auto& second = w.lv_Sarasas.ListItems().Add("2");
    second.SubItems(2, "Beta");
    second.Checked(true);
    second.Selected(true);
    // TabIndex 0 puts m_Gerai first in the picture; the array's elements come last.
    w.m_Gerai.TabIndex(0);
    EXPECT_EQ(picture(w),
              "frm_Sarasas \"Sąrašas \\\"2024\\\"\" [active]\n"
              "  m_Gerai: button \"&Gerai\" [disabled]\n"
              "  z_Vardas: label \"Vardas\"\n"
              "  t_Vardas: text \"Jonas\\nPetraitis\" <focus>\n"
              "  b_Imone: combo \"UAB Beta\" [1 of 2]\n"
              "  o_Taip: option ( ) \"Taip\"\n"
              "  pr_Progress: progress 100 (0..100)\n"
              "  lv_Sarasas: list, 2 rows\n"
              "    # Nr | Pavadinimas\n"
              "      [ ] 1 | Alfa\n"
              "    > [x] 2 | Beta\n"
              "  v_Nera(0): check [-] \"Nėra\"\n"
              "  v_Nera(7): check [x] \"Nėra\"");
    // The window's picture leaves out the hidden label; asked for directly, the label is written
    // with "(hidden)".
    EXPECT_EQ(picture(w.lblPranesimai5), "  lblPranesimai5: label \"paslėpta\" (hidden)");
}

}  // namespace
}  // namespace velmora::ui::testing
