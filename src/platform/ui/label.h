#pragma once
// A label: a caption that takes no focus. Labels can be added at run time
// (Form::AddLabel) and are found by name like any control.

#include "platform/ui/control.h"

namespace velmora::ui {

class Label : public Control, public Captioned {
  public:
    Label(Container* in, std::string name);
    Label(Container& in, std::string name) : Label(&in, std::move(name)) {}
    Kind kind() const override { return Kind::Label; }
    bool windowless() const override { return true; }

    const std::string& Caption() const override { return l_.caption; }
    void Caption(std::string v) override;
    int Alignment() const { return l_.alignment; }
    void Alignment(int v);
    bool AutoSize() const { return l_.auto_size; }
    void AutoSize(bool v);
    bool WordWrap() const { return l_.word_wrap; }
    void WordWrap(bool v);
    int BorderStyle() const { return l_.border_style; }
    void BorderStyle(int v);
    int BackStyle() const { return l_.back_style; }  // 0 transparent, 1 opaque
    void BackStyle(int v);

  protected:
    void save_design() override;
    void restore_design() override;

  private:
    struct State {
        std::string caption;
        int alignment = vbLeftJustify, border_style = 0, back_style = 1;
        bool auto_size = false, word_wrap = false;
    };
    State l_, l_design_;
};

}  // namespace velmora::ui
