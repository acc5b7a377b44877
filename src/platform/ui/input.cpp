/*
 * Plays a person's actions on windows and controls: clicks, keys, typing, edit commands, picks in
 * combos and list views, tabs, and moving, sizing and closing windows. Actions on a control first
 * pass can_act (window-level actions use window_takes_input or window_shown), which stores a
 * reason in state().last_refusal and returns false when the action is not possible. take_focus
 * then moves the focus and may stop the action, and the control's events follow in the desktop's
 * order. A key press runs KeyDown, the key's action, KeyPress with the character's action, then
 * KeyUp. Two per-thread variables carry combo-list state between calls: a list asked to open for
 * the desktop, and a list opened where the desktop shows none.
 */
#include "platform/ui/input.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/text/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/desktop.h"
#include "platform/ui/ending.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"
#include "platform/ui/small_controls.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolkit.h"
#include "platform/ui/toolkit_state.h"

namespace velmora::ui::input {

bool refuse(std::string why) {
    // Always returns false, so callers can write `return refuse(...)`.
    state().last_refusal = std::move(why);
    return false;
}

namespace {

// Asked by the last key press, for the desktop to open.
thread_local ComboBox* list_to_open = nullptr;

// A combo's list opened by the keys where no desktop list is shown: it takes
// the keys, the arrows moving its highlight only, until a key or any other
// action closes it.
struct OpenList {
    ComboBox* combo = nullptr;
    // -1 while no row is highlighted.
    int row = -1;
};
thread_local OpenList open_list;

void close_open_list() {
    open_list = {};
}

// Checks run in order and the first failure gives the reason, such as "name is disabled". An
// inactive window that passes is made active.
bool window_takes_input(Form& f) {
    const std::string& n = f.Name();
    if (!f.Loaded()) return refuse(n + " is not loaded");
    if (!f.Visible()) return refuse(n + " is not shown");
    if (!f.Enabled()) return refuse(n + " is disabled");
    // The earlier checks repeat the loaded, shown and enabled conditions, so only a window behind
    // a modal one fails here.
    if (!f.accepts_input()) return refuse(n + " is behind a modal window");
    if (!f.is_active()) f.SetFocus();
    return true;
}

bool can_act(Control& c) {
    // Every action closes a list opened by keys and clears the previous reason, so a success
    // leaves no stale refusal.
    close_open_list();
    state().last_refusal.clear();
    Form& f = c.Parent();
    const std::string where = f.Name() + "." + c.control_key();
    if (!f.Loaded()) return refuse(f.Name() + " is not loaded");
    if (!c.effective_visible()) return refuse(where + " is not visible");
    if (!c.effective_enabled()) return refuse(where + " is disabled");
    return window_takes_input(f);
}

// The field the focus leaves may refuse what was typed there and keep the
// focus (its LostFocus takes it back): the person's click, key or pick on `c`
// then goes no further. False in that case.
bool take_focus(Control& c) {
    // No focus events happen for a control that takes no focus or already has it.
    if (!c.takes_focus() || c.has_focus()) return true;
    Control* left = c.Parent().ActiveControl();
    c.Parent().focus_control(&c);
    // True when nothing had the focus or the field left let it go. False when its LostFocus took
    // the focus back.
    return left == nullptr || !left->has_focus();
}

// Tab gives the focus as the desktop does: a text field it reaches shows its
// whole text selected, so that what the person types replaces it. That is
// once the field left has had its say: its LostFocus may write a value into
// the field reached (a period's days), which the person types over too.
void focus_by_tab(Form& f, Control& next) {
    // The focus moves first, so the left field's LostFocus has run. The text is selected only if
    // the focus actually arrived.
    f.focus_control(&next);
    auto* box = dynamic_cast<EditBox*>(&next);
    if (!box || !next.has_focus()) return;
    box->select_all();
    next.Refresh();
}

// Tab: the next control in tab order that can take the focus.
void tab_from(Control& c, bool back) {
    const auto& order = c.Parent().tab_order();
    const auto n = order.size();
    // at ends as c's position, or n when c is not in the order.
    std::size_t at = 0;
    while (at < n && order[at] != &c) ++at;
    for (std::size_t step = 1; step <= n; ++step) {
        // Example: with n=4 and at=1, forward visits 2,3,0,1 and back visits 0,3,2,1. The last
        // step returns to c itself, so when c is the only reachable control nothing changes.
        const std::size_t i = back ? (at + n - step % n) % n : (at + step) % n;
        Control* next = order[i];
        if (tab_reaches(*next)) {
            if (next != &c) focus_by_tab(c.Parent(), *next);
            return;
        }
    }
}

void character_action(Control& c, int ch);

// The edit command of a key in a text field, if it has one.
std::optional<EditCommand> edit_key(int key_code, int shift) {
    // Only Shift, Ctrl and Alt count, and Ctrl must be alone: Ctrl+Shift+C gives no command.
    const int mods = shift & (vbShiftMask | vbCtrlMask | vbAltMask);
    if (mods == vbCtrlMask) {
        switch (key_code) {
            case 'A':
                return EditCommand::SelectAll;
            case 'C':
            case vbKeyInsert:
                return EditCommand::Copy;
            case 'X':
                return EditCommand::Cut;
            case 'V':
                return EditCommand::Paste;
            case 'Z':
                return EditCommand::Undo;
            default:
                return std::nullopt;
        }
    }
    if (mods == vbShiftMask && key_code == vbKeyDelete) return EditCommand::Cut;
    if (mods == vbShiftMask && key_code == vbKeyInsert) return EditCommand::Paste;
    if (mods == 0 && key_code == vbKeyDelete) return EditCommand::Delete;
    return std::nullopt;
}

// A text box with a PasswordChar gives its text to neither Copy nor Cut.
bool hides_text(const Control& c) {
    const auto* box = dynamic_cast<const TextBox*>(&c);
    return box && !box->PasswordChar().empty();
}

bool multi_line(const Control& c) {
    const auto* box = dynamic_cast<const TextBox*>(&c);
    return box && box->MultiLine();
}

// The clipboard's text typed into the field: line breaks as Enter (a
// single-line field stops at the first), other control characters dropped.
void paste_into(Control& c) {
    // Example: "a\r\nb" types 'a', Enter, 'b' in a multi-line box, but only 'a' in a single-line
    // one. Each character passes KeyPress, whose handler may change it or set it to 0 to drop it.
    const std::u32string chars = text::decode(Clipboard::GetText());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t ch = chars[i];
        if (ch == U'\r' || ch == U'\n') {
            if (!multi_line(c)) return;
            if (ch == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') ++i;
            ch = vbKeyReturn;
        } else if (ch < 32 || ch == 127) {
            continue;
        }
        int ascii = static_cast<int>(ch);
        c.raise(c.KeyPress, "KeyPress", ascii);
        character_action(c, ascii);
    }
}

void run_edit(Control& c, EditBox& box, EditCommand command) {
    switch (command) {
        case EditCommand::Undo:
            box.undo();
            break;
        case EditCommand::Copy:
            // Copy needs a selection and visible text, and changes nothing in the field.
            if (box.SelLength() > 0 && !hides_text(c)) Clipboard::SetText(box.SelText());
            break;
        case EditCommand::Cut:
            if (box.SelLength() == 0 || hides_text(c) || !box.accepts_typing()) break;
            Clipboard::SetText(box.SelText());
            box.end_typing_run();
            box.erase(false);
            box.end_typing_run();
            break;
        case EditCommand::Paste:
            if (!box.accepts_typing()) break;
            box.end_typing_run();
            paste_into(c);
            box.end_typing_run();
            break;
        case EditCommand::Delete:
            box.erase(false);
            break;
        case EditCommand::SelectAll:
            box.select_all();
            c.Refresh();
            break;
    }
}

// The key's own action, after KeyDown left its code.
void key_action(Control& c, int key_code, int shift) {
    if (key_code == vbKeyTab) {
        // Tab is handled first, for any control; with Shift it goes backwards.
        tab_from(c, (shift & vbShiftMask) != 0);
        return;
    }
    if (auto* lv = dynamic_cast<ListView*>(&c)) {
        // A list view handles every other key itself.
        lv->user_key(key_code);
        return;
    }
    if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
        // F4 or Alt with an arrow opens the list, as on the desktop.
        if (key_code == vbKeyF4 && (shift & (vbAltMask | vbCtrlMask)) == 0) {
            // Only recorded here; the desktop takes the request through take_list_to_open.
            list_to_open = combo;
            return;
        }
        if (key_code == vbKeyDown || key_code == vbKeyUp) {
            if (shift & vbAltMask) {
                list_to_open = combo;
                return;
            }
            // The plain arrows step the selection without opening the list. Up at index 0 does
            // nothing, and Down with ListIndex -1 chooses item 0.
            const int i = combo->ListIndex() + (key_code == vbKeyDown ? 1 : -1);
            if (i >= 0 && i < combo->ListCount()) combo->user_choose(i);
            return;
        }
    }
    if (auto* edit = dynamic_cast<EditBox*>(&c)) {
        // In a text field, a key with an edit command runs it; any other key moves the caret.
        if (const auto command = edit_key(key_code, shift))
            run_edit(c, *edit, *command);
        else
            edit->move_caret(key_code, shift);
    }
}

// What a character does once KeyPress let it through.
void character_action(Control& c, int ch) {
    auto* edit = dynamic_cast<EditBox*>(&c);
    // 0 means the key gives no character or KeyPress cancelled it.
    if (!edit || ch == 0) return;
    if (ch == vbKeyBack) {
        edit->erase(true);
        return;
    }
    if (ch == vbKeyReturn) {
        auto* box = dynamic_cast<TextBox*>(&c);
        // Enter inserts CR LF only in a multi-line text box. Elsewhere it types nothing.
        if (box && box->MultiLine()) edit->type_characters(U"\r\n");
        return;
    }
    if (ch < 32 || ch == 127) return;
    const char32_t one[] = {static_cast<char32_t>(ch)};
    edit->type_characters(std::u32string_view(one, 1));
}

// One key press on a control that has the focus: KeyDown, action, KeyPress,
// KeyUp. `ch` is the character the key gives (0 for none).
void press(Control& c, int key_code, int shift, int ch) {
    // Handlers get copies: KeyDown may set the code to 0 to stop the key's action, and KeyPress
    // may do the same with the character.
    int code = key_code;
    c.raise(c.KeyDown, "KeyDown", code, shift);
    if (code != 0) key_action(c, code, shift);
    if (ch != 0) {
        int ascii = ch;
        c.raise(c.KeyPress, "KeyPress", ascii);
        character_action(c, ascii);
    }
    Form& f = c.Parent();
    // KeyUp goes to whichever control has the focus after the press, such as the one Tab reached.
    // It carries the original key code.
    Control* up = f.ActiveControl() ? f.ActiveControl() : &c;
    int released = key_code;
    up->raise(up->KeyUp, "KeyUp", released, shift);
}

}  // namespace

// A control that another one lies over would hold the focus unseen: Tab
// passes it by.
bool tab_reaches(const Control& c) {
    // A control must have TabStop, take the focus, be effectively visible and enabled, and be
    // covered by nothing.
    return c.TabStop() && c.takes_focus() && c.effective_visible() && c.effective_enabled() &&
           !c.covered_by();
}

const std::string& last_refusal() {
    return state().last_refusal;
}

TypedKey typed_key(char32_t ch) {
    // Tab gives no character. Newline and backspace give Enter and Backspace, each with its own
    // code as the character.
    switch (ch) {
        case U'\t':
            return {vbKeyTab, 0, 0};
        case U'\n':
            return {vbKeyReturn, 0, vbKeyReturn};
        case U'\b':
            return {vbKeyBack, 0, vbKeyBack};
        default: {
            TypedKey k{0, 0, static_cast<int>(ch)};
            key_for_character(ch, k.key_code, k.shift);
            return k;
        }
    }
}

void key_for_character(char32_t c, int& key_code, int& shift) {
    shift = 0;
    // Example: 'a' gives key 'A' with no shift, and 'A' gives 'A' with Shift. Digits and space are
    // their own keys.
    if (c >= 'a' && c <= 'z') {
        key_code = static_cast<int>(c - 'a' + 'A');
        return;
    }
    if (c >= 'A' && c <= 'Z') {
        key_code = static_cast<int>(c);
        shift = vbShiftMask;
        return;
    }
    if ((c >= '0' && c <= '9') || c == ' ') {
        key_code = static_cast<int>(c);
        return;
    }
    // The US layout: each key's plain and shifted character.
    static const struct {
        char plain, shifted;
        int code;
    } keys[] = {{'`', '~', 192}, {'-', '_', 189},  {'=', '+', 187}, {'[', '{', 219},
                {']', '}', 221}, {'\\', '|', 220}, {';', ':', 186}, {'\'', '"', 222},
                {',', '<', 188}, {'.', '>', 190},  {'/', '?', 191}};
    static const char digits_shifted[] = ")!@#$%^&*(";
    // Example: '?' matches a shifted entry and sets Shift. '!' is not in this table and is found
    // among the shifted digits as '1' with Shift.
    for (const auto& k : keys) {
        if (c == static_cast<char32_t>(k.plain)) {
            key_code = k.code;
            return;
        }
        if (c == static_cast<char32_t>(k.shifted)) {
            key_code = k.code;
            shift = vbShiftMask;
            return;
        }
    }
    for (int d = 0; d < 10; ++d) {
        if (c == static_cast<char32_t>(digits_shifted[d])) {
            key_code = '0' + d;
            shift = vbShiftMask;
            return;
        }
    }
    // Any other character, for example a non-ASCII letter, gets vbKeyPacket.
    key_code = vbKeyPacket;
}

int character_for_key(int key_code, int shift) {
    const bool ctrl = (shift & vbCtrlMask) != 0, upper = (shift & vbShiftMask) != 0;
    // Alt gives no character. Ctrl with a letter gives a control code, so Ctrl+C gives 3.
    if (shift & vbAltMask) return 0;
    if (key_code >= 'A' && key_code <= 'Z') {
        if (ctrl) return key_code - 'A' + 1;
        return upper ? key_code : key_code - 'A' + 'a';
    }
    if (ctrl) return 0;
    switch (key_code) {
        case vbKeyBack:
        case vbKeyReturn:
        case vbKeyEscape:
        case vbKeySpace:
            return key_code;
        default:
            break;
    }
    if (key_code >= '0' && key_code <= '9') return upper ? ")!@#$%^&*("[key_code - '0'] : key_code;
    // Other keys are found by searching printable ASCII for the character whose key and shift
    // match. Letters are excluded because they are handled above. Example: the '/' key with Shift
    // gives '?'.
    for (char32_t ch = 33; ch < 127; ++ch) {
        int code = 0, sh = 0;
        key_for_character(ch, code, sh);
        if (code == key_code && (sh != 0) == upper && !(ch >= 'A' && ch <= 'Z') && !(ch >= 'a' && ch <= 'z'))
            return static_cast<int>(ch);
    }
    return 0;
}

bool click(Control& c) {
    if (!can_act(c)) return false;
    // When the field left keeps the focus, the click counts as made (true) but does nothing more.
    if (!take_focus(c)) return true;
    if (auto* check = dynamic_cast<CheckBox*>(&c)) {
        check->Value(check->Value() == vbChecked ? vbUnchecked : vbChecked);
    } else if (auto* option = dynamic_cast<OptionButton*>(&c)) {
        // An option button already set raises Click itself; otherwise the click goes through
        // Value(true).
        if (option->Value())
            c.raise(c.Click, "Click");
        else
            option->Value(true);
    } else if (auto* spinner = dynamic_cast<UpDown*>(&c)) {
        spinner->raise(spinner->UpClick, "UpClick");
    } else if (c.kind() != Kind::ComboBox) {
        c.raise(c.Click, "Click");
    }
    return true;
}

bool double_click(Control& c) {
    // A refused click raises no DblClick.
    if (!click(c)) return false;
    c.raise(c.DblClick, "DblClick");
    return true;
}

bool focus(Control& c) {
    if (!can_act(c)) return false;
    if (!c.takes_focus()) return refuse(c.Parent().Name() + "." + c.control_key() + " cannot take the focus");
    take_focus(c);  // a field that keeps the focus answers for itself
    return true;
}

bool type(Control& c, std::string_view text) {
    auto* edit = dynamic_cast<EditBox*>(&c);
    if (!edit) return refuse(c.Parent().Name() + "." + c.control_key() + " takes no typing");
    if (!can_act(c)) return false;
    if (!take_focus(c)) return true;
    // Typing replaces the field's whole text, since everything is selected first. Each character
    // then goes through a full key press.
    edit->select_all();
    for (char32_t ch : text::decode(text)) {
        if (ending_requested()) break;  // the person's typing ends with the program
        const TypedKey k = typed_key(ch);
        press(c, k.key_code, k.shift, k.character);
    }
    return true;
}

bool key(Control& c, int key_code, int shift) {
    return press_key(c, key_code, shift, character_for_key(key_code, shift));
}

// A key typed into an open list: the arrows move the highlight, Enter (or
// F4, Alt with an arrow) chooses the highlighted item and Escape closes the
// list choosing nothing, as the desktop's list does. Other keys are the
// list's own. Tab leaves the list closed and acts as ever (false).
namespace {
// open is the copy taken before can_act closed the list. Writing it back keeps the list open,
// while choosing or Escape leave it closed. Example: with row 2 of 3 items, Down stays on 2. Alt
// with an arrow chooses.
bool list_key(ComboBox& c, OpenList open, int key_code, int shift) {
    const bool alt = (shift & vbAltMask) != 0;
    if (key_code == vbKeyTab) return false;
    if ((key_code == vbKeyDown || key_code == vbKeyUp) && !alt) {
        const int row = open.row + (key_code == vbKeyDown ? 1 : -1);
        if (row >= 0 && row < c.ListCount()) open.row = row;
        open_list = open;
    } else if (key_code == vbKeyReturn || key_code == vbKeyF4 || key_code == vbKeyDown ||
               key_code == vbKeyUp) {
        if (open.row >= 0 && open.row < c.ListCount()) c.user_choose(open.row);
    } else if (key_code != vbKeyEscape) {
        open_list = open;
    }
    return true;
}
}  // namespace

bool press_key(Control& c, int key_code, int shift, int character) {
    // The request is cleared at each press, so only this press's request is left for the desktop.
    list_to_open = nullptr;
    // Copied before can_act, which closes the list.
    const OpenList open = open_list;
    if (!can_act(c)) return false;
    // Only a key sent to the combo whose list is open goes to the list. Any other control finds
    // the list closed.
    if (open.combo == &c && list_key(*open.combo, open, key_code, shift)) return true;
    if (!take_focus(c)) return true;
    press(c, key_code, shift, character);
    return true;
}

ComboBox* take_list_to_open() {
    return std::exchange(list_to_open, nullptr);
}

void open_combo_list(ComboBox& c) {
    c.raise(c.DropDown, "DropDown");
    // The list opens with the current item highlighted.
    open_list = {&c, c.ListIndex()};
}

bool tab(Form& f, bool back) {
    close_open_list();
    state().last_refusal.clear();
    if (!window_takes_input(f)) return false;
    if (Control* from = f.ActiveControl()) {
        tab_from(*from, back);
        return true;
    }
    const auto& order = f.tab_order();
    // With no active control, Tab starts from the first control in the order, or from the last
    // going back.
    for (std::size_t i = 0; i < order.size(); ++i) {
        Control* c = order[back ? order.size() - 1 - i : i];
        if (tab_reaches(*c)) {
            focus_by_tab(f, *c);
            break;
        }
    }
    return true;
}

bool edit(Control& c, EditCommand command) {
    auto* box = dynamic_cast<EditBox*>(&c);
    if (!box) return refuse(c.Parent().Name() + "." + c.control_key() + " is not a text field");
    if (!can_act(c)) return false;
    if (!take_focus(c)) return true;
    run_edit(c, *box, command);
    return true;
}

bool edit_available(const Control& c, EditCommand command) {
    const auto* box = dynamic_cast<const EditBox*>(&c);
    if (!box) return false;
    const bool selected = box->SelLength() > 0;
    switch (command) {
        case EditCommand::Undo:
            // These checks follow run_edit's own conditions; Undo also needs something to undo.
            return box->can_undo() && box->accepts_typing();
        case EditCommand::Cut:
            return selected && !hides_text(c) && box->accepts_typing();
        case EditCommand::Copy:
            return selected && !hides_text(c);
        case EditCommand::Paste:
            return box->accepts_typing() && !Clipboard::GetText().empty();
        case EditCommand::Delete:
            return selected && box->accepts_typing();
        case EditCommand::SelectAll:
            return !box->Text().empty();
    }
    return false;
}

// Raises only DblClick: no Click and no change of focus.
bool second_click(Control& c) {
    if (!can_act(c)) return false;
    c.raise(c.DblClick, "DblClick");
    return true;
}

bool choose(ComboBox& c, int index) {
    if (!can_act(c)) return false;
    // Combo items count from 0, while list-view rows and columns count from 1.
    if (index < 0 || index >= c.ListCount())
        return refuse(c.Parent().Name() + "." + c.control_key() + " has no item " + std::to_string(index));
    if (!take_focus(c)) return true;
    c.raise(c.DropDown, "DropDown");
    c.user_choose(index);
    return true;
}

bool choose_row(ListView& lv, int row) {
    if (!can_act(lv)) return false;
    if (row < 1 || row > lv.ListItems().Count())
        return refuse(lv.Parent().Name() + "." + lv.control_key() + " has no row " + std::to_string(row));
    if (!take_focus(lv)) return true;
    ListItem& item = lv.ListItems().Item(row);
    lv.user_select(item);
    lv.raise(lv.ItemClick, "ItemClick", item);
    lv.raise(lv.Click, "Click");
    return true;
}

bool double_click_row(ListView& lv, int row) {
    if (!choose_row(lv, row)) return false;
    lv.raise(lv.DblClick, "DblClick");
    return true;
}

bool tick_row(ListView& lv, int row) {
    if (!can_act(lv)) return false;
    const std::string where = lv.Parent().Name() + "." + lv.control_key();
    if (!lv.Checkboxes()) return refuse(where + " shows no check boxes");
    // Row 0 means the selected item. With no selection, row 0 is refused.
    if (row == 0 && lv.SelectedItem()) row = lv.SelectedItem()->Index();
    if (row < 1 || row > lv.ListItems().Count()) return refuse(where + " has no row " + std::to_string(row));
    if (!take_focus(lv)) return true;
    lv.user_toggle(lv.ListItems().Item(row));
    lv.raise(lv.Click, "Click");
    return true;
}

bool click_column(ListView& lv, int column) {
    if (!can_act(lv)) return false;
    if (column < 1 || column > lv.ColumnHeaders().Count())
        return refuse(lv.Parent().Name() + "." + lv.control_key() + " has no column " +
                      std::to_string(column));
    // A column click moves no focus.
    lv.raise(lv.ColumnClick, "ColumnClick", lv.ColumnHeaders().Item(column));
    return true;
}

bool mouse_move(Control& c, float x, float y, int button, int shift) {
    if (!can_act(c)) return false;
    // No focus change for mouse movement.
    c.raise(c.MouseMove, "MouseMove", button, shift, x, y);
    return true;
}

bool spin(UpDown& c, bool up) {
    if (!can_act(c)) return false;
    if (up)
        c.raise(c.UpClick, "UpClick");
    else
        c.raise(c.DownClick, "DownClick");
    return true;
}

bool scroll(ListView& lv, int px) {
    if (!can_act(lv)) return false;
    lv.scroll_position_px(px);
    return true;
}

bool scroll_rows(ListView& lv, int top_row) {
    if (!can_act(lv)) return false;
    lv.top_row(top_row);
    return true;
}

bool resize_column(ListView& lv, int column, double width) {
    if (!can_act(lv)) return false;
    if (column < 1 || column > lv.ColumnHeaders().Count())
        return refuse(lv.Parent().Name() + "." + lv.control_key() + " has no column " +
                      std::to_string(column));
    // A negative width becomes 0.
    lv.ColumnHeaders().Item(column).Width(std::max(0.0, width));
    return true;
}

bool choose_tab(Control& c, int tab) {
    if (!can_act(c)) return false;
    const std::string where = c.Parent().Name() + "." + c.control_key();
    if (auto* strip = dynamic_cast<TabStrip*>(&c)) {
        // TabStrip tabs count from 1, while TabbedDialog tabs count from 0.
        if (tab < 1 || tab > strip->tab_count()) return refuse(where + " has no tab " + std::to_string(tab));
        strip->SelectedTab(tab);
        return true;
    }
    if (auto* dialog = dynamic_cast<TabbedDialog*>(&c)) {
        if (tab < 0 || tab >= dialog->Tabs()) return refuse(where + " has no tab " + std::to_string(tab));
        dialog->Tab(tab);
        return true;
    }
    return refuse(where + " has no tabs");
}

namespace {
// Only loaded and shown are required, so a disabled window, or one behind a modal window, can
// still be moved, sized or have its state changed.
bool window_shown(Form& f) {
    state().last_refusal.clear();
    if (!f.Loaded()) return refuse(f.Name() + " is not loaded");
    if (!f.Visible()) return refuse(f.Name() + " is not shown");
    return true;
}
}  // namespace

bool move_window(Form& f, int left, int top) {
    if (!window_shown(f)) return false;
    f.Move(left, top);
    return true;
}

bool resize_window(Form& f, int width, int height) {
    if (!window_shown(f)) return false;
    f.Move(f.Left(), f.Top(), width, height);
    return true;
}

bool window_state(Form& f, int state) {
    if (!window_shown(f)) return false;
    f.WindowState(state);
    return true;
}

bool close(Form& f) {
    state().last_refusal.clear();
    if (!window_takes_input(f)) return false;
    if (!f.ControlBox()) return refuse(f.Name() + " has no close box");
    // Goes through QueryUnload with vbFormControlMenu. The result is true even when a handler
    // cancels the unload.
    f.unload_from_close_box();
    return true;
}

}  // namespace velmora::ui::input
