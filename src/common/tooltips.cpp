#include "common/tooltips.h"

#include <cmath>
#include <string>

#include "platform/text/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/metrics.h"
#include "platform/ui/text_box.h"

namespace velmora {

namespace {

// The room a text box leaves its text, in twips: its 3-D look and its single
// border each take 30.
int text_box_margin(const ui::TextBox& t) {
    return (t.Appearance() == 1 ? 30 : 0) + (t.BorderStyle() == 1 ? 30 : 0);
}

// The list view's cell under the pointer: its column, or null when the pointer
// is past the last column.
const ui::ColumnHeader* column_at(const ui::ListView& lv, double position) {
    double sum = 0;
    const auto& columns = lv.ColumnHeaders();
    for (int c = 1; c <= columns.Count(); ++c) {
        sum = std::nearbyint(sum + columns.Item(c).Width());  // halves to even
        if (sum >= position) return &columns.Item(c);
    }
    return nullptr;
}

}  // namespace

ui::Form* Valdiklio_forma(ui::Control& Valdiklis) {
    return &Valdiklis.Parent();
}

void Patarimo_rodymas(ui::Control& Valdiklis, float X, float Y, bool Praleisti_tf, bool Palikti_zyme_tf) {
    if (Praleisti_tf) return;
    auto* box = dynamic_cast<ui::TextBox*>(&Valdiklis);
    auto* combo = dynamic_cast<ui::ComboBox*>(&Valdiklis);
    auto* list = dynamic_cast<ui::ListView*>(&Valdiklis);
    if (!box && !combo && !list) return;
    try {
        if (list && !Palikti_zyme_tf) list->Tag("");
        if (!Valdiklis.ToolTipText().empty()) Valdiklis.ToolTipText("");
        ui::Form* forma = Valdiklio_forma(Valdiklis);
        if (!forma) return;
        const double twips_per_pixel = ui::TwipsPerPixelX();
        const auto cut_off = [&](const std::string& text, double room_px) {
            return forma->ScaleX(forma->TextWidth(text)) >= room_px;
        };
        const auto show = [&](const std::string& text) {
            if (!text::equal_nocase(Valdiklis.ToolTipText(), text)) Valdiklis.ToolTipText(text);
        };

        if (box) {
            const double room = forma->ScaleX(box->Width()) - text_box_margin(*box) / twips_per_pixel;
            if (cut_off(box->Text(), room)) show(box->Text());
            return;
        }
        if (combo) {
            const double room =
                forma->ScaleX(combo->Width()) - 30 / twips_per_pixel - combo->drop_down_button_width_px();
            if (cut_off(combo->Text(), room)) show(combo->Text());
            return;
        }

        const ui::ListItem* row = list->HitTest(X, Y);
        if (!row) return;
        const ui::ColumnHeader* column = column_at(*list, X + list->scroll_position_px() * twips_per_pixel);
        if (!column || column->Width() <= 0) return;
        const std::string text = column->Index() == 1 ? row->Text() : row->SubItems(column->Index() - 1);
        const bool blank = text::trim(text).empty();
        if (!blank && cut_off(text, forma->ScaleX(column->Width()) - 14)) show(text);
        if (!Palikti_zyme_tf)
            list->Tag(!blank && !text::trim(column->Key()).empty() ? column->Key() + "|" + text
                                                                   : std::string());
    } catch (const std::exception&) {
        // Whatever fails here leaves the tip as it stands: a tip is never worth a failure.
    }
}

}  // namespace velmora
