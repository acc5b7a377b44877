// Opening the auxiliary-list editor: which window it disables, and the editor
// shown modeless for the window that opened it.

#include "common/list_editor.h"
#include "common/window_registry.h"
#include "data/registration_values.h"
#include "data_fixture.h"
#include "platform/ui/form.h"
#include "platform/ui/toolkit.h"

namespace velmora {
namespace {

struct ListEditor : DataTest {
    static constexpr const char* kWindows[] = {"frm_reg_Pagalbines", "frm_reg_bylos",
                                               "frm_reg_Registru_sarasas", "frm_reg_Darbo_sutartis",
                                               "frm_reg_Registras"};
    ListEditor() {
        for (const char* name : kWindows)
            register_window(name, [name] { return std::make_unique<ui::Form>(name); });
    }
    ~ListEditor() override {
        release_windows();
        for (const char* name : kWindows) unregister_window(name);
        ui::reset_toolkit();
    }
};

// The window that opened the editor waits for it where the list is its own;
// the registration window, which opens other windows' lists from its fields
// too, never does, nor does the list's owner then.
TEST_F(ListEditor, TheOpenerOwningTheListIsDisabledAndTheEditorShownForIt) {
    const struct {
        std::int32_t list;
        const char* opener;
        bool disabled;  // the opener waits
    } cases[] = {
        {1, "frm_reg_Registras", false},
        {6, "frm_reg_Registras", false},
        {9, "frm_reg_bylos", true},
        {22, "frm_reg_bylos", true},
        {23, "frm_reg_bylos", true},
        {12, "frm_reg_Registru_sarasas", true},
        {13, "frm_reg_Registru_sarasas", true},
        {30, "frm_reg_Darbo_sutartis", true},
        {39, "frm_reg_Darbo_sutartis", true},
        {31, "frm_reg_Registras", false},
        {33, "frm_reg_Registras", false},
        {40, "frm_reg_Registras", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        for (const char* name : kWindows) {
            window_instance(name)->Show();
            window_instance(name)->Enabled(true);
        }
        window_instance("frm_reg_Pagalbines")->Hide();
        registration_values().mPogrupis = c.list;
        ui::Form& opener = *window_instance(c.opener);
        Pagalbiniu_formos_atidarymas(opener);
        for (const char* name : kWindows)
            EXPECT_EQ(window_instance(name)->Enabled(), !(c.disabled && std::string(name) == c.opener))
                << name;
        EXPECT_EQ(registration_values().mPagalbiniu_iskvietejas, c.opener);
        ui::Form& editor = *window_instance("frm_reg_Pagalbines");
        EXPECT_TRUE(editor.Visible());
        EXPECT_EQ(editor.owner(), &opener) << "kept in front of its opener";
    }
}

}  // namespace
}  // namespace velmora
