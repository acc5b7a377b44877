#pragma once
// Command buttons, check boxes and option buttons.
//
// Events raised from code, as the original raised them:
// - a check box's Value set to a different value raises Click (the same value
//   raises nothing);
// - an option button's Value set to true when it was false raises Click and
//   clears the other option buttons of its container;
// - a command button's Value set to true raises Click.
// A user's click raises Click on all three (after the focus moves to them).
// A check box clicked by the user goes from ticked to clear and from clear or
// greyed to ticked.

#include "platform/ui/control.h"

namespace velmora::ui {

class CommandButton : public Control, public Captioned {
  public:
    CommandButton(Container* in, std::string name);
    CommandButton(Container& in, std::string name) : CommandButton(&in, std::move(name)) {}
    Kind kind() const override { return Kind::CommandButton; }
    bool takes_focus() const override { return true; }
    bool has_fore_color() const override { return false; }

    const std::string& Caption() const override { return s_.caption; }
    void Caption(std::string v) override;
    int Style() const { return s_.style; }  // vbButtonGraphical shows BackColor
    void Style(int v);
    bool Default() const { return s_.is_default; }
    void Default(bool v);
    bool Cancel() const { return s_.is_cancel; }
    void Cancel(bool v);
    bool Value() const { return false; }
    void Value(bool v);

  protected:
    void save_design() override;
    void restore_design() override;

  private:
    struct State {
        std::string caption;
        int style = vbButtonStandard;
        bool is_default = false, is_cancel = false;
    };
    State s_, s_design_;
};

class CheckBox : public Control, public Captioned {
  public:
    CheckBox(Container* in, std::string name);
    CheckBox(Container& in, std::string name) : CheckBox(&in, std::move(name)) {}
    Kind kind() const override { return Kind::CheckBox; }
    bool takes_focus() const override { return true; }

    const std::string& Caption() const override { return s_.caption; }
    void Caption(std::string v) override;
    // vbUnchecked, vbChecked or vbGrayed; anything else fails with errInvalidValue.
    int Value() const { return s_.value; }
    void Value(int v);
    int Style() const { return s_.style; }  // vbButtonGraphical: drawn as a toggle button
    void Style(int v);
    int Alignment() const { return s_.alignment; }
    void Alignment(int v);

  protected:
    void save_design() override;
    void restore_design() override;

  private:
    struct State {
        std::string caption;
        int value = vbUnchecked, style = vbButtonStandard, alignment = vbLeftJustify;
    };
    State s_, s_design_;
};

class OptionButton : public Control, public Captioned {
  public:
    OptionButton(Container* in, std::string name);
    OptionButton(Container& in, std::string name) : OptionButton(&in, std::move(name)) {}
    Kind kind() const override { return Kind::OptionButton; }
    bool takes_focus() const override { return true; }

    const std::string& Caption() const override { return s_.caption; }
    void Caption(std::string v) override;
    bool Value() const { return s_.value; }
    void Value(bool v);
    int Style() const { return s_.style; }
    void Style(int v);

  protected:
    void save_design() override;
    void restore_design() override;

  private:
    struct State {
        std::string caption;
        bool value = false;
        int style = vbButtonStandard;
    };
    State s_, s_design_;
};

}  // namespace velmora::ui
