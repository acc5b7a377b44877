// What a person reads and reaches on the Qt face of a real X display: the
// search box they type into, the page count of a large year, the way Tab
// walks a new record, texts that are not cut, and the file dialog.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QTreeView>
#include <cstdlib>
#include <map>

#include "registration/kind_numbers.h"
#include "support/temp_dir.h"

#include "on_x.h"
#include "plan/plan_window.h"
#include "registers/register_list_window.h"
#include "support/window_values.h"
#include "ui_windows/layout_check.h"

namespace velmora {
namespace {

using Reading = OnX;

// The layout check's faults of the window that name one of these controls.
std::vector<std::string> faults_of(ui::qt::Renderer& r, ui::Form& f,
                                   const std::vector<const ui::Control*>& cs) {
    std::vector<std::string> out;
    for (const std::string& fault : layout_faults(r, f))
        for (const ui::Control* c : cs)
            if (fault.rfind(c->control_key() + " ", 0) == 0) out.push_back(fault);
    return out;
}

TEST_F(Reading, FilterModeShowsTheTitleBoxTheSearchReads) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    ASSERT_EQ(module_values().mRegistro_tipas, 1);
    const long rows = sql("SELECT COUNT(*) FROM entries").to_long();

    click(w.v_Filtras);
    ASSERT_TRUE(wait_until([&] { return registration_values().mFiltras && seen(w.v_Viskas(3)); }));
    click(w.v_Viskas(3));
    ASSERT_TRUE(wait_until([&] { return w.v_Viskas(3).Value() == ui::vbUnchecked; }));
    EXPECT_TRUE(seen(w.t_Antraste));
    EXPECT_FALSE(seen(w.b_Antraste)) << "a list lies over the typed title";
    click(w.t_Antraste);
    type("inventorizacijos");
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == "inventorizacijos"; })) << w.t_Antraste.Text();
    EXPECT_THAT(faults_of(*renderer, w, {&w.t_Antraste}), ::testing::IsEmpty());
    picture("registration-filter-title");

    click(w.m_Paieska);
    ASSERT_TRUE(wait_until([&] { return w.lv_Sarasas.ListItems().Count() == 1; }));
    const ui::ListItem& hit = w.lv_Sarasas.ListItems()(1);
    bool titled = false;
    for (int c = 1; c < w.lv_Sarasas.ColumnHeaders().Count(); ++c)
        titled = titled || hit.SubItems(c) == "Dėl metinės inventorizacijos";
    EXPECT_TRUE(titled) << "the hit is the inventory's record";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries").to_long(), rows) << "a search writes nothing";
}

TEST_F(Reading, ThePageCountOfALargeYearReadsWhole) {
    // 100,000 documents more in the register of kind 1, in the demo's year.
    execute(
        "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, number_year,"
        " number_main, antraste)"
        " WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < $1)"
        " SELECT $2, $3, 1, $4, CAST(x + 100 AS VARCHAR(11)), $5, x + 100, 'Dėl pirkimų Nr. ' || CAST(x AS "
        "VARCHAR(11)) FROM n",
        {100000, store::kDemoCompanyId, register_id(registration::kVeiklos_isakymai),
         std::string("2024-03-01"), kYear});
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    ASSERT_TRUE(wait_until([&] { return seen(w.z_Lapu_skaicius); }));
    auto* count = qobject_cast<QLabel*>(on_screen(w.z_Lapu_skaicius));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text().toStdString(), "/ 2501");
    const std::vector<const ui::Control*> pager = {&w.m_Pirmas,        &w.m_Atgal,  &w.t_Lapo_numeris,
                                                   &w.z_Lapu_skaicius, &w.m_Pirmyn, &w.m_Paskutinis};
    EXPECT_THAT(faults_of(*renderer, w, pager), ::testing::IsEmpty());
    picture("registration-page-count");

    // The last page, as the person goes there: its number reads whole too.
    click(w.m_Paskutinis);
    ASSERT_TRUE(wait_until([&] { return w.t_Lapo_numeris.Text() == "2501"; })) << w.t_Lapo_numeris.Text();
    EXPECT_THAT(faults_of(*renderer, w, pager), ::testing::IsEmpty());
    picture("registration-last-page");
}

// Where the focus is, as the person sees it: the control's widget has Qt's
// focus, lies on the screen (not cut away by its frames) and nothing lies over it.
std::string focus_fault(ui::qt::Renderer& r, ui::Form& f) {
    ui::Control* c = f.ActiveControl();
    if (!c) return "no control has the focus";
    QWidget* w = r.widget(*c);
    QWidget* window = r.widget(f);
    if (!w || !w->isVisible()) return c->control_key() + " is not shown";
    QWidget* focused = QApplication::focusWidget();
    if (focused != w && !w->isAncestorOf(focused)) return c->control_key() + " lacks Qt's focus";
    QRect seen(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
        seen = seen.intersected(QRect(up->mapTo(window, QPoint(0, 0)), up->size()));
    if (seen.width() < w->width() / 2 || seen.height() < w->height() / 2)
        return c->control_key() + " is cut away";
    if (const ui::Control* over = c->covered_by())
        return c->control_key() + " lies under " + over->control_key();
    return "";
}

TEST_F(Reading, TabWalksANewRecordTopToBottomShowingEveryStop) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    ASSERT_EQ(module_values().mRegistro_tipas, 1);
    const long rows = sql("SELECT COUNT(*) FROM entries WHERE state = 1").to_long();
    click(w.v_Nauja);
    // "Naujas" leaves the focus in the title, where a clerk types first.
    ASSERT_TRUE(
        wait_until([&] { return record_values(w).Naujas_irasas_tf && w.ActiveControl() == &w.t_Antraste; }));

    // Tab from the title round the window and back to it.
    std::vector<std::string> stops, faults;
    std::vector<ui::Control*> fields;
    for (int i = 0; i < 60; ++i) {
        ui::Control* before = w.ActiveControl();
        key("Tab");
        ASSERT_TRUE(wait_until([&] { return w.ActiveControl() != before; }))
            << "Tab stays on " << before->control_key();
        renderer->sync();
        ASSERT_TRUE(wait_until([&] { return focus_fault(*renderer, w).empty(); }, 2000))
            << "after " << (stops.empty() ? "t_Antraste" : stops.back()) << ": " << focus_fault(*renderer, w);
        if (w.ActiveControl() == &w.t_Antraste) break;
        stops.push_back(w.ActiveControl()->control_key());
        if (stops.size() == 1) picture("registration-new-record-first-stop");
    }
    ASSERT_FALSE(stops.empty());
    // The fields row by row, top to bottom, then the commands and the lists,
    // "Naujas", and the date, the first field Tab reaches from it.
    const std::vector<std::string> clerk = {
        "v_Indeksiukas", "b_Pastabos", "b_Failo_vardas", "m_Prisegti_faila", "b_Priedas(1)",
        "m_Rengejas(1)", "m_Gavejas",  "m_Issaugoti",    "m_Atsaukti",       "lv_Isklotine",
        "lv_Sarasas",    "v_Nauja",    "t_Data_nuo(0)"};
    EXPECT_EQ(stops, clerk);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 1").to_long(), rows) << "Tab writes nothing";
}

// What the file dialog shows a person who opens it with "+": its folder, the
// name box and its label, the buttons, the file types offered, the column
// headers it cuts, and each entry of the folder with its size, type and date.
struct DialogSeen {
    std::string folder, name, name_label, buttons;
    std::vector<std::string> types, cut_headers;
    std::map<std::string, std::vector<std::string>> entries;
};

DialogSeen look_at(QFileDialog* d) {
    DialogSeen s;
    s.folder = d->directory().absolutePath().toStdString();
    if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) s.name = name->text().toStdString();
    if (auto* label = d->findChild<QLabel*>("fileNameLabel")) s.name_label = label->text().toStdString();
    if (auto* box = d->findChild<QDialogButtonBox*>("buttonBox"))
        for (QAbstractButton* b : box->buttons())
            s.buttons += (s.buttons.empty() ? "" : " ") + b->text().toStdString();
    if (auto* types = d->findChild<QComboBox*>("fileTypeCombo"))
        for (int i = 0; i < types->count(); ++i) s.types.push_back(types->itemText(i).toStdString());
    if (auto* view = d->findChild<QTreeView*>("treeView"))
        for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r) {
            std::vector<std::string> cells;
            for (int c = 0; c < view->model()->columnCount(view->rootIndex()); ++c)
                cells.push_back(
                    view->model()->index(r, c, view->rootIndex()).data().toString().toStdString());
            s.entries[cells.front()] = cells;
        }
    if (auto* view = d->findChild<QTreeView*>("treeView"); view && view->isVisible()) {
        QHeaderView* h = view->header();
        const QFontMetrics fm(h->font());
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i)) continue;
            const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
            const int right = h->sectionViewportPosition(i) + h->sectionSize(i);
            // The caption with the header's margins, and the section within the view.
            if (fm.horizontalAdvance(text) + 12 > h->sectionSize(i) || right > h->viewport()->width())
                s.cut_headers.push_back(text.toStdString());
        }
    }
    return s;
}

// The dialog speaks Lithuanian: its own texts, the one file type offered
// (named once, every file, one without an extension too), and the sizes,
// types and dates of the folder's entries.
TEST_F(Reading, TheFileDialogSpeaksLithuanianAndStartsInAFolderThatExists) {
    testing::TempDir home;
    const std::filesystem::path documents = std::filesystem::path(home.path()) / "Documents";
    std::filesystem::create_directories(documents);
    const std::string previous_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.path().c_str(), 1);
    const std::filesystem::path remembered = std::filesystem::path(home.path()) / "Sutartys";
    std::filesystem::create_directories(remembered / "Archyvas");
    testing::write_file(remembered / "Sutartis.pdf", "%PDF-1.4\n" + std::string(300000 - 9, 's'));
    testing::write_file(remembered / "Aktas", "be galūnės");

    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    const long attached = sql("SELECT COUNT(*) FROM entries WHERE attachment_paths <> ''").to_long();
    std::vector<DialogSeen> seen_dialogs;
    on_dialog = [&](QWidget* d) {
        auto* files = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(files, nullptr) << d->metaObject()->className();
        EXPECT_TRUE(placed(files)) << "the window manager never placed the file dialog";
        // The folder's entries read in (the second time: the remembered folder's three).
        auto* view = files->findChild<QTreeView*>("treeView");
        EXPECT_TRUE(wait_until([&] {
            return seen_dialogs.empty() || view->model()->rowCount(view->rootIndex()) == 3;
        })) << "the folder's entries are not all listed";
        seen_dialogs.push_back(look_at(files));
        picture("file-dialog-" + std::to_string(seen_dialogs.size()));
        key("Escape");
    };
    // The demo remembers "dokumentai", a folder this machine lacks; then one it has.
    for (int round = 0; round < 2; ++round) {
        click(w.v_Nauja);
        ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
        click(w.m_Prisegti_faila);
        ASSERT_TRUE(wait_until([&] { return seen_dialogs.size() == static_cast<std::size_t>(round + 1); }));
        ASSERT_TRUE(wait_until([&] { return !QApplication::activeModalWidget(); }));
        click(w.m_Atsaukti);
        ASSERT_TRUE(wait_until([&] { return !record_values(w).Naujas_irasas_tf; }));
        execute("DELETE FROM aux_items WHERE list_no = 6");
        execute("INSERT INTO aux_items (company_id, list_no, text, text_key) VALUES ($1, 6, $2, $2)",
                {store::kDemoCompanyId, remembered.string()});
    }
    setenv("HOME", previous_home.c_str(), 1);
    ASSERT_EQ(seen_dialogs.size(), 2u);
    for (const DialogSeen& s : seen_dialogs) {
        EXPECT_EQ(s.name, "") << "the name box starts empty";
        EXPECT_EQ(s.name_label, "&Failo vardas:");
        EXPECT_EQ(s.buttons, "At&verti Atšaukti");
        EXPECT_EQ(s.types, std::vector<std::string>{"Visi failai (*)"}) << "the attach filter, named once";
        EXPECT_THAT(s.cut_headers, ::testing::IsEmpty());
    }
    // Name, size, type, date: Lithuanian units and decimal comma, types, and
    // dates written as numbers, without English month names.
    const auto& entries = seen_dialogs[1].entries;
    ASSERT_EQ(entries.size(), 3u) << ::testing::PrintToString(entries);
    const std::vector<std::string>& pdf = entries.at("Sutartis.pdf");
    EXPECT_EQ(pdf[1], "292,97 KiB");
    EXPECT_EQ(pdf[2], "PDF dokumentas");
    EXPECT_THAT(pdf[3], ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}"));
    EXPECT_EQ(entries.at("Aktas")[1], "12 baitai") << "a file without an extension is listed";
    EXPECT_EQ(entries.at("Archyvas")[2], "Aplankas");
    EXPECT_EQ(seen_dialogs[0].folder, documents.string());
    EXPECT_EQ(seen_dialogs[1].folder, remembered.string());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE attachment_paths <> ''").to_long(), attached)
        << "a cancelled dialog attaches nothing";
}

// The restored window leaves the side pick list narrow: a register's name
// it cuts reads whole in the tip under the mouse.
TEST_F(Reading, ACutRowOfTheRestoredSideListReadsWholeInItsTip) {
    frm_reg_Registras& w = open();
    ASSERT_NE(restored(w), nullptr) << "opened maximised, then restored";
    auto* side = qobject_cast<QTreeView*>(on_screen(w.lv_Isklotine));
    ASSERT_NE(side, nullptr);
    ASSERT_GT(side->model()->rowCount(), 0);
    const QModelIndex row = side->model()->index(0, 0);
    const QString name = row.data().toString();
    ASSERT_GT(QFontMetrics(side->font()).horizontalAdvance(name), side->viewport()->width())
        << "the restored list is wide enough for " << name.toStdString();
    const QRect cell = side->visualRect(row);
    const QPoint at = side->viewport()->mapToGlobal(QPoint(side->viewport()->width() / 2, cell.center().y()));
    hover(at);
    EXPECT_TRUE(wait_until([&] { return QToolTip::isVisible() && QToolTip::text() == name; }, 5000))
        << "tip: " << QToolTip::text().toStdString();
    picture("registration-restored-side-list-tip");
}

// A message box is wide enough for the window manager to show its title whole.
TEST_F(Reading, AMessageBoxShowsItsTitleWhole) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    std::vector<std::pair<std::string, int>> seen_boxes;  // title, room left for it
    answer_boxes = false;
    on_dialog = nullptr;
    QTimer measuring;
    QPointer<QMessageBox> measured;
    QObject::connect(&measuring, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box != answered.data() || box == measured) return;
        measured = box;
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The frame's buttons (iconify, maximise, close) and its icon take about 100 px.
        seen_boxes.emplace_back(
            box->windowTitle().toStdString(),
            box->frameGeometry().width() - 100 - QFontMetrics(bold).horizontalAdvance(box->windowTitle()));
        picture("message-box");
        key("Return");
    });
    measuring.start(100);
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const std::int32_t id = registration_values().mRezervuotas_ID;
    click(w.t_Antraste);
    type("Dėl darbo laiko");
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == "Dėl darbo laiko"; }));
    click(w.m_Issaugoti);
    ASSERT_TRUE(wait_until([&] { return !seen_boxes.empty() && !QApplication::activeModalWidget(); }));
    measuring.stop();
    for (const auto& [title, room] : seen_boxes) EXPECT_GE(room, 0) << "the title \"" << title << "\" is cut";
    EXPECT_EQ(title_of(id), "Dėl darbo laiko");
}

// The register list and the plan as they open: every header, caption and
// choice reads whole; a choice that its box cuts reads whole in the tip
// under the mouse.
TEST_F(Reading, TheRegisterListAndThePlanReadWhole) {
    auto& list = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    auto& plan = window_named<frm_reg_bylos>("frm_reg_bylos");
    const std::vector<std::pair<ui::Form*, ui::ComboBox*>> windows = {{&list, &list.b_Laikotarpis},
                                                                      {&plan, &plan.b_Terminas}};
    for (const auto& [window, choice] : windows) {
        SCOPED_TRACE(window->Name());
        window->Show();
        ASSERT_NE(shown(*window), nullptr);
        EXPECT_THAT(layout_faults(*renderer, *window), ::testing::IsEmpty());
        auto* face = qobject_cast<QComboBox*>(on_screen(*choice));
        ASSERT_NE(face, nullptr);
        const QString chosen = face->currentText();
        ASSERT_FALSE(chosen.isEmpty());
        if (QFontMetrics(face->font()).horizontalAdvance(chosen) > face->width() - 30) {
            const QPoint at = face->mapToGlobal(QPoint(face->width() / 3, face->height() / 2));
            hover(at);
            EXPECT_TRUE(wait_until(
                [&] { return QToolTip::isVisible() && QToolTip::text().contains(chosen.toHtmlEscaped()); },
                5000))
                << "tip: " << QToolTip::text().toStdString();
        }
        picture(window->Name());
        window->Hide();
    }
}

}  // namespace
}  // namespace velmora
