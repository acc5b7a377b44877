/*
 * A test window that writes each event it raises as a word in an EventLog, so that a test can
 * compare the log against an expected string. The constructor lays out seven controls and hooks
 * every control's common events through watch. It also hooks the list view's item and column
 * events and fills the combo with three items. The Form_ overrides log the window's own events
 * first and then call the matching on_ hook, so a test can act inside a handler. The log is held
 * by reference and must outlive the window.
 */
#pragma once
// A small window whose every event writes a line to an event log, with hooks
// that tests fill to act inside a handler.

#include <functional>
#include <string>

#include "ui_fixture.h"

namespace velmora::ui::testing {

// Each handler logs the control's key and the event name, and the key events also log the code
// they receive. Handlers hold the log by reference and a copy of the key.
inline void watch(Control& c, EventLog& log) {
    const std::string k = c.control_key();
    c.Click = [&log, k] { log(k + ".Click"); };
    c.DblClick = [&log, k] { log(k + ".DblClick"); };
    c.GotFocus = [&log, k] { log(k + ".GotFocus"); };
    c.LostFocus = [&log, k] { log(k + ".LostFocus"); };
    c.Change = [&log, k] { log(k + ".Change"); };
    c.KeyDown = [&log, k](int& code, int) { log(k + ".KeyDown(" + std::to_string(code) + ")"); };
    c.KeyPress = [&log, k](int& ascii) { log(k + ".KeyPress(" + std::to_string(ascii) + ")"); };
    c.KeyUp = [&log, k](int& code, int) { log(k + ".KeyUp(" + std::to_string(code) + ")"); };
}

class LoggingWindow : public Form {
  public:
    Frame f_Frame{this, "f_Frame"};
    ComboBox b_Imone{f_Frame, "b_Imone"};
    TextBox t_Vardas{this, "t_Vardas"};
    CheckBox v_Tikras{this, "v_Tikras"};
    CommandButton m_Gerai{this, "m_Gerai"};
    ListView lv_Sarasas{this, "lv_Sarasas"};
    Label z_Pavadinimas{this, "z_Pavadinimas"};

    std::function<void()> on_load, on_activate, on_resize;
    std::function<void(int&, int)> on_query_unload;
    std::function<void(int&)> on_unload;

    explicit LoggingWindow(EventLog& log, std::string name = "frm_Test") : Form(std::move(name)), log_(log) {
        Caption("Bandymas");
        // Apart from each other, so that the mouse reaches every one.
        f_Frame.Move(120, 120, 2415, 1455);
        b_Imone.Move(120, 240, 2175, 315);
        t_Vardas.Move(2640, 120, 1215, 285);
        v_Tikras.Move(2640, 480, 1215, 255);
        m_Gerai.Move(2640, 840, 1215, 375);
        lv_Sarasas.Move(120, 1680, 3735, 1200);
        z_Pavadinimas.Move(120, 3000, 1215, 255);
        // Only the controls that exist at this point are hooked; a control added later is not
        // watched here.
        for (Control* c : Controls()) watch(*c, log_);
        lv_Sarasas.ItemCheck = [this](ListItem& i) {
            log_("lv_Sarasas.ItemCheck(" + std::to_string(i.Index()) + ")");
        };
        lv_Sarasas.ItemClick = [this](ListItem& i) {
            log_("lv_Sarasas.ItemClick(" + std::to_string(i.Index()) + ")");
        };
        lv_Sarasas.ColumnClick = [this](ColumnHeader& h) {
            log_("lv_Sarasas.ColumnClick(" + std::to_string(h.Index()) + ")");
        };
        // Three items, so the tests can use ListIndex 0..2 and -1 for none.
        b_Imone.AddItem("Alfa");
        b_Imone.AddItem("Beta");
        b_Imone.AddItem("Gama");
    }

  protected:
    void Form_Load() override {
        log_("Load");
        if (on_load) on_load();
    }
    void Form_Activate() override {
        log_("Activate");
        if (on_activate) on_activate();
    }
    void Form_Deactivate() override { log_("Deactivate"); }
    void Form_Resize() override {
        log_("Resize(" + std::to_string(Width()) + "x" + std::to_string(Height()) + ")");
        if (on_resize) on_resize();
    }
    void Form_QueryUnload(int& cancel, int mode) override {
        log_("QueryUnload(" + std::to_string(mode) + ")");
        if (on_query_unload) on_query_unload(cancel, mode);
    }
    void Form_Unload(int& cancel) override {
        log_("Unload");
        if (on_unload) on_unload(cancel);
    }

  private:
    // A reference: the window does not own the log.
    EventLog& log_;
};

}  // namespace velmora::ui::testing
