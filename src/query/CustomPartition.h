#pragma once

#include "query/RangePartitioner.h"

namespace Mora::Linq {

/// Partitions of an index range for parallel loops. No indexes give an `EmptyOrderablePartitioner`; otherwise a
/// negative length or a batch size below 1 is out of range.
class CustomPartition final {
public:
    using Partitioner = std::unique_ptr<OrderablePartitioner<IndexRange>>;

    CustomPartition() = delete;

    /// Over the indexes from 0 to `len` - 1.
    static Partitioner MakePartition(int len, std::optional<int> batchSize = {});

    /// Over the indexes of the whole chunks in `len` elements; without a batch size, in about one range for each
    /// processor. With indexes, a chunk size below 1 is out of range.
    static Partitioner MakeSimdPartition(int len, int chunkSize, std::optional<int> batchSize = {});
};

}
