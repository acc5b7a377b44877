/*
 * Builds the design-time layout of the registration form. The constructor first creates the
 * control-array members in their parent frames, including the 54 all-values check boxes, and four
 * design steps then set captions, sizes and visibility for each area of the window; tab order
 * comes last. Every position goes through placed, which calls Move and returns the control so that
 * a call such as Visible(false) can be chained. Child coordinates are relative to the parent
 * frame, which is why so many children start at 60,240, just under a frame's title. Controls that
 * stand in for one another share one rectangle and differ only in which one is visible or in
 * front.
 */
#include "registration/registration_controls.h"

#include "registration/register_kinds.h"
#include "registration/tab_order.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// Command-row buttons are 1240 wide, so the step of 1260 used between them leaves a 20 gap.
constexpr int kButton_w = 1240, kButton_h = 375;
// kBox_h is the height of every one-line box and combo placed here; kLabel_h is the height of
// check boxes and labels.
constexpr int kBox_h = 315, kLabel_h = 255;

// The all-values boxes of filter mode: index, caption.
constexpr std::array<std::pair<int, const char*>, 54> kViskas = {{
    {0, "Visos"},  {1, "Visi"},   {2, "*.*"},    {3, "Visos"}, {4, "Visi vardai"}, {5, "Visi plėtiniai"},
    {6, "Visos"},  {7, "Visos"},  {8, "Visi"},   {9, "Visi"},  {10, "Visi"},       {11, "Visi"},
    {12, "Visos"}, {13, "Visi"},  {14, "Visos"}, {15, "Visi"}, {16, "Visos"},      {17, "Visi"},
    {18, "Visos"}, {19, "Visi"},  {20, "Visi"},  {21, "Visi"}, {22, "Visiem"},     {23, "Visi"},
    {24, "Visi"},  {25, "Visi"},  {26, "Visi"},  {27, "Visi"}, {28, "Visos"},      {29, "Visi"},
    {30, "Visi"},  {31, "Visi"},  {32, "Visos"}, {33, "Visi"}, {34, "Visi"},       {35, "Visi"},
    {36, "Visi"},  {37, "Visos"}, {38, "Visi"},  {39, "Visi"}, {40, "Visi"},       {41, "Visi"},
    {42, "Visi"},  {43, "Visi"},  {44, "Visi"},  {45, "Visi"}, {46, "Visi"},       {47, "Visi"},
    {48, "Visi"},  {49, "Visi"},  {50, "Visi"},  {51, "Visi"}, {52, "Visi"},       {53, "Visos"},
}};

// Works for any control type with Move, so frames, boxes, combos, buttons and list views all share
// one placing path.
template <class C>
C& placed(C& c, int left, int top, int width, int height) {
    c.Move(left, top, width, height);
    return c;
}

// An empty caption is passed for the kind frames and for several inner date frames.
ui::Frame& framed(ui::Frame& f, const char* caption, int left, int top, int width, int height) {
    f.Caption(caption);
    return placed(f, left, top, width, height);
}

// A date, number or duration box in its frame.
ui::TextBox& box(ui::TextBox& t, int max_length, int left = 60, int top = 240, int width = 1200) {
    // Date boxes get 10 characters and duration boxes 3; several number boxes are given 0.
    t.MaxLength(max_length);
    return placed(t, left, top, width, kBox_h);
}

// The vacation and incapacity frames hold two frames side by side, each with
// a captioned box; each lies below the title of the frame around it.
constexpr int kDates_top = 150, kDates_h = 840, kTitle_row_h = 225;
// Worked numbers: the inner frame spans tops 240 to 810 inside the 840-high outer frame, and the
// box spans 240 to 555 inside the 570-high inner frame. A second part at left 1440 ends at 2740,
// inside the 2800 and 2900 widths of the outer frames used.
void dates_part(ui::Frame& f, const char* caption, int left, ui::TextBox& t, int max_length) {
    framed(f, caption, left, 240, 1300, 570);
    box(t, max_length, 60, 240, 1180);
}

}  // namespace

RegistrationControls::RegistrationControls() : Form("frm_reg_Registras") {
    // Must run before the design steps, which reach members such as f_Priedas(4) by index.
    make_array_members();
    Caption("Dokumentų registravimas");
    WindowState(ui::vbMaximized);
    Move(0, 0, 15360, 9600);
    design_command_row();
    design_entry_frames();
    design_kind_frames();
    design_lists();
    // Runs last, after every control has been made and placed.
    design_tab_order(*this);
}

// The members not yet made by the declarations, each in its frame, and the
// all-values boxes in the frames of the fields they govern.
void RegistrationControls::make_array_members() {
    // The declarations' initializers have already made members 1, 4, 7, 8, 10, 32, 39 and 60, so
    // member_of returns those and adds only 2, 38 and 40.
    for (int k : {1, 2, 4, 7, 8, 10, 32, 38, 39, 40, 60}) member_of(f_Priedas, k, *this);

    // Each parent member is added before the child that names it, so f_Data_nuo(0) exists when
    // t_Data_nuo(0) is put into it.
    f_Data_nuo.add(0, f_Data_nuo_iki(0));
    t_Data_nuo.add(0, f_Data_nuo(0));
    f_Data_iki.add(0, f_Data_nuo_iki(0));
    t_Data_iki.add(0, f_Data_iki(0));

    f_Data.add(4, f_Atostogu_datos);
    t_Data.add(4, f_Data(4));
    f_Data_nuo_iki.add(4, f_Atostogu_datos);
    f_Data_nuo.add(4, f_Data_nuo_iki(4));
    t_Data_nuo.add(4, f_Data_nuo(4));
    f_Data_iki.add(4, f_Data_nuo_iki(4));
    t_Data_iki.add(4, f_Data_iki(4));
    f_Trukme.add(4, f_Atostogu_trukme);
    t_Trukme.add(4, f_Trukme(4));
    // Both duration frames of kind 4 lie in f_Atostogu_trukme; index 0 holds the working days.
    f_Trukme.add(0, f_Atostogu_trukme);
    t_Trukme.add(0, f_Trukme(0));

    // Kind 40 has no f_Data member, so its from-to frame goes straight into the incapacity frame,
    // and so does its single duration frame.
    f_Data_nuo_iki.add(40, f_Nedarbingumo_datos);
    f_Data_nuo.add(40, f_Data_nuo_iki(40));
    t_Data_nuo.add(40, f_Data_nuo(40));
    f_Data_iki.add(40, f_Data_nuo_iki(40));
    t_Data_iki.add(40, f_Data_iki(40));
    f_Trukme.add(40, f_Nedarbingumo_datos);
    t_Trukme.add(40, f_Trukme(40));

    // The change date has no inner frame; t_Data(1) lies directly in f_Pakeitimo_data.
    t_Data.add(1, f_Pakeitimo_data);
    t_Data.add(7, f_Gaunamo_data_numeris);
    t_Numeris.add(7, f_Gaunamo_data_numeris);
    // Person slot 2 shares the received-document frame with the date and number boxes of kind 7.
    b_Darbuotojas.add(2, f_Gaunamo_data_numeris);
    // f_Projektas(8) lies on the form itself, not in f_Priedas(8).
    f_Projektas.add(8, *this);
    b_Projektas.add(8, f_Projektas(8));

    // Kind 1.
    f_Priedas_.add(1, f_Priedas(1));
    b_Priedas.add(1, f_Priedas_(1));
    f_Rengejas.add(1, f_Priedas(1));
    m_Rengejas.add(1, f_Rengejas(1));
    // Kinds 2, 3 and 44.
    f_Priedas_.add(2, f_Priedas(2));
    b_Priedas.add(2, f_Priedas_(2));
    f_Rengejas.add(2, f_Priedas(2));
    m_Rengejas.add(2, f_Rengejas(2));
    f_Projektas.add(2, f_Priedas(2));
    b_Projektas.add(2, f_Projektas(2));
    // Kind 7.
    member_of(f_Imone, 7, f_Priedas(7));
    b_Imone.add(7, f_Imone(7));
    f_Darbuotojas.add(7, f_Priedas(7));
    b_Projektas.add(7, f_Priedas(7));
    v_Nera.add(7, f_Rezoliucija);
    // Kind 8.
    b_Imone.add(8, f_Imone(8));
    f_Darbuotojas.add(8, f_Priedas(8));
    m_Darbuotojas.add(8, f_Darbuotojas(8));
    // Kind 10.
    f_Data_iki.add(10, f_Priedas(10));
    t_Data_iki.add(10, f_Data_iki(10));
    // Kind 32.
    b_Imone.add(32, member_of(f_Imone, 32, f_Priedas(32)));
    f_Numeris.add(32, f_Priedas(32));
    t_Numeris.add(32, f_Numeris(32));
    // f_Data_iki(32) was made by the initializer of v_Data, so only its box is added.
    t_Data_iki.add(32, f_Data_iki(32));
    // Kind 38.
    f_Priedas_.add(38, f_Priedas(38));
    b_Priedas.add(38, f_Priedas_(38));
    // Kind 39.
    f_Darbuotojas.add(39, f_Priedas(39));
    m_Darbuotojas.add(39, f_Darbuotojas(39));
    f_Data_nuo.add(39, f_Priedas(39));
    t_Data_nuo.add(39, f_Data_nuo(39));
    // Kind 40: the incapacitated person (slot 0) and the substitute (slot 1).
    f_Numeris.add(40, f_Priedas(40));
    t_Numeris.add(40, f_Numeris(40));
    f_Darbuotojas.add(40, f_Priedas(40));
    // Order matters: f_Darbuotojas(40) must exist before slot 0 goes into it, and f_Darbuotojas(0)
    // must exist before slot 1.
    b_Darbuotojas.add(0, f_Darbuotojas(40));
    f_Darbuotojas.add(0, f_Priedas(40));
    b_Darbuotojas.add(1, f_Darbuotojas(0));
    // Kind 60.
    t_Data.add(60, f_Priedas(60));
    t_Data_iki.add(60, f_Priedas(60));
    t_Data_nuo.add(60, f_Priedas(60));

    // v_Nera has two members: 7 in the resolution frame and 0 here in the notes frame.
    v_Nera.add(0, f_Pastabos);

    // Where each all-values box lies.
    const std::array<ui::Container*, 54> in = {
        &f_Data_nuo_iki(0),
        &f_Indeksas,
        &f_Failas,
        &f_Antraste,
        &f_Failas,
        &f_Failas,
        &f_Gaunamo_data_numeris,
        &f_Pastabos,
        &f_Gaunamo_data_numeris,
        &f_Priedas_(1),
        &f_Rengejas(1),
        &f_Gavejas,
        &f_Atostogu_rusis,
        &f_Kam_atostogos,
        &f_Data(4),
        &f_Data_nuo_iki(4),
        &f_Atostogu_trukme,
        &f_Imone(7),
        &f_Rezoliucija,
        &f_Imone(8),
        &f_Darbuotojas(8),
        &f_Issiuntimo_budas,
        &f_Darbuotojas(10),
        &f_Data_iki(10),
        &f_Imone(32),
        &f_Numeris(32),
        &f_Data_iki(32),
        &f_Priedas_(38),
        &f_Marke,
        &f_Registracijos_numeris,
        &f_Darbuotojas(39),
        &f_Priedas(39),
        &f_Data_nuo(39),
        &f_Darbuotojas(40),
        &f_Darbuotojas(0),
        &f_Numeris(40),
        &f_Data_nuo_iki(40),
        &f_Trukme(40),
        &f_Pagaminta,
        &f_Darbuotojas(7),
        &f_Priedas_(2),
        &f_Rengejas(2),
        &f_Projektas(2),
        &f_Priedas(7),
        &f_Projektas(8),
        &f_Indeksas,
        &f_AK_GD,
        &f_Priedas(60),
        &f_Priedas(60),
        &f_Priedas(60),
        &f_Nutraukimo_pagrindas,
        &f_Priedas(60),
        &f_Pakeitimo_data,
        &f_Antraste,
    };
    // kViskas lists indices 0 to 53 once each, so in[index] stays inside the 54 entries.
    for (const auto& [index, caption] : kViskas) {
        ui::CheckBox& v = v_Viskas.add(index, *in[index]);
        v.Caption(caption);
        // Each box starts hidden; the design steps later give it a position inside its parent.
        v.Visible(false);
    }
}

void RegistrationControls::design_command_row() {
    // Every command sits on row 0 with the same size; visible defaults to true, and hidden
    // commands are passed false.
    const auto button = [](ui::CommandButton& b, const char* caption, int left, bool visible = true) {
        b.Caption(caption);
        placed(b, left, 0, kButton_w, kButton_h);
        b.Visible(visible);
    };
    // v_Nauja and v_Filtras are check boxes in graphical style, placed in the button row with the
    // same size as the buttons.
    v_Nauja.Caption("Naujas");
    v_Nauja.Style(ui::vbButtonGraphical);
    placed(v_Nauja, 0, 0, kButton_w, kButton_h);
    button(m_Issaugoti, "Išsaugoti", 1260, false);  // wholly over "Redaguoti"
    button(m_Redaguoti, "Redaguoti", 1260);
    // 45 to the left of m_Uzdaryti at 2565, so m_Atsaukti covers nearly all of it; m_Trinti at
    // 3800 likewise covers m_Spausdinti at 3825.
    button(m_Atsaukti, "Baigti", 2520, false);
    button(m_Uzdaryti, "Uždaryti", 2565);
    button(m_Trinti, "Trinti", 3800, false);
    button(m_Spausdinti, "Eksportas", 3825, false);
    button(m_Uzsakymo_formavimas, "Užsakymo formavimas", 5100, false);
    button(m_Importas_is_xls, "Importas", 6480);
    button(m_I_CRM, "CRM", 7695, false);
    v_Filtras.Caption("Filtras");
    v_Filtras.Style(ui::vbButtonGraphical);
    placed(v_Filtras, 8880, 0, kButton_w, kButton_h);
    button(m_Paieska, "Paieška", 10080, false);
    // Same spot as m_Paieska.
    button(m_Visi_irasai, "Visi  įrašai", 10080, false);
    button(m_Sablonas, "Šablonas", 11320);
    // Narrows the button after button() set 1240: 11320 + 930 = 12250 stays left of f_Metai at
    // 12330, while 1240 would reach 12560.
    m_Sablonas.Width(930);
    // Same spot as m_Uzsakymo_formavimas.
    button(m_CRM, "Atsakingas darbuotojas", 5100, false);
    // A mode's commands lie in front of those they stand in for; the search
    // in front of "Visi  įrašai", which a search result leaves shown when the
    // filter is ticked again.
    for (ui::CommandButton* front : {&m_Issaugoti, &m_Atsaukti, &m_Trinti, &m_Paieska})
        front->ZOrder(ui::vbBringToFront);
    framed(f_Metai, "Metai", 12330, 0, 1200, 700);
    placed(b_Metai, 60, 260, 1080, kBox_h);

    z_Registro_pavadinimas.Visible(false);
    z_Registro_pavadinimas.FontBold(true);
    z_Registro_pavadinimas.FontSize(12);
    placed(z_Registro_pavadinimas, 100, 180, 12000, 465);
    // Hidden at 0,0, over the start of the command row.
    framed(f_Registras, "Registras", 0, 0, 3000, 700).Visible(false);
    placed(b_Registras, 60, 260, 2880, kBox_h);
    b_Ini.Visible(false);
    placed(b_Ini, 0, 0, 1200, kBox_h);
}

// The frames above the kind's own frame. Those that the load moves down by 200
// are designed 200 higher.
void RegistrationControls::design_entry_frames() {
    // The date frame's inner frames hold the from and to boxes; its caption names it.
    framed(f_Data_nuo_iki(0), "Data", 45, 585, 4050, 1080);
    framed(f_Data_nuo(0), "", 60, 240, 1250, 520);
    box(t_Data_nuo(0), 10, 60, 200, 1130);
    v_Iki.Caption("Iki");
    v_Iki.Style(ui::vbButtonGraphical);
    placed(v_Iki, 1360, 330, 450, kBox_h).Visible(false);
    framed(f_Data_iki(0), "iki", 1860, 240, 1250, 520).Visible(false);
    // The same box size as the from box; only the from box gets a length of 10.
    box(t_Data_iki(0), 0, 60, 190, 1130);
    // Top 760 + 315 = 1075, just inside the 1080-high frame.
    placed(b_Registro_periodas, 60, 760, 3050, kBox_h).Visible(false);
    placed(v_Viskas(0), 3160, 330, 800, kLabel_h);

    // Top 1665 = 585 + 1080, directly below the date frame.
    framed(f_Indeksas, "Indeksas", 45, 1665, 4050, 1000);
    v_Laisva_forma.Caption("Laisva forma");
    v_Laisva_forma.Style(ui::vbButtonGraphical);
    placed(v_Laisva_forma, 60, 240, 1200, 285);
    v_Indeksiukas.Caption("/");
    v_Indeksiukas.Style(ui::vbButtonGraphical);
    placed(v_Indeksiukas, 1300, 240, 300, 285);
    // Ticked and disabled, so the user cannot untick it.
    v_Bylos_numeris.Value(ui::vbChecked);
    v_Bylos_numeris.Enabled(false);
    placed(v_Bylos_numeris, 1700, 255, 200, kLabel_h);
    z_Bylos_numeris.Caption("Bylos indeksas");
    z_Bylos_numeris.FontUnderline(true);
    placed(z_Bylos_numeris, 1950, 255, 1300, kLabel_h);
    placed(v_Viskas(1), 3300, 255, 700, kLabel_h);
    placed(z_Registro_numeris, 60, 600, 400, kLabel_h);
    z_Numerio_bruksnelis.Caption("-");
    placed(z_Numerio_bruksnelis, 460, 600, 100, kLabel_h);
    // Five characters for the record number, between the dash labels at 460 and 1710.
    box(t_Iraso_numeris, 5, 560, 560, 700);
    z_Indeksiuko_skirtukas.Caption("/");
    placed(z_Indeksiuko_skirtukas, 1270, 600, 100, kLabel_h).Visible(false);
    // Two digits: back-dated documents under one number go past /9.
    box(t_Indeksiukas, 2, 1370, 560, 330).Visible(false);
    z_Indekso_bruksnelis.Caption("-");
    placed(z_Indekso_bruksnelis, 1710, 600, 100, kLabel_h);
    placed(b_Bylos_numeris, 1820, 560, 1420, kBox_h);
    // Spans 60 to 3240, the same row as the numbered parts, and starts hidden.
    box(t_Laisvas_indeksas, 100, 60, 560, 3180).Visible(false);
    placed(v_Viskas(45), 3300, 600, 700, kLabel_h);

    // Left 4140 = 45 + 4050 + 45, one margin right of the left column.
    framed(f_Antraste, "Antraštė", 4140, 585, 9250, 1000);
    placed(t_Antraste, 60, 240, 9050, 600);
    // Same top and width as the text box, hidden; the title is typed or chosen.
    placed(b_Antraste, 60, 240, 9050, kBox_h).Visible(false);
    // On the frame's title line, clear of the title box below it.
    placed(v_Viskas(3), 8300, 0, 800, kTitle_row_h);
    // Lies exactly on v_Viskas(3); both are in f_Antraste.
    placed(v_Viskas(53), 8300, 0, 800, kTitle_row_h);

    framed(f_Pastabos, "Pastabos", 4140, 1665, registration::kNotes_width, 1000);
    placed(b_Pastabos, 60, 240, 9050, kBox_h);
    // m_Pastabos and b_Supazindinti take the same spot as b_Pastabos and start hidden.
    placed(m_Pastabos, 60, 240, 9050, kButton_h).Visible(false);
    m_Pastabos.Caption("");
    placed(b_Supazindinti, 60, 240, 9050, kBox_h).Visible(false);
    // Top 640 + 315 = 955 fits in the 1000-high frame.
    placed(t_Supazindinti, 60, 640, 9050, kBox_h).Visible(false);
    v_Tik_vardai.Caption("Tik vardai");
    placed(v_Tik_vardai, 6600, 0, 1200, kLabel_h).Visible(false);
    v_Nera(0).Caption("Nėra");
    placed(v_Nera(0), 7850, 0, 700, kLabel_h).Visible(false);
    placed(v_Viskas(7), 5400, 0, 700, kLabel_h);  // clear of kind 60's change-date frame

    framed(f_Failas, "Failas", 45, 2745, 4050, 735);
    placed(b_Failo_vardas, 60, 240, 2900, kBox_h);
    m_Prisegti_faila.Caption("+");
    placed(m_Prisegti_faila, 3000, 240, 450, kBox_h);
    m_Panaikinti_faila.Caption("x");
    placed(m_Panaikinti_faila, 3500, 240, 450, kBox_h);
    placed(v_Viskas(2), 60, 600, 600, kLabel_h);
    placed(v_Viskas(4), 700, 600, 1200, kLabel_h);
    placed(v_Viskas(5), 1950, 600, 1400, kLabel_h);
    // Same top as f_Failas, to its right.
    framed(f_Dokumento_tipas, "Dokumento tipas", 4140, 2745, 4000, 735);
    placed(b_Dokumento_tipas, 60, 240, 3850, kBox_h);

    // Hidden at 10310,1620, over the right part of the area where the notes frame lies.
    framed(f_Pakeitimo_data, "Pakeitimo data", 10310, 1620, 2900, 1000).Visible(false);
    box(t_Data(1), 10);
    placed(v_Viskas(52), 1400, 280, 700, kLabel_h);
    m_DS_issamiau.Caption("DS išsamiau");
    placed(m_DS_issamiau, 12240, 3045, 1150, kButton_h).Visible(false);
    // The spaces in the caption put "numeris" roughly over the number box at 1400.
    framed(f_Gaunamo_data_numeris, "Dokumento data                         numeris", 8240, 2745, 3900, 850)
        .Visible(false);
    box(t_Data(7), 10);
    box(t_Numeris(7), 0, 1400, 240, 1900);
    // Person slot 2 spans both boxes (60 to 3760) and starts hidden.
    placed(b_Darbuotojas(2), 60, 240, 3700, kBox_h).Visible(false);
    placed(v_Viskas(6), 60, 600, 700, kLabel_h);
    placed(v_Viskas(8), 1400, 600, 700, kLabel_h);

    // Kind 4's vacation dates and kind 40's incapacity dates, in the title's place.
    framed(f_Atostogu_datos, "", 4140, 785, 9250, 1000).Visible(false);
    // kDates_top + kDates_h = 990 fits the 1000-high outer frame.
    framed(f_Data(4), "Prašymo data", 60, kDates_top, 1300, kDates_h);
    box(t_Data(4), 10, 60, 240, 1180);
    placed(v_Viskas(14), 60, 560, 700, kLabel_h);
    framed(f_Data_nuo_iki(4), "Atostogų laikotarpis", 1450, kDates_top, 2800, kDates_h);
    dates_part(f_Data_nuo(4), "nuo", 60, t_Data_nuo(4), 10);
    dates_part(f_Data_iki(4), "iki", 1440, t_Data_iki(4), 10);
    placed(v_Viskas(15), 1700, 0, 700, kTitle_row_h);
    // Left 4350 is just right of the period frame, which ends at 1450 + 2800 = 4250.
    framed(f_Atostogu_trukme, "Atostogų trukmė (dienomis)", 4350, kDates_top, 2900, kDates_h);
    dates_part(f_Trukme(4), "kalendorinėm", 60, t_Trukme(4), 3);
    dates_part(f_Trukme(0), "darbo", 1440, t_Trukme(0), 3);
    placed(v_Viskas(16), 2050, 0, 780, kTitle_row_h);  // clear of the frame's long title
    v_Rankines_dienos.Caption("rankinis būdas");
    // Right of the duration frame, which ends at 4350 + 2900 = 7250.
    placed(v_Rankines_dienos, 7350, 420, 1800, kLabel_h);

    framed(f_Nedarbingumo_datos, "", 4140, 785, 9250, 1000).Visible(false);
    framed(f_Data_nuo_iki(40), "Nedarbingas", 60, kDates_top, 2800, kDates_h);
    dates_part(f_Data_nuo(40), "nuo", 60, t_Data_nuo(40), 10);
    dates_part(f_Data_iki(40), "iki", 1440, t_Data_iki(40), 10);
    placed(v_Viskas(36), 1700, 0, 700, kTitle_row_h);
    // Right of the incapacity period, which ends at 60 + 2800 = 2860.
    framed(f_Trukme(40), "Trukmė", 3000, kDates_top, 1300, kDates_h);
    box(t_Trukme(40), 3, 60, 240, 1180);
    placed(v_Viskas(37), 60, 560, 700, kLabel_h);

    // Top 1865, 200 below f_Pastabos, in the same column; starts hidden.
    framed(f_Projektas(8), "Projektas", 4140, 1865, 9250, 1000).Visible(false);
    placed(b_Projektas(8), 60, 240, 9050, kBox_h);
    placed(v_Viskas(44), 8450, 0, 700, kLabel_h);
}

// The frames of each kind's own fields; the layout places and shows them.
void RegistrationControls::design_kind_frames() {
    // Every kind frame gets the same rectangle below the entry frames and starts hidden.
    for (ui::Frame* f : f_Priedas.all()) {
        framed(*f, "", 45, 3845, 13345, 1275).Visible(false);
    }
    // Kinds 10 and 39 need a taller frame: kind 10's employee frame ends at 200 + 1200 = 1400, and
    // kind 39's second row at 840 + 600 = 1440, both past 1275.
    f_Priedas(10).Height(1500);
    f_Priedas(39).Height(1500);

    // Width is always the frame width minus 120 (4380 in 4500, 2580 in 2700), leaving a 60 margin
    // on each side.
    const auto button = [](ui::CommandButton& b, const char* caption, int width) {
        b.Caption(caption);
        placed(b, 60, 240, width, kButton_h);
    };

    // Kind 1: its kind frame has a title, which its frames lie below.
    framed(f_Priedas_(1), "Įsakymo priedas", 60, 240, 3000, 760);
    placed(b_Priedas(1), 60, 260, 2880, kBox_h);
    placed(v_Viskas(9), 2200, 0, 700, kLabel_h);
    framed(f_Rengejas(1), "Įsakymo rengėjas", 3150, 240, 4500, 760);
    button(m_Rengejas(1), "Rengėjas", 4380);
    placed(v_Viskas(10), 3700, 0, 700, kLabel_h);
    framed(f_Gavejas, "Įsakymo gavėjas", 7750, 240, 5500, 760);
    button(m_Gavejas, "Gavėjas", 5380);
    placed(v_Viskas(11), 4700, 0, 700, kLabel_h);

    // Kinds 2, 3 and 44.
    framed(f_Priedas_(2), "Įsakymo priedas", 60, 200, 3000, 760);
    placed(b_Priedas(2), 60, 260, 2880, kBox_h);
    placed(v_Viskas(40), 2200, 0, 700, kLabel_h);
    framed(f_Rengejas(2), "Įsakymo rengėjas", 3150, 200, 4500, 760);
    button(m_Rengejas(2), "Rengėjas", 4380);
    placed(v_Viskas(41), 3700, 0, 700, kLabel_h);
    framed(f_Projektas(2), "Projektas", 7750, 200, 5500, 760);
    placed(b_Projektas(2), 60, 260, 5380, kBox_h);
    placed(v_Viskas(42), 4700, 0, 700, kLabel_h);

    // Kind 4.
    framed(f_Kam_atostogos, "Kam suteikiamos atostogos", 60, 200, 4000, 960);
    v_Atostogaujantis.Caption("Kam suteikiamos atostogos");
    v_Atostogaujantis.Style(ui::vbButtonGraphical);
    // The check box and the hidden button take the same spot.
    placed(v_Atostogaujantis, 60, 240, 3880, kButton_h);
    m_Atostogaujantis.Caption("");
    placed(m_Atostogaujantis, 60, 240, 3880, kButton_h).Visible(false);
    placed(v_Viskas(13), 3200, 0, 700, kLabel_h);
    framed(f_Darbuotojas(4), "Pavardė, vardas", 4150, 200, 3500, 960);
    // A label 600 high, not a combo, shows the person of kind 4.
    placed(z_Atostogaujantis, 60, 260, 3380, 600);
    framed(f_Pareigos, "Pareigos", 7750, 200, 2500, 960).Visible(false);
    // Disabled, and its frame starts hidden.
    placed(b_Pareigos, 60, 260, 2380, kBox_h).Enabled(false);
    framed(f_Atostogu_rusis, "Atostogų rūšis", 10350, 200, 2900, 960);
    placed(b_Atostogu_rusis, 60, 260, 2780, kBox_h);
    placed(v_Viskas(12), 2100, 0, 700, kLabel_h);

    // Kind 7.
    framed(f_Imone(7), "Sudarytojas", 60, 200, 4500, 760);
    placed(b_Imone(7), 60, 260, 4380, kBox_h);
    placed(v_Viskas(17), 3700, 0, 700, kLabel_h);
    framed(f_Rezoliucija, "Rezoliucija", 4650, 200, 3000, 760);
    placed(b_Rezoliucija, 60, 260, 2200, kBox_h);
    v_Nera(7).Caption("Nėra");
    placed(v_Nera(7), 2280, 300, 700, kLabel_h).Visible(false);
    placed(v_Viskas(18), 2200, 0, 760, kLabel_h);
    // Hidden, and it holds only v_Viskas(39).
    framed(f_Darbuotojas(7), "Darbuotojas", 7750, 200, 1500, 760).Visible(false);
    placed(v_Viskas(39), 60, 260, 700, kLabel_h);
    // No frame: the combo lies directly in the kind frame, with its all-values box at 12500,200
    // above its right end.
    placed(b_Projektas(7), 9350, 460, 3900, kBox_h);
    placed(v_Viskas(43), 12500, 200, 700, kLabel_h);

    // Kind 8.
    framed(f_Imone(8), "Gavėjas", 60, 200, 5000, 960);
    placed(b_Imone(8), 60, 260, 4880, kBox_h);
    v_Darbuotojas.Caption("Darbuotojas");
    // Below the company combo, at top 640 in the 960-high frame.
    placed(v_Darbuotojas, 60, 640, 1500, kLabel_h);
    placed(v_Viskas(19), 4200, 0, 700, kLabel_h);
    framed(f_Darbuotojas(8), "Darbuotojas", 5150, 200, 3500, 960);
    button(m_Darbuotojas(8), "Darbuotojas pastabose", 3380);
    placed(v_Viskas(20), 2700, 0, 700, kLabel_h);
    framed(f_Issiuntimo_budas, "Kaip išsiųsta", 8750, 200, 4500, 960);
    button(m_Issiuntimo_budas, "Išsiuntimo būdas", 4380);
    // Hidden, under the button in the same frame.
    placed(b_Issiuntimo_budas, 60, 640, 4380, kBox_h).Visible(false);
    placed(v_Viskas(21), 3700, 0, 700, kLabel_h);

    // Kind 10.
    framed(f_Darbuotojas(10), "Kam išduotas", 60, 200, 6000, 1200);
    button(m_Igaliotas, "Kam išduotas", 5880);
    v_Laisvas_irasas.Caption("Sąrašo  papildymas");
    placed(v_Laisvas_irasas, 60, 680, 1800, kLabel_h).Visible(false);
    // Both start hidden, on the second row of the 1200-high frame.
    placed(t_Gavejas_laisvai, 1900, 660, 4000, kBox_h).Visible(false);
    placed(v_Viskas(22), 5150, 0, 800, kLabel_h);
    framed(f_Data_iki(10), "Galiojimo terminas", 6150, 200, 2400, 760);
    box(t_Data_iki(10), 10);
    placed(v_Viskas(23), 1650, 0, 700, kLabel_h);  // clear of the title

    // Kind 32.
    framed(f_Imone(32), "Tiekėjo pavadinimas", 60, 200, 4500, 760);
    placed(b_Imone(32), 60, 260, 4380, kBox_h);
    placed(v_Viskas(24), 3700, 0, 700, kLabel_h);
    framed(f_Numeris(32), "Reg. Nr.", 4650, 200, 2500, 760);
    box(t_Numeris(32), 0, 60, 260, 2380);
    placed(v_Viskas(25), 1700, 0, 700, kLabel_h);
    // Height 960 leaves room for v_Data at 640 below the box.
    framed(f_Data_iki(32), "Galioja iki", 7250, 200, 3000, 960);
    box(t_Data_iki(32), 0, 60, 260, 2880);
    v_Data.Caption("Data (įvedami tik metai)");
    placed(v_Data, 60, 640, 2400, kLabel_h);
    placed(v_Viskas(26), 2200, 0, 700, kLabel_h);

    // Kind 38.
    framed(f_Priedas_(38), "Protokolo priedas", 60, 200, 3000, 760);
    placed(b_Priedas(38), 60, 260, 2880, kBox_h);
    placed(v_Viskas(27), 2200, 0, 700, kLabel_h);

    // Kind 39: its frame has no title; its first row starts high to leave the
    // second row room for its title and box.
    framed(f_Marke, "Markė", 60, 60, 2500, 760);
    placed(b_Marke, 60, 260, 2380, kBox_h);
    placed(v_Viskas(28), 1700, 0, 700, kLabel_h);
    framed(f_Registracijos_numeris, "Reg. Nr.", 2650, 60, 2000, 760);
    box(t_Registracijos_numeris, 20, 60, 260, 1880);
    placed(v_Viskas(29), 1250, 0, 700, kLabel_h);
    framed(f_Pagaminta, "Pagaminta", 4750, 60, 1700, 760);
    placed(b_Pagaminta, 60, 260, 1580, kBox_h);
    placed(v_Viskas(38), 950, 0, 700, kLabel_h);  // clear of the title
    framed(f_Darbuotojas(39), "TP naudotojas", 6550, 60, 2700, 760);
    button(m_Darbuotojas(39), "Naudotojas", 2580);
    placed(v_Viskas(30), 1900, 0, 700, kLabel_h);
    // A box with no frame, right of the user frame, which ends at 6550 + 2700 = 9250.
    placed(t_Savininkas, 9350, 320, 3900, kBox_h);
    placed(v_Viskas(31), 12500, 60, 700, kLabel_h);
    framed(f_Data_nuo(39), "Nutraukta nuo", 60, 840, 2000, 600);
    box(t_Data_nuo(39), 10, 60, 230, 1150);
    placed(v_Viskas(32), 1230, 200, 750, kLabel_h);

    // Kind 40.
    framed(f_Numeris(40), "Ned. Nr.", 60, 200, 2000, 760);
    box(t_Numeris(40), 0, 60, 260, 1880);
    placed(v_Viskas(35), 1250, 0, 700, kLabel_h);
    framed(f_Darbuotojas(40), "Kam suteikiamas", 2150, 200, 4000, 760);
    // Person slot 0, the incapacitated person, in kind 40's first person frame.
    placed(b_Darbuotojas(0), 60, 260, 3880, kBox_h);
    placed(v_Viskas(33), 3200, 0, 700, kLabel_h);
    framed(f_Darbuotojas(0), "Pavaduojantis asmuo", 6250, 200, 4000, 760);
    placed(b_Darbuotojas(1), 60, 260, 3880, kBox_h);
    placed(v_Viskas(34), 3200, 0, 700, kLabel_h);

    // Kind 60.
    framed(f_AK_GD, "AK / g. data", 60, 200, 1800, 760);
    box(t_AK_GD, 0, 60, 260, 1680);
    placed(v_Viskas(46), 1050, 0, 700, kLabel_h);
    // Kind 60's frameless boxes sit at top 460, each with its all-values box 260 above at the same
    // left.
    box(t_Data(60), 10, 1950, 460, 1200);
    placed(v_Viskas(47), 1950, 200, 700, kLabel_h);
    box(t_Sodra, 15, 3250, 460, 1500);
    placed(v_Viskas(48), 3250, 200, 700, kLabel_h);
    box(t_Data_iki(60), 10, 4850, 460, 1200);
    placed(v_Viskas(49), 4850, 200, 700, kLabel_h);
    framed(f_Nutraukimo_pagrindas, "Nutraukimo pagrindas", 6150, 200, 3500, 760);
    placed(b_Pagrindas, 60, 260, 3380, kBox_h);
    placed(v_Viskas(50), 2700, 0, 700, kLabel_h);
    box(t_Data_nuo(60), 10, 9750, 460, 1200);
    placed(v_Viskas(51), 9750, 200, 700, kLabel_h);
    // Hidden, right of the date box, which ends at 9750 + 1200 = 10950.
    placed(t_DS_ID, 11050, 460, 800, kBox_h).Visible(false);
}

void RegistrationControls::design_lists() {
    // Lies under the list, which starts at 5200 and covers it.
    placed(I, 100, 5300, 2000, kLabel_h);
    // Same left and width as the kind frames, starting just below their 5120 bottom.
    placed(lv_Sarasas, 45, 5200, 13345, 3000);
    lv_Sarasas.FullRowSelect(true);
    lv_Sarasas.GridLines(true);
    lv_Sarasas.HideSelection(false);
    placed(lv_Sarasas_rusiavimui, 0, 0, 1200, 1200).Visible(false);

    // Right of the list, which ends at 45 + 13345 = 13390.
    placed(lv_Isklotine, 13560, 785, 1700, 2600);
    lv_Isklotine.FullRowSelect(true);
    // Pager buttons are 300 wide on row 3450, just below the pick list, which ends at 785 + 2600 =
    // 3385.
    const auto pager = [](ui::CommandButton& b, const char* caption, int left) {
        b.Caption(caption);
        placed(b, left, 3450, 300, kBox_h).Visible(false);
    };
    // The page box and the count are wide enough for six digits: the 250,001
    // pages of 10,000,000 documents.
    pager(m_Pirmas, "<<", 13560);
    pager(m_Atgal, "<", 13860);
    // Design-time text in the page box and the count label.
    t_Lapo_numeris.Text("88");
    t_Lapo_numeris.Alignment(ui::vbCenter);
    box(t_Lapo_numeris, 2, 14160, 3450, 690).Visible(false);
    z_Lapu_skaicius.Caption("/ 88");
    placed(z_Lapu_skaicius, 14880, 3480, 720, kLabel_h).Visible(false);
    pager(m_Pirmyn, ">", 15600);
    pager(m_Paskutinis, ">>", 15900);

    // Same top as the kind frames, below the pager.
    framed(f_Grupe, "", 13560, 3845, 1700, 760);
    z_Darbuotoju_grupe.Caption("Darbuotojai");
    placed(z_Darbuotoju_grupe, 60, 100, 1580, kLabel_h);
    placed(b_Darbuotoju_grupe, 60, 380, 1580, kBox_h);

    // Below the list, which ends at 5200 + 3000 = 8200; it has the same left and width and starts
    // hidden.
    placed(pr_Progress, 45, 8300, 13345, kLabel_h).Visible(false);
}

}  // namespace velmora
