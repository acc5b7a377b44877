#pragma once
// What a text box and a combo box share: an editable text with a caret and a
// selection, counted in characters.
//
// Decisions:
// - Change is raised when the text actually changes, whether code set it or the
//   user typed; setting the same text raises nothing.
// - MaxLength limits what the user types; code may set a longer text.
// - Setting Text from code puts the caret after the text.
// - The user's editing is a desktop text field's: Shift with Left, Right, Home
//   and End extends the selection from where it started; one step of undo
//   (Ctrl+Z) gives back the text as it was before the user's last run of
//   typing, a cut, a paste or an erase, and a second undo takes that back
//   again. Text set from code forgets what could be undone, as the desktop's
//   fields do.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace velmora::ui {

class EditBox : public Control {
  public:
    bool takes_focus() const override { return true; }

    const std::string& Text() const { return e_.text; }
    virtual void Text(std::string v);
    int SelStart() const { return e_.sel_start; }
    void SelStart(int v);
    int SelLength() const { return e_.sel_length; }
    void SelLength(int v);
    std::string SelText() const;
    // Replaces the selection from code (Change when the text changes).
    void SelText(std::string v);
    bool Locked() const { return e_.locked; }
    void Locked(bool v);

    // The user's editing, for the input layer: each answers whether the text
    // changed, and raises Change when it did.
    bool type_characters(std::u32string_view characters);
    bool erase(bool backward);
    void move_caret(int key_code, int shift);
    void select_all();
    // Ends the run of typing that one undo gives back (the caret moved, a
    // paste or a cut begins).
    void end_typing_run() { run_open_ = false; }
    bool can_undo() const { return undo_.has_value(); }
    bool undo();
    virtual bool accepts_typing() const { return !e_.locked; }
    // Where the caret stands: at the selection's start after a selection
    // made backwards, otherwise at its end.
    bool caret_at_selection_start() const { return e_.caret_at_start; }

  protected:
    using Control::Control;
    virtual int max_length() const { return 0; }
    // Runs after the user changed the text, before Change.
    virtual void after_user_edit() {}
    bool set_text_silently(std::string v);
    void save_design() override;
    void restore_design() override;

  private:
    bool replace_selection(std::u32string_view with, bool by_user);
    struct State {
        std::string text;
        int sel_start = 0, sel_length = 0;
        bool locked = false;
        bool caret_at_start = false;
    };
    struct Snapshot {
        std::string text;
        int sel_start = 0, sel_length = 0;
    };
    State e_, e_design_;
    std::optional<Snapshot> undo_;
    bool run_open_ = false;
};

}  // namespace velmora::ui
