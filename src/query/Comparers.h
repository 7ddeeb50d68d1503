#pragma once

#include "query/detail/Comparison.h"

namespace Mora::Linq {

/// Orders elements by the keys that a selector makes of them, afresh for every comparison.
template <class Selector, class Comparer>
class LambdaComparer final {
public:
    LambdaComparer(Selector selector, Comparer comparer)
        : _selector(std::forward<Selector>(selector)), _comparer(std::forward<Comparer>(comparer)) {}

    template <class T>
    int Compare(const T& x, const T& y) {
        const auto& keyOfX = std::invoke(_selector, x);
        const auto& keyOfY = std::invoke(_selector, y);
        return Detail::CompareWith(_comparer, keyOfX, keyOfY);
    }

private:
    Selector _selector;
    Comparer _comparer;
};

/// A `LambdaComparer` for the opposite order.
template <class Selector, class Comparer>
class ReverseLambdaComparer final {
public:
    ReverseLambdaComparer(Selector selector, Comparer comparer)
        : _ascending(std::forward<Selector>(selector), std::forward<Comparer>(comparer)) {}

    template <class T>
    int Compare(const T& x, const T& y) {
        return _ascending.Compare(y, x);
    }

private:
    LambdaComparer<Selector, Comparer> _ascending;
};

/// Reverses a comparer by swapping its arguments; negating the answer would fail for the smallest int.
template <class Comparer>
class ComparerReverser final {
public:
    explicit ComparerReverser(Comparer wrappedComparer) : _wrappedComparer(std::forward<Comparer>(wrappedComparer)) {}

    template <class T>
    int Compare(const T& x, const T& y) {
        return Detail::CompareWith(_wrappedComparer, y, x);
    }

private:
    Comparer _wrappedComparer;
};

class ComparerExtensions final {
public:
    ComparerExtensions() = delete;

    /// The result refers to a named comparer and takes over a temporary one.
    template <class Comparer>
    static ComparerReverser<Comparer> Reverse(Comparer&& comparer) {
        return ComparerReverser<Comparer>(std::forward<Comparer>(comparer));
    }
};

}
