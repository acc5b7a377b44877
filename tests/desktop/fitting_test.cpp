// Every window fits a laptop's screen, with larger text too: the window lies
// inside the screen's available area and every control in it can be brought
// into view (a scroll area where the layout cannot shrink); it opens showing
// its content's top left corner, its commands in view, wherever the focus
// starts; the registration window's side pick list stays wide enough to be
// read (its registers' names read apart, the chosen row shown whole as the
// clerk goes down the list), the view showing the content's left edge
// wherever the focus allows. The screen's size and the text's size are the X
// server's and Qt's at start-up, so this program runs itself again once for
// each laptop screen.

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "contracts/contract_editor.h"
#include "data/contract_values.h"
#include "on_a_laptop.h"
#include "plan/plan_window.h"
#include "platform/shell/process.h"
#include "platform/text/text.h"
#include "registers/register_list_window.h"

namespace velmora {
namespace {

struct Fitting : OnALaptop {
    // A size in the screen's own pixels.
    static std::string on_screen_px(QSize size, const QWidget* w) {
        const double scale = w->devicePixelRatioF();
        return std::to_string(static_cast<int>(size.width() * scale + 0.5)) + "x" +
               std::to_string(static_cast<int>(size.height() * scale + 0.5));
    }
    // Why the window does not fit the screen, or "".
    std::string misfit(const ui::Form& f, const std::string& state) {
        QWidget* win = renderer->widget(f);
        if (!win || !win->isVisible()) return "not shown";
        if (!placed(win)) return "never placed";
        const QRect area = win->screen()->availableGeometry();
        const QRect frame = win->frameGeometry();
        std::cout << "[ size     ] " << screen_name() << " " << f.Name() << " (" << state
                  << "): " << on_screen_px(win->size(), win) << " screen pixels, frame "
                  << on_screen_px(frame.size(), win) << std::endl;
        std::string out;
        if (!area.contains(frame))
            out += "frame " + std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " at " +
                   std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " leaves the screen; ";
        // Each shown control lies where the window shows it, or where its
        // scroll area reaches.
        const auto* area_widget = win->findChild<QScrollArea*>();
        for (const ui::Control* c : f.Controls()) {
            QWidget* w = renderer->widget(*c);
            if (!w || !w->isVisible() || !c->effective_visible() || c->container().as_control()) continue;
            QRect reach = win->rect();
            QPoint at = w->mapTo(win, QPoint(0, 0));
            if (area_widget && area_widget->widget()) {
                const QWidget* content = area_widget->widget();
                reach = QRect(QPoint(0, 0), content->size());
                at = w->mapTo(content, QPoint(0, 0));
                // The scroll bars reach all of the content beyond the view.
                const QSize view = area_widget->viewport()->size();
                if (area_widget->horizontalScrollBar()->maximum() < content->width() - view.width() ||
                    area_widget->verticalScrollBar()->maximum() < content->height() - view.height())
                    return out + "the scroll bars do not reach the whole content";
            }
            if (!reach.contains(QRect(at, w->size()))) out += c->control_key() + " out of reach; ";
        }
        return out;
    }
    // Why the registration window's side pick list cannot be read, or "": it
    // shows at least the number and the first word of its first name.
    std::string squeezed(const frm_reg_Registras& w) {
        auto* list = qobject_cast<QTreeView*>(renderer->widget(w.lv_Isklotine));
        if (!list || !list->isVisible()) return "the side list is not shown";
        const QString name = list->model()->index(0, 0).data().toString();
        const int needed = list->fontMetrics().horizontalAdvance(name.section(u' ', 0, 1));
        const int shown = list->viewport()->width();
        if (name.isEmpty() || shown >= needed) return "";
        return "the side list shows " + std::to_string(shown) + " px of \"" + name.toStdString() + "\", " +
               std::to_string(needed) + " px are needed";
    }
    // Why the chosen row of the side pick list is not among the rows it
    // shows whole (under its header or a scroll bar), or "".
    std::string chosen_hidden(const frm_reg_Registras& w) {
        auto* list = qobject_cast<QTreeView*>(renderer->widget(w.lv_Isklotine));
        const QRect row = list->visualRect(list->currentIndex());
        const QRect seen = list->viewport()->rect();
        // A row's own padding may lie under the list's frame.
        const int padding = list->style()->pixelMetric(QStyle::PM_FocusFrameVMargin);
        if (row.isValid() && row.top() >= seen.top() && row.bottom() - padding <= seen.bottom()) return "";
        return "row " + std::to_string(list->currentIndex().row() + 1) + " lies at " +
               std::to_string(row.top()) + ".." + std::to_string(row.bottom()) + " of a view 0.." +
               std::to_string(seen.bottom());
    }
    // The registers whose names read alike as the side pick list shows them,
    // their numbers aside: the part of each name that the list's edge or its
    // column leaves shown.
    std::string alike_names(const frm_reg_Registras& w) {
        renderer->sync();
        auto* list = qobject_cast<QTreeView*>(renderer->widget(w.lv_Isklotine));
        const QFontMetrics fm(list->font());
        const int margins = 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
        std::map<QString, QString> shown;
        std::string out;
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            const QModelIndex at = list->model()->index(r, 0);
            const QString name = at.data().toString();
            const QRect cell = list->visualRect(at);
            const int room = std::min(cell.right(), list->viewport()->rect().right()) -
                             std::max(cell.left(), 0) + 1 - margins;
            QString part = name;
            while (!part.isEmpty() && fm.horizontalAdvance(part) > room) part.chop(1);
            const QString words = part.section(u' ', 1);
            if (auto [it, fresh] = shown.emplace(words, name); !fresh)
                out += "\"" + it->second.toStdString() + "\" and \"" + name.toStdString() +
                       "\" both show \"" + words.toStdString() + "\"; ";
        }
        return out;
    }
    // The combos whose face cuts the text they show.
    std::string cut_combos(const ui::Form& f) {
        renderer->sync();
        std::string out;
        for (const ui::Control* c : f.Controls()) {
            auto* q = qobject_cast<QComboBox*>(renderer->widget(*c));
            if (!q || !q->isVisible() || q->currentText().isEmpty()) continue;
            QStyleOptionComboBox opt;
            opt.initFrom(q);
            opt.editable = q->isEditable();
            const QRect face =
                q->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, q);
            const int needed = QFontMetrics(q->font()).horizontalAdvance(q->currentText());
            if (needed > face.width() - 2)
                out += c->control_key() + " shows " + std::to_string(face.width() - 2) + " of " +
                       std::to_string(needed) + " px of \"" + q->currentText().toStdString() + "\"; ";
        }
        return out;
    }
    // Why the view hides the content's left edge although the control with
    // the focus would show beside it, or "".
    std::string left_edge_hidden(const ui::Form& f) {
        QWidget* win = renderer->widget(f);
        const auto* area = win ? win->findChild<QScrollArea*>() : nullptr;
        const int scrolled = area ? area->horizontalScrollBar()->value() : 0;
        if (scrolled == 0) return "";
        const QWidget* focus = QApplication::focusWidget();
        const int focus_right = focus && area->widget()->isAncestorOf(focus)
                                    ? focus->mapTo(area->widget(), QPoint(focus->width(), 0)).x()
                                    : 0;
        if (focus_right + 8 > area->viewport()->width()) return "";
        return "the view is scrolled " + std::to_string(scrolled) + " px to the right";
    }
};

TEST_F(Fitting, EveryWindowFitsTheScreen) {
    const std::string name = screen_name();
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    EXPECT_EQ(misfit(w, "opened"), "");
    EXPECT_EQ(squeezed(w), "");
    // Its commands in view, though the focus starts in the side list.
    EXPECT_EQ(not_at_top_left(w), "");
    EXPECT_EQ(out_of_view(w, {&w.v_Nauja, &w.m_Redaguoti, &w.t_Data_nuo(0), &w.z_Registro_pavadinimas},
                          &w.z_Registro_pavadinimas),
              "");
    picture(name + "-registration");
    // Down through the registers, as a clerk goes from the side list the focus
    // starts in: the list comes into view, and each chosen shows whole.
    ASSERT_EQ(w.ActiveControl(), &w.lv_Isklotine);
    const auto switched_to = [&](int row) {
        return wait_until([&] {
            renderer->sync();
            const ui::ListItem* chosen = w.lv_Isklotine.SelectedItem();
            return w.ActiveControl() == &w.lv_Isklotine && chosen && chosen->Index() == row &&
                   w.z_Registro_pavadinimas.Caption() == chosen->Text();
        });
    };
    key("Down");
    ASSERT_TRUE(switched_to(2)) << "Down on the first register";
    EXPECT_TRUE(wait_until([&] { return out_of_view(w, {&w.lv_Isklotine}).empty(); }))
        << "a key in the side list leaves it out of view";
    for (int row = 3; row <= w.lv_Isklotine.ListItems().Count(); ++row) {
        key("Down");
        ASSERT_TRUE(switched_to(row)) << "row " << row << " " << picture(name + "-registration-down-stuck");
        EXPECT_EQ(chosen_hidden(w), "");
    }
    picture(name + "-registration-down");
    // Where the side list has left its designed place for the document
    // list's row (the window narrower than designed), it has room to tell
    // the registers apart.
    if (w.lv_Isklotine.Top() == w.lv_Sarasas.Top()) EXPECT_EQ(alike_names(w), "");
    if (w.WindowState() == ui::vbMaximized) {
        ASSERT_NE(restored(w), nullptr);
        EXPECT_EQ(misfit(w, "restored"), "");
        EXPECT_EQ(squeezed(w), "");
        EXPECT_EQ(left_edge_hidden(w), "");
        picture(name + "-registration-restored");
    }
    w.Unload();

    auto& list = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    auto& plan = window_named<frm_reg_bylos>("frm_reg_bylos");
    auto& editor = window_named<frm_reg_Darbo_sutartis>("frm_reg_Darbo_sutartis");
    for (ui::Form* f : std::vector<ui::Form*>{&list, &plan, &editor}) {
        SCOPED_TRACE(f->Name());
        f->Show(ui::vbModeless);
        ASSERT_NE(shown(*f), nullptr);
        EXPECT_EQ(misfit(*f, "opened"), "");
        EXPECT_EQ(not_at_top_left(*f), "");
        if (f == &list) {
            // Its command row in view: whole, unless the content is wider than
            // the view (a narrow screen with larger text), then from its start.
            std::vector<const ui::Control*> row{&list.v_Nauja, &list.m_Redaguoti, &list.m_Uzdaryti};
            if (view_of(list)->horizontalScrollBar()->maximum() == 0) {
                row.push_back(&list.m_Spausdinti);
                row.push_back(&list.v_Darbas_su_metais);
            }
            EXPECT_EQ(out_of_view(list, row), "");
            // Its fields show their short texts whole (the filling period's too).
            EXPECT_EQ(cut_combos(list), "");
        }
        picture(name + "-" + f->Name());
        f->Hide();
    }
}

// The laptops' screens: 1366x768 and 1024x768, with text at 100, 125 and 150 %.
TEST(FittingLaptops, EveryWindowFitsEveryLaptopScreen) {
    struct Screen {
        const char* size;
        int dpi;
    };
    const Screen screens[] = {{"1366x768", 96}, {"1366x768", 120}, {"1366x768", 144},
                              {"1024x768", 96}, {"1024x768", 120}, {"1024x768", 144}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(std::string(s.size) + " at " + std::to_string(s.dpi) + " dpi");
        std::string output;
        EXPECT_EQ(run_test_alone(
                      {std::string("VELMORA_TEST_SCREEN=") + s.size, "QT_FONT_DPI=" + std::to_string(s.dpi)},
                      "Fitting.*:LaptopKeys.*", output),
                  0)
            << output;
    }
}

}  // namespace
}  // namespace velmora
