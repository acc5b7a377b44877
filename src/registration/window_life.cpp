// The registration window's life: load, activate, resize, unload, the year
// combo's events and the small handlers.

#include <algorithm>
#include <string>
#include <vector>

#include "common/close_question.h"
#include "common/combo_list_helpers.h"
#include "common/date_texts.h"
#include "common/error_box.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "common/module_version.h"
#include "common/read_only.h"
#include "common/window_setup.h"
#include "data/data_values.h"
#include "data/executors.h"
#include "data/module_values.h"
#include "data/register_entries.h"
#include "data/registration_values.h"
#include "platform/ui/message_box.h"
#include "platform/ui/metrics.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr int kPirmas_periodas = 31, kPeriodu_kiekis = 9;
constexpr int kPerkelti_zemyn = 200;
constexpr int kMin_plotis = 14000, kMin_aukstis = 6600;
constexpr int kSumazinto_plotis = 3000, kSumazinto_aukstis = 500;

// The side pick list's place as designed, right of the entry frames, and the
// document list's right edge as designed.
constexpr int kIsklotines_kaire = 13560, kIsklotines_virsus = 785, kIsklotines_aukstis = 2600;
constexpr int kSaraso_desine = 13390;
// Its width in the window of the designed size: no narrower, so that its names
// stay readable. Its one column is wider, scrolled across to read the rest.
constexpr int kIsklotines_plotis = 1600, kIsklotines_stulpelis = 5250;
constexpr int kTarpas = 60;

// The side pick list's one column as wide as its inside (the list less its
// frame and a vertical scroll bar): no horizontal scroll bar covers a row,
// and a name too long shows cut at its end, whole in its tip.
void Stulpelis_per_sarasa(ui::ListView& Isklotine) {
    if (Isklotine.ColumnHeaders().Count() == 0) return;
    const auto& m = ui::metrics();
    const int inside = Isklotine.Width() - (m.vertical_scroll_width_px() + 4) * m.twips_per_pixel_x();
    Isklotine.ColumnHeaders()(1).Width(std::max(0, inside));
}

// The lists follow the window's width. Where the window is narrower than
// designed (larger text on a laptop's screen), the side pick list cannot keep
// its place beside the entry frames: it takes the right end of the document
// list's place instead, within the frames' width, so that the screen holds the
// window without cutting either list. There it takes a quarter of the place,
// so that the registers' names read apart, and shows its names whole or cut
// at their end rather than scrolled across.
void Sarasu_plociai(ui::ListView& Isklotine, ui::ListView& Sarasas, int Plotis) {
    if (Plotis - kIsklotines_kaire - 200 >= kIsklotines_plotis) {
        Isklotine.Move(kIsklotines_kaire, kIsklotines_virsus, Plotis - kIsklotines_kaire - 200,
                       kIsklotines_aukstis);
        if (Isklotine.ColumnHeaders().Count() > 0) Isklotine.ColumnHeaders()(1).Width(kIsklotines_stulpelis);
        Sarasas.Width(std::max(0, Plotis - Sarasas.Left() - 200));
        return;
    }
    const int desine = std::min(Plotis - 200, kSaraso_desine);
    const int plotis = std::max(kIsklotines_plotis, (desine - Sarasas.Left()) / 4);
    Isklotine.Move(desine - plotis, Sarasas.Top(), plotis, Sarasas.Height());
    Stulpelis_per_sarasa(Isklotine);
    Sarasas.Width(std::max(0, Isklotine.Left() - kTarpas - Sarasas.Left()));
}
constexpr ui::Color kBalta = 0xFFFFFF;

}  // namespace

void frm_reg_Registras::Form_Load() {
    auto& m = module_values();
    auto& r = registration_values();

    if (!Datos_skirtuko_nustatymas()) {
        // The dispatcher does not show the window again while the separator is a blank.
        Klaidos_pranesimas(kNetinkamas_datos_formatas);
        m_Uzdaryti_Click();
        return;
    }
    Imones_ID_l = m.mImones_ID;
    Imones_pavadinimas_t = m.mVartotojo_imone;
    Vartotojo_imones_ID_l = m.mVartotojo_imones_ID;
    Saraso_ID_l = 0;

    run_step("Load: frames", [&] {
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &f_Data_nuo_iki(0), &f_Indeksas, &f_Antraste, &f_Pastabos, &f_Failas, &f_Dokumento_tipas,
                 &f_Pakeitimo_data, &m_DS_issamiau, &f_Gaunamo_data_numeris})
            c->Top(c->Top() + kPerkelti_zemyn);
        z_Registro_pavadinimas.Move(100, 380, z_Registro_pavadinimas.Width(), 465);
        z_Registro_pavadinimas.Visible(true);
    });

    r.mIsklotine_veikia = true;
    // Every opening starts in view mode, whatever mode the last one closed in:
    // the register switch below lists the year only outside filter mode.
    r.mFiltras = false;
    record_values.Redagavimas_tf = false;
    record_values.Naujas_irasas_tf = false;
    m.mBlokuoti_ivykius = true;  // held until the register combo is filled

    Pranesimu_zymiu_kurimas(*this);
    for (auto& rows : r.mPopuliarumai) rows.assign(1, 0);
    entry_values.Darbuotoju_duomenys.assign(1, {});
    for (auto& states : entry_values.Grupiu_busenos) states.clear();
    entry_values.Administratorius_tf = Darbuotoju_duomenu_skaitymas("administracija");
    run_step("Load: f_Grupe", [&] { f_Grupe.Visible(false); });
    Darbuotoju_grupes_uzpildymas();
    // Emptied again after the employees: their popularity waits for list 17's own fill.
    for (auto& rows : r.mPopuliarumai) rows.assign(1, 0);

    run_step("Load: caption", [&] {
        Caption(Caption() + " [" + m.mVartotojo_imone + "] Modulio versija: " +
                std::to_string(kModulio_versija_major) + "." + std::to_string(kModulio_versija_minor) + "." +
                std::to_string(kModulio_versija_revision) + " (" + m.mModulio_data + ")");
    });
    run_step("Load: lv_Isklotine", [&] {
        auto& columns = lv_Isklotine.ColumnHeaders();
        columns.Add(Pranesimas(kIsklotines_tekstas), kIsklotines_stulpelis);
        columns.Add("Indeksas", 0);
        columns.Add("Populiarumas", 0);
        columns.Add("Administracija", 0);
        lv_Isklotine.ListItems().Clear();
        lv_Isklotine.ToolTipText(Pranesimas(kIsklotines_patarimas));
        lv_Isklotine.HideSelection(false);
    });
    r.mAktyvus_laukas = combo_ref(b_Ini);
    Bylu_saraso_uzpildymas();
    run_step("Load: lv_Sarasas_rusiavimui", [&] {
        auto& columns = lv_Sarasas_rusiavimui.ColumnHeaders();
        columns.Clear();
        columns.Add("ID");
        columns.Add("Rusis");
    });
    run_step("Load: b_Registro_periodas", [&] {
        b_Registro_periodas.Clear();
        b_Registro_periodas.AddItem("");
        b_Registro_periodas.ItemData(b_Registro_periodas.NewIndex(), 0);
        for (int n = 1; n <= kPeriodu_kiekis; ++n) {
            b_Registro_periodas.AddItem(Pranesimas(kPirmas_periodas + n - 1));
            b_Registro_periodas.ItemData(b_Registro_periodas.NewIndex(), n);
        }
        b_Registro_periodas.ListIndex(1);  // "Šiandien"
    });
    m.mBlokuoti_ivykius = false;
    m.mRegistro_tipas = registration::kNeparinktas;

    Registru_duomenys.assign(1, 0);
    for (Asmenu_lentele* lentele :
         {&entry_values.Pasirinkimas, &entry_values.Issiuntimo_budai, &entry_values.Atostogaujanciu_pareigos,
          &entry_values.Asmenys_1, &entry_values.Asmenys_2})
        lentele->assign(1, Asmuo{});
    entry_values.Atostogaujantys.assign(1, {});
    for (auto& slot : entry_values.Grupiu_atmintis) slot.fill(0);
    if (entry_values.Administratorius_tf) {
        // The preparers of kinds 1, 2, 3 and 44 start on "Administracija".
        for (int kind : {1, 2, 3, 44}) entry_values.Grupiu_atmintis[0][kind] = 1;
    }

    Registru_saraso_uzpildymas();
    if (m.mRegistro_tipas == registration::kNera_registru && store_failure_told()) {
        // Without its registers the window could do nothing: it closes, the
        // connection-loss window stays the message, and the next start reads
        // the list again.
        m_Uzdaryti_Click();
        return;
    }
    m.mForma_atidaryta = true;
    // Said once, at the opening: the writing commands stay off (Komandu_busenos).
    Tik_skaitymo_pranesimas(savi_pranesimai::kIrasu_negalima);
}

void frm_reg_Registras::Form_Activate() {
    auto& m = module_values();
    auto& r = registration_values();
    // Another window (or a start for another company) may have written these
    // meanwhile; what this window does from now on is done in its own.
    m.mImones_ID = Imones_ID_l;
    m.mVartotojo_imone = Imones_pavadinimas_t;
    m.mVartotojo_imones_ID = Vartotojo_imones_ID_l;
    r.mSaraso_ID = Saraso_ID_l;
    Pranesimu_zymiu_kurimas(*this);
    // The documentation plan closed with a chosen case file.
    if (r.mGrazintas_ID > 0 && r.mAtnaujinti_sarasus) {
        run_step("Activate", [&] {
            if (ui::ComboBox* active = combo_of(r.mAktyvus_laukas)) active->BackColor(kBalta);
            r.mAktyvus_laukas = combo_ref(b_Ini);
            if (r.mPogrupis <= 0 || r.mRegistro_keitimas) return;
            if (r.mPogrupis == registration::kBylu_indeksai) {
                Bylu_saraso_uzpildymas();
                Isklotines_aktyvavimas(b_Bylos_numeris, false, std::to_string(kPrisegti_faila));
                return;
            }
            Meniu_uzpildymas(m.mRegistro_tipas, Saraso_ID_l, r.mPogrupis);
            if (const auto* field = registration::hand_back_field(r.mPogrupis))
                if (auto* combo = dynamic_cast<ui::ComboBox*>(control_by_key(field->combo)))
                    Isklotines_aktyvavimas(*combo, false, std::to_string(field->heading));
        });
    }
    r.mAtnaujinti_sarasus = false;
}

// Setting a size raises Resize again at once, nested in this one.
void frm_reg_Registras::Form_Resize() {
    run_step("Resize", [&] {
        if (Height() <= kSumazinto_aukstis && Width() <= kSumazinto_plotis) return;  // minimised
        if (Height() < kMin_aukstis)
            Height(kMin_aukstis);
        else
            lv_Sarasas.Height(std::max(0, Height() - lv_Sarasas.Top() - 800));
        if (Width() < kMin_plotis)
            Width(kMin_plotis);
        else
            Sarasu_plociai(lv_Isklotine, lv_Sarasas, Width());
    });
    // The side pick list's chosen row (the first when none is) comes into
    // view. Where the list has the focus, or nothing has yet (the first
    // showing), the row is selected and the list takes the focus; a later
    // resize (maximised, restored, an edge dragged) leaves the focus in the
    // field the person was typing in, and the row chosen stays the register
    // shown.
    ui::ListItem* chosen = lv_Isklotine.SelectedItem();
    if (ActiveControl() == nullptr || ActiveControl() == &lv_Isklotine)
        run_step("Resize: lv_Isklotine",
                 [&] { Eilutes_parinkimas(lv_Isklotine, chosen ? chosen->Index() : 1); });
    else if (chosen)
        run_step("Resize: lv_Isklotine", [&] { chosen->EnsureVisible(); });
}

// A person's close of a record being typed or edited asks first; the close
// goes on only when the record was saved or dropped. A record nobody changed
// (a new one as new mode goes on after a save, an edit with nothing typed)
// is only dropped.
void frm_reg_Registras::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (UnloadMode != ui::vbFormControlMenu || !Ivestas_darbas()) return;
    if (!Uzdarymo_klausimas(
            m_Issaugoti, [this] { return m_Issaugoti_Click(); }, [] {}))
        Cancel = 1;
}

void frm_reg_Registras::Form_Unload(int&) {
    auto& m = module_values();
    auto& r = registration_values();
    if (m.mRegistro_tipas == registration::kAtostogu_isakymai)
        run_step("Unload", [&] { v_Atostogaujantis.Value(ui::vbUnchecked); });
    // A number held for the record being entered is given back, so that it
    // does not stay reserved after the window is gone.
    if (r.mRezervacija_galioja) {
        const std::int32_t id = record_values.Naujas_irasas_tf ? r.mRezervuotas_ID : r.mRegistro_ID;
        if (id > 0) Registro_rezervacijos_panaikinimas(id);
    }
    Atidetos_rezervacijos_grazinimas();
    // The files of an entry never saved leave the server with the window.
    Neissaugotu_priedu_salinimas();
    // At the latest now, the releases a lost connection refused.
    Negrazintu_rezervaciju_grazinimas();
    m.mAtidarytos_formos[1] = false;
    m.mForma_atidaryta = false;
    r.mFiltras = false;  // the other windows read it: no filter mode without the window
}

void frm_reg_Registras::b_Metai_Click() {
    if (b_Metai.Text() == Pasirinkti_metai_t) return;
    const std::string ankstesni = Pasirinkti_metai_t;
    Pasirinkti_metai_t = b_Metai.Text();
    // The first choice after the window opens is listed by the register switch.
    if (ankstesni.empty() || registration_values().mFiltras) return;
    // A year the clerk chose offers the registers of its own register list.
    if (!module_values().mBlokuoti_ivykius) Metu_registru_sarasas();
    Metu_irasu_skaitymas();
}

void frm_reg_Registras::b_Metai_KeyPress(int& KeyAscii) {
    KeyAscii = 0;  // years are picked, not typed
}

void frm_reg_Registras::b_Pagaminta_KeyPress(int& KeyAscii) {
    const bool skaitmuo = KeyAscii >= '0' && KeyAscii <= '9';
    if (!skaitmuo && KeyAscii != ui::vbKeyBack) KeyAscii = 0;
}

void frm_reg_Registras::m_DS_issamiau_Click() {
    DS_issamiau(false);
}

}  // namespace velmora
