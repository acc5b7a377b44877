// The text box and the combo box, and the editing they share.

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "platform/text/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/metrics.h"
#include "platform/ui/text_box.h"

namespace velmora::ui {

namespace {
// Counts characters rather than bytes, the same units that replace_selection uses on the decoded
// text, so caret and selection positions agree between the two.
int length_of(const std::string& s) {
    return static_cast<int>(text::length(s));
}
// One counter for every combo of the process: a stamp is never given twice.
std::uint64_t next_list_stamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
}  // namespace

// Change is raised only when the text really differs, so setting "abc" over "abc" raises nothing.
void EditBox::Text(std::string v) {
    if (set_text_silently(std::move(v))) raise(Change, "Change");
}

// Setting "abc" leaves the caret at 3 with no selection. It also drops the undo snapshot and
// closes the typing run, so Ctrl+Z cannot bring back text from before the code's change. This
// raises no Change, so each caller decides whether to raise one.
bool EditBox::set_text_silently(std::string v) {
    if (e_.text == v) return false;
    e_.text = std::move(v);
    e_.sel_start = length_of(e_.text);
    e_.sel_length = 0;
    e_.caret_at_start = false;
    undo_.reset();
    run_open_ = false;
    changed();
    return true;
}

// Clamps the value to the text, so SelStart(10) on "abc" gives 3. It collapses the selection and
// ends the typing run, so the next keystroke starts a new undo step.
void EditBox::SelStart(int v) {
    e_.sel_start = std::clamp(v, 0, length_of(e_.text));
    e_.sel_length = 0;
    e_.caret_at_start = false;
    run_open_ = false;
}

// Too long a value is trimmed to what follows the start: on "abcde" with SelStart 3, SelLength(9)
// gives 2.
void EditBox::SelLength(int v) {
    if (v < 0) throw Error(errInvalidValue, control_key() + ".SelLength below 0");
    e_.sel_length = std::min(v, length_of(e_.text) - e_.sel_start);
}

// text::mid counts from 1, hence the +1 on a start that counts from 0.
std::string EditBox::SelText() const {
    return text::mid(e_.text, static_cast<std::size_t>(e_.sel_start) + 1,
                     static_cast<std::size_t>(e_.sel_length));
}

// Counts as a change by code: MaxLength does not apply, and a real change forgets what could be
// undone.
void EditBox::SelText(std::string v) {
    replace_selection(text::decode(v), false);
}

void EditBox::Locked(bool v) {
    assign(e_.locked, v);
}

bool EditBox::replace_selection(std::u32string_view with, bool by_user) {
    std::u32string chars = text::decode(e_.text);
    // Start and count are clamped to the decoded text, so a stale selection cannot reach past its
    // end.
    const auto start = static_cast<std::size_t>(std::clamp(e_.sel_start, 0, static_cast<int>(chars.size())));
    const auto count = std::min(static_cast<std::size_t>(std::max(e_.sel_length, 0)), chars.size() - start);
    std::u32string insert(with);
    // The user's insert is cut to the room MaxLength leaves. With a limit of 5 and "abcd" with one
    // character selected, kept is 3 and room is 2, so typing "xyz" inserts "xy". When nothing fits
    // and nothing is selected, the call is refused and the caret does not move.
    if (by_user && max_length() > 0) {
        const auto kept = chars.size() - count;
        const auto limit = static_cast<std::size_t>(max_length());
        const auto room = kept >= limit ? 0 : limit - kept;
        if (insert.size() > room) insert.resize(room);
        if (insert.empty() && count == 0) return false;
    }
    chars.replace(start, count, insert);
    std::string updated = text::encode(chars);
    // The snapshot is taken only at the first real change of a run, so a whole run of typing comes
    // back with a single undo.
    if (by_user && !run_open_ && updated != e_.text) {
        undo_ = Snapshot{e_.text, e_.sel_start, e_.sel_length};
        run_open_ = true;
    }
    // The caret moves past the insert even when the text comes out the same, as when a selected
    // "a" is replaced by "a".
    e_.sel_start = static_cast<int>(start + insert.size());
    e_.sel_length = 0;
    e_.caret_at_start = false;
    if (updated == e_.text) return false;
    e_.text = std::move(updated);
    if (!by_user) {
        undo_.reset();
        run_open_ = false;
    }
    // Observers hear of the change first, then a combo drops its chosen item, then Change runs, so
    // the handler sees the final state.
    changed();
    if (by_user) after_user_edit();
    raise(Change, "Change");
    return true;
}

bool EditBox::type_characters(std::u32string_view characters) {
    if (!accepts_typing()) return false;
    return replace_selection(characters, true);
}

// With no selection, one character beside the caret is selected, so an erase goes through
// replace_selection and joins the undo run. At caret 2 in "abc", backward removes "b" and leaves
// the caret at 1. Backspace at 0 or Delete at the end is refused.
bool EditBox::erase(bool backward) {
    if (!accepts_typing()) return false;
    if (e_.sel_length == 0) {
        const int length = length_of(e_.text);
        if (backward) {
            if (e_.sel_start == 0) return false;
            --e_.sel_start;
        } else if (e_.sel_start >= length) {
            return false;
        }
        e_.sel_length = 1;
    }
    return replace_selection(U"", true);
}

// The anchor is the end of the selection away from the caret. Without Shift, Left or Right on a
// selection moves to its edge: on "abcdef" with start 1 and length 3, Left gives caret 1. Keys
// other than these four change nothing, not even the typing run.
void EditBox::move_caret(int key_code, int shift) {
    const int start = e_.sel_start, end = e_.sel_start + e_.sel_length;
    const bool extend = (shift & vbShiftMask) != 0;
    const int anchor = e_.caret_at_start ? end : start;
    int caret = e_.caret_at_start ? start : end;
    switch (key_code) {
        case vbKeyLeft:
            caret = !extend && start != end ? start : caret - 1;
            break;
        case vbKeyRight:
            caret = !extend && start != end ? end : caret + 1;
            break;
        case vbKeyHome:
            caret = 0;
            break;
        case vbKeyEnd:
            caret = length_of(e_.text);
            break;
        default:
            return;
    }
    caret = std::clamp(caret, 0, length_of(e_.text));
    run_open_ = false;
    // With Shift, the selection spans the anchor and the caret. An anchor of 4 and caret of 2 give
    // start 2, length 2 and caret_at_start true, so the next Shift step moves the left end.
    if (!extend) {
        SelStart(caret);
    } else {
        e_.sel_start = std::min(anchor, caret);
        e_.sel_length = std::abs(caret - anchor);
        e_.caret_at_start = caret < anchor;
    }
    changed();
}

// The caret ends after the text, and the typing run ends.
void EditBox::select_all() {
    e_.sel_start = 0;
    e_.sel_length = length_of(e_.text);
    e_.caret_at_start = false;
    run_open_ = false;
}

// The current state becomes the new snapshot, so a second undo takes the first back. The restored
// selection is clamped to the restored text. It refuses while the box does not accept typing.
bool EditBox::undo() {
    if (!undo_ || !accepts_typing()) return false;
    Snapshot back = std::move(*undo_);
    undo_ = Snapshot{e_.text, e_.sel_start, e_.sel_length};
    run_open_ = false;
    e_.text = std::move(back.text);
    e_.sel_start = std::clamp(back.sel_start, 0, length_of(e_.text));
    e_.sel_length = std::clamp(back.sel_length, 0, length_of(e_.text) - e_.sel_start);
    e_.caret_at_start = false;
    changed();
    after_user_edit();
    raise(Change, "Change");
    return true;
}

// Each layer saves its own state after its base class. Restoring drops the undo snapshot, which
// belonged to text that is no longer there.
void EditBox::save_design() {
    Control::save_design();
    e_design_ = e_;
}
void EditBox::restore_design() {
    Control::restore_design();
    e_ = e_design_;
    undo_.reset();
    run_open_ = false;
}

TextBox::TextBox(Container* in, std::string name) : EditBox(in, std::move(name)) {
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
    Height(285);
}
void TextBox::MaxLength(int v) {
    // A negative MaxLength is refused with errInvalidValue and leaves the old value in place.
    if (v < 0) throw Error(errInvalidValue, control_key() + ".MaxLength below 0");
    assign(s_.max_length, v);
}
void TextBox::Alignment(int v) {
    assign(s_.alignment, v);
}
void TextBox::MultiLine(bool v) {
    assign(s_.multi_line, v);
}
void TextBox::PasswordChar(std::string v) {
    assign(s_.password_char, std::move(v));
}
void TextBox::Appearance(int v) {
    assign(s_.appearance, v);
}
void TextBox::BorderStyle(int v) {
    assign(s_.border_style, v);
}
void TextBox::save_design() {
    EditBox::save_design();
    s_design_ = s_;
}
void TextBox::restore_design() {
    EditBox::restore_design();
    s_ = s_design_;
}

// Every combo starts with its own stamp.
ComboBox::ComboBox(Container* in, std::string name)
    : EditBox(in, std::move(name)), stamp_(next_list_stamp()) {
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
    Height(315);
}

// In dropdown-list style, setting Text only picks the first item equal to it without regard to
// case; any other text is refused as read-only. In other styles, text that differs from the chosen
// item drops the choice: with "A","B" and index 1, Text("C") leaves index -1.
void ComboBox::Text(std::string v) {
    if (s_.style == vbComboDropdownList) {
        for (std::size_t i = 0; i < s_.items.size(); ++i) {
            if (text::equal_nocase(s_.items[i].text, v)) {
                ListIndex(static_cast<int>(i));
                return;
            }
        }
        throw Error(errReadOnly, "'Text' property is read-only");
    }
    if (s_.list_index >= 0 && v != s_.items[static_cast<std::size_t>(s_.list_index)].text) {
        s_.list_index = -1;
        changed();
    }
    EditBox::Text(std::move(v));
}

// Accepts -1 through ListCount()-1, where -1 clears the choice. The same index does nothing.
// Otherwise the text follows silently and Click is raised instead of Change.
void ComboBox::ListIndex(int i) {
    if (i < -1 || i >= ListCount())
        throw Error(errInvalidValue, control_key() + ".ListIndex " + std::to_string(i));
    if (i == s_.list_index) return;
    s_.list_index = i;
    set_text_silently(i >= 0 ? s_.items[static_cast<std::size_t>(i)].text : std::string());
    changed();
    raise(Click, "Click");
}

void ComboBox::check_index(int i) const {
    if (i < 0 || i >= ListCount())
        throw Error(errInvalidArrayIndex, control_key() + " has no item " + std::to_string(i));
}

// Unlike the setter, an index out of range gives an empty string rather than an error.
std::string ComboBox::List(int i) const {
    if (i < 0 || i >= ListCount()) return {};
    return s_.items[static_cast<std::size_t>(i)].text;
}

void ComboBox::List(int i, std::string text) {
    check_index(i);
    // Only the stamp is renewed, since item data, which the data index sorts on, is unchanged.
    stamp_ = next_list_stamp();
    assign(s_.items[static_cast<std::size_t>(i)].text, std::move(text));
}

std::int32_t ComboBox::ItemData(int i) const {
    check_index(i);
    return s_.items[static_cast<std::size_t>(i)].data;
}

void ComboBox::ItemData(int i, std::int32_t data) {
    check_index(i);
    s_.items[static_cast<std::size_t>(i)].data = data;
    items_changed();
}

// Pairs sort by index after data, so lower_bound finds the lowest index among equal data, the same
// item the short walk returns first.
int ComboBox::IndexOfData(std::int32_t data) const {
    // A short list is walked: indexing it would cost more than it saves.
    constexpr std::size_t kWalked = 16;
    if (s_.items.size() <= kWalked) {
        for (std::size_t i = 0; i < s_.items.size(); ++i)
            if (s_.items[i].data == data) return static_cast<int>(i);
        return -1;
    }
    // The sorted pairs are rebuilt only on the first lookup after the items changed.
    if (by_data_stale_) {
        by_data_.clear();
        by_data_.reserve(s_.items.size());
        for (std::size_t i = 0; i < s_.items.size(); ++i)
            by_data_.emplace_back(s_.items[i].data, static_cast<int>(i));
        std::sort(by_data_.begin(), by_data_.end());
        by_data_stale_ = false;
    }
    const auto at = std::lower_bound(by_data_.begin(), by_data_.end(), std::pair{data, 0});
    return at == by_data_.end() || at->first != data ? -1 : at->second;
}

void ComboBox::items_changed() {
    by_data_stale_ = true;
    stamp_ = next_list_stamp();
}

// -1 appends, and an index equal to ListCount() is allowed. A chosen item at or after the insert
// shifts down: chosen 2, insert at 1, chosen becomes 3.
void ComboBox::AddItem(std::string text, int index) {
    if (index == -1) index = ListCount();
    if (index < 0 || index > ListCount())
        throw Error(errInvalidCall, control_key() + ".AddItem at " + std::to_string(index));
    s_.items.insert(s_.items.begin() + index, Item{std::move(text), 0});
    s_.new_index = index;
    if (s_.list_index >= index) ++s_.list_index;
    items_changed();
    changed();
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount())
        throw Error(errInvalidCall, control_key() + ".RemoveItem " + std::to_string(index));
    s_.items.erase(s_.items.begin() + index);
    items_changed();
    // Removing the chosen item clears the choice. Only dropdown-list style clears the text, since
    // there the text must be an item. Removing an earlier item shifts the choice up by one.
    if (index == s_.list_index) {
        s_.list_index = -1;
        if (s_.style == vbComboDropdownList) set_text_silently({});
    } else if (index < s_.list_index) {
        --s_.list_index;
    }
    changed();
}

void ComboBox::Clear() {
    s_.items.clear();
    items_changed();
    s_.list_index = -1;
    s_.new_index = -1;
    // The text is cleared without Change.
    set_text_silently({});
    changed();
}

void ComboBox::Style(int v) {
    assign(s_.style, v);
}

bool ComboBox::accepts_typing() const {
    // A dropdown list never takes typing, whatever Locked says.
    return s_.style != vbComboDropdownList && EditBox::accepts_typing();
}

int ComboBox::drop_down_button_width_px() const {
    return metrics().combo_button_width_px();
}

void ComboBox::user_choose(int index) {
    // Choosing the item already chosen puts its text back silently and raises Click again; any
    // other index goes through ListIndex.
    if (index == s_.list_index && index >= 0) {
        set_text_silently(s_.items[static_cast<std::size_t>(index)].text);
        raise(Click, "Click");
        return;
    }
    ListIndex(index);
}

// Once the user edits the text, it is no longer a chosen item.
void ComboBox::after_user_edit() {
    if (s_.list_index != -1) s_.list_index = -1;
}

void ComboBox::save_design() {
    EditBox::save_design();
    s_design_ = s_;
}
void ComboBox::restore_design() {
    EditBox::restore_design();
    s_ = s_design_;
    // The restored items may differ from those indexed, so the data index is marked stale and the
    // stamp renewed.
    items_changed();
}

}  // namespace velmora::ui
