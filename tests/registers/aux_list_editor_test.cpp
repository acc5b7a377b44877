// The auxiliary-list editor on the demo store: paging, the caller's item on
// its page, sorting, the phrase filter, the commands and the hand-back.

#include "registers/aux_list_editor.h"

#include <algorithm>
#include <cstdio>

#include "common/list_editor.h"
#include "common/message_catalogue.h"
#include "common/window_registry.h"
#include "data/auxiliary_lists.h"
#include "platform/ui/toolkit.h"
#include "registers/list_editor_values.h"
#include "registration/kind_numbers.h"
#include "registration/registration_fixture.h"

namespace velmora {
namespace {

constexpr std::int32_t kModifikatoriai = 11;  // empty in the demo, company-wide

struct AuxListEditor : RegistrationWindow {
    AuxListEditor() { reset_list_editor_values(); }
    ~AuxListEditor() override { reset_list_editor_values(); }

    // Items "Elementas 001".. of list 11, in ID order as the list reads them.
    std::vector<std::int32_t> fill(int count) {
        std::vector<std::int32_t> ids;
        for (int i = 1; i <= count; ++i) {
            char text[32];
            std::snprintf(text, sizeof text, "Elementas %03d", i);
            ids.push_back(
                Pagalbines_registracija_VB(text, 0, kModifikatoriai, store::kDemoCompanyId, 0, false));
        }
        return ids;
    }
    frm_reg_Pagalbines& editor(std::int32_t list = kModifikatoriai, std::int32_t caller_item = -1) {
        auto& r = registration_values();
        r.mPogrupis = list;
        r.mPagalbines_ID[static_cast<std::size_t>(list)] = caller_item;
        Pagalbiniu_formos_atidarymas(*window_instance("frm_reg_Registras"));
        return dynamic_cast<frm_reg_Pagalbines&>(*window_instance("frm_reg_Pagalbines"));
    }
    static std::vector<std::string> texts(const frm_reg_Pagalbines& e) {
        std::vector<std::string> out;
        const auto& items = e.lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i) out.push_back(items(i).Text());
        return out;
    }
    static std::string selected(const frm_reg_Pagalbines& e) {
        return e.lv_Sarasas.SelectedItem() ? e.lv_Sarasas.SelectedItem()->Text() : "";
    }
};

TEST_F(AuxListEditor, PagesOfFortyRows) {
    struct Case {
        int rows, last_page, rows_on_last;
    };
    // Whole pages only: 40 x k rows end with a full page, never an empty one.
    for (const Case c : {Case{39, 0, 39}, Case{40, 0, 40}, Case{41, 1, 1}, Case{80, 1, 40}}) {
        SCOPED_TRACE(c.rows);
        execute("DELETE FROM aux_items WHERE list_no = $1", {kModifikatoriai});
        fill(c.rows);
        auto& e = editor();
        EXPECT_EQ(e.Paskutinis_puslapis_l, c.last_page);
        EXPECT_EQ(e.m_Paskutinis.Caption(), std::to_string(c.last_page + 1) + " >>");
        EXPECT_EQ(e.m_Paskutinis.Enabled(), c.last_page > 0);
        if (c.last_page > 0) user.click(e.m_Paskutinis);
        EXPECT_EQ(e.Puslapis_l, c.last_page);
        EXPECT_EQ(e.lv_Sarasas.ListItems().Count(), c.rows_on_last);
        EXPECT_FALSE(e.m_Pirmyn.Enabled()) << "nothing after the last page";
        e.t_Pogrupio_numeris.Text("9");
        user.key(e.t_Pogrupio_numeris, 13);
        EXPECT_EQ(e.lv_Sarasas.ListItems().Count(), c.rows_on_last) << "a typed page past the end";
        e.Hide();
    }
}

TEST_F(AuxListEditor, OpensOnTheCallersItemAndPagesByTypedNumber) {
    const auto ids = fill(199);  // five pages
    auto& e = editor(kModifikatoriai, ids[95]);
    EXPECT_EQ(e.Caption(), "MODIFIKATORIAI [UAB \"Norq\"]");
    EXPECT_EQ(e.Puslapis_l, 2);
    EXPECT_EQ(selected(e), "Elementas 096");
    EXPECT_EQ(e.t_Tekstas.Text(), "Elementas 096");
    EXPECT_EQ(e.t_Pogrupio_numeris.Text(), "3");

    struct Case {
        const char* typed;
        int page;
    };
    for (const Case c : {Case{"2", 1}, Case{"9", 4}, Case{"0", 0}, Case{"3", 2}}) {
        e.t_Pogrupio_numeris.Text(c.typed);
        user.key(e.t_Pogrupio_numeris, 13);
        EXPECT_EQ(e.Puslapis_l, c.page) << c.typed;
        EXPECT_EQ(texts(e).front(), "Elementas " + std::string(c.page == 0   ? "001"
                                                               : c.page == 1 ? "041"
                                                               : c.page == 2 ? "081"
                                                                             : "161"));
    }
    // A page command makes the row it selects the current item.
    user.click(e.m_Pirmyn);
    EXPECT_EQ(selected(e), "Elementas 121");
    EXPECT_EQ(registration_values().mGrazintas_ID, ids[120]);
}

TEST_F(AuxListEditor, CallersItemNotInTheListShowsTheFirstPage) {
    fill(50);
    auto& e = editor(kModifikatoriai, -1);
    EXPECT_EQ(e.Puslapis_l, 0);
    EXPECT_EQ(selected(e), "Elementas 001");
    EXPECT_FALSE(e.m_Pirmas.Enabled());
    EXPECT_TRUE(e.m_Pirmyn.Enabled());
}

TEST_F(AuxListEditor, HeaderClicksCycleNameAndPopularity) {
    const auto ids = fill(3);
    for (int i = 0; i < 5; ++i) Pagalbines_populiarinimas(ids[1]);
    auto& e = editor();
    registration_values().mRusiavimas = 0;
    user.click_column(e.lv_Sarasas, 1);
    EXPECT_EQ(texts(e), (std::vector<std::string>{"Elementas 001", "Elementas 002", "Elementas 003"}));
    user.click_column(e.lv_Sarasas, 1);
    EXPECT_EQ(texts(e), (std::vector<std::string>{"Elementas 003", "Elementas 002", "Elementas 001"}));
    user.click_column(e.lv_Sarasas, 1);
    EXPECT_EQ(texts(e).front(), "Elementas 002");
    user.click_column(e.lv_Sarasas, 1);
    EXPECT_EQ(texts(e), (std::vector<std::string>{"Elementas 001", "Elementas 002", "Elementas 003"}));
}

TEST_F(AuxListEditor, NewItemIsTrimmedCapitalisedAndCloseHandsBackTheCallersItem) {
    const auto ids = fill(3);
    auto& e = editor(kModifikatoriai, ids[2]);
    user.click(e.m_Nauja);
    EXPECT_EQ(e.z_Rezimas.Caption(), "Naujas");
    EXPECT_FALSE(e.m_Uzdaryti.Enabled());
    user.type(e.t_Tekstas, "  naujas elementas ");
    user.click(e.m_Issaugoti);
    EXPECT_EQ(sql("SELECT count(*) FROM aux_items WHERE list_no = $1 AND text = 'Naujas elementas'",
                  {kModifikatoriai})
                  .to_long(),
              1);
    EXPECT_EQ(selected(e), "Naujas elementas");
    EXPECT_EQ(e.z_Rezimas.Caption(), "Peržiūra");

    // A single letter is upper-cased.
    user.click(e.m_Nauja);
    user.type(e.t_Tekstas, "x");
    user.click(e.m_Issaugoti);
    EXPECT_EQ(selected(e), "X");

    user.click(e.m_Uzdaryti);
    EXPECT_FALSE(e.Visible());
    EXPECT_EQ(registration_values().mGrazintas_ID, ids[2]);
}

// A new item whose key another row holds (after a hand copy of the store, the
// identity behind the copied IDs; here a second unique key stands in, as
// SQLite's AUTOINCREMENT never hands out an ID it holds) is told once in
// Lithuanian and logged, never kept silently as nothing.
TEST_F(AuxListEditor, ANewItemWhoseKeyIsTakenIsToldAndLogged) {
    fill(1);
    execute(
        "CREATE UNIQUE INDEX aux_items_clash ON aux_items (list_no)"
        " WHERE text_key IN ('elementas 001', 'naujas elementas')");
    auto& e = editor();
    log.clear();
    user.click(e.m_Nauja);
    user.type(e.t_Tekstas, "Naujas elementas");
    user.click(e.m_Issaugoti);
    EXPECT_EQ(box_texts(), std::vector<std::string>{savi_pranesimai::kRaktas_uzimtas});
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items WHERE text = 'Naujas elementas'").to_long(), 0);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.find("UNIQUE constraint failed") != std::string::npos;
                            }),
              1)
        << "logged once: a clash is not tried again";
    EXPECT_EQ(texts(e), std::vector<std::string>{"Elementas 001"});
}

TEST_F(AuxListEditor, EditSavesChangedTextOnlyAndCancelReturnsToTheRememberedItem) {
    const auto ids = fill(45);
    auto& e = editor(kModifikatoriai, ids[42]);
    user.click(e.m_Redaguoti);
    EXPECT_EQ(e.z_Rezimas.Caption(), "Redagavimas");
    const std::string before = sql("SELECT modified_at FROM aux_items WHERE id = $1", {ids[42]}).to_string();
    settings::set_fixed_clock(DateTime{kYear, 7, 1, 9, 0, 0});
    user.click(e.m_Issaugoti);  // unchanged: nothing written, same page
    EXPECT_EQ(e.Puslapis_l, 1);
    EXPECT_EQ(sql("SELECT modified_at FROM aux_items WHERE id = $1", {ids[42]}).to_string(), before);

    user.click(e.m_Redaguoti);
    user.type(e.t_Tekstas, "pakeistas");
    user.click(e.m_Issaugoti);
    EXPECT_EQ(sql("SELECT text FROM aux_items WHERE id = $1", {ids[42]}).to_string(), "Pakeistas");
    EXPECT_EQ(selected(e), "Pakeistas");

    user.click(e.m_Nauja);
    user.type(e.t_Tekstas, "Neįrašomas");
    user.click(e.m_Atsaukti);
    EXPECT_EQ(registration_values().mGrazintas_ID, ids[42]);
    EXPECT_EQ(selected(e), "Pakeistas");
    EXPECT_EQ(sql("SELECT count(*) FROM aux_items WHERE text = 'Neįrašomas'").to_long(), 0);
}

// A rename onto a text another item holds is refused with a word, and the
// typed text stays in edit mode to be corrected; a text of its own passes.
TEST_F(AuxListEditor, ARenameOntoATextTheListHoldsIsRefusedAloud) {
    const auto ids = fill(3);
    auto& e = editor(kModifikatoriai, ids[0]);
    ASSERT_TRUE(user.click(e.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.type(e.t_Tekstas, "elementas 002")) << user.refusal();
    ASSERT_TRUE(user.click(e.m_Issaugoti)) << user.refusal();
    EXPECT_EQ(last_box(), "Sąraše jau yra tekstas „Elementas 002“");
    EXPECT_EQ(user.boxes().back().request.title, "KLAIDA");
    EXPECT_TRUE(e.Redaguojama_tf);
    EXPECT_EQ(e.t_Tekstas.Text(), "Elementas 002");
    EXPECT_EQ(sql("SELECT text FROM aux_items WHERE id = $1", {ids[0]}).to_string(), "Elementas 001");

    ASSERT_TRUE(user.type(e.t_Tekstas, "Elementas 004")) << user.refusal();
    ASSERT_TRUE(user.click(e.m_Issaugoti)) << user.refusal();
    EXPECT_FALSE(e.Redaguojama_tf);
    EXPECT_EQ(sql("SELECT text FROM aux_items WHERE id = $1", {ids[0]}).to_string(), "Elementas 004");
}

// The arrows, Home and End choose the current item from the keyboard: an edit
// or a delete acts on the row the keys highlighted. While editing they are
// dropped, so the item being edited stays highlighted.
TEST_F(AuxListEditor, TheKeysChooseTheItemToEditOrDelete) {
    const auto ids = fill(3);
    auto& e = editor(kModifikatoriai, ids[0]);
    ASSERT_EQ(selected(e), "Elementas 001");
    ASSERT_TRUE(user.key(e.lv_Sarasas, ui::vbKeyDown)) << user.refusal();
    EXPECT_EQ(selected(e), "Elementas 002");
    EXPECT_EQ(e.t_Tekstas.Text(), "Elementas 002");
    EXPECT_EQ(registration_values().mGrazintas_ID, ids[1]);
    ASSERT_TRUE(user.key(e.lv_Sarasas, ui::vbKeyEnd)) << user.refusal();
    EXPECT_EQ(registration_values().mGrazintas_ID, ids[2]);
    ASSERT_TRUE(user.key(e.lv_Sarasas, ui::vbKeyUp)) << user.refusal();
    EXPECT_EQ(registration_values().mGrazintas_ID, ids[1]);

    ASSERT_TRUE(user.click(e.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.key(e.lv_Sarasas, ui::vbKeyDown)) << user.refusal();
    EXPECT_EQ(selected(e), "Elementas 002");
    ASSERT_TRUE(user.type(e.t_Tekstas, "Antras")) << user.refusal();
    ASSERT_TRUE(user.click(e.m_Issaugoti)) << user.refusal();
    EXPECT_EQ(sql("SELECT text FROM aux_items WHERE id = $1", {ids[1]}).to_string(), "Antras");
    EXPECT_EQ(sql("SELECT text FROM aux_items WHERE id = $1", {ids[2]}).to_string(), "Elementas 003");

    ASSERT_TRUE(user.key(e.lv_Sarasas, ui::vbKeyHome)) << user.refusal();
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(e.m_Trinti)) << user.refusal();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items WHERE id = $1", {ids[0]}).to_long(), 0);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items WHERE list_no = $1", {kModifikatoriai}).to_long(), 2);
}

// A row clicked while a text is typed in new or edit mode keeps the typed
// text: the save writes it into the item being edited, or as the new item.
TEST_F(AuxListEditor, ARowClickedWhileTypingKeepsTheTypedText) {
    const auto ids = fill(3);
    auto& e = editor(kModifikatoriai, ids[0]);
    ASSERT_TRUE(user.click(e.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.type(e.t_Tekstas, "Pakeistas")) << user.refusal();
    ASSERT_TRUE(user.choose_row(e.lv_Sarasas, "Elementas 002")) << user.refusal();
    EXPECT_EQ(e.t_Tekstas.Text(), "Pakeistas");
    ASSERT_TRUE(user.click(e.m_Issaugoti)) << user.refusal();
    EXPECT_EQ(sql("SELECT text FROM aux_items WHERE id = $1", {ids[0]}).to_string(), "Pakeistas");
    EXPECT_EQ(sql("SELECT text FROM aux_items WHERE id = $1", {ids[1]}).to_string(), "Elementas 002");

    ASSERT_TRUE(user.click(e.m_Nauja)) << user.refusal();
    ASSERT_TRUE(user.type(e.t_Tekstas, "Naujas")) << user.refusal();
    ASSERT_TRUE(user.choose_row(e.lv_Sarasas, "Elementas 003")) << user.refusal();
    EXPECT_EQ(e.t_Tekstas.Text(), "Naujas");
    ASSERT_TRUE(user.click(e.m_Issaugoti)) << user.refusal();
    EXPECT_EQ(sql("SELECT count(*) FROM aux_items WHERE text = 'Naujas'").to_long(), 1);
    EXPECT_EQ(sql("SELECT count(*) FROM aux_items WHERE list_no = $1", {kModifikatoriai}).to_long(), 4);
}

// In new and edit mode "Atšaukti" lies over the disabled "Uždaryti" and is
// the way back to browsing; the list in the store stays as it was.
TEST_F(AuxListEditor, CancelCoversCloseInNewAndEditMode) {
    const auto ids = fill(3);
    auto& e = editor(kModifikatoriai, ids[1]);
    const auto texts_in_store = [&] {
        std::vector<std::string> out;
        for (const std::int32_t id : ids)
            out.push_back(sql("SELECT text FROM aux_items WHERE id = $1", {id}).to_string());
        out.push_back(std::to_string(
            sql("SELECT COUNT(*) FROM aux_items WHERE list_no = $1", {kModifikatoriai}).to_long()));
        return out;
    };
    const auto before = texts_in_store();
    for (ui::CommandButton* mode : {&e.m_Nauja, &e.m_Redaguoti}) {
        SCOPED_TRACE(mode->Caption());
        ASSERT_TRUE(user.click(*mode)) << user.refusal();
        ASSERT_NE(e.z_Rezimas.Caption(), "Peržiūra");
        EXPECT_FALSE(user.click(e.m_Uzdaryti)) << "covered";
        user.type(e.t_Tekstas, "Neįrašomas");
        ASSERT_TRUE(user.click(e.m_Atsaukti)) << user.refusal();
        EXPECT_EQ(e.z_Rezimas.Caption(), "Peržiūra");
        EXPECT_FALSE(e.Nauja_tf || e.Redaguojama_tf);
        EXPECT_EQ(selected(e), "Elementas 002");
        EXPECT_EQ(texts_in_store(), before);
    }
    EXPECT_TRUE(user.click(e.m_Uzdaryti)) << user.refusal();
    EXPECT_FALSE(e.Visible());
}

TEST_F(AuxListEditor, DeleteAsksAndRefusesAnItemInUse) {
    const auto ids = fill(1);
    auto& e = editor(kModifikatoriai, ids[0]);

    user.answer(ui::Answer::No);
    user.click(e.m_Trinti);
    EXPECT_EQ(e.lv_Sarasas.ListItems().Count(), 1);
    ASSERT_FALSE(user.boxes().empty());
    EXPECT_EQ(user.boxes().back().request.text, "AR JŪS ĮSITIKINĘS?");

    user.answer(ui::Answer::Yes);
    user.click(e.m_Trinti);
    EXPECT_EQ(e.lv_Sarasas.ListItems().Count(), 0);
    EXPECT_FALSE(e.m_Redaguoti.Enabled());
    EXPECT_FALSE(e.m_Trinti.Enabled());
}

TEST_F(AuxListEditor, DeleteOfAnItemInUseShowsErrorSix) {
    // A remark the demo's records use.
    const std::int32_t used =
        sql("SELECT a.id FROM aux_items a JOIN entries e ON e.pastabos_id = a.id WHERE a.list_no = 5 LIMIT 1")
            .to_long();
    ASSERT_NE(used, 0);
    registration_values().mSaraso_ID =
        sql("SELECT register_id FROM aux_items WHERE id = $1", {used}).to_long();
    auto& e = editor(5, used);
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(e.m_Trinti)) << user.refusal();
    ASSERT_FALSE(user.boxes().empty());
    EXPECT_THAT(user.boxes().back().request.text, ::testing::HasSubstr("Teksto trinti negalima"));
    EXPECT_EQ(sql("SELECT count(*) FROM aux_items WHERE id = $1", {used}).to_long(), 1);
}

TEST_F(AuxListEditor, PhraseFilterNarrowsOnlyWhenSomethingMatches) {
    fill(3);
    Pagalbines_registracija_VB("Kitas", 0, kModifikatoriai, store::kDemoCompanyId, 0, false);
    auto& e = editor();
    user.click(e.m_Nauja);
    user.type(e.t_Tekstas, "Nieko");
    e.v_Pavadinimo_filtravimas.Value(ui::vbChecked);
    EXPECT_EQ(e.lv_Sarasas.ListItems().Count(), 4);
    e.v_Pavadinimo_filtravimas.Value(ui::vbUnchecked);
    e.t_Tekstas.Text("elem");
    e.v_Pavadinimo_filtravimas.Value(ui::vbChecked);
    EXPECT_EQ(e.lv_Sarasas.ListItems().Count(), 3);
}

TEST_F(AuxListEditor, ClosingRefillsTheRegistrationWindowWithMessage180) {
    open();
    switch_to(registration::kGaunami_dokumentai);
    auto& e = editor(7, -1);
    user.click(e.m_Nauja);
    user.type(e.t_Tekstas, "Nauja rezoliucija");
    user.click(e.m_Issaugoti);
    user.click(e.m_Uzdaryti);
    EXPECT_EQ(user.boxes().back().request.text, "Pakeitimai sąraše matysis pakartotinai pasirinkus registrą");
    EXPECT_TRUE(window().Visible());
    const auto& combo = window().b_Rezoliucija;
    bool listed = false;
    for (int i = 0; i < combo.ListCount(); ++i) listed = listed || combo.List(i) == "Nauja rezoliucija";
    EXPECT_TRUE(listed);
}

// The close box over an item being typed asks as every window does:
// "Atšaukti" keeps the editor shown in its mode with the text, "Ne" drops
// the item and hides the editor; a mode with nothing typed just ends.
TEST_F(AuxListEditor, CloseBoxAsksOverATypedItem) {
    fill(2);
    auto& e = editor();
    user.click(e.m_Nauja);
    user.type(e.t_Tekstas, "Pusiau");
    user.answer(ui::Answer::Cancel);
    user.close(e);
    EXPECT_EQ(last_box(), "Išsaugoti pakeitimus?");
    EXPECT_TRUE(e.Visible());
    EXPECT_EQ(e.z_Rezimas.Caption(), "Naujas");
    EXPECT_EQ(e.t_Tekstas.Text(), "Pusiau");

    user.answer(ui::Answer::No);
    user.close(e);
    EXPECT_FALSE(e.Visible());
    EXPECT_FALSE(e.Nauja_tf);
    EXPECT_EQ(sql("SELECT count(*) FROM aux_items WHERE text = 'Pusiau'").to_long(), 0);

    editor();
    user.click(e.m_Nauja);
    const std::size_t boxes = user.boxes().size();
    user.close(e);
    EXPECT_EQ(user.boxes().size(), boxes) << last_box();
    EXPECT_FALSE(e.Visible());
    EXPECT_FALSE(e.Nauja_tf);
}

// The keys typed right after "Nauja" go into the text: also in a list that
// has no item yet, and when "Nauja" is pressed while the page is still being
// filled, as a click on a busy machine comes in between its rows (the
// filling's row selection does not take the focus from the text).
TEST_F(AuxListEditor, TypingRightAfterNaujaGoesIntoTheText) {
    auto& empty = editor();
    ASSERT_EQ(empty.lv_Sarasas.ListItems().Count(), 0);
    user.click(empty.m_Nauja);
    ASSERT_TRUE(user.type_at_focus(empty, "Pirmas")) << user.refusal();
    user.click(empty.m_Issaugoti);
    EXPECT_EQ(sql("SELECT count(*) FROM aux_items WHERE list_no = $1 AND text = 'Pirmas'", {kModifikatoriai})
                  .to_long(),
              1);
    empty.Hide();

    fill(5);
    auto& e = dynamic_cast<frm_reg_Pagalbines&>(*window_instance("frm_reg_Pagalbines"));
    bool pressed = false;
    const auto previous = ui::set_event_pump([&] {
        if (pressed || !e.Visible() || e.lv_Sarasas.ListItems().Count() > 2) return;
        pressed = true;
        user.click(e.m_Nauja);
    });
    editor();
    ui::set_event_pump(previous);
    ASSERT_TRUE(pressed);
    ASSERT_TRUE(user.type_at_focus(e, "Skubu")) << user.refusal();
    user.click(e.m_Issaugoti);
    EXPECT_EQ(sql("SELECT count(*) FROM aux_items WHERE list_no = $1 AND text = 'Skubu'", {kModifikatoriai})
                  .to_long(),
              1);
}

// The clerk types a new item, looks into the registration window (a field of
// another list there), comes back, and closes the registration window while
// the item is still being typed: the typed text stays and is what the save
// stores, in the list the editor was opened for.
TEST_F(AuxListEditor, ComingBackToTheEditorKeepsWhatWasBeingTyped) {
    open();
    switch_to(registration::kGaunami_dokumentai);
    auto& e = editor(7, -1);
    user.click(e.m_Nauja);
    user.type(e.t_Tekstas, "Skubu – iki penktadienio");
    user.focus(window().t_Antraste);
    user.click(window().b_Rezoliucija);
    user.focus(e.t_Tekstas);
    EXPECT_EQ(e.t_Tekstas.Text(), "Skubu – iki penktadienio");
    EXPECT_EQ(e.z_Rezimas.Caption(), "Naujas");

    user.close(window());
    EXPECT_EQ(e.t_Tekstas.Text(), "Skubu – iki penktadienio");
    user.click(e.m_Issaugoti);
    EXPECT_EQ(sql("SELECT count(*) FROM aux_items WHERE list_no = 7 AND text = 'Skubu – iki penktadienio'")
                  .to_long(),
              1);
    EXPECT_EQ(selected(e), "Skubu – iki penktadienio");
}

}  // namespace
}  // namespace velmora
