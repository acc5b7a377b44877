// The auxiliary-list editor: layout, activation, the list view, paging, the
// page display and the phrase filter.

#include "registers/aux_list_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/combo_list_helpers.h"
#include "common/first_field_focus.h"
#include "common/list_sort_cycle.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "common/page_count.h"
#include "common/read_only.h"
#include "common/resume_next.h"
#include "common/window_registry.h"
#include "common/window_setup.h"
#include "data/auxiliary_lists.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/ado/recordset.h"
#include "platform/ui/toolkit.h"
#include "registers/list_editor_values.h"

namespace velmora {

namespace {

constexpr const char* kLangas = "frm_reg_Pagalbines";
const bool registered = register_window(kLangas, [] { return std::make_unique<frm_reg_Pagalbines>(); });

// The message label holding the title of list n.
int title_text(std::int32_t n) {
    if (n <= 19) return 50 + n;
    if (n <= 39) return 161 + n;
    return 6;
}

std::string popularity_text(std::int32_t v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", static_cast<int>(v));
    return buffer;
}

void button(ui::CommandButton& b, const char* caption, int left, int top, int width, int height) {
    b.Caption(caption);
    b.Move(left, top, width, height);
}

}  // namespace

frm_reg_Pagalbines::frm_reg_Pagalbines() : Form(kLangas) {
    Caption("Pagalbinis sąrašas");
    BorderStyle(1);
    MinButton(false);
    MaxButton(false);
    Move(Left(), Top(), 6480, 7620);

    button(m_Nauja, "Nauja", 45, 60, 1215, 375);
    button(m_Redaguoti, "Redaguoti", 1305, 60, 1215, 375);
    button(m_Issaugoti, "Išsaugoti", 1305, 60, 1215, 375);  // wholly over "Redaguoti"
    button(m_Trinti, "Trinti", 2565, 60, 1215, 375);
    button(m_Atsaukti, "Atšaukti", 5070, 60, 1215, 375);
    button(m_Uzdaryti, "Uždaryti", 5070, 60, 1215, 375);
    m_Issaugoti.Visible(false);
    m_Atsaukti.Visible(false);

    f_Tekstas.Caption("");
    f_Tekstas.Move(45, 480, 6270, 975);
    t_Tekstas.MultiLine(true);
    t_Tekstas.MaxLength(255);
    t_Tekstas.Move(60, 150, 6150, 765);

    button(m_Pirmas, "<<", 45, 1515, 615, 330);
    button(m_Atgal, "<", 705, 1515, 615, 330);
    t_Pogrupio_numeris.Alignment(2);
    t_Pogrupio_numeris.MaxLength(2);
    t_Pogrupio_numeris.Move(1365, 1515, 615, 330);
    button(m_Pirmyn, ">", 2025, 1515, 615, 330);
    button(m_Paskutinis, ">>", 2685, 1515, 855, 330);  // wide enough for "12 >>"
    z_Rezimas.Caption("Peržiūra");
    z_Rezimas.Move(3585, 1560, 1020, 255);  // room for "Redagavimas"
    // Its caption needs the room up to the text frame's right edge.
    v_Pavadinimo_filtravimas.Caption("Filtruoti pagal frazę");
    v_Pavadinimo_filtravimas.Move(4605, 1530, 1710, 315);
    lv_Sarasas.View(3);

    lv_Sarasas.Click = [this] { lv_Sarasas_Click(); };
    lv_Sarasas.ColumnClick = [this](ui::ColumnHeader& h) { lv_Sarasas_ColumnClick(h); };
    // In browse mode the arrows, Home, End and the page keys move the
    // highlight, and the highlighted row becomes the current item once it has
    // moved; in new and edit mode only Tab passes, so that the item being
    // edited stays the highlighted one.
    lv_Sarasas.KeyDown = [this](int& KeyCode, int Shift) {
        if (!(Nauja_tf || Redaguojama_tf) && Eilute_keiciantis_klavisas(KeyCode)) return;
        Tik_Tab_klavisas(KeyCode, Shift);
    };
    lv_Sarasas.KeyUp = [this](int&, int) { lv_Sarasas_Click(); };
    lv_Sarasas.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    m_Pirmas.Click = [this] { Puslapio_parinkimas(0); };
    m_Atgal.Click = [this] { Puslapio_parinkimas(Puslapis_l - 1); };
    m_Pirmyn.Click = [this] { Puslapio_parinkimas(Puslapis_l + 1); };
    m_Paskutinis.Click = [this] { Puslapio_parinkimas(Paskutinis_puslapis_l); };
    t_Pogrupio_numeris.KeyDown = [this](int& KeyCode, int) { t_Pogrupio_numeris_KeyDown(KeyCode); };
    t_Pogrupio_numeris.KeyPress = [this](int& KeyAscii) { t_Pogrupio_numeris_KeyPress(KeyAscii); };
    v_Pavadinimo_filtravimas.Click = [this] { v_Pavadinimo_filtravimas_Click(); };

    m_Nauja.Click = [this] { m_Nauja_Click(); };
    m_Redaguoti.Click = [this] { m_Redaguoti_Click(); };
    m_Issaugoti.Click = [this] { m_Issaugoti_Click(); };
    m_Atsaukti.Click = [this] { m_Atsaukti_Click(); };
    m_Trinti.Click = [this] { m_Trinti_Click(); };
    m_Uzdaryti.Click = [this] { m_Uzdaryti_Click(); };
}

void frm_reg_Pagalbines::Form_Load() {
    step("Load", [&] {
        // Designed 5625 high, its foot lay below the window's edge.
        lv_Sarasas.Move(45, 1935, 6270, ScaleHeight() - 1935 - 45);
        const auto& tekstai = module_values().mPranesimu_tekstai;
        auto& columns = lv_Sarasas.ColumnHeaders();
        columns.Clear();
        columns.Add(tekstai[kPavadinimas], 62000);
        columns.Add(tekstai[kPopuliarumas], 0);
        columns.Add(tekstai[kID_antraste], 0);
        lv_Sarasas.ListItems().Clear();
        lv_Sarasas.HideSelection(false);
        lv_Sarasas.MultiSelect(false);
    });
}

void frm_reg_Pagalbines::Form_Activate() {
    // A person coming back to an item being typed or edited (from the caller,
    // or as the caller closes) finds it as it was: a fresh read would put the
    // selected row's text in its place, and a save would then store nothing.
    if (Nauja_tf || Redaguojama_tf) return;
    auto& r = registration_values();
    const std::int32_t n = Pogrupis_l;
    Pranesimu_zymiu_kurimas(*this);
    step("Activate: caption", [&] {
        // An empty catalogue text has no label: the caption stays.
        const std::string title = Pranesimas(title_text(n));
        if (!title.empty()) Caption(title + " [" + module_values().mVartotojo_imone + "]");
    });
    t_Tekstas.Text("");
    if (n >= 0 && n < static_cast<std::int32_t>(RegistrationValues::kLists))
        Iskvietejo_ID_l = r.mPagalbines_ID[static_cast<std::size_t>(n)];
    r.mGrazintas_ID = Iskvietejo_ID_l;
    Skaitymo_saraso_ID_l = Skaitymo_saraso_ID(n);
    Saraso_skaitymas();
    Puslapio_rodymas(true);
    Tik_skaitymo_pranesimas(savi_pranesimai::kSarasu_negalima);
}

std::int32_t frm_reg_Pagalbines::Skaitymo_saraso_ID(std::int32_t Pogrupis) {
    return (Pogrupis <= 10 || Pogrupis == 26 || Pogrupis == 27) ? registration_values().mSaraso_ID : 0;
}

// Reads the list again and keeps the read when it gave rows.
void frm_reg_Pagalbines::Saraso_skaitymas() {
    auto& d = data_values();
    bool rows = false;
    Versijos_.Zymos_skaitymas();
    step("Pagalbiniu_skaitymas",
         [&] { rows = Pagalbiniu_skaitymas(Skaitymo_saraso_ID_l, Pogrupis_l, module_values().mImones_ID); });
    list_editor_values().mPagalbiniu_yra = rows;
    if (rows && d.mRinkinys) Saraso_paruosimas(d.mRinkinys->record_count());
}

void frm_reg_Pagalbines::Saraso_paruosimas(std::int32_t Eiluciu_kiekis_l) {
    Mygtuku_busenos();
    auto& d = data_values();
    if (Eiluciu_kiekis_l <= 0 || !d.mRinkinys) {
        Puslapiu_rinkinys = std::make_shared<ado::Recordset>();
    } else {
        d.mRinkinys->close();
        Puslapiu_rinkinys = d.mRinkinys;
        d.mRinkinys = std::make_shared<ado::Recordset>();
    }
    Puslapiu_skaiciavimas(Eiluciu_kiekis_l, Iraso_pozicija(registration_values().mGrazintas_ID));
}

std::int32_t frm_reg_Pagalbines::Iraso_pozicija(std::int32_t ID_l) {
    if (!list_editor_values().mPagalbiniu_yra || !Puslapiu_rinkinys) return 0;
    std::int32_t pozicija = 0;
    step("Iraso_pozicija", [&] {
        Puslapiu_rinkinys->open();
        for (std::int32_t i = 0; !Puslapiu_rinkinys->eof(); ++i, Puslapiu_rinkinys->move_next())
            if (whole_number_of(Puslapiu_rinkinys->field(0)) == ID_l) {
                pozicija = i;
                break;
            }
    });
    step("Iraso_pozicija: close", [&] { Puslapiu_rinkinys->close(); });
    return pozicija;
}

// Whole pages only: a list of exactly 40 x k rows ends with a full page.
void frm_reg_Pagalbines::Puslapiu_skaiciavimas(std::int32_t Eiluciu_kiekis_l, std::int32_t Pozicija_l) {
    Paskutinis_puslapis_l = std::max(0, whole_pages(Eiluciu_kiekis_l, kEiluciu_puslapyje) - 1);
    Puslapiu_pradzios_l.assign(static_cast<std::size_t>(Paskutinis_puslapis_l) + 1, 0);
    for (std::size_t i = 0; i < Puslapiu_pradzios_l.size(); ++i)
        Puslapiu_pradzios_l[i] = static_cast<std::int32_t>(i) * kEiluciu_puslapyje;
    Puslapis_l = std::clamp(Pozicija_l / kEiluciu_puslapyje, 0, Paskutinis_puslapis_l);
}

void frm_reg_Pagalbines::Navigacijos_busenos() {
    const bool daug = Paskutinis_puslapis_l > 0;
    m_Pirmas.Enabled(daug && Puslapis_l > 0);
    m_Atgal.Enabled(daug && Puslapis_l > 0);
    m_Pirmyn.Enabled(daug && Puslapis_l < Paskutinis_puslapis_l);
    m_Paskutinis.Enabled(daug && Puslapis_l < Paskutinis_puslapis_l);
    t_Pogrupio_numeris.Text(std::to_string(Puslapis_l + 1));
    m_Paskutinis.Caption(std::to_string(Paskutinis_puslapis_l + 1) + " >>");
}

void frm_reg_Pagalbines::Puslapio_rodymas(bool Zymeti_esama_tf) {
    // Pending events run between rows: a page command meanwhile is refused.
    if (Rodomas_puslapis_tf) return;
    Rodomas_puslapis_tf = true;
    auto& r = registration_values();
    Navigacijos_busenos();
    lv_Sarasas.ListItems().Clear();
    Zymima_eilute_l = 1;
    if (list_editor_values().mPagalbiniu_yra && Puslapiu_rinkinys) {
        bool rasta = false;
        step("Puslapio_rodymas", [&] {
            lv_Sarasas.Enabled(true);
            Puslapiu_rinkinys->open();
            const std::size_t puslapis = static_cast<std::size_t>(std::max(0, Puslapis_l));
            if (puslapis < Puslapiu_pradzios_l.size())
                Puslapiu_rinkinys->move(Puslapiu_pradzios_l[puslapis], ado::BookmarkStart::First);
            for (int i = 1; i <= kEiluciu_puslapyje && !Puslapiu_rinkinys->eof(); ++i) {
                ui::DoEvents();
                const std::int32_t id = whole_number_of(Puslapiu_rinkinys->field(0));
                auto& item =
                    lv_Sarasas.ListItems().Add(Null_pakeitimas(1, Puslapiu_rinkinys->field(1)).to_string());
                item.SubItems(1, popularity_text(whole_number_of(Puslapiu_rinkinys->field(2))));
                item.SubItems(2, std::to_string(id));
                if (Zymeti_esama_tf && !rasta && id == r.mGrazintas_ID) {
                    Zymima_eilute_l = i;
                    rasta = true;
                }
                Puslapiu_rinkinys->move_next();
            }
        });
        step("Puslapio_rodymas: close", [&] { Puslapiu_rinkinys->close(); });
    }
    Mygtuku_busenos();
    step("Eilutes_parinkimas", [&] { Zymima_eilute_l = Eilutes_parinkimas(lv_Sarasas, Zymima_eilute_l); });
    // While browsing, the selected row is the current item and its text is
    // shown. In new and edit mode the text being typed stays whatever page
    // the person turns to or filters by (Tab through the page box turns one),
    // and so does the focus in it, which the row's selection took.
    if (!Nauja_tf && !Redaguojama_tf) {
        if (const ui::ListItem* selected = lv_Sarasas.SelectedItem())
            r.mGrazintas_ID = whole_number_of(Variant(selected->SubItems(2)));
        Teksto_rodymas();
    } else {
        Teksto_fokusas();
    }
    Rodomas_puslapis_tf = false;
}

// The page box keeps digits only.
void frm_reg_Pagalbines::Teksto_fokusas() {
    step("focus", [&] {
        focus_first_typed_field(*this, [this](const ui::Control& c) { return &c != &t_Pogrupio_numeris; });
    });
}

void frm_reg_Pagalbines::Mygtuku_busenos() {
    const bool eilutes = lv_Sarasas.ListItems().Count() > 0;
    const bool rezimas = Nauja_tf || Redaguojama_tf;
    m_Nauja.Enabled(!rezimas);
    m_Redaguoti.Enabled(!Nauja_tf && eilutes);
    m_Issaugoti.Visible(rezimas);
    m_Trinti.Enabled(eilutes && !rezimas);
    m_Atsaukti.Visible(rezimas);
    m_Uzdaryti.Enabled(!rezimas);
    t_Tekstas.Enabled(rezimas);
    if (!eilutes || !rezimas) v_Pavadinimo_filtravimas.Value(ui::vbUnchecked);
    v_Pavadinimo_filtravimas.Enabled(rezimas && eilutes);
    t_Pogrupio_numeris.Enabled(eilutes);
    z_Rezimas.Caption(Nauja_tf ? "Naujas" : Redaguojama_tf ? "Redagavimas" : "Peržiūra");
    Tik_skaitymo_komandos({&m_Nauja, &m_Redaguoti, &m_Trinti});
}

void frm_reg_Pagalbines::Teksto_rodymas() {
    if (const ui::ListItem* selected = lv_Sarasas.SelectedItem()) t_Tekstas.Text(selected->Text());
}

void frm_reg_Pagalbines::Puslapio_parinkimas(std::int32_t Puslapis) {
    if (Rodomas_puslapis_tf) return;
    Puslapis_l = std::clamp(Puslapis, 0, Paskutinis_puslapis_l);
    Puslapio_rodymas(false);
}

// In new and edit mode a row clicked (to look at a similar item) leaves the
// typed text and the item being edited as they are.
void frm_reg_Pagalbines::lv_Sarasas_Click() {
    if (lv_Sarasas.ListItems().Count() == 0 || Nauja_tf || Redaguojama_tf) return;
    if (!module_values().mBlokuoti_ivykius)
        if (const ui::ListItem* selected = lv_Sarasas.SelectedItem())
            registration_values().mGrazintas_ID = whole_number_of(Variant(selected->SubItems(2)));
    Teksto_rodymas();
}

void frm_reg_Pagalbines::lv_Sarasas_ColumnClick(ui::ColumnHeader& ColumnHeader) {
    if (ColumnHeader.Index() != 1) return;
    step("ColumnClick", [&] { Rusiavimo_ciklas(lv_Sarasas, registration_values().mRusiavimas, 0, 1); });
}

void frm_reg_Pagalbines::t_Pogrupio_numeris_KeyDown(int& KeyCode) {
    if (KeyCode != 13 && KeyCode != 9) return;
    const double typed = Null_pakeitimas(0, Variant(t_Pogrupio_numeris.Text())).to_double();
    std::int32_t k = 0;
    step("t_Pogrupio_numeris_KeyDown", [&] { k = round_to_long(typed); });
    Puslapio_parinkimas(k - 1);
}

// Digits, the full stop and Backspace pass.
void frm_reg_Pagalbines::t_Pogrupio_numeris_KeyPress(int& KeyAscii) {
    if ((KeyAscii < '0' && KeyAscii != 8 && KeyAscii != '.') || KeyAscii > '9') KeyAscii = 0;
}

void frm_reg_Pagalbines::v_Pavadinimo_filtravimas_Click() {
    const std::string fraze =
        v_Pavadinimo_filtravimas.Value() == ui::vbChecked ? t_Tekstas.Text() + "%" : std::string();
    bool rows = false;
    const Skaitymo_versijos ankstesnes = Versijos_;
    Versijos_.Zymos_skaitymas();
    step("Pagalbiniu_paieska", [&] {
        rows = Pagalbiniu_paieska(Skaitymo_saraso_ID_l, Pogrupis_l, fraze, module_values().mImones_ID);
    });
    // Nothing found: the list and the kept result stay as they were.
    if (!rows || !data_values().mRinkinys) {
        Versijos_ = ankstesnes;
        return;
    }
    Saraso_paruosimas(data_values().mRinkinys->record_count());
    Puslapio_rodymas(true);
}

}  // namespace velmora
