/*
 * Workers, the calling thread among them, draw index ranges from their own partitions until these
 * run out or a shared flag reports an error.
 */
#include "query/detail/ParallelFor.h"

#include "query/RangePartitioner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace Mora::Linq::Detail {

void ParallelFor(std::size_t length, const std::function<void(std::size_t index)>& body) {
    if (length == 0) {
        return;
    }
    const int count = ToInt(length);
    // With 3 indexes and 8 processors, this asks for 3 partitions.
    const auto partitions = RangePartitioner(count).GetOrderablePartitions(std::min(count, ProcessorCount()));

    std::atomic<bool> failed = false;
    std::exception_ptr error;
    const auto work = [&](std::size_t worker) {
        try {
            while (!failed && partitions[worker]->MoveNext()) {
                const auto [first, last] = partitions[worker]->Current().second;
                for (int index = first; index < last; ++index) {
                    body(static_cast<std::size_t>(index));
                }
            }
        } catch (...) {
            // Just the first failing worker sees false here, so `error` has one writer and needs
            // no lock.
            if (!failed.exchange(true)) {
                error = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> threads;
    for (std::size_t worker = 1; worker < partitions.size(); ++worker) {
        threads.emplace_back(work, worker);
    }
    work(0);
    // Destroying a `jthread` joins it, so `error` is read after every write.
    threads.clear();

    if (error) {
        std::rethrow_exception(error);
    }
}

}
