#pragma once
// A frame: a captioned container. Its children's places are relative to it, so
// moving the frame moves them; hiding or disabling it hides or disables them.
// A click on its caption raises Click and moves no focus.

#include "platform/ui/control.h"

namespace velmora::ui {

class Frame : public Control, public Container, public Captioned {
  public:
    Frame(Container* in, std::string name);
    Frame(Container& in, std::string name) : Frame(&in, std::move(name)) {}
    Kind kind() const override { return Kind::Frame; }

    Form& form() override { return Parent(); }
    Control* as_control() override { return this; }

    const std::string& Caption() const override { return caption_; }
    void Caption(std::string v) override;
    int BorderStyle() const { return border_style_; }
    void BorderStyle(int v);

  protected:
    void save_design() override;
    void restore_design() override;

  private:
    std::string caption_, caption_design_;
    int border_style_ = 1, border_style_design_ = 1;
};

}  // namespace velmora::ui
