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
        if constexpr (!decltype(reader)::kIsList) {
            if (reader.Size() <= kLargest) {
                return FourAtOnce(reader, predicate);
            }
        }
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

private:
    /// An array or a span no longer than the largest int: its length is taken once, no count can overflow, and four
    /// counts kept at once let four elements be tested together. The predicate still sees the elements in order. The
    /// four are written out here, as `InFourLanes` made this count slower.
    template <class Reader, class Predicate>
    static int FourAtOnce(const Reader& reader, Predicate& predicate) {
        const std::size_t size = reader.Size();
        int count0 = 0;
        int count1 = 0;
        int count2 = 0;
        int count3 = 0;
        std::size_t i = 0;
        for (; i + 4 <= size; i += 4) {
            count0 += std::invoke(predicate, reader.Read(i)) ? 1 : 0;
            count1 += std::invoke(predicate, reader.Read(i + 1)) ? 1 : 0;
            count2 += std::invoke(predicate, reader.Read(i + 2)) ? 1 : 0;
            count3 += std::invoke(predicate, reader.Read(i + 3)) ? 1 : 0;
        }
        for (; i < size; ++i) {
            count0 += std::invoke(predicate, reader.Read(i)) ? 1 : 0;
        }
        return count0 + count1 + count2 + count3;
    }
};

}
