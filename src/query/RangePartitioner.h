#pragma once

#include "query/OrderablePartitioner.h"

namespace Mora::Linq {

/// The first index of a range, and the index past its last.
using IndexRange = std::pair<int, int>;

/// At least 1.
int ProcessorCount();

/// Cuts the indexes from 0 to `length` - 1 into ranges, which go to whichever partition asks next. Different threads
/// may walk different partitions at once.
class RangePartitioner final : public OrderablePartitioner<IndexRange> {
public:
    /// Both numbers are at least 1, or out of range. Without a size there are a few ranges for each processor.
    explicit RangePartitioner(int length, std::optional<int> rangeSize = {});

    bool SupportsDynamicPartitions() const override { return true; }
    /// A count below 1 is out of range.
    Partitions GetOrderablePartitions(int partitionCount) const override;
    Sequence<KeyedElement> GetOrderableDynamicPartitions() const override;

private:
    int _length;
    int _rangeSize;
};

}
