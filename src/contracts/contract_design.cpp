// The editor's controls as designed: three columns laid out like the paper
// contract, the buttons in one row at the top.

#include "common/window_registry.h"
#include "contracts/contract_editor.h"

namespace velmora {

namespace {

constexpr int kBox_h = 315;
// The paper's point numbers ("1.", "6.1.") in the window's large font, and
// where what they number starts.
constexpr int kPoint_h = 300;
constexpr int kPoint_w = 540;
constexpr ui::Color kLango_remelis = static_cast<ui::Color>(0x80000006);  // the system's window-frame colour

const bool registered =
    register_window("frm_reg_Darbo_sutartis", [] { return std::make_unique<frm_reg_Darbo_sutartis>(); });

template <class C>
C& placed(C& c, int left, int top, int width, int height = kBox_h) {
    c.Move(left, top, width, height);
    return c;
}

// The address, phone and e-mail fields are made after the window's large font
// is set; they keep the small font of the fields around them.
template <class C>
C& plain(C& c) {
    c.Font(ui::StdFont{});
    return c;
}

template <class C>
C& captioned(C& c, const char* caption, int left, int top, int width, int height) {
    c.Caption(caption);
    return placed(c, left, top, width, height);
}

}  // namespace

frm_reg_Darbo_sutartis::frm_reg_Darbo_sutartis() : Form("frm_reg_Darbo_sutartis") {
    design();
    connect_events();
    connect_list_events();
    connect_input_events();
}

void frm_reg_Darbo_sutartis::design() {
    // Named as the registration window names its own: what it is, then the
    // company and the version the caption tail adds.
    Caption("Darbo sutartis");
    Move(Left(), Top(), 16080, 12495);
    ui::StdFont font;
    font.Name = "Times New Roman";
    font.Size = 12;
    font.Bold = true;
    Font(font);

    captioned(z_Antraste, "DARBO  SUTARTIS", 5400, 120, 5200, 375);
    for (int i : {0, 1}) {
        ui::Label& bar = placed(z_Juosta.add(i), i == 0 ? 5340 : 10740, 600, 30, 11700);
        bar.BackColor(kLango_remelis);
    }
    captioned(m_Redaguoti, "Redaguoti", 120, 120, 1215, 375);
    captioned(m_Issaugoti, "Išsaugoti", 1440, 120, 1215, 375);
    captioned(m_Uzdaryti, "Uždaryti", 2640, 120, 1215, 375);
    // In the place of "Uždaryti", which stays shown behind it.
    captioned(m_Atsaukti, "Atšaukti", 2640, 120, 1215, 375);
    captioned(m_Trinti, "Trinti", 4080, 120, 1095, 375);
    captioned(m_Sablonas, "Šablonas", 14880, 120, 1095, 375);

    // Left column.
    captioned(f_Sutarties_data, "Sutarties data", 120, 600, 1700, 615);
    placed(t_DS_data, 90, 240, 1500);
    captioned(z_Index, "index", 1920, 600, 1300, 255);
    placed(b_DS_indeksas, 1920, 855, 1300);
    captioned(z_Nr, "Nr.", 3300, 855, 400, 255);
    placed(t_DS_numeris, 3720, 855, 1500);

    captioned(f_Darbdavys, "Darbdavys", 120, 1320, 5160, 3900);
    captioned(f_Imones_pavadinimas, "Įmonės pavadinimas ir kodas", 90, 240, 4980, 615);
    placed(t_DS_imones_pavadinimas, 90, 240, 4800);
    captioned(f_Imones_telefonai, "Telefonai (darbo, mobilus)", 90, 1920, 4980, 615);

    captioned(f_Darbuotojas, "priimamas į darbą asmuo", 120, 5320, 5160, 6900);
    captioned(f_Vardas, "Vardas ir pavardė", 90, 240, 4980, 615);
    captioned(f_Dokumento_tipas, "Dokumentas  (tipas, serija, numeris)", 90, 900, 4980, 615);
    placed(b_Dokumento_tipas, 90, 240, 2600);
    placed(t_Dokumento_numeris, 2760, 240, 2130);
    captioned(z_AK_GD, "AK ar gimimo data:", 90, 1620, 2000, 255);
    placed(t_AK_GD, 2160, 1580, 1800).MaxLength(11);
    captioned(f_Telefonai, "Telefonai", 90, 2760, 4980, 615);

    // The address and e-mail frames of the employer (0) and the employee (1)
    // and the workplace's address (2).
    ui::Container* address_in[] = {&f_Darbdavys, &f_Darbuotojas, &f_Atstovas};
    const int address_top[] = {1080, 2040, 1200};
    for (int i : {0, 1, 2}) {
        ui::Frame& f =
            plain(captioned(f_Adresas.add(i, *address_in[i]), "Adresas", 90, address_top[i], 4980, 615));
        // The workplace's frame is narrower: the point numbers stand left of it.
        const int street = i == 2 ? 2600 : 2900, city = i == 2 ? 1650 : 1830;
        plain(placed(t_Adresas.add(i, f), 90, 240, street));
        plain(placed(b_Miestas.add(i, f), street + 160, 240, city));
    }
    plain(placed(t_Telefonai.add(0, f_Imones_telefonai), 90, 240, 4800));
    plain(placed(t_Telefonai.add(1, f_Telefonai), 90, 240, 4800));
    ui::Container* mail_in[] = {&f_Darbdavys, &f_Darbuotojas};
    const int mail_top[] = {2760, 3480};
    for (int i : {0, 1}) {
        ui::Frame& f = plain(captioned(f_Elektroninis_pastas.add(i, *mail_in[i]), "Elektroninis paštas", 90,
                                       mail_top[i], 4980, 615));
        plain(placed(t_Pastas.add(i, f), 90, 240, 2300));
        plain(placed(b_Pasto_serveris.add(i, f), 2460, 240, 2430));
    }

    // Middle column.
    captioned(f_Atstovas, "Darbdavys atstovaujamas", 5460, 600, 5160, 11600);
    captioned(z_Atstovas, "Atstovo vardas pavardė (pareigos)", 90, 240, 4980, 255);
    placed(b_Darbuotojas.add(0, f_Atstovas), 90, 500, 2600);
    placed(t_Atstovo_pareigos, 2760, 500, 2300);
    placed(b_Pareigos, 2760, 500, 2300).Visible(false);
    captioned(z_Ir_darbuotojas, "ir darbuotojas", 90, 840, 4980, 255);
    captioned(z_Darbuotojo_vardas, "Darbuotojo Vardas ir pavardė", 90, 1840, 4980, 255);
    placed(b_Darbuotojas.add(1, f_Vardas), 90, 240, 4800);
    placed(b_Darbuotojas.add(2, f_Atstovas), 90, 2100, 4800);
    captioned(z_Salygos, "priimamas dirbti šiomis sąlygomis:", 90, 2460, 4980, 255);
    const char* points[] = {"1.", "1.1.", "1.2.", "1.3.", "2.", "3.", "4.", "5.", "6.", "6.1.", "6.2.", "7."};
    const int point_top[] = {2760, 3840, 4620, 5280, 6000, 6720, 7200, 240, 2460, 2760, 4140, 5520};
    for (int i = 0; i < 12; ++i)
        captioned(z_Punktas.add(i, i < 7 ? f_Atstovas : f_Kitos_salygos), points[i], 0, point_top[i], 450,
                  kPoint_h);
    placed(t_DS_darbovietes_pavadinimas, 540, 2760, 4500);
    f_Adresas(2).Move(540, 3120, 4500, 615);
    placed(t_DS_darbuotojo_funkcijos, 540, 3840, 4500, 700).MultiLine(true);
    placed(t_DS_atlygis, 540, 4620, 4500);
    // The numbered frames stand right of their numbers.
    captioned(f_Sutarties_tipas, "Sutarties tipas", kPoint_w, 5040, 4500, 615);
    placed(b_DS_tipas, 90, 240, 4320);
    captioned(f_Sutarties_terminas, "DS terminbo tipas", kPoint_w, 5760, 4500, 615);
    placed(b_Termino_tipas, 90, 240, 2300);
    placed(t_DS_terminas, 2460, 240, 1950);
    captioned(f_Darbo_laiko_norma, "Darbo laiko norma", kPoint_w, 6480, 4500, 615);
    placed(b_Darbo_laiko_norma, 90, 240, 4320);

    // Right column.
    captioned(f_Kitos_salygos, "Kitos darbo sąlygos:", 10800, 600, 5160, 11600);
    captioned(f_Susitarimas_del, "Papildomos DS sąlygos", kPoint_w, 240, 4530, 2100);
    captioned(z_Susitarimas_del, "Susitarimas dėl", 90, 300, 1600, 255);
    placed(b_Sutarimas_del, 1700, 260, 1900);
    captioned(v_Papildomu_nera, "Nėra", 3660, 260, 800, 255);
    captioned(f_Papildimos_salygos, "papildomos sąlygos", 90, 660, 4350, 1320);
    placed(t_Susitarimo_salygos, 90, 240, 4150, 975).MultiLine(true);
    captioned(z_Isipareigojimai, "Kiti tarpusavio įsipareigojimai:", kPoint_w, 2460, 4530, 255);
    captioned(f_Darbdavio_isipareigojimai, "Darbdavio įsipareigojimai", kPoint_w, 2760, 4530, 1300);
    placed(t_Darbdavio_isipareigojimai, 90, 240, 4350, 975).MultiLine(true);
    captioned(f_Darbuotojo_isipareigojimai, "Darbuotojo įsipareigojimai", kPoint_w, 4140, 4530, 1300);
    placed(t_Darbuotojo_isipareigojimai, 90, 240, 4350, 975).MultiLine(true);
    captioned(f_Isigaliojimo_data, "DS įsigalioja nuo", kPoint_w, 5520, 2000, 615);
    placed(t_DS_isigaliojimo_data, 90, 240, 1800).MaxLength(10);
    captioned(f_Darbo_pradzios_data, "darbo pradžios data", 2580, 5520, 2400, 615);
    placed(t_Darbo_pradzios_data, 90, 240, 2200).MaxLength(10);
    captioned(v_DS_pasibaige, "Darbo sutartis pasibaigė", 90, 6300, 2800, 255);
    placed(t_DS_pabaigos_data, 2980, 6260, 1900).MaxLength(10);
    captioned(f_Pagrindas, "Pagrindas", 90, 6660, 4980, 615);
    placed(b_DS_nutraukimo_pagrindas, 90, 240, 4800);
    // The designed texts are placeholders that the field filling replaces.
}

}  // namespace velmora
