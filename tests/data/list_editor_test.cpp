// Opening the auxiliary-list editor: which window it disables, and the editor
// shown modeless.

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
                                               "frm_reg_Registru_sarasas", "frm_reg_Darbo_sutartis"};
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

TEST_F(ListEditor, TheOwnerOfTheListIsDisabledAndTheEditorShown) {
    const struct {
        std::int32_t list;
        const char* disabled;  // nullptr: none
    } cases[] = {
        {1, nullptr},
        {6, nullptr},
        {9, "frm_reg_bylos"},
        {22, "frm_reg_bylos"},
        {23, "frm_reg_bylos"},
        {12, "frm_reg_Registru_sarasas"},
        {13, "frm_reg_Registru_sarasas"},
        {30, "frm_reg_Darbo_sutartis"},
        {39, "frm_reg_Darbo_sutartis"},
        {40, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        for (const char* name : kWindows) {
            window_instance(name)->Show();
            window_instance(name)->Enabled(true);
        }
        window_instance("frm_reg_Pagalbines")->Hide();
        registration_values().mPogrupis = c.list;
        Pagalbiniu_formos_atidarymas();
        for (const char* name : {"frm_reg_bylos", "frm_reg_Registru_sarasas", "frm_reg_Darbo_sutartis"})
            EXPECT_EQ(window_instance(name)->Enabled(),
                      c.disabled == nullptr || std::string(name) != c.disabled)
                << name;
        EXPECT_TRUE(window_instance("frm_reg_Pagalbines")->Visible());
        EXPECT_TRUE(window_instance("frm_reg_Pagalbines")->Enabled());
    }
}

TEST_F(ListEditor, AnOwnerThatWasNeverOpenedIsNotMade) {
    registration_values().mPogrupis = 12;
    Pagalbiniu_formos_atidarymas();
    EXPECT_EQ(existing_window("frm_reg_Registru_sarasas"), nullptr);
    ASSERT_NE(existing_window("frm_reg_Pagalbines"), nullptr);
    EXPECT_TRUE(existing_window("frm_reg_Pagalbines")->Visible());
}

}  // namespace
}  // namespace velmora
