// A clerk on a laptop, with larger text too, by keys alone: the registration
// window opens with its commands in view though the focus starts in the side
// pick list; a key there brings the list into view, and Tab brings each
// control it reaches into view, on to "Naujas", whose record is typed and
// saved. In every window F2 on a list's field opens that list's editor, as
// the field's tip says, and the editor is closed by keys too. The FittingLaptops test runs these once for
// each laptop screen.

#include <functional>
#include <set>

#include "contracts/contract_editor.h"
#include "data/contract_values.h"
#include "on_a_laptop.h"
#include "plan/plan_window.h"
#include "registers/aux_list_editor.h"
#include "registers/register_list_window.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct LaptopKeys : OnALaptop {
    // Tab pressed until `target` has the focus, each control it reaches in
    // view; where Tab only goes round fields that close their own circle (the
    // plan's last field leads back to its first), Shift+Tab, as a person
    // turns back. False when the focus never comes or one lies out of view.
    bool tab_to(ui::Form& f, const ui::Control& target) {
        std::set<const ui::Control*> reached;
        bool back = false;
        for (int i = 0; i < 150 && f.ActiveControl() != &target; ++i) {
            const ui::Control* before = f.ActiveControl();
            if (!reached.insert(before).second && !back) {
                back = true;
                reached.clear();
            }
            key(back ? "shift+Tab" : "Tab");
            if (!wait_until([&] { return f.ActiveControl() != before; })) return false;
            const ui::Control* now = f.ActiveControl();
            const bool seen = wait_until([&] { return out_of_view(f, {now}).empty(); }, 3000);
            EXPECT_TRUE(seen) << out_of_view(f, {now}) << picture(screen_name() + "-tab-out-of-view");
            if (!seen) return false;
        }
        return f.ActiveControl() == &target;
    }
};

TEST_F(LaptopKeys, TheRegistrationWindowIsWorkedFromItsOpening) {
    const std::string name = screen_name();
    frm_reg_Registras& w = open();
    QWidget* win = shown(w);
    ASSERT_TRUE(win && placed(win));
    ASSERT_EQ(w.ActiveControl(), &w.lv_Isklotine);
    EXPECT_EQ(out_of_view(w, {&w.v_Nauja, &w.m_Redaguoti, &w.t_Data_nuo(0), &w.z_Registro_pavadinimas},
                          &w.z_Registro_pavadinimas),
              "")
        << picture(name + "-keys-opened");

    // Down in the side list, out of view as the window opened: it comes into
    // view on the next register.
    const std::string second = w.lv_Isklotine.ListItems().Item(2).Text();
    key("Down");
    ASSERT_TRUE(wait_until([&] { return w.z_Registro_pavadinimas.Caption() == second; }))
        << w.z_Registro_pavadinimas.Caption();
    EXPECT_TRUE(wait_until([&] { return out_of_view(w, {&w.lv_Isklotine}).empty(); }))
        << out_of_view(w, {&w.lv_Isklotine}) << picture(name + "-keys-side-list");

    // On to "Naujas" by Tab, the record typed and saved by keys.
    ASSERT_TRUE(tab_to(w, w.v_Nauja));
    key("space");
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }))
        << picture(name + "-keys-naujas");
    const std::int32_t id = registration_values().mRezervuotas_ID;
    const std::string title = "Dėl nešiojamojo kompiuterio";
    type(title);
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == title; })) << w.t_Antraste.Text();
    EXPECT_EQ(out_of_view(w, {&w.t_Antraste}), "") << picture(name + "-keys-title");
    // F2 in a list's field (the second register's annex) opens that list's
    // editor here too, over the window, which goes on.
    ASSERT_TRUE(tab_to(w, w.b_Priedas(2)));
    EXPECT_NE(on_screen(w.b_Priedas(2))->toolTip().indexOf(u"F2"), -1) << "the tip names the key";
    key("F2");
    auto& editor = window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines");
    ASSERT_TRUE(wait_until([&] { return editor.Visible(); })) << picture(name + "-keys-f2-no-editor");
    EXPECT_EQ(registration_values().mPogrupis, 2);
    QWidget* over = shown(editor);
    ASSERT_TRUE(over && placed(over));
    picture(name + "-keys-f2-editor");
    ASSERT_TRUE(tab_to(editor, editor.m_Uzdaryti));
    key("space");
    ASSERT_TRUE(wait_until([&] { return !editor.Visible() && QApplication::activeWindow() == win; }));
    ASSERT_TRUE(record_values(w).Naujas_irasas_tf);

    ASSERT_TRUE(tab_to(w, w.m_Issaugoti));
    key("Return");
    EXPECT_TRUE(wait_until([&] { return title_of(id) == title; })) << ::testing::PrintToString(boxes);
    picture(name + "-keys-saved");
}

// Each window that opens the list editor for its own lists: in edit mode,
// reached by Tab and Space alone, F2 on a list's field opens that list's
// editor over the window, which waits; Tab and Space on "Uždaryti" close it
// and give the window back, its entry still being edited.
TEST_F(LaptopKeys, F2OnAListsFieldOpensItsEditor) {
    const std::string name = screen_name();
    auto& list = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    auto& plan = window_named<frm_reg_bylos>("frm_reg_bylos");
    auto& contract = window_named<frm_reg_Darbo_sutartis>("frm_reg_Darbo_sutartis");
    auto& editor = window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines");
    struct Case {
        ui::Form& window;
        ui::CommandButton& redaguoti;
        ui::CommandButton& atsaukti;
        std::function<bool()> editing;
        std::vector<std::pair<ui::ComboBox*, std::int32_t>> fields;  // each with its list
    };
    const Case cases[] = {
        {list,
         list.m_Redaguoti,
         list.m_Atsaukti,
         [&] { return list.Redagavimas_tf; },
         {{&list.b_Laikotarpis, 12}, {&list.b_Atsakingas, 13}}},
        {plan,
         plan.m_Redaguoti,
         plan.m_Atsaukti,
         [&] { return plan.Redagavimas_tf; },
         {{&plan.b_Terminas, 22}, {&plan.b_Teises_aktas, 9}, {&plan.b_Atsakingas, 23}}},
        {contract,
         contract.m_Redaguoti,
         contract.m_Atsaukti,
         [&] { return contract_values().mDS_redaguojama; },
         {{&contract.b_DS_tipas, 31}, {&contract.b_Termino_tipas, 36}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.Name());
        c.window.Show();
        QWidget* win = shown(c.window);
        ASSERT_TRUE(win && placed(win));
        ASSERT_TRUE(tab_to(c.window, c.redaguoti));
        key("space");
        ASSERT_TRUE(wait_until(c.editing)) << picture(name + "-f2-" + c.window.Name() + "-not-editing");
        for (const auto& [field, number] : c.fields) {
            SCOPED_TRACE(field->control_key());
            ASSERT_TRUE(tab_to(c.window, *field));
            EXPECT_NE(on_screen(*field)->toolTip().indexOf(u"F2"), -1) << "the tip names the key";
            key("F2");
            ASSERT_TRUE(wait_until([&] { return editor.Visible() && !c.window.Enabled(); }))
                << picture(name + "-f2-" + field->control_key() + "-no-editor");
            EXPECT_EQ(registration_values().mPogrupis, number);
            QWidget* over = shown(editor);
            ASSERT_TRUE(over && placed(over));
            picture(name + "-f2-" + c.window.Name() + "-" + field->control_key());
            ASSERT_TRUE(tab_to(editor, editor.m_Uzdaryti));
            key("space");
            ASSERT_TRUE(wait_until([&] { return !editor.Visible() && c.window.Enabled() && c.editing(); }))
                << ::testing::PrintToString(boxes);
            // The window back in front, where the next key goes (a box says the
            // lists changed, and the contract editor shows again after it).
            ASSERT_TRUE(wait_until([&] { return QApplication::activeWindow() == win; }));
        }
        ASSERT_TRUE(tab_to(c.window, c.atsaukti));
        key("space");
        EXPECT_TRUE(wait_until([&] { return !c.editing(); }));
        c.window.Hide();
    }
}

}  // namespace
}  // namespace velmora
