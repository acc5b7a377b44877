// The workbook's styles: borders, bold and alignment, each change a derived cell style.

#include "platform/office/workbook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/office/opc.h"
#include "platform/office/output.h"
#include "platform/office/sheet_values.h"
#include "platform/office/workbook_impl.h"
#include "platform/text/text.h"

namespace velmora::office {

// Every cell of the inclusive range is created if absent and gets its current style with this
// border, so other formatting is kept; cells sharing a base share one new style through
// derived_style's cache.
void Workbook::set_borders(int sheet, RangeRef range, BorderStyle style) {
    auto& s = impl_->sheet(sheet);
    // ensure_styles must come before border_id, which appends to the styles document.
    impl_->ensure_styles();
    int border = impl_->border_id(style);
    for (int row = range.first.row; row <= range.last.row; ++row)
        for (int column = range.first.column; column <= range.last.column; ++column) {
            auto c = impl_->make_cell(s, {row, column});
            // A cell without s uses style 0.
            int base = c.attribute("s").as_int(0);
            set_attribute(c, "s", std::to_string(impl_->derived_style(base, -1, border)));
        }
    s.dirty = true;
}

CellBorders Workbook::borders(int sheet, CellRef cell) const {
    auto& s = impl_->sheet(sheet);
    CellBorders out;
    auto c = impl_->find_cell(s, cell);
    // A missing cell reads as style 0; a style index with no xf returns out as constructed.
    auto xf = impl_->style_node(c ? c.attribute("s").as_int(0) : 0);
    if (!xf) return out;
    int id = xf.attribute("borderId").as_int(0), i = 0;
    pugi::xml_node border;
    // Picks the id-th border; an id past the list leaves border null, and every edge then reads
    // None.
    for (auto b :
         impl_->children(impl_->styles.document_element().child(impl_->n("borders").c_str()), "border"))
        if (i++ == id) border = b;
    auto edge = [&](const char* name, const char* alternative) {
        auto e = border.child(impl_->n(name).c_str());
        // start and end are tried when left or right is absent.
        if (!e) e = border.child(impl_->n(alternative).c_str());
        std::string_view style = e.attribute("style").value();
        for (int k = 1; k < 5; ++k)
            if (style == border_names[k]) return static_cast<BorderStyle>(k);
        // Names 1 to 4 map to their enum values; an empty style or none gives None, and any other
        // name, such as dashed, reads as Thin.
        return style.empty() || style == "none" ? BorderStyle::None : BorderStyle::Thin;
    };
    out.left = edge("left", "start");
    out.right = edge("right", "end");
    out.top = edge("top", "top");
    out.bottom = edge("bottom", "bottom");
    return out;
}


// change is bold, plain or align:<horizontal>:<vertical>; each cell gets a copy of its own style
// with the change, cached per (base, change) in formatted_styles.
void Workbook::format_range(int sheet, RangeRef range, const std::string& change) {
    Impl& w = *impl_;
    auto& s = w.sheet(sheet);
    w.ensure_styles();
    // The change made to a copy of a cell's style.
    auto apply = [&](pugi::xml_node xf) {
        if (change == "bold" || change == "plain") {
            const int id = xf.attribute("fontId").as_int(0);
            pugi::xml_node source;
            int i = 0;
            for (auto f : w.children(w.styles.document_element().child(w.n("fonts").c_str()), "font"))
                if (i++ == id) source = f;
            pugi::xml_document font;
            auto f = source ? font.append_copy(source) : font.append_child(w.n("font").c_str());
            // The b element is removed first, so bold leaves exactly one and plain leaves none.
            f.remove_child(w.n("b").c_str());
            if (change == "bold") f.prepend_child(w.n("b").c_str());
            // Each new (base, change) pair appends a fresh font copy, even when an equal font
            // already exists.
            set_attribute(xf, "fontId", std::to_string(w.append_style_item("fonts", f, "font")));
            set_attribute(xf, "applyFont", "1");
            return;
        }
        // align:center:top splits into align, center and top; an empty part, as in align::top,
        // leaves that attribute as it was.
        const auto parts = text::split(change, ":");
        auto alignment = xf.child(w.n("alignment").c_str());
        if (!alignment) alignment = xf.prepend_child(w.n("alignment").c_str());
        if (parts.size() > 1 && !parts[1].empty()) set_attribute(alignment, "horizontal", parts[1]);
        if (parts.size() > 2 && !parts[2].empty()) set_attribute(alignment, "vertical", parts[2]);
        set_attribute(xf, "applyAlignment", "1");
    };
    auto style = [&](int base) {
        const auto key = std::make_pair(base, change);
        if (auto it = w.formatted_styles.find(key); it != w.formatted_styles.end()) return it->second;
        pugi::xml_document item;
        auto xf =
            w.style_node(base) ? item.append_copy(w.style_node(base)) : item.append_child(w.n("xf").c_str());
        for (const char* a : {"numFmtId", "fontId", "fillId", "borderId"})
            if (!xf.attribute(a)) set_attribute(xf, a, "0");
        apply(xf);
        const int index = w.append_style_item("cellXfs", xf, "xf");
        w.formatted_styles[key] = index;
        return index;
    };
    for (int row = range.first.row; row <= range.last.row; ++row)
        for (int column = range.first.column; column <= range.last.column; ++column) {
            auto c = w.make_cell(s, {row, column});
            set_attribute(c, "s", std::to_string(style(c.attribute("s").as_int(0))));
        }
    s.dirty = true;
}

void Workbook::set_bold(int sheet, RangeRef range, bool bold) {
    format_range(sheet, range, bold ? "bold" : "plain");
}

// A b element without val is bold, while val 0 or false is not; a font id past the list reads as
// not bold.
bool Workbook::bold(int sheet, CellRef cell) const {
    Impl& w = *impl_;
    auto& s = w.sheet(sheet);
    auto c = w.find_cell(s, cell);
    auto xf = w.style_node(c ? c.attribute("s").as_int(0) : 0);
    const int id = xf ? xf.attribute("fontId").as_int(0) : 0;
    int i = 0;
    for (auto f : w.children(w.styles.document_element().child(w.n("fonts").c_str()), "font"))
        if (i++ == id) {
            auto b = f.child(w.n("b").c_str());
            return b && b.attribute("val").as_bool(true);
        }
    return false;
}

void Workbook::set_alignment(int sheet, RangeRef range, HorizontalAlignment horizontal,
                             VerticalAlignment vertical) {
    // Indexed by the enum value; the empty entry at 0 leaves that direction unchanged in
    // format_range.
    static constexpr const char* horizontals[] = {"", "general", "left", "center", "right"};
    static constexpr const char* verticals[] = {"", "top", "center", "bottom"};
    format_range(sheet, range,
                 std::string("align:") + horizontals[static_cast<int>(horizontal)] + ":" +
                     verticals[static_cast<int>(vertical)]);
}

std::string Workbook::horizontal_alignment(int sheet, CellRef cell) const {
    Impl& w = *impl_;
    auto& s = w.sheet(sheet);
    auto c = w.find_cell(s, cell);
    auto xf = w.style_node(c ? c.attribute("s").as_int(0) : 0);
    // Empty when the style has no alignment or no horizontal attribute.
    return xf ? xf.child(w.n("alignment").c_str()).attribute("horizontal").value() : "";
}

}  // namespace velmora::office
