// The frame captions and the document list's columns of a register kind.

#include <string>

#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/module_values.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// Row `row` of the caption table of `kind`; "" outside the table.
const std::string& caption_row(std::int32_t kind, int row) {
    // A static empty string lets the function return a reference for any argument outside the
    // table.
    static const std::string none;
    const auto& table = module_values().mStulpeliu_antrastes;
    // Kinds and rows outside the table's bounds give "" instead of indexing past it.
    if (kind < 0 || kind >= kRegistru_tipu_skaicius || row < 0 || row >= kStulpeliu_skaicius) return none;
    return table[kind][row];
}

std::string caption_text(const registration::Caption& c, std::int32_t kind) {
    switch (c.from) {
        case registration::Caption::From::Row:
            // An of_kind of 0 means the kind being shown, so a caption can borrow another kind's
            // row only when that kind is not 0.
            return caption_row(c.of_kind != 0 ? c.of_kind : kind, c.number);
        case registration::Caption::From::Text:
            return Pranesimas(c.number);
        case registration::Caption::From::Empty:
            break;
    }
    return "";
}

}  // namespace

void frm_reg_Registras::Laukeliu_pavadinimu_nustatymas(std::int32_t Registro_tipas_l) {
    run_step("Laukeliu_pavadinimu_nustatymas", [&] {
        // These two captions are set for every kind first, and a kind's frame captions below may
        // then replace them.
        f_Data_nuo(0).Caption("");
        f_Data_iki(0).Caption(Pranesimas(kIki));
        for (const registration::FrameCaption& fc : registration::frame_captions()) {
            if (fc.kind != Registro_tipas_l) continue;
            // A key that finds no control, or a control that is not a frame, is skipped without a
            // message.
            if (auto* frame = dynamic_cast<ui::Frame*>(control_by_key(fc.frame)))
                frame->Caption(caption_text(fc.caption, Registro_tipas_l));
        }
        Failo_remelio_antraste_t =
            caption_text(registration::file_frame_caption(Registro_tipas_l), Registro_tipas_l);
        f_Failas.Caption(Failo_remelio_antraste_t);
    });
}

void frm_reg_Registras::Saraso_stulpeliu_formavimas(std::int32_t Registro_tipas_l) {
    run_step("Saraso_stulpeliu_formavimas", [&] {
        auto& columns = lv_Sarasas.ColumnHeaders();
        columns.Clear();
        const auto widths = registration::column_widths(Registro_tipas_l);
        int c = 0;
        // Headers run from row 1 up to the first empty row; row 0 is never a header.
        for (int row = 1; row < kStulpeliu_skaicius; ++row) {
            const std::string& header = caption_row(Registro_tipas_l, row);
            if (header.empty()) break;
            ui::ColumnHeader& column = columns.Add(header);
            // A column beyond the widths list keeps its default width.
            if (static_cast<std::size_t>(c) < widths.size()) column.Width(widths[c]);
            ++c;
        }
        // For example, five headers and an offset of 2 give key column 5 + 1 - 2 = 4.
        Rakto_stulpelis_l = c + 1 - registration::key_column_offset(Registro_tipas_l);
        Stulpeliai_sukeisti_tf = registration::columns_swapped(Registro_tipas_l);
    });
}

}  // namespace velmora
