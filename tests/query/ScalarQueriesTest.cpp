/*
 * Checks the queries that boil a source down to one answer: sums, averages, extremes, counts,
 * searches, single elements and folds. Most tests are typed and run for lists, arrays and spans,
 * with the kind's Of or Copy making the source. Besides results they fix which error comes first
 * when several arguments are bad, how often callables run, and which of several equal elements
 * wins. Sources of different lengths put the deciding element inside a group of four or eight or
 * among the few left over. The last two tests cover which forms compile and native containers
 * passed straight in.
 */
#include "tests/query/QueryTesting.h"

#include <cmath>
#include <numeric>

namespace Mora::Linq::Testing {
namespace {

using Text = std::optional<std::string>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

/// Ordered by its key alone, so that equal entries can be told apart, and counting how often it is compared.
struct Entry {
    int key = 0;
    int tag = 0;
    // Shared by all entries and not reset by a query, so a test must set it to 0 before it counts.
    static inline int comparisons = 0;

    bool operator<(const Entry& other) const { return ++comparisons, key < other.key; }
};

template <class K>
class ScalarQueries : public ::testing::Test {};
TYPED_TEST_SUITE(ScalarQueries, Kinds);

TYPED_TEST(ScalarQueries, Sums) {
    using K = TypeParam;
    EXPECT_EQ(L::Sum(K::Of({})), 0);
    EXPECT_EQ(L::Sum(K::Of({-1, kIntMax, 1})), kIntMax);
    // The running total must fit too: kIntMax + 1 fails although the final -1 would bring the sum
    // back into range.
    EXPECT_ERROR(L::Sum(K::Of({kIntMax, 1, -1})), kOverflow);
    EXPECT_ERROR(L::Sum(K::Of({-kLongMax, -kLongMax})), kOverflow);
    // 16777216 is 2^24, where neighbouring floats are 2 apart and a float total would lose both
    // ones; the total must be kept wider and narrowed at the end.
    EXPECT_EQ(L::Sum(K::Of({16777216.f, 1.f, 1.f})), 16777218.f);
    // 3e38f twice is beyond a float, but a wider total comes back to 3e38f.
    EXPECT_EQ(L::Sum(K::Of({3e38f, 3e38f, -3e38f})), 3e38f);
    EXPECT_ERROR(L::Sum(K::Of({Decimal::MaxValue(), Decimal(-1), Decimal(1), Decimal(1)})), kOverflow);
    EXPECT_EQ(L::Sum(K::Of({1e308, 1e308})), kInfinity);
    // -0.0 added to a positive zero gives positive zero, so the sign of a lone -0.0 is lost.
    EXPECT_FALSE(std::signbit(L::Sum(K::Of({-0.0}))));
    EXPECT_EQ(L::Sum(K::Of({1, 2}), [](int x) { return Decimal(x) / 4; }).ToString(), "0.75");
    EXPECT_EQ(L::FilterSum(K::Of({1, 2, 3, 4}), IsEven), 6);
    EXPECT_EQ(L::FilterSum(K::Of({1, 2, 3, 4}), IsEven, Twice), 12);
    // Only the elements that pass are added: the odd largest int is left out, the even one overflows.
    EXPECT_EQ(L::FilterSum(K::Of({kIntMax, 2, -4}), IsEven), -2);
    EXPECT_ERROR(L::FilterSum(K::Of({2, kIntMax - 1, -4}), IsEven), kOverflow);
    int calls = 0;
    EXPECT_EQ(L::FilterSum(K::Of({1, 2}), Never, [&](int x) { return ++calls, x; }), 0);
    EXPECT_EQ(calls, 0);

    EXPECT_ERROR(L::Sum(K::Missing(), kNoSelector), "null: source");
    EXPECT_ERROR(L::Sum(K::Of({}), kNoSelector), "null: selector");
    EXPECT_ERROR(L::FilterSum(K::Of({}), kNoPredicate, kNoSelector), "null: predicate");
}

TYPED_TEST(ScalarQueries, Averages) {
    using K = TypeParam;
    EXPECT_EQ(L::Average(K::Of({1, 2})), 1.5);
    // The total is twice kIntMax, so it has to be kept wider than an int.
    EXPECT_EQ(L::Average(K::Of({kIntMax, kIntMax})), kIntMax);
    // Long enough that the ints are summed several at once, with some left over.
    EXPECT_EQ(L::Average(K::Of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})), 6.0);
    EXPECT_EQ(L::Average(K::Of({kIntMax, kIntMax, kIntMax, kIntMax, kIntMax, kIntMin})), (5.0 * kIntMax + kIntMin) / 6);
    EXPECT_EQ(L::Average(K::Of({3e38f, 3e38f})), 3e38f);
    EXPECT_EQ(L::Average(K::Of({1, 0, 1}), [](int x) { return Decimal(x); }).ToString(),
              "0.6666666666666666666666666667");

    // The average would fit, but the 64-bit total doesn't, and that raises the error.
    EXPECT_ERROR(L::Average(K::Of({kLongMax, kLongMax})), kOverflow);
    EXPECT_ERROR(L::Average(K::Missing(), kNoSelector), "null: source");
    // Average reports an empty source before a null selector; Sum, above, reports the selector.
    EXPECT_ERROR(L::Average(K::Of({}), kNoSelector), kNoElements);
    EXPECT_ERROR(L::Average(K::Of({1}), kNoSelector), "null: selector");
}

TYPED_TEST(ScalarQueries, ExtremesOfNumbers) {
    using K = TypeParam;
    // Max passes over NaN unless nothing else is there, and Min gives NaN as soon as one occurs.
    // The zeros compare equal, so the first of them, -0.0, is kept for both.
    const struct {
        double a, b, c, max, min;
    } cases[] = {
        {2, 9, -4, 9, -4},
        {kNaN, 1, kNaN, 1, kNaN},
        {1, kNaN, 0, 1, kNaN},
        {kNaN, kNaN, kNaN, kNaN, kNaN},
        {kInfinity, kInfinity, kInfinity, kInfinity, kInfinity},
        {kInfinity, 5, -kInfinity, kInfinity, -kInfinity},
        {-0.0, 0.0, 0.0, -0.0, -0.0},
    };
    for (const auto& [a, b, c, max, min] : cases) {
        // As texts, which tell the zeros apart and match NaN.
        EXPECT_EQ(std::to_string(L::Max(K::Of({a, b, c}))), std::to_string(max));
        EXPECT_EQ(std::to_string(L::Min(K::Of({a, b, c}))), std::to_string(min));
        const auto f = [](double x) { return static_cast<float>(x); };
        EXPECT_EQ(std::to_string(L::Max(K::Of({f(a), f(b), f(c)}))), std::to_string(f(max)));
        EXPECT_EQ(std::to_string(L::Min(K::Of({f(a), f(b), f(c)}))), std::to_string(f(min)));
    }
    // A search that began from the largest finite double would wrongly answer that.
    EXPECT_EQ(L::Min(K::Of({kInfinity})), kInfinity);
    EXPECT_EQ(L::Min(K::Of({1}), [](int) { return std::numeric_limits<float>::infinity(); }),
              std::numeric_limits<float>::infinity());
    int calls = 0;
    L::Min(K::Of({1.0, kNaN, 0.0}), [&](double x) { return ++calls, x; });
    // NaN settles Min, so the selector runs on 1.0 and NaN but not on 0.0.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(L::Max(K::Of({kIntMin})), kIntMin);
    // Long enough that the extremes of ints are kept several at once: each winner sits at a different position of the
    // four, or in the last few.
    EXPECT_EQ(L::Max(K::Of({9, 1, 2, 3, 2, 1, -5, 3, 2})), 9);
    EXPECT_EQ(L::Min(K::Of({9, 1, 2, 3, 2, 1, -5, 3, 2})), -5);
    EXPECT_EQ(L::Max(K::Of({4, 9, 0, 1, 2, 3, 1, 2, 3, 1})), 9);
    EXPECT_EQ(L::Min(K::Of({4, 9, 0, 1, 2, 3, 1, 2, 3, 1})), 0);
    EXPECT_EQ(L::Max(K::Of({4, 1, 2, 9, 2, 1, 2, -5, 3})), 9);
    EXPECT_EQ(L::Min(K::Of({4, 1, 2, 9, 2, 1, 2, -5, 3})), -5);
    EXPECT_EQ(L::Max(K::Of({4, 1, 2, 3, 9, 1, 2, 3, -5, 1})), 9);
    EXPECT_EQ(L::Min(K::Of({4, 1, 2, 3, 9, 1, 2, 3, -5, 1})), -5);
    EXPECT_EQ(L::Max(K::Of({4, 1, 2, 3, 2, 1, 2, 3, 2, 9, -5})), 9);
    EXPECT_EQ(L::Min(K::Of({4, 1, 2, 3, 2, 1, 2, 3, 2, 9, -5})), -5);
    EXPECT_EQ(L::Min(K::Of({3, 1, 2}), Twice), 2);
    // The two decimals are equal, and their text shows that the first one is kept.
    EXPECT_EQ(L::Max(K::Of({Decimal::Parse("1.0"), Decimal::Parse("1.00")})).ToString(), "1.0");
    EXPECT_EQ(L::Min(K::Of({Decimal::Parse("1.00"), Decimal::Parse("1.0")})).ToString(), "1.00");
    EXPECT_EQ(L::Min(K::Of({Decimal::MaxValue()})), Decimal::MaxValue());

    EXPECT_ERROR(L::Max(K::Missing(), kNoSelector), "null: source");
    // For numbers the empty source is reported before the null selector; for strings, in the next
    // test, the selector comes first.
    EXPECT_ERROR(L::Max(K::Of({}), kNoSelector), kNoElements);
    EXPECT_ERROR(L::Min(K::Of({1}), kNoSelector), "null: selector");
}

TYPED_TEST(ScalarQueries, ExtremesByTheDefaultComparer) {
    using K = TypeParam;
    EXPECT_EQ(L::Max(K::Of({Text(), Text("b"), Text("a")})), "b");
    // Min keeps an empty value only if it comes first; a later one is passed over, so {b, empty,
    // a} gives a. Max passes over empties wherever they are, unless there is nothing else.
    EXPECT_EQ(L::Min(K::Of({Text(), Text("b"), Text("a")})), Text());
    EXPECT_EQ(L::Min(K::Of({Text("b"), Text(), Text("a")})), "a");
    using Number = std::optional<int>;
    const struct {
        std::initializer_list<Number> values;
        Number max, min;
    } cases[] = {
        {{std::nullopt, 3, 1, std::nullopt, 4}, 4, std::nullopt},
        {{2, std::nullopt, 1, 3}, 3, 1},
        {{std::nullopt, std::nullopt}, std::nullopt, std::nullopt},
        {{5}, 5, 5},
    };
    for (const auto& [values, max, min] : cases) {
        EXPECT_EQ(L::Max(K::Of(values)), max);
        EXPECT_EQ(L::Min(K::Of(values)), min);
    }
    const char* const words[] = {"b", "c", "a"};
    // The order is that of the text, and null pointers are passed over. EXPECT_EQ on two `const
    // char*` compares addresses, so it names the very element that won.
    EXPECT_EQ(L::Max(K::template Of<const char*>({nullptr, words[0], words[1], nullptr, words[2]})), words[1]);
    EXPECT_EQ(L::Min(K::template Of<const char*>({words[0], nullptr, words[1], words[2]})), words[2]);

    const char first[] = "a";
    const char second[] = "a";
    const char* const texts[] = {"b", nullptr, first, second};
    int calls = 0;
    // `first` and `second` hold the same text at different addresses, so this shows that the
    // earlier of two equal winners is returned.
    EXPECT_EQ(L::Min(K::Of({0, 1, 2, 3}), [&](int i) { return ++calls, texts[i]; }), first);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(L::Max(K::Of({0, 1, 2, 3}), [&](int i) { return texts[3 - i]; }), std::string_view("b"));
    // A floating type that is not one of the number types: a NaN orders below everything and ends nothing.
    const long double wide[] = {2, std::numeric_limits<long double>::quiet_NaN(), 1, 3};
    calls = 0;
    EXPECT_TRUE(std::isnan(L::Min(K::Of({0, 1, 2, 3}), [&](int i) { return ++calls, wide[i]; })));
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(L::Max(K::Of({0, 1, 2, 3}), [&](int i) { return wide[i]; }), 3);

    std::string (*selector)(int) = nullptr;
    EXPECT_ERROR(L::Max(K::Of({}), selector), "null: selector");
    selector = [](int x) { return std::to_string(x); };
    EXPECT_ERROR(L::Max(K::Of({}), selector), kNoElements);
}

// Without a callable the extremes of these types are kept several at once. Every length up to two groups of four and
// one left over, with each odd value at every position, puts it in each of the four and among those left over.
TYPED_TEST(ScalarQueries, ExtremesKeptSeveralAtOnce) {
    using K = TypeParam;
    constexpr std::size_t kLongest = 9;
    const auto largestFloats = [](auto number) {
        using Float = decltype(number);
        // As texts, which tell the zeros apart and show a NaN's sign.
        const auto text = [](Float x) { return std::to_string(x); };
        const auto max = [&](const std::vector<Float>& values) { return text(L::Max(K::Copy(values))); };
        const Float nan = std::numeric_limits<Float>::quiet_NaN();
        for (std::size_t length = 1; length <= kLongest; ++length) {
            std::vector<Float> nans(length, nan);
            // Only the first NaN is negative, so the text shows whether that one came back.
            nans[0] = -nan;
            EXPECT_EQ(max(nans), text(-nan)) << length;
            // With -1 as filler the winner beats numbers; with NaN it has to replace values that
            // no comparison orders.
            for (const Float filler : {Float(-1), nan}) {
                for (std::size_t p = 0; p < length; ++p) {
                    std::vector<Float> values(length, filler);
                    values[p] = 2;
                    EXPECT_EQ(max(values), text(2)) << length << " " << filler << " " << p;
                    for (std::size_t q = 0; q < length; ++q) {
                        if (q != p) {
                            values.assign(length, filler);
                            values[p] = -Float(0);
                            values[q] = Float(0);
                            // The zeros are equal, so the earlier position must win, whichever
                            // slot of a group holds it. With p = 4 and q = 3 the -0.0 sits in slot
                            // 0 of the second group and the 0.0 in slot 3 of the first: going by
                            // slots would give -0.0, but 0.0 came first.
                            EXPECT_EQ(max(values), text(p < q ? -Float(0) : Float(0)))
                                << length << " " << filler << " " << p << " " << q;
                            values.assign(length, Float(-1));
                            values[p] = nan;
                            values[q] = 2;
                            EXPECT_EQ(max(values), text(2)) << length << " " << p << " " << q;
                        }
                    }
                }
            }
        }
    };
    largestFloats(0.0);
    largestFloats(0.f);

    // Ints are kept eight at once.
    for (std::size_t length = 1; length <= 2 * 8 + 1; ++length) {
        for (std::size_t p = 0; p < length; ++p) {
            std::vector<int> values(length, 0);
            values[p] = 9;
            EXPECT_EQ(L::Max(K::Copy(values)), 9) << length << " " << p;
            values[p] = -9;
            EXPECT_EQ(L::Min(K::Copy(values)), -9) << length << " " << p;
        }
    }

    using Number = std::optional<int>;
    for (std::size_t length = 1; length <= kLongest; ++length) {
        EXPECT_EQ(L::Max(K::Copy(std::vector<Number>(length))), std::nullopt);
        EXPECT_EQ(L::Min(K::Copy(std::vector<Number>(length))), std::nullopt);
        for (std::size_t p = 0; p < length; ++p) {
            std::vector<Number> values(length);
            values[p] = 5;
            EXPECT_EQ(L::Max(K::Copy(values)), 5) << length << " " << p;
            // Min starts from the first element and passes over empties after it, so it gives 5
            // only when 5 comes first and empty otherwise.
            EXPECT_EQ(L::Min(K::Copy(values)), p == 0 ? Number(5) : std::nullopt) << length << " " << p;
            for (std::size_t q = 0; q < length; ++q) {
                if (q != p) {
                    values.assign(length, 0);
                    values[p] = std::nullopt;
                    values[q] = 5;
                    EXPECT_EQ(L::Max(K::Copy(values)), 5) << length << " " << p << " " << q;
                    values[q] = -5;
                    // An empty first element stays the minimum even against -5; anywhere else it
                    // is ignored and -5 wins.
                    EXPECT_EQ(L::Min(K::Copy(values)), p == 0 ? std::nullopt : Number(-5))
                        << length << " " << p << " " << q;
                }
            }
        }
    }
    // An empty element never counts as the lowest or the highest int that it stands for.
    EXPECT_EQ(L::Max(K::template Of<Number>({kIntMin, std::nullopt, kIntMin})), kIntMin);
    // Were an empty compared as kIntMin, the tie would go to the first element, the empty one.
    EXPECT_EQ(L::Max(K::template Of<Number>({std::nullopt, kIntMin})), kIntMin);
    EXPECT_EQ(L::Min(K::template Of<Number>({kIntMax, std::nullopt, kIntMax})), kIntMax);
}

// With a callable, or without one for a type other than a number, the best value changes only where a later value
// beats it, and the values between are searched four at a time. Every length up to two groups of four and one left
// over, with two equal winners at every two positions, puts them in each step of the search and among those left over.
TYPED_TEST(ScalarQueries, ExtremesSearchedFromWinnerToWinner) {
    using K = TypeParam;
    constexpr std::size_t kLongest = 9;
    for (std::size_t length = 1; length <= kLongest; ++length) {
        std::vector<int> positions(length);
        // The selector checks below use positions as elements, so that a callable can look up
        // `values[i]` and `seen` lists the visited indexes.
        std::iota(positions.begin(), positions.end(), 0);
        std::vector<int> seen;
        for (std::size_t p = 0; p < length; ++p) {
            for (std::size_t q = p; q < length; ++q) {
                const std::string where = std::to_string(length) + " " + std::to_string(p) + " " + std::to_string(q);
                std::vector<Entry> entries(length);
                for (const int i : positions) {
                    // The tag is the entry's index, which `operator<` ignores; it tells two equal
                    // winners apart.
                    entries[i].tag = i;
                }
                for (const int key : {5, -5}) {
                    entries[p].key = entries[q].key = key;
                    Entry::comparisons = 0;
                    const Entry best = key > 0 ? L::Max(K::Copy(entries)) : L::Min(K::Copy(entries));
                    EXPECT_EQ(best.tag, static_cast<int>(p)) << where;
                    // Each element after the first is compared exactly once: 9 entries take 8
                    // comparisons. Searching a group again after a new winner was found in it
                    // would add to the count.
                    EXPECT_EQ(Entry::comparisons, static_cast<int>(length) - 1) << where;
                }

                // Zeros of both signs compare equal, and a NaN never wins; the selector runs once on each, in order.
                std::vector<double> values(length, -1);
                values[p] = -0.0;
                values[q] = 0.0;
                const auto valueOf = [&](int i) { return seen.push_back(i), values[i]; };
                seen.clear();
                // -0.0 wins only if it stands first. With p == q the second write leaves 0.0,
                // hence p < q.
                EXPECT_EQ(std::signbit(L::Max(K::Copy(positions), valueOf)), p < q) << where;
                EXPECT_EQ(seen, positions) << where;
                values.assign(length, kNaN);
                values[q] = 2;
                // Written after values[q], so with p == q the single number is 1, as expected
                // below.
                values[p] = 1;
                seen.clear();
                EXPECT_EQ(L::Max(K::Copy(positions), valueOf), p < q ? 2 : 1) << where;
                EXPECT_EQ(seen, positions) << where;
            }
        }
        // A new winner at every step.
        seen.clear();
        EXPECT_EQ(L::Max(K::Copy(positions), [&](int i) { return seen.push_back(i), double(i); }), length - 1.0);
        EXPECT_EQ(seen, positions);
    }
}

TYPED_TEST(ScalarQueries, CountingAndMembership) {
    using K = TypeParam;
    EXPECT_EQ(L::Count(K::Of({2, 3, 4}), IsEven), 2);
    EXPECT_EQ(L::Count(K::Of({}), IsEven), 0);
    // A match in each of four places, and two in the last few that make no group of four.
    Spy counted{IsEven};
    // The 19 elements make four groups and three left over. The matches at 0, 5, 10 and 15 take a
    // different place in each group, and those at 16 and 17 are left over: 4 + 2 = 6.
    EXPECT_EQ(L::Count(K::Of({2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 1}), counted), 6);
    // The record is read from the caller's spy, so Count must call that object and not a copy.
    EXPECT_EQ(counted.seen, (Ints{2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 1}));
    EXPECT_TRUE(L::Any(K::Of({0})));
    EXPECT_FALSE(L::Any(K::Of({})));
    EXPECT_FALSE(L::Any(K::Of({1, 3}), IsEven));
    EXPECT_TRUE(L::AllF(K::Of({}), Never));

    Spy spy{IsEven};
    EXPECT_TRUE(L::Any(K::Of({3, 4, 5}), spy));
    EXPECT_FALSE(L::AllF(K::Of({6, 7, 8}), spy));
    // One spy serves both calls: Any stops at its match 4, and AllF at 7, its first failure.
    EXPECT_EQ(spy.seen, (Ints{3, 4, 6, 7}));

    EXPECT_TRUE(L::Contains(K::Of({Text("a"), Text()}), Text()));
    EXPECT_FALSE(L::Contains(K::Of({Text("a")}), Text()));
    std::function<bool(int, int)> equality;
    // An empty equality function means the default equality, while an empty predicate, below, is
    // an error.
    EXPECT_TRUE(L::Contains(K::Of({1, 2}), 2, equality));
    equality = [](int element, int value) { return element == 2 * value; };
    // The element comes first and the sought value second: 6 == 2 * 3. Swapped, it would ask 3 ==
    // 12 and fail.
    EXPECT_TRUE(L::Contains(K::Of({1, 6}), 3, equality));

    EXPECT_ERROR(L::Count(K::Missing(), kNoPredicate), "null: source");
    EXPECT_ERROR(L::Count(K::Of({}), std::function<bool(int)>()), "null: predicate");
    EXPECT_ERROR(L::AllF(K::Of({}), kNoPredicate), "null: predicate");
    EXPECT_ERROR(L::Contains(K::Missing(), 1), "null: source");
    EXPECT_THROW(L::Count(K::Of({1}), [](int) -> bool { throw std::bad_cast(); }), std::bad_cast);
}

TYPED_TEST(ScalarQueries, SearchesStopAtTheMatchWhereverItIs) {
    using K = TypeParam;
    const auto isOdd = [](int x) { return !IsEven(x); };
    // Up to two groups of four and one more, which the searches of lists take four at a time, with the one even element
    // in each place or in none.
    for (int length = 0; length <= 9; ++length) {
        for (int match = -1; match < length; ++match) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", even element at " << match);
            Ints elements;
            for (int i = 0; i < length; ++i) {
                // The values are distinct, so a Spy's record shows exactly which positions were
                // asked. The one at `match` is even, the others odd.
                elements.push_back(i == match ? 2 * i : 2 * i + 1);
            }
            const auto source = K::Copy(elements);
            // The match itself is asked too, so the expected record ends one past it; without a
            // match it covers the whole source.
            const auto end = match < 0 ? elements.end() : elements.begin() + match + 1;
            const Ints fromStart(elements.begin(), end);
            // From the back, the record runs down to the match: with length 5 and match 3 it is
            // {9, 6}, and rend() - 3 ends it after those two.
            const Ints fromEnd(elements.rbegin(), match < 0 ? elements.rend() : elements.rend() - match);
            const int found = match < 0 ? 0 : 2 * match;

            Spy any{IsEven};
            EXPECT_EQ(L::Any(source, any), match >= 0);
            EXPECT_EQ(any.seen, fromStart);
            Spy all{isOdd};
            EXPECT_EQ(L::AllF(source, all), match < 0);
            EXPECT_EQ(all.seen, fromStart);
            Spy first{IsEven};
            EXPECT_EQ(L::FirstOrDefault(source, first), found);
            EXPECT_EQ(first.seen, fromStart);
            Spy last{IsEven};
            EXPECT_EQ(L::LastOrDefault(source, last), found);
            EXPECT_EQ(last.seen, fromEnd);
        }
        // With every element a match, the first and the last are found at once.
        const auto evens = K::Copy(L::Map(L::RangeList(0, length), Twice));
        Spy first{IsEven};
        Spy last{IsEven};
        EXPECT_EQ(L::FirstOrDefault(evens, first), 0);
        EXPECT_EQ(L::LastOrDefault(evens, last), length == 0 ? 0 : 2 * (length - 1));
        EXPECT_EQ(first.seen.size() + last.seen.size(), length == 0 ? 0u : 2u);
    }
}

TYPED_TEST(ScalarQueries, SequenceEqual) {
    using K = TypeParam;
    const auto source = K::Of({1, 2});
    const auto differ = [](int, int) { return false; };
    EXPECT_TRUE(L::SequenceEqual(source, Ints{1, 2}));
    EXPECT_FALSE(L::SequenceEqual(source, Ints{1, 3}));
    EXPECT_FALSE(L::SequenceEqual(Ints{1, 2, 3}, source));
    // A source compared with itself is equal without asking the comparer, which would have said
    // no. Below, the same values in separate storage do get asked about, and differ.
    EXPECT_TRUE(L::SequenceEqual(source, source, differ));
    EXPECT_FALSE(L::SequenceEqual(source, K::Of({1, 2}), differ));
    EXPECT_ERROR(L::SequenceEqual(K::Missing(), K::Missing()), "null: first");
    EXPECT_ERROR(L::SequenceEqual(source, K::Missing()), "null: second");
}

TYPED_TEST(ScalarQueries, ElementAccess) {
    using K = TypeParam;
    const std::string noMatch = "invalid: Sequence contains no matching element";
    const std::string many = "invalid: Source sequence contains more than one element.";
    const std::string manyMatches = "invalid: Sequence contains more than one matching element";
    using Answers = std::vector<std::string>;
    // The pack is either empty or one predicate, so the same list covers both forms of the six
    // queries. The answers come in the order of the notes below.
    const auto answers = [](const auto& source, auto... predicate) {
        Answers all;
        const auto note = [&](const std::function<int()>& query) {
            // The query runs once for its error and, if there is none, again for its value, so the
            // predicates passed here must not keep state.
            const std::string error = DescribeError(query);
            all.push_back(error == "no error" ? std::to_string(query()) : error);
        };
        note([&] { return L::First(source, predicate...); });
        note([&] { return L::FirstOrDefault(source, predicate...); });
        note([&] { return L::Last(source, predicate...); });
        note([&] { return L::LastOrDefault(source, predicate...); });
        note([&] { return L::Single(source, predicate...); });
        note([&] { return L::SingleOrDefault(source, predicate...); });
        return all;
    };
    EXPECT_EQ(answers(K::Of({})), (Answers{kNoElements, "0", kNoElements, "0", kNoElements, "0"}));
    EXPECT_EQ(answers(K::Of({5})), Answers(6, "5"));
    // The OrDefault form of Single forgives an empty source but not a second element.
    EXPECT_EQ(answers(K::Of({5, 6})), (Answers{"5", "5", "6", "6", many, many}));
    EXPECT_EQ(answers(K::Of({1, 3}), IsEven), (Answers{noMatch, "0", noMatch, "0", noMatch, "0"}));
    EXPECT_EQ(answers(K::Of({1, 2, 3}), IsEven), Answers(6, "2"));
    EXPECT_EQ(answers(K::Of({1, 2, 4, 5}), IsEven), (Answers{"2", "2", "4", "4", manyMatches, manyMatches}));
    EXPECT_EQ(answers(K::Of({}), kNoPredicate), Answers(6, "null: predicate"));
    EXPECT_EQ(answers(K::Missing(), kNoPredicate), Answers(6, "null: source"));

    Spy spy{IsEven};
    L::Last(K::Of({1, 2, 3}), spy);
    // Last searches from the back and stops at 2, so 1 is not asked.
    EXPECT_EQ(spy.seen, (Ints{3, 2}));
}

TYPED_TEST(ScalarQueries, Folds) {
    using K = TypeParam;
    // Not commutative, so the result shows the order: (1 * 10 + 2) * 10 + 3 = 123.
    const auto append = [](int number, int digit) { return number * 10 + digit; };
    const auto spell = [](std::string text, int digit) { return std::move(text) + std::to_string(digit); };
    EXPECT_EQ(L::Reduce(K::Of({1, 2, 3}), append), 123);
    EXPECT_EQ(L::Reduce(K::Of({1, 2}), std::string("#"), spell), "#12");
    // An empty source leaves the seed, and the result selector still runs on it: 2 * 10 = 20.
    EXPECT_EQ(L::Reduce(K::Of({}), 10, Plus, Twice), 20);
    EXPECT_EQ(L::FilterReduce(K::Of({1, 2, 3, 4}), IsEven, std::multiplies()), 8);
    // If nothing passes, the form without a seed gives 0 here, whereas Reduce of an empty source,
    // below, is an error.
    EXPECT_EQ(L::FilterReduce(K::Of({1, 2}), Never, Plus), 0);
    // A predicate of two parameters also gets the index: 4 and 8 stand at indexes 1 and 3, which
    // append turns into 48.
    EXPECT_EQ(L::FilterReduce(
                  K::Of({2, 4, 6, 8}), [](int, int i) { return i % 2 == 1; }, append),
              48);
    EXPECT_EQ(L::FilterReduce(K::Of({1, 2, 4}), IsEven, 100, Plus, Twice), 212);

    EXPECT_ERROR(L::Reduce(K::Missing(), kNoFunc), "null: source");
    EXPECT_ERROR(L::Reduce(K::Of({}), kNoFunc), "null: func");
    EXPECT_ERROR(L::Reduce(K::Of({}), Plus), kNoElements);
    EXPECT_ERROR(L::Reduce(K::Of({}), 0, Plus, kNoSelector), "null: resultSelector");
    // Without a seed the null predicate is reported first; with one, on the next line, the null
    // function is.
    EXPECT_ERROR(L::FilterReduce(K::Of({}), kNoPredicate, kNoFunc), "null: predicate");
    EXPECT_ERROR(L::FilterReduce(K::Of({}), kNoPredicate, 0, kNoFunc), "null: func");
}

// These concepts only ask whether a call would compile, with the arguments as lvalues; the queries
// aren't run.
template <class... Arguments>
concept CanCompareSequences = requires(Arguments&... arguments) { L::SequenceEqual(arguments...); };
template <class... Arguments>
concept CanAskForSingle = requires(Arguments&... arguments) { L::Single(arguments...); };
template <class... Arguments>
concept CanSkipWhile = requires(Arguments&... arguments) { L::SkipWhile(arguments...); };
template <class... Arguments>
concept CanOrder = requires(Arguments&... arguments) { L::OrderBy(arguments...); };

using Indexed = bool (*)(int, int);

TEST(NativeSources, TakeTheFormsOfTheirFamiliesAlone) {
    static_assert(CanCompareSequences<Array<int>, Ints> && CanCompareSequences<std::span<int>, Ints>);
    static_assert(!CanCompareSequences<Array<int>, std::span<int>> && !CanCompareSequences<std::span<int>, Array<int>>);
    // A predicate that also takes the index is refused by Single and by SkipWhile on a list.
    static_assert(CanAskForSingle<Ints, bool (*)(int)> && !CanAskForSingle<Ints, Indexed>);
    static_assert(CanSkipWhile<Ints, bool (*)(int)> && !CanSkipWhile<Ints, Indexed>);
    static_assert(CanOrder<Array<int>, int (*)(int)> && !CanOrder<std::span<int>, int (*)(int)>);
}

TEST(NativeSources, NeedNoWrapping) {
    struct Bot {
        bool alive;
    };
    const Bot bots[] = {{true}, {false}};
    std::vector<std::unique_ptr<Bot>> owned;
    // The list holds pointers, yet `&Bot::alive` below is applied to what they point at.
    owned.push_back(std::make_unique<Bot>(true));
    EXPECT_EQ(L::Count(bots, &Bot::alive), 1);
    EXPECT_EQ(L::Count(owned, &Bot::alive), 1);
    EXPECT_EQ(L::Sum(std::array{1, 2}), 3);
    // Three elements of 2, not the elements 3 and 2, which would give 5.
    EXPECT_EQ(L::Sum(std::make_shared<Ints>(3, 2)), 6);
    EXPECT_TRUE(L::Last(std::vector{false, true}, std::identity()));
    // A list of bits keeps no elements in place to search, and is answered all the same.
    EXPECT_TRUE(L::Max(std::vector{false, true, false}));
    EXPECT_FALSE(L::Min(std::vector{true, false, true}));
}

}
}
