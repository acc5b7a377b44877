// The search of filter mode on the demo store: criteria typed per field with
// their "Visi" boxes unticked, the rows that match listed, "Nieko nerasta"
// when none does; what each kind sends for its criteria; the guard against a
// second search while the first one yields.

#include <set>

#include "platform/text/text.h"
#include "platform/ui/toolkit.h"
#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/test_providers.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// Exact text of the box shown for an empty result; nothing_found_boxes counts recorded boxes with
// this text.
constexpr const char* kNieko_nerasta = "Nieko nerasta";

// The demo store behind a provider that keeps the parameters of every search.
class SearchRecorder : public ado::Provider {
  public:
    using Search = std::vector<ado::Parameter>;

    // Every session this provider opens is wrapped in a Recording that holds the same shared
    // vector, so searches from all sessions land in one list in call order.
    explicit SearchRecorder(std::shared_ptr<ado::Provider> inner) : inner_(std::move(inner)) {}
    std::unique_ptr<ado::Session> open(const ado::ConnectionString& settings) override {
        return std::make_unique<Recording>(inner_->open(settings), searches_);
    }
    // One parameter list per call of the search procedure, oldest first; sent() reads only back().
    const std::vector<Search>& searches() const { return *searches_; }

  private:
    struct Recording : ado::Session {
        Recording(std::unique_ptr<ado::Session> s, std::shared_ptr<std::vector<Search>> log)
            : inner(std::move(s)), searches(std::move(log)) {}
        std::optional<ado::Rowset> call_procedure(const std::string& name,
                                                  const Search& parameters) override {
            // Only prdok_Registro_paieska is recorded, and every call, recorded or not, still goes
            // to the inner session with its result returned unchanged.
            if (name == "prdok_Registro_paieska") searches->push_back(parameters);
            return inner->call_procedure(name, parameters);
        }
        std::optional<ado::Rowset> execute_text(const std::string& sql, const Search& parameters) override {
            // Plain SQL text is forwarded without recording.
            return inner->execute_text(sql, parameters);
        }
        std::unique_ptr<ado::Session> inner;
        std::shared_ptr<std::vector<Search>> searches;
    };
    std::shared_ptr<ado::Provider> inner_;
    // Made before any session opens, so the first Recording already shares it.
    std::shared_ptr<std::vector<Search>> searches_ = std::make_shared<std::vector<Search>>();
};

struct Search : RegistrationWindow {
    // Members are initialized in declaration order, so recorder and registered exist before `w`
    // calls connect_and_open; moving `w` above them would open the window on a provider not yet
    // registered.
    std::shared_ptr<SearchRecorder> recorder =
        std::make_shared<SearchRecorder>(std::make_shared<store::SqliteProvider>());
    test_support::RegisteredProvider registered{recorder, "Data Source=\"" + path + "\""};
    frm_reg_Registras& w = connect_and_open();

    frm_reg_Registras& connect_and_open() {
        // The window's connection goes through the registered recorder, so its searches reach
        // searches().
        data_values().mJungtis = std::make_shared<ado::Connection>(registered.connection_string());
        data_values().mJungtis->open();
        return open();
    }

    void filter_on(std::int32_t kind) {
        // Each use ends by clicking v_Filtras again, so the next filter_on enters filter mode
        // anew.
        switch_to(kind);
        ASSERT_TRUE(user.click(w.v_Filtras)) << user.refusal();
        ASSERT_TRUE(registration_values().mFiltras);
    }
    // Unticks box n as the user does; a box the kind does not show is
    // unticked from code (its Click runs just the same).
    void open_criterion(int n) {
        ui::CheckBox& box = w.v_Viskas(n);
        if (box.Visible())
            ASSERT_TRUE(user.click(box)) << user.refusal();
        else
            box.Value(ui::vbUnchecked);
        // Whether clicked or set from code, box n must end unticked before its text is typed.
        ASSERT_EQ(box.Value(), ui::vbUnchecked);
    }
    void set_text(const std::string& key, const std::string& text) {
        // The dynamic_cast yields null for a key that is no edit box, and the assertion then names
        // the key.
        auto* edit = dynamic_cast<ui::EditBox*>(w.control_by_key(key));
        ASSERT_NE(edit, nullptr) << key;
        edit->Text(text);
    }
    void search() { ASSERT_TRUE(user.click(w.m_Paieska)) << user.refusal(); }

    // A parameter of the last search, as text.
    std::string sent(const std::string& name) const {
        // Sentinel texts make a missing search or parameter show up in a failed EXPECT_EQ.
        if (recorder->searches().empty()) return "<no search>";
        for (const ado::Parameter& p : recorder->searches().back())
            if (p.name == name) return p.value.to_string();
        return "<no " + name + ">";
    }
    // The registration numbers (number_main) of the listed records.
    std::set<int> listed() {
        std::set<int> numbers;
        auto& items = w.lv_Sarasas.ListItems();
        // ListItems is counted from 1 to Count.
        for (int i = 1; i <= items.Count(); ++i) {
            const int column = w.Rakto_stulpelis_l;
            // Column 1 is the item's own Text and column k above 1 is SubItems(k - 1); for column
            // 3 the id is read from SubItems(2).
            const std::string id = column == 1 ? items(i).Text() : items(i).SubItems(column - 1);
            // Entry ids become registration numbers, so expectations are written as 1, 2, 3.
            numbers.insert(sql("SELECT number_main FROM entries WHERE id = $1", {std::stoi(id)}).to_long());
        }
        return numbers;
    }
    int nothing_found_boxes() const {
        // Counts every such box since the fixture began, so tests compare the count before and
        // after a search.
        return static_cast<int>(
            std::count_if(user.boxes().begin(), user.boxes().end(),
                          [](const ui::BoxRecord& b) { return b.request.text == kNieko_nerasta; }));
    }
    // A person picked as the user does: the row of the side list that the
    // box's picker filled.
    void choose_person(ui::ComboBox& combo, int employee_id) {
        // ItemData holds the employee id; that row's list text is then chosen in the side list, as
        // the user picks it.
        for (int i = 0; i < combo.ListCount(); ++i)
            if (combo.ItemData(i) == employee_id) {
                ASSERT_TRUE(user.choose_row(w.lv_Isklotine, combo.List(i))) << user.refusal();
                return;
            }
        // A missing employee fails the test but lets it run on.
        ADD_FAILURE() << "no employee " << employee_id << " in " << combo.Name();
    }
};

// The three orders of the demo year: 1 (2 January, "1 lapas", "Susipažinti
// visiems"), 2 (5 January, "Nėra") and 3 (9 January, "Nėra", "Skubu").
struct OrdersCase {
    const char* what;
    std::vector<std::pair<int, std::pair<const char*, const char*>>> criteria;  // box, control, text
    // Registration numbers expected; an empty set also expects one new "Nieko nerasta" box.
    std::set<int> expected;
};

// '%' and '_' act as wildcards in the title, letter case is ignored, and the DELETE text finds
// nothing.
TEST_F(Search, OrdersMatchTheirCriteria) {
    const OrdersCase cases[] = {
        {"every box ticked: the whole year", {}, {1, 2, 3}},
        {"title, part of a word", {{3, {"t_Antraste", "inventoriz"}}}, {2}},
        {"title, other letter case", {{3, {"t_Antraste", "DĖL METINĖS"}}}, {2}},
        {"title, no such", {{3, {"t_Antraste", "pirkimo"}}}, {}},
        {"title, '%' runs", {{3, {"t_Antraste", "Dėl%paskyrimo"}}}, {3}},
        {"title, '_' one letter", {{3, {"t_Antraste", "D_l darbo"}}}, {1}},
        {"title, quotes stay text", {{3, {"t_Antraste", "'; DELETE FROM entries; --"}}}, {}},
        {"appendix", {{9, {"b_Priedas(1)", "Nėra"}}}, {2, 3}},
        {"notes", {{7, {"b_Pastabos", "Skubu"}}}, {3}},
        {"two criteria", {{9, {"b_Priedas(1)", "Nėra"}}, {3, {"t_Antraste", "asmenų"}}}, {3}},
        {"number", {{1, {"t_Iraso_numeris", "002"}}}, {2}},
        {"one day", {{0, {"t_Data_nuo(0)", "2024-01-05"}}}, {2}},
        {"one day without a document", {{0, {"t_Data_nuo(0)", "2024-01-06"}}}, {}},
    };
    for (const OrdersCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from filter mode on the same register and leaves it at the end.
        filter_on(registration::kVeiklos_isakymai);
        for (const auto& [box, typed] : c.criteria) {
            open_criterion(box);
            set_text(typed.first, typed.second);
        }
        const int before = nothing_found_boxes();
        search();
        EXPECT_EQ(listed(), c.expected);
        // The result flag is set only when something is listed, and the empty-result box appears
        // exactly once when nothing is.
        EXPECT_EQ(search_values(w).Paieskos_rezultatas_tf, !c.expected.empty());
        EXPECT_EQ(nothing_found_boxes() - before, c.expected.empty() ? 1 : 0);
        ASSERT_TRUE(user.click(w.v_Filtras));
    }
    // After every case, the DELETE one included, the register still holds its three orders.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE register_id = $1",
                  {register_id(registration::kVeiklos_isakymai)})
                  .to_long(),
              3);
}

// A criterion longer than a search takes is refused with the system's own
// message before anything is searched; the typed criteria stay.
TEST_F(Search, ACriterionTooLongForASearchIsRefusedWithAMessage) {
    // The cases are 60000 plain letters, 30000 repetitions of 'ą', and 10001 '%' signs, so
    // wildcards count toward the bound too.
    const struct {
        int box;
        const char* control;
        std::string text;
    } cases[] = {
        {3, "t_Antraste", std::string(60'000, 'a')},
        {1, "t_Iraso_numeris", text::repeat("ą", 30'000)},
        {3, "t_Antraste", std::string(10'001, '%')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        filter_on(registration::kVeiklos_isakymai);
        open_criterion(c.box);
        set_text(c.control, c.text);
        // These counts are taken before the search, so no new recorded search and an unchanged
        // listing show that the refusal came first.
        const std::size_t searches = recorder->searches().size();
        const int rows = w.lv_Sarasas.ListItems().Count();
        search();
        EXPECT_EQ(last_box(), "Per ilgas paieškos kriterijus: daugiausia 10000 simbolių");
        EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), rows) << "the listing stays";
        EXPECT_EQ(recorder->searches().size(), searches);
        // The typed criterion is kept in its box after the refusal.
        EXPECT_EQ(dynamic_cast<ui::EditBox*>(w.control_by_key(c.control))->Text(), c.text);
        ASSERT_TRUE(user.click(w.v_Filtras));
    }
    // A long criterion within the bound is searched.
    filter_on(registration::kVeiklos_isakymai);
    open_criterion(3);
    set_text("t_Antraste", std::string(10'000, '%'));
    search();
    // 10000 '%' signs are within the bound and match every title, so all three orders are listed.
    EXPECT_EQ(listed(), (std::set<int>{1, 2, 3}));
}

TEST_F(Search, PeriodWithIkiAndPresetsBoundsTheSearch) {
    filter_on(registration::kVeiklos_isakymai);
    open_criterion(0);
    EXPECT_TRUE(w.f_Data_nuo(0).Visible());
    // Unticking box 0 shows the from date prefilled with the fixed clock's day, with "Iki"
    // unticked and the to-date hidden.
    EXPECT_EQ(w.t_Data_nuo(0).Text(), "2024-06-15");
    EXPECT_TRUE(w.v_Iki.Visible());
    EXPECT_EQ(w.v_Iki.Value(), ui::vbUnchecked);
    EXPECT_FALSE(w.f_Data_iki(0).Visible());

    ASSERT_TRUE(user.click(w.v_Iki));
    EXPECT_TRUE(w.f_Data_iki(0).Visible());
    EXPECT_TRUE(w.b_Registro_periodas.Visible());
    // Ticking "Iki" shows the to-date and the preset combo, which starts at row 0.
    EXPECT_EQ(w.b_Registro_periodas.ListIndex(), 0);
    w.t_Data_nuo(0).Text("2024-01-01");
    w.t_Data_iki(0).Text("2024-01-05");
    search();
    // 1 to 5 January takes order 1 (2 January) and order 2 (5 January), but not order 3 (9
    // January).
    EXPECT_EQ(listed(), (std::set<int>{1, 2}));
    // Trimmed, so padding around the sent dates does not matter.
    EXPECT_EQ(text::trim(sent("@Data_nuo_t12")), "2024-01-01");
    EXPECT_EQ(text::trim(sent("@Data_iki_t12")), "2024-01-05");

    // A preset ticks "Iki"; unticking it afterwards holds.
    ASSERT_TRUE(user.choose(w.b_Registro_periodas, 5));
    EXPECT_EQ(w.v_Iki.Value(), ui::vbChecked);
    EXPECT_EQ(w.t_Data_nuo(0).Text(), "2024-06-01");
    ASSERT_TRUE(user.click(w.v_Iki));
    EXPECT_EQ(w.v_Iki.Value(), ui::vbUnchecked);
    EXPECT_FALSE(w.f_Data_iki(0).Visible());
    EXPECT_FALSE(w.b_Registro_periodas.Visible());

    // Ticking box 0 again: the whole chosen year.
    ASSERT_TRUE(user.click(w.v_Viskas(0)));
    EXPECT_FALSE(w.f_Data_nuo(0).Visible());
    EXPECT_FALSE(w.v_Iki.Visible());
    search();
    // With box 0 ticked again the period sent is the whole of 2024.
    EXPECT_EQ(text::trim(sent("@Data_nuo_t12")), "2024-01-01");
    EXPECT_EQ(text::trim(sent("@Data_iki_t12")), "2024-12-31");
}

TEST_F(Search, APeriodThatIsNoDateSearchesNothing) {
    filter_on(registration::kVeiklos_isakymai);
    open_criterion(0);
    // No such date: no search is sent, one empty-result box is shown, the listing is emptied and
    // the result flag is cleared.
    w.t_Data_nuo(0).Text("2024-13-45");
    const std::size_t searches = recorder->searches().size();
    search();
    EXPECT_EQ(recorder->searches().size(), searches);
    EXPECT_EQ(nothing_found_boxes(), 1);
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 0);
    EXPECT_FALSE(search_values(w).Paieskos_rezultatas_tf);
}

TEST_F(Search, EveryBoxTickedSendsEmptyCriteria) {
    filter_on(registration::kVeiklos_isakymai);
    search();
    for (const char* name :
         {"@Indeksas_t100", "@Antraste_t250", "@Priedas_t255", "@Rengejas_t255", "@Gavejas_t255",
          "@Pastaba_t255", "@Prasymo_data_t12", "@Nedarbingumo_numeris_t200", "@Laisvas_irasas_t",
          "@Laisvas_irasas2_t", "@Sodra_t"})
        EXPECT_EQ(sent(name), "%%") << name;
    EXPECT_EQ(sent("@Paieska_tf"), "1");
    EXPECT_EQ(sent("@Imones_ID_l"), std::to_string(store::kDemoCompanyId));
    EXPECT_EQ(sent("@Gavejas_darbuotojas_tf"), "0");
    EXPECT_EQ(sent("@Saraso_ID_l"), std::to_string(registration_values().mSaraso_ID));
}

// What a criterion of each kind sends (the wrapper's patterns included).
struct SentCase {
    std::int32_t kind;
    int box;
    const char* control;
    const char* typed;
    const char* parameter;
    // The exact value expected for `parameter` after `typed` is entered in `control`.
    const char* expected;
};

TEST_F(Search, EachKindSendsItsCriteriaInTheirParameters) {
    // Dates are sent with '-' turned into '_', which the title cases show matching any one letter;
    // for example "2024-01-05" becomes "%2024_01_05%". The project of incoming documents is sent
    // bare, without '%'.
    const SentCase cases[] = {
        {registration::kVeiklos_isakymai, 3, "t_Antraste", "inventor", "@Antraste_t250", "%inventor%"},
        {registration::kVeiklos_isakymai, 9, "b_Priedas(1)", "Nėra", "@Priedas_t255", "%Nėra%"},
        {registration::kVeiklos_isakymai, 7, "b_Pastabos", "Skubu", "@Pastaba_t255", "%Skubu%"},
        {registration::kAtsakingu_asmenu_isakymai, 40, "b_Priedas(2)", "lapai", "@Priedas_t255", "%lapai%"},
        {registration::kAtsakingu_asmenu_isakymai, 42, "b_Projektas(2)", "Statyba", "@Pastaba_t255",
         "%Statyba%"},
        {registration::kKomandiruociu_isakymai, 3, "t_Antraste", "tvarka", "@Antraste_t250", "%tvarka%"},
        {registration::kAtostogu_isakymai, 12, "b_Atostogu_rusis", "Kasm", "@Rengejas_t255", "%Kasm%"},
        {registration::kAtostogu_isakymai, 14, "t_Data(4)", "2024-01-05", "@Prasymo_data_t12",
         "%2024_01_05%"},
        {registration::kAtostogu_isakymai, 15, "t_Data_nuo(4)", "2024-02-02", "@Data_nuo2_t12",
         "%2024_02_02%"},
        {registration::kAtostogu_isakymai, 16, "t_Trukme(4)", "14", "@Kalendorine_trukme_t5", "%14%"},
        {registration::kGaunami_dokumentai, 6, "t_Data(7)", "2023-12-28", "@Prasymo_data_t12",
         "%2023_12_28%"},
        {registration::kGaunami_dokumentai, 8, "t_Numeris(7)", "R-12", "@Nedarbingumo_numeris_t200",
         "%R-12%"},
        {registration::kGaunami_dokumentai, 17, "b_Imone(7)", "mokesčių", "@Rengejas_t255", "%mokesčių%"},
        {registration::kGaunami_dokumentai, 18, "b_Rezoliucija", "Vykdyti", "@Priedas_t255", "%Vykdyti%"},
        {registration::kGaunami_dokumentai, 43, "b_Projektas(7)", "Statyba", "@Laisvas_irasas_t", "Statyba"},
        {registration::kSiunciami_dokumentai, 19, "b_Imone(8)", "Biuro", "@Gavejas_t255", "%Biuro%"},
        {registration::kSiunciami_dokumentai, 44, "b_Projektas(8)", "Statyba", "@Laisvas_irasas_t",
         "%Statyba%"},
        {registration::kIgaliojimai, 23, "t_Data_iki(10)", "2024-03-01", "@Data_iki2_t12", "%2024_03_01%"},
        {registration::kTiekimo_sutartys, 25, "t_Numeris(32)", "77", "@Indeksas_t100", "%77%"},
        {registration::kTiekimo_sutartys, 24, "b_Imone(32)", "Biuro", "@Priedas_t255", "%Biuro%"},
        {registration::kTiekimo_sutartys, 26, "t_Data_iki(32)", "2025", "@Nedarbingumo_numeris_t200",
         "%2025%"},
        {registration::kAkcininku_protokolai, 27, "b_Priedas(38)", "lapas", "@Priedas_t255", "%lapas%"},
        {registration::kAutomobiliu_naudojimas, 28, "b_Marke", "Audi", "@Antraste_t250", "%Audi%"},
        {registration::kAutomobiliu_naudojimas, 38, "b_Pagaminta", "2019", "@Gavejas_t255", "%2019%"},
        {registration::kAutomobiliu_naudojimas, 29, "t_Registracijos_numeris", "ABC",
         "@Nedarbingumo_numeris_t200", "%ABC%"},
        {registration::kAutomobiliu_naudojimas, 32, "t_Data_nuo(39)", "2024-05-01", "@Prasymo_data_t12",
         "%2024_05_01%"},
        {registration::kNedarbingumo_isakymai, 33, "b_Darbuotojas(0)", "Ona", "@Antraste_t250", "%Ona%"},
        {registration::kNedarbingumo_isakymai, 35, "t_Numeris(40)", "N1", "@Nedarbingumo_numeris_t200",
         "%N1%"},
        {registration::kKadru_isakymai, 7, "b_Pastabos", "Skubu", "@Pastaba_t255", "%Skubu%"},
    };
    for (const SentCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.control);
        filter_on(c.kind);
        open_criterion(c.box);
        set_text(c.control, c.typed);
        search();
        EXPECT_EQ(sent(c.parameter), c.expected);
        // Ticked again, the same text is no criterion.
        w.v_Viskas(c.box).Value(ui::vbChecked);
        search();
        EXPECT_EQ(sent(c.parameter), "%%");
        ASSERT_TRUE(user.click(w.v_Filtras));
    }
}

// The employment contract of the demo year, with every field the search reads.
struct ContractCase {
    int box;
    const char* control;
    const char* typed;
    bool found;
};

TEST_F(Search, EveryContractBoxIsACriterion) {
    // Every contract of the register gets a value in each column the search reads; the cases below
    // find it through them, for example t_Sodra "ab12" against 'AB123' regardless of case, and
    // t_Data(1) against data_nuo.
    execute(
        "UPDATE entries SET antraste = 'Atlyginimo pakeitimas', laisvas_irasas = '39001010000',"
        " prasymo_data = '2024-01-02', tik_vardas = 'AB123', data_iki = '2024-12-31',"
        " antras_egz_gautas = '2024-01-03', data_nuo = '2024-03-01' WHERE register_id = $1",
        {register_id(registration::kDarbo_sutartys)});
    const ContractCase cases[] = {
        {53, "t_Antraste", "pakeitimas", true},
        {53, "t_Antraste", "priėmimas", false},
        {7, "b_Pastabos", "Neterminuota", true},
        {8, "b_Darbuotojas(2)", "Tomas", true},
        {8, "b_Darbuotojas(2)", "Ona", false},
        {46, "t_AK_GD", "39001", true},
        {47, "t_Data(60)", "2024-01-02", true},
        {47, "t_Data(60)", "2024-01-09", false},
        {48, "t_Sodra", "ab12", true},
        {49, "t_Data_iki(60)", "2024-12-31", true},
        {51, "t_Data_nuo(60)", "2024-01-03", true},
        {52, "t_Data(1)", "2024-03-01", true},
        {52, "t_Data(1)", "2024-03-02", false},
    };
    for (const ContractCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.typed);
        filter_on(registration::kDarbo_sutartys);
        open_criterion(c.box);
        set_text(c.control, c.typed);
        search();
        // The demo year holds one contract, numbered 1; a miss lists nothing.
        EXPECT_EQ(listed(), c.found ? std::set<int>{1} : std::set<int>{});
        ASSERT_TRUE(user.click(w.v_Filtras));
    }
    filter_on(registration::kDarbo_sutartys);
    open_criterion(50);
    set_text("b_Pagrindas", "Savo noru");
    search();
    // The termination basis is checked only through what is sent.
    EXPECT_EQ(sent("@DS_nutraukimo_pagrindas_t"), "%Savo noru%");
}

TEST_F(Search, NumberCriteria) {
    filter_on(registration::kVeiklos_isakymai);
    open_criterion(1);
    w.t_Iraso_numeris.Text("12");
    open_criterion(45);
    w.b_Bylos_numeris.Text("01-05");
    search();
    // The number "12" and the file number "01-05" are joined as "12-01-05"; with the number box
    // ticked only "-01-05" stays.
    EXPECT_EQ(sent("@Indeksas_t100"), "%12-01-05%");
    w.v_Viskas(1).Value(ui::vbChecked);
    search();
    EXPECT_EQ(sent("@Indeksas_t100"), "%-01-05%");
    ASSERT_TRUE(user.click(w.v_Filtras));

    filter_on(registration::kAutomobiliu_naudojimas);
    open_criterion(1);
    w.t_Laisvas_indeksas.Text("39-12");
    search();
    // For this kind, "39-12" sends only "12", while "39-" alone is sent whole.
    EXPECT_EQ(sent("@Indeksas_t100"), "%12%");
    w.t_Laisvas_indeksas.Text("39-");
    search();
    EXPECT_EQ(sent("@Indeksas_t100"), "%39-%");
}

TEST_F(Search, PersonCriteria) {
    // Preparers: Jonas prepared all three orders; recipients: Ona is one of
    // orders 1 and 2.
    filter_on(registration::kVeiklos_isakymai);
    open_criterion(10);
    choose_person(w.b_Darbuotojas(0), employee("Jonas"));
    search();
    // A chosen preparer is sent as the bare employee id, not as a pattern.
    EXPECT_EQ(sent("@Laisvas_irasas2_t"), std::to_string(employee("Jonas")));
    EXPECT_EQ(listed(), (std::set<int>{1, 2, 3}));
    open_criterion(11);
    choose_person(w.b_Darbuotojas(1), employee("Ona"));
    search();
    EXPECT_EQ(sent("@Laisvas_irasas_t"), std::to_string(employee("Ona")));
    EXPECT_EQ(listed(), (std::set<int>{1, 2}));
    // A person box unticked without a chosen person sends "0": no criterion.
    w.b_Darbuotojas(1).ListIndex(-1);
    search();
    EXPECT_EQ(sent("@Laisvas_irasas_t"), "0");
    EXPECT_EQ(listed(), (std::set<int>{1, 2, 3}));
    ASSERT_TRUE(user.click(w.v_Filtras));

    // Kind 8: the recipient box ticked sends the company negated.
    filter_on(registration::kSiunciami_dokumentai);
    search();
    // For this kind, with every box ticked, the company is sent negated and only record 1 is
    // listed.
    EXPECT_EQ(sent("@Imones_ID_l"), std::to_string(-store::kDemoCompanyId));
    EXPECT_EQ(sent("@Gavejas_darbuotojas_tf"), "0");
    EXPECT_EQ(listed(), (std::set<int>{1}));
    open_criterion(19);
    w.v_Darbuotojas.Value(ui::vbChecked);
    search();
    EXPECT_EQ(sent("@Imones_ID_l"), std::to_string(store::kDemoCompanyId));
    // With box 19 unticked and v_Darbuotojas ticked, the company is sent positive and the flag is
    // sent as "1".
    EXPECT_EQ(sent("@Gavejas_darbuotojas_tf"), "1");
    ASSERT_TRUE(user.click(w.v_Filtras));

    // Kind 10: the holder's first name, and a typed free holder lower-cased.
    filter_on(registration::kIgaliojimai);
    open_criterion(22);
    w.m_Igaliotas.Caption("Jonas Jonaitis, Ona");
    w.t_Gavejas_laisvai.Text("PETRAS Ž");
    search();
    // Only the first name of the first holder in the caption is sent, and the free holder is
    // lower-cased; both are wrapped in doubled '%'.
    EXPECT_EQ(sent("@Laisvas_irasas2_t"), "%%Jonas%%");
    EXPECT_EQ(sent("@Laisvas_irasas_t"), "%%petras ž%%");
    ASSERT_TRUE(user.click(w.v_Filtras));

    // Kind 39: the user's name becomes the owner, unless an owner is typed.
    filter_on(registration::kAutomobiliu_naudojimas);
    open_criterion(30);
    ASSERT_TRUE(user.click(w.m_Darbuotojas(39))) << user.refusal();
    choose_person(w.b_Darbuotojas(0), employee("Tomas"));
    const std::string tomas = w.b_Darbuotojas(0).Text();
    ASSERT_FALSE(tomas.empty());
    search();
    // Searching copies the chosen person's name into t_Savininkas and sends the id; a typed owner
    // is kept and sent as a pattern instead.
    EXPECT_EQ(w.t_Savininkas.Text(), tomas);
    EXPECT_EQ(sent("@Laisvas_irasas2_t"), std::to_string(employee("Tomas")));
    open_criterion(31);
    w.t_Savininkas.Text("Petr");
    search();
    EXPECT_EQ(w.t_Savininkas.Text(), "Petr");
    EXPECT_EQ(sent("@Laisvas_irasas_t"), "%Petr%");
}

// A person box unticked while nobody is picked sends "0" for its slot and
// finds what the ticked box finds, whatever person the hidden combo holds;
// a company box unticked without a pick sends no company.
TEST_F(Search, APersonBoxWithNobodyPickedIsNoCriterion) {
    struct Case {
        std::int32_t kind;
        int box;
        const char* slot;
    };
    // Kinds and boxes are given as bare numbers; each case compares against the listing of its own
    // all-ticked search.
    for (const Case& c : {Case{7, 7, "@Laisvas_irasas2_t"}, Case{4, 13, "@Laisvas_irasas2_t"},
                          Case{1, 10, "@Laisvas_irasas2_t"}, Case{1, 11, "@Laisvas_irasas_t"},
                          Case{2, 41, "@Laisvas_irasas2_t"}, Case{8, 20, "@Laisvas_irasas2_t"}}) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.box);
        filter_on(c.kind);
        search();
        const std::set<int> all = listed();
        open_criterion(c.box);
        search();
        EXPECT_EQ(sent(c.slot), "0");
        EXPECT_EQ(listed(), all);
        ASSERT_TRUE(user.click(w.v_Filtras));
    }
    filter_on(registration::kSiunciami_dokumentai);
    search();
    // What the ticked company box sends is kept, to compare with the box unticked and nothing
    // picked.
    const std::string no_company = sent("@Gavejas_t255");
    open_criterion(19);
    EXPECT_EQ(w.b_Imone(8).ListIndex(), -1) << "the side list offers the companies, none picked";
    EXPECT_GT(w.lv_Isklotine.ListItems().Count(), 0);
    search();
    EXPECT_EQ(sent("@Gavejas_t255"), no_company);
    ASSERT_TRUE(user.choose_row(w.lv_Isklotine, "UAB „Biuro sprendimai“")) << user.refusal();
    search();
    // A company picked from the side list is sent as its full name between '%'.
    EXPECT_EQ(sent("@Gavejas_t255"), "%UAB „Biuro sprendimai“%");
}

// A box unticked and left empty narrows nothing, the date boxes as the text
// boxes: the search lists what it lists with the box ticked.
TEST_F(Search, AnEmptiedCriterionKeepsEveryRecord) {
    // Adds records 1 and 2; for i = 2 that is registration and from date 2024-02-02, to date
    // 2024-02-12, number_main 2.
    for (int i = 1; i <= 2; ++i)
        execute(
            "INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
            " number_year, number_main, antraste, data_nuo, data_iki)"
            " VALUES (1, $1, 1, $2, $3, 2024, $4, 'Ona Onaitė', $5, $6)",
            {register_id(registration::kNedarbingumo_isakymai), "2024-02-0" + std::to_string(i),
             std::to_string(i), i, "2024-02-0" + std::to_string(i), "2024-02-1" + std::to_string(i)});
    struct Case {
        std::int32_t kind;
        int box;
    };
    for (const Case& c : {Case{40, 36}, Case{40, 35}, Case{40, 33}, Case{4, 14}, Case{4, 15}, Case{4, 16}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " box " + std::to_string(c.box));
        filter_on(c.kind);
        search();
        const std::set<int> all = listed();
        ASSERT_FALSE(all.empty());
        const int before = nothing_found_boxes();
        ASSERT_TRUE(w.v_Viskas(c.box).Visible());
        open_criterion(c.box);
        search();
        // An emptied box must list the same records and show no empty-result box.
        EXPECT_EQ(listed(), all);
        EXPECT_EQ(nothing_found_boxes(), before);
        ASSERT_TRUE(user.click(w.v_Filtras));
    }
    filter_on(registration::kNedarbingumo_isakymai);
    open_criterion(36);
    // Typed through the driver; only record 2 starts on 2024-02-02, while the empty to-date still
    // sends "%%".
    ASSERT_TRUE(user.type(w.t_Data_nuo(40), "2024-02-02"));
    search();
    EXPECT_EQ(listed(), std::set<int>{2}) << "a typed date still narrows";
    EXPECT_EQ(sent("@Data_iki2_t12"), "%%");
}

TEST_F(Search, OnlyNamesOfIncomingDocuments) {
    filter_on(registration::kGaunami_dokumentai);
    open_criterion(7);
    ASSERT_TRUE(w.v_Tik_vardai.Visible());
    ASSERT_TRUE(user.click(w.v_Tik_vardai));
    // Ticking v_Tik_vardai shows t_Supazindinti, hides m_Pastabos with its caption cleared, and
    // disables the side list.
    EXPECT_TRUE(w.t_Supazindinti.Visible());
    EXPECT_FALSE(w.m_Pastabos.Visible());
    EXPECT_EQ(w.m_Pastabos.Caption(), "");
    EXPECT_FALSE(w.lv_Isklotine.Enabled());
    w.t_Supazindinti.Text("Ona");
    search();
    // The typed names are sent in the notes slot, while @Laisvas_irasas2_t is sent as "%%".
    EXPECT_EQ(sent("@Pastaba_t255"), "%Ona%");
    EXPECT_EQ(sent("@Laisvas_irasas2_t"), "%%");
    // Unticked after every search.
    EXPECT_EQ(w.v_Tik_vardai.Value(), ui::vbUnchecked);
    EXPECT_FALSE(w.t_Supazindinti.Visible());
    EXPECT_TRUE(w.m_Pastabos.Visible());
    search();
    // With the box unticked by the search, the next search sends no notes criterion.
    EXPECT_EQ(sent("@Pastaba_t255"), "%%");
}

TEST_F(Search, ASecondSearchWhileTheFirstYieldsIsIgnored) {
    filter_on(registration::kVeiklos_isakymai);
    const std::size_t before = recorder->searches().size();
    // The posted click runs only when the first search yields to the message loop; exactly one new
    // recorded search shows it was dropped.
    ui::post([&] { user.click(w.m_Paieska); });
    search();
    EXPECT_EQ(recorder->searches().size(), before + 1);
    EXPECT_EQ(listed(), (std::set<int>{1, 2, 3}));
    // The in-progress flag is cleared once the search ends.
    EXPECT_FALSE(search_values(w).Paieska_vyksta_tf);
    // A later search replaces the hits and sizes the flags to its result.
    open_criterion(7);
    set_text("b_Pastabos", "Skubu");
    search();
    EXPECT_EQ(listed(), (std::set<int>{3}));
    // After a later search with a single hit, two flags are expected.
    EXPECT_EQ(listing_values(w).Paieskos_pozymiai.size(), 2u);
}

}  // namespace
}  // namespace velmora
