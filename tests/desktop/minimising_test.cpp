// Windows minimised on a real X display, by the window manager as a person
// minimises them, while the registration window holds a record being typed:
// each stays on the desktop iconic (in the window manager's list of windows,
// which a task bar and Alt+Tab show), comes back as it was when the person
// brings it back, and the typed record is still there.

#include <string>

#include "contracts/contract_editor.h"
#include "on_x.h"
#include "plan/plan_window.h"
#include "registers/aux_list_editor.h"
#include "registers/register_list_window.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct Minimising : OnX {
    static constexpr const char* kTitle = "Dėl sumažinto lango";

    // A new record of the first register with its title typed, as a clerk
    // leaves it when something else comes up.
    frm_reg_Registras& typed_record() {
        frm_reg_Registras& w = open();
        QWidget* win = shown(w);
        EXPECT_TRUE(win && wait_until([&] { return win->isMaximized(); }) && placed(win));
        click(w.v_Nauja);
        EXPECT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
        reserved = registration_values().mRezervuotas_ID;
        click(w.t_Antraste);
        type(kTitle);
        EXPECT_TRUE(wait_until([&] { return w.t_Antraste.Text() == kTitle; })) << w.t_Antraste.Text();
        return w;
    }
    // The record typed is still there, under the number it holds.
    void record_kept(frm_reg_Registras& w) {
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
        EXPECT_EQ(w.t_Antraste.Text(), kTitle);
        EXPECT_EQ(registration_values().mRezervuotas_ID, reserved);
        EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE id = $1 AND state = 0", {reserved}).to_long(), 1)
            << "the number stays reserved";
    }

    static std::string window_id(const QWidget* w) { return std::to_string(w->winId()); }
    // The window's WM_STATE as the window manager set it: "Normal", "Iconic",
    // or "" for a window withdrawn from the desktop.
    static std::string wm_state(const QWidget* w) {
        const std::string out = shell::run({"xprop", "-id", window_id(w), "WM_STATE"}).output;
        const std::string mark = "window state: ";
        const auto at = out.find(mark);
        if (at == std::string::npos) return "";
        const auto from = at + mark.size();
        return out.substr(from, out.find('\n', from) - from);
    }
    // The window manager lists the window among the desktop's windows.
    static bool listed(const QWidget* w) {
        char id[32];
        std::snprintf(id, sizeof id, "0x%llx", static_cast<unsigned long long>(w->winId()));
        const std::string out = shell::run({"xprop", "-root", "_NET_CLIENT_LIST"}).output;
        for (const char* end : {",", "\n"})
            if (out.find(std::string(id) + end) != std::string::npos) return true;
        return false;
    }
    // Minimised by the window manager (its title bar's button, or a key of
    // the desktop's): true once it is iconic.
    bool minimised(const ui::Form& f, QWidget* w) {
        x.server->xdotool({"windowminimize", window_id(w)});
        return wait_until([&] { return wm_state(w) == "Iconic" && f.WindowState() == ui::vbMinimized; });
    }
    // Brought back from the task bar (or Alt+Tab): true once it shows again.
    bool brought_back(const ui::Form& f, QWidget* w) {
        x.server->xdotool({"windowactivate", window_id(w)});
        return wait_until([&] {
            return wm_state(w) == "Normal" && !w->isMinimized() && f.WindowState() != ui::vbMinimized;
        });
    }
    // A window minimised and brought back: iconic and listed meanwhile, and
    // back as large as it was.
    void minimise_and_restore(ui::Form& f, const std::string& name) {
        SCOPED_TRACE(name);
        QWidget* w = shown(f);
        ASSERT_TRUE(w && placed(w));
        const bool was_maximised = w->isMaximized();
        const QSize size = w->size();
        const std::string before = picture(name + "-before-minimising");
        ASSERT_TRUE(minimised(f, w)) << "WM_STATE \"" << wm_state(w) << "\" " << picture(name + "-minimised");
        EXPECT_TRUE(listed(w)) << "the desktop still lists it";
        EXPECT_TRUE(f.Visible());
        ASSERT_TRUE(brought_back(f, w)) << "WM_STATE \"" << wm_state(w) << "\" " << picture(name + "-gone");
        ASSERT_TRUE(placed(w));
        EXPECT_EQ(w->isMaximized(), was_maximised);
        if (!was_maximised) EXPECT_EQ(w->size(), size) << before;
        picture(name + "-brought-back");
    }

    std::int32_t reserved = 0;
};

TEST_F(Minimising, EveryWindowMinimisedIsIconicAndComesBackAsItWas) {
    frm_reg_Registras& w = typed_record();
    ASSERT_FALSE(HasFailure());
    minimise_and_restore(w, "registration");
    record_kept(w);

    auto& registers = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    registers.Show();
    minimise_and_restore(registers, "register-list");
    registers.Hide();

    auto& plan = window_named<frm_reg_bylos>("frm_reg_bylos");
    plan.Show();
    minimise_and_restore(plan, "plan");
    plan.Hide();

    auto& contract = window_named<frm_reg_Darbo_sutartis>("frm_reg_Darbo_sutartis");
    contract.Show();
    minimise_and_restore(contract, "contract-editor");
    contract.Hide();

    ASSERT_TRUE(wait_until([&] { return w.Visible() && wm_state(renderer->widget(w)) == "Normal"; }));
    record_kept(w);
}

// The editor's own iconify button takes the registration window it stands in
// front of with it, as the window manager keeps a dialog with its window; both
// stay on the desktop and come back together.
TEST_F(Minimising, TheListEditorMinimisedTakesItsWindowAlongAndBothComeBack) {
    frm_reg_Registras& w = typed_record();
    ASSERT_FALSE(HasFailure());
    click_caption(w.f_Pastabos);
    auto& editor = window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines");
    ASSERT_TRUE(wait_until([&] { return editor.Visible(); }));
    QWidget* shown_editor = shown(editor);
    QWidget* window = renderer->widget(w);
    ASSERT_TRUE(shown_editor && placed(shown_editor));
    picture("list-editor-before-minimising");

    ASSERT_TRUE(minimised(editor, shown_editor))
        << "WM_STATE \"" << wm_state(shown_editor) << "\" " << picture("list-editor-minimised");
    for (QWidget* each : {window, shown_editor}) {
        EXPECT_NE(wm_state(each), "") << "withdrawn";
        EXPECT_TRUE(listed(each));
    }
    EXPECT_TRUE(editor.Visible() && w.Visible());

    ASSERT_TRUE(brought_back(w, window))
        << "WM_STATE \"" << wm_state(window) << "\" " << picture("window-gone");
    EXPECT_TRUE(wait_until([&] { return wm_state(shown_editor) == "Normal" && shown_editor->isVisible(); }))
        << picture("list-editor-not-back");
    picture("list-editor-brought-back");
    record_kept(w);

    click(editor.m_Uzdaryti);
    EXPECT_TRUE(wait_until([&] { return !editor.Visible() && w.Visible(); }));
    record_kept(w);
}

}  // namespace
}  // namespace velmora
