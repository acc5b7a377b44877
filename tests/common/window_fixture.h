#pragma once
// The shared window services on a filled catalogue, the user's message boxes
// and beeps recorded, and a small window with a control of each kind that
// translation and colours treat.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "common/message_catalogue.h"
#include "data/module_values.h"
#include "platform/ui/driver.h"
#include "platform/ui/ui.h"
#include "support/temp_dir.h"

namespace velmora {

class frm_Bandymas : public ui::Form {
  public:
    ui::Label z_Vardas{this, "z_Vardas"};
    ui::TextBox t_Vardas{this, "t_Vardas"};
    ui::CommandButton m_Gerai{this, "m_Gerai"};
    ui::Frame f_Imone{this, "f_Imone"};
    ui::ControlArray<ui::CheckBox> v_Nera{this, "v_Nera"};
    ui::ListView lv_Sarasas{this, "lv_Sarasas"};
    ui::TabStrip ts_Korteles{this, "ts_Korteles"};
    ui::TabbedDialog sst_Puslapiai{this, "sst_Puslapiai"};
    ui::TreeView tv_Medis{this, "tv_Medis"};

    explicit frm_Bandymas(std::string name = "frm_Bandymas") : Form(std::move(name)) {
        Caption("Bandymas");
        z_Vardas.Caption("Vardas");
        m_Gerai.Caption("Gerai");
        f_Imone.Caption("Įmonė");
        v_Nera.add(0, f_Imone).Caption("Nėra");
        v_Nera.add(7, f_Imone).Caption("Nėra 7");
        lv_Sarasas.ColumnHeaders().Add("Nr");
        lv_Sarasas.ColumnHeaders().Add("Pavadinimas");
        ts_Korteles.AddTab("Pirma");
        ts_Korteles.AddTab("Antra");
        sst_Puslapiai.Tabs(2);
        sst_Puslapiai.TabCaption(0, "Nulinis");
        sst_Puslapiai.TabCaption(1, "Pirmas");
    }
};

struct WindowServices : ::testing::Test {
    ui::Driver user;
    testing::TempDir dir;

    WindowServices() {
        reset_module_values();
        ui::reset_toolkit();
        Pranesimu_inicializacija();
    }
    ~WindowServices() override {
        reset_module_values();
        ui::reset_toolkit();
    }

    // A file of the test's folder with the text given.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir.file(name);
    }
    // Window texts of language 2 from `text`.
    void language_file(const std::string& text) {
        module_values().mKalbu_katalogas = dir.path().string();
        module_values().mKalba = 2;
        write("lang_2f.ini", text);
    }
};

}  // namespace velmora
