#pragma once
// A list view's rows as Qt's item view reads them: straight from the model's
// list, cell by cell as they are painted, so that showing a page costs what
// the page shows and no Qt item is made per cell.

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QItemSelection>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <cstdint>
#include <vector>

namespace velmora::ui {
class ListView;
}

namespace velmora::ui::qt {

class ListRows : public QAbstractTableModel {
  public:
    ListRows(const ListView& list, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Brings the view in step with the list after it changed: rows and
    // columns added or taken at the end, and the rows and headers whose texts
    // changed painted again (only those: the list is synced after every
    // change of its state, most of which leave its texts as they are). A list
    // no one sees (`shown` false) shows no rows, so that Qt keeps nothing per
    // row of it.
    void refresh(bool shown);
    // The list's selected rows, each whole.
    QItemSelection selected_rows() const;

  private:
    std::uint64_t row_key(int row) const;
    std::uint64_t headers_key() const;
    void resize_columns(int columns);
    void resize_rows(int rows);

    const ListView& list_;
    // What the view was last told; the list may already hold more or fewer.
    int rows_ = 0, columns_ = 1;
    // A digest of each shown row's texts and tick, and of the headers, as last
    // painted: what changed is told to the view, without a copy of the texts.
    std::vector<std::uint64_t> row_keys_;
    std::uint64_t headers_key_ = 0;
};

// Frames a cell's tick box in the cell's text colour, over what the style
// drew: the style draws its edge a shade off the desktop's window colour,
// which on a list of another colour (a dark desktop's, a site's, or white on
// a light desktop) can vanish into the list, and an empty box then cannot be
// seen.
void frame_tick_box(QPainter* painter, const QStyleOptionViewItem& option);

// Paints a list's cells as the style does, but lays out each one-line text
// once and keeps it while it may be painted again: the style lays a cell's
// text out three times each time it paints it, and that was most of the cost
// of showing a new page. A text of several lines, or a view whose layout the
// fast way cannot follow, is left to the style.
class ListCells : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    struct Laid {
        QStaticText whole;
        // The text cut to fit the last width it was painted in.
        int cut_width = -1;
        Qt::TextElideMode cut_mode = Qt::ElideNone;
        QStaticText cut;
    };
    const QStaticText& laid_out(const QString& text, const QStyleOptionViewItem& option, int width) const;
    QStaticText prepared(const QString& text) const;

    // The texts of the pages lately shown, in the font they were laid out in.
    mutable QFont font_;
    mutable QHash<QString, Laid> texts_;
};

}  // namespace velmora::ui::qt
