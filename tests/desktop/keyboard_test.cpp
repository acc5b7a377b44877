// Every command a mouse reaches, a key reaches, on a real X display: no combo
// traps the focus, F4 opens a combo's list, Enter presses the focused button
// and a key opens the register list from the side pick list.

#include <QAbstractItemView>
#include <QComboBox>

#include "contracts/contract_editor.h"
#include "data/contract_values.h"
#include "data/module_values.h"
#include "on_x.h"
#include "plan/plan_window.h"
#include "registers/register_list_window.h"
#include "registration/kind_numbers.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct Keyboard : OnX {
    QComboBox* combo(const ui::Control& c) { return qobject_cast<QComboBox*>(on_screen(c)); }
    bool list_open(const ui::Control& c) {
        QComboBox* q = combo(c);
        return q && q->view()->isVisible();
    }
    // The combo given the focus by a click; the list a click opens is closed
    // again with Escape.
    void focus_combo(ui::Form& f, ui::ComboBox& c) {
        const int clicks = x_input.clicks;
        click(c);
        ASSERT_TRUE(wait_until([&] { return f.ActiveControl() == &c; }))
            << c.control_key() << " took no focus; "
            << (f.ActiveControl() ? f.ActiveControl()->control_key() : "") << " has it";
        // The whole click handled: the list it opens, if any, is open by now.
        ASSERT_TRUE(taken(x_input.clicks, clicks + 1));
        if (list_open(c)) key("Escape");
        ASSERT_TRUE(wait_until([&] { return !list_open(c); }));
    }
    // A combo that is picked from its list: Down picks the next item (twice), F4
    // opens the list, Tab moves on (and, where typing is dropped, typed
    // letters change nothing).
    void walk_picked_combo(ui::Form& f, ui::ComboBox& c, bool typing_dropped) {
        SCOPED_TRACE(c.control_key());
        ASSERT_NO_FATAL_FAILURE(focus_combo(f, c));
        ASSERT_GT(c.ListCount(), c.ListIndex() + 2);
        const int before = c.ListIndex();
        for (int step = 1; step <= 2; ++step) {
            key("Down");
            EXPECT_TRUE(wait_until([&] { return c.ListIndex() == before + step; })) << c.ListIndex();
        }
        if (typing_dropped) {
            const std::string chosen = c.Text();
            ASSERT_TRUE(typed("xyz"));
            EXPECT_EQ(c.Text(), chosen) << "a typed key is dropped";
        }
        key("F4");
        EXPECT_TRUE(wait_until([&] { return list_open(c); })) << "F4 opens the list";
        picture("f4-" + f.Name() + "-" + c.control_key());
        key("Escape");
        ASSERT_TRUE(wait_until([&] { return !list_open(c); }));
        key("Tab");
        EXPECT_TRUE(wait_until([&] { return f.ActiveControl() != &c; })) << "Tab is trapped";
    }
};

TEST_F(Keyboard, TheSearchPeriodComboPassesItsKeys) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    click(w.v_Filtras);
    ASSERT_TRUE(wait_until([&] { return registration_values().mFiltras && seen(w.v_Viskas(0)); }));
    click(w.v_Viskas(0));  // "Visos" unticked: the dates are searched by
    ASSERT_TRUE(wait_until([&] { return seen(w.v_Iki); }));
    if (!seen(w.b_Registro_periodas)) {
        click(w.v_Iki);
        ASSERT_TRUE(wait_until([&] { return seen(w.b_Registro_periodas); })) << picture("filter-mode");
    }
    walk_picked_combo(w, w.b_Registro_periodas, true);
    EXPECT_EQ(w.b_Registro_periodas.Text(), "Vakar ir šiandien");
    EXPECT_EQ(w.t_Data_nuo(0).Text(), "2024-06-14") << "the period picked by key sets its dates";
    EXPECT_EQ(w.t_Data_iki(0).Text(), "2024-06-15");
}

TEST_F(Keyboard, TheContractEditorsRepresentativeComboPassesItsKeys) {
    auto& editor = window_named<frm_reg_Darbo_sutartis>("frm_reg_Darbo_sutartis");
    editor.Show(ui::vbModeless);
    ASSERT_NE(shown(editor), nullptr);
    click(editor.m_Redaguoti);
    ASSERT_TRUE(wait_until([&] { return contract_values().mDS_redaguojama; }));
    walk_picked_combo(editor, editor.b_Darbuotojas(0), false);
    contract_values().mDS_redaguojama = false;  // lets the editor go at the end
}

TEST_F(Keyboard, EnterPressesTheFocusedButton) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const std::int32_t id = registration_values().mRezervuotas_ID;
    const std::string title = "Dėl klavišų";
    click(w.t_Antraste);
    type(title);
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == title; }));
    for (int i = 0; i < 30 && w.ActiveControl() != &w.m_Issaugoti; ++i) {
        ui::Control* before = w.ActiveControl();
        key("Tab");
        ASSERT_TRUE(wait_until([&] { return w.ActiveControl() != before; }));
    }
    ASSERT_EQ(w.ActiveControl(), &w.m_Issaugoti);
    key("Return");
    EXPECT_TRUE(wait_until([&] { return title_of(id) == title; })) << ::testing::PrintToString(boxes);
}

// A clerk presses "Naujas" and types the record at once, blanks and all: the
// letters go into the title, no blank presses the command again, and the
// record saves with them; "Redaguoti" then typing changes the same field.
TEST_F(Keyboard, TypingRightAfterNaujasOrRedaguotiGoesIntoTheRecord) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const std::int32_t id = registration_values().mRezervuotas_ID;
    const std::string title = "Dėl darbo laiko";
    type(title);
    EXPECT_TRUE(wait_until([&] { return w.t_Antraste.Text() == title; }))
        << "\"" << w.t_Antraste.Text() << "\" " << picture("typed-after-naujas");
    ASSERT_TRUE(record_values(w).Naujas_irasas_tf) << "a blank typed pressed \"Naujas\" again";
    click(w.m_Issaugoti);
    ASSERT_TRUE(wait_until([&] { return title_of(id) == title; })) << ::testing::PrintToString(boxes);

    click(w.m_Atsaukti);
    ASSERT_TRUE(wait_until([&] { return !record_values(w).Naujas_irasas_tf && w.m_Redaguoti.Enabled(); }));
    const std::int32_t shown_id = registration_values().mRegistro_ID;
    const std::string before = title_of(shown_id);
    ASSERT_FALSE(before.empty());
    click(w.m_Redaguoti);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Redagavimas_tf; }));
    const std::string added = " ir poilsio";
    type(added);
    EXPECT_TRUE(wait_until([&] { return w.t_Antraste.Text().find(added) != std::string::npos; }))
        << "\"" << w.t_Antraste.Text() << "\" " << picture("typed-after-redaguoti");
    ASSERT_TRUE(record_values(w).Redagavimas_tf) << "a blank typed pressed a command";
    click(w.m_Issaugoti);
    EXPECT_TRUE(wait_until([&] { return title_of(shown_id).find(added) != std::string::npos; }))
        << title_of(shown_id) << ::testing::PrintToString(boxes);
}

// In the register list and the plan, typed at once after "Naujas" and after
// "Redaguoti": the letters go into the name or title (no blank presses the
// command again) and are what the save stores.
TEST_F(Keyboard, TypingRightAfterNaujasOrRedaguotiInTheRegisterListAndThePlan) {
    auto& list = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    list.Show();
    ASSERT_NE(shown(list), nullptr);
    click(list.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return list.Naujas_tf; }));
    type("Vidaus auditas");
    ASSERT_TRUE(wait_until([&] { return list.t_Pavadinimas.Text() == "Vidaus auditas"; }))
        << list.t_Pavadinimas.Text() << picture("typed-after-naujas-register-list");
    ASSERT_TRUE(list.Naujas_tf) << "a blank typed pressed \"Naujas\" again";
    click(list.t_Identifikatorius);
    type("16");
    replies = {"Gerai"};
    click(list.m_Issaugoti);
    ASSERT_TRUE(wait_until(
        [&] { return sql("SELECT COUNT(*) FROM registers WHERE name = 'Vidaus auditas'").to_long() == 1; }));
    ASSERT_TRUE(wait_until([&] { return !QApplication::activeModalWidget(); }));
    click(list.m_Atsaukti);
    ASSERT_TRUE(wait_until([&] { return !list.Naujas_tf; }));
    ASSERT_TRUE(edit_row(list, list.lv_Sarasas, "Vidaus auditas"));
    type(" ir kontrolė");
    ASSERT_TRUE(wait_until([&] { return list.t_Pavadinimas.Text() == "Vidaus auditas ir kontrolė"; }))
        << list.t_Pavadinimas.Text();
    click(list.m_Issaugoti);
    ASSERT_TRUE(wait_until([&] {
        return sql("SELECT COUNT(*) FROM registers WHERE name = 'Vidaus auditas ir kontrolė'").to_long() == 1;
    }));
    click(list.m_Uzdaryti);

    auto& plan = window_named<frm_reg_bylos>("frm_reg_bylos");
    plan.Show();
    ASSERT_NE(shown(plan), nullptr);
    ASSERT_TRUE(edit_row(plan, plan.lv_Bylu_sarasas, "Gauti dokumentai"));
    type(" ir prašymai");
    ASSERT_TRUE(wait_until([&] { return plan.t_Antraste.Text() == "Gauti dokumentai ir prašymai"; }))
        << plan.t_Antraste.Text() << picture("typed-after-redaguoti-plan");
    click(plan.m_Issaugoti);
    ASSERT_TRUE(wait_until([&] {
        return sql("SELECT COUNT(*) FROM plan_nodes WHERE title = 'Gauti dokumentai ir prašymai'")
                   .to_long() == 1;
    }));
}

// A new record typed, the document list given the focus below its rows: the
// keys that move its highlight copy no row over the record, which saves as
// typed. A click on a row over the typing asks first.
TEST_F(Keyboard, KeysInTheDocumentListCopyNothingOverANewRecord) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const std::int32_t id = registration_values().mRezervuotas_ID;
    const std::string title = "Dėl naujo grafiko";
    click(w.t_Antraste);
    type(title);
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == title; })) << w.t_Antraste.Text();
    auto* list = qobject_cast<QAbstractItemView*>(on_screen(w.lv_Sarasas));
    ASSERT_NE(list, nullptr);
    const QRect area = list->viewport()->rect();
    click(list->viewport()->mapToGlobal(QPoint(area.center().x(), area.bottom() - 8)));
    ASSERT_TRUE(wait_until([&] { return w.ActiveControl() == &w.lv_Sarasas; }));
    ASSERT_TRUE(pressed({"Down", "End", "Home", "Next", "Up"}));
    EXPECT_EQ(w.t_Antraste.Text(), title) << picture("keys-in-the-document-list");

    replies = {"Atšaukti"};
    ASSERT_TRUE(click_row_showing(w.lv_Sarasas, w.lv_Sarasas.ListItems().Item(1).SubItems(2)));
    ASSERT_TRUE(wait_until([&] { return !boxes.empty() && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(boxes.back().starts_with("Išsaugoti pakeitimus?")) << boxes.back();
    EXPECT_EQ(w.t_Antraste.Text(), title);
    click(w.m_Issaugoti);
    EXPECT_TRUE(wait_until([&] { return title_of(id) == title; })) << ::testing::PrintToString(boxes);
}

// Down held or pressed quickly in the side list: every press moves one
// register on, the ones pressed while a register is still being switched too.
TEST_F(Keyboard, KeysPressedWhileARegisterSwitchesAreKept) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    ASSERT_TRUE(wait_until([&] { return w.lv_Isklotine.ListItems().Count() > 6; }));
    auto* side = qobject_cast<QAbstractItemView*>(on_screen(w.lv_Isklotine));
    ASSERT_TRUE(side && side->currentIndex().isValid());
    click(side->viewport()->mapToGlobal(side->visualRect(side->currentIndex()).center()));
    ASSERT_TRUE(wait_until([&] { return w.ActiveControl() == &w.lv_Isklotine; }));
    ASSERT_EQ(w.lv_Isklotine.SelectedItem()->Index(), 1);
    const std::string sixth = w.lv_Isklotine.ListItems().Item(6).Text();

    x.server->xdotool({"key", "--delay", "30", "Down", "Down", "Down", "Down", "Down"});
    EXPECT_TRUE(wait_until([&] { return w.z_Registro_pavadinimas.Caption() == sixth; }))
        << w.z_Registro_pavadinimas.Caption() << picture("quick-downs");
    ASSERT_NE(w.lv_Isklotine.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Isklotine.SelectedItem()->Text(), sixth);
}

// The sending methods of an outgoing letter picked by keys alone: Space on
// "Kaip išsiųsta" leads into the list of methods, Down and Space tick one,
// Tab moves on, and the record saves with it.
TEST_F(Keyboard, ASendingMethodIsTickedByKeys) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    auto* side = qobject_cast<QAbstractItemView*>(on_screen(w.lv_Isklotine));
    ASSERT_TRUE(
        wait_until([&] { return side->model()->rowCount() > row_of(registration::kSiunciami_dokumentai); }));
    click(side->viewport()->mapToGlobal(
        side->visualRect(side->model()->index(row_of(registration::kSiunciami_dokumentai), 0)).center()));
    ASSERT_TRUE(
        wait_until([&] { return module_values().mRegistro_tipas == registration::kSiunciami_dokumentai; }));
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const std::int32_t id = registration_values().mRezervuotas_ID;
    click(w.t_Antraste);
    type("Dėl siuntimo");
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == "Dėl siuntimo"; }));
    click(w.b_Imone(8));
    type("UAB Adresatas");
    ASSERT_TRUE(wait_until([&] { return w.b_Imone(8).Text() == "UAB Adresatas"; })) << w.b_Imone(8).Text();
    for (int i = 0; i < 30 && w.ActiveControl() != &w.m_Issiuntimo_budas; ++i) {
        ui::Control* before = w.ActiveControl();
        key("Tab");
        ASSERT_TRUE(wait_until([&] { return w.ActiveControl() != before; }));
    }
    ASSERT_EQ(w.ActiveControl(), &w.m_Issiuntimo_budas);

    key("space");
    ASSERT_TRUE(wait_until([&] {
        return w.ActiveControl() == &w.lv_Isklotine && w.lv_Isklotine.Checkboxes();
    })) << (w.ActiveControl() ? w.ActiveControl()->control_key() : "nothing")
        << " has the focus" << picture("sending-picker-by-key");
    // Two methods by keys alone: the highlight goes on past a ticked row, and
    // the picker's caption follows each tick and untick at once.
    auto& items = w.lv_Isklotine.ListItems();
    ASSERT_GE(items.Count(), 2);
    key("Home");
    ASSERT_TRUE(wait_until([&] { return w.lv_Isklotine.SelectedItem() == &items(1); }));
    const std::string method = items(1).Text();
    key("space");
    EXPECT_TRUE(wait_until([&] { return w.m_Issiuntimo_budas.Caption() == method; }))
        << w.m_Issiuntimo_budas.Caption() << " after ticking " << method;
    key("Down");
    ASSERT_TRUE(wait_until([&] { return w.lv_Isklotine.SelectedItem() == &items(2); }))
        << "Down leaves the ticked " << method << picture("sending-down-after-tick");
    for (const char* caption : {" ...", "", " ..."}) {
        key("space");
        EXPECT_TRUE(wait_until([&] { return w.m_Issiuntimo_budas.Caption() == method + caption; }))
            << w.m_Issiuntimo_budas.Caption() << " with " << items(2).Text()
            << (items(2).Checked() ? " ticked" : " unticked");
    }
    const auto id_of = [&](int row) { return std::to_string(std::stoi(items(row).SubItems(1))); };
    const std::string ids = id_of(1) + ", " + id_of(2);
    key("Tab");
    ASSERT_TRUE(wait_until([&] { return w.ActiveControl() != &w.lv_Isklotine; }));
    click(w.m_Issaugoti);
    ASSERT_TRUE(wait_until([&] { return title_of(id) == "Dėl siuntimo"; }))
        << ::testing::PrintToString(boxes);
    EXPECT_EQ(sql("SELECT nedarbingumo_numeris FROM entries WHERE id = $1", {id}).to_string(), ids)
        << "both ticked methods are stored";
}

TEST_F(Keyboard, EnterOnTheSideListOpensTheRegisterList) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    ASSERT_TRUE(wait_until([&] { return w.lv_Isklotine.ListItems().Count() > 0; }));
    const std::int32_t shown_register = w.Saraso_ID_l;
    // Opening leaves the focus in the side list; else the person clicks its chosen row.
    if (!wait_until([&] { return w.ActiveControl() == &w.lv_Isklotine; }, 3000)) {
        auto* side = qobject_cast<QAbstractItemView*>(on_screen(w.lv_Isklotine));
        ASSERT_TRUE(side && side->currentIndex().isValid());
        click(side->viewport()->mapToGlobal(side->visualRect(side->currentIndex()).center()));
        ASSERT_TRUE(wait_until([&] { return w.ActiveControl() == &w.lv_Isklotine; }));
    }
    key("Return");
    ui::Form* list = nullptr;
    ASSERT_TRUE(wait_until([&] {
        list = ui::find_window("frm_reg_Registru_sarasas");
        return list && list->Visible() && !w.Visible();
    })) << "the register list did not open";
    picture("register-list-opened-by-enter");
    auto& registers = static_cast<frm_reg_Registru_sarasas&>(*list);
    click(registers.m_Uzdaryti);
    EXPECT_TRUE(wait_until([&] { return w.Visible() && !registers.Visible(); }));
    EXPECT_EQ(w.Saraso_ID_l, shown_register);
}

}  // namespace
}  // namespace velmora
