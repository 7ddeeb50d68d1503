#pragma once

#include "query/L.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace Mora::Linq::Testing {

using Ints = std::vector<int>;

inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();
inline constexpr const char* kNoElements = "invalid: Source sequence doesn't contain any elements.";
inline constexpr const char* kOverflow = "overflow: Arithmetic operation resulted in an overflow.";

inline constexpr bool (*kNoPredicate)(int) = nullptr;
inline constexpr int (*kNoSelector)(int) = nullptr;
inline constexpr int (*kNoFunc)(int, int) = nullptr;

inline bool IsEven(int x) {
    return x % 2 == 0;
}

inline bool Never(int) {
    return false;
}

inline int Twice(int x) {
    return 2 * x;
}

inline int Plus(int a, int b) {
    return a + b;
}

/// Wraps a predicate and records the elements that it is asked about.
struct Spy {
    bool (*predicate)(int);
    Ints seen;

    bool operator()(int x) {
        seen.push_back(x);
        return predicate(x);
    }
};

/// The kind of the library's error that `action` raises, with its parameter name or message.
std::string DescribeError(const std::function<void()>& action);

#define EXPECT_ERROR(expression, description) EXPECT_EQ(DescribeError([&] { (void)(expression); }), description)

/// Fixtures of the typed tests: `Of` and `Copy` make a source of the kind, and `Result` is what a query over it gives.
struct ListKind {
    template <class T>
    using Result = std::vector<T>;

    template <class T = int>
    static std::vector<T> Of(std::initializer_list<T> elements) {
        return elements;
    }

    template <class T>
    static std::vector<T> Copy(const std::vector<T>& elements) {
        return elements;
    }

    static Ints* Missing() { return nullptr; }
};

struct ArrayKind {
    template <class T>
    using Result = Array<T>;

    template <class T = int>
    static Array<T> Of(std::initializer_list<T> elements) {
        return elements;
    }

    template <class T>
    static Array<T> Copy(const std::vector<T>& elements) {
        return Array<T>::CopyOf(elements.begin(), elements.size());
    }

    static Array<int>* Missing() { return nullptr; }
};

struct SpanKind {
    template <class T>
    using Result = Array<T>;

    /// The storage lasts as long as the program.
    template <class T = int>
    static std::span<T> Of(std::initializer_list<T> elements) {
        static std::vector<Array<T>> storage;
        return storage.emplace_back(elements);
    }

    template <class T>
    static std::span<T> Copy(const std::vector<T>& elements) {
        static std::vector<Array<T>> storage;
        return storage.emplace_back(Array<T>::CopyOf(elements.begin(), elements.size()));
    }

    static std::span<int> Missing() { return {}; }
};

using Kinds = ::testing::Types<ListKind, ArrayKind, SpanKind>;
using ListAndArrayKinds = ::testing::Types<ListKind, ArrayKind>;

}
