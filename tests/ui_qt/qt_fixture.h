/*
 * Shared setup for the Qt renderer tests. QtWindow builds, in twips, a form with one control of
 * each kind and hooks its events to an EventLog. QtTest owns that log, the window and a
 * qt::Renderer, and shows the window and empties the log before each test. Each helper that reads
 * widgets or acts syncs the renderer first, so model changes made by a test reach Qt before it
 * looks. px turns twips into the test screen's pixels.
 */
#pragma once
// What the renderer's tests share: a small window with a control of each kind
// whose events write to a log, the renderer showing it, and helpers that act
// on the widgets as a person would.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/ui/input.h"
#include "platform/ui/logging_window.h"
#include "platform/ui/qt/renderer.h"
#include "support/patience.h"

namespace velmora::ui::testing {

class QtWindow : public Form {
  public:
    Label z_Vardas{this, "z_Vardas"};
    TextBox t_Vardas{this, "t_Vardas"};
    UpDown s_Metai{this, "s_Metai"};
    Frame f_Imone{this, "f_Imone"};
    // Made inside f_Imone, so its Move is counted from the frame.
    ComboBox b_Imone{f_Imone, "b_Imone"};
    CheckBox v_Tikras{this, "v_Tikras"};
    OptionButton o_Vienas{this, "o_Vienas"};
    OptionButton o_Du{this, "o_Du"};
    ListView lv_Sarasas{this, "lv_Sarasas"};
    TabStrip k_Skirtukai{this, "k_Skirtukai"};
    ProgressBar p_Eiga{this, "p_Eiga"};
    CommandButton m_Gerai{this, "m_Gerai"};
    CommandButton m_Atsaukti{this, "m_Atsaukti"};
    Timer l_Laikas{this, "l_Laikas"};

    // The name defaults to frm_Bandymas; a second window built in the same test takes another
    // name.
    explicit QtWindow(EventLog& log, std::string name = "frm_Bandymas") : Form(std::move(name)) {
        Caption("Bandymas");
        Move(600, 600, 6600, 5100);
        StartUpPosition(vbStartUpManual);
        // The & marks the mnemonic, and the label's shown text leaves it out.
        z_Vardas.Caption("&Vardas:");
        z_Vardas.Move(120, 150, 1200, 255);
        t_Vardas.Move(1440, 120, 2400, 285);
        s_Metai.Move(3960, 120, 255, 285);
        f_Imone.Caption("Įmonė");
        f_Imone.Move(120, 540, 3720, 855);
        b_Imone.Move(120, 300, 3480, 315);
        for (const char* name : {"UAB Alfa", "UAB Beta", "AB Gama"}) b_Imone.AddItem(name);
        v_Tikras.Caption("Tikras");
        v_Tikras.Move(120, 1500, 1800, 255);
        o_Vienas.Caption("Vienas");
        o_Vienas.Move(2040, 1500, 1200, 255);
        o_Vienas.Value(true);
        o_Du.Caption("Du");
        o_Du.Move(3360, 1500, 1200, 255);
        lv_Sarasas.Move(120, 1860, 6240, 2040);
        // Tick boxes in the list give its rows a check state, which starts unchecked.
        lv_Sarasas.Checkboxes(true);
        lv_Sarasas.FullRowSelect(true);
        lv_Sarasas.ColumnHeaders().Add("Nr", 900);
        lv_Sarasas.ColumnHeaders().Add("Pavadinimas", 3300);
        lv_Sarasas.ColumnHeaders().Add("Data", 1500);
        const char* rows[][3] = {{"1", "Įsakymas dėl atostogų", "2024-01-05"},
                                 {"2", "Raštas ministerijai", "2024-02-11"},
                                 {"3", "Sutartis su UAB Alfa", "2024-03-20"}};
        for (const auto& r : rows) {
            ListItem& item = lv_Sarasas.ListItems().Add(r[0]);
            item.SubItems(1, r[1]);
            item.SubItems(2, r[2]);
        }
        k_Skirtukai.Move(120, 4080, 2400, 375);
        k_Skirtukai.AddTab("Pirmas");
        k_Skirtukai.AddTab("Antras");
        p_Eiga.Move(2640, 4140, 1440, 255);
        p_Eiga.Value(40);
        m_Gerai.Caption("Gerai");
        m_Gerai.Move(4200, 4080, 1020, 375);
        m_Atsaukti.Caption("Atšaukti");
        m_Atsaukti.Move(5340, 4080, 1020, 375);

        // watch logs each control's common events. The kind-specific events are hooked after, each
        // writing its name and, for list events, the 1-based index to the same log.
        for (Control* c : Controls()) watch(*c, log);
        // The handlers hold log by reference, so the log must outlive the window.
        lv_Sarasas.ItemCheck = [&log](ListItem& i) {
            log("lv_Sarasas.ItemCheck(" + std::to_string(i.Index()) + ")");
        };
        lv_Sarasas.ItemClick = [&log](ListItem& i) {
            log("lv_Sarasas.ItemClick(" + std::to_string(i.Index()) + ")");
        };
        lv_Sarasas.ColumnClick = [&log](ColumnHeader& h) {
            log("lv_Sarasas.ColumnClick(" + std::to_string(h.Index()) + ")");
        };
        b_Imone.DropDown = [&log] { log("b_Imone.DropDown"); };
        s_Metai.UpClick = [&log] { log("s_Metai.UpClick"); };
        s_Metai.DownClick = [&log] { log("s_Metai.DownClick"); };
        l_Laikas.Tick = [&log] { log("l_Laikas.Timer"); };
    }
};

class QtTest : public UiTest {
  protected:
    // Showing logs focus and other events; they are taken so each test starts with an empty log.
    QtTest() {
        w.Show();
        renderer.sync();
        log.take();
    }

    // The control's widget, in step with the model.
    template <class W = QWidget>
    W* widget(const Control& c) {
        renderer.sync();
        // qobject_cast gives null when the control has no widget or its widget is not a W.
        return qobject_cast<W*>(renderer.widget(c));
    }
    QWidget* window() {
        renderer.sync();
        return renderer.widget(w);
    }
    // What an action raised, and nothing before it.
    std::string raised(const std::function<void()>& act) {
        // Empties the log first, syncs after the action so its effects reach the log, then returns
        // just those events.
        log.take();
        act();
        renderer.sync();
        return log.take();
    }
    // Runs Qt's loop until done() or a generous deadline (not a timing test).
    bool wait_until(const std::function<bool()>& done, int ms = 10000) {
        QElapsedTimer t;
        t.start();
        // Each pass runs Qt's events for up to 20 ms. The deadline is the one patience_ms derives
        // from ms.
        while (!done() && t.elapsed() < velmora::testing::patience_ms(ms))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asked once more, so a condition met as the deadline ran out still counts.
        return done();
    }
    // A key as a keyboard layout gives it: a key code Qt may not know and the text typed.
    static void type_key(QWidget* to, Qt::Key key, const QString& text, Qt::KeyboardModifiers m = {}) {
        // Press and release carry the same key and text and are sent directly, so both are handled
        // before the call returns.
        QKeyEvent press(QEvent::KeyPress, key, m, text), release(QEvent::KeyRelease, key, m, text);
        QApplication::sendEvent(to, &press);
        QApplication::sendEvent(to, &release);
    }

    // log is built before w and destroyed after it; renderer is built after w and destroyed first.
    EventLog log;
    QtWindow w{log};
    qt::Renderer renderer;
};

// Pixels on the test's screen (96 dots per inch).
inline int px(int twips) {
    // Rounded to the nearest pixel: at 15 twips per pixel, 1320 twips is 88 px and 1240 is 82.67,
    // giving 83.
    return static_cast<int>(std::lround(twips / static_cast<double>(TwipsPerPixelX())));
}

}  // namespace velmora::ui::testing
