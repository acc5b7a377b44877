// The sort keys of the document list: which key each kind gives a list
// column, and the order a block of keys puts its rows in (the Lithuanian
// alphabet without regard to case, equal keys in row order both ways).

#include "registration/listing/sort_keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/text/collation.h"
#include "registration/kind_numbers.h"
#include "registration/values/sort_key_block.h"

namespace velmora::registration {
namespace {

using ::testing::ElementsAre;

constexpr std::int32_t kKinds[] = {1, 2, 3, 4, 7, 8, 10, 32, 38, 39, 40, 44, 60};

// The keys that differ from what the column shows, and the people columns.
struct ColumnCase {
    std::int32_t kind;
    std::int32_t column;
    SortKey key;
    int cell;
    int other;
    std::int32_t part = -1;       // of the stored names text, where it counts
    const char* combo = nullptr;  // the combo naming the people, where it counts
};

TEST(SortKeys, ColumnsWhoseKeyIsNotTheCellShown) {
    const ColumnCase cases[] = {
        {kGaunami_dokumentai, 9, SortKey::NamesElseCell, 9, 14},  // no responsible person: the free text
        {32, 1, SortKey::Position, 0, 0},     // the place in the buffer, not the running number
        {32, 10, SortKey::Position, 0, 0},    //
        {39, 3, SortKey::JoinedCells, 4, 0},  // all three parts, empty ones too
        {39, 2, SortKey::Cell, 3, 0},         // the whole number, free form or not
        {60, 2, SortKey::Cell, 3, 0},         //
        {60, 3, SortKey::Cell, 18, 0},        // the employee's ID
        {60, 5, SortKey::Cell, 13, 0},        //
        {40, 4, SortKey::Cell, 5, 0},         // no fall-back to column 16
        {44, 6, SortKey::Cell, 10, 0},        // the notes the column shows
        {10, 3, SortKey::Names, 4, 12},       // with the free holders' names
        {8, 3, SortKey::Recipient, 0, 0},     //
        {1, 2, SortKey::NumberText, 0, 0},    // mapped to the sort number by a click
        {1, 6, SortKey::Names, 13, 0, 0},     // part 0 of the stored names
        {7, 5, SortKey::NonZeroCell, 6, 0},   // a 0 sorts as an empty cell
        {40, 1, SortKey::Cell, 3, 0},         // the number the column shows, not the date
        {8, 7, SortKey::Names, 8, 0, -1, "b_Issiuntimo_budas"},  // methods, not employees
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " column " + std::to_string(c.column));
        const SortKeySpec spec = sort_key_of(c.kind, c.column);
        EXPECT_EQ(spec.key, c.key);
        if (c.cell) EXPECT_EQ(spec.cell, c.cell);
        if (c.other) EXPECT_EQ(spec.other, c.other);
        if (c.part >= 0) EXPECT_EQ(spec.part, c.part);
        if (c.combo) EXPECT_STREQ(spec.combo, c.combo);
    }
}

TEST(SortKeys, EveryKindsDefaultColumnIsTheDateSaveTheSupplyListsRowPosition) {
    for (const std::int32_t kind : kKinds) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const SortKeySpec spec = sort_key_of(kind, default_sort_column(kind));
        if (kind == kTiekimo_sutartys) {
            EXPECT_EQ(spec.key, SortKey::Position);
            continue;
        }
        EXPECT_EQ(spec.key, SortKey::Cell);
        EXPECT_EQ(spec.cell, 2);
    }
}

TEST(SortKeys, PeopleAreNamedFromACombo) {
    for (const std::int32_t kind : kKinds)
        for (std::int32_t column = 1; column <= 16; ++column) {
            const SortKeySpec spec = sort_key_of(kind, column);
            if (spec.key == SortKey::Names || spec.key == SortKey::NamesElseCell)
                EXPECT_NE(spec.combo, nullptr) << "kind " << kind << " column " << column;
        }
}

TEST(SortKeys, ColumnsOutsideTheTableHaveNoKeyAndOtherKindsKeyEveryColumnEmpty) {
    EXPECT_EQ(sort_key_of(kVeiklos_isakymai, 8).key, SortKey::None) << "attachments";
    EXPECT_EQ(sort_key_of(kVeiklos_isakymai, 9).key, SortKey::None) << "the record ID";
    EXPECT_EQ(sort_key_of(kAtostogu_isakymai, 3).key, SortKey::None);
    EXPECT_EQ(sort_key_of(kDarbo_sutartys, 13).key, SortKey::None);
    for (const std::int32_t column : {1, 5, 30}) EXPECT_EQ(sort_key_of(99, column).key, SortKey::Empty);
}

// The rows of a block of keys, ordered.
std::vector<std::uint32_t> order_of(const std::vector<std::string>& keys, bool descending) {
    SortKeyBlock block;
    block.clear(keys.size());
    for (const std::string& key : keys) block.add(key);
    return block.order(descending);
}

TEST(SortKeyBlock, OrdersInTheLithuanianAlphabetWithoutRegardToCase) {
    const std::vector<std::string> keys = {"Žemė",      "zuikis",  "Čiurlionis", "cezaris",
                                           "Ąžuolas",   "Abėcėlė", "10 dienų",   "Ėglė",
                                           "egzaminas", "yla",     "įstatymas"};
    EXPECT_THAT(order_of(keys, false), ElementsAre(6, 5, 4, 3, 2, 8, 7, 10, 9, 1, 0));
    EXPECT_THAT(order_of(keys, true), ElementsAre(0, 1, 9, 10, 7, 8, 2, 3, 4, 5, 6));
}

TEST(SortKeyBlock, EqualKeysKeepTheirRowOrderInBothDirections) {
    const std::vector<std::string> keys = {"b", "a", "b", "", "a", "b", ""};
    EXPECT_THAT(order_of(keys, false), ElementsAre(3, 6, 1, 4, 0, 2, 5));
    EXPECT_THAT(order_of(keys, true), ElementsAre(0, 2, 5, 1, 4, 3, 6));
}

// Keys that differ only past their first eight or sixteen bytes, or only in
// their length, where a comparison of the heads alone cannot decide.
TEST(SortKeyBlock, KeysThatBeginAlikeOrderByWhatFollows) {
    const std::vector<std::string> keys = {"Dėl darbo tvarkos 12",
                                           "Dėl darbo tvarkos 1",
                                           "Dėl darbo tvarkos",
                                           "Dėl darbo tvarkos 2",
                                           "Dėl darbo tvarkos ąsotis",
                                           "Dėl darbo tvarkos Ąžuolas",
                                           "Dėl darbo",
                                           "Dėl darbo tvarkos asotis"};
    EXPECT_THAT(order_of(keys, false), ElementsAre(6, 2, 1, 0, 3, 7, 4, 5));
    EXPECT_THAT(order_of(keys, true), ElementsAre(5, 4, 7, 3, 0, 1, 2, 6));
    // Alike but for one letter, wherever it stands.
    for (std::size_t at = 0; at < 20; ++at) {
        std::string low(20, 'a'), high = low;
        high[at] = 'b';
        EXPECT_THAT(order_of({high, low}, false), ElementsAre(1, 0)) << at;
    }
    // A letter of another alphabet at the end of fifteen: after the plain text.
    EXPECT_THAT(order_of({"abcdefghijklmnó", "abcdefghijklmno"}, false), ElementsAre(1, 0));
}

// Many keys that share long beginnings, are beginnings of one another or are
// alike to the end (titles of a register: "Dėl ... Nr. ..."): the order is a
// stable sort of their collation bytes, in both directions.
TEST(SortKeyBlock, OrdersManyKeysAlikeForLongAsAStableSortOfTheirBytes) {
    std::mt19937 draw(7);
    const std::vector<std::string> starts = {"Dėl komandiruotės Nr. ", "Dėl komandiruotės",
                                             "Dėl atostogų Nr. 1", ""};
    const std::vector<std::string> pieces = {"1", "2", "a", "ą", " ", "Ž", "ó", "z", "12"};
    std::vector<std::string> keys;
    for (int i = 0; i < 3000; ++i) {
        std::string key = starts[draw() % starts.size()];
        for (auto n = draw() % 40; n > 0; --n) key += pieces[draw() % pieces.size()];
        keys.push_back(key);
    }
    SortKeyBlock block;
    block.clear(keys.size());
    for (const std::string& key : keys) block.add(key);
    for (const bool descending : {false, true}) {
        std::vector<std::uint32_t> expected(keys.size());
        std::iota(expected.begin(), expected.end(), 0U);
        std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
            return descending ? block.key(a) > block.key(b) : block.key(a) < block.key(b);
        });
        EXPECT_EQ(block.order(descending), expected) << (descending ? "descending" : "ascending");
    }
}

TEST(SortKeyBlock, TellsWhetherItsRowsStandInOrder) {
    SortKeyBlock block;
    block.clear(3);
    for (const char* key : {"2024-03-01", "2024-03-01", "2024-01-15"}) block.add(key);
    EXPECT_TRUE(block.in_order(true));
    EXPECT_FALSE(block.in_order(false));
    block.clear(3);
    for (const char* key : {"2024-01-15", "2024-01-15", "2024-03-01"}) block.add(key);
    EXPECT_TRUE(block.in_order(false)) << "equal keys stand in order";
    EXPECT_FALSE(block.in_order(true));
    block.clear(0);
    EXPECT_TRUE(block.in_order(false)) << "no rows";
}

// The block takes room for all its rows once it has seen a few keys: keys
// far longer than those (or more rows than it was told of, or fewer) must
// still each read back whole, as their text's own collation bytes.
TEST(SortKeyBlock, KeepsEveryKeyWholeHoweverLongTheKeysAfterTheFirstFew) {
    std::vector<std::string> keys;
    for (int i = 0; i < 300; ++i) keys.push_back(std::to_string(i));
    for (int i = 0; i < 2000; ++i)
        keys.push_back("Dėl " + std::string(static_cast<std::size_t>(i % 97) * 3, 'a') + "ž ó");
    for (const std::size_t told : {std::size_t{0}, std::size_t{400}, keys.size(), keys.size() * 4}) {
        SortKeyBlock block;
        block.clear(told);
        for (const std::string& key : keys) block.add(key);
        ASSERT_EQ(block.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::string bytes(text::most_collation_bytes(keys[i].size()), '\0');
            bytes.resize(text::write_collation_bytes(keys[i], bytes.data()));
            ASSERT_EQ(block.key(i), bytes) << "key " << i << ", told of " << told << " rows";
        }
    }
}

}  // namespace
}  // namespace velmora::registration
