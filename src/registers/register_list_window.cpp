#include "registers/register_list_window.h"

#include <memory>

#include "common/close_question.h"
#include "common/list_editor.h"
#include "common/message_catalogue.h"
#include "common/module_version.h"
#include "common/read_only.h"
#include "common/window_registry.h"
#include "common/window_setup.h"
#include "data/data_values.h"
#include "data/list_filler.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"

namespace velmora {

namespace {

constexpr const char* kLangas = "frm_reg_Registru_sarasas";
constexpr const char* kRegistracija = "frm_reg_Registras";
constexpr int kRegistru_sarasas = 2;  // the dispatcher's index of this window
constexpr int kMin_plotis = 15240, kMin_aukstis = 3650;

const bool registered = register_window(kLangas, [] { return std::make_unique<frm_reg_Registru_sarasas>(); });

ui::StdFont arial(double size, bool bold, bool underline = false) {
    ui::StdFont f;
    f.Name = "Arial";
    f.Size = size;
    f.Bold = bold;
    f.Underline = underline;
    f.Charset = 186;
    return f;
}

struct Stulpelis {
    int tekstas;  // text of the catalogue
    int plotis;
};
// Headers of lv_Sarasas; columns 8 to 12 are hidden, each shown one is as
// wide as its header.
constexpr Stulpelis kStulpeliai[] = {{120, 550}, {121, 6200}, {122, 1700}, {123, 1500}, {124, 4200},
                                     {125, 900}, {126, 1000}, {127, 5000}, {128, 0},    {129, 0},
                                     {130, 0},   {131, 0},    {132, 0}};

}  // namespace

frm_reg_Registru_sarasas::frm_reg_Registru_sarasas() : Form(kLangas) {
    design();
    connect_events();
}

void frm_reg_Registru_sarasas::design() {
    Caption("REGISTRŲ  SARAŠAS");
    Move(0, 0, 15000, 10245);

    v_Nauja.Caption("Naujas");
    v_Nauja.Style(ui::vbButtonGraphical);
    v_Nauja.Move(225, 0, 1455, 375);
    m_Redaguoti.Caption("Redaguoti");
    m_Redaguoti.Move(1755, 0, 1575, 375);
    m_Issaugoti.Caption("Išsaugoti");
    m_Issaugoti.Move(1755, 0, 1575, 375);  // wholly over "Redaguoti": 15 lower, its edge showed below
    m_Trinti.Caption("Trinti");
    m_Trinti.Move(3375, 0, 1575, 375);
    m_Atsaukti.Caption("Atšaukti");
    m_Atsaukti.Move(5040, 0, 1575, 375);
    m_Uzdaryti.Caption("Uždaryti");
    m_Uzdaryti.Move(5040, 0, 1575, 375);
    m_Spausdinti.Caption("SPAUSDINTI");
    m_Spausdinti.Move(9180, 0, 1575, 375);
    v_Darbas_su_metais.Caption("Darbas su metais");
    v_Darbas_su_metais.Style(ui::vbButtonGraphical);
    v_Darbas_su_metais.Move(10980, 0, 1455, 375);

    f_Registru_sarasas.Caption("");
    f_Registru_sarasas.Move(120, 420, 14910, 1785);
    f_Eiles_numeris.Caption("Eiles numeris");
    f_Eiles_numeris.Move(90, 135, 1530, 810);
    t_Eilutes_numeris.Move(90, 270, 900, 420);
    t_Eilutes_numeris.Alignment(ui::vbCenter);
    t_Eilutes_numeris.MaxLength(3);
    t_Eilutes_numeris.Font(arial(12, true));
    t_Eilutes_numeris.Text("XXX");
    k_Eilutes_numeris.Move(990, 270, 255, 420);
    z_Taskas.Caption(".");
    z_Taskas.Font(arial(24, true));
    z_Taskas.Move(1260, 150, 200, 555);
    f_Pavadinimas.Caption("Dokumentų registro pavadinimas");
    f_Pavadinimas.Move(1680, 135, 6540, 825);
    t_Pavadinimas.MultiLine(true);
    t_Pavadinimas.MaxLength(250);
    t_Pavadinimas.Move(90, 240, 6360, 495);
    f_Identifikatorius.Caption("Identifikatorius");
    f_Identifikatorius.Move(90, 945, 1215, 765);
    t_Identifikatorius.Font(arial(12, true));
    t_Identifikatorius.Text("XXX.X.X");
    t_Identifikatorius.Move(90, 270, 1035, 405);
    f_Pastabos.Caption("Pastabos");
    f_Pastabos.Move(8370, 135, 6450, 1185);
    t_Pastabos.MultiLine(true);
    t_Pastabos.MaxLength(255);
    t_Pastabos.Move(90, 240, 6270, 855);
    z_Laikotarpis.Caption("Pildymo laikotarpis");
    z_Laikotarpis.Font(arial(8.25, false, true));
    z_Laikotarpis.Move(1500, 960, 1395, 255);  // 1335 cuts it at the installed fonts
    z_Atsakingas.Caption("Atsakingas");
    z_Atsakingas.Font(arial(8.25, false, true));
    z_Atsakingas.Move(4155, 960, 840, 255);  // over its combo, moved with it
    v_Priristas.Caption("[pririštas bylos indeksas]");
    v_Priristas.Font(arial(12, false));
    v_Priristas.Move(8415, 1395, 2925, 330);  // 2895 cuts it at the installed fonts
    f_Bylos_numeris.Caption("Bylos indeksas");
    f_Bylos_numeris.Move(6795, 990, 1320, 780);
    f_Bylos_numeris.Visible(false);
    b_Bylos_numeris.Font(arial(12, false));
    b_Bylos_numeris.Text("XX.XX");
    b_Bylos_numeris.Move(90, 270, 1140, 390);
    v_Elektroninis.Caption("elektroninis");
    v_Elektroninis.Font(arial(12, false));
    v_Elektroninis.Move(11340, 1395, 1545, 330);
    b_Laikotarpis.Font(arial(12, false));
    b_Laikotarpis.Text("Tęstinis");
    // Wide enough for "Kalendoriniai metai" at the installed fonts (1365 showed
    // "Kalendori"); the responsible unit's combo gives up the room.
    b_Laikotarpis.Move(1620, 1680, 2520, 390);
    b_Laikotarpis.ToolTipText(kRedaktoriaus_patarimas);
    b_Atsakingas.Font(arial(12, false));
    b_Atsakingas.Text("Tęstinis");
    b_Atsakingas.Move(4215, 1680, 2670, 390);
    b_Atsakingas.ToolTipText(kRedaktoriaus_patarimas);

    lv_Sarasas.View(3);
    lv_Sarasas.Move(120, 2280, 14820, 7900);

    f_Metai.Caption("Darbas su metais");
    f_Metai.Move(120, 420, 14910, 1785);
    f_Metai.Visible(false);
    f_Pasalinta.Caption("Pašalinti registrai");
    f_Pasalinta.Move(90, 240, 8000, 810);
    b_Pasalinta.Font(arial(12, true));
    b_Pasalinta.Move(90, 270, 7800, 390);
    m_Pasalinti.Caption("Pašalinti");
    m_Pasalinti.Move(90, 1200, 1575, 375);
    m_Atstatyti.Caption("Atstatyti");
    m_Atstatyti.Move(1755, 1200, 1575, 375);
    z_Metai.Caption("METAI:");
    z_Metai.Move(8400, 360, 900, 300);
    b_Metai.Font(arial(12, true));
    b_Metai.Move(9300, 300, 1215, 390);
    v_Nauji_metai.Caption("Nauji metai");
    v_Nauji_metai.Move(10700, 330, 1500, 330);

    v_Is_pagalbiniu.Caption("Perkraunam sąrašus po grįžimo iš pagalbinių (programiškai)");
    v_Is_pagalbiniu.Visible(false);
}

void frm_reg_Registru_sarasas::connect_events() {
    v_Nauja.Click = [this] { v_Nauja_Click(); };
    m_Redaguoti.Click = [this] { m_Redaguoti_Click(); };
    m_Issaugoti.Click = [this] { m_Issaugoti_Click(); };
    m_Trinti.Click = [this] { m_Trinti_Click(); };
    m_Atsaukti.Click = [this] { m_Atsaukti_Click(); };
    m_Uzdaryti.Click = [this] { m_Uzdaryti_Click(); };
    m_Spausdinti.Click = [this] { m_Spausdinti_Click(); };
    v_Darbas_su_metais.Click = [this] { v_Darbas_su_metais_Click(); };
    z_Laikotarpis.Click = [this] { z_Laikotarpis_Click(); };
    z_Atsakingas.Click = [this] { z_Atsakingas_Click(); };
    v_Is_pagalbiniu.Click = [this] { v_Is_pagalbiniu_Click(); };

    lv_Sarasas.Click = [this] { lv_Sarasas_Click(); };
    lv_Sarasas.KeyDown = [this](int& k, int s) { lv_Sarasas_KeyDown(k, s); };
    lv_Sarasas.KeyUp = [this](int& k, int s) { lv_Sarasas_KeyUp(k, s); };
    lv_Sarasas.ColumnClick = [this](ui::ColumnHeader& h) { lv_Sarasas_ColumnClick(h); };
    k_Eilutes_numeris.UpClick = [this] { k_Eilutes_numeris_UpClick(); };
    k_Eilutes_numeris.DownClick = [this] { k_Eilutes_numeris_DownClick(); };
    t_Eilutes_numeris.KeyPress = [this](int& k) { t_Eilutes_numeris_KeyPress(k); };
    t_Eilutes_numeris.KeyDown = [this](int& k, int s) { t_Eilutes_numeris_KeyDown(k, s); };
    t_Eilutes_numeris.LostFocus = [this] { t_Eilutes_numeris_LostFocus(); };
    v_Priristas.Click = [this] { v_Priristas_Click(); };

    t_Identifikatorius.KeyPress = [this](int& k) { t_Identifikatorius_KeyPress(k); };
    t_Pavadinimas.LostFocus = [this] { t_Pavadinimas_LostFocus(); };
    t_Pastabos.LostFocus = [this] { t_Pastabos_LostFocus(); };
    b_Bylos_numeris.KeyPress = [this](int& k) { b_Bylos_numeris_KeyPress(k); };
    b_Laikotarpis.Click = [this] { b_Laikotarpis_Click(); };
    b_Atsakingas.Click = [this] { b_Atsakingas_Click(); };
    b_Laikotarpis.KeyDown = [this](int& k, int s) { b_Laikotarpis_KeyDown(k, s); };
    b_Atsakingas.KeyDown = [this](int& k, int s) { b_Atsakingas_KeyDown(k, s); };
    b_Laikotarpis.LostFocus = [this] { b_Laikotarpis_LostFocus(); };
    b_Atsakingas.LostFocus = [this] { b_Atsakingas_LostFocus(); };

    b_Metai.Click = [this] { b_Metai_Click(); };
    b_Metai.KeyPress = [this](int& k) { b_Metai_KeyPress(k); };
    b_Pasalinta.Click = [this] { b_Pasalinta_Click(); };
    v_Nauji_metai.Click = [this] { v_Nauji_metai_Click(); };
    m_Pasalinti.Click = [this] { m_Pasalinti_Click(); };
    m_Atstatyti.Click = [this] { m_Atstatyti_Click(); };
}

std::int32_t frm_reg_Registru_sarasas::current_year() const {
    return settings::today().year;
}

void frm_reg_Registru_sarasas::Form_Load() {
    auto& m = module_values();
    m.mBlokuoti_ivykius = true;
    Pranesimu_zymiu_kurimas(*this);
    for (auto& rows : registration_values().mPopuliarumai) rows.assign(1, 0);
    run_list_step("Load: lv_Sarasas", [&] {
        auto& columns = lv_Sarasas.ColumnHeaders();
        columns.Clear();
        // The headers come from the catalogue itself, not from the message labels.
        for (const auto& s : kStulpeliai) columns.Add(m.mPranesimu_tekstai[s.tekstas], s.plotis);
        lv_Sarasas.ListItems().Clear();
        lv_Sarasas.FullRowSelect(true);
        lv_Sarasas.HideSelection(false);
    });
    m.mBlokuoti_ivykius = false;
}

void frm_reg_Registru_sarasas::Form_Activate() {
    auto& m = module_values();
    // Opened: the company of the start or window that opened it is this
    // window's until it closes; back from another window, it is put back.
    const bool opened = Imones_ID_l < 0;
    if (opened) {
        Imones_ID_l = m.mImones_ID;
        Imones_pavadinimas_t = m.mVartotojo_imone;
    }
    m.mImones_ID = Imones_ID_l;
    m.mVartotojo_imone = Imones_pavadinimas_t;
    if (Naujas_tf || Redagavimas_tf) return;  // a return from the list editor keeps the entry typed
    Laukeliu_valymas();
    Rodyti_pirma_tf = true;
    Pranesimu_zymiu_kurimas(*this);
    Bylu_indeksu_pildymas();
    Saraso_inicializacija();
    run_list_step("Activate: b_Laikotarpis",
                  [&] { Pagalbiniu_saraso_uzpildymas(b_Laikotarpis, kLaikotarpiai, 0, true, false); });
    run_list_step("Activate: b_Atsakingas",
                  [&] { Pagalbiniu_saraso_uzpildymas(b_Atsakingas, kAtsakingi, 0, true, false); });
    Metu_saraso_pildymas("");
    run_list_step("Activate: caption", [&] {
        std::string title = Caption().substr(0, Caption().find('['));
        while (!title.empty() && title.back() == ' ') title.pop_back();
        Caption(title + " [" + m.mVartotojo_imone + "] Modulio versija: " +
                std::to_string(kModulio_versija_major) + "." + std::to_string(kModulio_versija_minor) + "." +
                std::to_string(kModulio_versija_revision) + " (" + m.mModulio_data + ")");
    });
    registration_values().mGrazintas_ID = 0;
    // Said once, at the opening: the writing commands stay off (Mygtuku_busena).
    if (opened) Tik_skaitymo_pranesimas(savi_pranesimai::kRegistru_saraso_negalima);
}

void frm_reg_Registru_sarasas::Form_Resize() {
    if (WindowState() == ui::vbMinimized) return;
    if (Height() <= 500 && Width() <= 3000) return;
    run_list_step("Resize", [&] {
        if (Height() < kMin_aukstis)
            Height(kMin_aukstis);  // the resize that follows fits the list
        else
            lv_Sarasas.Height(std::max(0, Height() - lv_Sarasas.Top() - 500));
        if (Width() < kMin_plotis) Width(kMin_plotis);
    });
}

// The window is never unloaded: a close request from code cancels an entry
// being typed, or closes the window as its close button does. A person's
// close of an entry being typed asks first; a saved or dropped entry ends its
// mode and the window closes. New mode with nothing typed (as it goes on after
// a save), or an edit with nothing changed, holds nothing to ask about.
void frm_reg_Registru_sarasas::Form_QueryUnload(int& Cancel, int UnloadMode) {
    Cancel = 1;
    const bool nothing_typed = Naujas_tf ? Naujas_tuscias() : Redagavimas_tf && Redagavimas_tuscias();
    if (!Naujas_tf && !Redagavimas_tf) {
        close_window();
    } else if (UnloadMode != ui::vbFormControlMenu) {
        cancel_entry();
    } else if (nothing_typed) {
        cancel_entry();
        close_window();
    } else if (Uzdarymo_klausimas(
                   m_Issaugoti,
                   [this] {
                       if (!m_Issaugoti_Click()) return false;
                       if (Naujas_tf || Redagavimas_tf) cancel_entry();  // new mode goes on after a save
                       return true;
                   },
                   [this] { cancel_entry(); })) {
        close_window();
    }
}

void frm_reg_Registru_sarasas::m_Uzdaryti_Click() {
    close_window();
}

void frm_reg_Registru_sarasas::close_window() {
    auto& m = module_values();
    auto& r = registration_values();
    // The register is handed back before hiding: a registration window left
    // shown becomes active as this one hides, and must find it then.
    if (m.mForma_atidaryta) r.mGrazintas_ID = Saraso_ID_l;
    Imones_ID_l = -1;
    run_list_step("close: Hide", [&] { Hide(); });
    m.mAtidarytos_formos[kRegistru_sarasas] = false;
    if (!m.mForma_atidaryta) return;
    // The registration window takes the handed-back register when it activates.
    run_list_step("close: frm_reg_Registras", [&] {
        if (ui::Form* registracija = window_instance(kRegistracija)) {
            registracija->Enabled(true);
            registracija->Show();
        }
    });
    r.mRegistro_keitimas = false;
}

void frm_reg_Registru_sarasas::z_Laikotarpis_Click() {
    registration_values().mPogrupis = kLaikotarpiai;
    run_list_step("z_Laikotarpis_Click", [this] { Pagalbiniu_formos_atidarymas(*this); });
}

void frm_reg_Registru_sarasas::z_Atsakingas_Click() {
    registration_values().mPogrupis = kAtsakingi;
    run_list_step("z_Atsakingas_Click", [this] { Pagalbiniu_formos_atidarymas(*this); });
}

// No error resumption here: a failure ends the handler.
void frm_reg_Registru_sarasas::v_Is_pagalbiniu_Click() {
    if (v_Is_pagalbiniu.Value() != ui::vbChecked) return;
    const std::int32_t list = registration_values().mPogrupis;
    if (list == kLaikotarpiai)
        Pagalbiniu_saraso_atnaujinimas(b_Laikotarpis, kLaikotarpiai);
    else if (list == kAtsakingi)
        Pagalbiniu_saraso_atnaujinimas(b_Atsakingas, kAtsakingi);
    Show();
    v_Is_pagalbiniu.Value(ui::vbUnchecked);
}

}  // namespace velmora
