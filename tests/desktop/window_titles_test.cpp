// What the desktop's title bars, task bar and Alt+Tab name the component's
// windows by, read from the X server: each window says what it is before the
// company and the version, as the registration window does.

#include "on_x.h"

namespace velmora {
namespace {

using WindowTitles = OnX;

// The window's _NET_WM_NAME, as the window manager shows it.
std::string desktop_title(const QWidget* w) {
    const std::string out =
        shell::run({"xprop", "-id", std::to_string(w->winId()), "-notype", "_NET_WM_NAME"}).output;
    const auto from = out.find('"'), to = out.rfind('"');
    return from == std::string::npos || to <= from ? out : out.substr(from + 1, to - from - 1);
}

TEST_F(WindowTitles, TheContractEditorIsNamedAsTheRegistrationWindowNamesItself) {
    frm_reg_Registras& w = open();
    QWidget* registration = shown(w);
    ASSERT_NE(registration, nullptr);
    ui::Form& contract = window_named<ui::Form>("frm_reg_Darbo_sutartis");
    contract.Show();
    QWidget* editor = shown(contract);
    ASSERT_TRUE(editor && placed(editor));
    const std::string shot = picture("contract-editor-title");
    const std::string own = desktop_title(registration), title = desktop_title(editor);
    EXPECT_TRUE(own.starts_with("Dokumentų registravimas [")) << own;
    EXPECT_TRUE(title.starts_with("Darbo sutartis [")) << title << " " << shot;
    EXPECT_EQ(title.substr(title.find(" [")), own.substr(own.find(" ["))) << "the same company and version";
    contract.Hide();
}

}  // namespace
}  // namespace velmora
