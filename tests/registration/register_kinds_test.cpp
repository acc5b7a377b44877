// The kind table and the register switch: every kind of the store has its row
// and its rows hang together, and a switch lays the window out as the kind's
// row says, with a list whose rows read back the record IDs its writer wrote.

#include <set>
#include <utility>

#include "common/window_setup.h"
#include "registration/entry/entry_tables.h"
#include "registration/kind_numbers.h"
#include "registration/register_kinds.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using registration::Caption;
using registration::KindLayout;
using registration::Notes;
using registration::NumberForm;
using registration::Title;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the kind table in both directions. Each value in store::kRegisterKinds must be a kind
// with a row, a non-empty list of column widths, a named file-frame caption, a frame among
// kind_frames, and captions for both f_Data_nuo_iki(0) and f_Indeksas. Values outside the list
// must get none of these.
TEST(KindTable, EveryKindOfTheStoreHasItsRowAndNoOtherValueHasOne) {
    // The two lists must have the same length, so a kind added to one but not the other fails here
    // before any per-kind check runs.
    EXPECT_EQ(std::size(store::kRegisterKinds), registration::kRegistru_tipai.size());
    for (const std::int32_t kind : store::kRegisterKinds) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        EXPECT_TRUE(registration::is_register_kind(kind));
        ASSERT_NE(registration::layout_of(kind), nullptr);
        // For a real kind, kind_row must return the very object layout_of points to, not an equal
        // copy.
        EXPECT_EQ(&registration::kind_row(kind), registration::layout_of(kind));
        EXPECT_FALSE(registration::column_widths(kind).empty());
        EXPECT_NE(registration::file_frame_caption(kind).from, Caption::From::Empty);
        // any_of passes when some KindFrame carries the index that kind_frame_of picks, so several
        // kinds may share one frame.
        const auto frames = registration::kind_frames();
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const registration::KindFrame& f) {
            return f.index == registration::kind_frame_of(kind);
        }));
        // The set keeps the frame keys that frame_captions names for this kind, with duplicates
        // dropped; only the presence of the two keys is checked.
        std::set<std::string> captioned;
        for (const registration::FrameCaption& fc : registration::frame_captions())
            if (fc.kind == kind) captioned.insert(fc.frame.c_str());
        EXPECT_TRUE(captioned.count("f_Data_nuo_iki(0)") && captioned.count("f_Indeksas"));
    }
    // Two named sentinels plus 5 and 100 are used as non-kinds. The value 5 is also the kind of
    // the register inserted by ARegisterOfNoKnownKindIsListedButChangesNothing.
    for (const std::int32_t value : {registration::kNeparinktas, registration::kNera_registru, 5, 100}) {
        SCOPED_TRACE("value " + std::to_string(value));
        EXPECT_FALSE(registration::is_register_kind(value));
        EXPECT_EQ(registration::layout_of(value), nullptr);
        EXPECT_TRUE(registration::column_widths(value).empty());
        EXPECT_EQ(registration::file_frame_caption(value).from, Caption::From::Empty);
        // A value that is not a kind answers every question with the row's defaults.
        const KindLayout& none = registration::kind_row(value);
        // For a non-kind, kind_row falls back to a default row: the employee is a Picker and every
        // flag listed below is false.
        EXPECT_EQ(none.employee, registration::EmployeeField::Picker);
        EXPECT_FALSE(none.number_first || none.no_case_index || none.no_group_frame ||
                     none.empty_name_is_nobody);
        // For a non-kind, kind_frame_of falls back to the value itself, so 100 answers frame 100.
        EXPECT_EQ(registration::kind_frame_of(value), value);
    }
}

// These are cross-field rules that each store kind's row must keep, because the layout code relies
// on these combinations.
TEST(KindTable, FlagsThatGoTogether) {
    for (const std::int32_t kind : store::kRegisterKinds) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // This dereference has no null check; it relies on the previous test having found a row
        // for every store kind.
        const KindLayout& k = *registration::layout_of(kind);
        // The row's own kind field must equal the key it is looked up by.
        EXPECT_EQ(k.kind, kind);
        // The date frames and the projects stand in a common frame's place.
        EXPECT_FALSE(k.vacation_dates && k.incapacity_dates);
        if (k.vacation_dates || k.incapacity_dates) EXPECT_EQ(k.title, Title::Hidden);
        // A kind with project8 never shows notes.
        if (k.project8) EXPECT_EQ(k.notes, Notes::Hidden);
        // The rule runs both ways: hidden notes carry width 0, and shown notes carry a nonzero
        // width, which the switch test later expects as b_Pastabos' width.
        EXPECT_EQ(k.notes == Notes::Hidden, k.notes_width == 0);
        // The notes' own boxes and groups belong to notes of people.
        if (k.notes_none_box || k.notes_by_group) EXPECT_EQ(k.notes, Notes::People);
        // The contract's employee is the one typed field that takes names from its list only.
        EXPECT_EQ(k.contract_employee, k.employee == registration::EmployeeField::Contract);
        // A typed employee field is no picker's slot.
        if (k.employee != registration::EmployeeField::Picker)
            EXPECT_TRUE(registration::employee_slots(kind).empty());
        // A running number has no case index.
        if (k.number == NumberForm::EmptyDisabled) EXPECT_TRUE(k.no_case_index);
        // Only a Structured number form may carry the company2_number flag.
        if (k.company2_number) EXPECT_EQ(k.number, NumberForm::Structured);
        // A kind shown as another writes that kind's rows, less its last header,
        // and has no frame of its own.
        if (k.like != 0) {
            // A kind shown like another must point at a real kind, and that target must not itself
            // point further; the chain is one step long.
            ASSERT_NE(registration::layout_of(k.like), nullptr);
            EXPECT_EQ(registration::layout_of(k.like)->like, 0);
            // The like kind has one column fewer than its target and its key column one place
            // further left. For example, a target with 8 widths and key offset 6 gives the like
            // kind 7 widths and offset 5.
            EXPECT_EQ(registration::column_widths(kind).size() + 1,
                      registration::column_widths(k.like).size());
            EXPECT_EQ(registration::key_column_offset(kind) + 1, registration::key_column_offset(k.like));
            for (const registration::KindFrame& f : registration::kind_frames()) EXPECT_NE(f.index, kind);
        }
        // A tab order may not name the same control twice; converting to a set would shrink it if
        // it did.
        const auto order = registration::tab_order(kind);
        EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), order.size());
    }
}

// This fixture is parameterised by kind. control looks a control up under its "frm_reg_Registras."
// key through the user driver, and shown reads effective_visible rather than Visible.
struct KindSwitch : RegistrationWindow, ::testing::WithParamInterface<std::int32_t> {
    ui::Control& control(const std::string& key) { return user.control("frm_reg_Registras." + key); }
    bool shown(const std::string& key) { return control(key).effective_visible(); }
    // A caption as the window's caption table and message catalogue answer it.
    static std::string caption_of(const Caption& c, std::int32_t kind) {
        // A Row caption reads mStulpeliu_antrastes[of_kind, or kind when of_kind is 0][number],
        // and a Text caption goes through Pranesimas(number). Empty, like any case that falls out
        // of the switch, yields "".
        switch (c.from) {
            case Caption::From::Row:
                return module_values().mStulpeliu_antrastes[static_cast<std::size_t>(
                    c.of_kind ? c.of_kind : kind)][static_cast<std::size_t>(c.number)];
            case Caption::From::Text:
                return Pranesimas(c.number);
            case Caption::From::Empty:
                break;
        }
        return "";
    }
};

// The controls that only some kinds show, by the flag of the row that shows them.
const std::vector<std::pair<bool KindLayout::*, std::vector<std::string>>> kShown_by = {
    {&KindLayout::project2, {"f_Projektas(2)"}},
    {&KindLayout::vacation_dates, {"f_Atostogu_datos"}},
    {&KindLayout::incapacity_dates, {"f_Nedarbingumo_datos"}},
    {&KindLayout::project8, {"f_Projektas(8)"}},
    {&KindLayout::received_document, {"f_Gaunamo_data_numeris", "t_Data(7)", "t_Numeris(7)"}},
    {&KindLayout::contract_employee,
     {"f_Gaunamo_data_numeris", "b_Darbuotojas(2)", "f_Pakeitimo_data", "m_DS_issamiau"}},
    {&KindLayout::notes_none_box, {"v_Nera(0)"}},
    {&KindLayout::resolution, {"v_Nera(7)"}},
};

// Switches to the kind and checks every layout decision that its row makes: frames, optional
// controls, title, notes, number form, captions and list columns.
TEST_P(KindSwitch, LaysTheWindowOutAsTheKindsRowSays) {
    const std::int32_t kind = GetParam();
    const KindLayout& k = *registration::layout_of(kind);
    frm_reg_Registras& w = open();
    // From the busiest layout of another kind, so that what it showed must go.
    switch_to(kind == registration::kGaunami_dokumentai ? registration::kDarbo_sutartys
                                                        : registration::kGaunami_dokumentai);
    // For kGaunami_dokumentai the detour goes to kDarbo_sutartys instead, because picking the
    // register already shown reloads nothing.
    switch_to(kind);
    // After the switch, the module's kind and the list id follow the new register. The supply flag
    // is set only for kTiekimo_sutartys, and the window caption reads "R3 " plus the kind.
    ASSERT_EQ(module_values().mRegistro_tipas, kind);
    EXPECT_EQ(registration_values().mSaraso_ID, register_id(kind));
    EXPECT_EQ(w.Tiekimo_registras_tf, kind == registration::kTiekimo_sutartys);
    EXPECT_EQ(w.I.Caption(), "R3 " + std::to_string(kind));
    EXPECT_TRUE(w.Enabled());
    // The switch must clear its own change flag and event block when it finishes, or later events
    // stay swallowed.
    EXPECT_FALSE(registration_values().mRegistro_keitimas);
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);

    // Of the f_Priedas frames, only the one kind_frame_of names is visible, and all of them stand
    // at the common left.
    const int frame = registration::kind_frame_of(kind);
    for (ui::Frame* f : w.f_Priedas.all()) {
        EXPECT_EQ(f->Visible(), f->Index() == frame) << f->control_key();
        EXPECT_EQ(f->Left(), registration::kKind_frame_left) << f->control_key();
    }
    // The top is checked only for the frame whose index matches this kind's frame.
    for (const registration::KindFrame& f : registration::kind_frames())
        if (f.index == frame) EXPECT_EQ(w.f_Priedas(frame).Top(), f.top);

    // The expected keys are gathered into a set first because a key can be listed under two flags:
    // f_Gaunamo_data_numeris belongs to both received_document and contract_employee, and it must
    // show if either flag is set.
    std::set<std::string> expected_shown;
    for (const auto& [flag, keys] : kShown_by)
        if (k.*flag) expected_shown.insert(keys.begin(), keys.end());
    // Every listed key is checked, so the optional controls of other kinds are shown to be hidden
    // as well.
    for (const auto& [flag, keys] : kShown_by)
        for (const std::string& key : keys) EXPECT_EQ(shown(key), expected_shown.count(key) > 0) << key;
    // These frames show for every kind, while v_Iki and b_Registro_periodas stay hidden outside
    // filter mode.
    EXPECT_TRUE(shown("f_Failas"));
    EXPECT_TRUE(shown("f_Data_nuo_iki(0)"));
    EXPECT_TRUE(shown("f_Indeksas"));
    EXPECT_FALSE(shown("v_Iki"));  // outside filter mode
    EXPECT_FALSE(shown("b_Registro_periodas"));

    // A typed title uses a plain frame font, while a title picked from a list gets a bold,
    // underlined frame.
    switch (k.title) {
        case Title::Hidden:
            EXPECT_FALSE(shown("f_Antraste"));
            break;
        case Title::Typed:
            EXPECT_TRUE(shown("t_Antraste"));
            EXPECT_FALSE(shown("b_Antraste"));
            EXPECT_FALSE(w.f_Antraste.FontBold());
            break;
        case Title::List:
            EXPECT_TRUE(shown("b_Antraste"));
            EXPECT_FALSE(shown("t_Antraste"));
            EXPECT_TRUE(w.f_Antraste.FontBold());
            EXPECT_TRUE(w.f_Antraste.FontUnderline());
    }
    // People notes use m_Pastabos; list notes use b_Pastabos at the row's notes_width, in a bold,
    // underlined frame.
    switch (k.notes) {
        case Notes::Hidden:
            EXPECT_FALSE(shown("f_Pastabos"));
            break;
        case Notes::People:
            EXPECT_TRUE(shown("m_Pastabos"));
            EXPECT_FALSE(shown("b_Pastabos"));
            break;
        case Notes::List:
            EXPECT_TRUE(shown("b_Pastabos"));
            EXPECT_FALSE(shown("m_Pastabos"));
            EXPECT_EQ(w.b_Pastabos.Width(), k.notes_width);
            EXPECT_TRUE(w.f_Pastabos.FontBold());
            EXPECT_TRUE(w.f_Pastabos.FontUnderline());
    }
    // A contract-employee layout moves f_Pakeitimo_data to the fixed kChange_date_place.
    if (k.contract_employee) {
        EXPECT_EQ(w.f_Pakeitimo_data.Left(), registration::kChange_date_place.left);
        EXPECT_EQ(w.f_Pakeitimo_data.Top(), registration::kChange_date_place.top);
    }

    // After the switch the command states enable the free-form box for every
    // kind but the cars' (a fixed form), and a listed record's display shows
    // that record's own form.
    EXPECT_EQ(w.v_Laisva_forma.Enabled(), kind != registration::kAutomobiliu_naudojimas);
    // These checks need a listed record, since the display follows that record's
    // Laisvas_numeris_tf; an empty list skips them.
    if (w.lv_Sarasas.ListItems().Count() > 0) {
        EXPECT_EQ(w.v_Laisva_forma.Value() == ui::vbChecked, record_values(w).Laisvas_numeris_tf);
        EXPECT_EQ(shown("t_Laisvas_indeksas"), record_values(w).Laisvas_numeris_tf);
    }

    // The layout's own number form, as it stands before any record is shown.
    module_values().mBlokuoti_ivykius = true;
    // The layout is redrawn with events blocked, then unblocked at once, so the checks below see
    // the layout's own number form and not one set by a shown record.
    w.Registro_formos_isdestymas();
    module_values().mBlokuoti_ivykius = false;
    // The register's number (its place in the demo's list), not its kind.
    const std::string number = std::to_string(row_of(kind) + 1);
    // For kGaunami_dokumentai, the fifth register in the combo, number is "5": Structured then
    // captions z_Registro_numeris "5.", and RegisterNumber puts "5" in the free-form box.
    switch (k.number) {
        case NumberForm::Structured:
            EXPECT_EQ(w.v_Laisva_forma.Value(), ui::vbUnchecked);
            EXPECT_TRUE(w.v_Laisva_forma.Enabled());
            EXPECT_FALSE(shown("t_Laisvas_indeksas"));
            EXPECT_TRUE(shown("t_Iraso_numeris"));
            EXPECT_TRUE(shown("z_Registro_numeris"));
            EXPECT_EQ(w.z_Registro_numeris.Caption(), number + ".");
            break;
        case NumberForm::RegisterNumber:
            EXPECT_EQ(w.v_Laisva_forma.Value(), ui::vbChecked);
            EXPECT_TRUE(shown("t_Laisvas_indeksas"));
            EXPECT_EQ(w.t_Laisvas_indeksas.Text(), number);
            EXPECT_FALSE(shown("t_Iraso_numeris"));
            EXPECT_FALSE(shown("z_Registro_numeris"));
            break;
        // The free form is forced on and locked with an empty box, and the sub-number and
        // case-number controls are off.
        case NumberForm::EmptyDisabled:
            EXPECT_EQ(w.v_Laisva_forma.Value(), ui::vbChecked);
            EXPECT_FALSE(w.v_Laisva_forma.Enabled());
            EXPECT_TRUE(shown("t_Laisvas_indeksas"));
            EXPECT_EQ(w.t_Laisvas_indeksas.Text(), "");
            EXPECT_FALSE(shown("t_Iraso_numeris"));
            EXPECT_FALSE(shown("v_Indeksiukas"));
            EXPECT_FALSE(w.v_Bylos_numeris.Enabled());
            EXPECT_FALSE(shown("b_Bylos_numeris"));
            break;
    }

    // Every frame the kind names shows its caption; the file frame never stands unnamed.
    for (const registration::FrameCaption& fc : registration::frame_captions()) {
        // Captions named for other kinds are skipped.
        if (fc.kind != kind) continue;
        // A dynamic_cast to a reference throws if the key names a control that is not a frame, and
        // that ends the test.
        EXPECT_EQ(dynamic_cast<ui::Frame&>(control(fc.frame.c_str())).Caption(), caption_of(fc.caption, kind))
            << fc.frame;
    }
    // The stored file-frame caption must match the row's file_caption, must not be empty, and must
    // be the text f_Failas shows.
    EXPECT_EQ(w.Failo_remelio_antraste_t, caption_of(k.file_caption, kind));
    EXPECT_FALSE(w.Failo_remelio_antraste_t.empty());
    EXPECT_EQ(w.f_Failas.Caption(), w.Failo_remelio_antraste_t);
    // The date frame captions are fixed for every kind: blank for the start and "iki" for the end.
    EXPECT_EQ(w.f_Data_nuo(0).Caption(), "");
    EXPECT_EQ(w.f_Data_iki(0).Caption(), "iki");

    // The list: a column per width, the writer's hidden columns last.
    const auto widths = registration::column_widths(kind);
    const auto& headers = w.lv_Sarasas.ColumnHeaders();
    // Headers are numbered from 1 and widths from 0, so header i is checked against widths[i - 1].
    ASSERT_EQ(headers.Count(), static_cast<int>(widths.size()));
    for (int i = 1; i <= headers.Count(); ++i) {
        EXPECT_FALSE(headers(i).Text().empty()) << i;
        EXPECT_EQ(headers(i).Width(), widths[static_cast<std::size_t>(i) - 1]) << headers(i).Text();
    }
    // The last two headers are always these two texts, whatever the kind.
    EXPECT_EQ(headers(headers.Count()).Text(), "Prirsta byla");
    EXPECT_EQ(headers(headers.Count() - 1).Text(), "Numeris rusiavimui");
    // The window's swapped-columns flag follows registration::columns_swapped for this kind.
    EXPECT_EQ(w.Stulpeliai_sukeisti_tf, registration::columns_swapped(kind));

    // Each listed row reads back, in the key column, the ID of one of the
    // register's records; no two rows name the same record. Two records beside
    // the demo's, listed when the register is chosen again:
    std::set<std::string> written;
    // Two records numbered 901 and 902 are inserted into this register with state 1. Their
    // returned ids are kept as strings so they can be compared with the list's text.
    for (const int n : {901, 902})
        written.insert(std::to_string(
            sql("INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
                " number_year, number_main) VALUES (1, $1, 1, '2024-06-01', $2, 2024, $3) RETURNING id",
                {register_id(kind), std::to_string(n), n})
                .to_long()));
    // Switching away and back reloads the list; re-picking the shown register would not.
    switch_to(kind == registration::kGaunami_dokumentai ? registration::kDarbo_sutartys
                                                        : registration::kGaunami_dokumentai);
    switch_to(kind);
    const auto& items = w.lv_Sarasas.ListItems();
    std::set<std::string> ids;
    for (int i = 1; i <= items.Count(); ++i) {
        // The key column is read at SubItems(Rakto_stulpelis_l - 1).
        const std::string id = items(i).SubItems(w.Rakto_stulpelis_l - 1);
        ids.insert(id);
        // Empty or non-digit text fails the row and skips the lookup, so std::stol never sees text
        // it would throw on.
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) {
            ADD_FAILURE() << "row " << i << " holds no ID in its key column: " << id;
            continue;
        }
        // Each id must name exactly one record of this register, not a record of another.
        EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE id = $1 AND register_id = $2",
                      {static_cast<std::int32_t>(std::stol(id)), register_id(kind)})
                      .to_long(),
                  1)
            << "row " << i << " key " << id;
    }
    // The set is the same size as the list only when no two rows share an id.
    EXPECT_EQ(static_cast<int>(ids.size()), items.Count());
    for (const std::string& id : written) EXPECT_TRUE(ids.count(id)) << "record " << id << " is listed";
}

// Runs one instance per store kind, each named "kind" followed by its number.
INSTANTIATE_TEST_SUITE_P(EveryKind, KindSwitch, ::testing::ValuesIn(store::kRegisterKinds),
                         [](const auto& info) { return "kind" + std::to_string(info.param); });

// The combo lists 13 registers in store order. Each item's ItemData is its kind, and
// Registru_duomenys holds the matching register ids.
TEST_F(RegistrationWindow, TheRegisterComboListsTheElectronicRegisters) {
    frm_reg_Registras& w = open();
    const std::vector<std::string> items = {"01. Įsakymai veiklos klausimais",
                                            "02. Įsakymai personalo klausimais",
                                            "03. Įsakymai dėl komandiruočių",
                                            "04. Įsakymai dėl atostogų",
                                            "05. Gauti dokumentai",
                                            "06. Siunčiami dokumentai",
                                            "07. Įgaliojimai",
                                            "08. Tiekimo sutartys",
                                            "09. Vidaus dokumentai",
                                            "10. Tarnybinių automobilių naudojimas",
                                            "11. Nedarbingumo pažymėjimai",
                                            "12. Posėdžių protokolai",
                                            "13. Darbo sutartys"};
    ASSERT_EQ(w.b_Registras.ListCount(), 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(w.b_Registras.List(i), items[i]);
        EXPECT_EQ(w.b_Registras.ItemData(i), store::kRegisterKinds[i]);
        EXPECT_EQ(w.Registru_duomenys[i], register_id(store::kRegisterKinds[i]));
    }
    // The first register is selected when the window loads.
    EXPECT_EQ(w.b_Registras.ListIndex(), 0);
    // Numbers by kind: the register numbered 5 is of kind 7.
    EXPECT_EQ(w.Registru_numeriai_l[registration::kGaunami_dokumentai], 5);
    EXPECT_EQ(w.Registru_numeriai_l[registration::kDarbo_sutartys], 13);
    EXPECT_EQ(w.Registru_numeriai_l[5], 0);
    // at() throws if kind 7 has no entry, so a missing case-file link ends the test.
    EXPECT_EQ(w.Registro_byla_l.at(registration::kGaunami_dokumentai),
              sql("SELECT linked_case_file_id FROM registers WHERE kind = 7").to_long());
    // At least one popularity entry per listed register.
    EXPECT_GE(registration_values().mPopuliarumai[0].size(), 13u);

    // The cases shown: "07" and "7-12" are accepted, while "9" and plain text are not.
    EXPECT_TRUE(w.Registras_yra_sarase("07"));
    EXPECT_TRUE(w.Registras_yra_sarase("7-12"));
    EXPECT_FALSE(w.Registras_yra_sarase("9"));
    EXPECT_FALSE(w.Registras_yra_sarase("tekstas"));
}

// A register of kind 5 with an active 2024 year is listed fourteenth. Picking it changes the name
// label only; the kind and list id stay those of kind 1.
TEST_F(RegistrationWindow, ARegisterOfNoKnownKindIsListedButChangesNothing) {
    const auto id =
        sql("INSERT INTO registers (company_id, number, name, kind, electronic) VALUES (1, 14, 'Kitas', 5,"
            " 1) RETURNING id")
            .to_long();
    execute("INSERT INTO register_years (register_id, year, active) VALUES ($1, 2024, 1)", {id});
    frm_reg_Registras& w = open();
    ASSERT_EQ(w.b_Registras.ListCount(), 14);
    EXPECT_EQ(w.b_Registras.List(13), "14. Kitas");
    // ListIndex is zero-based, so 13 selects the added, last item.
    w.b_Registras.ListIndex(13);
    EXPECT_EQ(module_values().mRegistro_tipas, 1);
    EXPECT_EQ(registration_values().mSaraso_ID, register_id(registration::kVeiklos_isakymai));
    EXPECT_EQ(w.z_Registro_pavadinimas.Caption(), "14. Kitas");
    EXPECT_TRUE(w.Enabled());
    EXPECT_FALSE(registration_values().mRegistro_keitimas);
}

// Calling the click handler for the register already shown builds nothing and leaves its
// popularity as it was.
TEST_F(RegistrationWindow, PickingTheShownRegisterAgainReloadsNothing) {
    frm_reg_Registras& w = open();
    const auto popularity = [&] { return sql("SELECT popularity FROM registers WHERE kind = 1").to_long(); };
    const auto before = popularity();
    // The log is cleared so that not_built reports only what follows.
    log.clear();
    w.b_Registras_Click();  // as the side pick list calls it
    EXPECT_TRUE(not_built().empty());
    EXPECT_EQ(popularity(), before);
    EXPECT_EQ(module_values().mRegistro_tipas, 1);
}

// A pick through the side pick list adds exactly one to the chosen register's popularity.
TEST_F(RegistrationWindow, ARegisterPickedInTheSidePickListGainsAUse) {
    open();
    const auto popularity = [&] { return sql("SELECT popularity FROM registers WHERE kind = 7").to_long(); };
    const auto before = popularity();
    log.clear();
    switch_to(registration::kGaunami_dokumentai);  // b_Registras is the side pick list's active field since
                                                   // the load
    EXPECT_EQ(popularity(), before + 1);
    // Under the switch's event block the number form is changed without working out a number.
    EXPECT_THAT(not_built(), IsEmpty());
}

// The supply register is sorted on its natural-order column, Rakto_stulpelis_l + 1, ascending,
// with mRusiavimas set to 1.
TEST_F(RegistrationWindow, TheSupplyRegisterIsSortedAfterEverySwitch) {
    frm_reg_Registras& w = open();
    switch_to(registration::kTiekimo_sutartys);
    // Sorted once, ascending by the load order (the row position of its
    // natural-order column): the next click sorts descending.
    EXPECT_EQ(listing_values(w).Rusiuotas_stulpelis_l, w.Rakto_stulpelis_l + 1);
    EXPECT_EQ(w.lv_Sarasas_rusiavimui.SortOrder(), ui::lvwAscending);
    EXPECT_EQ(registration_values().mRusiavimas, 1);
    // The sort state is spoiled, then the shown register is picked again. Unlike other registers,
    // the supply register is sorted anew, which restores both values.
    registration_values().mRusiavimas = 5;
    listing_values(w).Rusiuotas_stulpelis_l = 0;
    w.b_Registras_Click();  // picked again
    EXPECT_EQ(listing_values(w).Rusiuotas_stulpelis_l, w.Rakto_stulpelis_l + 1);
    EXPECT_EQ(registration_values().mRusiavimas, 1);
}

// During a new entry and during an edit, a switch must leave the window on kind 1 untouched. Each
// mode is reset after its pass so the second case runs alone.
TEST_F(RegistrationWindow, NoRegisterIsSwitchedWhileARecordIsEntered) {
    frm_reg_Registras& w = open();
    for (bool* mode : {&record_values(w).Naujas_irasas_tf, &record_values(w).Redagavimas_tf}) {
        *mode = true;
        log.clear();
        switch_to(registration::kGaunami_dokumentai);
        EXPECT_EQ(module_values().mRegistro_tipas, 1);
        EXPECT_EQ(registration_values().mSaraso_ID, register_id(registration::kVeiklos_isakymai));
        EXPECT_EQ(w.b_Registras.ListIndex(), 0);
        EXPECT_EQ(w.z_Registro_pavadinimas.Caption(), "01. Įsakymai veiklos klausimais");
        EXPECT_FALSE(w.Tiekimo_registras_tf);
        EXPECT_TRUE(w.Enabled());
        EXPECT_FALSE(registration_values().mRegistro_keitimas);
        EXPECT_TRUE(not_built().empty());
        *mode = false;
    }
}

// For each kind that has a tab order, each named control's TabIndex equals its place in the order.
// Kinds with an empty order are skipped.
TEST_F(RegistrationWindow, AKindsTabOrderIsTheOrderOfItsEntryFields) {
    frm_reg_Registras& w = open();
    int ordered = 0;
    for (const std::int32_t kind : store::kRegisterKinds) {
        const auto keys = registration::tab_order(kind);
        if (keys.empty()) continue;
        ++ordered;
        switch_to(kind);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const ui::Control* c = w.control_by_key(keys[i]);
            ASSERT_NE(c, nullptr) << kind << " " << keys[i];
            EXPECT_EQ(c->TabIndex(), static_cast<int>(i)) << kind << " " << keys[i];
        }
    }
    // At least one kind must have been checked, so the loop cannot pass with nothing ordered.
    EXPECT_GT(ordered, 0);
}

// For company 2 this kind's layout ticks the free form and prefills the box with the exact text
// shown.
TEST_F(RegistrationWindow, Kind39OfCompany2HasAFreeFormNumber) {
    frm_reg_Registras& w = open();
    module_values().mImones_ID = 2;
    switch_to(registration::kAutomobiliu_naudojimas);
    // The layout's form; a listed record's display would show that record's own.
    module_values().mBlokuoti_ivykius = true;
    w.Registro_formos_isdestymas();
    module_values().mBlokuoti_ivykius = false;
    EXPECT_EQ(w.v_Laisva_forma.Value(), ui::vbChecked);
    EXPECT_EQ(w.t_Laisvas_indeksas.Text(), "39-PS/");
    EXPECT_TRUE(w.t_Laisvas_indeksas.effective_visible());
}

// The recipient frame is bold and underlined only for company 1. The detour through
// kVeiklos_isakymai makes the second pick of kSiunciami_dokumentai rebuild the layout.
TEST_F(RegistrationWindow, TheRecipientFrameIsALinkForCompany1Only) {
    frm_reg_Registras& w = open();
    switch_to(registration::kSiunciami_dokumentai);
    EXPECT_TRUE(w.f_Imone(8).FontBold());
    EXPECT_TRUE(w.f_Imone(8).FontUnderline());
    switch_to(registration::kVeiklos_isakymai);
    module_values().mImones_ID = 3;
    switch_to(registration::kSiunciami_dokumentai);
    EXPECT_FALSE(w.f_Imone(8).FontBold());
}

// Unticking the free form builds nothing and works the number out as the register's highest
// number_main plus one; a maximum of 42 gives 43. In view mode no number is reserved.
TEST_F(RegistrationWindow, UntickingTheFreeFormWorksOutTheNextNumber) {
    frm_reg_Registras& w = open();
    switch_to(registration::kGaunami_dokumentai);
    w.t_Data_nuo(0).Text("2024-06-15");
    // View mode disables the number frame for the user; the record display
    // changes the box from code, which runs the same Click.
    w.v_Laisva_forma.Value(ui::vbChecked);
    ASSERT_TRUE(record_values(w).Laisvas_numeris_tf);
    log.clear();
    w.v_Laisva_forma.Value(ui::vbUnchecked);
    EXPECT_FALSE(record_values(w).Laisvas_numeris_tf);
    EXPECT_TRUE(not_built().empty());
    const int highest = sql("SELECT MAX(number_main) FROM entries WHERE register_id = $1",
                            {register_id(registration::kGaunami_dokumentai)})
                            .to_long();
    EXPECT_EQ(record_values(w).Iraso_numeris_l, highest + 1);
    EXPECT_FALSE(registration_values().mRezervacija_galioja) << "view mode holds no number";
    EXPECT_TRUE(w.t_Iraso_numeris.effective_visible());
    EXPECT_FALSE(w.t_Laisvas_indeksas.effective_visible());
    EXPECT_EQ(w.z_Registro_numeris.Caption(), "5.");

    // Ticked again by the user in new mode: the free-form box takes the focus.
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_EQ(w.v_Laisva_forma.Value(), ui::vbUnchecked);
    ASSERT_TRUE(user.click(w.v_Laisva_forma));
    EXPECT_TRUE(record_values(w).Laisvas_numeris_tf);
    EXPECT_TRUE(w.t_Laisvas_indeksas.has_focus());
}

// Ticking the sub-number shows Indeksiukas_l (3 gives "3") with its separator, and unticking hides
// it again.
TEST_F(RegistrationWindow, TheSubNumberAndCaseIndexBoxes) {
    frm_reg_Registras& w = open();
    record_values(w).Indeksiukas_l = 3;
    w.v_Indeksiukas.Value(ui::vbChecked);
    EXPECT_TRUE(w.Yra_indeksiukas_tf);
    EXPECT_EQ(w.t_Indeksiukas.Text(), "3");
    EXPECT_TRUE(w.t_Indeksiukas.effective_visible());
    EXPECT_TRUE(w.z_Indeksiuko_skirtukas.effective_visible());
    w.v_Indeksiukas.Value(ui::vbUnchecked);
    EXPECT_FALSE(w.t_Indeksiukas.effective_visible());

    // Ticking the case number shows the combo and selects its first item.
    w.v_Bylos_numeris.Value(ui::vbUnchecked);
    EXPECT_FALSE(w.b_Bylos_numeris.Visible());
    w.b_Bylos_numeris.AddItem("1.1");
    w.b_Bylos_numeris.AddItem("1.2");
    w.v_Bylos_numeris.Value(ui::vbChecked);
    EXPECT_EQ(w.b_Bylos_numeris.ListIndex(), 0);
    EXPECT_TRUE(w.b_Bylos_numeris.Visible());
}

}  // namespace
}  // namespace velmora
