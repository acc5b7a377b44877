// The side pick list's events, the person pickers and the document list's
// events: what a click, tick, key or double click changes.

#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

// Collects each person's ID in table order, so two person tables can be compared by their IDs
// alone while names are ignored; an empty table gives an empty vector.
std::vector<std::string> ids(const Asmenu_lentele& people) {
    std::vector<std::string> out;
    for (const Asmuo& a : people) out.push_back(a.ID);
    return out;
}

// Adds helpers that set the side list and the vacationer table into known states, so single event
// handlers can be driven directly and their effects read back.
struct SideListEvents : RegistrationWindow {
    // The side list as a check-box list of employees "Ona" 5, "Jonas" 7, ...
    frm_reg_Registras& employees_listed(std::int32_t kind,
                                        std::vector<std::pair<std::string, int>> people = {
                                            {"Ona", 5}, {"Jonas", 7}, {"Petras", 9}, {"Rūta", 11}}) {
        // Opens the window and switches to the kind first, because the combo and the side list are
        // cleared and refilled only after that. Otherwise the switch could leave rows from the
        // register in them.
        frm_reg_Registras& w = open();
        switch_to(kind);
        auto& combo = w.b_Darbuotojas(0);
        auto& items = w.lv_Isklotine.ListItems();
        combo.Clear();
        items.Clear();
        // Row i of the side list and combo index i-1 hold the same person; the combo carries the
        // id as ItemData and the row carries it as padded text.
        for (const auto& [name, id] : people) {
            combo.AddItem(name);
            combo.ItemData(combo.NewIndex(), id);
            char text[8];
            // Pads the id to three digits, so 7 becomes "007"; the 8-byte buffer leaves room for
            // the terminator, and snprintf cuts anything longer.
            std::snprintf(text, sizeof text, "%03d", id);
            // The name goes in the row's text and the padded id in SubItems(1), which the id
            // helper below reads back.
            items.Add(name).SubItems(1, text);
        }
        // Check boxes are switched on here so that ticks can be made; the filter tests instead
        // expect the picker click to turn them off.
        w.lv_Isklotine.Checkboxes(true);
        // Makes the refilled combo the active field, so a tick handler has a field to write into.
        registration_values().mAktyvus_laukas = combo_ref(combo);
        // A nonzero value; the picker test expects a click to keep it at 17, and the double-click
        // test sets it to 0 to get the other outcome.
        registration_values().mPogrupis = 17;
        return w;
    }
    // A new vacation order with its vacationer picker open on the employees.
    frm_reg_Registras& vacation_picker() {
        // Builds the state a clerk reaches by clicking the vacationer box in a new vacation order,
        // but sets the new-mode flag directly instead of clicking "Naujas".
        frm_reg_Registras& w = open();
        switch_to(registration::kAtostogu_isakymai);
        record_values(w).Naujas_irasas_tf = true;
        w.Atostogu_lenteles_paruosimas();
        // Set after the table is prepared, so the table starts empty whatever the preparation
        // left; an upper bound of -1 makes employees_of_table return nothing.
        entry_values(w).Atostogaujanciu_virsus_l = -1;
        // One blank person in the first slot list before the picker opens.
        entry_values(w).Asmenys_1.assign(1, Asmuo{});
        w.v_Atostogaujantis_Click();
        return w;
    }
    // Turns the row's padded id text back into a number, so "007" gives 7.
    std::int32_t id(frm_reg_Registras& w, int row) {
        return leading_number(w.lv_Isklotine.ListItems()(row).SubItems(1));
    }
    // Reads column 1 of every vacationer row from 0 to the upper bound inclusive; a freed row
    // reads -1.
    std::vector<std::int32_t> employees_of_table(const frm_reg_Registras& w) {
        std::vector<std::int32_t> out;
        for (std::int32_t r = 0; r <= entry_values(w).Atostogaujanciu_virsus_l; ++r)
            out.push_back(entry_values(w).Atostogaujantys[r][1].to_long());
        return out;
    }
};

// Traces the table through ticks. Rows 1 and 2 fill table rows 0 and 1. Unticking row 1 sets row 0
// to -1. Row 3 then reuses row 0 instead of growing the table. Row 4 finds no -1 row and is
// appended as row 2.
TEST_F(SideListEvents, TicksKeepTheVacationerTableInStepReusingFreedRowsFirst) {
    frm_reg_Registras& w = vacation_picker();
    ASSERT_GE(w.lv_Isklotine.ListItems().Count(), 4);
    ASSERT_TRUE(w.lv_Isklotine.Checkboxes());
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 1));
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 2));
    EXPECT_THAT(employees_of_table(w), ElementsAre(id(w, 1), id(w, 2)));
    // tick_row toggles the box, so a second tick on a ticked row unticks it.
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 1));  // off: the row is freed
    EXPECT_THAT(employees_of_table(w), ElementsAre(-1, id(w, 2)));
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 3));  // takes the freed row
    EXPECT_THAT(employees_of_table(w), ElementsAre(id(w, 3), id(w, 2)));
    // The current-row index points at the reused row, not at the end of the table.
    EXPECT_EQ(entry_values(w).Atostogaujancio_eilute_l, 0);
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 4));  // no free row: the table grows
    EXPECT_THAT(employees_of_table(w), ElementsAre(id(w, 3), id(w, 2), id(w, 4)));
    // After the last tick the vacationer caption shows the name of the row ticked last.
    EXPECT_EQ(w.z_Atostogaujantis.Caption(), w.lv_Isklotine.ListItems()(4).Text());
}

TEST_F(SideListEvents, TickingSomeoneAlreadyInTheTableChangesNothingThere) {
    frm_reg_Registras& w = vacation_picker();
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 2));
    // A date written into row 0, column 3, stands for what the clerk already entered for this
    // vacationer; it must survive the second check event.
    entry_values(w).Atostogaujantys[0][3] = std::string("2024-02-01");
    ASSERT_TRUE(user.choose_row(w.lv_Isklotine, 2));  // a click on the ticked row's text
    // Calls the handler directly without toggling, so row 2 is still ticked and the handler meets
    // someone who is already in the table.
    w.lv_Isklotine_ItemCheck(w.lv_Isklotine.ListItems()(2));
    EXPECT_THAT(employees_of_table(w), ElementsAre(id(w, 2)));
    EXPECT_EQ(entry_values(w).Atostogaujantys[0][3].to_string(), "2024-02-01");
}

TEST_F(SideListEvents, CtrlATicksEveryRowWithoutTouchingTheCaption) {
    frm_reg_Registras& w = employees_listed(registration::kVeiklos_isakymai);
    w.m_Rengejas(1).Caption("Ona");
    // Character code 1 is what Ctrl+A gives in a key-press event; it is passed by reference
    // because the handler takes a modifiable key.
    int ctrl_a = 1;
    w.lv_Isklotine_KeyPress(ctrl_a);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(w.lv_Isklotine.ListItems()(i).Checked());
    // Four rows ticked give an upper bound of 3 for the chosen list, which counts from 0.
    EXPECT_EQ(entry_values(w).Pasirinktu_virsus_l, 3);
    EXPECT_EQ(w.m_Rengejas(1).Caption(), "Ona");
}

// One row of the caption table: the register kind, the person slot, whether the sending-method
// picker is active, and the control key expected to change.
struct CaptionCase {
    std::int32_t kind;
    std::int32_t slot;
    bool sending;
    const char* target;  // "" none
};
struct TickCaptions : SideListEvents, ::testing::WithParamInterface<CaptionCase> {};

// Every candidate caption holds a mark; the tick rewrites the one of the
// kind's picker (with the names text) and no other.
TEST_P(TickCaptions, RewriteTheKindsPicker) {
    // Sets the slot and the sending flag directly, because together with the kind they are what
    // chooses the picker to rewrite.
    frm_reg_Registras& w = employees_listed(GetParam().kind);
    entry_values(w).Asmens_vieta_l = GetParam().slot;
    entry_values(w).Budu_parinkimas_tf = GetParam().sending;
    const std::vector<ui::CommandButton*> buttons{
        &w.m_Gavejas,   &w.m_Rengejas(1),      &w.m_Rengejas(2),
        &w.m_Pastabos,  &w.m_Darbuotojas(8),   &w.m_Darbuotojas(39),
        &w.m_Igaliotas, &w.m_Issiuntimo_budas, &w.m_Atostogaujantis};
    for (auto* b : buttons) b->Caption("mark");
    // The check state is set before the handler is called, so the handler sees the row as a user
    // tick would leave it.
    w.lv_Isklotine.ListItems()(1).Checked(true);
    w.lv_Isklotine_ItemCheck(w.lv_Isklotine.ListItems()(1));
    for (auto* b : buttons)
        EXPECT_EQ(b->Caption() == "mark", b->control_key() != GetParam().target) << b->control_key();
}

// The same kind can map to different pickers. Kind 1 rewrites m_Gavejas on slot 1 and
// m_Rengejas(1) on slot 0. Kind 8 depends on the sending flag and its slot, and slot 1 touches
// nothing.
INSTANTIATE_TEST_SUITE_P(
    KindsAndSlots, TickCaptions,
    ::testing::Values(CaptionCase{1, 1, false, "m_Gavejas"}, CaptionCase{1, 0, false, "m_Rengejas(1)"},
                      CaptionCase{2, 1, false, "m_Pastabos"}, CaptionCase{3, 0, false, "m_Rengejas(2)"},
                      CaptionCase{7, 0, false, "m_Pastabos"}, CaptionCase{8, 0, true, "m_Issiuntimo_budas"},
                      CaptionCase{8, 0, false, "m_Darbuotojas(8)"}, CaptionCase{8, 1, false, ""},
                      CaptionCase{10, 0, false, "m_Igaliotas"},
                      CaptionCase{39, 0, false, "m_Darbuotojas(39)"},
                      CaptionCase{44, 0, false, "m_Rengejas(2)"}, CaptionCase{60, 0, false, ""},
                      CaptionCase{32, 0, false, ""}));

TEST_F(SideListEvents, TheSendingMethodCaptionShowsTheFirstMethodAndDotsForMore) {
    frm_reg_Registras& w = open();
    switch_to(registration::kSiunciami_dokumentai);
    ASSERT_TRUE(user.click(w.v_Nauja));  // new mode
    // The methods table starts as a single blank entry before the picker opens.
    entry_values(w).Issiuntimo_budai.assign(1, Asmuo{});
    ASSERT_TRUE(user.click(w.m_Issiuntimo_budas));
    ASSERT_GE(w.lv_Isklotine.ListItems().Count(), 2);
    const std::string first = w.lv_Isklotine.ListItems()(1).Text();
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 1));
    EXPECT_EQ(w.m_Issiuntimo_budas.Caption(), first);
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 2));
    // The caption names only the first method ticked and marks further ones with " ...", never
    // listing them.
    EXPECT_EQ(w.m_Issiuntimo_budas.Caption(), first + " ...");
}

// One filter-mode case: the register kind and the key of the picker button clicked for it.
struct CopyCase {
    std::int32_t kind;
    const char* picker;  // clicked to start the single choice
};
struct FilterCopy : SideListEvents, ::testing::WithParamInterface<CopyCase> {};

// In filter mode the picker lists the employees without check boxes; a click
// on a name puts it on the picker.
TEST_P(FilterCopy, PutsTheChosenPersonOnThePicker) {
    frm_reg_Registras& w = open();
    switch_to(GetParam().kind);
    // Filter mode is switched on before the click, because the click decides whether the list gets
    // check boxes.
    registration_values().mFiltras = true;
    // dynamic_cast yields null if the key does not name a command button; the assertion stops the
    // test before that null is used.
    auto* picker = dynamic_cast<ui::CommandButton*>(w.control_by_key(GetParam().picker));
    ASSERT_NE(picker, nullptr);
    picker->Click();
    ASSERT_FALSE(w.lv_Isklotine.Checkboxes());
    ASSERT_GE(w.lv_Isklotine.ListItems().Count(), 2);
    // Row 2 is chosen rather than row 1, so a caption that merely stays on the first entry cannot
    // pass.
    ASSERT_TRUE(user.choose_row(w.lv_Isklotine, 2));
    EXPECT_EQ(picker->Caption(), w.lv_Isklotine.ListItems()(2).Text());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FilterCopy,
                         ::testing::Values(CopyCase{1, "m_Gavejas"}, CopyCase{1, "m_Rengejas(1)"},
                                           CopyCase{2, "m_Pastabos"}, CopyCase{3, "m_Rengejas(2)"},
                                           CopyCase{4, "m_Atostogaujantis"}, CopyCase{7, "m_Pastabos"},
                                           CopyCase{8, "m_Darbuotojas(8)"},
                                           CopyCase{39, "m_Darbuotojas(39)"}));

TEST_F(SideListEvents, DoubleClickOnTheEmployeesDoesNothingAndOnTheRegistersOpensTheRegisterList) {
    frm_reg_Registras& w = employees_listed(registration::kVeiklos_isakymai);
    // With the employees listed and a nonzero subgroup, a double click must leave the window
    // shown.
    ASSERT_TRUE(user.double_click_row(w.lv_Isklotine, 1));
    EXPECT_TRUE(w.Visible());
    registration_values().mPogrupis = 0;
    // Called directly after the subgroup is set to 0; the window is then expected to hide and the
    // module's form-open flag to be set.
    w.lv_Isklotine_DblClick();
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(module_values().mForma_atidaryta);
}

TEST_F(SideListEvents, OnlyTheFirstHeaderSorts) {
    frm_reg_Registras& w = employees_listed(registration::kVeiklos_isakymai);
    // Snapshots the sort state, so the test checks only whether a click changes it and not which
    // value it holds.
    const std::int32_t state = registration_values().mIsklotines_rusiavimas;
    for (int header : {2, 3, 4}) ASSERT_TRUE(user.click_column(w.lv_Isklotine, header));
    EXPECT_EQ(registration_values().mIsklotines_rusiavimas, state);
    ASSERT_TRUE(user.click_column(w.lv_Isklotine, 1));
    EXPECT_NE(registration_values().mIsklotines_rusiavimas, state);
}

TEST_F(SideListEvents, LosingTheFocusStoresTheSelectionInTheSlotsList) {
    frm_reg_Registras& w = employees_listed(registration::kVeiklos_isakymai);
    // Starts a person choice on slot 1 with Jonas chosen, so losing the focus has a selection to
    // store.
    entry_values(w).Asmenu_parinkimas_tf = true;
    entry_values(w).Asmens_vieta_l = 1;
    entry_values(w).Pasirinkimas = {{"Jonas", "7"}};
    w.lv_Isklotine_LostFocus();
    // Slot index 1 is stored in Asmenys_2, the second slot list.
    ASSERT_EQ(entry_values(w).Asmenys_2.size(), 1u);
    EXPECT_EQ(entry_values(w).Asmenys_2[0].ID, "7");
    EXPECT_TRUE(w.lv_Isklotine.Checkboxes());
}

// ---- The person pickers ----

struct PickerCase {
    // One picker case: the button key, the register kind, and the slot the click must select.
    const char* button;
    std::int32_t kind;
    std::int32_t slot;
};
struct Pickers : SideListEvents, ::testing::WithParamInterface<PickerCase> {};

TEST_P(Pickers, StartOnTheirSlotWithTheRecordsPeopleAndTheRememberedGroup) {
    frm_reg_Registras& w = employees_listed(GetParam().kind);
    record_values(w).Naujas_irasas_tf = true;
    w.b_Darbuotoju_grupe.Clear();
    w.b_Darbuotoju_grupe.AddItem("Visi");
    w.b_Darbuotoju_grupe.AddItem("Administracija");
    // The memory is indexed by slot and then by kind; index 1 is "Administracija" in the combo
    // filled just above.
    entry_values(w).Grupiu_atmintis[GetParam().slot][GetParam().kind] = 1;
    entry_values(w).Asmenys_1 = {{"Ona", "5"}};
    entry_values(w).Asmenys_2 = {{"Jonas", "7"}, {"Petras", "9"}};
    // 5 is no case's slot, so the slot check below can pass only if the click writes the slot.
    entry_values(w).Asmens_vieta_l = 5;
    auto* button = dynamic_cast<ui::CommandButton*>(w.control_by_key(GetParam().button));
    ASSERT_NE(button, nullptr);
    button->Click();
    EXPECT_TRUE(entry_values(w).Asmenu_parinkimas_tf);
    EXPECT_EQ(registration_values().mPogrupis, 17);
    EXPECT_EQ(entry_values(w).Asmens_vieta_l, GetParam().slot);
    // The highlight colour the switch test expects a picker not to take.
    EXPECT_EQ(button->BackColor(), 0xC0FFFFu);
    // The group combo follows the remembered index for this slot and kind.
    EXPECT_EQ(w.b_Darbuotoju_grupe.ListIndex(), 1);
    EXPECT_TRUE(w.b_Darbuotoju_grupe.Enabled());
    EXPECT_TRUE(w.lv_Isklotine.Checkboxes());
}

INSTANTIATE_TEST_SUITE_P(Buttons, Pickers,
                         ::testing::Values(PickerCase{"m_Rengejas(1)", 1, 0}, PickerCase{"m_Gavejas", 1, 1},
                                           PickerCase{"m_Rengejas(2)", 44, 0}, PickerCase{"m_Pastabos", 2, 1},
                                           PickerCase{"m_Darbuotojas(8)", 8, 0},
                                           PickerCase{"m_Darbuotojas(39)", 39, 0},
                                           PickerCase{"m_Igaliotas", 10, 0}));

TEST_F(SideListEvents, PickersDoNothingDuringASwitch) {
    frm_reg_Registras& w = employees_listed(registration::kAtsakingu_asmenu_isakymai);
    record_values(w).Naujas_irasas_tf = true;
    // With a register switch under way, the direct clicks below are expected to start no choice
    // and to leave the notes button uncoloured.
    registration_values().mRegistro_keitimas = true;
    w.m_Gavejas_Click();
    w.m_Pastabos_Click();
    EXPECT_FALSE(entry_values(w).Asmenu_parinkimas_tf);
    EXPECT_NE(w.m_Pastabos.BackColor(), 0xC0FFFFu);
}

// The notes picker activates its combo before it ticks, so that a refill of
// the side list cannot drop the ticks.
TEST_F(SideListEvents, TheNotesPickerKeepsItsTicksWhenItsComboBecomesActive) {
    frm_reg_Registras& w = open();
    switch_to(registration::kAtsakingu_asmenu_isakymai);
    record_values(w).Naujas_irasas_tf = true;
    auto& combo = w.b_Darbuotojas(1);
    // Needs at least two entries so entry 1 exists to seed the slot list.
    ASSERT_GT(combo.ListCount(), 1);
    entry_values(w).Asmenys_2 = {{combo.List(1), std::to_string(combo.ItemData(1))}};
    // Another combo is made the active field, so the click must activate the notes combo itself
    // before it ticks the list.
    registration_values().mAktyvus_laukas = combo_ref(w.b_Registras);  // coming from another field
    w.m_Pastabos_Click();
    ASSERT_TRUE(w.lv_Isklotine.Checkboxes());
    int ticked = 0;
    for (int i = 1; i <= w.lv_Isklotine.ListItems().Count(); ++i)
        if (w.lv_Isklotine.ListItems()(i).Checked()) {
            ++ticked;
            EXPECT_EQ(leading_number(w.lv_Isklotine.ListItems()(i).SubItems(1)), combo.ItemData(1));
        }
    // Exactly one row is ticked, and its padded id matches the seeded person's ItemData.
    EXPECT_EQ(ticked, 1);
}

TEST_F(SideListEvents, TheSendingMethodPickerShowsTheFirstMethod) {
    frm_reg_Registras& w = employees_listed(registration::kSiunciami_dokumentai);
    // Each case is run on the same window in turn: two methods give the first plus " ...", one
    // method gives its name, and a single blank entry gives an empty caption.
    for (auto [methods, caption] :
         {std::pair{Asmenu_lentele{{"El. paštu", "3"}, {"Paštu", "4"}}, "El. paštu ..."},
          {Asmenu_lentele{{"Paštu", "4"}}, "Paštu"},
          {Asmenu_lentele{{"", ""}}, ""}}) {
        entry_values(w).Issiuntimo_budai = methods;
        w.m_Issiuntimo_budas_Click();
        EXPECT_EQ(w.m_Issiuntimo_budas.Caption(), caption);
        EXPECT_TRUE(entry_values(w).Budu_parinkimas_tf);
        // The sending-method picker replaces the 17 set by employees_listed with 8 every time.
        EXPECT_EQ(registration_values().mPogrupis, 8);
        EXPECT_FALSE(w.b_Darbuotoju_grupe.Enabled());
    }
}

TEST_F(SideListEvents, FilterPickerKeepsTheChoiceForTheSearchOnLosingTheFocus) {
    frm_reg_Registras& w = employees_listed(registration::kAtostogu_isakymai);
    registration_values().mFiltras = true;
    entry_values(w).Filtro_asmenys = {{"Ona", "5"}};
    w.m_Atostogaujantis_Click();
    // In filter mode the click starts the choice from the stored filter people, not from the
    // record's slot lists.
    EXPECT_EQ(ids(entry_values(w).Pasirinkimas), ids(entry_values(w).Filtro_asmenys));
    EXPECT_FALSE(w.lv_Isklotine.Checkboxes());
    entry_values(w).Pasirinkimas = {{"Jonas", "7"}};
    // Losing the focus copies the choice back into the filter people, resets the background colour
    // and ends the choice.
    w.m_Atostogaujantis_LostFocus();
    EXPECT_EQ(entry_values(w).Filtro_asmenys[0].ID, "7");
    EXPECT_EQ(w.m_Atostogaujantis.BackColor(), 0xFFFFFFu);
    EXPECT_FALSE(entry_values(w).Asmenu_parinkimas_tf);
}

TEST_F(SideListEvents, TheVacationerBoxInNewModeActsAsAButton) {
    frm_reg_Registras& w = employees_listed(registration::kAtostogu_isakymai);
    record_values(w).Naujas_irasas_tf = true;
    entry_values(w).Asmenys_1 = {{"Ona", "5"}};
    // In new mode, ticking the box is expected to spring it back unchecked and start picking from
    // the first slot list, instead of opening the vacationer view.
    w.v_Atostogaujantis.Value(ui::vbChecked);
    EXPECT_EQ(w.v_Atostogaujantis.Value(), ui::vbUnchecked);
    EXPECT_TRUE(entry_values(w).Asmenu_parinkimas_tf);
    EXPECT_FALSE(registration_values().mAtostogaujanciu_perziura);
    EXPECT_EQ(ids(entry_values(w).Pasirinkimas), ids(entry_values(w).Asmenys_1));
}

TEST_F(SideListEvents, TheVacationerViewShowsSeveralVacationersAndGivesTheListsBack) {
    frm_reg_Registras& w = employees_listed(registration::kAtostogu_isakymai);
    entry_values(w).Asmenys_1 = {{"Ona", "5"}, {"Jonas", "7"}, {"Petras", "9"}};
    // An upper bound of 2 means three vacationers are chosen, enough for the view to open.
    entry_values(w).Pasirinktu_virsus_l = 2;
    w.v_Atostogaujantis.Value(ui::vbChecked);
    EXPECT_TRUE(registration_values().mAtostogaujanciu_perziura);
    EXPECT_FALSE(w.lv_Sarasas.Enabled());
    EXPECT_FALSE(w.v_Nauja.Enabled());
    w.v_Atostogaujantis.Value(ui::vbUnchecked);
    EXPECT_FALSE(registration_values().mAtostogaujanciu_perziura);
    EXPECT_TRUE(w.lv_Sarasas.Enabled());
    EXPECT_TRUE(w.v_Nauja.Enabled());
    // Closing the view gives the document list and "Naujas" back and makes the register combo the
    // active field again.
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Registras));
}

struct FewVacationers : SideListEvents, ::testing::WithParamInterface<std::int32_t> {};

// With one vacationer, or none at all, the box unticks itself and the
// document list stays usable.
TEST_P(FewVacationers, LeaveTheDocumentListEnabled) {
    frm_reg_Registras& w = employees_listed(registration::kAtostogu_isakymai);
    entry_values(w).Pasirinktu_virsus_l = GetParam();
    w.v_Atostogaujantis.Value(ui::vbChecked);
    EXPECT_EQ(w.v_Atostogaujantis.Value(), ui::vbUnchecked);
    EXPECT_TRUE(w.lv_Sarasas.Enabled());
    EXPECT_FALSE(registration_values().mAtostogaujanciu_perziura);
}

// 0 stands for one vacationer and -1 for none.
INSTANTIATE_TEST_SUITE_P(UpperBounds, FewVacationers, ::testing::Values(0, -1));

// ---- The document list ----

TEST_F(SideListEvents, AClickOnTheDocumentListLeavesTheGroupForVisiAndShowsTheDocument) {
    frm_reg_Registras& w = open();
    switch_to(registration::kAtostogu_isakymai);  // the demo's vacation order is listed
    ASSERT_GE(w.lv_Sarasas.ListItems().Count(), 1);
    w.b_Darbuotoju_grupe.Clear();
    w.b_Darbuotoju_grupe.AddItem("Visi");
    w.b_Darbuotoju_grupe.AddItem("Administracija");
    // Moves the group combo off "Visi", so the click has to put it back to index 0.
    w.b_Darbuotoju_grupe.ListIndex(1);
    // -1 marks the register id as unset before the click.
    registration_values().mRegistro_ID = -1;
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    EXPECT_EQ(w.b_Darbuotoju_grupe.ListIndex(), 0);
    // The key column is read through SubItems with one subtracted from Rakto_stulpelis_l.
    EXPECT_EQ(registration_values().mRegistro_ID,
              leading_number(w.lv_Sarasas.ListItems()(1).SubItems(w.Rakto_stulpelis_l - 1)));
    EXPECT_EQ(entry_values(w).Atostogaujancio_eilute_l, 0);
    EXPECT_EQ(w.I.Caption(), "4");
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);
}

// Whatever key moves the listing's selection, the shown record follows it,
// and "Redaguoti" edits the highlighted record.
TEST_F(SideListEvents, TheShownRecordFollowsTheSelectionByEveryMovingKey) {
    frm_reg_Registras& w = open();
    auto& items = w.lv_Sarasas.ListItems();
    ASSERT_GE(items.Count(), 3);
    // Gives -1 when no item is selected, so a missing selection still yields a comparable value.
    const auto id_of = [&](ui::ListItem* item) {
        return item ? leading_number(item->SubItems(w.Rakto_stulpelis_l - 1)) : -1;
    };
    // Starting on row 2 gives Home and PageUp somewhere to move from.
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 2));
    struct Move {
        int key;
        int row;
    };
    // PageDown is expected to reach the last row and PageUp the first. Down from row 1 lands on
    // row 2.
    const Move moves[] = {{ui::vbKeyEnd, items.Count()},
                          {ui::vbKeyHome, 1},
                          {ui::vbKeyPageDown, items.Count()},
                          {ui::vbKeyPageUp, 1},
                          {ui::vbKeyDown, 2}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.key);
        ASSERT_TRUE(user.key(w.lv_Sarasas, m.key));
        ASSERT_EQ(w.lv_Sarasas.SelectedItem(), &items.Item(m.row));
        EXPECT_EQ(registration_values().mRegistro_ID, id_of(&items.Item(m.row)));
        // The date box shows the selected row's text, which confirms that the shown record
        // followed the key.
        EXPECT_EQ(w.t_Data_nuo(0).Text(), items.Item(m.row).Text());
    }
    ASSERT_TRUE(user.key(w.lv_Sarasas, ui::vbKeyEnd));
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    // "Redaguoti" must edit the row End highlighted, not the one clicked first.
    EXPECT_EQ(record_values(w).Redaguojamo_ID_l, id_of(&items.Item(items.Count())));
    // Cancels the edit the click opened.
    ASSERT_TRUE(user.click(w.m_Atsaukti));
}

TEST_F(SideListEvents, AClickOnAnEmptyDocumentListOnlyWritesTheKind) {
    frm_reg_Registras& w = employees_listed(registration::kGaunami_dokumentai);
    w.lv_Sarasas.ListItems().Clear();
    // The log is cleared so that the check below sees only what this click did.
    log.clear();
    w.lv_Sarasas_Click();
    EXPECT_TRUE(not_built().empty());
    EXPECT_EQ(w.I.Caption(), "7");
}

// The side list's registers as the person reads them, row by row.
std::vector<std::string> side_rows(frm_reg_Registras& w) {
    // Collects the text of each row in order, so the whole list can be compared before and after a
    // key.
    std::vector<std::string> out;
    auto& rows = w.lv_Isklotine.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) out.push_back(rows(i).Text());
    return out;
}

// Every key that moves the side list's highlight switches the register to the
// one highlighted; the list goes on showing the registers' own names (a
// register's case files are no part of it), with the register shown chosen.
TEST_F(SideListEvents, RegistersPickedByKeyKeepTheirNamesInTheSideList) {
    frm_reg_Registras& w = open();
    const std::vector<std::string> names = side_rows(w);
    // More than three rows are needed for Down, Down, Up to land on distinct rows.
    ASSERT_GT(names.size(), 3u);
    const int last = static_cast<int>(names.size());
    // 0: wherever the page key takes it.
    for (const auto& [code, row] : {std::pair{ui::vbKeyDown, 2},
                                    {ui::vbKeyDown, 3},
                                    {ui::vbKeyUp, 2},
                                    {ui::vbKeyEnd, last},
                                    {ui::vbKeyHome, 1},
                                    {ui::vbKeyPageDown, 0},
                                    {ui::vbKeyPageUp, 1}}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(user.key(w.lv_Isklotine, code)) << user.refusal();
        ASSERT_NE(w.lv_Isklotine.SelectedItem(), nullptr);
        const int chosen = w.lv_Isklotine.SelectedItem()->Index();
        if (row > 0) EXPECT_EQ(chosen, row);
        // chosen counts from 1, so one is subtracted to index the names snapshot.
        EXPECT_EQ(w.z_Registro_pavadinimas.Caption(), names[static_cast<std::size_t>(chosen - 1)]);
        // Each key must leave the list showing the same register names it started with.
        EXPECT_EQ(side_rows(w), names);
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The registers whose employee field is a field of its own (incapacity
// orders, employment contracts): after "Naujas" and "Baigti" the side list
// lists the registers, and a register picked there is switched to (its use
// counted in the store).
TEST_F(RegistrationWindow, AfterBaigtiTheSideListSwitchesTheRegisterAgain) {
    frm_reg_Registras& w = open();
    // Reads the popularity column for a kind, which the switch is expected to raise by one.
    const auto uses = [&](std::int32_t kind) {
        return sql("SELECT popularity FROM registers WHERE kind = $1", {kind}).to_long();
    };
    for (const std::int32_t kind : {registration::kNedarbingumo_isakymai, registration::kDarbo_sutartys}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(pick_register(kind));
        ASSERT_TRUE(user.click(w.v_Nauja));
        // The second click on the same button acts as "Baigti" and leaves new mode.
        ASSERT_TRUE(user.click(w.v_Nauja)) << "Baigti";
        ASSERT_FALSE(record_values(w).Naujas_irasas_tf);
        // After "Baigti" the side list holds thirteen rows, one for each register.
        ASSERT_EQ(w.lv_Isklotine.ListItems().Count(), 13) << "the registers, one a row";
        // Read inside the loop, so the second pass compares against the count the first pass left.
        const long before = uses(registration::kVeiklos_isakymai);
        ASSERT_TRUE(pick_register(registration::kVeiklos_isakymai));
        EXPECT_EQ(module_values().mRegistro_tipas, registration::kVeiklos_isakymai);
        EXPECT_EQ(uses(registration::kVeiklos_isakymai), before + 1);
    }
}

}  // namespace
}  // namespace velmora
