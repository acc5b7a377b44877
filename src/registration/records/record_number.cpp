// The record number text and the number controls of f_Indeksas.

#include "common/error_box.h"
#include "common/message_numbers.h"
#include "data/executors.h"
#include "data/module_values.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// Maps a flag to the check-box values the number ticks take: true gives vbChecked, false gives
// vbUnchecked.
int tick(bool on) {
    return on ? ui::vbChecked : ui::vbUnchecked;
}

}  // namespace

// Forwards to the registration helper of the same name, so the window's callers and the free
// function yield the same text.
std::string frm_reg_Registras::Tekstas_po_bruksnelio(const std::string& Tekstas_t) {
    return registration::Tekstas_po_bruksnelio(Tekstas_t);
}

// Collects every number control into one NumberControls, has compose_number build the text, and
// leaves the composed flags in Numerio_pozymiai_l as a side effect that the write reads.
std::string frm_reg_Registras::Numerio_formavimas(bool Su_registro_numeriu_tf) {
    const std::int32_t k = module_values().mRegistro_tipas;
    registration::NumberControls c;
    // A kind outside Registru_numeriai_l, such as a negative one, gets register number 0.
    c.register_number =
        k >= 0 && k < static_cast<std::int32_t>(Registru_numeriai_l.size()) ? Registru_numeriai_l[k] : 0;
    c.with_prefix = Su_registro_numeriu_tf;
    c.supply = k == registration::kTiekimo_sutartys;
    c.free_form = record_values.Laisvas_numeris_tf;
    c.free_text = t_Laisvas_indeksas.Text();
    c.number = t_Iraso_numeris.Text();
    c.sub_shown = t_Indeksiukas.Visible();
    c.sub = t_Indeksiukas.Text();
    c.case_shown = b_Bylos_numeris.Visible();
    c.case_index = b_Bylos_numeris.Text();
    const registration::ComposedNumber composed = registration::compose_number(c);
    record_values.Numerio_pozymiai_l = composed.flags;
    // A record without case index shows its combo hidden in edit mode, which
    // would add flag 2 and make the unchanged number read as free form.
    const std::string be_registro =
        Su_registro_numeriu_tf ? registration::Tekstas_po_bruksnelio(composed.text) : composed.text;
    // Both sides are compared with the register prefix dropped, so a prefixed composition still
    // matches the bare text the record was shown with.
    if (record_values.Redagavimas_tf && !record_values.Rodytas_numeris_t.empty() &&
        be_registro == registration::Tekstas_po_bruksnelio(record_values.Rodytas_numeris_t))
        record_values.Numerio_pozymiai_l = record_values.Rodyti_pozymiai_l;
    return composed.text;
}

// Splits a stored number by its flags into the number controls; it returns text only when asked
// for the case index, and "" otherwise.
std::string frm_reg_Registras::Numerio_isskaidymas(const std::string& Numeris_t, bool Tik_bylos_indeksas_tf,
                                                   std::int32_t Numerio_pozymiai) {
    const bool supply = module_values().mRegistro_tipas == registration::kTiekimo_sutartys;
    const registration::SplitNumber parts = registration::split_number(Numeris_t, Numerio_pozymiai, supply);
    // Asking for a listed row's case index leaves the controls, and the
    // record on view, as they are.
    if (Tik_bylos_indeksas_tf) return Numeris_t.empty() ? "" : parts.case_index;
    // The shown text and flags are kept so that Numerio_formavimas can recognise an unchanged
    // number in edit mode.
    record_values.Numerio_pozymiai_l = Numerio_pozymiai;
    // Any nonzero flag value puts the window in free-form mode.
    record_values.Laisvas_numeris_tf = Numerio_pozymiai != 0;
    record_values.Rodytas_numeris_t = Numeris_t;
    record_values.Rodyti_pozymiai_l = Numerio_pozymiai;

    // An empty number clears only the boxes of the mode the flags chose.
    if (Numeris_t.empty()) {
        run_step("Numerio_isskaidymas: empty", [&] {
            if (record_values.Laisvas_numeris_tf) {
                Yra_indeksiukas_tf = false;
                t_Iraso_numeris.Text("");
                v_Indeksiukas.Value(ui::vbUnchecked);
            } else {
                t_Laisvas_indeksas.Text("");
                if (Be_bylos_tf) v_Bylos_numeris.Value(ui::vbUnchecked);
            }
        });
        return "";
    }

    run_step("Numerio_isskaidymas", [&] {
        if (record_values.Laisvas_numeris_tf) {
            t_Laisvas_indeksas.Text(parts.free_text);
        } else {
            b_Bylos_numeris.Text(parts.case_index);
            if (!parts.main.empty()) {
                // The box shows the part before the slash through three_digits, while
                // Iraso_numeris_l keeps only its main number.
                t_Iraso_numeris.Text(registration::three_digits(parts.slash_first));
            } else {
                t_Iraso_numeris.Text("");
            }
            record_values.Iraso_numeris_l = registration::main_and_sub(parts.slash_first).main;
            // A sub-number needs both a slash and a main part; without either, Indeksiukas_l
            // becomes 0 and its tick is cleared.
            Yra_indeksiukas_tf = parts.has_slash && !parts.main.empty();
            record_values.Indeksiukas_l =
                Yra_indeksiukas_tf ? registration::main_and_sub(parts.slash_second).main : 0;
            v_Indeksiukas.Value(tick(Yra_indeksiukas_tf));
        }
        v_Laisva_forma.Value(tick(record_values.Laisvas_numeris_tf));
        // This is set again outside the branch so that a free-form number also shows its case
        // index. The case tick is cleared when kBe_bylos is set or the box stays empty.
        b_Bylos_numeris.Text(parts.case_index);
        const bool be_bylos = (Numerio_pozymiai & registration::kBe_bylos) || b_Bylos_numeris.Text().empty();
        v_Bylos_numeris.Value(tick(!be_bylos));
    });
    return "";
}

// This always returns false. The empty-number message is skipped only when the store gave no
// number and its last failure has just been told.
bool frm_reg_Registras::Tuscias_numeris() {
    if (!record_values.Numeris_neduotas_tf || !tell_last_store_failure())
        Klaidos_pranesimas(kTuscias_numeris);
    return false;
}

// This marks the number as given. A supply contract shows it in the free box followed by a dot, so
// 12 becomes "12.". Otherwise a number of 0 or less leaves the number box as it was.
void frm_reg_Registras::Numerio_rodymas(std::int32_t Numeris_l, std::int32_t Indeksiukas) {
    record_values.Numeris_neduotas_tf = false;
    run_step("Numerio_rodymas", [&] {
        if (module_values().mRegistro_tipas == registration::kTiekimo_sutartys) {
            t_Laisvas_indeksas.Text(std::to_string(Numeris_l) + ".");
            return;
        }
        if (Numeris_l > 0) t_Iraso_numeris.Text(registration::three_digits(Numeris_l));
        t_Indeksiukas.Text(std::to_string(Indeksiukas));
        v_Indeksiukas.Value(tick(Indeksiukas > 0));
        t_Iraso_numeris.Visible(!record_values.Laisvas_numeris_tf);
        v_Indeksiukas.Visible(!record_values.Laisvas_numeris_tf);
    });
}

// Forwards to the registration helper with the same mode value.
std::string frm_reg_Registras::Numerio_rodinys(const std::string& Numeris_t, std::int32_t Rezimas_l) {
    return registration::Numerio_rodinys(Numeris_t, Rezimas_l);
}

}  // namespace velmora
