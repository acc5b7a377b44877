#pragma once
// A list view in report view: column headers, items with sub-items, check boxes,
// selection and sorting. Headers and items are numbered from 1.
//
// Raised from code: nothing. Setting an item's Checked or Selected, Clear, Add,
// column changes and sorting raise no event (Checked set from code raises no
// ItemCheck).
// Raised by the user: a click on a row selects it, then ItemClick and Click; a
// double click adds DblClick; the arrow keys, PgUp, PgDn, Home and End move the
// selection before KeyUp arrives; Space ticks the selected row in a check-box
// list (ItemCheck); a click on a header raises ColumnClick and moves no focus.
//
// Decisions:
// 3. A user's click on a row's check box toggles it and raises ItemCheck for
//    that row, then Click; the selection does not move to the row (the focus
//    moves to the list). The Click handler therefore sees the selection as it
//    was, which may be another row or none.
// 4. Sorting compares the texts of the sort column (SortKey 0: the item's text,
//    n: sub-item n) in the Lithuanian alphabet's order without regard to case
//    (text::collate: "Ą..." right after "A..."), as the system's locale sorts
//    its list views; the sort is stable, so rows with equal keys keep their order
//    and a sort on one column after another gives a two-key order. The list
//    sorts when Sorted is set true, and when SortKey or SortOrder changes while
//    Sorted is true; while Sorted is true an added item takes its sorted place
//    (after the items with the same key) whatever index it was added at.
// - SubItems(j) exists for 1 <= j < the column count; beyond that reading gives
//   "" and writing does nothing.
// - SelectedItem is the selected item, or null: filling a list selects nothing.
// - HitTest finds the row under Y anywhere across the control, as with full-row
//   selection; which column lies under X is the caller's business.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory/block_sequence.h"
#include "platform/ui/control.h"

namespace velmora::ui {

class ListView;

class ColumnHeader {
  public:
    int Index() const { return index_; }
    const std::string& Text() const { return d_.text; }
    void Text(std::string v);
    // Twips; 0 hides the column, which still holds its data.
    double Width() const { return d_.width; }
    void Width(double v);
    const std::string& Key() const { return d_.key; }
    void Key(std::string v);
    int Alignment() const { return d_.alignment; }
    void Alignment(int v);
    const std::string& Tag() const { return d_.tag; }
    void Tag(std::string v);

    struct Data {
        std::string text, key, tag;
        double width = 1440;
        int alignment = vbLeftJustify;
    };

  private:
    friend class ColumnHeaderList;
    ColumnHeader(ListView* owner, Data d) : owner_(owner), d_(std::move(d)) {}
    ListView* owner_;
    int index_ = 0;
    Data d_;
};

class ColumnHeaderList {
  public:
    ColumnHeader& Add(std::string text = {}, double width = 1440, std::string key = {});
    void Remove(int index);
    void Clear();
    int Count() const { return static_cast<int>(headers_.size()); }
    // Fails with errIndexOutOfBounds outside 1..Count.
    ColumnHeader& Item(int index) const;
    ColumnHeader& operator()(int index) const { return Item(index); }
    ColumnHeader* find(std::string_view key) const;

  private:
    friend class ListView;
    explicit ColumnHeaderList(ListView* owner) : owner_(owner) {}
    std::vector<ColumnHeader::Data> snapshot() const;
    void restore(const std::vector<ColumnHeader::Data>& data);
    void renumber();
    ListView* owner_;
    std::vector<std::unique_ptr<ColumnHeader>> headers_;
};

class ListItem {
  public:
    int Index() const { return index_; }
    const std::string& Text() const { return d_.text; }
    void Text(std::string v);
    std::string SubItems(int j) const;
    void SubItems(int j, std::string v);
    bool Checked() const { return d_.checked; }
    void Checked(bool v);
    bool Selected() const { return selected_; }
    void Selected(bool v);
    const std::string& Key() const { return d_.key; }
    const std::string& Tag() const { return d_.tag; }
    void Tag(std::string v);
    void EnsureVisible();
    ListView& list() const { return *owner_; }

    struct Data {
        std::string text, key, tag;
        std::vector<std::string> sub_items;
        bool checked = false;
    };

  private:
    friend class ListItemList;
    friend class ListView;
    ListItem(ListView* owner, Data d) : owner_(owner), d_(std::move(d)) {}
    ListView* owner_;
    int index_ = 0;
    Data d_;
    bool selected_ = false;
};

class ListItemList {
  public:
    ListItem& Add(std::string text = {});  // at the end
    // At index (1..Count+1; 1 is the top); errIndexOutOfBounds otherwise.
    ListItem& Add(int index, std::string text, std::string key = {});
    void Remove(int index);
    void Clear();
    // The items put in the order given: position i (from 0) takes the item
    // that stood at order[i], which lists every position once.
    void reorder(const std::vector<std::uint32_t>& order);
    // In place of the items, what makes them when one is first read: item i
    // (from 0) is make(rows[i]). A list filled at every turn and seldom read
    // (a hidden sorting list) then holds no item per row. Count, Clear,
    // reorder and defer itself make none; Sorted does not place them.
    using Maker = std::function<ListItem::Data(std::uint32_t)>;
    void defer(memory::BlockSequence<std::uint32_t> rows, Maker make);
    // The deferred rows moved as the order they stand for moved: the row at
    // `from` (the old count: a row added) taken out and `row` put in at `to`,
    // without copying the rest. False, and nothing changed, when the items
    // are made already or `from` does not hold `row`.
    bool move_deferred(std::size_t from, std::size_t to, std::uint32_t row);
    int Count() const { return static_cast<int>(make_ ? deferred_.size() : items_.size()); }
    ListItem& Item(int index) const;
    ListItem& operator()(int index) const { return Item(index); }
    ListItem* find(std::string_view key) const;

  private:
    friend class ListView;
    friend class ListItem;
    explicit ListItemList(ListView* owner) : owner_(owner) {}
    ListItem& insert(std::size_t at, std::string text, std::string key);
    std::vector<ListItem::Data> snapshot() const;
    void restore(const std::vector<ListItem::Data>& data);
    void renumber(std::size_t from = 0);
    // The items, made first when they were deferred.
    std::vector<std::unique_ptr<ListItem>>& all() const;
    ListView* owner_;
    mutable std::vector<std::unique_ptr<ListItem>> items_;
    // The rows of the items not made yet, in blocks: a row moved shifts a block.
    mutable memory::BlockSequence<std::uint32_t> deferred_;
    mutable Maker make_;
};

class ListView : public Control {
  public:
    ListView(Container* in, std::string name);
    ListView(Container& in, std::string name) : ListView(&in, std::move(name)) {}
    Kind kind() const override { return Kind::ListView; }
    bool takes_focus() const override { return true; }

    ColumnHeaderList& ColumnHeaders() { return columns_; }
    const ColumnHeaderList& ColumnHeaders() const { return columns_; }
    ListItemList& ListItems() { return items_; }
    const ListItemList& ListItems() const { return items_; }

    bool Checkboxes() const { return s_.checkboxes; }
    void Checkboxes(bool v);
    bool FullRowSelect() const { return s_.full_row_select; }
    void FullRowSelect(bool v);
    bool GridLines() const { return s_.grid_lines; }
    void GridLines(bool v);
    bool HideSelection() const { return s_.hide_selection; }
    void HideSelection(bool v);
    bool MultiSelect() const { return s_.multi_select; }
    void MultiSelect(bool v);
    int LabelEdit() const { return s_.label_edit; }
    void LabelEdit(int v);
    int View() const { return s_.view; }  // 3: report
    void View(int v);

    bool Sorted() const { return s_.sorted; }
    void Sorted(bool v);
    int SortKey() const { return s_.sort_key; }
    void SortKey(int v);
    int SortOrder() const { return s_.sort_order; }  // lvwAscending or lvwDescending
    void SortOrder(int v);

    ListItem* SelectedItem() const { return selected_; }
    void SelectedItem(ListItem* item);
    // The row at (x, y) in twips relative to the control, or null.
    ListItem* HitTest(float x, float y) const;
    // Horizontal scroll position in pixels.
    int scroll_position_px() const { return s_.scroll_px; }
    void scroll_position_px(int px);
    int top_row() const { return s_.top_row; }
    // The row shown at the top, kept within the rows.
    void top_row(int row);
    int visible_rows() const;

    Event<ListItem&> ItemClick;
    Event<ListItem&> ItemCheck;
    Event<ColumnHeader&> ColumnClick;

    // The user's actions, for the input layer.
    void user_select(ListItem& item);
    // Moves the selection for an arrow, page, Home or End key; ticks the
    // selected row for Space in a check-box list. False for other keys.
    bool user_key(int key_code);
    void user_toggle(ListItem& item);

  protected:
    void save_design() override;
    void restore_design() override;

  private:
    friend class ListItem;
    friend class ListItemList;
    friend class ColumnHeader;
    friend class ColumnHeaderList;

    void sort();
    bool sorts_before(const ListItem& a, const ListItem& b) const;
    std::size_t sorted_position(const std::string& text) const;
    void ensure_visible(const ListItem& item);
    void forget(const ListItem* item);
    void deselect_all();

    struct State {
        bool checkboxes = false, full_row_select = false, grid_lines = false, hide_selection = true;
        bool multi_select = false, sorted = false;
        int label_edit = 0, view = 3, sort_key = 0, sort_order = lvwAscending;
        int scroll_px = 0, top_row = 1;
    };
    State s_, s_design_;
    ColumnHeaderList columns_{this};
    ListItemList items_{this};
    std::vector<ColumnHeader::Data> columns_design_;
    std::vector<ListItem::Data> items_design_;
    ListItem* selected_ = nullptr;
};

}  // namespace velmora::ui
