// The next number and its reservation.
//
// The number a new record shows is the number its reservation holds in the
// store: the store takes the next free number when another user reserved the
// proposed one first, and the window then shows that one. A number that could
// not be determined is never proposed: the number box stays empty and nothing
// is reserved.

#include "common/date_texts.h"
#include "common/error_box.h"
#include "common/module_values.h"
#include "common/window_setup.h"
#include "data/register_entries.h"
#include "data/registration_values.h"
#include "platform/settings/clock.h"
#include "platform/ui/message_box.h"
#include "registration/records/number_text.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr int kKlaidinga_data = 10;      // "Tuščias arba klaidingas datos laukelis"
constexpr int kKlaidingas_numeris = 11;  // "Tuščias numerio laukelis ar jis klaidingas"

// A registration date text read as a date; false when it is none.
bool read_date(const std::string& text, DateTime& out) {
    try {
        out = Variant(text).to_date();
    } catch (const VariantError&) {
        return false;
    }
    return out.day <= Dienu_skaicius(out.year, out.month) && out.year >= 1000;
}

}  // namespace

bool frm_reg_Registras::Numerio_nustatymas(bool Be_rezervacijos_tf, std::int32_t Redaguojamas_indeksas_l) {
    auto& m = module_values();
    auto& r = registration_values();
    const bool supply = m.mRegistro_tipas == registration::kTiekimo_sutartys;

    std::string data_t = t_Data_nuo(0).Text();
    run_step("Numerio_nustatymas: date", [&] {
        const std::string normalised = Datos_teksto_valymas(data_t, false);
        if (normalised != data_t) t_Data_nuo(0).Text(normalised);
        data_t = normalised;
    });

    // A failure leaves no number to save by mistake: the box is emptied.
    const auto fail = [&](int message) {
        Maksimalus_numeris_t.clear();
        Iraso_numeris_l = 0;
        Indeksiukas_l = 0;
        run_step("Numerio_nustatymas: failed", [&] {
            if (supply)
                t_Laisvas_indeksas.Text("");
            else
                t_Iraso_numeris.Text("");
        });
        if (message > 0) Klaidos_pranesimas(message);
        return false;
    };

    if (Laisvas_numeris_tf && !supply) {
        Iraso_numeris_l = 0;
        Indeksiukas_l = 0;
    } else {
        // A new record keeps the number its reservation holds.
        const registration::MainAndSub held = registration::main_and_sub(Rezervuotas_numeris_t);
        if (Naujas_irasas_tf && r.mRezervacija_galioja && held.main > 0) {
            Iraso_numeris_l = held.main;
            Indeksiukas_l = held.sub;
            Yra_indeksiukas_tf = held.sub > 0;
            Numerio_rodymas(Iraso_numeris_l, Indeksiukas_l);
            return true;
        }
        DateTime date = settings::today();
        if (!supply && !read_date(data_t, date)) return fail(kKlaidinga_data);
        Maksimalus_numeris_t = Registro_numerio_max(r.mSaraso_ID, date, Redaguojamas_indeksas_l);
        // The store always answers a number; nothing means the call failed.
        if (Maksimalus_numeris_t.empty()) return fail(kKlaidingas_numeris);
        const registration::NextNumber next = registration::next_number_from(Maksimalus_numeris_t, supply);
        if (next.refused) {
            ui::MsgBox(Pranesimas(kKlaidingas_numeris), ui::Buttons::Ok, ui::Icon::Information);
            Yra_indeksiukas_tf = true;
            return fail(0);
        }
        Iraso_numeris_l = next.number;
        Indeksiukas_l = next.sub;
        if (next.has_sub != registration::NextNumber::Sub::Unchanged)
            Yra_indeksiukas_tf = next.has_sub == registration::NextNumber::Sub::Has;
    }
    Numerio_rodymas(Iraso_numeris_l, Indeksiukas_l);

    // Only a new record holds a number: a reservation taken in view mode
    // (the free-form box unticked there) would be held for nothing.
    if (Be_rezervacijos_tf || r.mRezervacija_galioja || !Naujas_irasas_tf) return true;
    const std::string numeris = Numerio_formavimas(false);
    r.mRezervuotas_ID =
        Registro_rezervacija(0, r.mSaraso_ID, m.mModifikatorius, m.mImones_ID, numeris, supply);
    if (r.mRezervuotas_ID <= 0) {
        // No record ID is held: a later save must not take ID 0 for one.
        r.mRezervacija_galioja = false;
        r.mRezervuotas_ID = 0;
        Rezervuotas_numeris_t.clear();
        return fail(kKlaidingas_numeris);
    }
    Rezervuotas_numeris_t = Registro_rezervacijos_numeris(r.mRezervuotas_ID);
    // Another user reserved this number first: the store holds the next free one.
    const registration::MainAndSub held = registration::main_and_sub(Rezervuotas_numeris_t);
    const bool numbered = supply || !Laisvas_numeris_tf;
    if (numbered && held.main > 0 && (held.main != Iraso_numeris_l || held.sub != Indeksiukas_l)) {
        Iraso_numeris_l = held.main;
        Indeksiukas_l = held.sub;
        Yra_indeksiukas_tf = held.sub > 0;
        Numerio_rodymas(Iraso_numeris_l, Indeksiukas_l);
    }
    return true;
}

// Outside new mode (an edited record re-dated or renumbered) the number is
// determined without a reservation: the record keeps its own ID, and its save
// takes the number for that ID.
void frm_reg_Registras::Numerio_rezervacijos_atnaujinimas(std::int32_t Redaguojamas_indeksas_l) {
    auto& r = registration_values();
    bool ok = false;
    if (Naujas_irasas_tf) {
        Registro_rezervacijos_panaikinimas(r.mRezervuotas_ID);
        r.mRezervuotas_ID = 0;
        Rezervuotas_numeris_t.clear();
        ok = Numerio_nustatymas(false, Redaguojamas_indeksas_l);
    } else {
        ok = Numerio_nustatymas(true, Redaguojamas_indeksas_l);
    }
    if (!ok) return;

    DateTime date;
    if (read_date(t_Data_nuo(0).Text(), date) && date > settings::today()) {
        // A document dated ahead: the user types its number.
        run_step("Numerio_rezervacijos_atnaujinimas: focus", [&] {
            t_Iraso_numeris.Enabled(true);
            t_Iraso_numeris.SetFocus();
        });
    }
}

}  // namespace velmora
