// The plan window's design: controls, places, fonts and the list columns'
// styles; each file of the folder connects its own handlers.

#include <memory>

#include "common/window_registry.h"
#include "plan/plan_helpers.h"
#include "plan/plan_window.h"

namespace velmora {

namespace {

// Registers the window under plan::kLangas with a factory that builds a new frm_reg_bylos; holding
// the result in a namespace-scope constant makes the registration run during static
// initialisation.
const bool registered = register_window(plan::kLangas, [] { return std::make_unique<frm_reg_bylos>(); });

// Returns the same control it moved, so the helpers below can end with it and callers can go on
// setting it.
template <class C>
C& placed(C& c, int left, int top, int width, int height) {
    c.Move(left, top, width, height);
    return c;
}

// Every font of the window is Arial; bold and underline are off unless asked for.
ui::StdFont arial(double size, bool bold = false, bool underline = false) {
    ui::StdFont f;
    f.Name = "Arial";
    f.Size = size;
    f.Bold = bold;
    f.Underline = underline;
    return f;
}

// Check boxes drawn as push buttons that stay down while ticked.
void toggle(ui::CheckBox& v, const char* caption, int left, int top) {
    // At 1455 by 375, a toggle matches the buttons' height, so the whole command row lines up at
    // top 180.
    v.Caption(caption);
    v.Style(ui::vbButtonGraphical);
    placed(v, left, top, 1455, 375);
}

// Every command button is 1575 by 375.
void button(ui::CommandButton& m, const char* caption, int left, int top) {
    m.Caption(caption);
    placed(m, left, top, 1575, 375);
}

// Labels made this way are underlined Arial 8.25 and 255 high; alignment is set only when centred,
// otherwise the label keeps its default.
void link(ui::Label& z, const char* caption, int left, int top, int width, bool centred) {
    z.Caption(caption);
    z.Font(arial(8.25, false, true));
    if (centred) z.Alignment(ui::vbCenter);
    placed(z, left, top, width, 255);
}

// Designed at 180 and 510 high: its background then covers the foot of the
// frame's title.
void point(ui::Label& z, int left) {
    // Only the left edge varies: the index frame's two dots go at 1080 and 1485.
    z.Caption(".");
    z.Font(arial(24, true));
    placed(z, left, 225, 180, 450);
}

}  // namespace

// The controls are laid out first, then each folder file connects its own handlers; the year
// handlers are connected last.
frm_reg_bylos::frm_reg_bylos() : Form(plan::kLangas) {
    design();
    connect_life_events();
    connect_list_events();
    connect_editing_events();
    connect_year_events();
}

void frm_reg_bylos::design() {
    Caption("Dokumentacijos planas");
    // Keeps the window's current left and top and sets only its size.
    Move(Left(), Top(), 12330, 10245);

    // Each left is the previous left plus its width, with a 30 gap after toggles: 45 + 1455 + 30 =
    // 1530, 1530 + 1575 = 3105.
    toggle(v_Nauja, "Nauja", 45, 180);
    button(m_Redaguoti, "Redaguoti", 1530, 180);
    // Shares its place with m_Redaguoti, as m_Atsaukti does with m_Uzdaryti at 4680; each pair
    // overlaps exactly.
    button(m_Issaugoti, "Išsaugoti", 1530, 180);
    button(m_Trinti, "Trinti", 3105, 180);
    button(m_Uzdaryti, "Uždaryti", 4680, 180);
    button(m_Atsaukti, "Atšaukti", 4680, 180);
    toggle(v_Darbas_su_grupem, "Darbas su grupėm", 7515, 180);
    toggle(v_Darbas_su_metais, "Darbas su metais", 9000, 180);
    button(m_Spausdinti, "SPAUSDINTI", 10485, 180);

    f_Normalus.Caption("Grupė");
    placed(f_Normalus, 45, 630, 6540, 2025);
    b_Grupe.Font(arial(12, true));
    placed(b_Grupe, 180, 960, 6135, 405);
    f_Indeksas.Caption("Bylos indeksas");
    placed(f_Indeksas, 45, 1035, 1710, 930);  // 900 leaves no room for "Be indekso" below the boxes
    z_Grupe.Font(arial(12, true));
    z_Grupe.Alignment(ui::vbCenter);
    placed(z_Grupe, 45, 315, 495, 375);
    t_Indeksas.Font(arial(12, true));
    t_Indeksas.Alignment(ui::vbCenter);
    // The index boxes take at most 3 and 1 characters.
    t_Indeksas.MaxLength(3);
    placed(t_Indeksas, 495, 270, 615, 405);
    point(z_Indekso_taskas, 1080);
    t_Indeksas1.Font(arial(12, true));
    t_Indeksas1.Alignment(ui::vbRightJustify);
    t_Indeksas1.MaxLength(1);
    placed(t_Indeksas1, 1215, 270, 300, 375);
    point(z_Indekso1_taskas, 1485);
    v_Be_indekso.Caption("Be indekso");
    placed(v_Be_indekso, 180, 675, 1320, 240);  // at 630 it covers the boxes' lower edge
    f_Antraste.Caption("Bylos antraštė");
    placed(f_Antraste, 1845, 1035, 4560, 960);
    t_Antraste.MultiLine(true);
    t_Antraste.MaxLength(250);
    placed(t_Antraste, 135, 240, 4335, 645);  // at 180 it covers the frame's title

    // The three list-field frames have empty captions; each one's link label at top 0 stands in as
    // its title.
    f_Terminas.Caption("");
    placed(f_Terminas, 6660, 650, 5460, 705);
    link(z_Terminas, "Saugojimo terminas", 135, 0, 1500, false);  // 1425 cuts it at the installed fonts
    b_Terminas.Font(arial(12));
    placed(b_Terminas, 135, 270, 5205, 390);
    f_Teises_aktas.Caption("");
    // Ends where the responsible person's frame starts (designed 75 deeper).
    placed(f_Teises_aktas, 6675, 1360, 5430, 640);
    link(z_Teises_aktas, "Teisės akto ir jo punkto nuoroda ", 0, 0, 2400, true);
    b_Teises_aktas.Font(arial(12));
    placed(b_Teises_aktas, 120, 240, 5160, 390);
    f_Atsakingas.Caption("");
    placed(f_Atsakingas, 6675, 2000, 5445, 655);  // the group and year frames cover it whole
    link(z_Atsakingas, "Atsakingas už bylos sudarymą", 120, 0, 2400, true);
    b_Atsakingas.Font(arial(12));
    placed(b_Atsakingas, 120, 250, 5160, 390);

    // Hidden at first; it fills the band between the field frames and the list exactly: 2655 + 465
    // = 3120.
    pr_Progress.Visible(false);
    placed(pr_Progress, 45, 2655, 12120, 465);
    lv_Bylu_sarasas.View(3);
    placed(lv_Bylu_sarasas, 120, 3120, 12240, 7005);

    // The group frame (from 4080) and the year frame (from 5640) are both 2025 high and hidden,
    // and both lie over the list, which runs from 3120 to 3120 + 7005 = 10125.
    f_Grupe.Caption("Darbas su grupėm");
    f_Grupe.Visible(false);
    placed(f_Grupe, 120, 4080, 12165, 2025);
    f_Grupes_indeksas.Caption("Grupes indeksas");
    placed(f_Grupes_indeksas, 90, 405, 1530, 855);
    t_Grupes_indeksas.Font(arial(13.5, true));
    t_Grupes_indeksas.Alignment(ui::vbCenter);
    t_Grupes_indeksas.MaxLength(2);
    placed(t_Grupes_indeksas, 90, 360, 615, 375);
    // Built like point(), but centred and designed 510 high inside the group index frame.
    Label2.Caption(".");
    Label2.Font(arial(24, true));
    Label2.Alignment(ui::vbCenter);
    placed(Label2, 675, 270, 180, 510);
    // The up-down sits right of the dot, which ends at 675 + 180 = 855.
    placed(k_Grupes_indeksas, 960, 300, 255, 495);
    f_Grupes_antraste.Caption("Grupės antraštė");
    placed(f_Grupes_antraste, 1890, 405, 4560, 870);
    b_Grupes_antraste.Font(arial(12, true));
    placed(b_Grupes_antraste, 180, 360, 4065, 420);

    f_Metai.Caption("Darbas su metais");
    f_Metai.Visible(false);
    placed(f_Metai, 120, 5640, 12165, 2025);
    z_Pasalinta.Caption("Pašalintos bylos");
    placed(z_Pasalinta, 120, 300, 3000, 255);
    b_Pasalinta.Font(arial(12));
    placed(b_Pasalinta, 120, 570, 6135, 405);
    button(m_Pasalinti, "Pašalinti", 120, 1140);
    button(m_Atstatyti, "Atstatyti", 1800, 1140);
    z_Grupe_metuose.Caption("Grupė");
    placed(z_Grupe_metuose, 6480, 300, 3000, 255);
    b_Grupe_metuose.Font(arial(12, true));
    placed(b_Grupe_metuose, 6480, 570, 5535, 405);
    z_Metai.Caption("METAI:");
    placed(z_Metai, 6480, 1200, 900, 255);
    b_Metai.Font(arial(12, true));
    placed(b_Metai, 7440, 1140, 1455, 405);
    v_Visos_grupes.Caption("Visos grupės");
    // Hidden from the start, like v_Is_pagalbiniu below.
    v_Visos_grupes.Visible(false);
    placed(v_Visos_grupes, 9000, 1140, 1455, 375);
    toggle(v_Nauji_metai, "Nauji metai", 10560, 1140);

    // Since it is hidden, nobody can tick it by hand; only code changes its value.
    v_Is_pagalbiniu.Caption("Perkraunam sąrašus po grįžimo iš pagalbinių (programiškai)");
    v_Is_pagalbiniu.Visible(false);
    placed(v_Is_pagalbiniu, 1800, 8160, 2415, 615);
}

}  // namespace velmora
