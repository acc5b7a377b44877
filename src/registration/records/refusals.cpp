#include "registration/records/refusals.h"

#include <span>

#include "common/contract_texts.h"
#include "common/date_arithmetic.h"
#include "common/date_texts.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "platform/com/variant.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"
#include "registration/kind_numbers.h"
#include "registration/records/check_steps.h"
#include "registration/window_helpers.h"

namespace velmora::registration {

namespace {

using E = Entry_control;
using Rule = std::optional<Refusal>;

Rule refuse(E field, int message) {
    return Refusal{.Laukas = field, .Pranesimas = message};
}
Rule refuse(E field, const char* text) {
    return Refusal{.Laukas = field, .Tekstas = text};
}

// A date as the window completes it: an empty one today when `today`.
Datos_tikrinimo_rezultatas completed(const std::string& typed, bool today) {
    return Datos_tikrinimas_be_pranesimo(typed, false, today);
}

// The registration date: completed (empty: today); 10 when empty or, with
// `valid`, no real date; 134 when its year is not the year chosen (an empty
// year passes with `any_year`), unless a series runs into the New Year.
Rule registration_date(const Typed_entry& t, bool any_year, bool valid) {
    const Datos_tikrinimo_rezultatas d = completed(t.t_Data_nuo_0, true);
    if (d.Klaida >= 0) return refuse(E::t_Data_nuo_0, d.Klaida);
    if (d.Tekstas.empty() || (valid && !date_of_text(d.Tekstas)))
        return refuse(E::t_Data_nuo_0, kTuscia_data);
    const std::string metai = text::trim(t.b_Metai);
    if (any_year && metai.empty()) return {};
    double year = 0;
    const std::int32_t datos_metai = leading_number(text::left(d.Tekstas, 4));
    const bool naujieji = t.Naujieji_metai && datos_metai == settings::today().year;
    if ((!parse_number(metai, year) || datos_metai != year) && !naujieji)
        return refuse(E::t_Data_nuo_0, kKiti_metai);
    return {};
}

// The record number, one rule for every kind: empty or zero, or in free form
// no text at all, which would register the record under no number (a zero
// would file it as "10-000", a number the numbering never gives). `free_form`
// is the kind's own mark of a free-form number.
Rule record_number(const Typed_entry& t, bool free_form) {
    if (free_form) {
        if (text::trim(t.t_Laisvas_indeksas).empty()) return refuse(E::t_Laisvas_indeksas, kTuscias_numeris);
    } else if (leading_number(text::trim(t.t_Iraso_numeris)) == 0) {
        return refuse(E::t_Iraso_numeris, kTuscias_numeris);
    }
    return {};
}

// A text typed into a list's combo that names no item: an employee list
// takes none (its people are registered elsewhere); other lists register it.
bool no_such_item(const Typed_choice& c, std::int32_t list) {
    return list == kDarbuotoju_sarasas && !c.Sarase && !text::trim(c.Tekstas).empty();
}

// A completed date box: its own fault, then `message` (if any) when empty.
Rule date_box(E field, const std::string& typed, bool today, int message) {
    const Datos_tikrinimo_rezultatas d = completed(typed, today);
    if (d.Klaida >= 0) return refuse(field, d.Klaida);
    if (message >= 0 && d.Tekstas.empty()) return refuse(field, message);
    return {};
}

Rule own_step(const Typed_entry& t, Own_step which) {
    switch (which) {
        case Own_step::Atostogaujantys_nurodyti:
            // The caption of an emptied picker is a blank, and its list one nobody.
            if (text::trim(t.v_Atostogaujantis).empty() || !t.Atostogaujantys)
                return refuse(E::v_Atostogaujantis, kNenurodyta_kas_atostogaus);
            return {};
        case Own_step::Gavejas:
            if (t.b_Imone_8_keiciamas && t.v_Darbuotojas && no_such_item(t.b_Imone_8, kDarbuotoju_sarasas))
                return refuse(E::b_Imone_8, kNepasirinktas_darbuotojas);
            return {};
        case Own_step::Igaliotieji:
            if (!t.Igaliotieji) return refuse(E::m_Igaliotas, savi_pranesimai::kNenurodytas_igaliotinis);
            return {};
        case Own_step::Galiojimas:
            // A validity nobody typed is refused, not made today's date.
            return t.v_Data ? date_box(E::t_Data_iki_32, t.t_Data_iki_32, false, kTuscia_data) : Rule{};
        case Own_step::Paskolos_numeris:
            return record_number(t, t.v_Laisva_forma);
        case Own_step::Nedarbingumo_pradzia: {
            if (Rule r = date_box(E::t_Data_nuo_40, t.t_Data_nuo_40, true, kTuscia_data)) return r;
            const auto pradzia =
                date_of_text(Datos_teksto_valymas(completed(t.t_Data_nuo_40, true).Tekstas, false));
            const auto registruota =
                date_of_text(Datos_teksto_valymas(completed(t.t_Data_nuo_0, true).Tekstas, false));
            if (pradzia && registruota && *pradzia > *registruota)
                return refuse(E::t_Data_nuo_40, kDatos_pries_nedarbinguma);
            return {};
        }
        case Own_step::Nedarbingumo_pabaiga:
            if (later_day(completed(t.t_Data_nuo_40, true).Tekstas,
                          completed(t.t_Data_iki_40, false).Tekstas))
                return refuse(E::t_Data_iki_40, savi_pranesimai::kNedarbingumo_pabaiga_pries_pradzia);
            return {};
        case Own_step::Pavaduojantis:
            if (t.b_Darbuotojas_1.Tekstas.empty()) return {};
            if (no_such_item(t.b_Darbuotojas_1, kDarbuotoju_sarasas))
                return refuse(E::b_Darbuotojas_1, kNepasirinktas_darbuotojas);
            if (t.b_Darbuotojas_1.ID > 0 && t.b_Darbuotojas_1.ID == t.b_Darbuotojas_0.ID)
                return refuse(E::b_Darbuotojas_1, kTas_pats_asmuo);
            return {};
        case Own_step::Atostogu_datos:  // checked with the clerk by the window
        case Own_step::Rezoliucija:
        case Own_step::Atsakingi_asmenys:
        case Own_step::Pastabu_darbuotojai:
        case Own_step::Laisvos_formos_pozymis:
            return {};
    }
    return {};
}

Rule contract_rule(const Typed_entry& t, Sutarties_taisykle rule) {
    switch (rule) {
        case kSutarties_data:
            return registration_date(t, false, false);
        case kSutarties_numeris:
            return record_number(t, t.Laisvas_numeris);
        case kSutarties_darbuotojas:
            return t.b_Darbuotojas_2.empty() ? refuse(E::b_Darbuotojas_2, kNepasirinktas_darbuotojas)
                                             : Rule{};
        case kPakeitimo_priezastis:
            // The change's date as typed: a reason goes with any text there.
            if (!t.t_Data_1.empty() && t.t_Antraste.empty())
                return refuse(E::t_Antraste, kDS_pakeitimo_priezastis);
            return {};
        case kPakeitimo_data:
            return date_box(E::t_Data_1, t.t_Data_1, false, t.t_Antraste.empty() ? -1 : kDS_pakeitimo_data);
        case kSutarties_tipas:
            return t.b_Pastabos.Tekstas.empty() ? refuse(E::b_Pastabos, kDS_tipas) : Rule{};
        case kSutarties_pabaiga:
            if (earlier_date(t.t_Data_iki_60, t.t_Data_60))
                return refuse(E::t_Data_iki_60, kDS_pabaiga_pries_pradzia);
            return {};
    }
    return {};
}

Rule step_rule(const Typed_entry& t, const CheckStep& s) {
    switch (s.step) {
        case Step::Date:
        case Step::DateAnyYear:
        case Step::DateValid:
            return registration_date(t, s.step == Step::DateAnyYear, s.step == Step::DateValid);
        case Step::Number:
            return record_number(t, t.Laisvas_numeris);
        case Step::Title:
            return t.t_Antraste.empty() ? refuse(E::t_Antraste, kTuscia_antraste) : Rule{};
        case Step::List: {
            const Typed_choice& c = t.*s.choice;
            if (s.message >= 0 && c.Tekstas.empty()) return refuse(s.control, s.message);
            if (no_such_item(c, s.list)) return refuse(s.control, kNepasirinktas_darbuotojas);
            return {};
        }
        case Step::Text: {
            // Stored as the register keeps such numbers: trimmed, in upper case.
            const std::string value = s.option ? text::trim(t.*s.typed) : t.*s.typed;
            return s.message >= 0 && value.empty() ? refuse(s.control, s.message) : Rule{};
        }
        case Step::CompletedDate:
            return date_box(s.control, t.*s.typed, s.option, s.message);
        case Step::Persons:
            return s.nobody && !(t.*s.named) ? refuse(s.control, s.nobody) : Rule{};
        case Step::Own:
            return own_step(t, s.own);
        case Step::Literal:
        case Step::NotesPersons:
        case Step::Attachments:
        case Step::Flags:
        case Step::Constant:
            return {};
    }
    return {};
}

}  // namespace

std::optional<Refusal> Pirmas_atsisakymas(std::int32_t kind, const Typed_entry& typed) {
    if (kind == kDarbo_sutartys) {
        for (std::size_t i = kSutarties_data; i <= kSutarties_pabaiga; ++i) {
            if (Rule r = contract_rule(typed, static_cast<Sutarties_taisykle>(i))) {
                r->Zingsnis = i;
                return r;
            }
        }
        return {};
    }
    const std::span<const CheckStep> steps = Rusies_zingsniai(kind);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (Rule r = step_rule(typed, steps[i])) {
            r->Zingsnis = i;
            return r;
        }
    }
    return {};
}

std::optional<Refusal> Savo_taisykles_atsisakymas(Own_step rule, const Typed_entry& typed) {
    return own_step(typed, rule);
}

std::string Atsisakymo_tekstas(const Refusal& refusal) {
    return refusal.Pranesimas >= 0 ? Pranesimas(refusal.Pranesimas) : refusal.Tekstas;
}

}  // namespace velmora::registration
