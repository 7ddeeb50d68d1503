/*
 * Serves an index range or other source with nothing in it, so that callers can treat it like any
 * partitioner.
 */
#pragma once

#include "query/OrderablePartitioner.h"

namespace Mora::Linq {

/// Has no partitions, however many are asked for.
template <class T>
class EmptyOrderablePartitioner final : public OrderablePartitioner<T> {
public:
    using typename OrderablePartitioner<T>::KeyedElement;
    using typename OrderablePartitioner<T>::Partitions;

    // With no keys handed out, all three promises about their order hold.
    EmptyOrderablePartitioner()
        : OrderablePartitioner<T>(
              {.orderedInEachPartition = true, .orderedAcrossPartitions = true, .normalized = true}) {}

    bool SupportsDynamicPartitions() const override { return true; }
    // The result is empty whatever the count, so callers go by its size.
    Partitions GetOrderablePartitions(int /*partitionCount*/) const override { return {}; }
    Sequence<KeyedElement> GetOrderableDynamicPartitions() const override {
        return AsSequence(std::vector<KeyedElement>());
    }
};

}
