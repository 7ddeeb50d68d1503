#pragma once

#include "query/detail/Containers.h"

namespace Mora::Linq::Detail {

struct Counting {
    /// The number of elements that satisfy the predicate. A match past the largest int raises the overflow error at
    /// once, before the predicate sees another element.
    template <Container S, class Predicate>
    static int Count(S&& source, Predicate&& predicate) {
        const auto reader = Open(source);
        Require(predicate, "predicate");
        constexpr std::size_t kLargest = std::numeric_limits<int>::max();
        std::size_t count = 0;
        for (std::size_t i = 0; i < reader.Size();) {
            if (count == kLargest) {
                if (std::invoke(predicate, reader.Read(i++))) {
                    ThrowOverflow();
                }
                continue;
            }
            // No run of this many elements can take the count past the largest int, so the loop has no test for it.
            for (const std::size_t end = i + (kLargest - count); i < end && i < reader.Size(); ++i) {
                count += std::invoke(predicate, reader.Read(i)) ? 1 : 0;
            }
        }
        return static_cast<int>(count);
    }
};

}
