// What must never strand a person on the display: the program ending while a
// window is only hidden for a message, a box that cannot be answered because
// the window behind it is disabled, a window opened on its own missing what
// its caller would have set up, and a window held while the desktop's program
// starts.

#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTreeView>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "common/progress_window.h"
#include "common/window_registry.h"
#include "common/window_setup.h"
#include "contracts/contract_editor.h"
#include "data/contract_values.h"
#include "on_x.h"
#include "registration/documents/demo_templates.h"
#include "support/temp_dir.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct Stranded : OnX {
    bool box_shown(const std::string& text) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const std::string& b) { return b.starts_with(text); });
    }
};

TEST_F(Stranded, ClosingAListEditorKeepsTheProgramAndTheHalfTypedRecord) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    const std::string title = "Dėl pusiau įvesto įrašo";
    const std::string message = Pranesimas(180);
    bool steps_done = false, still_running = false;
    std::int32_t reserved = 0;

    // The person's steps run inside the program's loop, as on the desktop.
    QTimer steps, later;
    steps.setSingleShot(true);
    later.setSingleShot(true);
    std::string failed_at;
    const auto step = [&](const char* what, const std::function<bool()>& done) {
        // Generous: on a machine busy with other work the desktop answers slowly.
        if (failed_at.empty() && !wait_until(done, 30000)) failed_at = what;
        return failed_at.empty();
    };
    QObject::connect(&steps, &QTimer::timeout, [&] {
        const auto run_steps = [&] {
            click(w.v_Nauja);
            if (!step("new mode", [&] { return record_values(w).Naujas_irasas_tf; })) return;
            reserved = registration_values().mRezervuotas_ID;
            click(w.t_Antraste);
            type(title);
            if (!step("title typed", [&] { return w.t_Antraste.Text() == title; })) return;
            click_caption(w.f_Pastabos);
            ui::Form* editor = nullptr;
            if (!step("editor shown", [&] {
                    editor = ui::find_window("frm_reg_Pagalbines");
                    return editor && editor->Visible();
                }))
                return;
            picture("list-editor-over-registration");
            click(*editor->control("m_Uzdaryti"));
            if (!step("message answered and the window back", [&] {
                    return box_shown(message) && w.Visible() && !QApplication::activeModalWidget();
                }))
                return;
            steps_done = true;
            later.start(700);
        };
        run_steps();
        if (!steps_done)
            for (ui::Form* f : ui::Forms()) f->Hide();  // ends the loop: the test has failed
    });
    QObject::connect(&later, &QTimer::timeout, [&] {
        still_running = true;
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
        EXPECT_EQ(w.t_Antraste.Text(), title);
        auto* shown_title = qobject_cast<QLineEdit*>(renderer->widget(w.t_Antraste));
        EXPECT_TRUE(shown_title && shown_title->isVisible() && shown_title->text().toStdString() == title);
        picture("registration-after-list-editor");
        w.Hide();  // the end of the test, not a person's step
    });
    steps.start(0);
    renderer->run();

    ASSERT_TRUE(steps_done) << failed_at << "; boxes: " << ::testing::PrintToString(boxes);
    EXPECT_TRUE(still_running) << "the program ended while its window was hidden for the message";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE id = $1 AND state = 0", {reserved}).to_long(), 1)
        << "the new record keeps its reserved number";
}

// The box the component shows, answered by the person while the window behind
// it is disabled; nullopt when the box would not answer and had to be closed.
struct Reply {
    const char* how;
    std::optional<ui::Answer> answer;
};

TEST_F(Stranded, EveryBoxAnswersItsButtonsEnterAndEscapeOverADisabledWindow) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    answer_boxes = false;
    // As "Šablonas" disables it while it works: the box comes before the
    // screen shows the window disabled.
    w.Enabled(false);

    using ui::Answer, ui::Buttons;
    struct Case {
        Buttons buttons;
        std::vector<Reply> replies;  // a button's caption, or a key
    };
    const std::vector<Case> cases = {
        {Buttons::Ok, {{"Gerai", Answer::Ok}, {"Return", Answer::Ok}, {"Escape", Answer::Ok}}},
        {Buttons::OkCancel,
         {{"Gerai", Answer::Ok},
          {"Atšaukti", Answer::Cancel},
          {"Return", Answer::Ok},
          {"Escape", Answer::Cancel}}},
        // A question must be answered: Escape leaves it open.
        {Buttons::YesNo, {{"Taip", Answer::Yes}, {"Ne", Answer::No}, {"Return", Answer::Yes}}},
        {Buttons::YesNoCancel,
         {{"Taip", Answer::Yes},
          {"Ne", Answer::No},
          {"Atšaukti", Answer::Cancel},
          {"Return", Answer::Yes},
          {"Escape", Answer::Cancel}}},
    };
    bool pictured = false;
    for (const Case& c : cases) {
        for (const Reply& reply : c.replies) {
            bool stuck = false;
            QTimer person, watchdog;
            QObject::connect(&person, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
                person.stop();
                if (!pictured) {
                    picture("box-over-disabled-registration");
                    pictured = true;
                }
                const QString how = QString::fromUtf8(reply.how);
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == how) click(b->mapToGlobal(b->rect().center()));
                if (how == "Return" || how == "Escape") key(reply.how);
            });
            // Only so that a box that does not answer cannot hold the test.
            QObject::connect(&watchdog, &QTimer::timeout, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    stuck = true;
                    box->done(0);
                }
            });
            person.start(50);
            watchdog.start(testing::patience_ms(5000));
            const Answer answer = ui::MsgBox("Ar tikrai?", c.buttons, ui::Icon::Critical);
            EXPECT_FALSE(stuck) << reply.how << " on buttons " << static_cast<int>(c.buttons);
            if (!stuck) {
                EXPECT_EQ(answer, *reply.answer)
                    << reply.how << " on buttons " << static_cast<int>(c.buttons);
            }
        }
    }
    w.Enabled(true);
}

// A window waits, disabled, while a file travels; a click on it brings it
// above the progress window on this desktop. The progress window comes
// forward again, so that its Cancel stays within reach.
TEST_F(Stranded, AClickOnAWaitingWindowKeepsItsProgressWindowWithinReach) {
    frm_reg_Registras& w = open();
    QWidget* window = shown(w);
    ASSERT_NE(window, nullptr);
    w.Enabled(false);  // as a transfer disables it
    Progreso_langas("Siunčiamas failas", 1, 100, true, true, true, 0, "");
    auto* progress = dynamic_cast<frmProgres*>(existing_window("frmProgres"));
    ASSERT_NE(progress, nullptr);
    QWidget* waiting = shown(*progress);
    ASSERT_TRUE(waiting && placed(waiting));

    // The title bar, away from the progress window and the window's buttons.
    const QRect frame = window->frameGeometry();
    click(QPoint(frame.left() + 120, frame.top() + (window->geometry().top() - frame.top()) / 2));
    ASSERT_TRUE(wait_until([&] { return window->isActiveWindow() || waiting->isActiveWindow(); }));
    wait_until([&] { return waiting->isActiveWindow(); }, 2000);
    settled();
    picture("progress-window-after-a-click-on-its-waiting-window");
    click(progress->cmdCancel);
    EXPECT_TRUE(wait_until([&] { return Progreso_busena(2) == Variant(true); }))
        << "the progress window's Cancel lay under the waiting window";
    Progreso_langas("", 0, 0, false, false, false, 0, "");
    w.Enabled(true);
}

TEST_F(Stranded, TheContractEditorOpenedOnItsOwnTakesADate) {
    // As the start-up's window 4 opens it, before any registration window.
    auto& editor = window_named<frm_reg_Darbo_sutartis>("frm_reg_Darbo_sutartis");
    editor.Show(ui::vbModeless);
    ASSERT_NE(shown(editor), nullptr);
    click(editor.m_Redaguoti);
    ASSERT_TRUE(wait_until([&] { return contract_values().mDS_redaguojama; }));
    click(editor.t_DS_data);
    key("ctrl+a");
    type("2026-12-15");
    key("Tab");
    EXPECT_TRUE(wait_until([&] { return editor.ActiveControl() != &editor.t_DS_data; }));
    EXPECT_TRUE(wait_until([&] { return editor.t_DS_data.Text() == "2026-12-15"; }))
        << editor.t_DS_data.Text();
    EXPECT_EQ(boxes, std::vector<std::string>{});
    picture("contract-editor-opened-on-its-own");
    contract_values().mDS_redaguojama = false;  // lets the editor go at the end
}

// The desktop's opener as a slow desktop makes it: it waits until the test
// lets it go, then reports that no program took the file.
struct SlowDesktop : Stranded {
    testing::TempDir folder;
    std::string gate = folder.file("go");
    std::string previous_path = std::getenv("PATH") ? std::getenv("PATH") : "";

    void SetUp() override {
        std::filesystem::create_directories(folder / "bin");
        std::ofstream(folder / "bin" / "xdg-open")
            << "#!/bin/sh\nwhile [ ! -e '" << gate << "' ]; do sleep 0.05; done\nexit 3\n";
        std::filesystem::permissions(folder / "bin" / "xdg-open", std::filesystem::perms::owner_all);
        ::setenv("PATH", ((folder / "bin").string() + ":" + previous_path).c_str(), 1);
        registration::install_demo_templates(folder.path());
        module_values().mAppPath_Dir = folder.path().string();
        Stranded::SetUp();
    }
    void TearDown() override {
        std::ofstream(gate) << "";  // no opener is left waiting
        ::setenv("PATH", previous_path.c_str(), 1);
        Stranded::TearDown();
    }
};

TEST_F(SlowDesktop, AFilledTemplateIsHandedOverWithoutHoldingTheWindow) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    auto* list = static_cast<QTreeView*>(renderer->widget(w.lv_Sarasas));
    ASSERT_TRUE(wait_until([&] { return list->model()->rowCount() > 0; }));
    click(list->viewport()->mapToGlobal(list->visualRect(list->model()->index(0, 0)).center()));
    ASSERT_TRUE(wait_until([&] { return registration_values().mRegistro_ID > 0; }));

    // When the box comes, measured from the click: the opener has not ended.
    QElapsedTimer since_click;
    qint64 box_after = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (box_after < 0 && box_shown("Šablonas sukurtas")) box_after = since_click.elapsed();
    });
    watch.start(20);
    click(w.m_Sablonas);
    since_click.start();
    ASSERT_TRUE(wait_until([&] { return box_after >= 0; }, 15000))
        << "boxes: " << ::testing::PrintToString(boxes);
    EXPECT_LT(box_after, 5000) << "the window was held while the desktop's opener ran";
    ASSERT_TRUE(wait_until([&] { return !QApplication::activeModalWidget() && w.Enabled(); }));
    picture("registration-while-the-desktop-starts-its-program");
    EXPECT_FALSE(box_shown("Failo nėra"));

    // The opener fails, as one that finds no program for the file does: the
    // person hears of it then, in one box that says where the document is.
    std::ofstream(gate) << "";
    const std::string head = "Failo nėra ar atidaryti nepavyko !!!\n\nFailas išsaugotas čia: ";
    ASSERT_TRUE(wait_until([&] { return box_shown(head); })) << "boxes: " << ::testing::PrintToString(boxes);
    EXPECT_TRUE(wait_until([&] { return !QApplication::activeModalWidget(); }));
    const auto box =
        std::find_if(boxes.begin(), boxes.end(), [&](const std::string& b) { return b.starts_with(head); });
    const std::filesystem::path kept = box->substr(head.size(), box->rfind(" [") - head.size());
    EXPECT_EQ(kept.extension(), ".docx") << *box;
    EXPECT_NE(kept.parent_path().filename().string().find("velmora-dokumentas-"), std::string::npos) << *box;
    EXPECT_TRUE(std::filesystem::is_regular_file(kept)) << *box;
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                            [](const std::string& b) { return b.starts_with("Failo nėra"); }),
              1);
    std::filesystem::remove_all(kept.parent_path());
}

}  // namespace
}  // namespace velmora
