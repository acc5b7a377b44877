// Filter mode on the demo store: switching it on turns the entry fields into
// the search mask (each field behind its ticked "Visi" box), switching it off
// brings the kind's own layout back and lists the year or keeps the hits;
// what the boxes, "Nėra" and "Visi  įrašai" do.

#include <set>

#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// The window opens while the fixture is constructed, in view mode on its starting kind.
struct FilterMode : RegistrationWindow {
    frm_reg_Registras& w = open();

    // A failed ASSERT inside this void helper returns from the helper only; the calling test
    // carries on.
    void toggle_filter() { ASSERT_TRUE(user.click(w.v_Filtras)) << user.refusal(); }
    std::set<int> shown_boxes() {
        // Only each box's own Visible flag is checked, not the frames around it; compare seen()
        // below.
        std::set<int> shown;
        for (int i = 0; i < 54; ++i)
            if (w.v_Viskas(i).Visible()) shown.insert(i);
        return shown;
    }
    // A control is seen when it and every frame around it are visible.
    static bool seen(ui::Control& c) {
        // Walks outward through the containers until as_control() yields null at the top.
        for (ui::Control* at = &c; at; at = at->container().as_control())
            if (!at->Visible()) return false;
        return true;
    }
    // What is seen of the controls a kind's layout decides.
    std::vector<std::pair<std::string, bool>> layout() {
        // A snapshot taken before the filter is switched on and again after it is switched off;
        // equality shows the kind's layout came back.
        std::vector<std::pair<std::string, bool>> out;
        for (const char* key : {"t_Antraste",
                                "b_Antraste",
                                "f_Antraste",
                                "b_Pastabos",
                                "m_Pastabos",
                                "t_Supazindinti",
                                "v_Tik_vardai",
                                "v_Nera(0)",
                                "v_Nera(7)",
                                "b_Rezoliucija",
                                "f_Failas",
                                "f_Dokumento_tipas",
                                "v_Iki",
                                "f_Data_iki(0)",
                                "b_Registro_periodas",
                                "f_Data_nuo(0)",
                                "m_Paieska",
                                "t_Iraso_numeris",
                                "t_Laisvas_indeksas",
                                "v_Laisva_forma",
                                "b_Bylos_numeris",
                                "t_Data(7)",
                                "t_Numeris(7)",
                                "f_Darbuotojas(7)",
                                "b_Darbuotojas(2)",
                                "m_Atostogaujantis",
                                "v_Atostogaujantis",
                                "v_Laisvas_irasas"})
            out.emplace_back(key, seen(*w.control_by_key(key)));
        for (int i = 0; i < 54; ++i)
            out.emplace_back("v_Viskas(" + std::to_string(i) + ")", w.v_Viskas(i).Visible());
        return out;
    }
};

struct KindBoxes {
    std::int32_t kind;
    std::set<int> boxes;  // besides 0, and 45 for a register without a default case file
};

TEST_F(FilterMode, OnShowsTheKindsBoxesTickedAndOffBringsItsLayoutBack) {
    // Box numbers are given per kind; 0 and, where the condition below holds, 45 are added in the
    // loop.
    const KindBoxes table[] = {
        {registration::kVeiklos_isakymai, {1, 3, 7, 9, 10, 11}},
        {registration::kAtsakingu_asmenu_isakymai, {1, 3, 7, 40, 41, 42}},
        {registration::kKomandiruociu_isakymai, {1, 3, 7, 40, 41}},
        {registration::kAtostogu_isakymai, {1, 12, 13, 14, 15, 16}},
        {registration::kGaunami_dokumentai, {1, 3, 6, 7, 8, 17, 18, 43}},
        {registration::kSiunciami_dokumentai, {1, 3, 19, 20, 21, 44}},
        {registration::kIgaliojimai, {1, 3, 7, 22, 23}},
        {registration::kTiekimo_sutartys, {3, 7, 24, 25, 26}},
        {registration::kAkcininku_protokolai, {1, 3, 7, 27}},
        {registration::kAutomobiliu_naudojimas, {1, 28, 29, 30, 31, 32, 38}},
        {registration::kNedarbingumo_isakymai, {1, 7, 33, 34, 35, 36}},
        {registration::kKadru_isakymai, {1, 3, 7, 40, 41}},
        {registration::kDarbo_sutartys, {1, 7, 8, 46, 47, 48, 49, 50, 51, 52, 53}},
    };
    const auto& r = registration_values();
    for (const KindBoxes& k : table) {
        SCOPED_TRACE(k.kind);
        switch_to(k.kind);
        const auto before = layout();
        const int listed = w.lv_Sarasas.ListItems().Count();
        std::set<int> expected = k.boxes;
        expected.insert(0);
        // Box 45 is expected when the register has no default case file, except for supply
        // contracts and car use.
        if (w.Be_bylos_tf && k.kind != registration::kTiekimo_sutartys &&
            k.kind != registration::kAutomobiliu_naudojimas)
            expected.insert(45);

        toggle_filter();
        EXPECT_TRUE(r.mFiltras);
        EXPECT_EQ(shown_boxes(), expected);
        // All 54 boxes are ticked, including the hidden ones, so an untouched field never narrows
        // the search.
        for (int i = 0; i < 54; ++i) EXPECT_EQ(w.v_Viskas(i).Value(), ui::vbChecked) << i;
        EXPECT_TRUE(w.m_Paieska.Visible());
        EXPECT_FALSE(w.f_Failas.Visible());
        EXPECT_FALSE(w.f_Data_nuo(0).Visible());
        EXPECT_FALSE(w.v_Iki.Visible());
        EXPECT_FALSE(w.t_Iraso_numeris.Visible());
        EXPECT_FALSE(w.t_Antraste.Visible());
        EXPECT_FALSE(w.b_Antraste.Visible());
        // Switching the filter on empties the listing until a search runs.
        EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 0);
        EXPECT_FALSE(w.lv_Isklotine.Enabled());
        EXPECT_FALSE(w.v_Nauja.Enabled());
        EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "");
        // The date field keeps its value even though its frame is hidden and its caption blank.
        EXPECT_EQ(w.t_Data_nuo(0).Text(), "2024-06-15");
        EXPECT_EQ(w.f_Data_nuo(0).Caption(), "");
        if (k.kind == registration::kGaunami_dokumentai) {
            EXPECT_EQ(w.t_Data(7).Text(), "2024-06-15");
            EXPECT_FALSE(w.v_Nera(0).Visible());
            EXPECT_FALSE(w.v_Nera(7).Visible());
        }

        // Switching the filter off again must restore the layout snapshot, untick every box and
        // relist the year's rows.
        toggle_filter();
        EXPECT_FALSE(r.mFiltras);
        EXPECT_EQ(layout(), before);
        for (int i = 0; i < 54; ++i) EXPECT_EQ(w.v_Viskas(i).Value(), ui::vbUnchecked) << i;
        EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), listed) << "the year again";
        EXPECT_TRUE(w.lv_Isklotine.Enabled());
        // The active field returns to b_Ini.
        EXPECT_TRUE(refers_to(r.mAktyvus_laukas, w.b_Ini));
        // The side list shows the registers, under their own heading.
        EXPECT_EQ(w.lv_Isklotine.ListItems().Count(), w.b_Registras.ListCount());
        EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), "Registrai");
        EXPECT_FALSE(w.m_Visi_irasai.Visible());
        EXPECT_FALSE(r.mRegistro_keitimas);
    }
}

// The search reads the typed title in every kind with a title box: unticked,
// that box is the one shown, whether the kind types its title or picks it
// from a list; ticked again, neither is.
TEST_F(FilterMode, TheTitleBoxShowsTheTypedTitleTheSearchReads) {
    for (const std::int32_t kind :
         {registration::kVeiklos_isakymai, registration::kAtsakingu_asmenu_isakymai,
          registration::kKomandiruociu_isakymai, registration::kGaunami_dokumentai,
          registration::kSiunciami_dokumentai, registration::kIgaliojimai, registration::kTiekimo_sutartys,
          registration::kAkcininku_protokolai, registration::kKadru_isakymai}) {
        SCOPED_TRACE(kind);
        switch_to(kind);
        toggle_filter();
        // Box 3 is the title box: unticking it shows the typed title box and never the pick-list
        // one.
        ASSERT_TRUE(user.click(w.v_Viskas(3)));
        EXPECT_TRUE(seen(w.t_Antraste));
        EXPECT_FALSE(seen(w.b_Antraste));
        ASSERT_TRUE(user.click(w.v_Viskas(3)));
        EXPECT_FALSE(seen(w.t_Antraste));
        EXPECT_FALSE(seen(w.b_Antraste));
        toggle_filter();
    }
}

// Unticked, the number box shows the free-form tick beside it, save in the
// register of activity orders, whose search leaves free-form numbers aside.
TEST_F(FilterMode, TheNumberBoxShowsTheFreeFormTickWhereTheKindSearchesByIt) {
    for (const std::int32_t kind :
         {registration::kVeiklos_isakymai, registration::kAtsakingu_asmenu_isakymai}) {
        SCOPED_TRACE(kind);
        switch_to(kind);
        toggle_filter();
        // Box 1 is the number box.
        ASSERT_TRUE(user.click(w.v_Viskas(1)));
        EXPECT_TRUE(seen(w.t_Iraso_numeris));
        EXPECT_EQ(seen(w.v_Laisva_forma), kind != registration::kVeiklos_isakymai);
        toggle_filter();
    }
}

TEST_F(FilterMode, HitsStayListedAfterFilterModeUntilVisiIrasai) {
    toggle_filter();
    ASSERT_TRUE(user.click(w.v_Viskas(3)));
    // The text is set directly, without key events; the search reads the box's text.
    w.t_Antraste.Text("inventorizacijos");
    ASSERT_TRUE(user.click(w.m_Paieska));
    // Exactly one demo record of this kind matches the word.
    ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 1);

    toggle_filter();
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 1);
    EXPECT_TRUE(w.m_Visi_irasai.Visible());
    EXPECT_FALSE(w.m_Importas_is_xls.Visible());
    EXPECT_EQ(w.t_Antraste.Text(), "Dėl metinės inventorizacijos") << "the hit is shown";

    ASSERT_TRUE(user.click(w.m_Visi_irasai));
    // "Visi  įrašai" relists the kind's three demo records and clears the search-result flag.
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 3);
    EXPECT_FALSE(w.m_Visi_irasai.Visible());
    EXPECT_FALSE(search_values(w).Paieskos_rezultatas_tf);
}

// A search without hits says so and nothing else; the clerk gets back to
// all records, in filter mode and out of it.
TEST_F(FilterMode, ASearchWithoutHitsLeavesTheWayBackToAllRecords) {
    // The year's row count is captured before any filtering, so it can be compared at the end.
    const int year_rows = w.lv_Sarasas.ListItems().Count();
    const auto failed_steps = [&] {
        std::vector<std::string> out;
        // Any log line that starts with the window name counts as a failed step. rfind with
        // position 0 matches only at the start of the line.
        for (const std::string& line : log)
            if (line.rfind("frm_reg_Registras", 0) == 0) out.push_back(line);
        return out;
    };
    // The same steps run twice: once straight away, and once after a search has left hits listed.
    for (const bool hits_before : {false, true}) {
        SCOPED_TRACE(hits_before ? "after a listed result" : "straight away");
        toggle_filter();
        if (hits_before) {
            // With every box ticked the search finds every record, so leaving the filter shows
            // "Visi  įrašai".
            ASSERT_TRUE(user.click(w.m_Paieska));
            toggle_filter();
            ASSERT_TRUE(w.m_Visi_irasai.Visible());
            toggle_filter();
        }
        ASSERT_TRUE(user.click(w.v_Viskas(3)));
        ASSERT_TRUE(user.type(w.t_Antraste, "tokio dokumento nėra"));
        ASSERT_TRUE(user.click(w.m_Paieska));
        EXPECT_EQ(last_box(), "Nieko nerasta");
        EXPECT_THAT(failed_steps(), ::testing::IsEmpty());
        EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 0);

        // Ticking the box again and searching lists the year's records.
        ASSERT_TRUE(user.click(w.v_Viskas(3)));
        ASSERT_TRUE(user.click(w.m_Paieska));
        EXPECT_GT(w.lv_Sarasas.ListItems().Count(), 0);
        ASSERT_TRUE(user.click(w.v_Viskas(3)));
        ASSERT_TRUE(user.type(w.t_Antraste, "tokio dokumento nėra"));
        // A second search without hits leaves the list empty again before the filter is switched
        // off.
        ASSERT_TRUE(user.click(w.m_Paieska));

        toggle_filter();
        EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), year_rows) << "the year again";
        EXPECT_FALSE(w.m_Visi_irasai.Visible());
        EXPECT_FALSE(search_values(w).Paieskos_rezultatas_tf);
        EXPECT_TRUE(w.v_Nauja.Enabled());
        EXPECT_TRUE(w.m_Redaguoti.Enabled());
        EXPECT_TRUE(w.f_Metai.Enabled());
        EXPECT_THAT(failed_steps(), ::testing::IsEmpty());
    }
}

// "Importas" is offered whenever the whole year is listed: at the opening,
// on leaving filter mode without hits and after "Visi  įrašai"; disabled
// while a record is entered. The debug switch only adds it beside hits.
TEST_F(FilterMode, ImportIsOfferedWhileTheYearIsListed) {
    EXPECT_TRUE(w.m_Importas_is_xls.Visible());
    EXPECT_TRUE(w.m_Importas_is_xls.Enabled());
    toggle_filter();
    EXPECT_FALSE(w.m_Importas_is_xls.Visible());
    toggle_filter();
    EXPECT_TRUE(w.m_Importas_is_xls.Visible());
    EXPECT_TRUE(w.m_Importas_is_xls.Enabled());

    // New mode keeps import visible but disables it.
    ASSERT_TRUE(user.click(w.v_Nauja));
    EXPECT_TRUE(w.m_Importas_is_xls.Visible());
    EXPECT_FALSE(w.m_Importas_is_xls.Enabled());
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    EXPECT_TRUE(w.m_Importas_is_xls.Visible());
    EXPECT_TRUE(w.m_Importas_is_xls.Enabled());

    // A search result listed: "Visi  įrašai" in its place, then back.
    toggle_filter();
    ASSERT_TRUE(user.click(w.m_Paieska));
    toggle_filter();
    ASSERT_TRUE(w.m_Visi_irasai.Visible());
    EXPECT_FALSE(w.m_Importas_is_xls.Visible());
    ASSERT_TRUE(user.click(w.m_Visi_irasai)) << user.refusal();
    EXPECT_TRUE(w.m_Importas_is_xls.Visible());
    EXPECT_TRUE(w.m_Importas_is_xls.Enabled());

    // The debug switch adds it even beside a search result.
    module_values().mDerinimas = 1;
    toggle_filter();
    EXPECT_FALSE(w.m_Importas_is_xls.Visible());
    ASSERT_TRUE(user.click(w.m_Paieska));
    toggle_filter();
    ASSERT_TRUE(w.m_Visi_irasai.Visible());
    EXPECT_TRUE(w.m_Importas_is_xls.Visible());
}

// Where kinds keep a field in different inputs, a box unticked shows the
// kind's own, and the other stays hidden; ticked again, it goes.
TEST_F(FilterMode, ABoxShowsTheInputOfTheKindsOwnField) {
    struct Case {
        std::int32_t kind;
        int box;
        const char* shown;
        const char* hidden;
    };
    // Each case gives the kind, the box, the input that box shows for that kind, and the input it
    // must keep hidden.
    const Case cases[] = {
        {registration::kVeiklos_isakymai, 1, "t_Iraso_numeris", "t_Laisvas_indeksas"},
        {registration::kAutomobiliu_naudojimas, 1, "t_Laisvas_indeksas", "t_Iraso_numeris"},
        {registration::kVeiklos_isakymai, 7, "b_Pastabos", "m_Pastabos"},
        {registration::kGaunami_dokumentai, 7, "m_Pastabos", "b_Pastabos"},
        {registration::kDarbo_sutartys, 7, "b_Pastabos", "m_Pastabos"},
        {registration::kGaunami_dokumentai, 8, "t_Numeris(7)", "b_Darbuotojas(2)"},
        {registration::kDarbo_sutartys, 8, "b_Darbuotojas(2)", "t_Numeris(7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " box " + std::to_string(c.box));
        switch_to(c.kind);
        toggle_filter();
        // The reference is taken before the click, so the same control is checked after the box is
        // ticked again.
        ui::Control& shown = *w.control_by_key(c.shown);
        ASSERT_TRUE(user.click(w.v_Viskas(c.box))) << user.refusal();
        EXPECT_TRUE(seen(shown));
        EXPECT_FALSE(seen(*w.control_by_key(c.hidden)));
        ASSERT_TRUE(user.click(w.v_Viskas(c.box))) << user.refusal();
        EXPECT_FALSE(seen(shown));
        toggle_filter();
    }
}

TEST_F(FilterMode, NeraBoxes) {
    // This test runs in view mode, not filter mode. The boxes' Value is set directly, and the
    // checks below rely on that running the box's handling.
    switch_to(registration::kGaunami_dokumentai);
    ASSERT_GT(w.b_Rezoliucija.ListCount(), 0);
    w.v_Nera(7).Value(ui::vbUnchecked);
    EXPECT_TRUE(w.b_Rezoliucija.Visible());
    EXPECT_EQ(w.b_Rezoliucija.ListIndex(), -1) << "no resolution is chosen for the clerk";
    w.v_Nera(7).Value(ui::vbChecked);
    EXPECT_FALSE(w.b_Rezoliucija.Visible());
    EXPECT_EQ(w.b_Rezoliucija.ListIndex(), -1) << "no resolution left to save";
    EXPECT_EQ(w.b_Rezoliucija.Text(), "");

    w.v_Nera(0).Value(ui::vbChecked);
    EXPECT_FALSE(w.m_Pastabos.Visible());
    EXPECT_FALSE(w.b_Pastabos.Visible());
    EXPECT_FALSE(w.t_Supazindinti.Visible());
    EXPECT_FALSE(entry_values(w).Asmenu_parinkimas_tf);
    w.v_Nera(0).Value(ui::vbUnchecked);
    EXPECT_TRUE(w.m_Pastabos.Visible());
    EXPECT_FALSE(w.b_Pastabos.Visible()) << "kind 7 has no notes list";
    EXPECT_FALSE(entry_values(w).Asmenu_parinkimas_tf) << "view mode: no picker left at work";
}

TEST_F(FilterMode, RecipientBoxMakesTheCompanyTheActiveField) {
    switch_to(registration::kSiunciami_dokumentai);
    toggle_filter();
    // Box 19 shows the company box and makes it the active field, filling the side list.
    ASSERT_TRUE(user.click(w.v_Viskas(19)));
    EXPECT_TRUE(w.b_Imone(8).Visible());
    EXPECT_TRUE(w.v_Darbuotojas.Visible());
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Imone(8)));
    EXPECT_GT(w.lv_Isklotine.ListItems().Count(), 0);

    // Ticking box 19 again empties the side list and returns the active field to b_Ini.
    ASSERT_TRUE(user.click(w.v_Viskas(19)));
    EXPECT_FALSE(w.b_Imone(8).Visible());
    EXPECT_EQ(w.lv_Isklotine.ListItems().Count(), 0);
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Ini));
}

TEST_F(FilterMode, PersonBoxStartsItsPickerAndTickedForgetsThePeople) {
    toggle_filter();
    // Box 10 starts the person picker. Its side list has no checkboxes, unlike the preparer picker
    // in entry mode.
    ASSERT_TRUE(user.click(w.v_Viskas(10)));
    EXPECT_TRUE(w.m_Rengejas(1).Visible());
    EXPECT_TRUE(entry_values(w).Asmenu_parinkimas_tf);
    EXPECT_TRUE(refers_to(registration_values().mAktyvus_laukas, w.b_Darbuotojas(0)));
    EXPECT_GT(w.lv_Isklotine.ListItems().Count(), 0);
    EXPECT_FALSE(w.lv_Isklotine.Checkboxes());

    // One chosen person is planted by hand so the test can see what ticking the box again clears.
    entry_values(w).Filtro_asmenys = {{"Jonas", "3"}};
    w.m_Rengejas(1).Caption("Jonas");
    ASSERT_TRUE(user.click(w.v_Viskas(10)));
    EXPECT_FALSE(w.m_Rengejas(1).Visible());
    EXPECT_EQ(w.m_Rengejas(1).Caption(), "");
    // The entry stays in the list; only its ID is blanked.
    ASSERT_EQ(entry_values(w).Filtro_asmenys.size(), 1u);
    EXPECT_EQ(entry_values(w).Filtro_asmenys[0].ID, "");
}

TEST_F(FilterMode, HoldersBoxStartsThePickerOnlyInTheCurrentYear) {
    switch_to(registration::kIgaliojimai);
    toggle_filter();
    // Box 22 in the current year starts the picker and shows the free-text box, but not the
    // free-record tick.
    ASSERT_TRUE(user.click(w.v_Viskas(22)));
    EXPECT_TRUE(w.m_Igaliotas.Visible());
    EXPECT_TRUE(entry_values(w).Asmenu_parinkimas_tf);
    EXPECT_TRUE(w.t_Gavejas_laisvai.Visible());
    EXPECT_FALSE(w.v_Laisvas_irasas.Visible());
    ASSERT_TRUE(user.click(w.v_Viskas(22)));
    toggle_filter();

    // The listed year is no longer the current one.
    settings::set_fixed_clock(DateTime{kYear + 1, 2, 1, 10, 0, 0});
    toggle_filter();
    // The flag is cleared by hand so the check below shows that the click did not start the
    // picker.
    entry_values(w).Asmenu_parinkimas_tf = false;
    entry_values(w).Filtro_asmenys = {{"Jonas", "3"}};
    w.m_Igaliotas.Caption("Jonas");
    w.t_Gavejas_laisvai.Text("typed before");
    // The box was ticked when the filter came on, so this click unticks it.
    ASSERT_TRUE(user.click(w.v_Viskas(22)));
    EXPECT_FALSE(w.m_Igaliotas.Visible());
    EXPECT_FALSE(entry_values(w).Asmenu_parinkimas_tf);
    EXPECT_EQ(w.m_Igaliotas.Caption(), "");
    ASSERT_EQ(entry_values(w).Filtro_asmenys.size(), 1u);
    EXPECT_EQ(entry_values(w).Filtro_asmenys[0].ID, "");
    EXPECT_TRUE(w.t_Gavejas_laisvai.Visible());
    // The free-text box stays visible, but whatever was typed before is cleared.
    EXPECT_EQ(w.t_Gavejas_laisvai.Text(), "");
}

}  // namespace
}  // namespace velmora
