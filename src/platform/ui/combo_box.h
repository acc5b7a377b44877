#pragma once
// A combo box: an editable text over a list of items, each with a text and a
// 32-bit item data; items are numbered from 0 and ListIndex is -1 when none is
// selected.
//
// Raised from code: ListIndex set to a different value (-1 included) raises
// Click at once, nested in the setter; the text becomes the item's text (or ""
// for -1) without a Change. Setting Text raises Change when the text changes.
// A user's choice of an item raises Click even when it is the item already
// selected; a user's typing raises KeyDown, KeyPress, Change and KeyUp, and
// leaves ListIndex at -1.
//
// Decisions:
// 1. Setting ListIndex to its current value raises no Click.
// 2. Setting Text never selects an item: ListIndex becomes -1 when the new text
//    differs (exactly) from the selected item's text and stays otherwise. Clear
//    empties the items and the text and sets ListIndex to -1, raising nothing.
//    In the drop-down-list style the text can only name an item: Text selects
//    the first item whose text matches without regard to case (Click when the
//    index changes) and any other text fails with errReadOnly.
// Reading List(i) outside the items gives ""; ItemData(i) outside them fails
// with errInvalidArrayIndex, as the original's did.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/edit_box.h"

namespace velmora::ui {

class ComboBox : public EditBox {
  public:
    ComboBox(Container* in, std::string name);
    ComboBox(Container& in, std::string name) : ComboBox(&in, std::move(name)) {}
    Kind kind() const override { return Kind::ComboBox; }

    using EditBox::Text;
    void Text(std::string v) override;
    int ListIndex() const { return s_.list_index; }
    void ListIndex(int i);
    int ListCount() const { return static_cast<int>(s_.items.size()); }
    std::string List(int i) const;
    void List(int i, std::string text);
    std::int32_t ItemData(int i) const;
    void ItemData(int i, std::int32_t data);
    // The first item whose item data is `data`, -1 when none. A long list
    // (the staff of a large company) is indexed once after it changes, so a
    // year of person lists is named without walking the items per ID.
    int IndexOfData(std::int32_t data) const;
    // A stamp of the list as it stands: it changes with every change to the
    // items or their data, and no other list of the process has had it, so a
    // reader may keep what it derived from the list while the stamp holds.
    std::uint64_t ListStamp() const { return stamp_; }
    // The position of the item added last, -1 when none.
    int NewIndex() const { return s_.new_index; }
    // Appends, or inserts at index (0..ListCount); raises nothing.
    void AddItem(std::string text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int Style() const { return s_.style; }
    void Style(int v);
    bool accepts_typing() const override;

    // The drop-down button's width in pixels (the desktop's metrics).
    int drop_down_button_width_px() const;

    // A user's choice of an item from the list.
    void user_choose(int index);

    Event<> DropDown;

  protected:
    void after_user_edit() override;
    void save_design() override;
    void restore_design() override;

  private:
    struct Item {
        std::string text;
        std::int32_t data = 0;
    };
    struct State {
        std::vector<Item> items;
        int list_index = -1, new_index = -1, style = vbComboDropdown;
    };
    void check_index(int i) const;
    void items_changed();
    State s_, s_design_;
    // IndexOfData's index: (data, position) by data, the first position of a
    // data first; one block, as a refill of thousands of items makes it anew.
    mutable std::vector<std::pair<std::int32_t, int>> by_data_;
    mutable bool by_data_stale_ = true;
    std::uint64_t stamp_;
};

}  // namespace velmora::ui
