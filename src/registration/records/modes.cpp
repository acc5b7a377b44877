// The new and edit modes: "Naujas", "Redaguoti", "Baigti", and kind 10's
// "Sąrašo  papildymas".

#include <string>
#include <utility>

#include "common/date_texts.h"
#include "common/message_numbers.h"
#include "data/module_values.h"
#include "data/register_entries.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "registration/records/entry_focus.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr ui::Color kBalta = 0xFFFFFF;

bool ticked(const ui::CheckBox& box) {
    return box.Value() == ui::vbChecked;
}

}  // namespace

void frm_reg_Registras::v_Nauja_Click() {
    auto& m = module_values();
    auto& r = registration_values();
    const std::int32_t k = m.mRegistro_tipas;
    // "Baigti" unticks the box under the guard: nothing but the caption runs.
    if (!m.mBlokuoti_ivykius) {
        if (ticked(v_Nauja)) {
            // A window left open since last year offers this year, and stands
            // on it, as a window opened today does.
            if (!Metai_yra_sarase(settings::today().year)) Metu_saraso_uzpildymas();
            record_values.Naujas_irasas_tf = true;
            record_values.Redagavimas_tf = false;
            // The working row follows the listed rows; the count grows at the save.
            listing_values.Darbine_eilute_l = listing_values.Eiluciu_kiekis_l + 1;
            if (listing_values.Saraso_eilutes.size() <=
                static_cast<std::size_t>(listing_values.Darbine_eilute_l))
                listing_values.Saraso_eilutes.resize(
                    static_cast<std::size_t>(listing_values.Darbine_eilute_l) + 1);
            listing_values.Saraso_eilutes[static_cast<std::size_t>(listing_values.Darbine_eilute_l)] = {};
            run_step("v_Nauja_Click: active field", [&] {
                if (ui::ComboBox* active = combo_of(r.mAktyvus_laukas)) active->BackColor(kBalta);
            });
            run_step("v_Nauja_Click: date", [&] { t_Data_nuo(0).Text(short_date_text(settings::today())); });
            // A new record starts without attachments; the table is emptied
            // with the file list (the clearing), never apart from it.
            document_values.Priedu_lentele.assign(1, Priedo_eilute{});
            Laukeliu_isvalymas();
            Komandu_busenos();
            Naujo_iraso_pradzia();
            run_step("v_Nauja_Click: focus", [&] { focus_first_entry_field(*this, k); });
            Tuscio_iraso_isiminimas();
        } else if (Ivestas_darbas()) {
            // Unticked over typed work: asked as "Baigti" asks, the box ticked meanwhile.
            m.mBlokuoti_ivykius = true;
            run_step("v_Nauja_Click: kept", [&] { v_Nauja.Value(ui::vbChecked); });
            m.mBlokuoti_ivykius = false;
            m_Atsaukti_paspaudimas();
        } else {
            m_Atsaukti_Click();
        }
    }
    I.Caption(std::to_string(k));
}

void frm_reg_Registras::Naujo_iraso_pradzia() {
    const std::int32_t k = module_values().mRegistro_tipas;
    run_step("Naujo_iraso_pradzia", [&] {
        if (k == registration::kGaunami_dokumentai) t_Data(7).Text(short_date_text(settings::today()));
        if (k == registration::kAtostogu_isakymai) v_Atostogaujantis_Click();
    });
}

void frm_reg_Registras::m_Atsaukti_Click() {
    auto& m = module_values();
    auto& r = registration_values();
    const std::int32_t k = m.mRegistro_tipas;
    // After a save another clerk's write refused, the stored record is shown.
    const std::int32_t pasenes =
        std::exchange(record_values.Pasenes_irasas_tf, false) ? record_values.Redaguojamo_ID_l : 0;
    const bool irasas = record_values.Naujas_irasas_tf || record_values.Redagavimas_tf;
    record_values.Baigiama_tf = true;
    Neissaugotu_priedu_salinimas();
    m.mBlokuoti_ivykius = true;
    // The field typed in last is left while the entry still holds it, as a
    // click on "Baigti" leaves it: left once the stored record fills it, it
    // would take the record's text for typing.
    if (irasas) run_step("m_Atsaukti_Click: field left", [&] { m_Atsaukti.SetFocus(); });

    // A written record is left in place by the store; a new record's number
    // is given back.
    const std::int32_t laikomas = record_values.Naujas_irasas_tf ? r.mRezervuotas_ID : r.mRegistro_ID;
    if (laikomas > 0) Registro_rezervacijos_panaikinimas(laikomas);
    if (record_values.Naujas_irasas_tf) {
        Atidetos_rezervacijos_grazinimas();
        r.mRezervuotas_ID = 0;
        record_values.Rezervuotas_numeris_t.clear();
        r.mPasirinkta_eilute = 1;
        run_step("m_Atsaukti_Click: Naujas", [&] { v_Nauja.Value(ui::vbUnchecked); });
        record_values.Naujas_irasas_tf = false;
        r.mRegistro_ID = -1;
        Iraso_rodymas(false);
    } else if (k == registration::kAtostogu_isakymai) {
        run_step("m_Atsaukti_Click: vacationer", [&] { v_Atostogaujantis.Value(ui::vbUnchecked); });
    }

    m.mBlokuoti_ivykius = false;
    // The person picker ends here: the registers listed next are no people
    // to tick, nor names for the picker's button.
    entry_values.Asmenu_parinkimas_tf = false;
    run_step("m_Atsaukti_Click: picker", [&] { lv_Isklotine.Checkboxes(false); });
    r.mPogrupis = 0;
    r.mAktyvus_laukas = combo_ref(b_Registras);
    Isklotines_uzpildymas(kRegistrai);
    record_values.Redagavimas_tf = false;

    m.mBlokuoti_ivykius = true;
    Darbuotoju_sarasu_uzpildymas(k, false, 0);
    Iraso_rodymas(false);
    m.mBlokuoti_ivykius = false;

    Komandu_busenos();
    I.Caption(std::to_string(k));
    record_values.Baigiama_tf = false;
    run_step("m_Atsaukti_Click: side list", [&] { lv_Isklotine.Checkboxes(false); });
    if (pasenes > 0) Saugomo_iraso_rodymas(pasenes);
    if (irasas) run_step("m_Atsaukti_Click: focus", [&] { focus_after_entry(*this); });
}

// A saved edit has left edit mode already; a saved new record goes on in new
// mode, which "Baigti" then ends.
void frm_reg_Registras::m_Atsaukti_paspaudimas() {
    if (Baigimo_klausimas() && (record_values.Naujas_irasas_tf || record_values.Redagavimas_tf))
        m_Atsaukti_Click();
}

void frm_reg_Registras::m_Redaguoti_Click() {
    auto& m = module_values();
    auto& r = registration_values();
    // Editing starts from the view only. In new mode the command stays enabled
    // behind "Išsaugoti"; a click that reaches its uncovered edge must not mix
    // the modes or take a second reservation.
    if (record_values.Naujas_irasas_tf || record_values.Redagavimas_tf || r.mFiltras) return;
    const std::int32_t k = m.mRegistro_tipas;
    const bool perziura = r.mAtostogaujanciu_perziura;
    if (perziura)
        run_step("m_Redaguoti_Click: vacationer", [&] { v_Atostogaujantis.Value(ui::vbUnchecked); });

    record_values.Redagavimas_tf = true;
    // The edit writes into its listed row: the buffer no longer holds the year as read.
    listing_values.listed_year.reset();
    Komandu_busenos();
    I.Caption(std::to_string(k));
    // The store needs no reservation for a written record; the call only
    // keeps the reservation rule in one place (the wrapper answers 0).
    if (r.mRegistro_ID > 0)
        Registro_rezervacija(r.mRegistro_ID, Saraso_ID_l, m.mModifikatorius, m.mImones_ID, "", false);
    record_values.Redaguojamo_ID_l = r.mRegistro_ID;
    record_values.Redaguojamo_versija_l = record_values.Skaitymo_versija(record_values.Redaguojamo_ID_l);

    // An unnumbered record takes the next number; it keeps its own ID.
    if (t_Iraso_numeris.Text().empty() && k != registration::kTiekimo_sutartys) {
        run_step("m_Redaguoti_Click: date",
                 [&] { t_Data_nuo(0).Text(Datos_teksto_valymas(t_Data_nuo(0).Text(), false)); });
        Numerio_rezervacijos_atnaujinimas(0);
    }

    if (k == registration::kAtostogu_isakymai && perziura) {
        run_step("m_Redaguoti_Click: vacationer again", [&] { v_Atostogaujantis.Value(ui::vbChecked); });
        Atostogaujancio_pazymejimas(entry_values.Atostogaujancio_eilute_l);
    }
    record_values.Redaguojamas_irasas = Iraso_vaizdas();
    run_step("m_Redaguoti_Click: focus", [&] { focus_first_entry_field(*this); });
}

void frm_reg_Registras::v_Laisvas_irasas_Click() {
    m_Igaliotas_Click();
    const bool laisvai = ticked(v_Laisvas_irasas);
    run_step("v_Laisvas_irasas_Click", [&] {
        t_Gavejas_laisvai.Text("");
        t_Gavejas_laisvai.Visible(laisvai);
    });
    if (laisvai) {
        registration_values().mLaisvas_gavejas_pridetas = false;
        t_Gavejas_laisvai.SetFocus();
    }
}

}  // namespace velmora
