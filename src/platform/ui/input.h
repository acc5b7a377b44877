#pragma once
// What a person's input does to the model: the one path by which the test
// driver, the scenarios and a renderer's widgets act on windows, so that a click
// or a key raises the same events whoever gives it.
//
// An action is refused (false, nothing happens, last_refusal() says why) when a
// person could not do it: the window is not loaded or not shown, is disabled or
// behind a modal window, or the control is hidden or disabled. Acting on a
// window that is not the active one activates it first.
//
// Events, in order:
// - a field left may refuse what was typed there and take the focus back in
//   its LostFocus: the click, key, typing, pick or tick that left it then goes
//   no further (the action still counts as done), and the control reached,
//   which never got the focus, raises neither GotFocus nor LostFocus.
// - click: the focus moves to a control that can take it (LostFocus on the old
//   one, GotFocus on the new), then Click. A check box toggles (its Click comes
//   from the new value), an option button is selected, a label or a frame
//   raises Click only. A click on a combo box only gives it the focus.
// - double click: the click, then DblClick.
// - key: the focus moves to the control; KeyDown; the key's own action unless
//   KeyDown set KeyCode to 0 (Tab moves the focus, Shift+Tab back; arrows,
//   Home, End and Delete edit a text; Up and Down choose in a combo box; the
//   list view's keys move its selection; Alt+Up or Alt+Down opens a combo
//   box's list on the desktop, which then picks from it as choose() does, and
//   chooses nothing here; a text's edit keys below); KeyPress
//   for a key that gives a
//   character, even when KeyDown zeroed KeyCode, as in the original (KeyAscii
//   set to 0 drops the character, another value replaces it); KeyUp, at the
//   control that has the focus by then.
// - a text's edit keys, as on every desktop: Ctrl+A selects all, Ctrl+C and
//   Ctrl+Insert copy, Ctrl+X and Shift+Delete cut, Ctrl+V and Shift+Insert
//   paste, Ctrl+Z undoes; Shift with Left, Right, Home and End selects. The
//   context menu's commands do the same (edit()). A paste types what the
//   clipboard holds character by character through KeyPress (its filters
//   apply, and each character raises Change as typing does); a single-line
//   field takes the clipboard's first line. A password is never copied.
// - typing: the text box or combo box gets the focus and its whole text is
//   selected (what the user types replaces it); then each character is a key
//   as above. Typing into a combo box leaves its ListIndex at -1.
// - choosing a combo item: focus, DropDown, the item (Click, even for the item
//   already chosen).
// - a list row: focus, the row selected, ItemClick, Click; ticking a row's check
//   box: focus, ItemCheck, Click (decision 3 in list_view.h).
// - a desktop's double click arrives as a click and then a second press: the
//   click does what click() does, the second press raises DblClick alone, so the
//   pair raises what double_click() (or double_click_row()) raises.
// - a tab: the tab is selected, Click when it changes.
// The window's own frame (moving, sizing, minimising) is the desktop's: it sets
// the window's place and size as code would, and Resize follows a new size.

#include <string>
#include <string_view>

#include "platform/ui/types.h"

namespace velmora::ui {

class Control;
class ComboBox;
class ListView;
class UpDown;
class Form;

namespace input {

bool click(Control& c);
bool double_click(Control& c);
bool focus(Control& c);
// Text is typed character by character; "\t", "\n" and "\b" are Tab, Enter
// and Backspace.
bool type(Control& c, std::string_view text);
bool key(Control& c, int key_code, int shift = 0);
// A key as a desktop reports it: the character comes from the keyboard's layout
// (0 for a key that gives none), not from the key code.
bool press_key(Control& c, int key_code, int shift, int character);
bool second_click(Control& c);
// Tab pressed while no control that could take it has the focus (the focused
// one was disabled or hidden since): the focus moves on from there along the
// tab order, as the desktop's dialogs do. No key events are raised.
bool tab(Form& f, bool back);
// A text field's edit commands, as its context menu offers them.
enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };
bool edit(Control& c, EditCommand command);
// Whether the command would do anything now (the context menu greys the rest).
bool edit_available(const Control& c, EditCommand command);
bool choose(ComboBox& c, int index);
bool choose_row(ListView& lv, int row);
bool double_click_row(ListView& lv, int row);
// Row 0: the selected row.
bool tick_row(ListView& lv, int row = 0);
bool click_column(ListView& lv, int column);
bool mouse_move(Control& c, float x, float y, int button = 0, int shift = 0);
bool spin(UpDown& c, bool up);
bool scroll(ListView& lv, int px);
bool scroll_rows(ListView& lv, int top_row);
// Width in twips.
bool resize_column(ListView& lv, int column, double width);
// A tab strip's tabs count from 1, a tabbed dialog's from 0.
bool choose_tab(Control& c, int tab);
bool close(Form& f);
// Twips; refused only when the window is not shown.
bool move_window(Form& f, int left, int top);
bool resize_window(Form& f, int width, int height);
bool window_state(Form& f, int state);

// The combo box whose list the last key press asked to open (Alt+Up or
// Alt+Down left by its KeyDown), once; nullptr when none. The desktop opens it.
ComboBox* take_list_to_open();
// Opens the list where no desktop shows one: the next keys typed into the
// combo go to its list (see press_key) until one closes it or another action
// comes.
void open_combo_list(ComboBox& c);

// Tab can move the focus to the control now: a tab stop that takes the
// focus, shown, enabled and not lying under another control.
bool tab_reaches(const Control& c);

const std::string& last_refusal();
// Records why an action was refused; answers false.
bool refuse(std::string why);

// The key code and shift state that type a character on the desktop's
// keyboard (vbKeyPacket for characters outside US ASCII).
void key_for_character(char32_t c, int& key_code, int& shift);
// The key that types a character of a text: "\t", "\n" and "\b" are Tab,
// Enter and Backspace.
struct TypedKey {
    int key_code = 0, shift = 0, character = 0;
};
TypedKey typed_key(char32_t c);
// The character a key gives (0 for none), as KeyPress receives it.
int character_for_key(int key_code, int shift);

}  // namespace input
}  // namespace velmora::ui
