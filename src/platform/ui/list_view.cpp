/*
 * Holds a list view's columns, rows, settings, selection, sorting and scrolling, and the model
 * side of what a person's keys and clicks do to it. Column headers and list items keep a pointer
 * to their ListView and call its changed() after a change to text, width, alignment, check or
 * selection. Both lists number members from 1 and renumber after inserts and removals. Items can
 * be deferred: row ids and a maker stand in for them until all() first asks for the items, which
 * builds them all at once. save_design and restore_design copy columns, items and settings as
 * plain data and rebuild the objects from it.
 */
#include "platform/ui/list_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/text/collation.h"
#include "platform/text/text.h"
#include "platform/ui/form.h"
#include "platform/ui/metrics.h"

namespace velmora::ui {

namespace {
// Builds the index error for both collections; what names the collection, such as the control's
// key followed by ".ListItems".
Error out_of_bounds(const std::string& what, int index) {
    return Error(errIndexOutOfBounds, what + ": index " + std::to_string(index) + " out of bounds");
}
}  // namespace

// Column headers.

void ColumnHeader::Text(std::string v) {
    d_.text = std::move(v);
    owner_->changed();
}
void ColumnHeader::Width(double v) {
    d_.width = v;
    owner_->changed();
}
// Key and Tag change nothing shown, so unlike Text, Width and Alignment they do not call
// changed().
void ColumnHeader::Key(std::string v) {
    d_.key = std::move(v);
}
void ColumnHeader::Alignment(int v) {
    d_.alignment = v;
    owner_->changed();
}
void ColumnHeader::Tag(std::string v) {
    d_.tag = std::move(v);
}

ColumnHeader& ColumnHeaderList::Add(std::string text, double width, std::string key) {
    headers_.push_back(std::unique_ptr<ColumnHeader>(
        new ColumnHeader(owner_, {std::move(text), std::move(key), {}, width, vbLeftJustify})));
    // Gives the new header its 1-based Index, which equals its position plus one.
    renumber();
    owner_->changed();
    return *headers_.back();
}

void ColumnHeaderList::Remove(int index) {
    // Called only for its bounds check, so a bad index throws before erase could touch memory
    // outside the vector.
    Item(index);
    headers_.erase(headers_.begin() + (index - 1));
    renumber();
    owner_->changed();
}

void ColumnHeaderList::Clear() {
    headers_.clear();
    owner_->changed();
}

ColumnHeader& ColumnHeaderList::Item(int index) const {
    if (index < 1 || index > Count()) throw out_of_bounds(owner_->control_key() + ".ColumnHeaders", index);
    return *headers_[static_cast<std::size_t>(index - 1)];
}

// Answers the first header whose key matches, in column order; nullptr when none does.
ColumnHeader* ColumnHeaderList::find(std::string_view key) const {
    for (const auto& h : headers_)
        if (h->d_.key == key) return h.get();
    return nullptr;
}

std::vector<ColumnHeader::Data> ColumnHeaderList::snapshot() const {
    std::vector<ColumnHeader::Data> out;
    for (const auto& h : headers_) out.push_back(h->d_);
    return out;
}

// Rebuilds new header objects from the data and calls no changed(); restore_design uses it when
// the list is reset as a whole.
void ColumnHeaderList::restore(const std::vector<ColumnHeader::Data>& data) {
    headers_.clear();
    for (const auto& d : data) headers_.push_back(std::unique_ptr<ColumnHeader>(new ColumnHeader(owner_, d)));
    renumber();
}

void ColumnHeaderList::renumber() {
    for (std::size_t i = 0; i < headers_.size(); ++i) headers_[i]->index_ = static_cast<int>(i + 1);
}

// Items.

void ListItem::Text(std::string v) {
    d_.text = std::move(v);
    owner_->changed();
}

// Sub items count from 1 and stop one short of the column count, since column 1 shows the item's
// Text. With 3 columns, j may be 1 or 2. A sub item never set reads as an empty string.
std::string ListItem::SubItems(int j) const {
    if (j < 1 || j >= owner_->columns_.Count() || static_cast<std::size_t>(j) > d_.sub_items.size())
        return {};
    return d_.sub_items[static_cast<std::size_t>(j - 1)];
}

void ListItem::SubItems(int j, std::string v) {
    // An index outside the sub item columns is ignored without an error.
    if (j < 1 || j >= owner_->columns_.Count()) return;
    // Grows the stored sub items so index j exists. Setting j = 2 on an item with none leaves sub
    // item 1 empty.
    if (d_.sub_items.size() < static_cast<std::size_t>(j)) d_.sub_items.resize(static_cast<std::size_t>(j));
    d_.sub_items[static_cast<std::size_t>(j - 1)] = std::move(v);
    owner_->changed();
}

void ListItem::Checked(bool v) {
    d_.checked = v;
    owner_->changed();
}

void ListItem::Selected(bool v) {
    ListView& lv = *owner_;
    if (v) {
        // Without MultiSelect, selecting an item deselects the one selected_ pointed to.
        if (!lv.s_.multi_select && lv.selected_ && lv.selected_ != this) lv.selected_->selected_ = false;
        selected_ = true;
        lv.selected_ = this;
    } else {
        selected_ = false;
        // If the current item is deselected, selected_ moves to the last item in list order that
        // is still selected, or to nullptr when none is.
        if (lv.selected_ == this) {
            lv.selected_ = nullptr;
            for (const auto& item : lv.items_.all())
                if (item->selected_) lv.selected_ = item.get();
        }
    }
    lv.changed();
}

void ListItem::Tag(std::string v) {
    d_.tag = std::move(v);
}

void ListItem::EnsureVisible() {
    owner_->ensure_visible(*this);
}

ListItem& ListItemList::Add(std::string text) {
    // Appends at the end with no key; under Sorted, insert picks the place itself.
    return insert(all().size(), std::move(text), {});
}

ListItem& ListItemList::Add(int index, std::string text, std::string key) {
    // Count() + 1 is allowed, so Add can put an item after the last one.
    if (index < 1 || index > Count() + 1)
        throw out_of_bounds(owner_->control_key() + ".ListItems.Add", index);
    return insert(static_cast<std::size_t>(index - 1), std::move(text), std::move(key));
}

ListItem& ListItemList::insert(std::size_t at, std::string text, std::string key) {
    // A sorted list ignores the asked position and puts the item where its text sorts.
    if (owner_->s_.sorted) at = owner_->sorted_position(text);
    ListItem::Data d;
    d.text = std::move(text);
    d.key = std::move(key);
    auto& items = all();
    auto it = items.insert(items.begin() + static_cast<std::ptrdiff_t>(at),
                           std::unique_ptr<ListItem>(new ListItem(owner_, std::move(d))));
    // Only items at or after the insert point shift, so renumbering starts there.
    renumber(at);
    owner_->changed();
    return **it;
}

void ListItemList::Remove(int index) {
    ListItem& item = Item(index);
    // Clears selected_ before erase destroys the item it may point to.
    owner_->forget(&item);
    all().erase(items_.begin() + (index - 1));
    renumber(static_cast<std::size_t>(index - 1));
    owner_->changed();
}

void ListItemList::Clear() {
    // Also drops the selection, scrolls back to the first row and discards deferred rows and their
    // maker.
    owner_->selected_ = nullptr;
    owner_->s_.top_row = 1;
    items_.clear();
    deferred_.clear();
    make_ = nullptr;
    owner_->changed();
}

// Replaces every item with row ids that make turns into item data later, when all() first needs
// the items.
void ListItemList::defer(memory::BlockSequence<std::uint32_t> rows, Maker make) {
    Clear();
    deferred_ = std::move(rows);
    make_ = std::move(make);
}

bool ListItemList::move_deferred(std::size_t from, std::size_t to, std::uint32_t row) {
    // Works only while the rows are still deferred. from may equal the count, which inserts a row
    // not yet listed; otherwise the row at from must be row. to is clamped to the end once from
    // has been removed.
    if (!make_ || from > deferred_.size() || (from < deferred_.size() && deferred_[from] != row))
        return false;
    if (from < deferred_.size()) deferred_.erase(from);
    deferred_.insert(std::min(to, deferred_.size()), row);
    owner_->changed();
    return true;
}

std::vector<std::unique_ptr<ListItem>>& ListItemList::all() const {
    if (!make_) return items_;
    // make_ is cleared before building, so a call into all() from inside make answers the items
    // built so far instead of building again.
    const Maker make = std::move(make_);
    make_ = nullptr;
    const memory::BlockSequence<std::uint32_t> rows = std::move(deferred_);
    deferred_.clear();
    items_.reserve(rows.size());
    for (const std::uint32_t row : rows) {
        items_.push_back(std::unique_ptr<ListItem>(new ListItem(owner_, make(row))));
        // The Index is the new size, so the first built item gets 1.
        items_.back()->index_ = static_cast<int>(items_.size());
    }
    return items_;
}

void ListItemList::reorder(const std::vector<std::uint32_t>& order) {
    const auto count = static_cast<std::size_t>(Count());
    std::vector<bool> taken(count);
    // Marks each source position as it is seen; it fails on a position out of range or one given
    // twice, and all_of stops at the first failure.
    const auto once = [&](std::uint32_t from) {
        return from < taken.size() && !taken[from] && (taken[from] = true);
    };
    if (order.size() != count || !std::all_of(order.begin(), order.end(), once))
        throw std::invalid_argument("ListItems reorder: not every position once");
    if (make_) {
        const std::vector<std::uint32_t> was(deferred_.begin(), deferred_.end());
        std::vector<std::uint32_t> rows(count);
        // order[i] is the old position of the entry that moves to position i. With order {2, 0,
        // 1}, the third row comes first. Deferred rows are permuted as ids and not built.
        for (std::size_t i = 0; i < count; ++i) rows[i] = was[order[i]];
        deferred_.assign(rows.begin(), rows.end());
        owner_->changed();
        return;
    }
    std::vector<std::unique_ptr<ListItem>> moved(items_.size());
    for (std::size_t i = 0; i < order.size(); ++i) moved[i] = std::move(items_[order[i]]);
    items_ = std::move(moved);
    renumber();
    owner_->changed();
}

ListItem& ListItemList::Item(int index) const {
    if (index < 1 || index > Count()) throw out_of_bounds(owner_->control_key() + ".ListItems", index);
    return *all()[static_cast<std::size_t>(index - 1)];
}

ListItem* ListItemList::find(std::string_view key) const {
    for (const auto& item : all())
        if (item->d_.key == key) return item.get();
    return nullptr;
}

std::vector<ListItem::Data> ListItemList::snapshot() const {
    std::vector<ListItem::Data> out;
    for (const auto& item : all()) out.push_back(item->d_);
    return out;
}

// Discards any deferred rows and builds items from the data, without calling changed().
void ListItemList::restore(const std::vector<ListItem::Data>& data) {
    items_.clear();
    deferred_.clear();
    make_ = nullptr;
    for (const auto& d : data) items_.push_back(std::unique_ptr<ListItem>(new ListItem(owner_, d)));
    renumber();
}

void ListItemList::renumber(std::size_t from) {
    for (std::size_t i = from; i < items_.size(); ++i) items_[i]->index_ = static_cast<int>(i + 1);
}

// The list view.

ListView::ListView(Container* in, std::string name) : Control(in, std::move(name)) {
    // Window colours and a default size of 3615 by 2415 twips.
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
    Width(3615);
    Height(2415);
}

void ListView::Checkboxes(bool v) {
    assign(s_.checkboxes, v);
}
void ListView::FullRowSelect(bool v) {
    assign(s_.full_row_select, v);
}
void ListView::GridLines(bool v) {
    assign(s_.grid_lines, v);
}
void ListView::HideSelection(bool v) {
    assign(s_.hide_selection, v);
}
void ListView::LabelEdit(int v) {
    assign(s_.label_edit, v);
}
void ListView::View(int v) {
    assign(s_.view, v);
}

void ListView::MultiSelect(bool v) {
    // Work is needed only when MultiSelect is turned off and assign answers true; then every item
    // except selected_ is deselected.
    if (!assign(s_.multi_select, v) || v) return;
    for (const auto& item : items_.all())
        if (item.get() != selected_) item->selected_ = false;
}

void ListView::Sorted(bool v) {
    s_.sorted = v;
    // Turning Sorted on always sorts again, even if it was on already.
    if (v) sort();
    changed();
}

void ListView::SortKey(int v) {
    if (v < 0) throw Error(errInvalidValue, control_key() + ".SortKey " + std::to_string(v));
    // Sorts again only when the key changes while the list is sorted; SortOrder does the same.
    if (assign(s_.sort_key, v) && s_.sorted) sort();
}

void ListView::SortOrder(int v) {
    if (v != lvwAscending && v != lvwDescending)
        throw Error(errInvalidValue, control_key() + ".SortOrder " + std::to_string(v));
    if (assign(s_.sort_order, v) && s_.sorted) sort();
}

namespace {
const std::string& sort_text(const ListItem::Data& d, int key) {
    static const std::string none;
    // Key 0 sorts by the item's Text, key j by sub item j. A key past the stored sub items sorts
    // as an empty string, so SortKey 2 on an item with one sub item compares as empty.
    if (key == 0) return d.text;
    const auto j = static_cast<std::size_t>(key);
    return j <= d.sub_items.size() ? d.sub_items[j - 1] : none;
}
}  // namespace

bool ListView::sorts_before(const ListItem& a, const ListItem& b) const {
    const int c = text::collate(sort_text(a.d_, s_.sort_key), sort_text(b.d_, s_.sort_key));
    // The collation result is read backwards for descending order, so equal texts never sort
    // before each other in either order.
    return s_.sort_order == lvwAscending ? c < 0 : c > 0;
}

void ListView::sort() {
    auto& v = items_.all();
    // stable_sort keeps items with equal sort text in their current order.
    std::stable_sort(v.begin(), v.end(),
                     [this](const auto& a, const auto& b) { return sorts_before(*a, *b); });
    items_.renumber();
    changed();
}

std::size_t ListView::sorted_position(const std::string& text) const {
    ListItem probe(const_cast<ListView*>(this), {});
    probe.d_.text = text;
    const auto& v = items_.all();
    // upper_bound places the new text after every item that sorts equal to it, so equal texts keep
    // the order in which they were added.
    auto it = std::upper_bound(v.begin(), v.end(), &probe, [this](const ListItem* p, const auto& item) {
        return sorts_before(*p, *item);
    });
    return static_cast<std::size_t>(it - v.begin());
}

void ListView::SelectedItem(ListItem* item) {
    // A null item deselects every item.
    if (item)
        item->Selected(true);
    else
        deselect_all();
}

void ListView::deselect_all() {
    for (const auto& item : items_.all()) item->selected_ = false;
    selected_ = nullptr;
    changed();
}

ListItem* ListView::HitTest(float x, float y) const {
    // x and y are twips from the control's top left; a point outside the control hits nothing.
    if (x < 0 || y < 0 || x >= static_cast<float>(Width()) || y >= static_cast<float>(Height()))
        return nullptr;
    const auto& m = metrics();
    const double y_px = y / m.twips_per_pixel_y() - m.list_header_height_px();
    if (y_px < 0) return nullptr;
    // With 15 twips per pixel, a 20 px header and 17 px rows, y = 600 twips is 40 px, or 20 px
    // below the header, so floor(20 / 17) = 1 and the hit is top_row + 1.
    const int row = s_.top_row + static_cast<int>(std::floor(y_px / m.list_row_height_px()));
    return row >= 1 && row <= items_.Count() ? &items_.Item(row) : nullptr;
}

void ListView::scroll_position_px(int px) {
    assign(s_.scroll_px, std::max(0, px));
}

void ListView::top_row(int row) {
    // Keeps the top row between 1 and the item count, and 1 for an empty list.
    assign(s_.top_row, std::clamp(row, 1, std::max(1, items_.Count())));
}

// The rows shown whole. Columns wider than the list bring a horizontal scroll
// bar, which covers the last row's place.
int ListView::visible_rows() const {
    const auto& m = metrics();
    int inner = Height() / m.twips_per_pixel_y() - m.list_header_height_px();
    // When the rows need more height than the list has, a vertical bar takes width from the
    // columns' room.
    const bool rows_overflow = items_.Count() > inner / m.list_row_height_px();
    double columns = 0;
    for (int c = 1; c <= columns_.Count(); ++c) columns += std::max(0.0, columns_.Item(c).Width());
    const int across = Width() / m.twips_per_pixel_x() - (rows_overflow ? m.vertical_scroll_width_px() : 0);
    // If the columns then do not fit across, the horizontal bar takes a scroll bar's thickness
    // from the rows' height. The answer is never below 1.
    if (columns / m.twips_per_pixel_x() > across) inner -= m.vertical_scroll_width_px();
    return std::max(1, inner / m.list_row_height_px());
}

void ListView::ensure_visible(const ListItem& item) {
    const int row = item.Index();
    int top = s_.top_row;
    if (row < top) top = row;
    // A row below the view becomes its last row: with top 1, ten rows shown and row 15, top
    // becomes 6.
    if (row >= top + visible_rows()) top = row - visible_rows() + 1;
    assign(s_.top_row, std::max(1, top));
}

void ListView::forget(const ListItem* item) {
    if (selected_ == item) selected_ = nullptr;
}

void ListView::user_select(ListItem& item) {
    // A person's pick clears every other selection, even under MultiSelect, then scrolls the item
    // into view.
    for (const auto& other : items_.all()) other->selected_ = false;
    item.selected_ = true;
    selected_ = &item;
    ensure_visible(item);
    changed();
}

bool ListView::user_key(int key_code) {
    const int count = items_.Count();
    if (key_code == vbKeySpace) {
        // Space ticks or clears the selected row when the list has check boxes, and counts as
        // handled either way.
        if (s_.checkboxes && selected_) user_toggle(*selected_);
        return true;
    }
    // With nothing selected current is 0, so Down or Up chooses row 1 after clamping.
    const int current = selected_ ? selected_->Index() : 0;
    // A page is one row less than those shown, and at least 1.
    const int page = std::max(1, visible_rows() - 1);
    int row = current;
    switch (key_code) {
        case vbKeyDown:
            row = current + 1;
            break;
        case vbKeyUp:
            row = current - 1;
            break;
        case vbKeyPageDown:
            row = current + page;
            break;
        case vbKeyPageUp:
            row = current - page;
            break;
        case vbKeyHome:
            row = 1;
            break;
        case vbKeyEnd:
            row = count;
            break;
        default:
            // Keys not listed are left for the caller to handle.
            return false;
    }
    if (count == 0) return true;
    row = std::clamp(row, 1, count);
    // A key that would stay on the current row, such as Up on row 1, selects nothing again.
    if (row != current) user_select(items_.Item(row));
    return true;
}

void ListView::user_toggle(ListItem& item) {
    item.Checked(!item.Checked());
    // The check changes before ItemCheck, so the handler reads the new value.
    raise(ItemCheck, "ItemCheck", item);
}

void ListView::save_design() {
    Control::save_design();
    s_design_ = s_;
    columns_design_ = columns_.snapshot();
    items_design_ = items_.snapshot();
}

void ListView::restore_design() {
    Control::restore_design();
    s_ = s_design_;
    // The items are rebuilt as new objects, so the old pointer would be left dangling.
    selected_ = nullptr;
    columns_.restore(columns_design_);
    items_.restore(items_design_);
}

}  // namespace velmora::ui
