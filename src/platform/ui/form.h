#pragma once
// A window. Each window of the system is a class derived from Form, with its
// controls as members named as the system names them and its event handlers as
// methods:
//
//   class frm_Pavyzdys : public ui::Form {
//   public:
//       ui::Frame f_Imone{this, "f_Imone"};
//       ui::ComboBox b_Imone{f_Imone, "b_Imone"};        // inside the frame
//       ui::CommandButton m_Gerai{this, "m_Gerai"};
//       ui::ControlArray<ui::CheckBox> v_Nera{this, "v_Nera"};
//       frm_Pavyzdys() : Form("frm_Pavyzdys") {
//           Caption("Pavyzdys");
//           m_Gerai.Caption("Gerai");
//           m_Gerai.Move(120, 2400, 1200, 375);
//           v_Nera.add(0);
//           v_Nera.add(7);
//           m_Gerai.Click = [this] { Issaugoti(); };
//           v_Nera.on(&ui::CheckBox::Click, [this](int Index) { Nera_Click(Index); });
//       }
//   protected:
//       void Form_Load() override { ... }
//   };
//
// Life, as in the original toolkit:
// - Load runs once per loading: on Load(), on the first Show or Hide. Reading
//   or setting a control does not load the window: code that relied on the
//   original's load on first use calls Load().
// - Show: loads when needed; a window unloaded from inside its own Load is not
//   shown. The first display after a load raises Resize (a maximised window
//   takes the screen's size first), then Activate, then the first control of the
//   tab order that can take the focus gets it (GotFocus). Show(vbModal) then
//   runs a nested loop until the window is hidden or unloaded. Show with an
//   owner (the original's OwnerForm) makes the window the owner's: the desktop
//   keeps it in front of its owner until it unloads or is shown for another
//   owner (a hidden and shown again window keeps its owner).
// - Activate is raised whenever the window becomes the active one: on Show, on
//   Show again after Hide, when the window above it hides or unloads (the most
//   recently active visible and enabled window comes back), when the user acts
//   on it. A message box does not change the active window, so nothing is raised
//   after one. Hide raises Deactivate; Unload does not. Switching windows raises
//   no focus events of their controls: each window keeps its own focus.
// - Unload: QueryUnload (with UnloadMode vbFormCode from code, vbFormControlMenu
//   from the close box), then Unload; either may set Cancel and the window stays
//   loaded. Unload from inside Load takes effect when Load returns. Unloading
//   removes the controls added at run time and returns every other control and
//   the window's own properties to their design values; the window object and
//   its member variables live on.
// - Enabled false: the user's actions on the window are refused; code runs.
// - Width or Height set to a new value raises Resize at once (nested in the
//   handler that set it); the same value raises nothing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"

namespace velmora::ui {

class Label;

class Form : public Container {
  public:
    explicit Form(std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form() override;

    Form& form() override { return *this; }

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return p_.caption; }
    void Caption(std::string v);
    bool Enabled() const { return p_.enabled; }
    void Enabled(bool v);
    bool Visible() const { return visible_; }
    void Visible(bool v);  // true shows (modeless), false hides
    const std::string& Tag() const { return p_.tag; }
    void Tag(std::string v);

    int Left() const { return p_.left; }
    int Top() const { return p_.top; }
    int Width() const { return p_.width; }
    int Height() const { return p_.height; }
    void Left(int v);
    void Top(int v);
    void Width(int v);
    void Height(int v);
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);
    // The inner area, without border and caption bar.
    int ScaleWidth() const;
    int ScaleHeight() const;
    int WindowState() const { return p_.window_state; }
    void WindowState(int v);
    // The size the window has in the normal state: its own while normal, else
    // the size it goes back to when restored.
    int normal_width() const {
        return p_.window_state == vbNormal || !shown_since_load_ ? p_.width : normal_width_;
    }
    int normal_height() const {
        return p_.window_state == vbNormal || !shown_since_load_ ? p_.height : normal_height_;
    }

    Color BackColor() const { return p_.back; }
    void BackColor(Color c);
    Color ForeColor() const { return p_.fore; }
    void ForeColor(Color c);
    const StdFont& Font() const { return p_.font; }
    void Font(const StdFont& f);

    // Design styles.
    bool ControlBox() const { return p_.control_box; }
    void ControlBox(bool v);
    int BorderStyle() const { return p_.border_style; }
    void BorderStyle(int v);
    bool MinButton() const { return p_.min_button; }
    void MinButton(bool v);
    bool MaxButton() const { return p_.max_button; }
    void MaxButton(bool v);
    bool ShowInTaskbar() const { return p_.show_in_taskbar; }
    void ShowInTaskbar(bool v);
    int StartUpPosition() const { return p_.start_up_position; }
    void StartUpPosition(int v);
    bool AlwaysOnTop() const { return p_.always_on_top; }
    void AlwaysOnTop(bool v);

    // Life.
    bool Loaded() const;
    void Load();
    void Show(int style = vbModeless, Form* owner = nullptr);
    // The window it was last shown for; null when none, or once it unloaded.
    Form* owner() const { return owner_; }
    void Hide();
    // False when QueryUnload or Unload cancelled it.
    bool Unload();
    // The window object is being released by its owner: unloads it and raises
    // Terminate (a destructor cannot reach the derived window's handler).
    void Terminate();
    bool is_active() const;
    bool is_modal() const { return modal_depth_ > 0; }
    // Windows draws no title bar on a bordered window without a caption, a
    // control box and buttons; nor on one without a border.
    bool has_title_bar() const;
    // Makes the window the active one.
    void SetFocus();

    // Controls: every control at any depth, in the order they were created.
    // Walk a copy where handlers may run in between (DoEvents), since they may
    // add labels.
    const std::vector<Control*>& Controls() const { return controls_; }
    // By name without regard to case; index -1 for a control outside an array.
    Control* control(std::string_view name, int index = -1) const;
    // By control key: "b_Imone(7)" or "m_Gerai".
    Control* control_by_key(std::string_view key) const;
    template <class T>
    T* find(std::string_view name, int index = -1) const {
        return dynamic_cast<T*>(control(name, index));
    }
    // Adds a label at run time (Controls.Add of a label). A name already used
    // fails with errNameInUse. It lives until the window unloads.
    Label& AddLabel(std::string name, Container* in = nullptr);
    Control* ActiveControl() const { return active_control_; }
    // Controls with a place in the tab order, by TabIndex.
    const std::vector<Control*>& tab_order() const { return tab_order_; }
    // Every control from the back to the front (decision 8 in control.h); only
    // the order among the controls of one container means anything.
    const std::vector<Control*>& stacking() const { return stacking_; }
    // The control a person hits at a point of the window's inner area (twips):
    // the frontmost shown control there, inside the frames it lies in; null
    // over the window's own surface.
    Control* control_at(int x, int y) const;

    // Measuring in the window's font, as the desktop's metrics give it.
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;
    double ScaleX(double value, int from = vbTwips, int to = vbPixels) const;
    double ScaleY(double value, int from = vbTwips, int to = vbPixels) const;

    // For the toolkit's own parts (input, driver, picture).
    bool accepts_input() const;  // loaded, shown, enabled, not behind a modal window
    bool unload_from_close_box();
    void focus_control(Control* c);  // LostFocus(old), GotFocus(new)

  protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {}
    virtual void Form_Unload(int& /*Cancel*/) {}
    virtual void Form_Terminate() {}

  private:
    friend class Control;
    friend void activate_window(Form* f);
    friend void run_modal(Form& f);

    struct Props {
        std::string caption, tag;
        bool enabled = true;
        int left = 0, top = 0, width = 4800, height = 3600;
        int window_state = vbNormal;
        Color back = vbButtonFace, fore = vbButtonText;
        StdFont font;
        bool control_box = true, min_button = true, max_button = true, show_in_taskbar = true;
        bool always_on_top = false;
        int border_style = vbSizable, start_up_position = vbStartUpWindowsDefault;
    };
    enum class Life { Unloaded, Loading, Loaded };

    void add_control(Control* c);
    void forget_control(Control* c);
    void set_size(int width, int height);
    bool unload(int mode);
    void finish_unload();
    void raise(const char* event, const std::function<void()>& handler);
    void changed();

    std::string name_;
    Props p_, p_design_;
    Life life_ = Life::Unloaded;
    bool design_saved_ = false;
    bool unload_pending_ = false;
    bool unloading_ = false;
    bool visible_ = false;
    bool shown_since_load_ = false;
    int normal_width_ = 0, normal_height_ = 0;
    static constexpr int minimised_width = 2400, minimised_height = 420;
    int modal_depth_ = 0;
    Form* owner_ = nullptr;
    Control* active_control_ = nullptr;
    // The control given the focus whose GotFocus has not come yet.
    Control* gaining_focus_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<Control*> tab_order_, tab_order_design_;
    std::vector<Control*> stacking_, stacking_design_;
    std::vector<std::unique_ptr<Control>> runtime_controls_;
    // Run-time controls of the last unloading, kept until the next load: one of
    // their own handlers may be what unloaded the window.
    std::vector<std::unique_ptr<Control>> retired_controls_;
};

}  // namespace velmora::ui
