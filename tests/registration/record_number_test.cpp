// The record number text: composing, display forms, splitting, and reading
// the next-number answer.

#include <gtest/gtest.h>

#include "registration/records/number_text.h"
#include "registration_fixture.h"

namespace velmora {
namespace {

using registration::NumberControls;

struct Composed {
    const char* what;
    NumberControls controls;
    const char* text;
    std::int32_t flags;
};

NumberControls sequential(bool prefix, bool sub, bool with_case) {
    NumberControls c;
    c.register_number = 7;
    c.with_prefix = prefix;
    c.number = "015";
    c.sub_shown = sub;
    c.sub = "2";
    c.case_shown = with_case;
    c.case_index = "01.02";
    return c;
}
NumberControls free_form(const char* text, bool with_case, bool supply = false) {
    NumberControls c = sequential(true, false, with_case);
    c.free_form = true;
    c.free_text = text;
    c.supply = supply;
    return c;
}
NumberControls empty_case(bool prefix, bool sub) {
    NumberControls c = sequential(prefix, sub, true);
    c.case_index = "";
    return c;
}
NumberControls register_three_of_kind_seven() {
    NumberControls c = sequential(true, false, false);
    c.register_number = 3;
    return c;
}
NumberControls supply_sequential() {
    NumberControls c = sequential(true, false, false);
    c.supply = true;
    return c;
}

TEST(RecordNumberText, ComposesEveryForm) {
    const Composed table[] = {
        {"prefix, sub-number, case", sequential(true, true, true), "7-015/2-01.02", 0},
        {"no prefix", sequential(false, true, true), "015/2-01.02", 0},
        {"hidden sub-number and case", sequential(true, false, false), "7-015", 2},
        {"hidden, without prefix", sequential(false, false, false), "015", 2},
        {"empty case index: no separator", empty_case(true, false), "7-015", 0},
        {"empty case index after a sub-number", empty_case(true, true), "7-015/2", 0},
        {"empty case index, without prefix", empty_case(false, false), "015", 0},
        {"register number from the list", register_three_of_kind_seven(), "3-015", 2},
        {"kind 32 never has a prefix", supply_sequential(), "015", 2},
        {"free form with case", free_form("AB/15", true), "AB/15-01.02", 1},
        {"free form, no case", free_form("AB/15", false), "AB/15", 3},
        {"kind 32: point added", free_form("12", true, true), "12.", 1},
        {"kind 32: one point only", free_form("12.", true, true), "12.", 1},
        {"kind 32: after the first dash", free_form("5-12", true, true), "12.", 1},
    };
    for (const Composed& c : table) {
        const registration::ComposedNumber got = registration::compose_number(c.controls);
        EXPECT_EQ(got.text, c.text) << c.what;
        EXPECT_EQ(got.flags, c.flags) << c.what;
    }
}

TEST(RecordNumberText, DisplayFormsAndTextAfterTheDash) {
    EXPECT_EQ(registration::Tekstas_po_bruksnelio("7-015-01.02"), "015-01.02");
    EXPECT_EQ(registration::Tekstas_po_bruksnelio("015"), "015");
    EXPECT_EQ(registration::Tekstas_po_bruksnelio("7-"), "");
    EXPECT_EQ(registration::Numerio_rodinys("", 2), "");
    EXPECT_EQ(registration::Numerio_rodinys("7", 2), "7.");
    EXPECT_EQ(registration::Numerio_rodinys("7.", 2), "7.");
    EXPECT_EQ(registration::Numerio_rodinys("7-AB", 1), "AB");
    EXPECT_EQ(registration::Numerio_rodinys("7-015", 0), "7-015");
    EXPECT_EQ(registration::Numerio_rodinys("7-015", 3), "");
    EXPECT_EQ(registration::three_digits(5), "005");
    EXPECT_EQ(registration::three_digits(1234), "1234");
    EXPECT_EQ(registration::three_digits(std::string("15")), "015");
    EXPECT_EQ(registration::three_digits(std::string("AB")), "AB");
}

struct Answer {
    const char* answer;
    bool supply;
    std::int32_t number, sub;
    registration::NextNumber::Sub has_sub;
    bool refused;
};

TEST(RecordNumberText, ReadsTheNextNumberAnswer) {
    using S = registration::NextNumber::Sub;
    const Answer table[] = {
        {"0", false, 1, 0, S::Unchanged, false}, {"", false, 1, 0, S::Unchanged, false},
        {"7", false, 8, 0, S::None, false},      {"14/2", false, 15, 0, S::None, false},
        {"-7", false, 7, 1, S::Has, false},      {"-7/3", false, 7, 4, S::Has, false},
        {"-14/2", false, 14, 3, S::Has, false},  {"12", true, 13, 0, S::None, false},
        {"-12", true, 0, 0, S::Has, true},
    };
    for (const Answer& a : table) {
        const registration::NextNumber got = registration::next_number_from(a.answer, a.supply);
        EXPECT_EQ(got.number, a.number) << a.answer;
        EXPECT_EQ(got.sub, a.sub) << a.answer;
        EXPECT_EQ(got.has_sub, a.has_sub) << a.answer;
        EXPECT_EQ(got.refused, a.refused) << a.answer;
    }
}

// Splitting back into the window's number controls.
struct SplitInto : RegistrationWindow {
    frm_reg_Registras& w = open();
};

TEST_F(SplitInto, ASequentialNumberFillsItsParts) {
    EXPECT_EQ(w.Numerio_isskaidymas("7-015/2-01.02", false, 0), "");
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "015");
    EXPECT_EQ(w.Iraso_numeris_l, 15);
    EXPECT_TRUE(w.Yra_indeksiukas_tf);
    EXPECT_EQ(w.Indeksiukas_l, 2);
    EXPECT_EQ(w.v_Indeksiukas.Value(), ui::vbChecked);
    EXPECT_EQ(w.t_Indeksiukas.Text(), "2");
    EXPECT_EQ(w.b_Bylos_numeris.Text(), "01.02");
    EXPECT_EQ(w.v_Bylos_numeris.Value(), ui::vbChecked);
    EXPECT_FALSE(w.Laisvas_numeris_tf);

    // And composes back to the same text.
    EXPECT_EQ(w.Numerio_formavimas(true), "1-015/2-01.02");
    EXPECT_EQ(w.Numerio_pozymiai_l, 0);
}

TEST_F(SplitInto, EdgeCasesOfTheSplit) {
    w.Numerio_isskaidymas("7-015", false, 0);
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "015");
    EXPECT_FALSE(w.Yra_indeksiukas_tf);
    EXPECT_EQ(w.v_Bylos_numeris.Value(), ui::vbUnchecked);
    EXPECT_FALSE(w.b_Bylos_numeris.Visible()) << "no case index takes part";

    w.Numerio_isskaidymas("7-015/", false, 0);
    EXPECT_TRUE(w.Yra_indeksiukas_tf);
    EXPECT_EQ(w.Indeksiukas_l, 0);

    w.Numerio_isskaidymas("7-AB", false, registration::kLaisva_forma);
    EXPECT_EQ(w.t_Laisvas_indeksas.Text(), "AB");
    EXPECT_TRUE(w.Laisvas_numeris_tf);
    EXPECT_EQ(w.v_Laisva_forma.Value(), ui::vbChecked);
}

TEST_F(SplitInto, TheCaseIndexAloneLeavesTheControls) {
    w.t_Iraso_numeris.Text("042");
    EXPECT_EQ(w.Numerio_isskaidymas("7-015-01.02.", true, 0), "01.02");
    EXPECT_EQ(w.Numerio_isskaidymas("7-015", true, 0), "");
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "042");
}

TEST_F(SplitInto, ShowingANumber) {
    w.t_Iraso_numeris.Text("042");
    w.Numerio_rodymas(0, 0);
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "042") << "0 leaves the box";
    EXPECT_EQ(w.t_Indeksiukas.Text(), "0");
    EXPECT_EQ(w.v_Indeksiukas.Value(), ui::vbUnchecked);
    w.Numerio_rodymas(9, 0);
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "009");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// "Redaguoti" and "Išsaugoti" on a demo record without case index, nothing
// changed: the record keeps its number flags, and its number reads as before.
TEST_F(SplitInto, AnUnchangedEditKeepsHowTheNumberReads) {
    for (const std::int32_t kind : {7, 8, 60}) {
        SCOPED_TRACE(kind);
        switch_to(kind);
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
        w.Iraso_rodymas(false);
        const std::int32_t id = registration_values().mRegistro_ID;
        ASSERT_GT(id, 0);
        const Variant flags = sql("SELECT number_flags FROM entries WHERE id = $1", {id});
        const std::string listed = w.lv_Sarasas.ListItems().Item(1).SubItems(2);
        user.click(w.m_Redaguoti);
        ASSERT_TRUE(w.Redagavimas_tf);
        user.click(w.m_Issaugoti);
        EXPECT_FALSE(w.Redagavimas_tf) << (user.boxes().empty() ? "" : user.boxes().back().request.text);
        EXPECT_EQ(sql("SELECT number_flags FROM entries WHERE id = $1", {id}).to_long(), flags.to_long());
        EXPECT_EQ(w.lv_Sarasas.ListItems().Item(1).SubItems(2), listed);
    }
}

}  // namespace
}  // namespace velmora
