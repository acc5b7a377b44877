#pragma once
// The base of every control: identity (window, name, optional index in a
// control array), place in twips inside its container, visibility, enablement,
// focus, colours, font, and the events that most kinds share.
//
// Names follow the original toolkit where a window's code uses them (Caption,
// ListIndex, SetFocus...); a getter and a setter share the name. Helpers of the
// toolkit's own are written in lower case (effective_visible, control_key...).
//
// Decisions:
// - Events are raised only while the window is loaded: the design values that a
//   window's constructor sets raise nothing.
// 6. SetFocus on a control that cannot take the focus (a label or frame, a control
//   that is disabled or hidden itself or through a container) is ignored and
//   answers false; the original failed there and the system skipped the failure.
//   It answers false too while the window is not shown; a routine that relied on
//   that failure turns the answer into an error itself.
// - Hiding or disabling the focused control leaves the focus where it is and
//   raises nothing; the next focus change starts from it.
// 8. Stacking: among the controls of one container a control made later lies
//   in front of one made earlier, until ZOrder moves it to the front or the
//   back; a window's design states its overlaps so. Labels are drawn on their
//   container itself, so they lie behind every other kind whatever their
//   order. Unloading restores the designed order. A control is covered when
//   another control, shown and not its own child, lies in front of its centre
//   (where a person aims); a frame's children lie in front of it and inside
//   it only.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/error.h"
#include "platform/ui/event.h"
#include "platform/ui/types.h"

namespace velmora::ui {

class Form;
class Control;
class ControlArrayBase;

enum class Kind {
    Label,
    TextBox,
    ComboBox,
    CheckBox,
    OptionButton,
    CommandButton,
    Frame,
    ListView,
    UpDown,
    ProgressBar,
    Timer,
    TabStrip,
    TabbedDialog,
    TreeView,
    FileDialog
};
// The original's type name of a kind: "ComboBox", "ListView"...
const char* kind_name(Kind kind);

// What holds controls: the window itself or a frame.
class Container {
  public:
    virtual ~Container() = default;
    virtual Form& form() = 0;
    virtual Control* as_control() { return nullptr; }
};

class Control {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    virtual Kind kind() const = 0;

    // Identity.
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 outside a control array
    ControlArrayBase* array() const { return array_; }
    // The name, or the name and "(index)" for a member of a control array.
    std::string control_key() const;
    // The same control, or members of the same control array ("the same field").
    bool same_field(const Control& other) const;
    Form& Parent() const { return *form_; }
    Container& container() const { return *b_.container; }
    void set_container(Container& c);
    bool added_at_run_time() const { return runtime_; }

    // Place in twips, relative to the container.
    int Left() const { return b_.left; }
    int Top() const { return b_.top; }
    int Width() const { return b_.width; }
    int Height() const { return b_.height; }
    void Left(int v);
    void Top(int v);
    void Width(int v);
    void Height(int v);
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);
    // Place relative to the window's inner area.
    int window_left() const;
    int window_top() const;

    bool Visible() const { return b_.visible; }
    void Visible(bool v);
    bool Enabled() const { return b_.enabled; }
    void Enabled(bool v);
    // Own flag, every container's, and (for visibility) the window's.
    bool effective_visible() const;
    bool effective_enabled() const;

    // vbBringToFront or vbSendToBack among the controls of its container.
    void ZOrder(int position = vbBringToFront);
    // Drawn on its container rather than as a window of its own (a label).
    virtual bool windowless() const { return false; }
    // The control a person hits at this one's centre when it is not this one
    // or one of its children; null when this one is hit there, or not shown.
    Control* covered_by() const;

    int TabIndex() const;
    // Moves the control to that place in the tab order; the others shift, as in
    // the original (the order stays 0..n-1).
    void TabIndex(int v);
    bool TabStop() const { return b_.tab_stop; }
    void TabStop(bool v);

    const std::string& Tag() const { return b_.tag; }
    void Tag(std::string v);
    const std::string& ToolTipText() const { return b_.tip; }
    void ToolTipText(std::string v);

    Color BackColor() const { return b_.back; }
    void BackColor(Color c);
    Color ForeColor() const { return b_.fore; }
    // Kinds without a text colour (the command button) refuse it with
    // errNotSupported.
    void ForeColor(Color c);
    virtual bool has_fore_color() const { return true; }

    const StdFont& Font() const { return b_.font; }
    void Font(const StdFont& f);
    bool FontBold() const { return b_.font.Bold; }
    void FontBold(bool v);
    bool FontUnderline() const { return b_.font.Underline; }
    void FontUnderline(bool v);
    bool FontItalic() const { return b_.font.Italic; }
    void FontItalic(bool v);
    const std::string& FontName() const { return b_.font.Name; }
    void FontName(std::string v);
    double FontSize() const { return b_.font.Size; }
    void FontSize(double v);

    bool SetFocus();
    bool has_focus() const;
    // Kinds that can hold the focus at all.
    virtual bool takes_focus() const { return false; }
    // Kinds that have a place in the tab order (all but timers and dialogs).
    virtual bool in_tab_order() const { return true; }
    void Refresh();

    // Events most kinds share. Kind-specific events live on the kind.
    Event<> Click;
    Event<> DblClick;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<> Change;
    Event<int& /*KeyCode*/, int /*Shift*/> KeyDown;
    Event<int& /*KeyAscii*/> KeyPress;
    Event<int& /*KeyCode*/, int /*Shift*/> KeyUp;
    Event<int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/> MouseMove;

    // Raises an event through the toolkit's dispatch: synchronously, only while
    // the window is loaded, a failure escaping the handler caught and logged.
    template <class... A, class... B>
    void raise(const Event<A...>& event, const char* name, B&&... args) {
        if (!event || !events_live()) return;
        dispatch(name, [&] { event(std::forward<B>(args)...); });
    }

  protected:
    Control(Container* in, std::string name);
    Control(Container& in, std::string name) : Control(&in, std::move(name)) {}

    // Tells a renderer that the control changed.
    void changed();
    template <class T, class U>
    bool assign(T& field, U&& value) {
        if (field == value) return false;
        field = std::forward<U>(value);
        changed();
        return true;
    }
    bool events_live() const;
    void dispatch(const char* event, const std::function<void()>& handler);

    // The design values, kept at the window's first load and restored when it
    // unloads (a window shown again starts from its design, as in the original).
    virtual void save_design() { b_design_ = b_; }
    virtual void restore_design() { b_ = b_design_; }
    virtual void enabled_changed() {}
    virtual void loaded_changed() {}
    // Timers and dialogs have no place in the tab order.
    void leave_tab_order();

  private:
    friend class Form;
    friend class ControlArrayBase;

    struct Base {
        Container* container = nullptr;
        int left = 0, top = 0, width = 1215, height = 375;
        bool visible = true, enabled = true, tab_stop = true;
        std::string tag, tip;
        Color back = vbButtonFace, fore = vbButtonText;
        StdFont font;
    };
    Form* form_;
    std::string name_;
    int index_ = -1;
    ControlArrayBase* array_ = nullptr;
    bool runtime_ = false;
    bool has_design_ = false;  // created before the window's first load
    Base b_, b_design_;
};

// Kinds with a caption (label, frame, buttons, check and option boxes), for
// code that sets captions whatever the kind (translation).
class Captioned {
  public:
    virtual ~Captioned() = default;
    virtual const std::string& Caption() const = 0;
    virtual void Caption(std::string v) = 0;
};

}  // namespace velmora::ui
