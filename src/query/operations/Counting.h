#pragma once

#include "query/detail/Containers.h"

namespace Mora::Linq::Detail {

struct Counting {
    /// The number of elements that satisfy the predicate.
    template <Container S, class Predicate>
    static int Count(S&& source, Predicate&& predicate) {
        const auto reader = Open(source);
        Require(predicate, "predicate");
        std::size_t count = 0;
        for (std::size_t i = 0; i < reader.Size(); ++i) {
            count += std::invoke(predicate, reader.Read(i)) ? 1 : 0;
        }
        return ToInt(count);
    }
};

}
