/*
 * Presents a ListView through Qt's model/view classes. ListRows is the table model and ListCells a
 * delegate that paints one-line cells faster. ListRows does not watch the list: refresh must be
 * called to bring its row and column counts in line, and it finds changed headers and rows by
 * comparing 64-bit digests kept from the previous call, reporting each run of changed rows as one
 * dataChanged signal. Model rows count from 0, while the list's collections count from 1.
 * ListCells has the style paint each cell without its text, then draws the text from a cache of
 * QStaticText layouts keyed by text and font.
 */
#include "platform/ui/qt/list_rows.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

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
    // Model row r is the list's item r + 1. Column 0 shows its Text, and column c shows
    // SubItems(c).
    const ListItem& item = items.Item(index.row() + 1);
    const int column = index.column();
    const auto& headers = list_.ColumnHeaders();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return display_text(column == 0 ? item.Text() : item.SubItems(column));
        case Qt::TextAlignmentRole:
            // A column without a header returns no alignment, which leaves the view's default.
            if (column >= headers.Count()) return {};
            return static_cast<int>(horizontal_alignment(headers.Item(column + 1).Alignment()));
        case Qt::CheckStateRole:
            // Only column 0 carries a tick, and only while the list shows checkboxes.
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
    // Every valid cell is flagged checkable, but data gives a check state only where a tick is
    // shown.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

namespace {

std::uint64_t mixed(std::uint64_t key, std::string_view text) {
    // Folds a text's hash and its length into the running key, so both the texts and their order
    // affect the result.
    return (key ^ std::hash<std::string_view>{}(text)) * 0x100000001b3ULL + text.size();
}

}  // namespace

std::uint64_t ListRows::row_key(int row) const {
    const ListItem& item = list_.ListItems().Item(row + 1);
    // The checked state seeds the digest, so ticking a row changes its key even when none of its
    // texts change.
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
        // Columns change only at the end, and columns_ is updated between the begin and end calls.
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
    // At least one column is kept, so a list without headers still shows its items' Text.
    const int columns = std::max(1, list_.ColumnHeaders().Count());
    const bool columns_changed = columns != columns_;
    resize_columns(columns);
    // The headers hold the cells' alignment too: every row is painted again.
    if (const std::uint64_t key = headers_key(); columns_changed || key != headers_key_) {
        headers_key_ = key;
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
        // Clearing the digests makes the loop below compare every row against zero, so the rows
        // are reported again with the new alignment.
        row_keys_.clear();
    }
    // A list that is not shown has no rows in the model, so the view empties while the list keeps
    // its items.
    resize_rows(shown ? list_.ListItems().Count() : 0);
    // New rows get digest 0 so the loop reports them. shrink_to_fit returns memory after the list
    // shrinks.
    row_keys_.resize(static_cast<std::size_t>(rows_), 0);
    row_keys_.shrink_to_fit();
    for (int first = 0; first < rows_; ++first) {
        std::uint64_t& key = row_keys_[static_cast<std::size_t>(first)];
        if (const std::uint64_t now = row_key(first); now != key) {
            key = now;
            int last = first;
            // The run extends over the following rows whose digests also changed, storing each new
            // digest, and stops at the first unchanged row.
            for (; last + 1 < rows_; ++last) {
                std::uint64_t& next = row_keys_[static_cast<std::size_t>(last + 1)];
                const std::uint64_t next_now = row_key(last + 1);
                if (next_now == next) break;
                next = next_now;
            }
            emit dataChanged(index(first, 0), index(last, columns_ - 1));
            // Example: rows 2 and 3 changed and row 4 did not. One signal covers rows 2 to 3,
            // first becomes 4, and the loop's increment moves on to 5, since row 4 was already
            // compared.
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

namespace {

// The pages lately shown: a few hundred cells each.
constexpr qsizetype kKeptTexts = 4096;

// A cell the fast way paints as the style would: one line of text, left to
// right, in the whole of the cell beside its tick.
bool one_line(const QStyleOptionViewItem& o) {
    // The fast path needs text that neither wraps nor holds a line break, runs left to right, and
    // sits in a cell where selection covers the whole row; any other cell goes to the base
    // delegate.
    return !(o.features & QStyleOptionViewItem::WrapText) && o.showDecorationSelected &&
           o.direction == Qt::LeftToRight && !o.text.contains(QChar::LineSeparator) &&
           !o.text.contains(u'\n');
}

QColor text_colour(const QStyleOptionViewItem& o) {
    // A disabled cell uses the Disabled group, an enabled cell in an inactive window uses
    // Inactive, and a selected cell takes HighlightedText.
    QPalette::ColorGroup group = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(o.state & QStyle::State_Active)) group = QPalette::Inactive;
    return o.palette.color(group,
                           o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
}

}  // namespace

QStaticText ListCells::prepared(const QString& text) const {
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), font_);
    return laid;
}

const QStaticText& ListCells::laid_out(const QString& text, const QStyleOptionViewItem& o, int width) const {
    if (o.font != font_) {
        texts_.clear();
        font_ = o.font;
    }
    // When the cache is full and an unseen text arrives, the whole cache is emptied instead of
    // trimmed.
    if (texts_.size() >= kKeptTexts && !texts_.contains(text)) texts_.clear();
    Laid& laid = texts_[text];
    if (laid.whole.text().isEmpty()) laid.whole = prepared(text);
    // With no elision, or when the text fits, the full layout is used. Otherwise the cut layout is
    // rebuilt only when the width or elide mode differs from the one it was made for.
    if (o.textElideMode == Qt::ElideNone || laid.whole.size().width() <= width) return laid.whole;
    if (laid.cut_width != width || laid.cut_mode != o.textElideMode) {
        laid.cut = prepared(QFontMetrics(font_).elidedText(text, o.textElideMode, width));
        laid.cut_width = width;
        laid.cut_mode = o.textElideMode;
    }
    return laid.cut;
}

void frame_tick_box(QPainter* painter, const QStyleOptionViewItem& o) {
    if (!(o.features & QStyleOptionViewItem::HasCheckIndicator)) return;
    const QWidget* view = o.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, view);
    if (box.isEmpty()) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    QStyleOptionViewItem plain = o;
    plain.state &= ~QStyle::State_Selected;  // the box's inside is the list's own colour
    painter->setPen(text_colour(plain));
    // The rectangle is shrunk by one pixel on the right and bottom so the one-pixel outline stays
    // inside the indicator's rect.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->restore();
}

void ListCells::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    if (!one_line(o)) {
        // The caller's option goes through unchanged because the base delegate runs
        // initStyleOption itself.
        QStyledItemDelegate::paint(painter, option, index);
        frame_tick_box(painter, o);
        return;
    }
    // The style paints the cell without its text (the text's place is the
    // same whether it has one or not), and the text is drawn where and as
    // the style draws it.
    const QString text = std::exchange(o.text, QString());
    // With both the text and HasDisplay removed, the style still draws the background, selection,
    // tick and focus, and the text area stays where it was.
    o.features &= ~QStyleOptionViewItem::HasDisplay;
    const QWidget* view = o.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, view);
    frame_tick_box(painter, o);
    if (text.isEmpty()) return;
    // The text area is narrowed on each side by the focus frame's horizontal margin plus one.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect area =
        style->subElementRect(QStyle::SE_ItemViewItemText, &o, view).adjusted(margin, 0, -margin, 0);
    const QStaticText& laid = laid_out(text, o, area.width());
    const Qt::Alignment align = QStyle::visualAlignment(o.direction, o.displayAlignment);
    const int height = qRound(QFontMetricsF(font_).height());
    const QRect line =
        QStyle::alignedRect(o.direction, align & Qt::AlignVertical_Mask, QSize(area.width(), height), area);
    qreal x = area.left();
    const qreal room = area.width() - laid.size().width();
    if (align & Qt::AlignRight) x += room;
    if (align & Qt::AlignHCenter) x += room / 2;
    painter->save();
    // Clipping to the cell keeps text from spilling into its neighbours when elision is off.
    painter->setClipRect(o.rect);
    painter->setFont(font_);
    painter->setPen(text_colour(o));
    painter->drawStaticText(QPointF(x, line.top()), laid);
    painter->restore();
}

}  // namespace velmora::ui::qt
