#pragma once

#include "query/Sequence.h"

#include <cstdint>

namespace Mora::Linq {

/// Shares out elements among the workers of a parallel loop, each with a key that tells its place in the whole.
template <class T>
class OrderablePartitioner {
public:
    using KeyedElement = std::pair<std::int64_t, T>;
    using Partitions = std::vector<std::shared_ptr<Enumerator<KeyedElement>>>;

    struct KeyOrder {
        /// Each partition hands out rising keys.
        bool orderedInEachPartition = false;
        /// Every key of a partition is below every key of the next.
        bool orderedAcrossPartitions = false;
        /// The keys are 0, 1, 2 and so on, without gaps.
        bool normalized = false;
    };

    virtual ~OrderablePartitioner() = default;

    const KeyOrder& Keys() const { return _keys; }

    virtual bool SupportsDynamicPartitions() const = 0;
    /// One enumerator for each worker. Between them they hand out every element once.
    virtual Partitions GetOrderablePartitions(int partitionCount) const = 0;
    /// The same for any number of workers: each enumerator of the sequence is one more partition.
    virtual Sequence<KeyedElement> GetOrderableDynamicPartitions() const = 0;

protected:
    explicit OrderablePartitioner(KeyOrder keys) : _keys(keys) {}

private:
    KeyOrder _keys;
};

}
