// The register combo and the switch to each register kind: layout, frame
// captions and the document list's columns, against the tables of the
// window's description.

#include <map>
#include <optional>
#include <utility>

#include "registration_fixture.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum class Field { Hidden, Typed, List, People };
enum class Number { Structured, RegisterNumber, EmptyDisabled };

struct Column {
    std::string header;
    int width;
};

struct KindCase {
    std::int32_t kind;
    int frame, frame_top;
    Field title, notes;
    int notes_width;
    std::vector<std::string> also_shown;
    Number number;
    // f_Data_nuo_iki(0), f_Indeksas, f_Antraste, f_Pastabos, f_Failas; none: left as it was.
    std::array<std::optional<std::string>, 5> captions;
    std::vector<std::pair<std::string, std::string>> frame_captions;
    std::vector<Column> columns;
    int key_column;
    bool swapped;
};

std::ostream& operator<<(std::ostream& os, const KindCase& c) {
    return os << "kind " << c.kind;
}

const std::string kFile = "Įkelti failą";
const std::nullopt_t kSame = std::nullopt;

// The controls that only some kinds show.
const std::vector<std::string> kOptional = {"f_Projektas(2)",
                                            "f_Atostogu_datos",
                                            "f_Nedarbingumo_datos",
                                            "f_Projektas(8)",
                                            "f_Gaunamo_data_numeris",
                                            "t_Data(7)",
                                            "t_Numeris(7)",
                                            "b_Darbuotojas(2)",
                                            "f_Pakeitimo_data",
                                            "m_DS_issamiau",
                                            "v_Nera(0)",
                                            "v_Nera(7)"};

const std::vector<KindCase> kKinds = {
    {1,
     1,
     3845,
     Field::Typed,
     Field::List,
     9050,
     {},
     Number::Structured,
     {"Data", "Indeksas", "Įsakymo antraštė", "Pastabos", kFile},
     {{"f_Priedas(1)", "Įsakymo priedas"},
      {"f_Rengejas(1)", "Įsakymo rengėjas"},
      {"f_Gavejas", "Įsakymo gavėjas"}},
     {{"Data", 1000},
      {"Indeksas", 1250},
      {"Įsakymo antraštė", 5000},
      {"Įsakymo priedas", 1500},
      {"Įsakymo rengėjas", 1500},
      {"Įsakymo gavėjas", 1500},
      {"Pastabos", 3000},
      {"Įkelti failą", 3000},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     9,
     false},
    {2,
     2,
     3845,
     Field::Typed,
     Field::People,
     9050,
     {"f_Projektas(2)"},
     Number::Structured,
     {"Data", "Indeksas", "Įsakymo antraštė", "Pastabos", kFile},
     {{"f_Priedas(1)", "Įsakymo priedas"}, {"f_Rengejas(2)", "Įsakymo rengėjas"}},
     {{"Data", 1000},
      {"Indeksas", 1050},
      {"Įsakymo antraštė", 6000},
      {"Įsakymo priedas", 1500},
      {"Įsakymo rengėjas", 1500},
      {"Pastabos", 8000},
      {"Įkelti failą", 1000},
      {"Projektas", 1000},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     9,
     false},
    {3,
     2,
     3845,
     Field::Typed,
     Field::People,
     9050,
     {},
     Number::Structured,
     {"Data", "Indeksas", "Įsakymo antraštė", "Pastabos", kFile},
     {{"f_Priedas(1)", "Įsakymo priedas"}},
     {{"Data", 1000},
      {"Indeksas", 1050},
      {"Įsakymo antraštė", 6000},
      {"Įsakymo priedas", 1500},
      {"Įsakymo rengėjas", 1500},
      {"Pastabos", 8000},
      {"Įkelti failą", 3000},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     9,
     false},
    {4,
     4,
     3845,
     Field::Hidden,
     Field::Hidden,
     0,
     {"f_Atostogu_datos"},
     Number::Structured,
     {"Data", "Indeksas", kSame, kSame, kFile},
     {{"f_Kam_atostogos", "Kam suteikiamos atostogos"},
      {"f_Darbuotojas(4)", "Pavardė, vardas"},
      {"f_Pareigos", "Pareigos"},
      {"f_Atostogu_rusis", "Atostogų rūšis"},
      {"f_Atostogu_datos", ""},
      {"f_Data(4)", "Prašymas"},
      {"f_Data_nuo_iki(4)", "Atostogų laikotarpis"},
      {"f_Data_nuo(4)", "nuo"},
      {"f_Data_iki(4)", "iki"},
      {"f_Atostogu_trukme", "Atostogų trukmė (dienomis)"},
      {"f_Trukme(4)", "kalendorinėmis"},
      {"f_Trukme(0)", "darbo"}},
     {{"Data", 1000},
      {"Indeksas", 1050},
      {"Kam suteikiamos atostogos", 4000},
      {"Pareigos", 0},
      {"Atostogų rūšis", 1700},
      {"Prašymas", 1000},
      {"Atostogos nuo", 1300},
      {"Atostogos iki", 1300},
      {"Trukmė kalend. d.", 1500},
      {"Trukmė d. d.", 1500},
      {"Įkelti failą", 3000},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     12,
     false},
    {7,
     7,
     3845,
     Field::Typed,
     Field::People,
     9050,
     {"f_Gaunamo_data_numeris", "t_Data(7)", "t_Numeris(7)", "v_Nera(0)", "v_Nera(7)"},
     Number::RegisterNumber,
     {"Gav. data", "Reg. Nr.", "Dokumento pavadinimas (antraštė)", "Pastabos", kFile},
     {{"f_Imone(7)", "Sudarytojas"},
      {"f_Gaunamo_data_numeris", "Dokumento data                         numeris"},
      {"f_Rezoliucija", "Rezoliucija"}},
     {{"Reg. Nr.", 1250},
      {"Gav. data", 1000},
      {"Sudarytojas", 2500},
      {"Dok. data", 1000},
      {"Dok. Nr.", 1200},
      {"Dokumento pavadinimas (antraštė)", 5000},
      {"Rezoliucija", 1500},
      {"Bylos nuoroda", 1250},
      {"Pastabos", 4000},
      {"Įkelti failą", 1000},
      {"Projektas", 1000},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     12,
     true},
    {8,
     8,
     3845,
     Field::Typed,
     Field::Hidden,
     0,
     {"f_Projektas(8)"},
     Number::RegisterNumber,
     {"Data", "Reg. Nr.", "Dokumento pavadinimas (antraštė)", kSame, kFile},
     {{"f_Imone(8)", "Gavėjas (adresas arba įmonės pavadinimas)"},
      {"f_Darbuotojas(8)", "Darbuotojas"},
      {"f_Issiuntimo_budas", "Kaip išsiųsta"}},
     {{"Reg. Nr.", 1250},
      {"Data", 1000},
      {"Gavėjas (adresas arba įmonės pavadinimas)", 3500},
      {"Dokumento pavadinimas (antraštė)", 6000},
      {"Bylos nuoroda", 1250},
      {"Darbuotojas", 2000},
      {"Kaip išsiųsta", 1500},
      {"Įkelti failą", 1000},
      {"Projektas", 1000},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     10,
     true},
    {10,
     10,
     3680,
     Field::List,
     Field::List,
     9050,
     {},
     Number::Structured,
     {"Data", "Indeksas", "Kokiam veiksmui", "Pastabos", kFile},
     {{"f_Darbuotojas(10)", "Kam išduotas"}, {"f_Data_iki(10)", "Galiojimo terminas"}},
     {{"Data", 1000},
      {"Indeksas", 1250},
      {"Kam išduotas", 1500},
      {"Kokiam veiksmui", 3500},
      {"Terminas", 1000},
      {"Pastabos", 6000},
      {"Įkelti failą", 1500},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     8,
     false},
    {32,
     32,
     3845,
     Field::List,
     Field::List,
     9050,
     {},
     Number::EmptyDisabled,
     {"Sutarties data", "Eil. Nr.", "Sutarties objektas", "Pastabos", kFile},
     {{"f_Imone(32)", "Tiekėjo pavadinimas"},
      {"f_Numeris(32)", "Reg. Nr."},
      {"f_Data_iki(32)", "Galioja iki"}},
     {{"Eil. Nr.", 0},
      {"Tiekėjo pavadinimas", 3000},
      {"Reg. Nr.", 1250},
      {"Sutarties data", 1200},
      {"Galioja iki", 1000},
      {"Pastabos", 4500},
      {"Sutarties objektas", 5000},
      {"Įkelti failą", 1500},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     9,
     true},
    {38,
     38,
     3845,
     Field::Typed,
     Field::List,
     9050,
     {},
     Number::Structured,
     {"Data", "Indeksas", "Protokolo antraštė", "Pastabos", kFile},
     {{"f_Priedas(1)", "Protokolo priedas"}},
     {{"Data", 1000},
      {"Indeksas", 1250},
      {"Protokolo antraštė", 4000},
      {"Protokolo priedas", 1500},
      {"Pastabos", 4000},
      {"Įkelti failą", 2000},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     7,
     false},
    {39,
     39,
     3680,
     Field::Hidden,
     Field::Hidden,
     0,
     {},
     Number::Structured,
     {"Sut. data", "Sut. Nr.", kSame, kSame, kFile},
     {{"f_Marke", "Markė"},
      {"f_Registracijos_numeris", "Reg. Nr."},
      {"f_Pagaminta", "Pagaminta"},
      {"f_Darbuotojas(39)", "TP naudotojas"},
      {"f_Data_nuo(39)", "Nutraukta nuo"}},
     {{"Sut. data", 1000},
      {"Sut. Nr.", 1250},
      {"TP pavadinimas, reg. Nr., metai", 5000},
      {"TP naudotojas", 2500},
      {"TP savininkas", 3000},
      {"Panaudos nutraukimas", 2000},
      {"Įkelti failą", 1500},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     8,
     false},
    {40,
     40,
     3845,
     Field::Hidden,
     Field::List,
     9050,
     {"f_Nedarbingumo_datos"},
     Number::Structured,
     {"Data", "Indeksas", kSame, "Pastabos", "Failai"},
     {{"f_Nedarbingumo_datos", ""},
      {"f_Numeris(40)", "Ned. Nr."},
      {"f_Darbuotojas(40)", "Kam suteikiamas"},
      {"f_Data_nuo_iki(40)", "Nedarbingas"},
      {"f_Data_nuo(40)", "nuo"},
      {"f_Data_iki(40)", "iki"},
      {"f_Darbuotojas(0)", "Pavaduojantis asmuo"}},
     {{"Indeksas", 1000},
      {"Data", 1250},
      {"Ned. Nr.", 1500},
      {"Kam suteikiamas", 2500},
      {"Nedarbingas nuo", 1400},
      {"Nedarbingas iki", 1400},
      {"Pavaduojantis asmuo", 2500},
      {"Pastabos", 5500},
      {"Failai", 3000},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     10,
     true},
    {44,
     2,
     3845,
     Field::Typed,
     Field::List,
     9050,
     {},
     Number::Structured,
     {"Data", "Indeksas", "Įsakymo antraštė", "Pastabos", kFile},
     {{"f_Priedas(1)", "Įsakymo priedas"}},
     {{"Data", 1000},
      {"Indeksas", 1050},
      {"Įsakymo antraštė", 6000},
      {"Įsakymo priedas", 1500},
      {"Įsakymo rengėjas", 1500},
      {"Pastabos", 8000},
      {"Failai", 3000},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     9,
     false},
    {60,
     60,
     3845,
     Field::Typed,
     Field::List,
     6060,
     {"f_Gaunamo_data_numeris", "b_Darbuotojas(2)", "f_Pakeitimo_data", "m_DS_issamiau"},
     Number::Structured,
     {"Data", "Indeksas", "Pakeitimo priežastis", "DS tipas", "Failai"},
     {{"f_AK_GD", "AK / g. data"}, {"f_Gaunamo_data_numeris", "DS sudaręs darbuotojas"}},
     {{"Data", 1000},
      {"Indeksas", 1250},
      {"Darbuotojas", 2500},
      {"DS tipas", 2500},
      {"AK / g. data", 1000},
      {"Darbo pradžia", 1500},
      {"SODRA", 1000},
      {"Antrą egz. gavo", 1500},
      {"DS nutraukta nuo", 1500},
      {"Nutraukimo pagrindas", 2500},
      {"Pakeitimo priežastis", 2500},
      {"Pakeitimo data", 1500},
      {"Failai", 3000},
      {"DS ID", 0},
      {"ID", 0},
      {"Numeris rusiavimui", 0},
      {"Prirsta byla", 0}},
     15,
     false},
};

struct KindSwitch : RegistrationWindow, ::testing::WithParamInterface<KindCase> {
    ui::Control& control(const std::string& key) { return user.control("frm_reg_Registras." + key); }
    bool shown(const std::string& key) { return control(key).effective_visible(); }
};

TEST_P(KindSwitch, LaysTheWindowOutForTheKind) {
    const KindCase& c = GetParam();
    frm_reg_Registras& w = open();
    // From the busiest layout of another kind, so that what it showed must go.
    switch_to(c.kind == 7 ? 60 : 7);
    switch_to(c.kind);
    ASSERT_EQ(module_values().mRegistro_tipas, c.kind);
    EXPECT_EQ(registration_values().mSaraso_ID, register_id(c.kind));
    EXPECT_EQ(w.Tiekimo_registras_tf, c.kind == 32);
    EXPECT_EQ(w.I.Caption(), "R3 " + std::to_string(c.kind));
    EXPECT_TRUE(w.Enabled());
    EXPECT_FALSE(registration_values().mRegistro_keitimas);
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);

    for (ui::Frame* f : w.f_Priedas.all()) {
        EXPECT_EQ(f->Visible(), f->Index() == c.frame) << f->control_key();
        EXPECT_EQ(f->Left(), 45) << f->control_key();
    }
    EXPECT_EQ(w.f_Priedas(c.frame).Top(), c.frame_top);

    for (const std::string& key : kOptional) {
        const bool listed = std::find(c.also_shown.begin(), c.also_shown.end(), key) != c.also_shown.end();
        EXPECT_EQ(shown(key), listed) << key;
    }
    EXPECT_TRUE(shown("f_Failas"));
    EXPECT_TRUE(shown("f_Data_nuo_iki(0)"));
    EXPECT_TRUE(shown("f_Indeksas"));
    EXPECT_FALSE(shown("v_Iki"));  // outside filter mode
    EXPECT_FALSE(shown("b_Registro_periodas"));

    switch (c.title) {
        case Field::Hidden:
            EXPECT_FALSE(shown("f_Antraste"));
            break;
        case Field::Typed:
            EXPECT_TRUE(shown("t_Antraste"));
            EXPECT_FALSE(shown("b_Antraste"));
            EXPECT_FALSE(w.f_Antraste.FontBold());
            break;
        default:
            EXPECT_TRUE(shown("b_Antraste"));
            EXPECT_FALSE(shown("t_Antraste"));
            EXPECT_TRUE(w.f_Antraste.FontBold());
            EXPECT_TRUE(w.f_Antraste.FontUnderline());
    }
    switch (c.notes) {
        case Field::Hidden:
            EXPECT_FALSE(shown("f_Pastabos"));
            break;
        case Field::People:
            EXPECT_TRUE(shown("m_Pastabos"));
            EXPECT_FALSE(shown("b_Pastabos"));
            break;
        default:
            EXPECT_TRUE(shown("b_Pastabos"));
            EXPECT_FALSE(shown("m_Pastabos"));
            EXPECT_EQ(w.b_Pastabos.Width(), c.notes_width);
            EXPECT_TRUE(w.f_Pastabos.FontBold());
            EXPECT_TRUE(w.f_Pastabos.FontUnderline());
    }
    if (c.kind == 60) {
        EXPECT_EQ(w.f_Pakeitimo_data.Left(), 10310);
        EXPECT_EQ(w.f_Pakeitimo_data.Top(), 1820);
    }

    // After the switch the command states enable the free-form box for every
    // kind but 39, and a listed record's display shows that record's own form.
    EXPECT_EQ(w.v_Laisva_forma.Enabled(), c.kind != 39);
    if (w.lv_Sarasas.ListItems().Count() > 0) {
        EXPECT_EQ(w.v_Laisva_forma.Value() == ui::vbChecked, w.Laisvas_numeris_tf);
        EXPECT_EQ(shown("t_Laisvas_indeksas"), w.Laisvas_numeris_tf);
    }

    // The layout's own number form, as it stands before any record is shown.
    module_values().mBlokuoti_ivykius = true;
    w.Registro_formos_isdestymas();
    module_values().mBlokuoti_ivykius = false;
    // The register's number (its place in the demo's list), not its kind.
    const std::string number = std::to_string(row_of(c.kind) + 1);
    switch (c.number) {
        case Number::Structured:
            EXPECT_EQ(w.v_Laisva_forma.Value(), ui::vbUnchecked);
            EXPECT_TRUE(w.v_Laisva_forma.Enabled());
            EXPECT_FALSE(shown("t_Laisvas_indeksas"));
            EXPECT_TRUE(shown("t_Iraso_numeris"));
            EXPECT_TRUE(shown("z_Registro_numeris"));
            EXPECT_EQ(w.z_Registro_numeris.Caption(), number + ".");
            break;
        case Number::RegisterNumber:
            EXPECT_EQ(w.v_Laisva_forma.Value(), ui::vbChecked);
            EXPECT_TRUE(shown("t_Laisvas_indeksas"));
            EXPECT_EQ(w.t_Laisvas_indeksas.Text(), number);
            EXPECT_FALSE(shown("t_Iraso_numeris"));
            EXPECT_FALSE(shown("z_Registro_numeris"));
            break;
        case Number::EmptyDisabled:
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

    const char* common[] = {"f_Data_nuo_iki(0)", "f_Indeksas", "f_Antraste", "f_Pastabos", "f_Failas"};
    for (std::size_t i = 0; i < 5; ++i) {
        if (!c.captions[i]) continue;
        EXPECT_EQ(dynamic_cast<ui::Frame&>(control(common[i])).Caption(), *c.captions[i]) << common[i];
    }
    EXPECT_EQ(w.Failo_remelio_antraste_t, *c.captions[4]);
    EXPECT_EQ(w.f_Data_nuo(0).Caption(), "");
    EXPECT_EQ(w.f_Data_iki(0).Caption(), "iki");
    for (const auto& [key, caption] : c.frame_captions)
        EXPECT_EQ(dynamic_cast<ui::Frame&>(control(key)).Caption(), caption) << key;

    const auto& headers = w.lv_Sarasas.ColumnHeaders();
    ASSERT_EQ(headers.Count(), static_cast<int>(c.columns.size()));
    for (int i = 1; i <= headers.Count(); ++i) {
        EXPECT_EQ(headers(i).Text(), c.columns[i - 1].header) << i;
        EXPECT_EQ(headers(i).Width(), c.columns[i - 1].width) << c.columns[i - 1].header;
    }
    EXPECT_EQ(w.Rakto_stulpelis_l, c.key_column);
    EXPECT_EQ(w.Stulpeliai_sukeisti_tf, c.swapped);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KindSwitch, ::testing::ValuesIn(kKinds));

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
    EXPECT_EQ(w.b_Registras.ListIndex(), 0);
    // Numbers by kind: the register numbered 5 is of kind 7.
    EXPECT_EQ(w.Registru_numeriai_l[7], 5);
    EXPECT_EQ(w.Registru_numeriai_l[60], 13);
    EXPECT_EQ(w.Registru_numeriai_l[5], 0);
    EXPECT_EQ(w.Registro_byla_l.at(7),
              sql("SELECT linked_case_file_id FROM registers WHERE kind = 7").to_long());
    EXPECT_GE(registration_values().mPopuliarumai[0].size(), 13u);

    EXPECT_TRUE(w.Registras_yra_sarase("07"));
    EXPECT_TRUE(w.Registras_yra_sarase("7-12"));
    EXPECT_FALSE(w.Registras_yra_sarase("9"));
    EXPECT_FALSE(w.Registras_yra_sarase("tekstas"));
}

TEST_F(RegistrationWindow, ARegisterOfNoKnownKindIsListedButChangesNothing) {
    const auto id =
        sql("INSERT INTO registers (company_id, number, name, kind, electronic) VALUES (1, 14, 'Kitas', 5,"
            " 1) RETURNING id")
            .to_long();
    execute("INSERT INTO register_years (register_id, year, active) VALUES ($1, 2024, 1)", {id});
    frm_reg_Registras& w = open();
    ASSERT_EQ(w.b_Registras.ListCount(), 14);
    EXPECT_EQ(w.b_Registras.List(13), "14. Kitas");
    w.b_Registras.ListIndex(13);
    EXPECT_EQ(module_values().mRegistro_tipas, 1);
    EXPECT_EQ(registration_values().mSaraso_ID, register_id(1));
    EXPECT_EQ(w.z_Registro_pavadinimas.Caption(), "14. Kitas");
    EXPECT_TRUE(w.Enabled());
    EXPECT_FALSE(registration_values().mRegistro_keitimas);
}

TEST_F(RegistrationWindow, PickingTheShownRegisterAgainReloadsNothing) {
    frm_reg_Registras& w = open();
    const auto popularity = [&] { return sql("SELECT popularity FROM registers WHERE kind = 1").to_long(); };
    const auto before = popularity();
    log.clear();
    w.b_Registras_Click();  // as the side pick list calls it
    EXPECT_TRUE(not_built().empty());
    EXPECT_EQ(popularity(), before);
    EXPECT_EQ(module_values().mRegistro_tipas, 1);
}

TEST_F(RegistrationWindow, ARegisterPickedInTheSidePickListGainsAUse) {
    open();
    const auto popularity = [&] { return sql("SELECT popularity FROM registers WHERE kind = 7").to_long(); };
    const auto before = popularity();
    log.clear();
    switch_to(7);  // b_Registras is the side pick list's active field since the load
    EXPECT_EQ(popularity(), before + 1);
    // Under the switch's event block the number form is changed without working out a number.
    EXPECT_THAT(not_built(), IsEmpty());
}

TEST_F(RegistrationWindow, TheSupplyRegisterIsSortedAfterEverySwitch) {
    frm_reg_Registras& w = open();
    switch_to(32);
    // Sorted once, ascending by the load order (the row position of its
    // natural-order column): the next click sorts descending.
    EXPECT_EQ(w.Rusiuotas_stulpelis_l, w.Rakto_stulpelis_l + 1);
    EXPECT_EQ(w.lv_Sarasas_rusiavimui.SortOrder(), ui::lvwAscending);
    EXPECT_EQ(registration_values().mRusiavimas, 1);
    registration_values().mRusiavimas = 5;
    w.Rusiuotas_stulpelis_l = 0;
    w.b_Registras_Click();  // picked again
    EXPECT_EQ(w.Rusiuotas_stulpelis_l, w.Rakto_stulpelis_l + 1);
    EXPECT_EQ(registration_values().mRusiavimas, 1);
}

TEST_F(RegistrationWindow, NoRegisterIsSwitchedWhileARecordIsEntered) {
    frm_reg_Registras& w = open();
    for (bool* mode : {&w.Naujas_irasas_tf, &w.Redagavimas_tf}) {
        *mode = true;
        log.clear();
        switch_to(7);
        EXPECT_EQ(module_values().mRegistro_tipas, 1);
        EXPECT_EQ(registration_values().mSaraso_ID, register_id(1));
        EXPECT_EQ(w.b_Registras.ListIndex(), 0);
        EXPECT_EQ(w.z_Registro_pavadinimas.Caption(), "01. Įsakymai veiklos klausimais");
        EXPECT_FALSE(w.Tiekimo_registras_tf);
        EXPECT_TRUE(w.Enabled());
        EXPECT_FALSE(registration_values().mRegistro_keitimas);
        EXPECT_TRUE(not_built().empty());
        *mode = false;
    }
}

TEST_F(RegistrationWindow, TheTabOrderOfKinds4_7And8) {
    frm_reg_Registras& w = open();
    const std::map<std::int32_t, std::vector<std::string>> orders = {
        {4,
         {"t_Data_nuo(0)", "v_Atostogaujantis", "b_Atostogu_rusis", "t_Data(4)", "t_Data_nuo(4)",
          "t_Data_iki(4)", "t_Trukme(4)", "m_Prisegti_faila", "t_Trukme(0)"}},
        {7,
         {"t_Data_nuo(0)", "b_Imone(7)", "t_Data(7)", "t_Numeris(7)", "t_Antraste", "b_Rezoliucija",
          "m_Pastabos", "m_Prisegti_faila", "b_Projektas(7)"}},
        {8,
         {"t_Data_nuo(0)", "b_Imone(8)", "t_Antraste", "m_Darbuotojas(8)", "m_Issiuntimo_budas",
          "m_Prisegti_faila", "b_Projektas(8)"}},
    };
    for (const auto& [kind, keys] : orders) {
        switch_to(kind);
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(w.control_by_key(keys[i])->TabIndex(), static_cast<int>(i)) << kind << " " << keys[i];
    }
}

TEST_F(RegistrationWindow, Kind39OfCompany2HasAFreeFormNumber) {
    frm_reg_Registras& w = open();
    module_values().mImones_ID = 2;
    switch_to(39);
    // The layout's form; a listed record's display would show that record's own.
    module_values().mBlokuoti_ivykius = true;
    w.Registro_formos_isdestymas();
    module_values().mBlokuoti_ivykius = false;
    EXPECT_EQ(w.v_Laisva_forma.Value(), ui::vbChecked);
    EXPECT_EQ(w.t_Laisvas_indeksas.Text(), "39-PS/");
    EXPECT_TRUE(w.t_Laisvas_indeksas.effective_visible());
}

TEST_F(RegistrationWindow, TheRecipientFrameIsALinkForCompany1Only) {
    frm_reg_Registras& w = open();
    switch_to(8);
    EXPECT_TRUE(w.f_Imone(8).FontBold());
    EXPECT_TRUE(w.f_Imone(8).FontUnderline());
    switch_to(1);
    module_values().mImones_ID = 3;
    switch_to(8);
    EXPECT_FALSE(w.f_Imone(8).FontBold());
}

TEST_F(RegistrationWindow, UntickingTheFreeFormWorksOutTheNextNumber) {
    frm_reg_Registras& w = open();
    switch_to(7);
    w.t_Data_nuo(0).Text("2024-06-15");
    // View mode disables the number frame for the user; the record display
    // changes the box from code, which runs the same Click.
    w.v_Laisva_forma.Value(ui::vbChecked);
    ASSERT_TRUE(w.Laisvas_numeris_tf);
    log.clear();
    w.v_Laisva_forma.Value(ui::vbUnchecked);
    EXPECT_FALSE(w.Laisvas_numeris_tf);
    EXPECT_TRUE(not_built().empty());
    const int highest =
        sql("SELECT MAX(number_main) FROM entries WHERE register_id = $1", {register_id(7)}).to_long();
    EXPECT_EQ(w.Iraso_numeris_l, highest + 1);
    EXPECT_FALSE(registration_values().mRezervacija_galioja) << "view mode holds no number";
    EXPECT_TRUE(w.t_Iraso_numeris.effective_visible());
    EXPECT_FALSE(w.t_Laisvas_indeksas.effective_visible());
    EXPECT_EQ(w.z_Registro_numeris.Caption(), "5.");

    // Ticked again by the user in new mode: the free-form box takes the focus.
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_EQ(w.v_Laisva_forma.Value(), ui::vbUnchecked);
    ASSERT_TRUE(user.click(w.v_Laisva_forma));
    EXPECT_TRUE(w.Laisvas_numeris_tf);
    EXPECT_TRUE(w.t_Laisvas_indeksas.has_focus());
}

TEST_F(RegistrationWindow, TheSubNumberAndCaseIndexBoxes) {
    frm_reg_Registras& w = open();
    w.Indeksiukas_l = 3;
    w.v_Indeksiukas.Value(ui::vbChecked);
    EXPECT_TRUE(w.Yra_indeksiukas_tf);
    EXPECT_EQ(w.t_Indeksiukas.Text(), "3");
    EXPECT_TRUE(w.t_Indeksiukas.effective_visible());
    EXPECT_TRUE(w.z_Indeksiuko_skirtukas.effective_visible());
    w.v_Indeksiukas.Value(ui::vbUnchecked);
    EXPECT_FALSE(w.t_Indeksiukas.effective_visible());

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
