#include "platform/ui/qt/list_rows.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "platform/ui/list_view.h"
#include "platform/ui/qt/convert.h"

namespace velmora::ui::qt {

ListRows::ListRows(const ListView& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}

int ListRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int ListRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant ListRows::data(const QModelIndex& index, int role) const {
    const auto& items = list_.ListItems();
    // The view may paint before it hears of rows the list has dropped.
    if (!index.isValid() || index.row() >= items.Count()) return {};
    const ListItem& item = items.Item(index.row() + 1);
    const int column = index.column();
    const auto& headers = list_.ColumnHeaders();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return display_text(column == 0 ? item.Text() : item.SubItems(column));
        case Qt::TextAlignmentRole:
            if (column >= headers.Count()) return {};
            return static_cast<int>(horizontal_alignment(headers.Item(column + 1).Alignment()));
        case Qt::CheckStateRole:
            if (column != 0 || !list_.Checkboxes()) return {};
            return static_cast<int>(item.Checked() ? Qt::Checked : Qt::Unchecked);
        default:
            return {};
    }
}

QVariant ListRows::headerData(int section, Qt::Orientation orientation, int role) const {
    const auto& headers = list_.ColumnHeaders();
    if (orientation != Qt::Horizontal || section < 0 || section >= headers.Count()) return {};
    const ColumnHeader& header = headers.Item(section + 1);
    switch (role) {
        case Qt::DisplayRole:
            return header.Text().empty() ? QVariant() : QVariant(to_qstring(header.Text()));
        case Qt::TextAlignmentRole:
            return static_cast<int>(horizontal_alignment(header.Alignment()) | Qt::AlignVCenter);
        default:
            return {};
    }
}

Qt::ItemFlags ListRows::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

namespace {

std::uint64_t mixed(std::uint64_t key, std::string_view text) {
    return (key ^ std::hash<std::string_view>{}(text)) * 0x100000001b3ULL + text.size();
}

}  // namespace

std::uint64_t ListRows::row_key(int row) const {
    const ListItem& item = list_.ListItems().Item(row + 1);
    std::uint64_t key = mixed(item.Checked() ? 2 : 1, item.Text());
    for (int c = 1; c < columns_; ++c) key = mixed(key, item.SubItems(c));
    return key;
}

std::uint64_t ListRows::headers_key() const {
    const auto& headers = list_.ColumnHeaders();
    std::uint64_t key = static_cast<std::uint64_t>(list_.Checkboxes());
    for (int c = 1; c <= headers.Count(); ++c)
        key = mixed(key + static_cast<std::uint64_t>(headers.Item(c).Alignment()), headers.Item(c).Text());
    return key;
}

void ListRows::resize_columns(int columns) {
    if (columns > columns_) {
        beginInsertColumns({}, columns_, columns - 1);
        columns_ = columns;
        endInsertColumns();
    } else if (columns < columns_) {
        beginRemoveColumns({}, columns, columns_ - 1);
        columns_ = columns;
        endRemoveColumns();
    }
}

void ListRows::resize_rows(int rows) {
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
}

void ListRows::refresh(bool shown) {
    const int columns = std::max(1, list_.ColumnHeaders().Count());
    const bool columns_changed = columns != columns_;
    resize_columns(columns);
    // The headers hold the cells' alignment too: every row is painted again.
    if (const std::uint64_t key = headers_key(); columns_changed || key != headers_key_) {
        headers_key_ = key;
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
        row_keys_.clear();
    }
    resize_rows(shown ? list_.ListItems().Count() : 0);
    row_keys_.resize(static_cast<std::size_t>(rows_), 0);
    row_keys_.shrink_to_fit();
    for (int first = 0; first < rows_; ++first) {
        std::uint64_t& key = row_keys_[static_cast<std::size_t>(first)];
        if (const std::uint64_t now = row_key(first); now != key) {
            key = now;
            int last = first;
            for (; last + 1 < rows_; ++last) {
                std::uint64_t& next = row_keys_[static_cast<std::size_t>(last + 1)];
                const std::uint64_t next_now = row_key(last + 1);
                if (next_now == next) break;
                next = next_now;
            }
            emit dataChanged(index(first, 0), index(last, columns_ - 1));
            first = last + 1;  // its digest was taken and is unchanged
        }
    }
}

QItemSelection ListRows::selected_rows() const {
    QItemSelection selection;
    const auto& items = list_.ListItems();
    const int rows = std::min(rows_, items.Count());
    for (int first = 0; first < rows; ++first) {
        if (!items.Item(first + 1).Selected()) continue;
        int last = first;
        while (last + 1 < rows && items.Item(last + 2).Selected()) ++last;
        selection.select(index(first, 0), index(last, columns_ - 1));
        first = last;
    }
    return selection;
}

}  // namespace velmora::ui::qt
