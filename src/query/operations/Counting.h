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
        unsigned count = 0;
        for (std::size_t i = 0; i < reader.Size(); ++i) {
            count += std::invoke(predicate, reader.Read(i)) ? 1 : 0;
            if (count > static_cast<unsigned>(std::numeric_limits<int>::max())) [[unlikely]] {
                ThrowOverflow();
            }
        }
        return static_cast<int>(count);
    }
};

}
