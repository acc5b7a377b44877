// The windows' font on the Qt face: the windows are laid out for the metrics
// of Liberation Sans, which the face asks for by name (fontconfig's own
// choice for the windows' font name is DejaVu Sans, wider), so a register's
// dates read whole in its list's columns.

#include <QFontInfo>
#include <QRegularExpression>
#include <QStyle>
#include <QTreeView>

#include "on_the_qt_face.h"

namespace velmora {
namespace {

using WindowsFont = OnTheQtFace;

// The dates a list view's shown cells cut: the text with the room it needs
// and the room it has, in pixels, as the list's cells are painted.
std::vector<std::string> cut_dates(const QTreeView& t) {
    static const QRegularExpression date(QStringLiteral("^\\d{4}[-.]\\d{2}[-.]\\d{2}$"));
    const int margins = 2 * (t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1);
    const QFontMetricsF metrics(t.font());
    std::vector<std::string> cut;
    const QAbstractItemModel& m = *t.model();
    for (int row = 0; row < m.rowCount(); ++row)
        for (int column = 0; column < m.columnCount(); ++column) {
            if (t.isColumnHidden(column) || t.columnWidth(column) <= 0) continue;
            const QString text = m.index(row, column).data().toString();
            if (!date.match(text).hasMatch()) continue;
            const double needed = metrics.horizontalAdvance(text), room = t.columnWidth(column) - margins;
            if (needed > room)
                cut.push_back(text.toStdString() + " needs " + std::to_string(needed) + " px, has " +
                              std::to_string(room));
        }
    return cut;
}

TEST_F(WindowsFont, EveryRegistersDatesReadWholeInTheFontTheLayoutIsMeasuredWith) {
    frm_reg_Registras& w = open();
    int dates = 0;
    for (const std::int32_t kind : store::kRegisterKinds) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        switch_to(kind);
        renderer.sync();
        const auto* list = qobject_cast<QTreeView*>(renderer.widget(w.lv_Sarasas));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(QFontInfo(list->font()).family().toStdString(), "Liberation Sans");
        EXPECT_THAT(cut_dates(*list), ::testing::IsEmpty());
        dates += list->model()->rowCount();
    }
    EXPECT_GT(dates, 0) << "the demo's registers list no document";
}

}  // namespace
}  // namespace velmora
