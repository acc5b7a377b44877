// The workbook's saved view: the active sheet and each sheet's selection.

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

// The saved view: workbookView's activeTab (0-based) and the sheet view's
// selection. Only the first view of each counts, as every reader shows it.
namespace velmora::office {

namespace {

// Schema order of a worksheet's leading children, given to opc::ordered_child to place sheetViews.
const std::vector<std::string> worksheet_head_order = {"sheetPr",       "dimension", "sheetViews",
                                                       "sheetFormatPr", "cols",      "sheetData"};

}  // namespace

int Workbook::active_sheet() const {
    auto root = impl_->book.document_element();
    auto view = root.child(impl_->n("bookViews").c_str()).child(impl_->n("workbookView").c_str());
    const int tab = view.attribute("activeTab").as_int(0);
    // activeTab 2 gives sheet 3; a missing attribute, or a tab outside the sheet count, gives
    // sheet 1.
    if (tab < 0 || tab >= static_cast<int>(impl_->sheets.size())) return 1;
    return tab + 1;
}

std::optional<CellRef> Workbook::active_cell(int sheet) const {
    auto& s = impl_->sheet(sheet);
    auto view =
        s.doc->document_element().child(impl_->n("sheetViews").c_str()).child(impl_->n("sheetView").c_str());
    // With frozen or split panes each pane keeps a selection; the active pane's counts.
    std::string_view active = view.child(impl_->n("pane").c_str()).attribute("activePane").value();
    // A pane or selection without its attribute means topLeft.
    if (active.empty()) active = "topLeft";
    pugi::xml_node chosen;
    for (auto sel : impl_->children(view, "selection")) {
        std::string_view p = sel.attribute("pane").value();
        if (p.empty()) p = "topLeft";
        // The first selection is the fallback when none names the active pane.
        if (!chosen) chosen = sel;
        if (p == active) {
            chosen = sel;
            break;
        }
    }
    std::string_view cell = chosen.attribute("activeCell").value();
    // No view, no selection or no activeCell gives nullopt, as does an address parse_cell rejects.
    if (cell.empty()) return std::nullopt;
    try {
        return parse_cell(cell);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void Workbook::set_active_sheet(int sheet) {
    // Only the index is checked, so a chart sheet can be made active; activeTab is stored 0-based.
    if (sheet < 1 || sheet > static_cast<int>(impl_->sheets.size()))
        throw impl_->not_found("No sheet " + std::to_string(sheet));
    auto root = impl_->book.document_element();
    auto views = opc::ordered_child(root, impl_->n("bookViews"), prefixed(impl_->x, workbook_order));
    auto view = views.child(impl_->n("workbookView").c_str());
    // Only the first workbookView is changed, or created when absent.
    if (!view) view = views.append_child(impl_->n("workbookView").c_str());
    set_attribute(view, "activeTab", std::to_string(sheet - 1));
    impl_->book_dirty = true;
}

void Workbook::set_active_cell(int sheet, CellRef cell) {
    auto& s = impl_->sheet(sheet);
    const std::string name = cell_name(cell);
    auto views = opc::ordered_child(s.doc->document_element(), impl_->n("sheetViews"),
                                    prefixed(impl_->x, worksheet_head_order));
    auto view = views.child(impl_->n("sheetView").c_str());
    if (!view) {
        view = views.append_child(impl_->n("sheetView").c_str());
        // A new sheet view is tied to workbookViewId 0.
        set_attribute(view, "workbookViewId", "0");
    }
    // One selection, on the whole sheet: panes keep their own otherwise.
    view.remove_child(impl_->n("pane").c_str());
    while (auto sel = view.child(impl_->n("selection").c_str())) view.remove_child(sel);
    auto sel = view.append_child(impl_->n("selection").c_str());
    set_attribute(sel, "activeCell", name);
    // activeCell and sqref both name the single cell, such as C5.
    set_attribute(sel, "sqref", name);
    s.dirty = true;
}

}  // namespace velmora::office
