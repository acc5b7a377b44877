// The record a clerk reads all day in browse mode, on a real X display: its
// fields and the people its buttons name are drawn readable (WCAG's 4.5:1 at
// least), not in the grey of a control that cannot be used, under the
// desktop's colours and under a site's dark colours file; they still take no
// typing. A command that cannot be used keeps its disabled look.

#include <QTreeView>

#include "colours.h"
#include "on_x.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using Browsing = OnX;

// What the clerk reads of an order: its title, date and note, and the people
// who prepared and received it (their names on the buttons that pick them).
std::vector<const ui::Control*> read_fields(frm_reg_Registras& w) {
    return {&w.t_Antraste, &w.t_Data_nuo(0), &w.b_Pastabos, &w.m_Rengejas(1), &w.m_Gavejas};
}

// The fields of the record the person clicked in the list, each with its
// contrast on the screen.
std::vector<std::pair<std::string, double>> shown_record_contrasts(OnX& x, frm_reg_Registras& w) {
    auto* list = static_cast<QTreeView*>(x.renderer->widget(w.lv_Sarasas));
    if (!x.wait_until([&] { return list->model()->rowCount() > 0; })) return {};
    if (!x.clicked_at(list->viewport()->mapToGlobal(list->visualRect(list->model()->index(0, 0)).center())))
        return {};
    if (!x.wait_until([&] { return registration_values().mRegistro_ID > 0 && !w.t_Antraste.Text().empty(); }))
        return {};
    if (!x.caught_up()) return {};
    std::vector<std::pair<std::string, double>> out;
    for (const ui::Control* c : read_fields(w)) {
        QWidget* field = x.on_screen(*c);
        out.emplace_back(c->control_key(), field && field->isVisible() ? text_contrast(field) : 0);
    }
    return out;
}

TEST_F(DarkColours, TheShownRecordReadsUnderADarkColoursFile) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    ASSERT_EQ(w.t_Antraste.BackColor(), 0x2D2D2D) << "the colours file is read";
    const auto contrasts = shown_record_contrasts(*this, w);
    ASSERT_EQ(contrasts.size(), read_fields(w).size()) << "a record is shown";
    picture("registration-browse-mode-dark");
    ASSERT_FALSE(record_values(w).Naujas_irasas_tf || record_values(w).Redagavimas_tf);
    for (const auto& [key, ratio] : contrasts) {
        std::cout << "[ contrast ] " << key << " in browse mode, dark colours: " << ratio << ":1"
                  << std::endl;
        EXPECT_GE(ratio, 4.5) << key << " is drawn too faint to read";
    }
}

TEST_F(Browsing, TheShownRecordReadsAsClearlyAsATypedOne) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    auto* list = static_cast<QTreeView*>(renderer->widget(w.lv_Sarasas));
    ASSERT_TRUE(wait_until([&] { return list->model()->rowCount() > 0; }));
    ASSERT_TRUE(
        clicked_at(list->viewport()->mapToGlobal(list->visualRect(list->model()->index(0, 0)).center())));
    ASSERT_TRUE(
        wait_until([&] { return registration_values().mRegistro_ID > 0 && !w.t_Antraste.Text().empty(); }));
    ASSERT_FALSE(record_values(w).Naujas_irasas_tf || record_values(w).Redagavimas_tf);
    ASSERT_TRUE(caught_up());
    picture("registration-browse-mode");

    for (const ui::Control* c : read_fields(w)) {
        QWidget* field = on_screen(*c);
        ASSERT_TRUE(field && field->isVisible()) << c->control_key();
        const double ratio = text_contrast(field);
        std::cout << "[ contrast ] " << c->control_key() << " in browse mode: " << ratio << ":1" << std::endl;
        EXPECT_GE(ratio, 4.5) << c->control_key() << " is drawn too faint to read";
    }
    // Read-only still: a key typed there changes nothing.
    const std::string title = w.t_Antraste.Text();
    click(w.t_Antraste);
    ASSERT_TRUE(typed("xyz"));
    EXPECT_EQ(w.t_Antraste.Text(), title);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE antraste LIKE '%xyz%'").to_long(), 0);

    // A command that cannot be used keeps the disabled look.
    const ui::Control* off = nullptr;
    for (const ui::Control* c : w.Controls())
        if (c->kind() == ui::Kind::CommandButton && c->effective_visible() && !c->Enabled()) {
            if (QWidget* b = on_screen(*c); b && b->isVisible()) off = c;
            if (off) break;
        }
    ASSERT_NE(off, nullptr) << "no disabled command is shown";
    const double faint = text_contrast(on_screen(*off));
    std::cout << "[ contrast ] " << off->control_key() << " (cannot be used): " << faint << ":1" << std::endl;
    EXPECT_LT(faint, 4.5) << off->control_key() << " looks usable";
}

}  // namespace
}  // namespace velmora
