#pragma once
// The up-down spinner, the progress bar, the tab captions of a tab strip and of
// a tabbed dialog (kept for translation), and the tree view (colours only).

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace velmora::ui {

// Two arrows and no value of its own: the window acts on UpClick and DownClick.
class UpDown : public Control {
  public:
    UpDown(Container* in, std::string name);
    UpDown(Container& in, std::string name) : UpDown(&in, std::move(name)) {}
    Kind kind() const override { return Kind::UpDown; }

    Event<> UpClick;
    Event<> DownClick;
};

// Value stays within Min..Max: a value beyond either is taken as that bound.
class ProgressBar : public Control {
  public:
    ProgressBar(Container* in, std::string name);
    ProgressBar(Container& in, std::string name) : ProgressBar(&in, std::move(name)) {}
    Kind kind() const override { return Kind::ProgressBar; }

    int Min() const { return s_.min; }
    void Min(int v);
    int Max() const { return s_.max; }
    void Max(int v);
    int Value() const { return s_.value; }
    void Value(int v);

  protected:
    void save_design() override;
    void restore_design() override;

  private:
    struct State {
        int min = 0, max = 100, value = 0;
    };
    State s_, s_design_;
};

// Tabs numbered from 1, as the original's tab strip numbers them.
class TabStrip : public Control {
  public:
    TabStrip(Container* in, std::string name);
    TabStrip(Container& in, std::string name) : TabStrip(&in, std::move(name)) {}
    Kind kind() const override { return Kind::TabStrip; }

    int tab_count() const { return static_cast<int>(s_.captions.size()); }
    void AddTab(std::string caption);
    // 1-based; a tab that does not exist fails with errIndexOutOfBounds.
    const std::string& TabCaption(int i) const;
    void TabCaption(int i, std::string caption);
    int SelectedTab() const { return s_.selected; }
    void SelectedTab(int i);

  protected:
    void save_design() override;
    void restore_design() override;

  private:
    struct State {
        std::vector<std::string> captions;
        int selected = 1;
    };
    State s_, s_design_;
};

// Tabs numbered from 0, as the original's tabbed dialog numbers them.
class TabbedDialog : public Control {
  public:
    TabbedDialog(Container* in, std::string name);
    TabbedDialog(Container& in, std::string name) : TabbedDialog(&in, std::move(name)) {}
    Kind kind() const override { return Kind::TabbedDialog; }

    int Tabs() const { return static_cast<int>(s_.captions.size()); }
    void Tabs(int count);
    // 0-based; a tab that does not exist fails with errInvalidValue.
    const std::string& TabCaption(int i) const;
    void TabCaption(int i, std::string caption);
    int Tab() const { return s_.current; }
    void Tab(int i);

  protected:
    void save_design() override;
    void restore_design() override;

  private:
    struct State {
        std::vector<std::string> captions;
        int current = 0;
    };
    State s_, s_design_;
};

// Only its colours matter here: BackColor, ForeColor and a redraw of its lines.
class TreeView : public Control {
  public:
    TreeView(Container* in, std::string name);
    TreeView(Container& in, std::string name) : TreeView(&in, std::move(name)) {}
    Kind kind() const override { return Kind::TreeView; }
    bool takes_focus() const override { return true; }
};

}  // namespace velmora::ui
