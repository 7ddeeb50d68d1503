#pragma once

#include "query/detail/Results.h"

#include <cstdint>

namespace Mora::Linq::Detail {

struct Generators {
    /// `count` consecutive ints from `start` on. A negative count, or one that passes the largest int, is out of range.
    static Array<int> RangeArray(int start, int count) { return Range<Array<int>::Builder>(start, count).Finish(); }
    static std::vector<int> RangeList(int start, int count) {
        RequireRange(start, count);
        // Filling a list of zeros is faster than appending.
        std::vector<int> result(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            result[static_cast<std::size_t>(i)] = start + i;
        }
        return result;
    }

    /// `count` copies of the element. A negative count raises the overflow error.
    template <class T>
    static Array<T> RepeatArray(T element, int count) {
        if (count < 0) {
            ThrowOverflow();
        }
        typename Array<T>::Builder result(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            result.Append(element);
        }
        return result.Finish();
    }

    /// `count` copies of the element. A negative count is out of range.
    template <class T>
    static std::vector<T> RepeatList(T element, int count) {
        if (count < 0) {
            throw ArgumentOutOfRangeError("count");
        }
        return std::vector<T>(static_cast<std::size_t>(count), element);
    }

private:
    static void RequireRange(int start, int count) {
        if (count < 0 || std::int64_t{start} + count - 1 > std::numeric_limits<int>::max()) {
            throw ArgumentOutOfRangeError("count");
        }
    }

    template <class Builder>
    static Builder Range(int start, int count) {
        RequireRange(start, count);
        Builder result(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            result.Append(start + i);
        }
        return result;
    }
};

}
