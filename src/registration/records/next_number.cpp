// The next number and its reservation.
//
// The number a new record shows is the number its reservation holds in the
// store: the store takes the next free number when another user reserved the
// proposed one first, and the window then shows that one. A number that could
// not be determined is never proposed: the number box stays empty and nothing
// is reserved.

#include <optional>
#include <utility>

#include "common/date_texts.h"
#include "common/error_box.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/executors.h"
#include "data/module_values.h"
#include "data/register_entries.h"
#include "data/registration_values.h"
#include "platform/com/date_text.h"
#include "platform/settings/clock.h"
#include "platform/ui/message_box.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// The catalogue has no text for these two.
constexpr const char* kNaujas_numeris = "Nauja data netelpa tarp gretimų įrašų, todėl įrašas gaus numerį ";
constexpr const char* kNera_indeksiuko = "Po šiuo numeriu nebėra laisvo numerio po „/“";
constexpr const char* kNumeris_nebetelpa_pradzia =
    "Kol įrašas buvo pildomas, registre įrašyta kitų įrašų: numeris ";
constexpr const char* kNumeris_nebetelpa_pabaiga =
    " nebetelpa tarp gretimų įrašų pagal datą, todėl įrašas gaus numerį ";
constexpr const char* kNera_numerio_pagal_data =
    "Tarp gretimų įrašų pagal datą laisvo numerio nėra, todėl įrašas gaus numerį ";
// The sub-number box takes two digits.
constexpr std::int32_t kDidziausias_indeksiukas = 99;

// A registration date text read as a date; false when it is none. A text the
// variant reads as a date gives `out` its year even when it is no registration
// date (a day past its month's end).
bool read_date(const std::string& text, DateTime& out) {
    if (const auto read = read_date_text(text.c_str(), kVariantDateText)) out = *read;
    return read_date_text(text.c_str(), kRegistrationDateText).has_value();
}

// The number the date's rule gives the held reservation at `date`: its own
// while that still lies in date order among the written records (another
// clerk's later number aside), otherwise the number the date takes now.
// Nothing when the store did not answer.
std::optional<registration::NextNumber> held_number_for_date(const frm_reg_Registras& w,
                                                             const DateTime& date) {
    const std::string answer =
        Registro_numerio_max(w.Saraso_ID_l, date, 0, registration_values().mRezervuotas_ID);
    if (answer.empty()) return std::nullopt;
    return registration::next_number_from(answer, false);
}

// A new record holds a reservation of a numbered (not free-form) number.
bool holds_numbered_reservation(const registration::Record_values& record_values,
                                const registration::MainAndSub& held) {
    const auto& r = registration_values();
    return r.mRezervacija_galioja && r.mRezervuotas_ID > 0 && held.main > 0 &&
           !record_values.Laisvas_numeris_tf;
}

// The record's registration date while it is a date of the reservation's
// year; nothing otherwise.
std::optional<DateTime> reservation_year_date(frm_reg_Registras& w,
                                              const registration::Record_values& record_values) {
    DateTime date;
    if (!read_date(Datos_teksto_valymas(w.t_Data_nuo(0).Text(), false), date) ||
        date.year != record_values.Rezervacijos_metai_l)
        return std::nullopt;
    return date;
}

// Whether the number held is the one the date's rule answers: the same main
// number, or, where the rule files the date under a sub-number, any
// sub-number under that main number.
bool holds_next(const registration::MainAndSub& held, const registration::NextNumber& next) {
    if (next.has_sub == registration::NextNumber::Sub::Has) return held.sub > 0 && held.main == next.number;
    return held.sub == 0 && held.main == next.number;
}

// A failure leaves no number to save by mistake: the box is emptied.
bool number_failed(frm_reg_Registras& w, registration::Record_values& record_values, bool supply,
                   int message) {
    record_values.Maksimalus_numeris_t.clear();
    record_values.Iraso_numeris_l = 0;
    record_values.Indeksiukas_l = 0;
    run_step("Numerio_nustatymas: failed", [&] {
        if (supply)
            w.t_Laisvas_indeksas.Text("");
        else
            w.t_Iraso_numeris.Text("");
    });
    // A number the store failed to give is no fault of the clerk's:
    // the store's failure was told already.
    record_values.Numeris_neduotas_tf = store_failure_told();
    if (message > 0 && !record_values.Numeris_neduotas_tf) Klaidos_pranesimas(message);
    return false;
}

// The registration date's text, cleaned in its box.
std::string cleaned_date_text(frm_reg_Registras& w) {
    std::string data_t = w.t_Data_nuo(0).Text();
    run_step("Numerio_nustatymas: date", [&] {
        const std::string normalised = Datos_teksto_valymas(data_t, false);
        if (normalised != data_t) w.t_Data_nuo(0).Text(normalised);
        data_t = normalised;
    });
    return data_t;
}

// The sequential number for the date: the one a new record's reservation
// holds, else the next one the store answers. Nothing when it is to be shown
// and reserved; else the step's answer (a held number shown, an edited
// record kept as it is, or a failure).
std::optional<bool> number_for_date(frm_reg_Registras& w, registration::Record_values& record_values,
                                    bool supply, bool dated, const DateTime& date,
                                    std::int32_t Redaguojamas_indeksas_l) {
    const auto& r = registration_values();
    // A new record keeps the number its reservation holds.
    const registration::MainAndSub held = registration::main_and_sub(record_values.Rezervuotas_numeris_t);
    if (record_values.Naujas_irasas_tf && r.mRezervacija_galioja && held.main > 0) {
        // A sub-number the clerk ticked under the number held stays: the
        // save files the record under it, with the reservation's ID.
        const bool savas = held.sub == 0 && w.Yra_indeksiukas_tf && record_values.Indeksiukas_l >= 1 &&
                           w.Rodomas_numeris().main == held.main;
        record_values.Iraso_numeris_l = held.main;
        if (!savas) record_values.Indeksiukas_l = held.sub;
        w.Yra_indeksiukas_tf = record_values.Indeksiukas_l > 0;
        w.Numerio_rodymas(record_values.Iraso_numeris_l, record_values.Indeksiukas_l);
        return true;
    }
    if (!dated) return number_failed(w, record_values, supply, kTuscia_data);
    // An edited record is named, so that it keeps its number while that
    // still fits the date.
    const std::int32_t redaguojamas =
        record_values.Redagavimas_tf && !record_values.Naujas_irasas_tf ? record_values.Redaguojamo_ID_l : 0;
    // Re-dated into a year other than the one chosen, it keeps its number:
    // the save refuses that date, and a number of that year is no news.
    const std::int32_t pasirinkti = leading_number(w.Pasirinkti_metai_t);
    if (redaguojamas > 0 && !supply && pasirinkti > 0 && pasirinkti != date.year) return true;
    record_values.Maksimalus_numeris_t =
        Registro_numerio_max(w.Saraso_ID_l, date, Redaguojamas_indeksas_l, redaguojamas);
    // The store always answers a number; nothing means the call failed.
    if (record_values.Maksimalus_numeris_t.empty())
        return number_failed(w, record_values, supply, kTuscias_numeris);
    const registration::NextNumber next =
        registration::next_number_from(record_values.Maksimalus_numeris_t, supply);
    if (next.refused) {
        ui::MsgBox(Pranesimas(kTuscias_numeris), ui::Buttons::Ok, ui::Icon::Information);
        w.Yra_indeksiukas_tf = true;
        return number_failed(w, record_values, supply, 0);
    }
    record_values.Iraso_numeris_l = next.number;
    record_values.Indeksiukas_l = next.sub;
    if (next.has_sub != registration::NextNumber::Sub::Unchanged)
        w.Yra_indeksiukas_tf = next.has_sub == registration::NextNumber::Sub::Has;
    return std::nullopt;
}

// The reservation of a new record's shown number; the number the store holds
// for it is shown in its place.
bool reserve_shown_number(frm_reg_Registras& w, registration::Record_values& record_values, bool supply,
                          bool dated, const DateTime& date) {
    auto& m = module_values();
    auto& r = registration_values();
    // Nor a date outside the year chosen in b_Metai: the save refuses such a
    // date, and a number held in its year would only become a hole there.
    const std::int32_t metai_pasirinkti = leading_number(w.Pasirinkti_metai_t);
    if (!supply && dated && metai_pasirinkti > 0 && metai_pasirinkti != date.year &&
        !w.Naujieji_metai(date.year))
        return true;
    const std::string numeris = w.Numerio_formavimas(false);
    const std::optional<DateTime> metai = supply || !dated ? std::nullopt : std::optional<DateTime>(date);
    r.mRezervuotas_ID =
        Registro_rezervacija(0, w.Saraso_ID_l, m.mModifikatorius, m.mImones_ID, numeris, supply, metai);
    if (r.mRezervuotas_ID <= 0) {
        // No record ID is held: a later save must not take ID 0 for one.
        r.mRezervacija_galioja = false;
        r.mRezervuotas_ID = 0;
        record_values.Rezervuotas_numeris_t.clear();
        return number_failed(w, record_values, supply, kTuscias_numeris);
    }
    record_values.Rezervuotas_numeris_t = Registro_rezervacijos_numeris(r.mRezervuotas_ID);
    record_values.Rezervacijos_metai_l = metai ? metai->year : (supply ? 0 : settings::today().year);
    // Another user reserved this number first: the store holds the next free one.
    const registration::MainAndSub held = registration::main_and_sub(record_values.Rezervuotas_numeris_t);
    const bool numbered = supply || !record_values.Laisvas_numeris_tf;
    if (numbered && held.main > 0 &&
        (held.main != record_values.Iraso_numeris_l || held.sub != record_values.Indeksiukas_l)) {
        record_values.Iraso_numeris_l = held.main;
        record_values.Indeksiukas_l = held.sub;
        w.Yra_indeksiukas_tf = held.sub > 0;
        w.Numerio_rodymas(record_values.Iraso_numeris_l, record_values.Indeksiukas_l);
    }
    return true;
}

// A new record dated before others whose reservation holds a number out of
// date order (a record dated later holds the last number where it would
// file) is told so once the number is shown, as an edit re-dated is. Only a
// sub-number or a date before today can be out of order: a record dated
// today takes the number after the last.
void tell_number_out_of_order(frm_reg_Registras& w, const registration::Record_values& record_values) {
    const registration::MainAndSub held = registration::main_and_sub(record_values.Rezervuotas_numeris_t);
    if (!holds_numbered_reservation(record_values, held) ||
        module_values().mRegistro_tipas == registration::kTiekimo_sutartys)
        return;
    const std::optional<DateTime> date = reservation_year_date(w, record_values);
    if (!date || (held.sub == 0 && !(*date < settings::today()))) return;
    if (Registro_numerio_tvarka(w.Saraso_ID_l, *date, registration_values().mRezervuotas_ID) != 0) return;
    ui::MsgBox(kNera_numerio_pagal_data + w.Numerio_formavimas(true), ui::Buttons::Ok, ui::Icon::Information);
}

}  // namespace

bool frm_reg_Registras::Numerio_nustatymas(bool Be_rezervacijos_tf, std::int32_t Redaguojamas_indeksas_l) {
    const bool supply = module_values().mRegistro_tipas == registration::kTiekimo_sutartys;
    const std::string data_t = cleaned_date_text(*this);
    // The registration date: the number and its reservation belong to its year.
    DateTime date = settings::today();
    const bool dated = supply || read_date(data_t, date);

    if (record_values.Laisvas_numeris_tf && !supply) {
        record_values.Iraso_numeris_l = 0;
        record_values.Indeksiukas_l = 0;
    } else if (const std::optional<bool> answered =
                   number_for_date(*this, record_values, supply, dated, date, Redaguojamas_indeksas_l)) {
        return *answered;
    }
    const registration::MainAndSub rodytas = Rodomas_numeris();
    Numerio_rodymas(record_values.Iraso_numeris_l, record_values.Indeksiukas_l);
    if (record_values.Redagavimas_tf && !record_values.Naujas_irasas_tf)
        Numerio_pakeitimo_pranesimas(rodytas);

    // Only a new record holds a number: a reservation taken in view mode
    // (the free-form box unticked there) would be held for nothing.
    if (Be_rezervacijos_tf || registration_values().mRezervacija_galioja || !record_values.Naujas_irasas_tf)
        return true;
    return reserve_shown_number(*this, record_values, supply, dated, date);
}

// The number the controls show: the number box and, while "/" is ticked, the
// sub-number box.
registration::MainAndSub frm_reg_Registras::Rodomas_numeris() {
    registration::MainAndSub shown;
    shown.main = leading_number(t_Iraso_numeris.Text());
    shown.sub = v_Indeksiukas.Value() == ui::vbChecked ? leading_number(t_Indeksiukas.Text()) : 0;
    return shown;
}

// The sequential number the edited record was shown with; main 0 when it had
// none (free form, or no number at all).
registration::MainAndSub frm_reg_Registras::Irasytas_numeris() {
    if (record_values.Rodyti_pozymiai_l != 0 || record_values.Rodytas_numeris_t.empty()) return {};
    return registration::main_and_sub(registration::Tekstas_po_bruksnelio(record_values.Rodytas_numeris_t));
}

// An edited record whose date no longer fits its number takes another one:
// the clerk is told of it before the save. A number that comes back to the
// record's own, or stays as it was shown, needs no word.
void frm_reg_Registras::Numerio_pakeitimo_pranesimas(const registration::MainAndSub& Buves) {
    const registration::MainAndSub savas = Irasytas_numeris();
    const auto same = [&](const registration::MainAndSub& n) {
        return n.main == record_values.Iraso_numeris_l && n.sub == record_values.Indeksiukas_l;
    };
    if (savas.main <= 0 || same(savas) || same(Buves)) return;
    ui::MsgBox(kNaujas_numeris + Numerio_formavimas(true), ui::Buttons::Ok, ui::Icon::Information);
}

// "Laisva forma" ticked on an edited record: the number it showed, and on
// which date, so that unticking the box again gives it back.
void frm_reg_Registras::Laisvos_formos_atsiminimas() {
    const registration::MainAndSub rodytas = Rodomas_numeris();
    record_values.Numeris_pries_laisva_l = rodytas.main;
    record_values.Indeksiukas_pries_laisva_l = rodytas.sub;
    record_values.Data_pries_laisva_t = t_Data_nuo(0).Text();
}

// The number remembered when "Laisva forma" was ticked, while the date is the
// one it was shown on; false when there is none to give back.
bool frm_reg_Registras::Laisvos_formos_grazinimas() {
    if (record_values.Numeris_pries_laisva_l <= 0 ||
        record_values.Data_pries_laisva_t != t_Data_nuo(0).Text())
        return false;
    record_values.Iraso_numeris_l = record_values.Numeris_pries_laisva_l;
    record_values.Indeksiukas_l = record_values.Indeksiukas_pries_laisva_l;
    Yra_indeksiukas_tf = record_values.Indeksiukas_l > 0;
    return true;
}

// "/" ticked on an edited record: its own sub-number under its own number,
// else the next free one under the number shown; on a new record the next
// free one under the number shown (its reservation, holding that number,
// does not count). False, with the reason shown, when there is none (no
// number, a date that is none, one character used up, a failed look-up).
bool frm_reg_Registras::Laisvo_indeksiuko_parinkimas() {
    const std::int32_t numeris = leading_number(t_Iraso_numeris.Text());
    const registration::MainAndSub savas =
        record_values.Naujas_irasas_tf ? registration::MainAndSub{} : Irasytas_numeris();
    if (savas.main > 0 && savas.main == numeris && savas.sub >= 1) {
        record_values.Indeksiukas_l = savas.sub;
        return true;
    }
    if (numeris <= 0) return Tuscias_numeris();
    DateTime date;
    if (!read_date(Datos_teksto_valymas(t_Data_nuo(0).Text(), false), date)) {
        Klaidos_pranesimas(kTuscia_data);
        return false;
    }
    const std::int32_t kitas = record_values.Naujas_irasas_tf ? registration_values().mRezervuotas_ID
                                                              : record_values.Redaguojamo_ID_l;
    const std::int32_t didziausias = Registro_indeksiuko_max(Saraso_ID_l, date, numeris, kitas);
    if (didziausias < 0) {
        if (!store_failure_told()) Klaidos_pranesimas(kTuscias_numeris);
        return false;
    }
    if (didziausias >= kDidziausias_indeksiukas) {
        ui::MsgBox(kNera_indeksiuko, ui::Buttons::Ok, ui::Icon::Exclamation);
        return false;
    }
    record_values.Indeksiukas_l = didziausias + 1;
    return true;
}

// Whether the number a new record holds still fits its registration date: the
// same year's numbering, and a main number while the date files at the end of
// the year (a sub-number under the same main number while it files in after
// an earlier record). Giving a fitting number back and taking the next one
// would leave it a hole whenever another user took a number meanwhile.
bool frm_reg_Registras::Rezervacija_tinka() {
    const registration::MainAndSub held = registration::main_and_sub(record_values.Rezervuotas_numeris_t);
    if (!holds_numbered_reservation(record_values, held)) return false;
    if (module_values().mRegistro_tipas == registration::kTiekimo_sutartys) return true;
    const std::optional<DateTime> date = reservation_year_date(*this, record_values);
    if (!date) return false;
    const std::optional<registration::NextNumber> next = held_number_for_date(*this, *date);
    return next && holds_next(held, *next);
}

// At the save: the number held since "Naujas" lies in date order no longer
// when meanwhile another clerk saved, or an import wrote, a record dated
// earlier under a higher number. The record is then saved under the number
// its date takes now, with the reservation's own ID (files and a contract
// may hang on it already), and the clerk is told. A date changed since was
// checked when it changed.
bool frm_reg_Registras::Rezervuoto_numerio_patikra() {
    const registration::MainAndSub held = registration::main_and_sub(record_values.Rezervuotas_numeris_t);
    if (!holds_numbered_reservation(record_values, held) ||
        module_values().mRegistro_tipas == registration::kTiekimo_sutartys)
        return false;
    const std::optional<DateTime> date = reservation_year_date(*this, record_values);
    if (!date) return false;
    const std::optional<registration::NextNumber> next = held_number_for_date(*this, *date);
    if (!next || next->refused || holds_next(held, *next)) return false;
    const std::string buves = Numerio_formavimas(true);
    const bool has_sub = next->has_sub == registration::NextNumber::Sub::Has;
    record_values.Iraso_numeris_l = next->number;
    record_values.Indeksiukas_l = has_sub ? next->sub : 0;
    record_values.Rezervuotas_numeris_t =
        std::to_string(next->number) + (has_sub ? "/" + std::to_string(next->sub) : std::string());
    Yra_indeksiukas_tf = has_sub;
    Numerio_rodymas(record_values.Iraso_numeris_l, record_values.Indeksiukas_l);
    ui::MsgBox(kNumeris_nebetelpa_pradzia + buves + kNumeris_nebetelpa_pabaiga + Numerio_formavimas(true),
               ui::Buttons::Ok, ui::Icon::Information);
    return true;
}

// A held reservation that does not fit the date: one of another year is set
// aside (in place of any set aside before), one of the date's year is given
// back; a reservation set aside for the date's year is taken up again while it
// fits. Leaves no reservation held unless the one taken up fits.
void frm_reg_Registras::Rezervacijos_keitimas() {
    auto& r = registration_values();
    DateTime date;
    const bool dated = read_date(Datos_teksto_valymas(t_Data_nuo(0).Text(), false), date) &&
                       module_values().mRegistro_tipas != registration::kTiekimo_sutartys;
    const bool held = r.mRezervacija_galioja && r.mRezervuotas_ID > 0;
    const auto drop_held = [&] {
        if (r.mRezervuotas_ID > 0) Registro_rezervacijos_panaikinimas(r.mRezervuotas_ID);
        r.mRezervacija_galioja = false;
        r.mRezervuotas_ID = 0;
        record_values.Rezervuotas_numeris_t.clear();
    };
    if (held && (!dated || record_values.Rezervacijos_metai_l == date.year)) drop_held();
    const bool laikoma = r.mRezervacija_galioja && r.mRezervuotas_ID > 0;
    if (!dated) return;
    if (record_values.Atideta_rezervacija_l > 0 && record_values.Atideti_metai_l == date.year) {
        // Take up the one set aside; the one held (of another year) is set aside.
        if (!laikoma) {
            r.mRezervuotas_ID = 0;
            record_values.Rezervuotas_numeris_t.clear();
        }
        std::swap(r.mRezervuotas_ID, record_values.Atideta_rezervacija_l);
        std::swap(record_values.Rezervuotas_numeris_t, record_values.Atidetas_numeris_t);
        std::swap(record_values.Rezervacijos_metai_l, record_values.Atideti_metai_l);
        r.mRezervacija_galioja = true;
        if (!Rezervacija_tinka()) drop_held();
        return;
    }
    if (!laikoma) return;
    Atidetos_rezervacijos_grazinimas();
    record_values.Atideta_rezervacija_l = r.mRezervuotas_ID;
    record_values.Atidetas_numeris_t = record_values.Rezervuotas_numeris_t;
    record_values.Atideti_metai_l = record_values.Rezervacijos_metai_l;
    r.mRezervacija_galioja = false;
    r.mRezervuotas_ID = 0;
    record_values.Rezervuotas_numeris_t.clear();
}

// Gives back the reservation set aside; the one held stays held.
void frm_reg_Registras::Atidetos_rezervacijos_grazinimas() {
    auto& r = registration_values();
    if (record_values.Atideta_rezervacija_l > 0) {
        const bool galioja = r.mRezervacija_galioja;
        Registro_rezervacijos_panaikinimas(record_values.Atideta_rezervacija_l);
        r.mRezervacija_galioja = galioja;
    }
    record_values.Atideta_rezervacija_l = 0;
    record_values.Atidetas_numeris_t.clear();
    record_values.Atideti_metai_l = 0;
}

// Outside new mode (an edited record re-dated or renumbered) the number is
// determined without a reservation: the record keeps its own ID, and its save
// takes the number for that ID. A new record keeps a reservation that still
// fits its date and gives back one that does not.
void frm_reg_Registras::Numerio_rezervacijos_atnaujinimas(std::int32_t Redaguojamas_indeksas_l) {
    // The case index the number is composed with belongs to the date's year.
    Bylu_metu_atnaujinimas();
    bool ok = false;
    if (record_values.Naujas_irasas_tf) {
        if (!Rezervacija_tinka()) Rezervacijos_keitimas();
        ok = Numerio_nustatymas(false, Redaguojamas_indeksas_l);
        if (ok) tell_number_out_of_order(*this, record_values);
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
