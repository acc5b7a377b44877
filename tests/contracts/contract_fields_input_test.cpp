// The editor's list combos and input boxes: typed texts joining their lists,
// the mail-server rule, the employer record check, the key filters and the
// normalising of streets, phones and dates.

#include "contract_fixture.h"

namespace velmora {
namespace {

// editing() opens the editor in edit mode, items() counts the rows of a list that have exactly the
// given text, and last_box() gives the last message box's text, or "" when there is none.
struct ContractInput : ContractFixture {
    frm_reg_Darbo_sutartis& editing() {
        frm_reg_Darbo_sutartis& e = open_editor(true);
        return e;
    }
    std::int32_t items(int list, const std::string& text) {
        return sql("SELECT COUNT(*) FROM aux_items WHERE list_no = $1 AND text = $2", {list, text}).to_long();
    }
    std::string last_box() { return user.boxes().empty() ? "" : user.boxes().back().request.text; }
};

TEST_F(ContractInput, TheMailServerRule) {
    struct Case {
        const char* typed;
        bool passes;
    };
    // The cases show the rule: a dot with at least one character before it and at least two after
    // it, so "a.bc" passes while "ab.c", ".abc", "abc." and "abcd" fail.
    const Case cases[] = {{"ab.cde", true}, {"a.bc", true},  {"ab.c", false},
                          {".abc", false},  {"abcd", false}, {"abc.", false}};
    frm_reg_Darbo_sutartis& e = editing();
    // The flag makes the employee's mail boxes editable, as they are for an employee without a
    // record.
    contract_values().mDS_be_darbuotojo = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::size_t boxes = user.boxes().size();
        e.b_Pasto_serveris(1).Text(c.typed);
        // The LostFocus handler is called directly; it is the step that checks the text and
        // registers it.
        e.b_Pasto_serveris_LostFocus(1);
        // A passing server joins list 35 once; a failing one adds nothing and leaves the text in
        // place.
        EXPECT_EQ(items(35, c.typed), c.passes ? 1 : 0);
        if (c.passes) {
            EXPECT_EQ(user.boxes().size(), boxes);
            EXPECT_GE(e.b_Pasto_serveris(1).ListIndex(), 0);
        } else {
            EXPECT_EQ(last_box(), "Klaidingas pašto serveris !!!");
            EXPECT_EQ(e.b_Pasto_serveris(1).Text(), c.typed) << "the text stays for the user to correct";
        }
    }
    // Upper case is lowered before the server joins the list: "PASTAS.LT" is stored and shown as
    // "pastas.lt".
    e.b_Pasto_serveris(1).Text("PASTAS.LT");
    e.b_Pasto_serveris_LostFocus(1);
    EXPECT_EQ(items(35, "pastas.lt"), 1);
    EXPECT_EQ(e.b_Pasto_serveris(1).Text(), "pastas.lt");
    // Equal counts show that the new item was also added to the employer's combo.
    EXPECT_EQ(e.b_Pasto_serveris(0).ListCount(), e.b_Pasto_serveris(1).ListCount())
        << "copied to its sibling";
}

TEST_F(ContractInput, ATypedTextJoinsItsListAtOnce) {
    frm_reg_Darbo_sutartis& e = editing();
    user.focus(e.b_DS_indeksas);
    user.type(e.b_DS_indeksas, "ds-");
    // Key 13 is Enter: it upper-cases "ds-" to "DS-", registers it in list 30 at once and selects
    // it.
    user.key(e.b_DS_indeksas, 13);
    EXPECT_EQ(items(30, "DS-"), 1);
    EXPECT_EQ(e.b_DS_indeksas.Text(), "DS-");
    EXPECT_GE(e.b_DS_indeksas.ListIndex(), 0) << "Enter registered it and chose it";
    user.focus(e.t_DS_numeris);
    // The count stays at 2 after leaving the box, because Enter already registered the text.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM aux_items WHERE list_no = 30").to_long(), 2)
        << "nothing more on leaving";

    user.focus(e.b_Termino_tipas);
    // Leaving the box trims the outer blanks and capitalises the first letter.
    user.type(e.b_Termino_tipas, "  terminuota iki projekto pabaigos ");
    user.focus(e.t_DS_terminas);
    EXPECT_EQ(e.b_Termino_tipas.Text(), "Terminuota iki projekto pabaigos");
    EXPECT_EQ(items(36, "Terminuota iki projekto pabaigos"), 1);

    // The employer's city fills an empty workplace city, never a filled one.
    e.b_Miestas(2).Text("");
    user.focus(e.b_Miestas(0));
    user.choose(e.b_Miestas(0), "Kaunas");
    user.focus(e.t_Telefonai(0));
    EXPECT_EQ(e.b_Miestas(2).Text(), "Kaunas");
    user.focus(e.b_Miestas(0));
    user.choose(e.b_Miestas(0), "Klaipėda");
    user.focus(e.t_Telefonai(0));
    EXPECT_EQ(e.b_Miestas(2).Text(), "Kaunas");
}

TEST_F(ContractInput, EditingTheEmployerDropsTheStoredEmployerRecord) {
    frm_reg_Darbo_sutartis& e = editing();
    // DS_laukas_l(19) above 0 means the contract refers to a stored employer record; the steps
    // below show which edits set it to 0.
    ASSERT_GT(DS_laukas_l(19), 0);
    // Unchanged, in any letter case: kept.
    e.t_Adresas(0).Text("GEDIMINO PR. 1");
    e.t_Adresas_LostFocus(0);
    EXPECT_EQ(e.t_Adresas(0).Text(), "Gedimino pr. 1");
    e.t_DS_imones_pavadinimas.Text("uab \"norq\", 302000001");
    e.t_DS_imones_pavadinimas_LostFocus();
    EXPECT_GT(DS_laukas_l(19), 0);
    // The employee's and the workplace's boxes never touch it.
    e.t_Adresas(1).Text("Kita g. 5");
    e.t_Adresas_LostFocus(1);
    e.t_Telefonai(1).Text("861234567");
    e.t_Telefonai_LostFocus(1);
    EXPECT_GT(DS_laukas_l(19), 0);
    // The employer's phones changed: the contract no longer refers to the record.
    e.t_Telefonai(0).Text("8 612 34567, 61234568");
    e.t_Telefonai_LostFocus(0);
    EXPECT_EQ(e.t_Telefonai(0).Text(), "+37061234567, +37061234568");
    EXPECT_EQ(DS_laukas_l(19), 0);
}

TEST_F(ContractInput, KeyFiltersAndNormalising) {
    frm_reg_Darbo_sutartis& e = editing();
    contract_values().mDS_be_darbuotojo = true;
    // Redagavimo_busena is called again after the flag is set, so the employee's boxes become
    // enabled.
    e.Redagavimo_busena();

    user.focus(e.t_DS_data);
    // The key filter drops the letters, turning "2024a.0x3.0y5" into "2024.03.05"; Enter then
    // turns the dots into dashes.
    user.type(e.t_DS_data, "2024a.0x3.0y5");
    EXPECT_EQ(e.t_DS_data.Text(), "2024.03.05");
    user.key(e.t_DS_data, 13);
    EXPECT_EQ(e.t_DS_data.Text(), "2024-03-05");
    e.t_DS_isigaliojimo_data.Text("");
    e.Datos_LostFocus(e.t_DS_isigaliojimo_data);
    // The fixture's today is 2024-06-15.
    EXPECT_EQ(e.t_DS_isigaliojimo_data.Text(), "2024-06-15") << "an empty date becomes today";

    user.focus(e.t_Telefonai(1));
    // The phone filter drops the letters and the brackets, turning "8a6(1)2" into "8612".
    user.type(e.t_Telefonai(1), "8a6(1)2");
    EXPECT_EQ(e.t_Telefonai(1).Text(), "8612");

    user.focus(e.t_Pastas(1));
    // The blank is dropped, and "@" moves focus to the server box without being kept.
    user.type(e.t_Pastas(1), "Pe tras@");
    EXPECT_EQ(e.ActiveControl(), &e.b_Pasto_serveris(1)) << "\"@\" moves on to the server";
    EXPECT_EQ(e.t_Pastas(1).Text(), "Petras") << "no blank, no \"@\", the case as typed";

    user.focus(e.t_Adresas(1));
    // The street keeps only its first letter in upper case, and a comma moves on to the city box
    // without being kept.
    user.type(e.t_Adresas(1), "LIEPŲ G. 2,");
    EXPECT_EQ(e.ActiveControl(), &e.b_Miestas(1));
    EXPECT_EQ(e.t_Adresas(1).Text(), "Liepų g. 2");

    user.focus(e.t_Dokumento_numeris);
    // The document number is upper-cased on leaving the box.
    user.type(e.t_Dokumento_numeris, "lt12");
    user.focus(e.t_AK_GD);
    EXPECT_EQ(e.t_Dokumento_numeris.Text(), "LT12");

    // Ten digits are a personal code (too short: 205); an empty box stays empty.
    e.t_AK_GD.Text("3911105004");
    e.t_AK_GD_LostFocus();
    EXPECT_EQ(last_box(), "Klaidingas asmens kodo ilgis !!!");
    EXPECT_EQ(e.t_AK_GD.Text(), "3911105004");
    e.t_AK_GD.Text("");
    e.t_AK_GD_LostFocus();
    EXPECT_EQ(e.t_AK_GD.Text(), "");

    // The representative's position box ignores typing.
    user.type(e.t_Atstovo_pareigos, "x");
    EXPECT_EQ(e.t_Atstovo_pareigos.Text(), "Direktorius");
}

TEST_F(ContractInput, TheCheckBoxesShowAndHideTheirParts) {
    frm_reg_Darbo_sutartis& e = editing();
    // The box starts ticked for this contract, so the first click unticks it and shows the
    // agreement caption, combo and frame.
    user.click(e.v_Papildomu_nera);
    EXPECT_EQ(e.v_Papildomu_nera.Value(), ui::vbUnchecked);
    EXPECT_TRUE(e.z_Susitarimas_del.Visible());
    EXPECT_TRUE(e.b_Sutarimas_del.Visible());
    EXPECT_TRUE(e.f_Papildimos_salygos.Visible());
    user.click(e.v_Papildomu_nera);
    EXPECT_FALSE(e.z_Susitarimas_del.Visible());
    EXPECT_FALSE(e.b_Sutarimas_del.Visible());
    EXPECT_FALSE(e.f_Papildimos_salygos.Visible());

    // Ticking "ended" shows the end date and the termination basis.
    user.click(e.v_DS_pasibaige);
    EXPECT_TRUE(e.t_DS_pabaigos_data.Visible());
    EXPECT_TRUE(e.f_Pagrindas.Visible());
}

TEST_F(ContractInput, ChoosingAnEmployeeShowsHisData) {
    frm_reg_Darbo_sutartis& e = editing();
    // Choosing in index 2 copies the name to index 1, fills in his record's code, phone and mail,
    // and clears mDS_be_darbuotojo.
    user.focus(e.b_Darbuotojas(2));
    user.choose(e.b_Darbuotojas(2), "Ona Onaitė");
    EXPECT_EQ(e.b_Darbuotojas(1).Text(), "Ona Onaitė");
    EXPECT_EQ(e.t_AK_GD.Text(), "48203150022");
    EXPECT_EQ(e.t_Telefonai(1).Text(), "+37060010002");
    EXPECT_EQ(e.t_Pastas(1).Text(), "ona");
    EXPECT_EQ(e.b_Pasto_serveris(1).Text(), "pavyzdys.lt");
    EXPECT_FALSE(contract_values().mDS_be_darbuotojo);

    // The representative's position follows him.
    user.focus(e.b_Darbuotojas(0));
    // The representative's position is taken from his record.
    user.choose(e.b_Darbuotojas(0), "Rūta Petraitienė");
    EXPECT_EQ(e.t_Atstovo_pareigos.Text(), "Personalo specialistė");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(ContractInput, TheListEditorOpensFromTheCaptionsAndTheScreenSurvivesItsReturn) {
    frm_reg_Darbo_sutartis& e = editing();
    // While mFiltras is set, double-clicking a caption opens nothing and leaves the editor
    // enabled.
    registration_values().mFiltras = true;  // the registration window searching: nothing opens
    user.double_click(e.f_Sutarties_tipas);
    EXPECT_FALSE(contract_values().mDS_grizimas);
    EXPECT_TRUE(e.Enabled());
    registration_values().mFiltras = false;

    // The workplace city caption sets mPogrupis to 34, keeps index 2 in Masyvo_indeksas_i, sets
    // mDS_grizimas and disables the editor until the list editor returns.
    user.double_click(e.f_Adresas(2));
    EXPECT_TRUE(contract_values().mDS_grizimas);
    EXPECT_EQ(registration_values().mPogrupis, 34);
    EXPECT_EQ(e.Masyvo_indeksas_i, 2);
    EXPECT_FALSE(e.Enabled()) << "the editor waits for the list editor";

    // The list editor closes: the editor comes back with what was on its screen.
    e.Enabled(true);
    e.t_DS_atlygis.Text("typed before");
    e.Hide();
    e.Show();
    EXPECT_EQ(e.t_DS_atlygis.Text(), "typed before");
    EXPECT_TRUE(contract_values().mDS_redaguojama);
}

}  // namespace
}  // namespace velmora
