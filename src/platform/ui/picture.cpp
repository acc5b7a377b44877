/*
 * Renders a form, or one control, as plain text. A form gives one line per control in tab order,
 * skipping controls that are not effectively visible. Each control line starts with its key and a
 * summary for its kind, then any disabled, focus and covered-by marks. A list view follows these
 * with its header and rows on further indented lines. Every text goes through quoted, which
 * escapes quotes, backslashes and control characters so that a control's summary stays on a single
 * line.
 */
#include "platform/ui/picture.h"

#include <sstream>

#include "platform/text/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/small_controls.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolkit.h"

namespace velmora::ui {

// Example: a"b followed by a newline becomes "a\"b\n" with a literal backslash-n; other bytes,
// non-ASCII included, pass through unchanged.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

namespace {

std::string shown_text(const TextBox& t) {
    // A password box shows one mask per character counted by text::length; for example, mask "*"
    // and text "abc" give "***".
    if (t.PasswordChar().empty()) return t.Text();
    return text::repeat(t.PasswordChar(), text::length(t.Text()));
}

void list_rows(std::ostream& out, const ListView& lv) {
    const auto& columns = lv.ColumnHeaders();
    // Columns of zero or negative width are hidden but still hold data, so they are skipped in
    // both the header and the rows; the remaining cells are joined by " | ".
    const auto row_text = [&](auto cell) {
        std::string line;
        bool first = true;
        for (int c = 1; c <= columns.Count(); ++c) {
            if (columns.Item(c).Width() <= 0) continue;
            if (!first) line += " | ";
            line += cell(c);
            first = false;
        }
        return line;
    };
    // With no columns, no header line is printed and each row shows only its selection and
    // check-box marks.
    if (columns.Count() > 0) out << "\n    # " << row_text([&](int c) { return columns.Item(c).Text(); });
    for (int r = 1; r <= lv.ListItems().Count(); ++r) {
        const ListItem& item = lv.ListItems().Item(r);
        // "> " marks a selected row; two spaces keep unselected rows aligned with it.
        out << "\n    " << (item.Selected() ? "> " : "  ");
        if (lv.Checkboxes()) out << (item.Checked() ? "[x] " : "[ ] ");
        // Column 1 holds the item's text and column c holds SubItems(c - 1). Example: with three
        // columns and column 2 hidden, a row reads "text | sub-item 2".
        out << row_text([&](int c) { return c == 1 ? item.Text() : item.SubItems(c - 1); });
    }
}

void describe(std::ostream& out, const Control& c) {
    out << c.control_key() << ": ";
    switch (c.kind()) {
        case Kind::Label:
            out << "label " << quoted(static_cast<const Label&>(c).Caption());
            break;
        case Kind::Frame:
            out << "frame " << quoted(static_cast<const Frame&>(c).Caption());
            break;
        case Kind::CommandButton:
            out << "button " << quoted(static_cast<const CommandButton&>(c).Caption());
            break;
        case Kind::CheckBox: {
            const auto& b = static_cast<const CheckBox&>(c);
            out << "check "
                << (b.Value() == vbChecked  ? "[x] "
                    : b.Value() == vbGrayed ? "[-] "
                                            : "[ ] ")
                << quoted(b.Caption());
            break;
        }
        case Kind::OptionButton: {
            const auto& b = static_cast<const OptionButton&>(c);
            out << "option " << (b.Value() ? "(o) " : "( ) ") << quoted(b.Caption());
            break;
        }
        case Kind::TextBox:
            out << "text " << quoted(shown_text(static_cast<const TextBox&>(c)));
            break;
        case Kind::ComboBox: {
            const auto& b = static_cast<const ComboBox&>(c);
            out << "combo " << quoted(b.Text()) << " [";
            // A negative ListIndex means nothing is chosen; for example, "[- of 5]".
            if (b.ListIndex() < 0)
                out << "-";
            else
                out << b.ListIndex();
            out << " of " << b.ListCount() << "]";
            break;
        }
        case Kind::ListView: {
            const auto& lv = static_cast<const ListView&>(c);
            out << "list, " << lv.ListItems().Count() << (lv.ListItems().Count() == 1 ? " row" : " rows");
            break;
        }
        case Kind::ProgressBar: {
            const auto& p = static_cast<const ProgressBar&>(c);
            out << "progress " << p.Value() << " (" << p.Min() << ".." << p.Max() << ")";
            break;
        }
        case Kind::UpDown:
            out << "spinner";
            break;
        case Kind::TabStrip: {
            const auto& t = static_cast<const TabStrip&>(c);
            out << "tabs";
            // TabStrip numbers its tabs from 1, while the TabbedDialog below numbers them from 0.
            for (int i = 1; i <= t.tab_count(); ++i) out << (i == 1 ? " " : " | ") << quoted(t.TabCaption(i));
            break;
        }
        case Kind::TabbedDialog: {
            const auto& t = static_cast<const TabbedDialog&>(c);
            out << "tabs";
            for (int i = 0; i < t.Tabs(); ++i) out << (i == 0 ? " " : " | ") << quoted(t.TabCaption(i));
            break;
        }
        case Kind::TreeView:
            out << "tree";
            break;
        case Kind::Timer:
            out << "timer";
            break;
        case Kind::FileDialog:
            out << "file dialog";
            break;
    }
    // These marks come before any list rows, so they stay on the control's first line.
    if (!c.effective_enabled()) out << " [disabled]";
    if (c.has_focus()) out << " <focus>";
    if (const Control* front = c.covered_by()) out << " [covered by " << front->control_key() << "]";
    if (c.kind() == Kind::ListView) list_rows(out, static_cast<const ListView&>(c));
}

}  // namespace

std::string picture(const Form& window) {
    std::ostringstream out;
    out << window.Name() << " " << quoted(shown_caption(window));
    // An unloaded form shows only its name and caption, with no state marks and no controls.
    if (!window.Loaded()) return out.str() + " (not loaded)";
    if (!window.Visible()) out << " (hidden)";
    if (window.is_active()) out << " [active]";
    if (window.is_modal()) out << " [modal]";
    if (!window.Enabled()) out << " [disabled]";
    for (const Control* c : window.tab_order()) {
        if (!c->effective_visible()) continue;
        out << "\n  ";
        describe(out, *c);
    }
    return out.str();
}

std::string picture(const Control& control) {
    std::ostringstream out;
    out << "  ";
    describe(out, control);
    std::string s = out.str();
    if (!control.effective_visible()) {
        // " (hidden)" goes at the end of the first line, before any list rows. Controls that are
        // not visible are still described, unlike in a form's picture.
        const auto end = s.find('\n');
        s.insert(end == std::string::npos ? s.size() : end, " (hidden)");
    }
    return s;
}

}  // namespace velmora::ui
