// Focus, Tab and leaving a field choose nothing: a record of every kind holds
// what the clerk typed or picked and the values a new record starts with,
// however often the clerk tabbed through its fields, and an existing record
// tabbed through and saved keeps its row.

#include <functional>
#include <map>

#include "platform/ui/input.h"
#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "store/sql/database.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using Row = std::map<std::string, std::string>;

struct PassingFields : RegistrationWindow {
    PassingFields() { module_values().mDatos_skirtukas = "-"; }

    // Tab pressed round the window's whole tab order, from the first input.
    void tab_round(frm_reg_Registras& w) {
        const auto& order = w.tab_order();
        for (std::size_t i = 0; i < order.size(); ++i) {
            ui::Control* at = w.ActiveControl();
            if (at && ui::input::tab_reaches(*at))
                ASSERT_TRUE(user.key(*at, ui::vbKeyTab)) << at->control_key() << ": " << user.refusal();
            else
                ASSERT_TRUE(ui::input::tab(w, false)) << user.refusal();
        }
    }

    // The entry's columns as texts, without the save's own bookkeeping.
    Row row(std::int32_t id) {
        store::Database db = store::open_database(path);
        store::Statement s = db.prepare("SELECT * FROM entries WHERE id = $1");
        s.bind_all({id});
        Row out;
        if (!s.step()) return out;
        for (int c = 0; c < s.column_count(); ++c) {
            const std::string name = s.column_name(c);
            if (name == "modified_by" || name == "modified_at" || name == "created_at" ||
                name == "reserved_at" || name == "row_version")
                continue;
            const Variant v = s.column(c);
            out[name] = v.is_null() || v.is_empty() ? std::string() : v.to_string();
        }
        return out;
    }
    // Every entry but `left_out`, by ID.
    std::map<std::int32_t, Row> other_rows(std::int32_t left_out) {
        std::map<std::int32_t, Row> out;
        store::Database db = store::open_database(path);
        store::Statement s = db.prepare("SELECT id FROM entries WHERE id <> $1");
        s.bind_all({left_out});
        std::vector<std::int32_t> ids;
        while (s.step()) ids.push_back(static_cast<std::int32_t>(s.column(0).to_long()));
        for (const std::int32_t id : ids) out[id] = row(id);
        return out;
    }
    // The columns that differ from a column's empty value ("" or "0").
    static Row filled(const Row& r) {
        Row out;
        for (const auto& [name, value] : r)
            if (!value.empty() && value != "0") out[name] = value;
        return out;
    }

    std::vector<std::string> new_boxes() {
        std::vector<std::string> out;
        for (std::size_t i = seen; i < user.boxes().size(); ++i) out.push_back(user.boxes()[i].request.text);
        seen = user.boxes().size();
        return out;
    }
    std::size_t seen = 0;

    // The record opened for edit, tabbed through when `tab`, and saved.
    void edit_and_save(frm_reg_Registras& w, std::int32_t id, bool tab) {
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, id))) << user.refusal();
        ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
        ASSERT_TRUE(record_values(w).Redagavimas_tf);
        if (tab) tab_round(w);
        new_boxes();
        save(w);
        EXPECT_FALSE(record_values(w).Redagavimas_tf) << ::testing::PrintToString(new_boxes());
        if (record_values(w).Redagavimas_tf) user.click(w.m_Atsaukti);
    }

    // The listing's row (from 1) of the record `id`.
    static int listed_row(frm_reg_Registras& w, std::int32_t id) {
        auto& items = w.lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i)
            if (items(i).SubItems(w.Rakto_stulpelis_l - 1) == std::to_string(id)) return i;
        ADD_FAILURE() << "record " << id << " is not listed";
        return 1;
    }
};

// Order 1-002 holds no notes: clicking into "Pastabos" and tabbing on while
// the title is edited leaves the notes empty.
TEST_F(PassingFields, AnEmptyListFieldEnteredWhileEditingStaysEmpty) {
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    const std::int32_t order = sql("SELECT id FROM entries WHERE number_main = 2 AND register_id = $1",
                                   {register_id(registration::kVeiklos_isakymai)})
                                   .to_long();
    Row before = row(order);
    ASSERT_EQ(before["pastabos_id"], "0");
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, order))) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl inventorizacijos")) << user.refusal();
    ASSERT_TRUE(user.click(w.b_Pastabos)) << user.refusal();
    EXPECT_EQ(w.b_Pastabos.Text(), "");
    EXPECT_EQ(w.lv_Isklotine.SelectedItem(), nullptr) << "no item of the side list is chosen";
    ASSERT_TRUE(user.key(w.b_Pastabos, ui::vbKeyTab));
    EXPECT_EQ(w.b_Pastabos.Text(), "");
    save(w);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    before["antraste"] = "Dėl inventorizacijos";
    EXPECT_EQ(row(order), before);
}

// The list editor opened from "Pastabos" and closed with "Uždaryti" hands no
// item into the field: a new record and order 1-002 (after 1-003, which holds
// "Skubu", was shown) keep their empty notes, also once saved.
TEST_F(PassingFields, ClosingTheListEditorLeavesTheFieldAsItWas) {
    const auto close_editor = [&](frm_reg_Registras& w) {
        ASSERT_TRUE(user.double_click(w.b_Pastabos)) << user.refusal();
        ui::Form* editor = existing_window("frm_reg_Pagalbines");
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->Visible());
        ASSERT_TRUE(user.click(*editor->find<ui::CommandButton>("m_Uzdaryti"))) << user.refusal();
        EXPECT_EQ(w.b_Pastabos.Text(), "");
        EXPECT_EQ(w.b_Pastabos.ListCount(), 2) << "the list is refilled";
    };
    {
        SCOPED_TRACE("new record");
        frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        close_editor(w);
        ASSERT_TRUE(user.type(w.t_Antraste, "Dėl budėjimo"));
        new_boxes();
        save(w);
        EXPECT_EQ(new_boxes(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
        EXPECT_EQ(row(reserved).at("pastabos_id"), "0");
        release_windows();
    }
    SCOPED_TRACE("order 1-002");
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    const auto order = [&](int number) {
        return static_cast<std::int32_t>(
            sql("SELECT id FROM entries WHERE number_main = $1 AND register_id = $2",
                {number, register_id(registration::kVeiklos_isakymai)})
                .to_long());
    };
    const std::int32_t second = order(2);
    const auto before = other_rows(-1);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, order(3)))) << user.refusal();
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, second))) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    close_editor(w);
    new_boxes();
    save(w);
    EXPECT_FALSE(record_values(w).Redagavimas_tf) << ::testing::PrintToString(new_boxes());
    EXPECT_EQ(other_rows(-1), before);
}

// Kind 7: unticking the two "Nėra" boxes shows the resolution and the people
// with nothing chosen; a resolution is stored only once the clerk picks it.
TEST_F(PassingFields, UntickedNoneBoxesChooseNoResolution) {
    for (const char* picked : {"", "Vykdyti"}) {
        SCOPED_TRACE(picked);
        frm_reg_Registras& w = new_record(registration::kGaunami_dokumentai);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        ASSERT_TRUE(user.type(w.t_Antraste, "Dėl tvarkos"));
        ASSERT_TRUE(user.click(w.v_Nera(7))) << user.refusal();
        ASSERT_TRUE(user.click(w.v_Nera(0))) << user.refusal();
        EXPECT_TRUE(w.b_Rezoliucija.Visible());
        EXPECT_EQ(w.b_Rezoliucija.Text(), "");
        if (*picked) ASSERT_TRUE(user.choose(w.b_Rezoliucija, picked)) << user.refusal();
        new_boxes();
        save(w);
        EXPECT_EQ(new_boxes(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
        EXPECT_EQ(row(reserved).at("priedo_id"), *picked ? std::to_string(item(7, picked)) : "0");
        release_windows();
    }
}

// A box ticked and unticked again while a record is edited changes nothing:
// an incoming letter's resolution under "Nėra", an outgoing letter's
// recipient company under "Darbuotojas". What the tick hid is the edited
// record's only: a new record after it starts with none.
TEST_F(PassingFields, ABoxTickedAndUntickedAgainKeepsWhatItHid) {
    struct Case {
        std::int32_t kind;
        ui::CheckBox& (*box)(frm_reg_Registras&);
        ui::ComboBox& (*field)(frm_reg_Registras&);
        const char* column;
    };
    const Case cases[] = {
        {registration::kGaunami_dokumentai, [](frm_reg_Registras& w) -> ui::CheckBox& { return w.v_Nera(7); },
         [](frm_reg_Registras& w) -> ui::ComboBox& { return w.b_Rezoliucija; }, "priedo_id"},
        {registration::kSiunciami_dokumentai,
         [](frm_reg_Registras& w) -> ui::CheckBox& { return w.v_Darbuotojas; },
         [](frm_reg_Registras& w) -> ui::ComboBox& { return w.b_Imone(8); }, "gavejo_id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        frm_reg_Registras& w = new_record(c.kind);
        const std::int32_t id = registration_values().mRezervuotas_ID;
        ASSERT_TRUE(user.type(w.t_Antraste, "Dėl tvarkos"));
        if (c.box(w).Value() == ui::vbChecked) ASSERT_TRUE(user.click(c.box(w))) << user.refusal();
        ASSERT_GT(c.field(w).ListCount(), 0);
        const std::string chosen = c.field(w).List(0);
        ASSERT_TRUE(user.choose(c.field(w), chosen)) << user.refusal();
        save(w);
        const Row saved = row(id);
        ASSERT_NE(saved.at(c.column), "0");
        ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();  // new mode left

        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, id))) << user.refusal();
        ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
        ASSERT_TRUE(user.click(c.box(w))) << user.refusal();
        ASSERT_TRUE(user.click(c.box(w))) << user.refusal();
        EXPECT_EQ(c.field(w).Text(), chosen);
        new_boxes();
        save(w);
        EXPECT_FALSE(record_values(w).Redagavimas_tf) << ::testing::PrintToString(new_boxes());
        EXPECT_EQ(row(id), saved);

        ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
        if (c.box(w).Value() == ui::vbChecked) ASSERT_TRUE(user.click(c.box(w))) << user.refusal();
        ASSERT_TRUE(user.click(c.box(w))) << user.refusal();
        ASSERT_TRUE(user.click(c.box(w))) << user.refusal();
        EXPECT_EQ(c.field(w).Text(), "") << "a new record starts with none";
        release_windows();
    }
}

// Kind 40: an end typed before the start, or a start after the end, stays as
// typed; the clerk is told at once and the save refuses it until mended.
TEST_F(PassingFields, AnIncapacityEndingBeforeItStartsIsRefused) {
    const char* kBox = "Nedarbingumo pabaigos data ankstesnė už pradžios datą";
    for (const bool end_last : {true, false}) {
        SCOPED_TRACE(end_last ? "end typed last" : "start typed last");
        frm_reg_Registras& w = new_record(registration::kNedarbingumo_isakymai);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        ASSERT_TRUE(user.type(w.t_Numeris(40), "AB 123"));
        ASSERT_TRUE(user.type(w.b_Darbuotojas(0), "Ona Onaitė"));
        new_boxes();
        ui::TextBox& first = end_last ? w.t_Data_nuo(40) : w.t_Data_iki(40);
        ui::TextBox& second = end_last ? w.t_Data_iki(40) : w.t_Data_nuo(40);
        ASSERT_TRUE(user.type(first, end_last ? "2024-06-10\t" : "2024-06-05\t"));
        ASSERT_TRUE(user.type(second, end_last ? "2024-06-05\t" : "2024-06-10\t"));
        EXPECT_EQ(new_boxes(), std::vector<std::string>{kBox});
        EXPECT_EQ(w.t_Data_nuo(40).Text(), "2024-06-10");
        EXPECT_EQ(w.t_Data_iki(40).Text(), "2024-06-05");
        save(w);  // leaving the date may tell it once more
        EXPECT_THAT(new_boxes(),
                    ::testing::AllOf(::testing::Not(::testing::IsEmpty()), ::testing::Each(kBox)));
        EXPECT_EQ(row(reserved).at("state"), "0") << "still only reserved";

        ASSERT_TRUE(user.type(w.t_Data_iki(40), "2024-06-20\t"));
        save(w);
        EXPECT_EQ(new_boxes(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
        EXPECT_EQ(row(reserved).at("data_nuo"), "2024-06-10");
        EXPECT_EQ(row(reserved).at("data_iki"), "2024-06-20");
        release_windows();
    }
}

// Kinds 2 and 3: a record just saved, opened for edit and saved as it
// stands, keeps its row, the notes' group mark included.
TEST_F(PassingFields, AnUnchangedEditOfANewRecordChangesNoRow) {
    for (const std::int32_t kind :
         {registration::kAtsakingu_asmenu_isakymai, registration::kKomandiruociu_isakymai}) {
        SCOPED_TRACE(kind);
        frm_reg_Registras& w = new_record(kind);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        ASSERT_TRUE(user.type(w.t_Antraste, "Dėl tvarkos"));
        save(w);
        ASSERT_EQ(new_boxes(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
        ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();  // leaves new mode
        const Row saved = row(reserved);
        const auto others = other_rows(reserved);
        edit_and_save(w, reserved, false);
        EXPECT_EQ(row(reserved), saved);
        EXPECT_EQ(other_rows(reserved), others);
        release_windows();
    }
}

// Kind 40: clicking into the substitute picks nobody, and two names typed
// by keys are the two people; a typed name that is no employee is refused.
TEST_F(PassingFields, IncapacityPeopleAreWhatWasTypedOrPicked) {
    struct Case {
        const char* what;
        const char* substitute;  // typed; nullptr: only clicked into
        std::vector<std::string> boxes;
        const char* stored;  // the substitute's first name, "" nobody
    };
    const Case cases[] = {
        {"clicked into", nullptr, {"Naujas įrašas užregistruotas"}, ""},
        {"typed", "Jonas Jonaitis", {"Naujas įrašas užregistruotas"}, "Jonas"},
        {"the same person", "Ona Onaitė", {"Nedarbingas ir pavaduojantis tas pats asmuo !!!"}, nullptr},
        {"no employee", "Petras Nėra", {"Nepasirinktas darbuotojas !!!"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frm_reg_Registras& w = new_record(registration::kNedarbingumo_isakymai);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        ASSERT_TRUE(user.type(w.t_Numeris(40), "AB 123"));
        ASSERT_TRUE(user.type(w.b_Darbuotojas(0), "Ona Onaitė"));
        EXPECT_EQ(w.b_Darbuotojas(0).Text(), "Ona Onaitė") << "the keys reach the field";
        ASSERT_TRUE(user.type(w.t_Data_nuo(40), "2024-06-10"));
        ASSERT_TRUE(user.type(w.t_Data_iki(40), "2024-06-20"));
        if (c.substitute) {
            ASSERT_TRUE(user.type(w.b_Darbuotojas(1), c.substitute));
        } else {
            ASSERT_TRUE(user.click(w.b_Darbuotojas(1)));
            EXPECT_EQ(w.b_Darbuotojas(1).Text(), "");
        }
        ASSERT_TRUE(user.key(*w.ActiveControl(), ui::vbKeyTab));
        new_boxes();
        save(w);
        EXPECT_EQ(new_boxes(), c.boxes);
        const Row r = row(reserved);
        if (c.stored) {
            EXPECT_EQ(r.at("antrastes_id"), std::to_string(employee("Ona")));
            EXPECT_EQ(r.at("priedo_id"), *c.stored ? std::to_string(employee(c.stored)) : "0");
        } else {
            EXPECT_EQ(r.at("state"), "0") << "still only reserved";
            EXPECT_EQ(r.at("antrastes_id"), "0");
        }
        release_windows();
    }
}

// Kind 8: the form cleared after a letter to an employee offers no recipient,
// and the next letter is registered to none.
TEST_F(PassingFields, AfterALetterToAnEmployeeTheNextHasNoRecipient) {
    frm_reg_Registras& w = new_record(registration::kSiunciami_dokumentai);
    const std::int32_t first = registration_values().mRezervuotas_ID;
    ASSERT_TRUE(user.click(w.v_Darbuotojas)) << user.refusal();
    ASSERT_TRUE(user.click(w.b_Imone(8))) << user.refusal();
    ASSERT_TRUE(user.choose_row(w.lv_Isklotine, "Jonas Jonaitis")) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl komandiruotės"));
    save(w);
    ASSERT_EQ(new_boxes(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
    EXPECT_EQ(row(first).at("gavejo_id"), std::to_string(employee("Jonas")));

    ASSERT_TRUE(record_values(w).Naujas_irasas_tf) << "the next letter waits";
    const std::int32_t next = registration_values().mRezervuotas_ID;
    ASSERT_NE(next, first);
    EXPECT_EQ(w.b_Imone(8).Text(), "");
    EXPECT_EQ(w.v_Darbuotojas.Value(), ui::vbUnchecked);
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl sąskaitos"));
    tab_round(w);
    save(w);
    ASSERT_EQ(new_boxes(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
    const Row r = row(next);
    EXPECT_EQ(r.at("gavejo_id"), "0");
    EXPECT_EQ(r.at("gavejas_darbuotojas"), "0");
    EXPECT_EQ(r.at("antraste"), "Dėl sąskaitos");
}

// Filter mode: a person box unticked shows nobody as its criterion until a
// person is picked, and the search finds what the screen says.
TEST_F(PassingFields, AFilterPersonShownIsThePersonSearched) {
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click(w.v_Filtras));
    for (int box : {10, 11}) {
        SCOPED_TRACE(box);
        ASSERT_TRUE(user.click(w.v_Viskas(box))) << user.refusal();
        EXPECT_EQ(w.lv_Isklotine.SelectedItem(), nullptr) << "no name stands as the criterion";
        EXPECT_EQ(w.b_Darbuotojas(box == 10 ? 0 : 1).Text(), "");
        EXPECT_EQ((box == 10 ? w.m_Rengejas(1) : w.m_Gavejas).Caption(), "");
        ASSERT_TRUE(user.click(w.m_Paieska)) << user.refusal();
        EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 3) << "nobody picked: every order";
        ASSERT_TRUE(user.click(w.v_Viskas(box))) << user.refusal();
    }
    // Ona is a recipient of orders 1 and 2 only.
    ASSERT_TRUE(user.click(w.v_Viskas(11))) << user.refusal();
    ASSERT_TRUE(user.choose_row(w.lv_Isklotine, "Ona Onaitė")) << user.refusal();
    ASSERT_NE(w.lv_Isklotine.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Isklotine.SelectedItem()->Text(), "Ona Onaitė");
    ASSERT_TRUE(user.click(w.m_Paieska)) << user.refusal();
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 2);
}

// Kind 10: a term box passed through stays empty and the save refuses it,
// as it refuses a term box never entered; nothing of the record is written.
TEST_F(PassingFields, AnEmptyTermIsRefusedWhicheverWayTheClerkWent) {
    for (const bool entered : {true, false}) {
        SCOPED_TRACE(entered ? "passed through" : "never entered");
        frm_reg_Registras& w = new_record(registration::kIgaliojimai);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        ASSERT_TRUE(user.click(w.m_Igaliotas)) << user.refusal();
        ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 1)) << user.refusal();
        ASSERT_TRUE(user.type(w.b_Antraste, "Atstovauti teisme"));
        if (entered) {
            ASSERT_TRUE(user.click(w.t_Data_iki(10))) << user.refusal();
            ASSERT_TRUE(user.key(w.t_Data_iki(10), ui::vbKeyTab));
            ASSERT_TRUE(user.click(w.t_Data_iki(10))) << user.refusal();
            ASSERT_TRUE(user.key(w.t_Data_iki(10), ui::vbKeyReturn));
            EXPECT_EQ(w.t_Data_iki(10).Text(), "") << "no term is made up";
        }
        new_boxes();
        save(w);
        EXPECT_EQ(new_boxes(), std::vector<std::string>{"Tuščias arba klaidingas datos laukelis !!!"});
        EXPECT_EQ(row(reserved).at("state"), "0") << "still only reserved";
        EXPECT_EQ(row(reserved).at("prasymo_data"), "");
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
        release_windows();
    }
}

// What a clerk enters into a new record of a kind, by keys and clicks alone,
// and the columns the save leaves filled besides the number, the date and
// the bookkeeping.
struct Minimum {
    std::int32_t kind;
    std::function<void(PassingFields&, frm_reg_Registras&)> enter;
    std::function<Row(PassingFields&)> stored;
};

void type(PassingFields& t, ui::Control& c, const char* text) {
    ASSERT_TRUE(t.user.type(c, text)) << c.control_key() << ": " << t.user.refusal();
}
// A person ticked in the side list that the picker `button` fills.
void pick(PassingFields& t, frm_reg_Registras& w, ui::Control& button, const char* name) {
    ASSERT_TRUE(t.user.click(button)) << t.user.refusal();
    auto& rows = w.lv_Isklotine.ListItems();
    for (int i = 1; i <= rows.Count(); ++i)
        if (rows(i).Text() == name) {
            ASSERT_TRUE(t.user.tick_row(w.lv_Isklotine, i)) << t.user.refusal();
            return;
        }
    ADD_FAILURE() << name << " is not offered";
}
void title(PassingFields& t, frm_reg_Registras& w) {
    type(t, w.t_Antraste, "Dėl tvarkos");
}

const std::vector<Minimum>& minimums() {
    static const std::vector<Minimum> table = {
        {registration::kVeiklos_isakymai, title,
         [](PassingFields&) {
             return Row{{"antraste", "Dėl tvarkos"}, {"tik_vardas", "$$"}};
         }},
        {registration::kAtsakingu_asmenu_isakymai, title,
         [](PassingFields&) {
             return Row{{"antraste", "Dėl tvarkos"}, {"laisvas_irasas", "-"}, {"tik_vardas", "$$"}};
         }},
        {registration::kKomandiruociu_isakymai, title,
         [](PassingFields&) {
             return Row{{"antraste", "Dėl tvarkos"}, {"laisvas_irasas", "-"}, {"tik_vardas", "$$"}};
         }},
        {registration::kAtostogu_isakymai,
         [](PassingFields& t, frm_reg_Registras& w) {
             pick(t, w, w.v_Atostogaujantis, "Ona Onaitė");
             type(t, w.t_Data(4), "2024-06-10");
             type(t, w.t_Data_nuo(4), "2024-07-01");
             type(t, w.t_Data_iki(4), "2024-07-05");
         },
         // The vacation type a new order starts with and Ona's position, as
         // the demo's order of Ona holds them.
         [](PassingFields& t) {
             const std::int32_t order = t.register_id(registration::kAtostogu_isakymai);
             return Row{
                 {"nedarbingumo_numeris", std::to_string(t.employee("Ona"))},
                 {"rengejo_id",
                  t.sql("SELECT rengejo_id FROM entries WHERE register_id = $1 AND number_main = 1", {order})
                      .to_string()},
                 {"laisvas_irasas",
                  t.sql("SELECT laisvas_irasas FROM entries WHERE register_id = $1 AND number_main = 1",
                        {order})
                      .to_string()}};
         }},
        {registration::kGaunami_dokumentai, title,
         [](PassingFields&) {
             return Row{{"antraste", "Dėl tvarkos"}, {"prasymo_data", "2024-06-15"}};
         }},
        {registration::kSiunciami_dokumentai, title,
         [](PassingFields&) {
             return Row{{"antraste", "Dėl tvarkos"}, {"laisvas_irasas2", ":"}};
         }},
        {registration::kIgaliojimai,
         [](PassingFields& t, frm_reg_Registras& w) {
             pick(t, w, w.m_Igaliotas, "Jonas Jonaitis");
             type(t, w.b_Antraste, "Atstovauti teisme");
             type(t, w.t_Data_iki(10), "2024-12-31");
         },
         [](PassingFields& t) {
             return Row{
                 {"nedarbingumo_numeris", std::to_string(t.employee("Jonas"))},
                 {"antrastes_id", std::to_string(t.item(1, "Atstovauti teisme", registration::kIgaliojimai))},
                 {"prasymo_data", "2024-12-31"}};
         }},
        {registration::kTiekimo_sutartys,
         [](PassingFields& t, frm_reg_Registras& w) {
             type(t, w.b_Antraste, "Biuro prekių tiekimas");
             type(t, w.t_Data_iki(32), "2025-01-31");
         },
         [](PassingFields& t) {
             return Row{{"antrastes_id",
                         std::to_string(t.item(1, "Biuro prekių tiekimas", registration::kTiekimo_sutartys))},
                        {"nedarbingumo_numeris", "2025-01-31"},
                        {"rengejo_id", "1"},  // the contract's running number
                        {"supply_flag", "1"}};
         }},
        {registration::kAkcininku_protokolai, title,
         [](PassingFields&) {
             return Row{{"antraste", "Dėl tvarkos"}};
         }},
        {registration::kAutomobiliu_naudojimas,
         [](PassingFields& t, frm_reg_Registras& w) {
             type(t, w.b_Marke, "Toyota");
             type(t, w.t_Registracijos_numeris, "ABC 123");
             pick(t, w, w.m_Darbuotojas(39), "Jonas Jonaitis");
         },
         // The user picked is the car's owner too, while nobody else is named.
         [](PassingFields& t) {
             return Row{{"antrastes_id", std::to_string(t.item(10, "Toyota"))},
                        {"nedarbingumo_numeris", "ABC 123"},
                        {"laisvas_irasas", "Jonas Jonaitis"},
                        {"laisvas_irasas2", std::to_string(t.employee("Jonas"))}};
         }},
        {registration::kNedarbingumo_isakymai,
         [](PassingFields& t, frm_reg_Registras& w) {
             type(t, w.t_Numeris(40), "AB 123");
             type(t, w.b_Darbuotojas(0), "Ona Onaitė");
             type(t, w.t_Data_nuo(40), "2024-06-10");
             type(t, w.t_Data_iki(40), "2024-06-20");
         },
         [](PassingFields& t) {
             return Row{{"nedarbingumo_numeris", "AB 123"},
                        {"antrastes_id", std::to_string(t.employee("Ona"))},
                        {"data_nuo", "2024-06-10"},
                        {"data_iki", "2024-06-20"}};
         }},
        {registration::kKadru_isakymai, title,
         [](PassingFields&) {
             return Row{{"antraste", "Dėl tvarkos"}, {"tik_vardas", "$$"}};
         }},
        {registration::kDarbo_sutartys,
         [](PassingFields& t, frm_reg_Registras& w) {
             type(t, w.b_Darbuotojas(2), "Tomas Žukauskas");
             type(t, w.b_Pastabos, "Terminuota darbo sutartis");
         },
         [](PassingFields& t) {
             return Row{{"pastabos_id", std::to_string(t.employee("Tomas"))},
                        {"antrastes_id", std::to_string(t.item(31, "Terminuota darbo sutartis"))}};
         }},
    };
    return table;
}

// The number, the registration date and the bookkeeping: the save's own.
Row chosen_by_clerk(Row r) {
    for (const char* own :
         {"id", "company_id", "register_id", "state", "registration_date", "number_text", "number_year",
          "number_main", "number_sub", "number_flags", "reserved_by", "created_by"})
        r.erase(own);
    return PassingFields::filled(r);
}

TEST_F(PassingFields, ANewRecordOfEveryKindHoldsOnlyWhatTheClerkEntered) {
    for (const Minimum& k : minimums()) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        frm_reg_Registras& w = new_record(k.kind);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        const auto others = other_rows(reserved);
        tab_round(w);
        k.enter(*this, w);
        tab_round(w);
        new_boxes();
        save(w);
        EXPECT_EQ(new_boxes(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
        for (const auto& [id, other] : other_rows(reserved)) {
            if (others.count(id))
                EXPECT_EQ(other, others.at(id)) << "entry " << id << " changed";
            else
                EXPECT_EQ(other.at("state"), "0")
                    << "entry " << id << " is no reservation of the next record";
        }
        const Row r = row(reserved);
        EXPECT_EQ(r.at("state"), "1");
        EXPECT_EQ(chosen_by_clerk(r), k.stored(*this));
        release_windows();
    }
}

// Every record of every kind, the demo's and one just entered, opened for
// edit, tabbed through and saved: its row is what a save without the tabbing
// writes, and its number and date stay as they were.
TEST_F(PassingFields, ARecordOfEveryKindTabbedThroughInEditKeepsItsRow) {
    for (const Minimum& k : minimums()) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        frm_reg_Registras& w = new_record(k.kind);
        k.enter(*this, w);
        save(w);
        ASSERT_TRUE(user.click(w.m_Atsaukti)) << user.refusal();
        ASSERT_FALSE(record_values(w).Naujas_irasas_tf);
        const int listed = w.lv_Sarasas.ListItems().Count();
        ASSERT_GE(listed, 1);
        for (int i = 1; i <= listed; ++i) {
            const std::string key = w.lv_Sarasas.ListItems()(i).SubItems(w.Rakto_stulpelis_l - 1);
            SCOPED_TRACE("record " + key);
            const std::int32_t id = std::stoi(key);
            const Row before = row(id);
            edit_and_save(w, id, false);
            const Row saved = row(id);
            edit_and_save(w, id, true);
            EXPECT_EQ(row(id), saved) << "the tabbing changed the row";
            for (const char* column : {"number_text", "number_main", "number_sub", "registration_date"})
                EXPECT_EQ(saved.at(column), before.at(column)) << column;
        }
        release_windows();
    }
}

// People who left: another client switched Rūta off and deleted Tomas, the
// recipients of order 1-003 and, with Ona, of 1-001. Rūta is still named on
// her records; Tomas no list names, so the clerk cannot have taken him off.
// An edit of the title keeps both on the record (and shows no marker in
// Tomas's stead), and a recipient ticked on 1-001 joins them.
TEST_F(PassingFields, PeopleWhoLeftStayOnTheRecordsThatNameThem) {
    const std::int32_t ruta = employee("Rūta"), tomas = employee("Tomas");
    const std::int32_t ona = employee("Ona"), jonas = employee("Jonas");
    execute("UPDATE employees SET active = 0 WHERE id = $1", {ruta});
    execute("DELETE FROM employees WHERE id = $1", {tomas});
    const auto order = [&](int number) {
        return static_cast<std::int32_t>(
            sql("SELECT id FROM entries WHERE number_main = $1 AND register_id = $2",
                {number, register_id(registration::kVeiklos_isakymai)})
                .to_long());
    };
    const auto list = [](std::vector<std::int32_t> ids) {
        std::string out;
        for (const std::int32_t id : ids) out += (out.empty() ? "" : ", ") + std::to_string(id);
        return out;
    };
    const std::map<std::int32_t, Row> others = other_rows(order(3));

    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    Row third = row(order(3));
    ASSERT_EQ(third["laisvas_irasas"], list({ruta, tomas}));
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, order(3)))) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    EXPECT_EQ(w.m_Gavejas.Caption(), "Rūta Petraitienė") << "a former employee is named";
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl atsakingų asmenų paskyrimo (pakeista)"));
    new_boxes();
    save(w);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    third["antraste"] = "Dėl atsakingų asmenų paskyrimo (pakeista)";
    EXPECT_EQ(row(order(3)), third);
    EXPECT_EQ(other_rows(order(3)), others);

    Row first = row(order(1));
    ASSERT_EQ(first["laisvas_irasas"], list({ona, ruta}));
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, order(1)))) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    EXPECT_THAT(w.m_Gavejas.Caption(), ::testing::StartsWith("Ona Onaitė")) << "and Rūta after her";
    ASSERT_TRUE(user.click(w.m_Gavejas)) << user.refusal();
    int jonas_row = 0;
    for (int i = 1; i <= w.lv_Isklotine.ListItems().Count(); ++i)
        if (w.lv_Isklotine.ListItems()(i).Text() == "Jonas Jonaitis") jonas_row = i;
    ASSERT_GT(jonas_row, 0);
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, jonas_row)) << user.refusal();
    save(w);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    first["laisvas_irasas"] = list({jonas, ona, ruta});  // in the picker's order, Rūta listed there
    EXPECT_EQ(row(order(1)), first);
}

// Kind 7: the letter's only responsible person left; the window still names
// her, and an edit of the title keeps her on the letter.
TEST_F(PassingFields, AResponsiblePersonWhoLeftStaysOnTheLetter) {
    const std::int32_t ona = employee("Ona");
    execute("UPDATE employees SET active = 0 WHERE id = $1", {ona});
    const auto letter = static_cast<std::int32_t>(
        sql("SELECT id FROM entries WHERE register_id = $1", {register_id(registration::kGaunami_dokumentai)})
            .to_long());
    const std::map<std::int32_t, Row> others = other_rows(letter);
    Row before = row(letter);
    ASSERT_EQ(before["laisvas_irasas2"], std::to_string(ona));

    frm_reg_Registras& w = open();
    switch_to(registration::kGaunami_dokumentai);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, letter))) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    EXPECT_EQ(w.v_Nera(0).Value(), ui::vbUnchecked) << "she is named";
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl metinių deklaracijų"));
    new_boxes();
    save(w);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    before["antraste"] = "Dėl metinių deklaracijų";
    EXPECT_EQ(row(letter), before);
    EXPECT_EQ(other_rows(letter), others);
}

// Kind 7: a letter's responsible people as an import leaves them: names that
// no employee has (kept after the names column's prefix, the picker showing
// them and disabled), or employees it recognised (their IDs, and the prefix
// alone). Edited and saved, the letter keeps both; shown again from the
// store, it names the same people; and a new letter that copies its fields
// from it names them too.
TEST_F(PassingFields, ImportedResponsiblePeopleStayOnTheLetterThroughAnEdit) {
    const std::string ona = std::to_string(employee("Ona"));
    struct Case {
        const char* names;
        std::string ids;
        const char* shown;
    };
    const Case cases[] = {{"$$$$Kitas Žmogus, Niekas Nežinomas", "", "Kitas Žmogus, Niekas Nežinomas"},
                          {"$$$$", ona, "Ona Onaitė"}};
    const auto letter = static_cast<std::int32_t>(
        sql("SELECT id FROM entries WHERE register_id = $1", {register_id(registration::kGaunami_dokumentai)})
            .to_long());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        execute("UPDATE entries SET tik_vardas = $1, laisvas_irasas2 = $2, laisvas_irasas = '' WHERE id = $3",
                {c.names, c.ids, letter});
        const auto others = other_rows(letter);
        Row before = row(letter);
        {
            frm_reg_Registras& w = open();
            switch_to(registration::kGaunami_dokumentai);
            ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, letter))) << user.refusal();
            ASSERT_EQ(w.m_Pastabos.Caption(), c.shown);
            ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
            ASSERT_TRUE(user.type(w.t_Antraste, "Dėl deklaracijų"));
            new_boxes();
            save(w);
            EXPECT_EQ(new_boxes(), std::vector<std::string>{});
            release_windows();
        }
        before["antraste"] = "Dėl deklaracijų";
        before["laisvas_irasas"] = c.shown;  // the names as the picker shows them, for the search
        EXPECT_EQ(row(letter), before);
        EXPECT_EQ(other_rows(letter), others);

        frm_reg_Registras& w = open();
        switch_to(registration::kGaunami_dokumentai);
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, letter))) << user.refusal();
        EXPECT_EQ(w.m_Pastabos.Caption(), c.shown) << "shown again";
        ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, letter))) << user.refusal();
        EXPECT_EQ(w.m_Pastabos.Caption(), c.shown) << "the copy names them";
        save(w);
        EXPECT_EQ(new_boxes(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
        release_windows();
        frm_reg_Registras& again = open();
        switch_to(registration::kGaunami_dokumentai);
        ASSERT_TRUE(user.choose_row(again.lv_Sarasas, listed_row(again, reserved))) << user.refusal();
        EXPECT_EQ(again.m_Pastabos.Caption(), c.shown) << "the new letter shown from the store";
        release_windows();
        execute("DELETE FROM entries WHERE id = $1", {reserved});
    }
}

// Kind 7: a letter without responsible people, listed above one that names
// Ona Onaitė, opened for edit by keys: unticking "Nėra" offers nobody, and
// the letter saved as it stands keeps its row.
TEST_F(PassingFields, UntickingNoneOnALetterWithoutPeopleNamesNobody) {
    {
        frm_reg_Registras& w = new_record(registration::kGaunami_dokumentai);
        ASSERT_TRUE(user.type(w.t_Antraste, "Dėl tvarkos"));
        save(w);
        release_windows();
    }
    const auto letter = static_cast<std::int32_t>(sql("SELECT MAX(id) FROM entries WHERE register_id = $1",
                                                      {register_id(registration::kGaunami_dokumentai)})
                                                      .to_long());
    const Row before = row(letter);
    ASSERT_EQ(before.at("laisvas_irasas2"), "");
    const auto others = other_rows(letter);

    frm_reg_Registras& w = open();
    switch_to(registration::kGaunami_dokumentai);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, letter))) << user.refusal();
    ASSERT_TRUE(user.key(w.m_Redaguoti, ui::vbKeySpace)) << user.refusal();
    ASSERT_TRUE(record_values(w).Redagavimas_tf);
    ASSERT_EQ(w.v_Nera(0).Value(), ui::vbChecked);
    ASSERT_TRUE(user.key(w.v_Nera(0), ui::vbKeySpace)) << user.refusal();
    EXPECT_EQ(w.v_Nera(0).Value(), ui::vbUnchecked);
    EXPECT_EQ(w.m_Pastabos.Caption(), "");
    for (int i = 1; i <= w.lv_Isklotine.ListItems().Count(); ++i)
        EXPECT_FALSE(w.lv_Isklotine.ListItems()(i).Checked()) << w.lv_Isklotine.ListItems()(i).Text();
    new_boxes();
    ASSERT_TRUE(user.key(w.m_Issaugoti, ui::vbKeySpace)) << user.refusal();
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    EXPECT_EQ(row(letter), before);
    EXPECT_EQ(other_rows(letter), others);
}

// Kind 4: the order's only vacationer left. The window still names her as
// the vacationer (the template takes that caption into the order), and the
// order saved as it stands keeps its row.
TEST_F(PassingFields, AnOrderWhoseVacationerLeftStillNamesHer) {
    const std::int32_t ona = employee("Ona");
    execute("UPDATE employees SET active = 0 WHERE id = $1", {ona});
    const auto order = static_cast<std::int32_t>(
        sql("SELECT id FROM entries WHERE register_id = $1", {register_id(registration::kAtostogu_isakymai)})
            .to_long());
    const std::map<std::int32_t, Row> others = other_rows(order);
    const Row before = row(order);
    ASSERT_EQ(before.at("laisvas_irasas"), std::to_string(ona));

    frm_reg_Registras& w = open();
    switch_to(registration::kAtostogu_isakymai);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed_row(w, order))) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    EXPECT_THAT(w.z_Atostogaujantis.Caption(), ::testing::HasSubstr("Ona Onaitė"));
    new_boxes();
    save(w);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    EXPECT_EQ(row(order), before);
    EXPECT_EQ(other_rows(order), others);
}

}  // namespace
}  // namespace velmora
