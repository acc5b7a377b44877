// The window's layout per register kind, and the boxes that switch the parts
// of the record number on and off.

#include <string>

#include "common/combo_list_helpers.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// Company IDs compared with mImones_ID. Under company 2 a kind uses its own free-form number text;
// under company 1 kind 8's recipient caption is styled as a link.
constexpr std::int32_t kImone_1 = 1, kImone_2 = 2;

// Only vbChecked counts as ticked; any other Value reads as unticked.
bool ticked(const ui::CheckBox& box) {
    return box.Value() == ui::vbChecked;
}

void move_to(ui::Control& c, registration::Place p) {
    c.Move(p.left, p.top);
}

// Bold and underline are switched together. Passing false clears both, so a caption that one kind
// styled as a link is plain again for another.
void link_style(ui::Control& c, bool link) {
    c.FontBold(link);
    c.FontUnderline(link);
}

}  // namespace

// Runs with the event block set (the register switch), so that the number
// boxes' Clicks neither work out a number nor move the focus.
void frm_reg_Registras::Registro_formos_isdestymas() {
    using registration::NumberForm;
    const auto& m = module_values();
    const bool filtras = registration_values().mFiltras;
    const std::int32_t k = m.mRegistro_tipas;

    // The filter controls follow mFiltras for every value of the kind, before the kind is even
    // looked up.
    run_step("layout: filter controls", [&] {
        v_Iki.Visible(filtras);
        f_Data_iki(0).Visible(filtras);
        b_Registro_periodas.Visible(filtras);
    });
    const registration::KindLayout* l = registration::layout_of(k);
    run_step("layout: kind frames", [&] {
        // -1 matches no frame index, so a value with no row hides every kind frame. Each frame is
        // moved to the shared left edge and its own top on every call.
        const int own = l ? registration::kind_frame_of(k) : -1;
        for (const registration::KindFrame& f : registration::kind_frames()) {
            f_Priedas(f.index).Move(registration::kKind_frame_left, f.top);
            f_Priedas(f.index).Visible(f.index == own);
        }
    });
    // A value with no row stops here and leaves the rest of the window as the previous kind set
    // it.
    if (!l) return;

    run_step("layout: number form", [&] {
        // Ticked and unticked, so that the structured number is shown first.
        v_Laisva_forma.Value(ui::vbChecked);
        v_Laisva_forma.Value(ui::vbUnchecked);
        // RegisterNumber (kinds 7 and 8) starts the free-form text with the register's number, for
        // example Registru_numeriai_l[7] for kind 7. EmptyDisabled (kind 32) leaves the text
        // empty.
        if (l->number == NumberForm::RegisterNumber) {
            v_Laisva_forma.Value(ui::vbChecked);
            t_Laisvas_indeksas.Text(std::to_string(Registru_numeriai_l[k]));
        } else if (l->number == NumberForm::EmptyDisabled) {
            v_Laisva_forma.Value(ui::vbChecked);
            t_Laisvas_indeksas.Text("");
        }
        // Overrides the number form under company 2, so kind 39 shows "39-PS/" in free form. The
        // text is set before the box is ticked.
        if (l->company2_number && m.mImones_ID == kImone_2) {
            t_Laisvas_indeksas.Text(l->company2_number);
            v_Laisva_forma.Value(ui::vbChecked);
        }
        // Only kind 32's EmptyDisabled form locks the box.
        v_Laisva_forma.Enabled(l->number != NumberForm::EmptyDisabled);
    });

    run_step("layout: title", [&] {
        // A Hidden title hides only the frame, and both title fields keep their visibility. List
        // and Typed each show one field and empty and hide the other.
        f_Antraste.Visible(l->title != registration::Title::Hidden);
        if (l->title == registration::Title::List) {
            b_Antraste.Visible(true);
            t_Antraste.Text("");
            t_Antraste.Visible(false);
            link_style(f_Antraste, true);  // the caption opens the list's editor
        } else if (l->title == registration::Title::Typed) {
            t_Antraste.Visible(true);
            b_Antraste.Text("");
            b_Antraste.Visible(false);
            link_style(f_Antraste, false);
        }
    });

    run_step("layout: frames", [&] {
        // b_Pastabos takes the row's width: 6060 for kind 60, 9050 otherwise. The frame narrows to
        // 6170 beside the change date for the contract kind and is 9250 for the others.
        if (l->notes == registration::Notes::Hidden) {
            f_Pastabos.Visible(false);
            f_Pakeitimo_data.Visible(false);
        } else {
            b_Pastabos.Width(l->notes_width);
            f_Pastabos.Width(l->contract_employee ? registration::kNotes_beside_change_date
                                                  : registration::kNotes_width);
            move_to(f_Pakeitimo_data, registration::kChange_date_place);
            f_Pastabos.Visible(true);
        }
        // Frames that stand in another frame's place are moved there first and shown only for a
        // kind whose row sets their flag.
        f_Projektas(2).Visible(l->project2);
        f_Failas.Visible(true);
        move_to(f_Atostogu_datos, registration::kTitle_place);
        f_Atostogu_datos.Visible(l->vacation_dates);
        move_to(f_Nedarbingumo_datos, registration::kTitle_place);
        f_Nedarbingumo_datos.Visible(l->incapacity_dates);
        move_to(f_Projektas(8), registration::kNotes_place);
        f_Projektas(8).Visible(l->project8);
        b_Darbuotojas(2).Visible(l->contract_employee);
        t_Data(7).Visible(l->received_document);
        t_Numeris(7).Visible(l->received_document);
        f_Gaunamo_data_numeris.Visible(l->received_document || l->contract_employee);
        // The change date's visibility set here is the final one, whatever the notes branch above
        // did.
        f_Pakeitimo_data.Visible(l->contract_employee);
        m_DS_issamiau.Visible(l->contract_employee);
    });

    run_step("layout: notes", [&] {
        // People notes show m_Pastabos instead of the b_Pastabos combo. Otherwise the caption
        // becomes a link; on the People branch its style is left as it was.
        const bool people = l->notes == registration::Notes::People;
        m_Pastabos.Visible(people);
        b_Pastabos.Visible(!people);
        if (!people) link_style(f_Pastabos, true);
        v_Nera(0).Visible(l->notes_none_box);
    });

    if (l->resolution) {
        run_step("layout: resolution", [&] {
            b_Rezoliucija.Visible(true);
            v_Nera(7).Value(ui::vbChecked);  // its Click makes the resolution none
            v_Nera(7).Visible(true);
        });
    }
    // Only kind 8 sets recipient_link. The caption is a link under company 1 and plain for any
    // other company.
    if (l->recipient_link)
        run_step("layout: recipient", [&] { link_style(f_Imone(8), m.mImones_ID == kImone_1); });
}

void frm_reg_Registras::v_Laisva_forma_Click() {
    const auto& m = module_values();
    const std::int32_t k = m.mRegistro_tipas;
    // The tick is stored in the record's values before any number is composed from it.
    const bool laisvas = ticked(v_Laisva_forma);
    record_values.Laisvas_numeris_tf = laisvas;

    // Bounds check on Registru_numeriai_l: a kind outside it shows "0.".
    const bool has_number = k >= 0 && k < static_cast<std::int32_t>(Registru_numeriai_l.size());
    z_Registro_numeris.Caption(std::to_string(has_number ? Registru_numeriai_l[k] : 0) + ".");
    z_Registro_numeris.Visible(!laisvas);
    // Only an existing record in edit mode, with events unblocked, remembers and restores its
    // free-form number.
    const bool redaguojamas =
        record_values.Redagavimas_tf && !record_values.Naujas_irasas_tf && !m.mBlokuoti_ivykius;
    if (laisvas && redaguojamas) Laisvos_formos_atsiminimas();
    // On such a record, unticking first tries Laisvos_formos_grazinimas and works out a new number
    // only when that returns false. Under the event block no number is worked out or shown.
    if (!laisvas && !m.mBlokuoti_ivykius && !(redaguojamas && Laisvos_formos_grazinimas()))
        Numerio_nustatymas(false, 0);
    if (!laisvas && !m.mBlokuoti_ivykius)
        Numerio_rodymas(record_values.Iraso_numeris_l, record_values.Indeksiukas_l);

    // The sequence-number parts show only in structured form, and never for kTiekimo_sutartys.
    const bool seka = !laisvas && k != registration::kTiekimo_sutartys;
    t_Laisvas_indeksas.Visible(laisvas);
    t_Iraso_numeris.Visible(seka);
    z_Numerio_bruksnelis.Visible(seka);
    z_Indekso_bruksnelis.Visible(seka);
    z_Indeksiuko_skirtukas.Visible(false);
    t_Indeksiukas.Visible(false);
    // Ticked when the sub-number is 1 or more outside free form: 2 ticks the box, and 0 leaves it
    // unticked.
    v_Indeksiukas.Value(record_values.Indeksiukas_l >= 1 && !laisvas ? ui::vbChecked : ui::vbUnchecked);
    v_Indeksiukas.Visible(seka);
    // A box left ticked raised no Click: its sub-number is shown all the same,
    // or the number would be composed without it.
    const bool indeksiukas = seka && ticked(v_Indeksiukas);
    z_Indeksiuko_skirtukas.Visible(indeksiukas);
    t_Indeksiukas.Visible(indeksiukas);

    // Case-number controls are set only for a positive kind. Without Be_bylos_tf the combo picks
    // the case ID stored for the kind in Registro_byla_l, or ID 0 when none is stored.
    if (k > 0) {
        if (!Be_bylos_tf) {
            const auto byla = Registro_byla_l.find(k);
            Parinkti_pagal_ID(b_Bylos_numeris, byla == Registro_byla_l.end() ? 0 : byla->second, true, true);
        }
        b_Bylos_numeris.Visible(ticked(v_Bylos_numeris) && k != registration::kTiekimo_sutartys);
        v_Bylos_numeris.Enabled(k != registration::kTiekimo_sutartys && Be_bylos_tf);
    }
    // The focus moves only when free form is ticked outside the event block and the field is
    // enabled.
    if (t_Laisvas_indeksas.Enabled() && laisvas && !m.mBlokuoti_ivykius) t_Laisvas_indeksas.SetFocus();
}

void frm_reg_Registras::v_Indeksiukas_Click() {
    const bool yra = ticked(v_Indeksiukas);
    // A sub-number is 1 or more: "/" ticked without one on an edited record,
    // or by the clerk on a new one, takes a free one, or is unticked again
    // when there is none. A tick from code (under the event guard) takes none.
    const bool naujas = record_values.Naujas_irasas_tf && !module_values().mBlokuoti_ivykius;
    // The sub-number rule applies to an existing record in edit mode, and to a new record only
    // outside the event guard.
    if ((record_values.Redagavimas_tf && !record_values.Naujas_irasas_tf) || naujas) {
        if (!yra) {
            record_values.Indeksiukas_l = 0;
        } else if (record_values.Indeksiukas_l < 1 && !Laisvo_indeksiuko_parinkimas()) {
            v_Indeksiukas.Value(ui::vbUnchecked);
            return;
        }
    }
    Yra_indeksiukas_tf = yra;
    // Shows the current sub-number even when the field is about to be hidden; after an untick this
    // is "0".
    t_Indeksiukas.Text(std::to_string(record_values.Indeksiukas_l));
    z_Indeksiuko_skirtukas.Visible(yra);
    t_Indeksiukas.Visible(yra);
}

void frm_reg_Registras::v_Bylos_numeris_Click() {
    // An empty combo with items shows its first item once the box is clicked; a combo with no
    // items stays blank.
    if (b_Bylos_numeris.Text().empty() && b_Bylos_numeris.ListCount() > 0) b_Bylos_numeris.ListIndex(0);
    b_Bylos_numeris.Visible(ticked(v_Bylos_numeris));
}

}  // namespace velmora
