// The records of the further register kinds on the demo database: typed,
// checked, saved into their entry, listed again and shown back.

#include <functional>

#include "registration_fixture.h"

namespace velmora {
namespace {

struct RecordKinds : RegistrationWindow {
    RecordKinds() { module_values().mDatos_skirtukas = "-"; }

    frm_reg_Registras& new_record(std::int32_t kind) {
        frm_reg_Registras& w = open();
        switch_to(kind);
        user.click(w.v_Nauja);
        return w;
    }
    // "Išsaugoti"; the attachment question, while asked, is answered Yes.
    void save(frm_reg_Registras& w) {
        w.Priedu_patikra(false, false);
        if (called("Priedu_patikra")) user.answer(ui::Answer::Yes);
        user.click(w.m_Issaugoti);
    }
    std::vector<std::string> box_texts() {
        std::vector<std::string> out;
        for (std::size_t i = seen; i < user.boxes().size(); ++i)
            if (user.boxes()[i].request.text.rfind("Ignoruoti", 0) != 0)
                out.push_back(user.boxes()[i].request.text);
        seen = user.boxes().size();
        return out;
    }
    std::size_t seen = 0;
    Variant column(std::int32_t id, const std::string& name) {
        return sql("SELECT " + name + " FROM entries WHERE id = $1", {id});
    }
    // An item of a company-wide list, or of the register of `kind`.
    std::int32_t item(std::int32_t list, const std::string& text, std::int32_t kind = 0) {
        return sql("SELECT id FROM aux_items WHERE list_no = $1 AND text = $2 AND register_id = $3",
                   {list, text, kind ? register_id(kind) : 0})
            .to_long();
    }
    std::int32_t employee(const std::string& first_name) {
        return sql("SELECT id FROM employees WHERE first_name = $1", {first_name}).to_long();
    }
    // Leaves new mode, lists the year again and shows the record `id`.
    void show(frm_reg_Registras& w, std::int32_t id) {
        if (w.Naujas_irasas_tf) user.click(w.v_Nauja);
        w.Metu_irasu_skaitymas();
        auto& items = w.lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i)
            if (items.Item(i).SubItems(w.Rakto_stulpelis_l - 1) == std::to_string(id)) {
                user.choose_row(w.lv_Sarasas, i);
                w.Iraso_rodymas(true);
                return;
            }
        ADD_FAILURE() << "record " << id << " is not listed";
    }
};

// A record of each kind: what is typed, the entry's columns the save leaves,
// and the controls that show it back once listed again.
struct RoundTrip {
    std::int32_t kind;
    std::function<void(RecordKinds&, frm_reg_Registras&)> type;
    std::function<std::vector<std::pair<std::string, std::string>>(RecordKinds&)> stored;
    std::vector<std::pair<const char*, const char*>> shown;
};

std::string id_text(std::int32_t id) {
    return std::to_string(id);
}

const std::vector<RoundTrip>& round_trips() {
    using Stored = std::vector<std::pair<std::string, std::string>>;
    static const std::vector<RoundTrip> table = {
        {7,
         [](RecordKinds& t, frm_reg_Registras& w) {
             w.b_Imone(7).Text("Valstybinė mokesčių inspekcija");
             w.t_Data(7).Text("2024-06-01");
             w.t_Numeris(7).Text("R-1");
             w.t_Antraste.Text("Dėl deklaracijos");
             w.v_Nera(7).Value(ui::vbUnchecked);
             w.b_Rezoliucija.Text("Vykdyti");
             w.v_Nera(0).Value(ui::vbUnchecked);
             w.Asmenys_2 = {{"Rūta Petraitienė", id_text(t.employee("Rūta"))}};
         },
         [](RecordKinds& t) {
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
        {8,
         [](RecordKinds& t, frm_reg_Registras& w) {
             w.b_Imone(8).Text("UAB „Biuro sprendimai“");
             w.t_Antraste.Text("Dėl sutarties");
             w.Asmenys_1 = {{"Ona Onaitė", id_text(t.employee("Ona"))}};
             w.Issiuntimo_budai = {{"Paštu", id_text(t.item(8, "Paštu"))}};
         },
         [](RecordKinds& t) {
             return Stored{{"gavejo_id", id_text(t.item(26, "UAB „Biuro sprendimai“"))},
                           {"gavejas_darbuotojas", "0"},
                           {"antraste", "Dėl sutarties"},
                           {"nedarbingumo_numeris", id_text(t.item(8, "Paštu"))},
                           {"laisvas_irasas2", ":" + id_text(t.employee("Ona"))}};
         },
         {{"b_Imone(8)", "UAB „Biuro sprendimai“"},
          {"t_Antraste", "Dėl sutarties"},
          {"m_Issiuntimo_budas", "Paštu"}}},
        {10,
         [](RecordKinds& t, frm_reg_Registras& w) {
             w.Asmenys_1 = {{"Jonas Jonaitis", id_text(t.employee("Jonas"))}};
             w.b_Antraste.Text("Atstovauti teisme");
             w.t_Data_iki(10).Text("2024-12-31");
             w.b_Pastabos.Text("Skubu");
         },
         [](RecordKinds& t) {
             return Stored{{"nedarbingumo_numeris", id_text(t.employee("Jonas"))},
                           {"antrastes_id", id_text(t.item(1, "Atstovauti teisme", 10))},
                           {"prasymo_data", "2024-12-31"},
                           {"pastabos_id", id_text(t.item(5, "Skubu", 10))},
                           {"laisvas_irasas", ""}};
         },
         {{"b_Antraste", "Atstovauti teisme"}, {"t_Data_iki(10)", "2024-12-31"}, {"b_Pastabos", "Skubu"}}},
        {32,
         [](RecordKinds&, frm_reg_Registras& w) {
             w.b_Imone(32).Text("UAB „Biuro prekės“");
             w.t_Numeris(32).Text("R-15");
             w.v_Data.Value(ui::vbChecked);
             w.t_Data_iki(32).Text("2025-01-31");
             w.b_Pastabos.Text("Skubu");
             w.b_Antraste.Text("Biuro prekių tiekimas");
         },
         [](RecordKinds& t) {
             return Stored{{"priedo_id", id_text(t.item(27, "UAB „Biuro prekės“"))},
                           {"number_text", "R-15"},
                           {"nedarbingumo_numeris", "2025-01-31"},
                           {"pastabos_id", id_text(t.item(5, "Skubu", 32))},
                           {"antrastes_id", id_text(t.item(1, "Biuro prekių tiekimas", 32))},
                           {"number_flags", "1"}};
         },
         {{"b_Imone(32)", "UAB „Biuro prekės“"},
          {"t_Numeris(32)", "R-15"},
          {"t_Data_iki(32)", "2025-01-31"},
          {"b_Pastabos", "Skubu"},
          {"b_Antraste", "Biuro prekių tiekimas"}}},
        {39,
         [](RecordKinds& t, frm_reg_Registras& w) {
             w.b_Marke.Text("Toyota");
             w.t_Registracijos_numeris.Text(" abc 123 ");
             w.b_Pagaminta.Text("2019");
             w.Asmenys_1 = {{"Tomas Žukauskas", id_text(t.employee("Tomas"))}};
             w.t_Data_nuo(39).Text("");
             w.t_Savininkas.Text("UAB „Pavyzdys“");
         },
         [](RecordKinds& t) {
             return Stored{{"antrastes_id", id_text(t.item(10, "Toyota"))},
                           {"nedarbingumo_numeris", "ABC 123"},
                           {"rengejo_id", "2019"},
                           {"laisvas_irasas", "UAB „Pavyzdys“"},
                           {"laisvas_irasas2", id_text(t.employee("Tomas"))},
                           {"number_flags", "0"}};
         },
         {{"b_Marke", "Toyota"},
          {"t_Registracijos_numeris", "ABC 123"},
          {"b_Pagaminta", "2019"},
          {"t_Savininkas", "UAB „Pavyzdys“"},
          {"t_Data_nuo(39)", ""}}},
        {40,
         [](RecordKinds&, frm_reg_Registras& w) {
             w.t_Numeris(40).Text(" ab 123 ");
             w.b_Darbuotojas(0).Text("Ona Onaitė");
             w.t_Data_nuo(40).Text("2024-06-10");
             w.t_Data_iki(40).Text("2024-06-20");
             w.b_Darbuotojas(1).Text("Jonas Jonaitis");
             w.b_Pastabos.Text("Skubu");
         },
         [](RecordKinds& t) {
             return Stored{{"nedarbingumo_numeris", "AB 123"},
                           {"antrastes_id", id_text(t.employee("Ona"))},
                           {"data_nuo", "2024-06-10"},
                           {"data_iki", "2024-06-20"},
                           {"priedo_id", id_text(t.employee("Jonas"))},
                           {"pastabos_id", id_text(t.item(5, "Skubu", 40))}};
         },
         {{"t_Numeris(40)", "AB 123"},
          {"b_Darbuotojas(0)", "Ona Onaitė"},
          {"t_Data_nuo(40)", "2024-06-10"},
          {"t_Data_iki(40)", "2024-06-20"},
          {"t_Trukme(40)", "11"},
          {"b_Darbuotojas(1)", "Jonas Jonaitis"},
          {"b_Pastabos", "Skubu"}}},
        {60,
         [](RecordKinds&, frm_reg_Registras& w) {
             w.b_Darbuotojas(2).Text("Tomas Žukauskas");
             w.b_Pastabos.Text("Terminuota darbo sutartis");
             w.t_Sodra.Text("ab1234");
             w.t_Data(60).Text("2024-06-01");
             w.t_Data_nuo(60).Text("2024-06-02");
             w.b_Pagrindas.Text("Šalių susitarimu");
             w.t_AK_GD.Text("39111050044");
         },
         [](RecordKinds& t) {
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

std::string text_of(ui::Control* c) {
    if (auto* box = dynamic_cast<ui::TextBox*>(c)) return box->Text();
    if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) return combo->Text();
    if (auto* button = dynamic_cast<ui::Captioned*>(c)) return button->Caption();
    return "<no such control>";
}

TEST_F(RecordKinds, ARecordIsSavedIntoItsEntryAndShownBackFromTheListing) {
    for (const RoundTrip& k : round_trips()) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        frm_reg_Registras& w = new_record(k.kind);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        ASSERT_GT(reserved, 0);
        k.type(*this, w);
        save(w);
        ASSERT_EQ(box_texts(), std::vector<std::string>{"Naujas įrašas užregistruotas"});
        EXPECT_EQ(column(reserved, "state").to_long(), 1);
        for (const auto& [name, value] : k.stored(*this)) {
            const Variant v = column(reserved, name);
            EXPECT_EQ(v.is_null() || v.is_empty() ? std::string() : v.to_string(), value) << name;
        }
        show(w, reserved);
        EXPECT_EQ(registration_values().mRegistro_ID, reserved);
        for (const auto& [key, value] : k.shown) EXPECT_EQ(text_of(w.control_by_key(key)), value) << key;
        release_windows();
    }
}

const RoundTrip& round_trip(std::int32_t kind) {
    for (const RoundTrip& k : round_trips())
        if (k.kind == kind) return k;
    throw std::logic_error("no record of kind " + std::to_string(kind));
}

TEST_F(RecordKinds, TheFirstFailedCheckShowsItsMessageAndWritesNothing) {
    struct Case {
        std::int32_t kind;
        const char* name;
        std::function<void(frm_reg_Registras&)> spoil;
        const char* box;
    };
    const Case cases[] = {
        {7, "no number, before the date",
         [](frm_reg_Registras& w) {
             w.t_Iraso_numeris.Text("");
             w.t_Data(7).Text("");
         },
         "Tuščias numerio laukelis ar jis klaidingas"},
        {7, "no received date", [](frm_reg_Registras& w) { w.t_Data(7).Text(""); },
         "Trūksta gauto dokumento datos"},
        {7, "no title", [](frm_reg_Registras& w) { w.t_Antraste.Text(""); }, "Tuščias antraštės laukelis"},
        {8, "no title", [](frm_reg_Registras& w) { w.t_Antraste.Text(""); }, "Tuščias antraštės laukelis"},
        {8, "a recipient who is no employee",
         [](frm_reg_Registras& w) {
             w.v_Darbuotojas.Value(ui::vbChecked);
             w.b_Imone(8).Text("Nežinomas Žmogus");
         },
         "Nepasirinktas darbuotojas"},
        {10, "no action", [](frm_reg_Registras& w) { w.b_Antraste.Text(""); }, "Trūksta įgaliojimo veiksmo"},
        {10, "no term", [](frm_reg_Registras& w) { w.t_Data_iki(10).Text(""); },
         "Tuščias arba klaidingas datos laukelis"},
        {32, "another year, after the supplier",
         [](frm_reg_Registras& w) {
             w.t_Data_nuo(0).Text("2023-02-02");
             w.b_Antraste.Text("");
         },
         "Dokumento registracijos data neatitinka pasirinktų metų"},
        {32, "no object", [](frm_reg_Registras& w) { w.b_Antraste.Text(""); }, "Trūksta sutarties objekto"},
        {39, "no make", [](frm_reg_Registras& w) { w.b_Marke.Text(""); },
         "Trūksta automobilio markės pavadinimo"},
        {39, "a plate of blanks", [](frm_reg_Registras& w) { w.t_Registracijos_numeris.Text("   "); },
         "Trūksta automobilio registracijos numerio"},
        {39, "a free number left empty",
         [](frm_reg_Registras& w) {
             w.v_Laisva_forma.Value(ui::vbChecked);
             w.t_Laisvas_indeksas.Text("");
         },
         "Tuščias numerio laukelis ar jis klaidingas"},
        {40, "no certificate", [](frm_reg_Registras& w) { w.t_Numeris(40).Text(" "); },
         "Trūksta nedarbingumo pažymėjimo numerio"},
        {40, "nobody incapacitated", [](frm_reg_Registras& w) { w.b_Darbuotojas(0).Text(""); },
         "Nepasirinktas darbuotojas"},
        {40, "an incapacitated person who is no employee",
         [](frm_reg_Registras& w) { w.b_Darbuotojas(0).Text("Nežinomas Žmogus"); },
         "Nepasirinktas darbuotojas"},
        {40, "an incapacity from after the order",
         [](frm_reg_Registras& w) { w.t_Data_nuo(40).Text("2024-06-16"); },
         "Įsakymo data mažesnė už nedarbingumo pradžios datą"},
        {40, "the same person twice", [](frm_reg_Registras& w) { w.b_Darbuotojas(1).Text("Ona Onaitė"); },
         "Nedarbingas ir pavaduojantis tas pats asmuo"},
        {60, "no employee", [](frm_reg_Registras& w) { w.b_Darbuotojas(2).Text(""); },
         "Nepasirinktas darbuotojas"},
        {60, "a change date without its reason", [](frm_reg_Registras& w) { w.t_Data(1).Text("2024-06-03"); },
         "Nenurodyta DS pakeitimo priežastis"},
        {60, "a change reason without its date",
         [](frm_reg_Registras& w) { w.t_Antraste.Text("Atlyginimo pakeitimas"); },
         "Nenurodyta DS pakeitimo data"},
        {60, "no contract type", [](frm_reg_Registras& w) { w.b_Pastabos.Text(""); }, "Nenurodytas DS tipas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", " + c.name);
        frm_reg_Registras& w = new_record(c.kind);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        round_trip(c.kind).type(*this, w);
        c.spoil(w);
        save(w);
        EXPECT_EQ(box_texts(), std::vector<std::string>{std::string(c.box) + " !!!"});
        EXPECT_EQ(column(reserved, "state").to_long(), 0) << "still only reserved";
        EXPECT_TRUE(w.Naujas_irasas_tf);
        release_windows();
    }
}

TEST_F(RecordKinds, AVacationOrderWithoutVacationersIsRefused) {
    frm_reg_Registras& w = new_record(4);
    w.v_Atostogaujantis.Caption("");
    w.b_Atostogu_rusis.Text("");
    save(w);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Nenurodyta kas atostogaus !!!"});
    w.v_Atostogaujantis.Caption("Ona Onaitė");
    w.Asmenys_1 = {{"Ona Onaitė", std::to_string(employee("Ona"))}};
    save(w);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Tuščias atostogų rūšies laukelis !!!"});
    EXPECT_EQ(w.Irasomos_reiksmes[4].to_string(), std::to_string(employee("Ona")))
        << "written before the type";
}

}  // namespace
}  // namespace velmora
