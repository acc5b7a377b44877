// The block sequence against a plain vector put through the same steps:
// inserts and erases at the ends, in the middle and across the blocks'
// edges (splitting blocks and emptying them), reads by position and by
// iterator, and the standard algorithms a sorted order runs on it.

#include "platform/memory/block_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace velmora {
namespace {

using Sequence = memory::BlockSequence<std::int32_t>;
constexpr std::size_t kBlock = Sequence::kBlock;

void expect_same(const Sequence& s, const std::vector<std::int32_t>& v) {
    ASSERT_EQ(s.size(), v.size());
    EXPECT_TRUE(std::equal(s.begin(), s.end(), v.begin())) << "by iterator";
    for (std::size_t i = 0; i < v.size(); i += 97) ASSERT_EQ(s[i], v[i]) << "at " << i;
    if (!v.empty()) EXPECT_EQ(s[v.size() - 1], v.back());
    std::vector<std::int32_t> blocks;
    s.for_each_block([&](const std::int32_t* p, std::size_t n) { blocks.insert(blocks.end(), p, p + n); });
    EXPECT_EQ(blocks, v) << "by blocks";
}

TEST(BlockSequence, EditsLeaveWhatAVectorWouldHold) {
    std::vector<std::int32_t> start(3 * kBlock + 17);
    for (std::size_t i = 0; i < start.size(); ++i) start[i] = static_cast<std::int32_t>(i);
    Sequence s(start.begin(), start.end());
    std::vector<std::int32_t> v = start;
    expect_same(s, v);

    std::mt19937 random(7);
    std::int32_t next = 1'000'000;
    // Enough inserts at one place to split its block twice, then erases
    // that empty one, then a mix anywhere.
    const auto insert = [&](std::size_t at) {
        s.insert(at, next);
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), next++);
    };
    const auto erase = [&](std::size_t at) {
        s.erase(at);
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(at));
    };
    for (std::size_t i = 0; i < 3 * kBlock; ++i) insert(kBlock + 5);
    expect_same(s, v);
    for (std::size_t i = 0; i < 2 * kBlock; ++i) erase(0);
    expect_same(s, v);
    for (int i = 0; i < 20'000; ++i) {
        if (v.empty() || random() % 3 != 0)
            insert(random() % (v.size() + 1));
        else
            erase(random() % v.size());
    }
    expect_same(s, v);
    insert(v.size());
    insert(0);
    erase(v.size() - 1);
    expect_same(s, v);
    while (!v.empty()) erase(random() % v.size());
    expect_same(s, v);
    insert(0);
    expect_same(s, v);
}

TEST(BlockSequence, ResizeAssignAndWritesByPosition) {
    Sequence s(2 * kBlock + 3, 5);
    std::vector<std::int32_t> v(2 * kBlock + 3, 5);
    s[kBlock] = 9;
    v[kBlock] = 9;
    *(s.begin() + 1) = 4;
    v[1] = 4;
    expect_same(s, v);
    s.resize(kBlock + 1);
    v.resize(kBlock + 1);
    expect_same(s, v);
    s.resize(3 * kBlock, 0);
    v.resize(3 * kBlock, 0);
    expect_same(s, v);
    s = {0, 7, 8};
    expect_same(s, {0, 7, 8});
    EXPECT_EQ(s, (Sequence{0, 7, 8}));
    EXPECT_FALSE(s == (Sequence{0, 7, 9}));
    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.begin(), s.end());
}

// A sorted order is searched and walked as a vector is.
TEST(BlockSequence, StandardAlgorithmsRunOnItsIterators) {
    std::vector<std::int32_t> v(5 * kBlock);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::int32_t>(2 * i);
    const Sequence s(v.begin(), v.end());
    for (const std::int32_t wanted :
         {-1, 0, 1, 2 * static_cast<std::int32_t>(kBlock), 2 * static_cast<std::int32_t>(kBlock) + 1,
          static_cast<std::int32_t>(10 * kBlock)}) {
        const auto at = std::partition_point(s.begin(), s.end(), [&](std::int32_t x) { return x < wanted; });
        const auto in_vector =
            std::partition_point(v.begin(), v.end(), [&](std::int32_t x) { return x < wanted; });
        EXPECT_EQ(at - s.begin(), in_vector - v.begin()) << wanted;
    }
    EXPECT_EQ(std::find(s.begin(), s.end(), 2 * 4097) - s.begin(), 4097);
    EXPECT_EQ(std::find(s.begin(), s.end(), 3), s.end());
    std::vector<std::int32_t> back(s.begin() + 3, s.end() - 2);
    EXPECT_EQ(back, std::vector<std::int32_t>(v.begin() + 3, v.end() - 2));
    auto it = s.end();
    --it;
    EXPECT_EQ(*it, v.back());
    EXPECT_EQ(it[-static_cast<std::ptrdiff_t>(kBlock)], v[v.size() - 1 - kBlock]);
}

}  // namespace
}  // namespace velmora
