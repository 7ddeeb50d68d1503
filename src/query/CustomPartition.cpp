/*
 * Checks the arguments for splitting an index range, then picks a partitioner; the chunked form
 * reduces to the plain one over chunk numbers.
 */
#include "query/CustomPartition.h"

#include "query/EmptyOrderablePartitioner.h"

#include <algorithm>

namespace Mora::Linq {

CustomPartition::Partitioner CustomPartition::MakePartition(int len, std::optional<int> batchSize) {
    if (len == 0) {
        return std::make_unique<EmptyOrderablePartitioner<IndexRange>>();
    }
    if (len < 0) {
        throw ArgumentOutOfRangeError("len");
    }
    if (batchSize && *batchSize < 1) {
        throw ArgumentOutOfRangeError("batchSize");
    }
    return std::make_unique<RangePartitioner>(len, batchSize);
}

CustomPartition::Partitioner CustomPartition::MakeSimdPartition(int len, int chunkSize, std::optional<int> batchSize) {
    if (len == 0) {
        return std::make_unique<EmptyOrderablePartitioner<IndexRange>>();
    }
    if (len < 0) {
        throw ArgumentOutOfRangeError("len");
    }
    if (chunkSize < 1) {
        throw ArgumentOutOfRangeError("chunkSize");
    }
    // The division leaves out a short tail: 10 elements in chunks of 4 give indexes 0 and 1, and
    // none for elements 8 and 9.
    const int chunks = len / chunkSize;
    // With fewer chunks than processors the quotient is 0, a batch size that `MakePartition`
    // rejects.
    return MakePartition(chunks, batchSize.value_or(std::max(1, chunks / ProcessorCount())));
}

}
