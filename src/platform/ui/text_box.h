#pragma once
// A text box. Setting Text from code raises Change (when it changes).

#include "platform/ui/edit_box.h"

namespace velmora::ui {

class TextBox : public EditBox {
  public:
    TextBox(Container* in, std::string name);
    TextBox(Container& in, std::string name) : TextBox(&in, std::move(name)) {}
    Kind kind() const override { return Kind::TextBox; }

    // Characters the user may type; 0 is no limit. Changeable at run time.
    int MaxLength() const { return s_.max_length; }
    void MaxLength(int v);
    int Alignment() const { return s_.alignment; }
    void Alignment(int v);
    bool MultiLine() const { return s_.multi_line; }
    void MultiLine(bool v);
    const std::string& PasswordChar() const { return s_.password_char; }
    void PasswordChar(std::string v);
    int Appearance() const { return s_.appearance; }  // 0 flat, 1 3-D
    void Appearance(int v);
    int BorderStyle() const { return s_.border_style; }  // 0 none, 1 single
    void BorderStyle(int v);

  protected:
    int max_length() const override { return s_.max_length; }
    void save_design() override;
    void restore_design() override;

  private:
    struct State {
        int max_length = 0, alignment = vbLeftJustify, appearance = 1, border_style = 1;
        bool multi_line = false;
        std::string password_char;
    };
    State s_, s_design_;
};

}  // namespace velmora::ui
