// The record commands: save, delete, close.

#include <optional>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_arithmetic.h"
#include "common/date_texts.h"
#include "common/error_box.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/entry_write.h"
#include "data/executors.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/register_entries.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "platform/ui/message_box.h"
#include "registration/records/entry_focus.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// The catalogue has no text for a write the database refused.
constexpr const char* kIrasyti_nepavyko = "Įrašyti nepavyko";

// A question with Yes and No, No the default.
bool Taip(int Pranesimo_nr_l) {
    return ui::MsgBox(Pranesimas(Pranesimo_nr_l), ui::Buttons::YesNo, ui::Icon::Question, std::nullopt, 2) ==
           ui::Answer::Yes;
}

}  // namespace

// "Išsaugoti": checks the fields, writes the record and lists it; true when it
// was written. A new record leaves the window in new mode on the next number;
// an edit ends edit mode. A write the database refused keeps the mode, the
// fields and the reservation, and lists nothing.
bool frm_reg_Registras::m_Issaugoti_Click() {
    auto& r = registration_values();
    if (!Redaguojamas_nepakeistas()) return false;
    if (record_values.Redagavimas_tf)
        listing_values.Darbine_eilute_l = r.mPasirinkta_eilute;
    else if (record_values.Naujas_irasas_tf)
        listing_values.Darbines_eilutes_langelis(1);

    if (!Priedu_patikra(true, false) && !Priedu_patikra(false, false)) {
        if (!Taip(kIgnoruoti_priedu_pakeitimus)) return false;
        Priedu_patikra(false, true);
    }
    // A new record whose number the store could not give (the server was away
    // when the window took it) takes one now: the clerk cannot type it, and
    // the checks would only find the number box empty.
    if (record_values.Naujas_irasas_tf && !record_values.Laisvas_numeris_tf &&
        !(r.mRezervacija_galioja && r.mRezervuotas_ID > 0) &&
        (Tiekimo_registras_tf ? t_Laisvas_indeksas : t_Iraso_numeris).Text().empty() &&
        !Numerio_nustatymas(false, 0))
        return false;
    if (!Laukeliu_patikra()) return false;

    // The clerk told that other records were written meanwhile sees them
    // listed after the save, beside the record under its new number.
    bool kiti_irasyti = false;
    if (record_values.Naujas_irasas_tf && !record_values.Laisvas_numeris_tf && !Numeris_irasytas()) {
        // The number as it stands at the moment of saving, in the row and the
        // values the write sends. The record's own reservation holds the
        // number shown: it does not count as taken.
        kiti_irasyti = Rezervuoto_numerio_patikra();
        Numerio_nustatymas(true, leading_number(t_Iraso_numeris.Text()));
        run_step("Save: number", [&] {
            const std::string numeris = Numerio_formavimas(true);
            if (numeris.empty()) return;
            listing_values.Darbines_eilutes_langelis(3) = numeris;
            record_values.Irasomos_reiksmes[3] = registration::Tekstas_po_bruksnelio(numeris);
        });
    }

    if (!Numeris_neuzimtas()) return false;
    const std::int32_t id = Irasoma(false);
    // Another clerk's write or delete refused it: told, the typed values stay.
    if (id == kIrasas_pakeistas_kito || id == kIrasas_istrintas_kito) return false;
    if (id <= 0) {
        // The store's own failure was told already, with what to do about it.
        if (store_failure_told()) return false;
        for (int i = 0; i < 3; ++i) ui::beep();
        ui::MsgBox(std::string(kIrasyti_nepavyko) + " !!!", ui::Buttons::Ok, ui::Icon::Critical,
                   Pranesimas(kKlaida));
        return false;
    }

    if (record_values.Naujas_irasas_tf) {
        listing_values.Darbines_eilutes_langelis(1) = id;
    } else {
        r.mRegistro_ID = record_values.Redagavimas_tf && record_values.Redaguojamo_ID_l > 0
                             ? record_values.Redaguojamo_ID_l
                             : id;
        listing_values.Darbine_eilute_l = Eilute_pagal_ID();
    }
    // An edited record no longer in the buffer has no row to show.
    if (listing_values.Darbine_eilute_l > 0)
        run_step("Save: list", [&] { Eilutes_irasymas(listing_values.Darbine_eilute_l, true); });

    // The record is listed in its place in the order on view (a back-dated
    // or re-dated one among the dates it falls between).
    if (!record_values.Naujas_irasas_tf) {
        // Shown on its page, chosen: the page on view while the record is on
        // it; one the edit took off it (re-dated, or retitled in a title's
        // order) or a page the clerk turned during the edit turns to it.
        if (listing_values.Darbine_eilute_l > 0) show_saved_in_order(listing_values.Darbine_eilute_l);
        if (record_values.Redagavimas_tf) m_Atsaukti_Click();
        return true;
    }
    listing_values.Eiluciu_kiekis_l = listing_values.Darbine_eilute_l;
    listing_values.Saraso_eilutes[static_cast<std::size_t>(listing_values.Darbine_eilute_l)].listed();
    Puslapiu_skaiciaus_atnaujinimas();
    bool placed = !kiti_irasyti && show_saved_in_order(listing_values.Eiluciu_kiekis_l);
    r.mRegistro_ID = -1;
    ui::MsgBox(Pranesimas(kNaujas_irasas_uzregistruotas));
    if (kiti_irasyti)
        run_step("Save: other clerks' records", [&] {
            Metu_irasu_skaitymas();
            placed = Paspaustos_eilutes_rodymas(std::to_string(id));
        });
    // The first record of a New Year that began with the window open: the
    // year box offers that year and lists it, as "Naujas" would.
    const std::optional<DateTime> data = date_of_text(t_Data_nuo(0).Text());
    if (data && Naujieji_metai(data->year)) run_step("Save: New Year", [&] { Metu_saraso_uzpildymas(); });
    r.mPasirinkta_eilute = 1;
    listing_values.Darbine_eilute_l = listing_values.Eiluciu_kiekis_l + 1;
    listing_values.Darbines_eilutes_langelis(1);
    if (!placed) run_step("Save: select", [&] { Eilutes_parinkimas(lv_Sarasas, 1); });
    // The next record is dated today, as the clearing shows it: its number is
    // taken for today, not for the saved record's date. Taken for a record
    // back-dated before the year's first, it would be a sub-number under the
    // saved one that still fits today, and every record after it would follow.
    if (!Tiekimo_registras_tf)
        run_step("Save: next date", [&] { t_Data_nuo(0).Text(short_date_text(settings::today())); });
    Numerio_nustatymas(false, 0);
    Laukeliu_isvalymas();
    Naujo_iraso_pradzia();
    // Remembered as the focus leaves it: the side list's focus may fill it.
    run_step("Save: focus", [&] { focus_first_entry_field(*this, module_values().mRegistro_tipas); });
    Tuscio_iraso_isiminimas();
    return true;
}

// "Trinti": asks, deletes the record being edited, lists the year again and
// leaves edit mode.
void frm_reg_Registras::m_Trinti_Click() {
    auto& m = module_values();
    auto& r = registration_values();
    if (!Taip(kAr_isitikines)) return;
    const std::int32_t id = r.mRegistro_ID;
    const std::string atsakymas =
        id > 0 ? Registro_trinimas(id, m.mModifikatorius, false,
                                   record_values.Redagavimas_tf ? record_values.Redaguojamo_versija_l
                                                                : record_values.Skaitymo_versija(id))
               : std::string();
    if (atsakymas == kIrasas_pakeistas || atsakymas == kIrasas_nerastas) {
        // Another clerk changed the record (it stays, shown as stored) or deleted it.
        Kito_pakeitimo_pranesimas(
            id, Veiksmas::Trinti,
            atsakymas == kIrasas_pakeistas ? kIrasas_pakeistas_kito : kIrasas_istrintas_kito);
        record_values.Pasenes_irasas_tf = false;
        if (record_values.Redagavimas_tf) m_Atsaukti_Click();
        Saugomo_iraso_rodymas(id);
        return;
    }
    if (!answer_means_done(atsakymas)) {
        Klaidos_pranesimas(kIstrinti_nepavyko);
        return;
    }
    Registro_rezervacijos_panaikinimas(r.mRegistro_ID);
    Metu_irasu_skaitymas();
    m_Atsaukti_Click();
}

// "Uždaryti": ends the vacationer view of kind 4, unloads the window and
// clears its open flags. Unload releases a held reservation.
void frm_reg_Registras::m_Uzdaryti_Click() {
    auto& m = module_values();
    if (m.mRegistro_tipas == registration::kAtostogu_isakymai) v_Atostogaujantis.Value(ui::vbUnchecked);
    Unload();
    m.mAtidarytos_formos[1] = false;
    m.mForma_atidaryta = false;
}

// A new document dated ahead opens the number box: the number the clerk typed
// there is the record's, as in edit mode (a taken one is refused), not the one
// its reservation holds.
bool frm_reg_Registras::Numeris_irasytas() {
    const registration::MainAndSub held = registration::main_and_sub(record_values.Rezervuotas_numeris_t);
    const std::int32_t typed = leading_number(t_Iraso_numeris.Text());
    return t_Iraso_numeris.Enabled() && typed > 0 && typed != held.main;
}

}  // namespace velmora
