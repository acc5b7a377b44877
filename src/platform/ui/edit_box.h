#pragma once
// What a text box and a combo box share: an editable text with a caret and a
// selection, counted in characters.
//
// Decisions:
// - Change is raised when the text actually changes, whether code set it or the
//   user typed; setting the same text raises nothing.
// - MaxLength limits what the user types; code may set a longer text.
// - Setting Text from code puts the caret after the text.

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
    virtual bool accepts_typing() const { return !e_.locked; }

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
    };
    State e_, e_design_;
};

}  // namespace velmora::ui
