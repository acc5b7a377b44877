#include "platform/com/variant.h"

#include "platform/com/packed_values.h"

#include <gtest/gtest.h>

using velmora::DateTime;
using velmora::Variant;
using velmora::VariantError;

TEST(Variant, ToLongRoundsHalvesToEven) {
    struct Case {
        Variant in;
        int out;
    } cases[] = {{Variant(2.5), 2},     {Variant(3.5), 4},   {Variant(-2.5), -2}, {Variant("1.5"), 2},
                 {Variant(" 12 "), 12}, {Variant(true), -1}, {Variant(), 0},      {Variant("0.5"), 0}};
    for (const auto& c : cases) EXPECT_EQ(c.in.to_long(), c.out) << c.in.to_string();
}

TEST(Variant, ConversionFailuresKeepTheirNumbers) {
    auto number_of = [](auto f) {
        try {
            f();
        } catch (const VariantError& e) {
            return e.number;
        }
        return 0;
    };
    EXPECT_EQ(number_of([] { return Variant("12abc").to_long(); }), 13);
    EXPECT_EQ(number_of([] { return Variant("").to_long(); }), 13);
    EXPECT_EQ(number_of([] { return Variant::null().to_string(); }), 94);
    EXPECT_EQ(number_of([] { return Variant(3e10).to_long(); }), 6);
}

TEST(Variant, LeadingNumberReadsLikeVal) {
    EXPECT_EQ(velmora::leading_number("12abc"), 12);
    EXPECT_EQ(velmora::leading_number("  -3.5x"), -3.5);
    EXPECT_EQ(velmora::leading_number("__"), 0);
    EXPECT_EQ(velmora::leading_number("12,5"), 12);
    EXPECT_EQ(velmora::leading_number(""), 0);
}

TEST(Variant, ToStringAndFlags) {
    EXPECT_EQ(Variant(12).to_string(), "12");
    EXPECT_EQ(Variant(12.25).to_string(), "12.25");
    EXPECT_EQ(Variant(false).to_string(), "False");
    EXPECT_TRUE(Variant("True").to_bool());
    EXPECT_TRUE(Variant("2").to_bool());
    EXPECT_FALSE(Variant(0).to_bool());
    EXPECT_TRUE(Variant::null().is_null());
}

TEST(Variant, DatesConvertBothWays) {
    const DateTime d{2024, 2, 29};
    EXPECT_EQ(Variant(d).to_string(), "2024-02-29");
    EXPECT_EQ(Variant(Variant(d).to_double()).to_date(), d);
    EXPECT_EQ(Variant(DateTime{1899, 12, 30}).to_double(), 0);
    EXPECT_EQ(Variant("2024.07.31").to_date(), (DateTime{2024, 7, 31}));
    EXPECT_THROW(Variant("31/07").to_date(), VariantError);
}

// Every value a database answers packs and reads back as it was, the texts'
// bytes in one block with five bytes a value; a copy reads the same.
TEST(PackedValues, EveryTypeReadsBackAsItWasAdded) {
    const std::vector<Variant> values{
        Variant(),     Variant::null(),        Variant(std::int32_t{-123456}),
        Variant(2.5),  Variant(std::string()), Variant("Dėl darbo tvarkos pakeitimo Nr. 12345"),
        Variant(true), Variant(false),         Variant(DateTime{2024, 2, 29, 13, 5, 7})};
    velmora::PackedValues::Builder row;
    std::size_t bytes = 0;
    for (const Variant& v : values) {
        ASSERT_TRUE(row.add(v));
        bytes += row.bytes(row.size() - 1).size();
    }
    EXPECT_FALSE(row.add(Variant(velmora::ObjectRef())));
    const velmora::PackedValues packed = row.make(values.size());
    EXPECT_EQ(packed.held_bytes(), bytes + 5 * values.size());
    const velmora::PackedValues copy = packed;
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(packed.type(i), values[i].type()) << i;
        EXPECT_EQ(packed.value(i), values[i]) << i;
        EXPECT_EQ(copy.value(i), values[i]) << i;
    }
    const velmora::PackedValues first = row.make(3);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first.value(2), values[2]);
    EXPECT_EQ(row.make(0).size(), 0u);
}
