// The field check before a save: the refusal rules (refusals.h) decide on
// what the clerk typed; then the kind's steps (check_steps.h) copy each entry
// control into the working row of the listing buffer (what the listing shows)
// and into Irasomos_reiksmes (what the write sends), up to the refused step,
// which shows its refusal and ends the check.

#include <optional>
#include <span>
#include <string>

#include "data/module_values.h"
#include "data/start_up.h"
#include "platform/log/log.h"
#include "platform/text/text.h"
#include "registration/records/check_steps.h"
#include "registration/records/field_checks.h"
#include "registration/records/field_steps.h"
#include "registration/records/refusals.h"
#include "registration/register_kinds.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

using namespace registration;

// Maps a step's table number to the view's table of chosen persons; kAsmenys_1 and any number not
// listed both give Asmenys_1.
Asmenu_lentele& person_table(Field_check_view& w, int table) {
    switch (table) {
        case kAsmenys_2:
            return w.Asmenys_2;
        case kPareigos:
            return w.Atostogaujanciu_pareigos;
        case kIssiuntimo_budai:
            return w.Issiuntimo_budai;
        default:
            return w.Asmenys_1;
    }
}

// Runs a kind's own step from field_steps.h. Only the steps declared with a refusal receive
// `refused`. A refusal meant for one of the others is not shown here; the caller shows it if that
// step answers true. An Own_step outside these cases answers true.
bool Savas_zingsnis(Field_check_view& w, Own_step which, const Refusal* refused) {
    switch (which) {
        case Own_step::Atostogaujantys_nurodyti:
            return Atostogaujantys_nurodyti(w, refused);
        case Own_step::Atostogu_datos:
            return Atostogu_datos(w);
        case Own_step::Rezoliucija:
            return Rezoliucija(w);
        case Own_step::Atsakingi_asmenys:
            return Atsakingi_asmenys(w);
        case Own_step::Gavejas:
            return Gavejas(w, refused);
        case Own_step::Pastabu_darbuotojai:
            return Pastabu_darbuotojai(w);
        case Own_step::Igaliotieji:
            return Igaliotieji(w, refused);
        case Own_step::Galiojimas:
            return Galiojimas(w, refused);
        case Own_step::Paskolos_numeris:
            return Paskolos_numeris(w, refused);
        case Own_step::Laisvos_formos_pozymis:
            return Laisvos_formos_pozymis(w);
        case Own_step::Nedarbingumo_pradzia:
            return Nedarbingumo_pradzia(w, refused);
        case Own_step::Nedarbingumo_pabaiga:
            return Nedarbingumo_pabaiga(w, refused);
        case Own_step::Pavaduojantis:
            return Pavaduojantis(w, refused);
    }
    return true;
}

// One step's copy; `refused`, the rules' refusal when it is this step's, is
// shown where the step used to find it: after what the step does first
// (a date completed, a number trimmed, a list looked up), before its copy.
bool Lauko_patikra(Field_check_view& w, const CheckStep& s, const Refusal* refused) {
    auto& m = module_values();
    const std::int32_t kind = m.mRegistro_tipas;
    switch (s.step) {
        case Step::Date:
        case Step::DateAnyYear:
        case Step::DateValid: {
            // The three date steps always act on the registration date box and copy into column 2,
            // whatever the step's column and option. The box is completed first, so a refusal is
            // shown over the completed text.
            ui::TextBox& box = w.controls.t_Data_nuo(0);
            Datos_irasymas(box, true);
            if (refused) return Atsisakymas(*refused);
            Laukelio_kopija(w, 2, box.Text());
            return true;
        }
        case Step::Number:
            // A refused number is shown through Tuscias_numeris rather than Atsisakymas, and its
            // answer becomes the step's result.
            if (refused) return w.Tuscias_numeris();
            Numerio_kopija(w);
            return true;
        case Step::Title:
            if (refused) return Atsisakymas(*refused);
            Laukelio_kopija(w, s.column, w.controls.t_Antraste.Text());
            return true;
        case Step::List: {
            auto* combo = control_as<ui::ComboBox>(w.controls, s.control);
            if (!combo) return true;
            if (refused && combo->Text().empty()) return Atsisakymas(*refused);  // nothing chosen
            if (!Saraso_pasirinkimo_kopija(w, *combo, s.list, s.column, s.option, true, refused))
                return false;
            // The copied value's leading number is taken as the chosen item's ID. Popularity is
            // counted only when the step names a popularity list and that ID is positive, so an
            // empty or unnumbered choice counts nothing.
            const std::int32_t id =
                leading_number(w.Irasomos_reiksmes[static_cast<std::size_t>(s.column)].to_string());
            if (s.popular > 0 && id > 0)
                run_step("Laukeliu_patikra: popularity", [&] { Importo_populiarinimas(s.popular, id); });
            return true;
        }
        case Step::Text: {
            ui::Control* control = &control_of(w.controls, s.control);
            auto* box = dynamic_cast<ui::TextBox*>(control);
            auto* combo = dynamic_cast<ui::ComboBox*>(control);
            if (!box && !combo) return true;
            std::string value = box ? box->Text() : combo->Text();
            if (s.option) {
                // Stored as the register keeps such numbers, and shown so.
                value = text::upper(text::trim(value));
                // The control is rewritten before any refusal is shown, so it keeps the changed
                // text even when the check ends at this step.
                box ? box->Text(value) : combo->Text(value);
            }
            if (refused) return Atsisakymas(*refused);
            Laukelio_kopija(w, s.column, value);
            return true;
        }
        case Step::CompletedDate: {
            auto* box = control_as<ui::TextBox>(w.controls, s.control);
            if (!box) return true;
            // Unlike the date steps, this step passes its own option to Datos_irasymas and uses
            // its own box and column.
            Datos_irasymas(*box, s.option);
            if (refused) return Atsisakymas(*refused);
            Laukelio_kopija(w, s.column, box->Text());
            return true;
        }
        case Step::Persons: {
            // In kinds other than vacation orders, the IDs from the two person tables also pass
            // through Isejusieji_islieka for this column. IDs from the other tables are copied as
            // listed.
            std::string ids = Asmenu_ID_sarasas(w, person_table(w, s.table));
            if (kind != registration::kAtostogu_isakymai && (s.table == kAsmenys_1 || s.table == kAsmenys_2))
                ids = Isejusieji_islieka(w, s.column, ids);
            if (refused) return Atsisakymas(*refused);
            // A group index below 0 marks nothing. When the group's memory for this kind holds 1,
            // the IDs gain a leading "-", so "5" becomes "-5". The refusal is shown before this
            // mark is added.
            if (s.group >= 0 &&
                w.Grupiu_atmintis[static_cast<std::size_t>(s.group)][static_cast<std::size_t>(kind)] == 1)
                ids = "-" + ids;
            Laukelio_kopija(w, s.column, ids);
            return true;
        }
        case Step::Literal:
            // Only the written values get "$$"; the listing's working row keeps what it held.
            w.Irasomos_reiksmes[static_cast<std::size_t>(s.column)] = std::string("$$");
            return true;
        case Step::NotesPersons: {
            std::string ids;
            // While v_Nera(0) is disabled the IDs stay empty; while it is ticked, an empty list
            // still passes through Isejusieji_islieka. Group 0 always decides the "-" mark. This
            // step takes no refusal, so the caller shows one meant for it.
            if (w.controls.v_Nera(0).Enabled()) {
                if (w.controls.v_Nera(0).Value() != ui::vbChecked) ids = Asmenu_ID_sarasas(w, w.Asmenys_2);
                ids = Isejusieji_islieka(w, s.column, ids);
            }
            if (w.Grupiu_atmintis[0][static_cast<std::size_t>(kind)] == 1) ids = "-" + ids;
            Laukelio_kopija(w, s.column, ids);
            return true;
        }
        case Step::Attachments:
            w.Priedu_irasymas_i_sarasa(s.column - 1, s.column2, -1);
            return true;
        case Step::Flags:
        case Step::Constant: {
            // Both step kinds write one integer into the working row's cell and into the written
            // values: the number's flags for Flags, the table's value for Constant.
            const std::int32_t value = s.step == Step::Flags ? w.Numerio_pozymiai_l : s.value;
            w.Darbines_eilutes_langelis(s.column) = value;
            w.Irasomos_reiksmes[static_cast<std::size_t>(s.column)] = value;
            return true;
        }
        case Step::Own:
            return Savas_zingsnis(w, s.own, refused);
    }
    return true;
}

}  // namespace

// The refusal is decided once, from the record as typed, before any step copies. Its Zingsnis is
// an index into this kind's step table.
bool registration::Rusies_lauku_patikra(Field_check_view& w, std::int32_t kind) {
    const std::optional<Refusal> refusal = Pirmas_atsisakymas(kind, Ivestas_irasas(w));
    const std::span<const CheckStep> steps = Rusies_zingsniai(kind);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Steps before the refused one copy normally. The refused step gets the refusal, and no
        // later step runs: either that step answers false or the check ends below.
        const Refusal* refused = refusal && refusal->Zingsnis == i ? &*refusal : nullptr;
        if (!Lauko_patikra(w, steps[i], refused)) return false;
        // A step can answer true despite its refusal, for example when its control is missing or
        // it takes no refusal. The check still ends here with the refusal shown.
        if (refused) {
            // The controls said otherwise than what was read of them.
            log::error("Laukeliu_patikra: step " + std::to_string(i) + " passed its refusal");
            return Atsisakymas(*refused);
        }
    }
    return true;
}

}  // namespace velmora
