// The records of the further register kinds on the demo database: typed,
// checked, saved into their entry, listed again and shown back.

#include <algorithm>
#include <functional>

#include "platform/text/text.h"
#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// Fixture for the register kinds below. Its constructor sets module_values().mDatos_skirtukas to
// "-" before any window opens, which matches the hyphenated dates that every case here types and
// expects back.
struct RecordKinds : RegistrationWindow {
    RecordKinds() { module_values().mDatos_skirtukas = "-"; }

    // Returns the message box texts shown since the previous call, in order, and drops any text
    // that begins with "Ignoruoti". Calling it and discarding the result, as some tests do, just
    // moves the starting point forward.
    std::vector<std::string> box_texts() {
        std::vector<std::string> out;
        // Starts at `seen`, so a box already returned by an earlier call is never returned again.
        for (std::size_t i = seen; i < user.boxes().size(); ++i)
            if (user.boxes()[i].request.text.rfind("Ignoruoti", 0) != 0)
                out.push_back(user.boxes()[i].request.text);
        // Moves the mark past every box seen so far, including the skipped ones.
        seen = user.boxes().size();
        return out;
    }
    // Index of the first box in user.boxes() that no call has returned yet. It starts at 0 for
    // each test, because each test gets a new fixture.
    std::size_t seen = 0;
    // Reads one column of the `entries` row with the given id. The id travels as the $1 parameter,
    // but `name` is pasted into the SQL text, so it must be a plain column name.
    Variant column(std::int32_t id, const std::string& name) {
        return sql("SELECT " + name + " FROM entries WHERE id = $1", {id});
    }
    // Leaves new mode, lists the year again and shows the record `id`.
    void show(frm_reg_Registras& w, std::int32_t id) {
        // A window still in new mode is first taken out of it by clicking v_Nauja. Otherwise the
        // later row choice would copy the row into the new record instead of showing it, as the
        // copy tests at the end show.
        if (record_values(w).Naujas_irasas_tf) user.click(w.v_Nauja);
        // Reads the year's records again so that a record saved a moment ago is among the list
        // items.
        w.Metu_irasu_skaitymas();
        auto& items = w.lv_Sarasas.ListItems();
        // List items are 1-based; the record id sits in the subitem at Rakto_stulpelis_l - 1.
        for (int i = 1; i <= items.Count(); ++i)
            if (items.Item(i).SubItems(w.Rakto_stulpelis_l - 1) == std::to_string(id)) {
                user.choose_row(w.lv_Sarasas, i);
                // true forces the display even when this record is already the one shown, so the
                // controls are refilled from the buffer rather than left as typed.
                w.Iraso_rodymas(true);
                return;
            }
        // ADD_FAILURE does not stop the test, so the checks that follow then fail on whatever the
        // window still shows.
        ADD_FAILURE() << "record " << id << " is not listed";
    }
};

// A record of each kind: what is typed, the entry's columns the save leaves,
// and the controls that show it back once listed again.
struct RoundTrip {
    // One of the registration kind numbers; round_trip() looks an entry up by it.
    std::int32_t kind;
    // Fills the controls and the picker values of a freshly opened new record so that every check
    // passes.
    std::function<void(RecordKinds&, frm_reg_Registras&)> type;
    // Column name and expected text pairs. This is a function rather than a fixed table because
    // the ids come from employee() and item(), and it runs only after the save, so a list item
    // that the save itself adds is found.
    std::function<std::vector<std::pair<std::string, std::string>>(RecordKinds&)> stored;
    // Control key as control_by_key() takes it, together with the text text_of() must read from
    // that control after the record is listed again.
    std::vector<std::pair<const char*, const char*>> shown;
};

std::string id_text(std::int32_t id) {
    return std::to_string(id);
}

// Built once, on the first call, and shared by every test. Two entries have kind
// kSiunciami_dokumentai, so round_trip() for that kind always returns the first one, the company
// recipient.
const std::vector<RoundTrip>& round_trips() {
    using Stored = std::vector<std::pair<std::string, std::string>>;
    static const std::vector<RoundTrip> table = {
        {registration::kGaunami_dokumentai,
         [](RecordKinds& t, frm_reg_Registras& w) {
             w.b_Imone(7).Text("Valstybinė mokesčių inspekcija");
             w.t_Data(7).Text("2024-06-01");
             w.t_Numeris(7).Text("R-1");
             w.t_Antraste.Text("Dėl deklaracijos");
             // Unchecked, so the resolution typed on the next line is saved and expected back in
             // priedo_id.
             w.v_Nera(7).Value(ui::vbUnchecked);
             w.b_Rezoliucija.Text("Vykdyti");
             w.v_Nera(0).Value(ui::vbUnchecked);  // starts the picker of the responsible persons
             // The picker's result is set directly, in the same form for Pasirinkimas and
             // Asmenys_2, rather than by ticking rows.
             entry_values(w).Pasirinkimas = {{"Rūta Petraitienė", id_text(t.employee("Rūta"))}};
             entry_values(w).Asmenys_2 = entry_values(w).Pasirinkimas;
         },
         [](RecordKinds& t) {
             // The responsible person comes back as the bare employee id in laisvas_irasas2. The
             // company and the resolution come back as ids of their list items.
             return Stored{{"rengejo_id", id_text(t.item(25, "Valstybinė mokesčių inspekcija"))},
                           {"prasymo_data", "2024-06-01"},
                           {"nedarbingumo_numeris", "R-1"},
                           {"antraste", "Dėl deklaracijos"},
                           {"priedo_id", id_text(t.item(7, "Vykdyti"))},
                           {"laisvas_irasas2", id_text(t.employee("Rūta"))}};
         },
         {{"b_Imone(7)", "Valstybinė mokesčių inspekcija"},
          {"t_Data(7)", "2024-06-01"},
          {"t_Numeris(7)", "R-1"},
          {"t_Antraste", "Dėl deklaracijos"},
          {"b_Rezoliucija", "Vykdyti"}}},
        {registration::kSiunciami_dokumentai,
         [](RecordKinds& t, frm_reg_Registras& w) {
             w.b_Imone(8).Text("UAB „Biuro sprendimai“");
             w.t_Antraste.Text("Dėl sutarties");
             entry_values(w).Asmenys_1 = {{"Ona Onaitė", id_text(t.employee("Ona"))}};
             // The sending method is given as a name and item id pair; after the save,
             // nedarbingumo_numeris holds that item's id.
             entry_values(w).Issiuntimo_budai = {{"Paštu", id_text(t.item(8, "Paštu"))}};
         },
         [](RecordKinds& t) {
             // With v_Darbuotojas unchecked the recipient is a company, so the flag is "0". The
             // employee chosen in Asmenys_1 is stored after a ":" with nothing before it.
             return Stored{{"gavejo_id", id_text(t.item(26, "UAB „Biuro sprendimai“"))},
                           {"gavejas_darbuotojas", "0"},
                           {"antraste", "Dėl sutarties"},
                           {"nedarbingumo_numeris", id_text(t.item(8, "Paštu"))},
                           {"laisvas_irasas2", ":" + id_text(t.employee("Ona"))}};
         },
         {{"b_Imone(8)", "UAB „Biuro sprendimai“"},
          {"t_Antraste", "Dėl sutarties"},
          {"m_Issiuntimo_budas", "Paštu"}}},
        {registration::kSiunciami_dokumentai,
         [](RecordKinds&, frm_reg_Registras& w) {
             w.v_Darbuotojas.Value(ui::vbChecked);  // the recipient is an employee
             w.b_Imone(8).Text("Jonas Jonaitis");
             w.t_Antraste.Text("Dėl komandiruotės");
         },
         [](RecordKinds& t) {
             // With v_Darbuotojas checked, gavejo_id holds the employee's id instead of a company
             // item, and the flag becomes "1".
             return Stored{{"gavejo_id", id_text(t.employee("Jonas"))}, {"gavejas_darbuotojas", "1"}};
         },
         {{"b_Imone(8)", "Jonas Jonaitis"}, {"t_Antraste", "Dėl komandiruotės"}}},
        {registration::kIgaliojimai,
         [](RecordKinds& t, frm_reg_Registras& w) {
             // The holder goes in through Asmenys_1 and comes back as the bare employee id in
             // nedarbingumo_numeris.
             entry_values(w).Asmenys_1 = {{"Jonas Jonaitis", id_text(t.employee("Jonas"))}};
             w.b_Antraste.Text("Atstovauti teisme");
             w.t_Data_iki(10).Text("2024-12-31");
             w.b_Pastabos.Text("Skubu");
         },
         [](RecordKinds& t) {
             return Stored{
                 {"nedarbingumo_numeris", id_text(t.employee("Jonas"))},
                 {"antrastes_id", id_text(t.item(1, "Atstovauti teisme", registration::kIgaliojimai))},
                 {"prasymo_data", "2024-12-31"},
                 {"pastabos_id", id_text(t.item(5, "Skubu", registration::kIgaliojimai))},
                 {"laisvas_irasas", ""}};
         },
         {{"b_Antraste", "Atstovauti teisme"}, {"t_Data_iki(10)", "2024-12-31"}, {"b_Pastabos", "Skubu"}}},
        {registration::kTiekimo_sutartys,
         [](RecordKinds&, frm_reg_Registras& w) {
             w.b_Imone(32).Text("UAB „Biuro prekės“");
             w.t_Numeris(32).Text("R-15");
             // Checked, so t_Data_iki(32) is taken as a date. It is stored in nedarbingumo_numeris
             // and number_flags becomes "1"; ValidUntilShowsAsADateOrAsFreeText covers the
             // unchecked case.
             w.v_Data.Value(ui::vbChecked);
             w.t_Data_iki(32).Text("2025-01-31");
             w.b_Pastabos.Text("Skubu");
             w.b_Antraste.Text("Biuro prekių tiekimas");
         },
         [](RecordKinds& t) {
             // The supplier's item id lands in priedo_id, and the object and the note are looked
             // up in lists tied to this kind.
             return Stored{{"priedo_id", id_text(t.item(27, "UAB „Biuro prekės“"))},
                           {"number_text", "R-15"},
                           {"nedarbingumo_numeris", "2025-01-31"},
                           {"pastabos_id", id_text(t.item(5, "Skubu", registration::kTiekimo_sutartys))},
                           {"antrastes_id",
                            id_text(t.item(1, "Biuro prekių tiekimas", registration::kTiekimo_sutartys))},
                           {"number_flags", "1"}};
         },
         {{"b_Imone(32)", "UAB „Biuro prekės“"},
          {"t_Numeris(32)", "R-15"},
          {"t_Data_iki(32)", "2025-01-31"},
          {"b_Pastabos", "Skubu"},
          {"b_Antraste", "Biuro prekių tiekimas"}}},
        {registration::kAutomobiliu_naudojimas,
         [](RecordKinds& t, frm_reg_Registras& w) {
             w.b_Marke.Text("Toyota");
             // Padded and lower case on purpose: the save trims it and upper-cases it, so "ABC
             // 123" is both stored and shown.
             w.t_Registracijos_numeris.Text(" abc 123 ");
             w.b_Pagaminta.Text("2019");
             entry_values(w).Asmenys_1 = {{"Tomas Žukauskas", id_text(t.employee("Tomas"))}};
             w.t_Savininkas.Text("UAB „Pavyzdys“");
         },
         [](RecordKinds& t) {
             // The year stays as typed text in rengejo_id, while the make is stored as an item id.
             return Stored{{"antrastes_id", id_text(t.item(10, "Toyota"))},
                           {"nedarbingumo_numeris", "ABC 123"},
                           {"rengejo_id", "2019"},
                           {"prasymo_data", ""},  // a new loan has not ended
                           {"laisvas_irasas", "UAB „Pavyzdys“"},
                           {"laisvas_irasas2", id_text(t.employee("Tomas"))},
                           {"number_flags", "0"}};
         },
         {{"b_Marke", "Toyota"},
          {"t_Registracijos_numeris", "ABC 123"},
          {"b_Pagaminta", "2019"},
          {"t_Savininkas", "UAB „Pavyzdys“"},
          {"t_Data_nuo(39)", ""}}},
        {registration::kNedarbingumo_isakymai,
         [](RecordKinds&, frm_reg_Registras& w) {
             // Trimmed and upper-cased like the car plate, giving "AB 123".
             w.t_Numeris(40).Text(" ab 123 ");
             w.b_Darbuotojas(0).Text("Ona Onaitė");
             w.t_Data_nuo(40).Text("2024-06-10");
             w.t_Data_iki(40).Text("2024-06-20");
             w.b_Darbuotojas(1).Text("Jonas Jonaitis");
             w.b_Pastabos.Text("Skubu");
         },
         [](RecordKinds& t) {
             // Both people are stored as employee ids, the incapacitated one in antrastes_id and
             // the substitute in priedo_id.
             return Stored{
                 {"nedarbingumo_numeris", "AB 123"},
                 {"antrastes_id", id_text(t.employee("Ona"))},
                 {"data_nuo", "2024-06-10"},
                 {"data_iki", "2024-06-20"},
                 {"priedo_id", id_text(t.employee("Jonas"))},
                 {"pastabos_id", id_text(t.item(5, "Skubu", registration::kNedarbingumo_isakymai))}};
         },
         {{"t_Numeris(40)", "AB 123"},
          {"b_Darbuotojas(0)", "Ona Onaitė"},
          {"t_Data_nuo(40)", "2024-06-10"},
          {"t_Data_iki(40)", "2024-06-20"},
          {"t_Trukme(40)", "11"},
          {"b_Darbuotojas(1)", "Jonas Jonaitis"},
          {"b_Pastabos", "Skubu"}}},
        {registration::kDarbo_sutartys,
         [](RecordKinds&, frm_reg_Registras& w) {
             w.b_Darbuotojas(2).Text("Tomas Žukauskas");
             w.b_Pastabos.Text("Terminuota darbo sutartis");
             // Typed in lower case; it is stored and shown back as "AB1234".
             w.t_Sodra.Text("ab1234");
             w.t_Data(60).Text("2024-06-01");
             w.t_Data_nuo(60).Text("2024-06-02");
             w.b_Pagrindas.Text("Šalių susitarimu");
             w.t_AK_GD.Text("39111050044");
         },
         [](RecordKinds& t) {
             // The employee's id goes in pastabos_id, the contract type and the reason go in as
             // item ids, and the last box's digits are stored as typed in laisvas_irasas.
             return Stored{{"pastabos_id", id_text(t.employee("Tomas"))},
                           {"antrastes_id", id_text(t.item(31, "Terminuota darbo sutartis"))},
                           {"tik_vardas", "AB1234"},
                           {"prasymo_data", "2024-06-01"},
                           {"antras_egz_gautas", "2024-06-02"},
                           {"projekto_id", id_text(t.item(33, "Šalių susitarimu"))},
                           {"laisvas_irasas", "39111050044"},
                           {"laisvas_irasas2", ""}};
         },
         {{"b_Darbuotojas(2)", "Tomas Žukauskas"},
          {"b_Pastabos", "Terminuota darbo sutartis"},
          {"t_Sodra", "AB1234"},
          {"t_Data(60)", "2024-06-01"},
          {"t_Data_nuo(60)", "2024-06-02"},
          {"b_Pagrindas", "Šalių susitarimu"},
          {"t_AK_GD", "39111050044"}}},
    };
    return table;
}

// Reads whatever text a control shows: the text of a text box or combo, otherwise the caption. A
// null pointer or an unknown control type gives the marker string, so a wrong key fails the
// comparison with a readable value.
std::string text_of(ui::Control* c) {
    if (auto* box = dynamic_cast<ui::TextBox*>(c)) return box->Text();
    if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) return combo->Text();
    if (auto* button = dynamic_cast<ui::Captioned*>(c)) return button->Caption();
    return "<no such control>";
}

// For each table entry: open a new record, type, save, check the entry's columns, list the year
// again, and check the controls.
TEST_F(RecordKinds, ARecordIsSavedIntoItsEntryAndShownBackFromTheListing) {
    for (const RoundTrip& k : round_trips()) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        frm_reg_Registras& w = new_record(k.kind);
        // Read before the save, because a successful save leaves the window in new mode holding
        // the next reservation, as ValidUntilShowsAsADateOrAsFreeText relies on.
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        ASSERT_GT(reserved, 0);
        k.type(*this, w);
        save(w);
        // An ASSERT inside the loop ends the whole test, so kinds after a failing one are not
        // tried.
        ASSERT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
        // state 1 marks the reserved row as registered; the failure test expects 0 for a row that
        // is only reserved.
        EXPECT_EQ(column(reserved, "state").to_long(), 1);
        for (const auto& [name, value] : k.stored(*this)) {
            const Variant v = column(reserved, name);
            // NULL and empty columns both read as "", so an expected "" accepts either.
            EXPECT_EQ(v.is_null() || v.is_empty() ? std::string() : v.to_string(), value) << name;
        }
        show(w, reserved);
        EXPECT_EQ(registration_values().mRegistro_ID, reserved);
        for (const auto& [key, value] : k.shown) EXPECT_EQ(text_of(w.control_by_key(key)), value) << key;
        // Closes the windows so that the next kind starts from a fresh one.
        release_windows();
    }
}

// Returns the first table entry of `kind`. An unknown kind throws, which gtest reports as a
// failure of the calling test.
const RoundTrip& round_trip(std::int32_t kind) {
    for (const RoundTrip& k : round_trips())
        if (k.kind == kind) return k;
    throw std::logic_error("no record of kind " + std::to_string(kind));
}

TEST_F(RecordKinds, TheFirstFailedCheckShowsItsMessageAndWritesNothing) {
    // `spoil` breaks a record that would otherwise pass. `box` is the expected message without the
    // " !!!" suffix, which the loop appends.
    struct Case {
        std::int32_t kind;
        const char* name;
        std::function<void(frm_reg_Registras&)> spoil;
        const char* box;
    };
    const Case cases[] = {
        {registration::kGaunami_dokumentai, "no number, before the date",
         [](frm_reg_Registras& w) {
             // Both the number and the date are emptied, and the number's message is expected, so
             // the number is checked before the date.
             w.t_Iraso_numeris.Text("");
             w.t_Data(7).Text("");
         },
         "Tuščias numerio laukelis ar jis klaidingas"},
        {registration::kGaunami_dokumentai, "no received date",
         [](frm_reg_Registras& w) { w.t_Data(7).Text(""); }, "Trūksta gauto dokumento datos"},
        {registration::kGaunami_dokumentai, "no title", [](frm_reg_Registras& w) { w.t_Antraste.Text(""); },
         "Tuščias antraštės laukelis"},
        {registration::kSiunciami_dokumentai, "no title", [](frm_reg_Registras& w) { w.t_Antraste.Text(""); },
         "Tuščias antraštės laukelis"},
        {registration::kSiunciami_dokumentai, "a recipient who is no employee",
         [](frm_reg_Registras& w) {
             // Checking v_Darbuotojas makes b_Imone(8) an employee list. A name that matches no
             // employee is refused, not stored as free text.
             w.v_Darbuotojas.Value(ui::vbChecked);
             w.b_Imone(8).Text("Nežinomas Žmogus");
         },
         "Nepasirinktas darbuotojas"},
        {registration::kIgaliojimai, "no action", [](frm_reg_Registras& w) { w.b_Antraste.Text(""); },
         "Trūksta įgaliojimo veiksmo"},
        {registration::kIgaliojimai, "no term", [](frm_reg_Registras& w) { w.t_Data_iki(10).Text(""); },
         "Tuščias arba klaidingas datos laukelis"},
        {registration::kTiekimo_sutartys, "another year, after the supplier",
         [](frm_reg_Registras& w) {
             // Registration date in another year together with an empty object: only the year
             // message is expected, so the year is judged before the object.
             w.t_Data_nuo(0).Text("2023-02-02");
             w.b_Antraste.Text("");
         },
         "Dokumento registracijos data neatitinka pasirinktų metų"},
        {registration::kTiekimo_sutartys, "no object", [](frm_reg_Registras& w) { w.b_Antraste.Text(""); },
         "Trūksta sutarties objekto"},
        {registration::kAutomobiliu_naudojimas, "no make", [](frm_reg_Registras& w) { w.b_Marke.Text(""); },
         "Trūksta automobilio markės pavadinimo"},
        {registration::kAutomobiliu_naudojimas, "a plate of blanks",
         [](frm_reg_Registras& w) { w.t_Registracijos_numeris.Text("   "); },
         "Trūksta automobilio registracijos numerio"},
        {registration::kAutomobiliu_naudojimas, "a number of 0",
         [](frm_reg_Registras& w) { w.t_Iraso_numeris.Text("0"); },
         "Tuščias numerio laukelis ar jis klaidingas"},
        {registration::kAutomobiliu_naudojimas, "a free number left empty",
         [](frm_reg_Registras& w) {
             // Free-form numbering with an empty index fails with the same message as a missing or
             // zero record number.
             w.v_Laisva_forma.Value(ui::vbChecked);
             w.t_Laisvas_indeksas.Text("");
         },
         "Tuščias numerio laukelis ar jis klaidingas"},
        {registration::kNedarbingumo_isakymai, "no certificate",
         [](frm_reg_Registras& w) { w.t_Numeris(40).Text(" "); }, "Trūksta nedarbingumo pažymėjimo numerio"},
        {registration::kNedarbingumo_isakymai, "nobody incapacitated",
         [](frm_reg_Registras& w) { w.b_Darbuotojas(0).Text(""); }, "Nepasirinktas darbuotojas"},
        {registration::kNedarbingumo_isakymai, "an incapacitated person who is no employee",
         [](frm_reg_Registras& w) { w.b_Darbuotojas(0).Text("Nežinomas Žmogus"); },
         "Nepasirinktas darbuotojas"},
        {registration::kNedarbingumo_isakymai, "an incapacity from after the order",
         [](frm_reg_Registras& w) { w.t_Data_nuo(40).Text("2024-06-16"); },
         "Įsakymo data mažesnė už nedarbingumo pradžios datą"},
        {registration::kNedarbingumo_isakymai, "the same person twice",
         [](frm_reg_Registras& w) { w.b_Darbuotojas(1).Text("Ona Onaitė"); },
         "Nedarbingas ir pavaduojantis tas pats asmuo"},
        {registration::kDarbo_sutartys, "no employee",
         [](frm_reg_Registras& w) { w.b_Darbuotojas(2).Text(""); }, "Nepasirinktas darbuotojas"},
        {registration::kDarbo_sutartys, "a change date without its reason",
         [](frm_reg_Registras& w) { w.t_Data(1).Text("2024-06-03"); }, "Nenurodyta DS pakeitimo priežastis"},
        {registration::kDarbo_sutartys, "a change reason without its date",
         [](frm_reg_Registras& w) { w.t_Antraste.Text("Atlyginimo pakeitimas"); },
         "Nenurodyta DS pakeitimo data"},
        {registration::kDarbo_sutartys, "no contract type",
         [](frm_reg_Registras& w) { w.b_Pastabos.Text(""); }, "Nenurodytas DS tipas"},
    };
    // Each case types the valid record of its kind, breaks it, saves once and expects exactly one
    // refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", " + c.name);
        frm_reg_Registras& w = new_record(c.kind);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        round_trip(c.kind).type(*this, w);
        c.spoil(w);
        save(w);
        // Exactly one box, so the save stops at its first failing check and shows no success
        // message after it.
        EXPECT_EQ(box_texts(), std::vector<std::string>{std::string(c.box) + " !!!"});
        // The reservation made by new_record stays unregistered.
        EXPECT_EQ(column(reserved, "state").to_long(), 0) << "still only reserved";
        // The window stays in new mode, so the typed record is kept for correcting.
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
        release_windows();
    }
}

// Texts longer than the write's parameters are stored and shown back whole.
TEST_F(RecordKinds, LongTextsAreKeptWhole) {
    // Built by repeating the phrase up to twice the target length, so text::left always has enough
    // text to cut to 366.
    std::string title;
    while (title.size() < 366 * 2) title += "Dėl ilgo rašto ";
    title = text::left(title, 366);
    // A record number of 260 digits, checked only for the kind whose t_Numeris(7) is stored in
    // nedarbingumo_numeris.
    const std::string number = std::string(260, '7');
    for (const std::int32_t kind : {registration::kGaunami_dokumentai, registration::kSiunciami_dokumentai}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        frm_reg_Registras& w = new_record(kind);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        round_trip(kind).type(*this, w);
        // Typed through user.type, so the box's typing handlers run, as they would for a clerk.
        user.type(w.t_Antraste, title);
        if (kind == registration::kGaunami_dokumentai) user.type(w.t_Numeris(7), number);
        save(w);
        ASSERT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
        EXPECT_EQ(column(reserved, "antraste").to_string(), title);
        if (kind == registration::kGaunami_dokumentai) {
            EXPECT_EQ(column(reserved, "nedarbingumo_numeris").to_string(), number);
        }
        show(w, reserved);
        // The long title also survives the reading of the list and the display, not just the
        // write.
        EXPECT_EQ(w.t_Antraste.Text(), title);
        release_windows();
    }
}

// Two saves in the same new-mode window. The first has no vacationer; the second has one, and it
// then fails on the empty vacation type.
TEST_F(RecordKinds, AVacationOrderWithoutVacationersIsRefused) {
    frm_reg_Registras& w = new_record(registration::kAtostogu_isakymai);
    // Both the vacationer caption and the type are emptied up front, so the first save meets the
    // vacationer check first.
    w.v_Atostogaujantis.Caption("");
    w.b_Atostogu_rusis.Text("");
    save(w);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Nenurodyta kas atostogaus !!!"});
    w.v_Atostogaujantis.Caption("Ona Onaitė");
    // The caption alone is not what gets stored: Asmenys_1 supplies the id that ends up in slot 4.
    entry_values(w).Asmenys_1 = {{"Ona Onaitė", std::to_string(employee("Ona"))}};
    save(w);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Tuščias atostogų rūšies laukelis !!!"});
    // Slot 4 already holds the employee id after the refused save, so the values are gathered in
    // order and the type check comes only after that slot is filled.
    EXPECT_EQ(record_values(w).Irasomos_reiksmes[4].to_string(), std::to_string(employee("Ona")))
        << "written before the type";
}

TEST_F(RecordKinds, ATypedTextThatIsNoItemIsRegisteredNotStoredAsTheFirstItem) {
    frm_reg_Registras& w = new_record(registration::kTiekimo_sutartys);
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    round_trip(registration::kTiekimo_sutartys).type(*this, w);
    // ItemData(0) is the id of the combo's first supplier. Its popularity is recorded so the test
    // can show that the save does not count the unknown text as that item.
    const std::int32_t first = w.b_Imone(32).ItemData(0);
    const std::int32_t first_popularity =
        sql("SELECT popularity FROM aux_items WHERE id = $1", {first}).to_long();
    // A supplier missing from the combo replaces the one round_trip typed.
    w.b_Imone(32).Text("UAB „Naujas tiekėjas“");
    save(w);
    ASSERT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
    const std::int32_t supplier = item(27, "UAB „Naujas tiekėjas“");
    // item() finds the new text in list 27, so the save added it as an item.
    ASSERT_GT(supplier, 0) << "the supplier joined its list";
    EXPECT_EQ(column(reserved, "priedo_id").to_long(), supplier);
    // The new item's popularity is raised, while the first item's is left as it was.
    EXPECT_GT(sql("SELECT popularity FROM aux_items WHERE id = $1", {supplier}).to_long(), 0);
    EXPECT_EQ(sql("SELECT popularity FROM aux_items WHERE id = $1", {first}).to_long(), first_popularity)
        << "the list's first supplier is left alone";
}

TEST_F(RecordKinds, FreeHoldersTravelAsNamesAndComeBackBracketed) {
    frm_reg_Registras& w = new_record(registration::kIgaliojimai);
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    round_trip(registration::kIgaliojimai).type(*this, w);
    // Checks v_Laisvas_irasas and passes a free holder as a bracketed name with id "-1" next to an
    // employee.
    w.v_Laisvas_irasas.Value(ui::vbChecked);
    entry_values(w).Asmenys_1 = {{"Jonas Jonaitis", std::to_string(employee("Jonas"))},
                                 {"[Petras Petraitis]", "-1"}};
    save(w);
    ASSERT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
    // A successful save unticks the free-holder box again.
    EXPECT_EQ(w.v_Laisvas_irasas.Value(), ui::vbUnchecked);
    // The free holder is stored without its brackets, and its place in the holder id list becomes
    // "0", giving "<id>, 0".
    EXPECT_EQ(column(reserved, "laisvas_irasas").to_string(), "Petras Petraitis");
    EXPECT_EQ(column(reserved, "nedarbingumo_numeris").to_string(), std::to_string(employee("Jonas")) + ", 0")
        << "a free holder takes a placeholder";

    show(w, reserved);
    // After display the free holder does not come back as text in t_Gavejas_laisvai; it comes back
    // in brackets in the holders' combo.
    EXPECT_FALSE(w.t_Gavejas_laisvai.Visible());
    bool bracketed = false;
    // b_Darbuotojas(0) lists from 0, unlike the 1-based list views.
    for (int i = 0; i < w.b_Darbuotojas(0).ListCount(); ++i)
        bracketed = bracketed || w.b_Darbuotojas(0).List(i) == "[Petras Petraitis]";
    EXPECT_TRUE(bracketed) << "the free holder joins the holders' combo";
    ASSERT_EQ(entry_values(w).Asmenys_1.size(), 2u);
}

// Kind 10 in edit mode, in a later sitting: the holders' picker offers the
// record's free holder ticked beside its employee, and one more employee
// ticked keeps him.
TEST_F(RecordKinds, TheHoldersPickerOfAnEditedRecordKeepsItsFreeHolder) {
    // Returns the 1-based row of lv_Isklotine whose text matches, or 0 when there is none.
    const auto side_row = [](frm_reg_Registras& w, const std::string& text) {
        auto& rows = w.lv_Isklotine.ListItems();
        for (int i = 1; i <= rows.Count(); ++i)
            if (rows(i).Text() == text) return i;
        return 0;
    };
    const auto ticked = [&](frm_reg_Registras& w, const std::string& text) {
        const int row = side_row(w, text);
        // False both for a missing row and for an unticked one.
        return row > 0 && w.lv_Isklotine.ListItems()(row).Checked();
    };
    // Declared outside the block so the id survives into the second sitting.
    std::int32_t reserved = 0;
    {
        // First sitting: everything through user clicks and keys, so the picker and the
        // free-holder handlers run as they do for a clerk.
        frm_reg_Registras& w = open();
        switch_to(registration::kIgaliojimai);
        ASSERT_TRUE(user.click(w.v_Nauja));
        reserved = registration_values().mRezervuotas_ID;
        // Clicking m_Igaliotas fills lv_Isklotine with the holders to tick.
        ASSERT_TRUE(user.click(w.m_Igaliotas)) << user.refusal();
        ASSERT_GT(side_row(w, "Jonas Jonaitis"), 0);
        ASSERT_TRUE(user.tick_row(w.lv_Isklotine, side_row(w, "Jonas Jonaitis")));
        ASSERT_TRUE(user.click(w.v_Laisvas_irasas)) << user.refusal();
        ASSERT_TRUE(user.type(w.t_Gavejas_laisvai, "Petras Petrauskas"));
        // Tab leaves the free-holder box, which is what takes the typed name in.
        ASSERT_TRUE(user.key(w.t_Gavejas_laisvai, ui::vbKeyTab));
        ASSERT_TRUE(user.type(w.b_Antraste, "Atstovauti teisme"));
        ASSERT_TRUE(user.type(w.t_Data_iki(10), "2024-12-31"));
        save(w);
        ASSERT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
        // The record is cancelled out of and the window closed, then release_windows() below drops
        // it, so the second sitting starts with nothing left over.
        ASSERT_TRUE(user.click(w.m_Atsaukti));
        ASSERT_TRUE(user.close(w));
    }
    const std::string jonas = std::to_string(employee("Jonas")), ona = std::to_string(employee("Ona"));
    ASSERT_EQ(column(reserved, "nedarbingumo_numeris").to_string(), jonas + ", 0");
    ASSERT_EQ(column(reserved, "laisvas_irasas").to_string(), "Petras Petrauskas");
    release_windows();

    frm_reg_Registras& w = open();
    switch_to(registration::kIgaliojimai);
    int listed = 0;
    auto& items = w.lv_Sarasas.ListItems();
    // `!listed` stops at the first row with this id.
    for (int i = 1; i <= items.Count() && !listed; ++i)
        if (items(i).SubItems(w.Rakto_stulpelis_l - 1) == std::to_string(reserved)) listed = i;
    ASSERT_GT(listed, 0);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, listed));
    // Edit mode and then the picker, in that order, because the picker is reached from the edit.
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Igaliotas)) << user.refusal();
    EXPECT_TRUE(ticked(w, "[Petras Petrauskas]")) << "the free holder is offered ticked";
    EXPECT_TRUE(ticked(w, "Jonas Jonaitis"));
    ASSERT_GT(side_row(w, "Ona Onaitė"), 0);
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, side_row(w, "Ona Onaitė")));
    save(w);
    // An edited record saves with no message box at all.
    EXPECT_EQ(box_texts(), std::vector<std::string>{});

    const std::string holders = column(reserved, "nedarbingumo_numeris").to_string();
    // The ids are split on ", " and sorted, because the order of the holders is not part of the
    // check.
    std::vector<std::string> ids = text::split(holders, ", ");
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"0", jonas, ona})) << holders;
    EXPECT_EQ(column(reserved, "laisvas_irasas").to_string(), "Petras Petrauskas");
    // The term typed in the first sitting survives an edit that only changed the holders.
    EXPECT_EQ(column(reserved, "prasymo_data").to_string(), "2024-12-31") << "the term is kept";
    // Exactly one registered entry in this register, so the edit's save rewrote the entry rather
    // than adding a second one.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND state = 1",
                  {register_id(registration::kIgaliojimai)})
                  .to_long(),
              1);
}

// "Sąrašo  papildymas" is offered wherever a holder is entered (new and edit
// mode of kind 10) from the first opening on, and nowhere else.
TEST_F(RecordKinds, TheFreeHolderBoxIsOfferedInNewAndEditModeOfAFreshWindow) {
    frm_reg_Registras& w = open();
    switch_to(registration::kIgaliojimai);
    // Counts as offered only when both the free-holder box and the holders' frame for kind 10 are
    // visible.
    const auto seen = [&] { return w.v_Laisvas_irasas.Visible() && w.f_Darbuotojas(10).Visible(); };
    EXPECT_FALSE(seen()) << "view mode";
    ASSERT_TRUE(user.click(w.v_Nauja));
    // Read right after v_Nauja, the click that makes the reservation.
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    ASSERT_TRUE(seen());
    ASSERT_TRUE(user.click(w.v_Laisvas_irasas)) << user.refusal();
    ASSERT_TRUE(w.t_Gavejas_laisvai.Visible());
    ASSERT_TRUE(user.type(w.t_Gavejas_laisvai, "Petras Petraitis"));
    ASSERT_TRUE(user.key(w.t_Gavejas_laisvai, ui::vbKeyTab));
    // After Tab the free holder shows in brackets on m_Igaliotas.
    EXPECT_EQ(w.m_Igaliotas.Caption(), "[Petras Petraitis]");
    w.b_Antraste.Text("Atstovauti teisme");
    w.t_Data_iki(10).Text("2024-12-31");
    save(w);
    ASSERT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
    EXPECT_EQ(column(reserved, "laisvas_irasas").to_string(), "Petras Petraitis");

    // Cancel, edit, cancel, then filter on and off: the box is visible only in new and edit mode.
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    EXPECT_FALSE(seen()) << "view mode again";
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    EXPECT_TRUE(seen()) << "edit mode";
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    ASSERT_TRUE(user.click(w.v_Filtras));
    EXPECT_FALSE(seen()) << "filter mode";
    ASSERT_TRUE(user.click(w.v_Filtras));
    EXPECT_FALSE(seen()) << "view mode after the filter";
}

// Kind 40: the incapacitated person and the substitute are judged alike
// whether typed or chosen from the side list; a refused save writes nothing.
TEST_F(RecordKinds, IncapacityPeopleTypedOrChosenAreJudgedAlike) {
    // Printed by SCOPED_TRACE as 0 or 1.
    enum How { Typed, Chosen };
    struct Case {
        How how0;
        const char* person0;
        How how1;
        const char* person1;
        bool same;
    };
    const Case cases[] = {
        {Typed, "Ona Onaitė", Typed, "Jonas Jonaitis", false},
        {Chosen, "Ona Onaitė", Chosen, "Jonas Jonaitis", false},
        {Typed, "Ona Onaitė", Chosen, "Jonas Jonaitis", false},
        {Typed, "Ona Onaitė", Typed, "Ona Onaitė", true},
        {Chosen, "Ona Onaitė", Chosen, "Ona Onaitė", true},
        {Chosen, "Ona Onaitė", Typed, "Ona Onaitė", true},
    };
    for (const Case& c : cases) {
        // Typed and Chosen print as 0 and 1 in front of the names.
        SCOPED_TRACE(std::to_string(c.how0) + c.person0 + " / " + std::to_string(c.how1) + c.person1);
        frm_reg_Registras& w = new_record(registration::kNedarbingumo_isakymai);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        round_trip(registration::kNedarbingumo_isakymai).type(*this, w);
        // Slot 0 is the incapacitated person and slot 1 the substitute; each one is either typed
        // or picked.
        for (int i : {0, 1}) {
            const How how = i == 0 ? c.how0 : c.how1;
            const std::string person = i == 0 ? c.person0 : c.person1;
            if (how == Typed) {
                w.b_Darbuotojas(i).Text(person);
            } else {
                // Clicking the combo opens the side list; choose_row picks the row by its text.
                ASSERT_TRUE(user.click(w.b_Darbuotojas(i))) << user.refusal();
                ASSERT_TRUE(user.choose_row(w.lv_Isklotine, person)) << user.refusal();
            }
        }
        // Discards any boxes the clicks raised, so the save's boxes are all that is compared.
        box_texts();
        save(w);
        if (c.same) {
            EXPECT_EQ(box_texts(),
                      std::vector<std::string>{"Nedarbingas ir pavaduojantis tas pats asmuo !!!"});
            EXPECT_EQ(column(reserved, "state").to_long(), 0) << "still only reserved";
            // antrastes_id still 0, so a refused save writes no part of the record.
            EXPECT_EQ(column(reserved, "antrastes_id").to_long(), 0) << "nothing of the record written";
            EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
        } else {
            EXPECT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
            // The employee is looked up by the first word of the name, split on a blank.
            EXPECT_EQ(column(reserved, "antrastes_id").to_long(), employee(text::split(c.person0, " ")[0]));
            EXPECT_EQ(column(reserved, "priedo_id").to_long(), employee(text::split(c.person1, " ")[0]));
        }
        release_windows();
    }
}

// Kind 40 with an empty end of the incapacity: refused with the date message
// (the end is not made today's date), the typed record kept for the clerk to
// finish, and saved once the end is there.
TEST_F(RecordKinds, AnIncapacityWithoutItsEndIsRefusedUntilTheEndIsTyped) {
    frm_reg_Registras& w = new_record(registration::kNedarbingumo_isakymai);
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    round_trip(registration::kNedarbingumo_isakymai).type(*this, w);
    // Only the end of the incapacity is emptied; everything else stays valid.
    w.t_Data_iki(40).Text("");
    save(w);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Tuščias arba klaidingas datos laukelis !!!"});
    EXPECT_EQ(column(reserved, "state").to_long(), 0) << "still only reserved";
    EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
    // The refused save leaves the box empty rather than filling in a date.
    EXPECT_EQ(w.t_Data_iki(40).Text(), "") << "not made today's date";
    EXPECT_EQ(w.t_Numeris(40).Text(), "AB 123") << "the typed record stays";

    // Typed into the same window, still in new mode and with the same reservation, so the second
    // save registers the row reserved first.
    ASSERT_TRUE(user.type(w.t_Data_iki(40), "2024-06-20"));
    save(w);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
    EXPECT_EQ(column(reserved, "data_iki").to_string(), "2024-06-20");
    // v_Nauja is enabled again after the successful save.
    EXPECT_TRUE(w.v_Nauja.Enabled());
}

// The contract editor's fields, as it leaves them in the window's controls.
struct ContractRecord : RecordKinds {
    // A contract record typed valid, with t_DS_ID "12", which the id test reads back as 12 in slot
    // 17.
    frm_reg_Registras& filled() {
        frm_reg_Registras& w = new_record(registration::kDarbo_sutartys);
        round_trip(registration::kDarbo_sutartys).type(*this, w);
        w.t_DS_ID.Text("12");
        return w;
    }
    // Reads one cell of a listing buffer row, giving "" for empty and NULL alike. The indexes are
    // not checked.
    std::string cell(frm_reg_Registras& w, std::int32_t row, int c) {
        const Variant& v =
            listing_values(w).Saraso_eilutes[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
        return v.is_empty() || v.is_null() ? std::string() : v.to_string();
    }
};

TEST_F(ContractRecord, ACopyAfterTheEditorChecksNothingAndFillsTheListedRow) {
    frm_reg_Registras& w = filled();
    const std::int32_t row = 1;
    // Cell 3 of row 1 is given a listed number so the test can show that this call keeps it.
    listing_values(w).Saraso_eilutes[row].cell(3) = std::string("2.4-007");
    for (ui::TextBox* box : {&w.t_Data_nuo(0), &w.t_Iraso_numeris, &w.t_Sodra, &w.t_AK_GD, &w.t_DS_ID})
        box->Text("");
    w.b_Darbuotojas(2).Text("");
    w.b_Pastabos.Text("");
    w.b_Pagrindas.Text("");
    // Cleared so that every written value checked below comes from this call.
    record_values(w).Irasomos_reiksmes = {};
    // With `true` as the second argument and all boxes blank, the call returns true and shows no
    // box, so nothing is checked on this path.
    EXPECT_TRUE(w.Laukeliu_patikra60(row, true));
    EXPECT_TRUE(box_texts().empty());
    EXPECT_EQ(w.t_Data_nuo(0).Text(), "") << "no date is made up";
    EXPECT_EQ(cell(w, row, 3), "2.4-007") << "the number is not composed again";
    // From the listed "2.4-007", slot 3 takes "007", the part after the hyphen.
    EXPECT_EQ(record_values(w).Irasomos_reiksmes[3].to_string(), "007");
    EXPECT_EQ(cell(w, row, 17), "0");
    EXPECT_EQ(cell(w, row, 18), "0");
    EXPECT_EQ(cell(w, row, 2), "");
}

TEST_F(ContractRecord, TheEmployeeTheInsuranceNumberAndTheContractId) {
    frm_reg_Registras& w = filled();
    // Darbine_eilute_l is the buffer row the check fills for the record being typed.
    const std::int32_t row = listing_values(w).Darbine_eilute_l;
    ASSERT_TRUE(w.Laukeliu_patikra());
    // An employee found in the list is stored by id in cell 18, and the name cell 14 stays empty.
    EXPECT_EQ(cell(w, row, 18), std::to_string(employee("Tomas")));
    EXPECT_EQ(cell(w, row, 14), "");
    // Slot 23 gets the upper-cased insurance number, while the box keeps the lower case.
    EXPECT_EQ(record_values(w).Irasomos_reiksmes[23].to_string(), "AB1234");
    EXPECT_EQ(w.t_Sodra.Text(), "ab1234") << "the box keeps what was typed";
    EXPECT_EQ(record_values(w).Irasomos_reiksmes[17].to_long(), 12);

    w.b_Darbuotojas(2).Text("Naujas Darbuotojas");  // no employee record
    w.t_DS_ID.Text("DS_ID");
    ASSERT_TRUE(w.Laukeliu_patikra());
    // An unknown employee gives id 0 in cell 18 and slot 18, and the typed name in cell 14 and
    // slot 14 instead.
    EXPECT_EQ(cell(w, row, 18), "0");
    EXPECT_EQ(record_values(w).Irasomos_reiksmes[18].to_long(), 0);
    EXPECT_EQ(cell(w, row, 14), "Naujas Darbuotojas");
    EXPECT_EQ(record_values(w).Irasomos_reiksmes[14].to_string(), "Naujas Darbuotojas");
    // A contract id that is not a number becomes 0.
    EXPECT_EQ(record_values(w).Irasomos_reiksmes[17].to_long(), 0);
}

TEST_F(ContractRecord, AFaultStopsTheCopySoThatNothingIsWritten) {
    frm_reg_Registras& w = filled();
    // A row outside the listing buffer: the editor must not go on to the write.
    EXPECT_FALSE(
        w.Laukeliu_patikra60(static_cast<std::int32_t>(listing_values(w).Saraso_eilutes.size()) + 5, true));
    // Row 0 and negative rows are refused as well, whatever the second argument is.
    EXPECT_FALSE(w.Laukeliu_patikra60(0, true));
    EXPECT_FALSE(w.Laukeliu_patikra60(-3, false));
}

TEST_F(ContractRecord, AnUnlistedEmployeeIsNotShownAsTheFirstOne) {
    frm_reg_Registras& w = filled();
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    save(w);
    ASSERT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
    // Points the stored employee at id 999, which this test treats as an employee outside the
    // combo.
    execute("UPDATE entries SET pastabos_id = 999 WHERE id = $1", {reserved});
    show(w, reserved);
    // No combo entry is chosen, and the combo does not fall back to its first employee.
    EXPECT_EQ(w.b_Darbuotojas(2).ListIndex(), -1);
    EXPECT_EQ(w.b_Darbuotojas(2).Text(), "");
}

TEST_F(RecordKinds, IncapacityDurationCountsBothDays) {
    frm_reg_Registras& w = new_record(registration::kNedarbingumo_isakymai);
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    round_trip(registration::kNedarbingumo_isakymai).type(*this, w);
    // The same day in both boxes, so the duration shown is 1.
    w.t_Data_nuo(40).Text("2024-06-15");
    w.t_Data_iki(40).Text("2024-06-15");
    save(w);
    ASSERT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"})
        << "from the order's day passes";
    show(w, reserved);
    EXPECT_EQ(w.t_Trukme(40).Text(), "1");
    // With the end cleared in the database, the duration box stays empty rather than showing a
    // number.
    execute("UPDATE entries SET data_iki = '' WHERE id = $1", {reserved});
    show(w, reserved);
    EXPECT_EQ(w.t_Trukme(40).Text(), "");
}

TEST_F(RecordKinds, ValidUntilShowsAsADateOrAsFreeText) {
    frm_reg_Registras& w = new_record(registration::kTiekimo_sutartys);
    // The first record's id, read before its save.
    const std::int32_t dated = registration_values().mRezervuotas_ID;
    round_trip(registration::kTiekimo_sutartys).type(*this, w);
    save(w);
    // Read after the first save: the window is still in new mode and now holds the next
    // reservation, so the second record is typed straight away.
    const std::int32_t free = registration_values().mRezervuotas_ID;
    round_trip(registration::kTiekimo_sutartys).type(*this, w);
    // Unchecked v_Data lets t_Data_iki(32) keep free text, which is stored as typed.
    w.v_Data.Value(ui::vbUnchecked);
    w.t_Data_iki(32).Text("Iki darbų pabaigos");
    save(w);
    ASSERT_EQ(box_texts(),
              (std::vector<std::string>{"Naujas įrašas užregistruotas", "Naujas įrašas užregistruotas"}));
    EXPECT_EQ(column(free, "nedarbingumo_numeris").to_string(), "Iki darbų pabaigos");

    // Each shown after the other, so that neither takes the other's text.
    for (int round = 0; round < 2; ++round) {
        // Two rounds, with the two records shown alternately, so neither the checkbox state nor
        // the text carries over from the other record.
        show(w, dated);
        EXPECT_EQ(w.v_Data.Value(), ui::vbChecked);
        EXPECT_EQ(w.t_Data_iki(32).Text(), "2025-01-31");
        // Shown again outside the listing's click, whose event block keeps
        // the box's click from storing texts.
        w.t_Data_iki(32).Text("typed over");
        w.Iraso_rodymas(true);
        EXPECT_EQ(w.t_Data_iki(32).Text(), "2025-01-31") << "shown again in the same state";
        show(w, free);
        EXPECT_EQ(w.v_Data.Value(), ui::vbUnchecked);
        EXPECT_EQ(w.t_Data_iki(32).Text(), "Iki darbų pabaigos");
    }
}

TEST_F(RecordKinds, AListOfRecipientsStaysAsTheRecordHoldsIt) {
    // Starts from the company-recipient round trip, then overwrites laisvas_irasas2 directly with
    // a list of recipients before ":" and an employee after it.
    frm_reg_Registras& w = new_record(registration::kSiunciami_dokumentai);
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    round_trip(registration::kSiunciami_dokumentai).type(*this, w);
    save(w);
    ASSERT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
    const std::string recipients = std::to_string(employee("Jonas")) + ", " + std::to_string(employee("Ona"));
    execute("UPDATE entries SET laisvas_irasas2 = $1 WHERE id = $2",
            {recipients + ":" + std::to_string(employee("Ona")), reserved});
    show(w, reserved);
    // A record holding a recipient list disables b_Imone(8), so the list is not replaced by a
    // single company typed there.
    EXPECT_FALSE(w.b_Imone(8).Enabled()) << "the list is not retyped as one company";
    user.click(w.m_Redaguoti);
    // Saving the edit shows no box and writes laisvas_irasas2 back unchanged.
    save(w);
    EXPECT_TRUE(box_texts().empty());
    EXPECT_EQ(column(reserved, "laisvas_irasas2").to_string(),
              recipients + ":" + std::to_string(employee("Ona")));

    // Copied into a new record, the list goes with it; the next new record
    // has its recipient field back.
    user.click(w.v_Nauja);
    ASSERT_TRUE(record_values(w).Naujas_irasas_tf);
    EXPECT_TRUE(w.b_Imone(8).Enabled());
    const std::int32_t copy = registration_values().mRezervuotas_ID;
    auto& items = w.lv_Sarasas.ListItems();
    // Choosing the listed row while in new mode copies the record into the new one, list included,
    // which disables the box again.
    for (int i = 1; i <= items.Count(); ++i)
        if (items.Item(i).SubItems(w.Rakto_stulpelis_l - 1) == std::to_string(reserved))
            user.choose_row(w.lv_Sarasas, i);
    EXPECT_FALSE(w.b_Imone(8).Enabled());
    w.t_Antraste.Text("Kopija");
    save(w);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
    // Only the part up to and including ":" is compared: the recipient list must carry over into
    // the copy.
    EXPECT_EQ(column(copy, "laisvas_irasas2").to_string().substr(0, recipients.size() + 1), recipients + ":");
    // After the copy is saved, the next new record's recipient box is enabled again.
    EXPECT_TRUE(w.b_Imone(8).Enabled()) << "cleared for the next record";
}

TEST_F(RecordKinds, ARowCopiedIntoANewRecordLeavesItsAttachmentsBehind) {
    frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
    ASSERT_GE(w.lv_Sarasas.ListItems().Count(), 1);
    // Clears the call log so that called() sees only calls made by the choice and the display
    // below.
    log.clear();
    user.choose_row(w.lv_Sarasas, 1);
    // In new mode the row's fields are copied into the new record.
    w.Iraso_rodymas(true);
    EXPECT_FALSE(w.t_Antraste.Text().empty()) << "the fields are copied";
    EXPECT_FALSE(called("Priedu_ikelimas_is_saraso")) << "the attachments are not";
}

TEST_F(RecordKinds, FieldsGoverningOthersDecideWhatIsCopied) {
    struct Case {
        std::int32_t kind;
        const char* name;
        std::function<void(frm_reg_Registras&)> set;
        std::function<void(frm_reg_Registras&)> check;
    };
    // Reads the working row's cell and gives "" for empty and NULL.
    const auto cell = [](frm_reg_Registras& w, int c) {
        const Variant& v = listing_values(w).Darbines_eilutes_langelis(c);
        return v.is_empty() || v.is_null() ? std::string() : v.to_string();
    };
    // Reads a written-value slot and gives "" for empty and NULL.
    const auto slot = [](frm_reg_Registras& w, int c) {
        const Variant& v = record_values(w).Irasomos_reiksmes[static_cast<std::size_t>(c)];
        return v.is_empty() || v.is_null() ? std::string() : v.to_string();
    };
    const Case cases[] = {
        // As the display leaves a letter whose names column names its people:
        // nobody in the person slot, the names on the disabled picker.
        {registration::kGaunami_dokumentai, "responsible persons named by the picker only",
         [](frm_reg_Registras& w) {
             // A disabled v_Nera(0) stands for people named only through the picker; cell 18 keeps
             // its "$$$$" form, which is passed on unchanged.
             w.v_Nera(0).Enabled(false);
             entry_values(w).Asmenys_2.assign(1, Asmuo{});
             w.m_Pastabos.Caption("Petras Petraitis");
             listing_values(w).Darbines_eilutes_langelis(18) = std::string("$$$$Petras Petraitis");
         },
         [&](frm_reg_Registras& w) {
             EXPECT_EQ(cell(w, 18), "$$$$Petras Petraitis");
             EXPECT_EQ(slot(w, 18), "$$$$Petras Petraitis") << "sent as kept";
             EXPECT_EQ(cell(w, 14), "Petras Petraitis");
             EXPECT_EQ(slot(w, 9), "");
         }},
        {registration::kGaunami_dokumentai, "no resolution",
         [](frm_reg_Registras& w) { w.v_Nera(7).Value(ui::vbChecked); },
         [&](frm_reg_Registras& w) {
             EXPECT_EQ(cell(w, 8), "");
             EXPECT_EQ(slot(w, 8), "");
         }},
        {registration::kSiunciami_dokumentai, "employees named by the picker only",
         [](frm_reg_Registras& w) {
             // The same situation for outgoing letters: slot 18 becomes "0", the caption goes to
             // slot 13, and cell 14 keeps its text.
             w.m_Darbuotojas(8).Enabled(false);
             w.m_Darbuotojas(8).Caption("Vardenis");
             listing_values(w).Darbines_eilutes_langelis(14) = std::string("kept");
         },
         [&](frm_reg_Registras& w) {
             EXPECT_EQ(slot(w, 18), "0");
             EXPECT_EQ(slot(w, 13), "Vardenis");
             EXPECT_EQ(cell(w, 14), "kept");
         }},
        {registration::kNedarbingumo_isakymai, "no substitute",
         [](frm_reg_Registras& w) { w.b_Darbuotojas(1).Text(""); },
         [&](frm_reg_Registras& w) {
             EXPECT_EQ(cell(w, 8), "");
             EXPECT_EQ(slot(w, 8), "");
             EXPECT_EQ(slot(w, 13), "0");
         }},
    };
    // Each case types a valid record, changes one governing field and runs Laukeliu_patikra
    // directly, without saving, then checks the buffer and the slots.
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", " + c.name);
        frm_reg_Registras& w = new_record(c.kind);
        round_trip(c.kind).type(*this, w);
        c.set(w);
        EXPECT_TRUE(w.Laukeliu_patikra());
        EXPECT_TRUE(box_texts().empty());
        c.check(w);
        release_windows();
    }
}

// Switching an outgoing letter's recipient list chooses nobody from it.
TEST_F(RecordKinds, SwitchingTheRecipientListChoosesNobody) {
    frm_reg_Registras& w = new_record(registration::kSiunciami_dokumentai);
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    for (int click = 0; click < 2; ++click) {
        // Each click switches the list behind b_Imone(8) and leaves no entry chosen and no text.
        ASSERT_TRUE(user.click(w.v_Darbuotojas));
        EXPECT_EQ(w.b_Imone(8).ListIndex(), -1) << "click " << click;
        EXPECT_EQ(w.b_Imone(8).Text(), "") << "click " << click;
    }
    user.type(w.t_Antraste, "Laiškas niekam");
    save(w);
    // Discards the save's boxes; only the stored recipient id is checked.
    box_texts();
    // With nothing chosen, gavejo_id is 0 and no list entry is stored.
    EXPECT_EQ(column(reserved, "gavejo_id").to_long(), 0);

    // The lowest registered outgoing letter with a company recipient, so that switching the list
    // has a recipient to lose.
    const std::int32_t shown =
        sql("SELECT MIN(id) FROM entries WHERE register_id = $1 AND state = 1 AND gavejas_darbuotojas = 0",
            {register_id(registration::kSiunciami_dokumentai)})
            .to_long();
    ASSERT_GT(shown, 0);
    const std::int32_t recipient = column(shown, "gavejo_id").to_long();
    show(w, shown);
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.click(w.v_Darbuotojas));
    // After switching in edit mode the box is empty. Without a save, the stored recipient stays as
    // it was.
    EXPECT_EQ(w.b_Imone(8).Text(), "");
    EXPECT_EQ(column(shown, "gavejo_id").to_long(), recipient);
}

}  // namespace
}  // namespace velmora
