// The record number as text: composing, display forms, splitting, and reading
// the next-number answer.

#include "registration/values/number_text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using registration::NumberControls;

// One row of the compose table: a label used in failure messages, the controls fed in, and the
// text and flags expected back.
struct Composed {
    const char* what;
    NumberControls controls;
    const char* text;
    std::int32_t flags;
};

// Baseline controls are register 7, number "015", sub-number "2" and case index "01.02". The three
// switches pick which parts show, so sequential(true, true, true) is expected to compose
// "7-015/2-01.02".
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
// Starts from sequential with the prefix on and the sub-number hidden, so the "7-" prefix stays.
// The typed text replaces "015", and supply turns the row into the table's kind 32 case.
NumberControls free_form(const char* text, bool with_case, bool supply = false) {
    NumberControls c = sequential(true, false, with_case);
    c.free_form = true;
    c.free_text = text;
    c.supply = supply;
    return c;
}
// The case index is shown but empty, and no separator is expected for it: "7-015/2", not
// "7-015/2-".
NumberControls empty_case(bool prefix, bool sub) {
    NumberControls c = sequential(prefix, sub, true);
    c.case_index = "";
    return c;
}
// Only the register number changes, so the prefix is expected to read "3-015".
NumberControls register_three_of_kind_seven() {
    NumberControls c = sequential(true, false, false);
    c.register_number = 3;
    return c;
}
// with_prefix stays true, yet the expected text "015" carries no prefix, so supply overrides it.
NumberControls supply_sequential() {
    NumberControls c = sequential(true, false, false);
    c.supply = true;
    return c;
}

// In this table, flags are 0 for every sequential row, 1 for free form with the case shown, and 3
// for free form with the case hidden.
TEST(RecordNumberText, ComposesEveryForm) {
    const Composed table[] = {
        {"prefix, sub-number, case", sequential(true, true, true), "7-015/2-01.02", 0},
        {"no prefix", sequential(false, true, true), "015/2-01.02", 0},
        {"hidden sub-number and case", sequential(true, false, false), "7-015", 0},
        {"hidden, without prefix", sequential(false, false, false), "015", 0},
        {"empty case index: no separator", empty_case(true, false), "7-015", 0},
        {"empty case index after a sub-number", empty_case(true, true), "7-015/2", 0},
        {"empty case index, without prefix", empty_case(false, false), "015", 0},
        {"register number from the list", register_three_of_kind_seven(), "3-015", 0},
        {"kind 32 never has a prefix", supply_sequential(), "015", 0},
        {"free form: the case index is not added", free_form("AB/15", true), "7-AB/15", 1},
        {"free form, no case", free_form("AB/15", false), "7-AB/15", 3},
        {"free form with a dash of its own", free_form("LF-9", true), "7-LF-9", 1},
        {"free form keeps leading zeros", free_form("001", true), "7-001", 1},
        {"free form: blanks around it are not the number", free_form("   LF-5 ", true), "7-LF-5", 1},
        {"kind 32: point added", free_form("12", true, true), "12.", 1},
        {"kind 32: one point only", free_form("12.", true, true), "12.", 1},
        {"kind 32: after the first dash", free_form("5-12", true, true), "12.", 1},
        {"kind 32: blanks around it are not the number", free_form(" 5- 12 ", true, true), "12.", 1},
        {"kind 32: nothing typed is the point alone", free_form("", true, true), ".", 1},
    };
    // Each row is composed from its own controls, so a failure names its row through c.what.
    for (const Composed& c : table) {
        const registration::ComposedNumber got = registration::compose_number(c.controls);
        EXPECT_EQ(got.text, c.text) << c.what;
        EXPECT_EQ(got.flags, c.flags) << c.what;
    }
}

// Tekstas_po_bruksnelio returns the text after the first dash, the whole text when there is no
// dash, and "" when the dash ends it. Numerio_rodinys depends on its second argument: 2 adds a
// single point, 1 keeps the text after the dash, 0 keeps the whole text, and 3 gives "".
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
    // three_digits pads to three places ("005"), leaves longer numbers as they are ("1234"), and
    // returns text that is not digits unchanged ("AB").
    EXPECT_EQ(registration::three_digits(5), "005");
    EXPECT_EQ(registration::three_digits(1234), "1234");
    EXPECT_EQ(registration::three_digits(std::string("15")), "015");
    EXPECT_EQ(registration::three_digits(std::string("AB")), "AB");
    EXPECT_EQ(registration::three_digits(std::string("9999999999")), "9999999999") << "beyond a whole number";
    // Nine digits are read as a number, ten stay as they were typed.
    EXPECT_EQ(registration::three_digits(std::string("000000015")), "015");
    EXPECT_EQ(registration::three_digits(std::string("0000000015")), "0000000015");
}

// Every run of digits sorts as a number, up to the nine digits a record
// number may have and beyond: a free-form text may hold ten.
TEST(RecordNumberText, NumbersSortAsNumbersUpToNineDigitsAndBeyond) {
    // Each pair must have a strictly smaller sort key for `before` than for `after`.
    const struct {
        const char* before;
        const char* after;
    } table[] = {
        {"001/9", "001/10"},
        {"015-1.1", "123-1.1"},
        {"99999999", "123456789"},
        {"999999999", "1000000000"},
        {"AB-999999999", "AB-1234567890"},
    };
    for (const auto& c : table)
        EXPECT_LT(registration::number_sort_key(c.before), registration::number_sort_key(c.after))
            << c.before << " before " << c.after;
    // Each run of digits is left-padded to ten places and the "/" is kept. So "7" becomes
    // "0000000007" and "123456789" becomes "0123456789", which makes plain text comparison follow
    // numeric order.
    EXPECT_EQ(registration::number_sort_key("7/123456789"), "0000000007/0123456789");
}

// One answer row: the raw answer, whether it is read for supply, the expected number and
// sub-number, the expected sub-number state and whether it is refused.
struct Answer {
    const char* answer;
    bool supply;
    std::int32_t number, sub;
    registration::NextNumber::Sub has_sub;
    bool refused;
};

TEST(RecordNumberText, ReadsTheNextNumberAnswer) {
    using S = registration::NextNumber::Sub;
    // "0" and "" both give 1 with the sub-number unchanged. A plain n gives n+1 with no
    // sub-number, and any "/x" is dropped ("14/2" gives 15). A leading minus keeps the main number
    // and steps the sub-number: "-7" gives 7/1 and "-7/3" gives 7/4. For supply, a minus answer is
    // refused.
    const Answer table[] = {
        {"0", false, 1, 0, S::Unchanged, false},
        {"", false, 1, 0, S::Unchanged, false},
        {"7", false, 8, 0, S::None, false},
        {"14/2", false, 15, 0, S::None, false},
        {"-7", false, 7, 1, S::Has, false},
        {"-7/3", false, 7, 4, S::Has, false},
        {"-14/2", false, 14, 3, S::Has, false},
        {"12", true, 13, 0, S::None, false},
        {"-12", true, 0, 0, S::Has, true},
        {"999999999", false, 1000000000, 0, S::None, false},
        {"-123456789/9", false, 123456789, 10, S::Has, false},
    };
    // Every field is checked for every row, and the raw answer labels each failure.
    for (const Answer& a : table) {
        const registration::NextNumber got = registration::next_number_from(a.answer, a.supply);
        EXPECT_EQ(got.number, a.number) << a.answer;
        EXPECT_EQ(got.sub, a.sub) << a.answer;
        EXPECT_EQ(got.has_sub, a.has_sub) << a.answer;
        EXPECT_EQ(got.refused, a.refused) << a.answer;
    }
}

// One split row: the text, its flags, the supply switch and the parts expected.
struct Split {
    const char* text;
    std::int32_t flags;
    bool supply;
    registration::SplitNumber parts;
};

TEST(RecordNumberText, SplitsATextIntoItsParts) {
    using registration::kLaisva_forma;
    using registration::kPo_bruksnelio;
    // In "7-015/2-01.02" the prefix is dropped, the case index is "01.02", and the main part
    // "015/2" splits at the first slash into "015" and "2". A trailing point on the case index is
    // dropped, and a third slash part is ignored. Free-form rows leave both slash parts empty.
    // "7-LF-9" keeps "LF-9" as free text, with "9" as its case index. Under kPo_bruksnelio with
    // supply, "5-12" keeps "12" and gains a point.
    const Split table[] = {
        {"7-015/2-01.02", 0, false, {"01.02", "015/2", "", true, "015", "2"}},
        {"7-015-01.02.", 0, false, {"01.02", "015", "", false, "015", ""}},
        {"7-015", 0, false, {"", "015", "", false, "015", ""}},
        {"015", 0, false, {"", "015", "", false, "015", ""}},
        {"7-015/", 0, false, {"", "015/", "", true, "015", ""}},
        {"7-015/2/3", 0, false, {"", "015/2/3", "", true, "015", "2"}},
        {"7-LF-9", kLaisva_forma, false, {"9", "LF", "LF-9", false, "", ""}},
        {"AB", kLaisva_forma, false, {"", "AB", "AB", false, "", ""}},
        {"5-12", kPo_bruksnelio, true, {"", "12", "12.", false, "", ""}},
    };
    // Every part is compared separately, so a mismatch points at the exact field.
    for (const Split& c : table) {
        const registration::SplitNumber got = registration::split_number(c.text, c.flags, c.supply);
        EXPECT_EQ(got.case_index, c.parts.case_index) << c.text;
        EXPECT_EQ(got.main, c.parts.main) << c.text;
        EXPECT_EQ(got.free_text, c.parts.free_text) << c.text;
        EXPECT_EQ(got.has_slash, c.parts.has_slash) << c.text;
        EXPECT_EQ(got.slash_first, c.parts.slash_first) << c.text;
        EXPECT_EQ(got.slash_second, c.parts.slash_second) << c.text;
    }
}

// A trailing slash or empty text reads as sub-number 0. A main part that is not digits reads as 0
// while its sub-number is still read ("AB/3" gives 0 and 3).
TEST(RecordNumberText, ReadsTheMainNumberAndTheSubNumber) {
    const struct {
        const char* text;
        std::int32_t main, sub;
    } table[] = {{"007/2-1.1", 7, 2}, {"15", 15, 0}, {"15/", 15, 0}, {"", 0, 0}, {"AB/3", 0, 3}};
    for (const auto& c : table) {
        const registration::MainAndSub got = registration::main_and_sub(c.text);
        EXPECT_EQ(got.main, c.main) << c.text;
        EXPECT_EQ(got.sub, c.sub) << c.text;
    }
}

}  // namespace
}  // namespace velmora
