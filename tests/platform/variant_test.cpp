/*
 * Tests Variant's conversions and PackedValues' packing of values. The Variant cases cover
 * rounding to long, the error numbers of failed conversions, leading_number's prefix reading, text
 * and flag forms, and dates held as day numbers. A PackedValues::Builder collects values, and make
 * packs them into a block of five header bytes per value followed by their bytes. make_in rewrites
 * an existing block over itself when the new row fits in the room reserved when that block was
 * made.
 */
#include "platform/com/variant.h"

#include "platform/com/packed_values.h"

#include <gtest/gtest.h>

using velmora::DateTime;
using velmora::Variant;
using velmora::VariantError;

// Halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2, "0.5" to 0), text is read as a
// number, true gives -1 and an empty Variant gives 0.
TEST(Variant, ToLongRoundsHalvesToEven) {
    struct Case {
        Variant in;
        int out;
    } cases[] = {{Variant(2.5), 2},     {Variant(3.5), 4},   {Variant(-2.5), -2}, {Variant("1.5"), 2},
                 {Variant(" 12 "), 12}, {Variant(true), -1}, {Variant(), 0},      {Variant("0.5"), 0}};
    for (const auto& c : cases) EXPECT_EQ(c.in.to_long(), c.out) << c.in.to_string();
}

TEST(Variant, ConversionFailuresKeepTheirNumbers) {
    // Returns the thrown VariantError's number, or 0 when nothing throws, so an unexpected success
    // shows up as a mismatch.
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
    // 3e10 lies past the 32-bit range of about 2.1e9.
    EXPECT_EQ(number_of([] { return Variant(3e10).to_long(); }), 6);
}

TEST(Variant, LeadingNumberReadsLikeVal) {
    // Leading spaces are skipped and the longest numeric prefix is read; a comma ends the number,
    // and a text without one gives 0.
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
    // Day numbers count from 1899-12-30, so that date is 0, and a date survives the trip through
    // its double.
    EXPECT_EQ(Variant(DateTime{1899, 12, 30}).to_double(), 0);
    EXPECT_EQ(Variant("2024.07.31").to_date(), (DateTime{2024, 7, 31}));
    // Dotted dates are read, but "31/07" is refused with a throw.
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
        // Sums each value's own bytes; with nine values, held_bytes must exceed this sum by 45
        // header bytes.
        bytes += row.bytes(row.size() - 1).size();
    }
    // A value add cannot pack is refused with false and leaves the row unchanged.
    EXPECT_FALSE(row.add(Variant(velmora::ObjectRef())));
    const velmora::PackedValues packed = row.make(values.size());
    EXPECT_EQ(packed.held_bytes(), bytes + 5 * values.size());
    const velmora::PackedValues copy = packed;
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(packed.type(i), values[i].type()) << i;
        EXPECT_EQ(packed.value(i), values[i]) << i;
        EXPECT_EQ(copy.value(i), values[i]) << i;
    }
    // The same builder can be made again, taking only its first values; a count of 0 gives an
    // empty block.
    const velmora::PackedValues first = row.make(3);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first.value(2), values[2]);
    EXPECT_EQ(row.make(0).size(), 0u);
}

// A row reshaped by its reader (a value put in front, a text made longer) is
// written over the block it came in while it fits in the room made with it,
// and into a block of its own otherwise; either way it reads as written.
TEST(PackedValues, AReshapedRowIsWrittenOverItsOwnBlockWhileItFits) {
    const std::string title = "Dėl darbo tvarkos pakeitimo";
    velmora::PackedValues::Builder read;
    read.add_long(42);
    read.add_text("00004");
    read.add_text(title);
    struct Case {
        const char* what;
        std::size_t room;
        std::string prefix;
        bool in_place;
    };
    const Case cases[] = {
        {"room for the value in front and the prefix", 16, "12-", true},
        {"no room", 0, "12-", false},
        {"a prefix longer than the room", 16, std::string(40, 'x'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        velmora::PackedValues block = read.make(read.size(), c.room);
        // Finds the block's start by stepping back over the five header bytes per value, so a
        // later comparison tells whether make_in reused it.
        const char* start = block.bytes(0).data() - 5 * block.size();
        velmora::PackedValues::Builder shaped;
        shaped.add(Variant());
        shaped.add_from(block, 0);
        shaped.add_text(c.prefix + std::string(block.bytes(1)));
        shaped.add_from(block, 2);
        // With 16 bytes of room, the new header (5) plus "12-" (3) fits, so the row is written in
        // place; a 40-byte prefix or no room moves it to a new block.
        shaped.make_in(block, shaped.size());
        ASSERT_EQ(block.size(), 4u);
        EXPECT_EQ(block.bytes(0).data() - 5 * block.size() == start, c.in_place);
        EXPECT_EQ(block.type(0), Variant::Type::Empty);
        EXPECT_EQ(block.value(1), Variant(std::int32_t{42}));
        EXPECT_EQ(block.value(2), Variant(c.prefix + "00004"));
        EXPECT_EQ(block.value(3), Variant(title));
        // Four headers (20), the long's 4 bytes, the prefixed text and the title's bytes.
        EXPECT_EQ(block.held_bytes(), 5 * 4 + 4 + c.prefix.size() + 5 + title.size());
        EXPECT_EQ(velmora::PackedValues(block).value(3), Variant(title));
    }
}
