// The list editor's key in the registration window's list fields, on a real
// X display: F2 opens the editor of the field's list in the company fields
// too (their tip says so), and a list changed there goes back to the window
// that opened the editor, whose field and side list offer it at once.

#include <QComboBox>

#include "on_x.h"
#include "registers/aux_list_editor.h"
#include "registration/kind_numbers.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct EditorKey : OnX {
    // A new record of the register shown as `row` in the side list, the focus
    // in `field`, clicked as a clerk clicks it.
    void new_record_in(frm_reg_Registras& w, const std::string& row, std::int32_t kind, ui::Control& field) {
        ASSERT_NE(shown(w), nullptr);
        // The last register lies below the rows in view: the clerk goes to it with End.
        const bool last = row.starts_with("13.");
        ASSERT_TRUE(click_row_showing(w.lv_Isklotine, last ? "01. Įsakymai veiklos klausimais" : row));
        if (last) ASSERT_TRUE(pressed({"End"}));
        ASSERT_TRUE(wait_until([&] { return module_values().mRegistro_tipas == kind && w.Enabled(); }));
        click(w.v_Nauja);
        ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
        click(field);
        ASSERT_TRUE(wait_until([&] { return w.ActiveControl() == &field; }))
            << (w.ActiveControl() ? w.ActiveControl()->control_key() : "") << " "
            << picture("not-in-" + field.control_key());
    }
    frm_reg_Pagalbines& editor() { return window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines"); }
    void close_editor() {
        click(editor().m_Uzdaryti);
        EXPECT_TRUE(
            wait_until([&] { return !editor().Visible() && window().Visible() && window().Enabled(); }));
    }
};

struct CompanyField {
    const char* row;
    std::int32_t kind, frame, list;
};

struct EditorKeyInCompanyField : EditorKey, ::testing::WithParamInterface<CompanyField> {};

// The composer of a received document, the recipient of a sent one, the
// supplier of a supply contract: the tip names F2, and F2 opens the
// companies' list of each.
TEST_P(EditorKeyInCompanyField, F2OpensItsListsEditor) {
    const CompanyField c = GetParam();
    frm_reg_Registras& w = open();
    ui::ComboBox& company = w.b_Imone(c.frame);
    new_record_in(w, c.row, c.kind, company);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(caught_up());
    EXPECT_NE(company.ToolTipText().find("F2"), std::string::npos) << company.ToolTipText();
    EXPECT_TRUE(on_screen(company)->toolTip().contains(QStringLiteral("F2"))) << "the tip shown";
    ASSERT_TRUE(pressed({"F2"}));
    EXPECT_TRUE(wait_until([&] { return editor().Visible(); })) << picture("no-editor-by-f2");
    EXPECT_EQ(registration_values().mPogrupis, c.list);
    picture("company-list-editor-by-f2-" + std::to_string(c.kind));
    close_editor();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EditorKeyInCompanyField,
    ::testing::Values(CompanyField{"05. Gauti dokumentai", registration::kGaunami_dokumentai, 7, 25},
                      CompanyField{"06. Siunčiami dokumentai", registration::kSiunciami_dokumentai, 8, 26},
                      CompanyField{"08. Tiekimo sutartys", registration::kTiekimo_sutartys, 32, 27}));

// A contract type added through the editor that F2 opened from the contract
// register's type field: the field and the side list offer it when the editor
// closes, with nothing else opened.
TEST_F(EditorKey, AListChangedInTheEditorGoesBackToTheWindowThatOpenedIt) {
    frm_reg_Registras& w = open();
    new_record_in(w, "13. Darbo sutartys", registration::kDarbo_sutartys, w.b_Pastabos);
    ASSERT_FALSE(HasFatalFailure());
    const std::string added = "Projektine darbo sutartis";
    ASSERT_TRUE(pressed({"F2"}));
    ASSERT_TRUE(wait_until([&] { return editor().Visible(); }));
    ASSERT_EQ(registration_values().mPogrupis, 31) << "the contract types";
    ASSERT_TRUE(placed(shown(editor())));
    click(editor().m_Nauja);
    ASSERT_TRUE(wait_until([&] { return editor().ActiveControl() == &editor().t_Tekstas; }));
    type(added);
    ASSERT_TRUE(wait_until([&] { return editor().t_Tekstas.Text() == added; }));
    click(editor().m_Issaugoti);
    ASSERT_TRUE(wait_until([&] {
        return sql("SELECT COUNT(*) FROM aux_items WHERE list_no = 31 AND text = $1", {added}).to_long() == 1;
    }));
    ASSERT_TRUE(wait_until([&] { return !editor().Nauja_tf; }));
    close_editor();
    EXPECT_FALSE(window_named<ui::Form>("frm_reg_Darbo_sutartis").Visible()) << "nothing else opened";

    const auto offered = [&] {
        for (int i = 0; i < w.b_Pastabos.ListCount(); ++i)
            if (w.b_Pastabos.List(i) == added) return true;
        return false;
    };
    EXPECT_TRUE(wait_until(offered)) << "the field offers the new type";
    // The side list, still on the field's list, offers it too.
    ASSERT_TRUE(placed(shown(w))) << "the window shown again";
    EXPECT_TRUE(click_row_showing(w.lv_Isklotine, added)) << picture("new-contract-type-not-offered");
    EXPECT_TRUE(wait_until([&] { return w.b_Pastabos.Text() == added; })) << w.b_Pastabos.Text();
    picture("new-contract-type-picked");
}

}  // namespace
}  // namespace velmora
