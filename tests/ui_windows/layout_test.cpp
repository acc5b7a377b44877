// Every window in every layout it has, as the Qt face shows it with the
// installed fonts, reads cleanly (layout_check.h); a picture of each state is
// written to the build folder's pictures/, for a person to look at.

#include <filesystem>

#include "common/crm_launcher.h"
#include "common/list_editor.h"
#include "common/progress_window.h"
#include "common/restore_wait_window.h"
#include "common/window_registry.h"
#include "data/plain_sql/connection_loss_window.h"
#include "layout_check.h"
#include "on_the_qt_face.h"
#include "registers/aux_list_editor.h"
#include "registration/kind_numbers.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

struct Layout : OnTheQtFace {
    testing::ScopedConfigFolder config;

    // Writes the state's picture and fails with every fault the check finds.
    void look_at(ui::Form& f, const std::string& state) {
        std::string all;
        for (const auto& fault : layout_faults(renderer, f)) all += "\n  " + fault;
        EXPECT_TRUE(all.empty()) << f.Name() << " " << state << ":" << all;
        const std::filesystem::path folder = VELMORA_PICTURES_DIR;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(renderer.screenshot((folder / (f.Name() + "-" + state + ".png")).string()));
    }
};

TEST_F(Layout, RegistrationWindowInEveryKindAndMode) {
    frm_reg_Registras& w = open();
    for (const std::int32_t kind : store::kRegisterKinds) {
        const std::string k = "kind" + std::to_string(kind) + "-";
        switch_to(kind);
        look_at(w, k + "view");
        ASSERT_TRUE(user.click(w.v_Nauja));
        look_at(w, k + "new");
        ASSERT_TRUE(user.click(w.m_Atsaukti));
        if (w.lv_Sarasas.ListItems().Count() > 0) {
            ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
            ASSERT_TRUE(user.click(w.m_Redaguoti));
            look_at(w, k + "edit");
            ASSERT_TRUE(user.click(w.m_Atsaukti));
            if (kind == registration::kAtostogu_isakymai) {
                ASSERT_TRUE(user.click(w.v_Atostogaujantis));
                look_at(w, k + "vacationers");
                ASSERT_TRUE(user.click(w.v_Atostogaujantis));
            }
        }
        ASSERT_TRUE(user.click(w.v_Filtras));
        look_at(w, k + "filter");
        ASSERT_TRUE(user.click(w.v_Filtras));
    }
}

// The pager of a large year: the page count and the last page's number read
// whole up to the 250,001 pages of 10,000,000 documents.
TEST_F(Layout, PagerOfEveryYearUpToTenMillionDocuments) {
    frm_reg_Registras& w = open();
    auto& r = registration_values();
    for (const int documents : {100000, 1000000, 10000000}) {
        r.mPuslapiu_kiekis = (documents + 1) / 40 + ((documents + 1) % 40 > 0 ? 1 : 0);
        w.Puslapiavimo_paruosimas(true);
        r.mPuslapis = r.mPuslapiu_kiekis;
        w.Puslapiavimo_busena(true);
        ASSERT_EQ(w.t_Lapo_numeris.Text(), std::to_string(r.mPuslapiu_kiekis));
        look_at(w, "pager-" + std::to_string(documents));
    }
}

TEST_F(Layout, PlanInEveryMode) {
    auto& w = window_named<frm_reg_bylos>("frm_reg_bylos");
    w.Show();
    look_at(w, "case-files");
    ASSERT_TRUE(user.click(w.v_Nauja));
    look_at(w, "new");
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    ASSERT_TRUE(user.choose_row(w.lv_Bylu_sarasas, 1));
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    look_at(w, "edit");
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    ASSERT_TRUE(user.click(w.v_Darbas_su_grupem));
    look_at(w, "group");
    ASSERT_TRUE(user.click(w.v_Darbas_su_grupem));
    ASSERT_TRUE(user.click(w.v_Darbas_su_metais));
    look_at(w, "year");
}

TEST_F(Layout, RegisterListInEveryMode) {
    auto& w = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    w.Show();
    look_at(w, "view");
    ASSERT_TRUE(user.click(w.v_Nauja));
    look_at(w, "new");
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    look_at(w, "edit");
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    ASSERT_TRUE(user.click(w.v_Darbas_su_metais));
    look_at(w, "year");
}

TEST_F(Layout, ListEditorBrowsingAndEditing) {
    open();
    registration_values().mPogrupis = 11;
    Pagalbiniu_formos_atidarymas(*window_instance("frm_reg_Registras"));
    auto& e = window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines");
    window().Hide();
    look_at(e, "view");
    ASSERT_TRUE(user.click(e.m_Nauja));
    look_at(e, "new");
}

TEST_F(Layout, ContractEditorViewingAndEditing) {
    frm_reg_Darbo_sutartis& w = open_editor(false);
    look_at(w, "view");
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    look_at(w, "edit");
}

TEST_F(Layout, SmallWindows) {
    // Its layout without the moving bar's timer, which runs on real time here.
    Progreso_langas("Atidaromas failas", 1, 100, true, false, true, 0, "");
    look_at(window_named<frmProgres>("frmProgres"), "cancel");
    Progreso_langas("", 0, 0, false, false, false, 0, "");

    auto& wait = window_named<frmProgresAtstat>("frmProgresAtstat");
    wait.tipas = 1;
    wait.timeout_sek = 30;
    wait.timeout_pran = "Atstatomas DB ryšys";
    wait.Show(ui::vbModeless);
    look_at(wait, "waiting");
    wait.Unload();

    RysysOff_valdymas("show", "");
    look_at(RysysOff_langas(), "shown");
    RysysOff_valdymas("hide", "");

    auto& crm = window_named<frm_reg_CRM_pasirinkimas>("frm_reg_CRM_pasirinkimas");
    crm.Show();
    look_at(crm, "shown");
}

// The check itself: a caption made longer than its control, or a control laid
// over another one's caption, is named with its text.
TEST_F(Layout, TheCheckFindsACutOrCoveredCaption) {
    auto& crm = window_named<frm_reg_CRM_pasirinkimas>("frm_reg_CRM_pasirinkimas");
    crm.Show();
    ASSERT_TRUE(layout_faults(renderer, crm).empty());
    const std::string longer = "Pasirinkti šį ilgą ilgą pavadinimą";
    struct Case {
        std::function<void()> change;
        std::string fault;
    };
    // Each case adds its change to the ones before.
    const Case cases[] = {
        {[&] { crm.j_CRM_forma(2).Move(90, 600); },
         "j_CRM_forma(1) \"Darbo kalendorius\": under j_CRM_forma(2)"},
        {[&] { crm.m_Atsaukti.Move(1000, 2730); }, "m_Pasirinkti \"Pasirinkti\": under m_Atsaukti"},
        {[&] { crm.m_Pasirinkti.Move(135, 1500); },
         "fr_Forma \"Formos pasirnkimas\": crossed by m_Pasirinkti"},
        {[&] { crm.m_Pasirinkti.Caption(longer); }, "m_Pasirinkti \"" + longer + "\": needs"},
        {[&] { crm.fr_Forma.Caption(longer + longer); }, "fr_Forma \"" + longer + longer + "\": needs"},
        {[&] { crm.j_CRM_forma(1).Caption(longer); }, "j_CRM_forma(1) \"" + longer + "\": needs"},
        {[&] { crm.m_Atsaukti.Move(2025, 3015); },
         "m_Atsaukti \"Atšaukti\": cut by the edge of its frame or window"},
    };
    for (const Case& c : cases) {
        c.change();
        const auto faults = layout_faults(renderer, crm);
        std::string all;
        for (const auto& f : faults) all += f + "\n";
        EXPECT_NE(all.find(c.fault), std::string::npos) << c.fault << "\nfound:\n" << all;
    }
}

// A frame shown over the whole of another hides it and all in it, as a mode's
// frame covers the normal area; over a part of it, it covers what it holds.
TEST_F(Layout, AFrameInFrontHidesWhatLiesWhollyBehindIt) {
    auto& crm = window_named<frm_reg_CRM_pasirinkimas>("frm_reg_CRM_pasirinkimas");
    crm.Show();
    crm.fr_CRM.ZOrder(ui::vbBringToFront);
    crm.fr_CRM.Move(crm.fr_Forma.Left(), crm.fr_Forma.Top(), crm.fr_Forma.Width(), crm.fr_Forma.Height());
    crm.fr_CRM.Visible(true);
    EXPECT_TRUE(layout_faults(renderer, crm).empty());

    crm.fr_CRM.Move(crm.fr_Forma.Left(), crm.fr_Forma.Top() + 500, crm.fr_Forma.Width(),
                    crm.fr_Forma.Height());
    std::string all;
    for (const auto& f : layout_faults(renderer, crm)) all += f + "\n";
    EXPECT_NE(all.find("j_CRM_forma(0) \"Darbo planas\": under fr_CRM"), std::string::npos) << all;
    EXPECT_NE(all.find("fr_Forma \"Formos pasirnkimas\": crossed by fr_CRM"), std::string::npos) << all;
}

}  // namespace
}  // namespace velmora
