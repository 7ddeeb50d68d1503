/*
 * Checks the ranges that MakePartition and MakeSimdPartition cut out of an index count. RangesOf
 * pulls them from three partitions in turn, so the expected lists fix their order as well as their
 * bounds. Zero counts and refused sizes have cases of their own.
 */
#include "query/CustomPartition.h"

#include <gtest/gtest.h>

#include <climits>

namespace Mora::Linq {
namespace {

using Ranges = std::vector<IndexRange>;

/// Takes ranges from three partitions in turn.
Ranges RangesOf(const CustomPartition::Partitioner& partitioner) {
    Ranges ranges;
    const auto partitions = partitioner->GetOrderablePartitions(3);
    // An empty partition list ends the loop before it is indexed.
    for (std::size_t i = 0; !partitions.empty() && partitions[i % 3]->MoveNext(); ++i) {
        EXPECT_EQ(partitions[i % 3]->Current().first, static_cast<std::int64_t>(i));
        ranges.push_back(partitions[i % 3]->Current().second);
    }
    return ranges;
}

TEST(CustomPartition, HandsOutEveryIndexOnce) {
    EXPECT_EQ(RangesOf(CustomPartition::MakePartition(7, 2)), (Ranges{{0, 2}, {2, 4}, {4, 6}, {6, 7}}));
    EXPECT_EQ(RangesOf(CustomPartition::MakePartition(2)), (Ranges{{0, 1}, {1, 2}}));
    // Adding the size to the second start, INT_MAX - 1, would pass INT_MAX, so the last end must
    // be clipped without that sum overflowing.
    EXPECT_EQ(RangesOf(CustomPartition::MakePartition(INT_MAX, INT_MAX - 1)),
              (Ranges{{0, INT_MAX - 1}, {INT_MAX - 1, INT_MAX}}));
    // These ranges count groups of four: 15 / 4 gives 3 groups, cut by 2 into 0-2 and 2-3, and the
    // last three indexes are in none.
    EXPECT_EQ(RangesOf(CustomPartition::MakeSimdPartition(15, 4, 2)), (Ranges{{0, 2}, {2, 3}}));
    EXPECT_EQ(RangesOf(CustomPartition::MakeSimdPartition(40 * ProcessorCount(), 4)).front(), IndexRange(0, 10));
    EXPECT_EQ(RangesOf(CustomPartition::MakeSimdPartition(4, 4)), (Ranges{{0, 1}}));
    EXPECT_EQ(RangesOf(CustomPartition::MakeSimdPartition(3, 4)), Ranges());
}

TEST(CustomPartition, OfNoIndexesHasNoPartitions) {
    // A count of zero is answered before the sizes are checked, so even 0 and -1 raise nothing
    // here.
    for (const auto& empty : {CustomPartition::MakePartition(0), CustomPartition::MakeSimdPartition(0, 4),
                              CustomPartition::MakeSimdPartition(0, 0), CustomPartition::MakeSimdPartition(0, -1, 0)}) {
        EXPECT_TRUE(empty->GetOrderablePartitions(-1).empty());
        EXPECT_TRUE(empty->GetOrderableDynamicPartitions().ToList().empty());
    }
}

TEST(CustomPartition, RefusesSizesBelowOne) {
    EXPECT_THROW(CustomPartition::MakeSimdPartition(8, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(CustomPartition::MakeSimdPartition(8, -1), ArgumentOutOfRangeError);
    EXPECT_THROW(CustomPartition::MakePartition(8, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(CustomPartition::MakePartition(-1), ArgumentOutOfRangeError);
}

}
}
