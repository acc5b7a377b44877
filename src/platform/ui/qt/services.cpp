#include "platform/ui/qt/services.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <algorithm>

#include "platform/ui/ending.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/toolkit.h"

namespace velmora::ui::qt {

QWidget* dialog_owner(const Renderer& r) {
    Form* active = active_window();
    if (!active) return nullptr;
    QWidget* w = r.widget(*active);
    return w && w->isVisible() ? w : nullptr;
}

void open_over(QDialog& dialog, QWidget* owner) {
    if (!owner) return;
    dialog.setFont(owner->font());
    dialog.winId();  // makes the dialog's window, to name its owner
    if (QWindow* own = dialog.windowHandle()) own->setTransientParent(owner->windowHandle());
}

void close_when_ending(QDialog& dialog, std::function<void()> close) {
    auto* watch = new QTimer(&dialog);
    QObject::connect(watch, &QTimer::timeout, &dialog, [watch, close = std::move(close)] {
        if (!ending_requested()) return;
        watch->stop();
        close();
    });
    watch->start(100);
}

namespace {

QMessageBox::Icon qt_icon(Icon i) {
    switch (i) {
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qt_button(Answer a) {
    switch (a) {
        case Answer::Ok:
            return QMessageBox::Ok;
        case Answer::Cancel:
            return QMessageBox::Cancel;
        case Answer::Yes:
            return QMessageBox::Yes;
        case Answer::No:
            return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// The buttons speak the windows' language, whatever the desktop's is.
QString caption(Answer a) {
    switch (a) {
        case Answer::Ok:
            return QStringLiteral("Gerai");
        case Answer::Cancel:
            return QStringLiteral("Atšaukti");
        case Answer::Yes:
            return QStringLiteral("Taip");
        case Answer::No:
            return QStringLiteral("Ne");
    }
    return {};
}

// The window manager draws the title in the box's frame beside its buttons
// (iconify, maximise, close) and icon: a box narrower than that cuts it.
constexpr int kTitle_bar_buttons = 110;  // px

void fit_title(QMessageBox& box) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitle_bar_buttons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

Answer QtMessageBoxes::show(const MessageBoxRequest& request) {
    QMessageBox box(qt_icon(request.icon), to_qstring(request.title.value_or(application_title())),
                    display_text(request.text), QMessageBox::NoButton);
    open_over(box, dialog_owner(renderer_));
    box.setTextFormat(Qt::PlainText);  // the system's texts are never markup
    const auto answers = answers_of(request.buttons);
    for (Answer a : answers) box.addButton(qt_button(a))->setText(caption(a));
    box.setDefaultButton(qt_button(default_answer(request)));
    // Escape and the close box answer as the original's did: Cancel where the
    // box has it, OK on a box with only OK; a Yes/No question must be answered.
    for (Answer a : {Answer::Cancel, Answer::Ok}) {
        if (std::find(answers.begin(), answers.end(), a) != answers.end() &&
            (a == Answer::Cancel || answers.size() == 1)) {
            box.setEscapeButton(qt_button(a));
            break;
        }
    }
    fit_title(box);
    // A program ending closes the box as Escape would, else by its default button.
    close_when_ending(box, [&box] {
        QAbstractButton* answer = box.escapeButton() ? box.escapeButton() : box.defaultButton();
        if (answer) answer->click();
    });
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (Answer a : answers)
        if (clicked && clicked == box.button(qt_button(a))) return a;
    return default_answer(request);
}

void QtMessageBoxes::beep() {
    QApplication::beep();
}

QStringList qt_filters(const std::string& filter) {
    QStringList out;
    const QStringList parts = to_qstring(filter).split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns = patterns.replace(u';', u' ').simplified();
        // The original desktop's "*.*" is every file, one without an
        // extension too: Qt's own filter of all files, in its own words.
        if (patterns == u"*.*" || patterns == u"*") {
            out << QFileDialog::tr("All Files (*)");
            continue;
        }
        // A name that already shows its patterns ("(*.xls)") is not followed
        // by them again.
        const QString shown = u'(' + patterns + u')';
        const QString name = parts[i].trimmed();
        out << (name.endsWith(shown) ? name : parts[i] + u' ' + shown);
    }
    return out;
}

QString start_folder(const std::string& remembered) {
    const QDir dir(to_qstring(remembered));
    if (!remembered.empty() && dir.exists()) return dir.absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

namespace {

// The detail view's sizes, dates and folders in the windows' language: Qt's
// file model writes sizes and dates in the desktop's (the system locale's),
// and names a folder in words its Lithuanian catalogue lacks.
class LithuanianFileColumns : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
        const QModelIndex at = mapToSource(index);
        const QLocale lt(QLocale::Lithuanian, QLocale::Lithuania);
        switch (index.column()) {
            case kSize:
                return files->isDir(at) ? QString() : lt.formattedDataSize(files->size(at));
            case kType:
                return files->isDir(at) ? QStringLiteral("Aplankas") : QIdentityProxyModel::data(index, role);
            case kDate:
                return lt.toString(files->lastModified(at), QLocale::ShortFormat);
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }

  private:
    // QFileSystemModel's columns.
    static constexpr int kSize = 1, kType = 2, kDate = 3;
};

// Qt's own dialog is laid out for English texts: its columns are widened to
// their Lithuanian captions, and the dialog so far that the view holds them.
void fit_columns(QFileDialog& d) {
    auto* view = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;
    QHeaderView* h = view->header();
    const QFontMetrics fm(h->font());
    const int margins = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin) +
                        h->style()->pixelMetric(QStyle::PM_HeaderMarkSize) + 8;
    int all = 0;
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i)) continue;
        const QString caption = h->model()->headerData(i, Qt::Horizontal).toString();
        h->resizeSection(i, std::max(h->sectionSize(i), fm.horizontalAdvance(caption) + margins));
        all += h->sectionSize(i);
    }
    const int missing = all + view->verticalScrollBar()->sizeHint().width() - view->viewport()->width();
    if (missing > 0) d.resize(d.width() + missing, d.height());
}

}  // namespace

std::vector<std::string> QtFileDialogs::choose(const FileDialogRequest& r) {
    QFileDialog dialog(nullptr, to_qstring(r.title), start_folder(r.init_dir));
    open_over(dialog, dialog_owner(renderer_));
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.save ? QFileDialog::AnyFile
                              : (r.multi_select ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
    const QStringList filters = qt_filters(r.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const qsizetype chosen = std::clamp<qsizetype>(r.filter_index - 1, 0, filters.size() - 1);
        dialog.selectNameFilter(filters[chosen]);
    }
    if (!r.default_ext.empty()) dialog.setDefaultSuffix(to_qstring(r.default_ext));
    if (!r.file_name.empty()) dialog.selectFile(to_qstring(r.file_name));
    dialog.setLabelText(QFileDialog::Reject, caption(Answer::Cancel));
    dialog.setProxyModel(new LithuanianFileColumns(&dialog));
    QTimer::singleShot(0, &dialog, [&dialog] { fit_columns(dialog); });
    close_when_ending(dialog, [&dialog] { dialog.reject(); });
    if (dialog.exec() != QDialog::Accepted) return {};
    std::vector<std::string> out;
    for (const QString& f : dialog.selectedFiles()) out.push_back(to_string(f));
    return out;
}

std::string QtClipboard::get_text() {
    return to_string(QGuiApplication::clipboard()->text());
}

void QtClipboard::set_text(const std::string& text) {
    QGuiApplication::clipboard()->setText(to_qstring(text));
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

}  // namespace velmora::ui::qt
