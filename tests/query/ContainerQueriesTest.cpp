/*
 * Checks the query functions on lists, arrays and spans. The typed suites run one body per
 * container kind, where K builds the source, a missing source and the matching result type; the
 * plain tests after them cover sorting, generators, slices and lists that change during a query.
 * Error texts name the refused argument, so passing several bad arguments at once also pins the
 * order in which they are checked. Many callbacks record their arguments, because how often and in
 * what order a callback runs is part of what is tested.
 */
#include "query/SliceHelper.h"
#include "tests/query/QueryTesting.h"

#include <array>
#include <random>

namespace Mora::Linq::Testing {
namespace {

template <class K>
class ContainerQueries : public ::testing::Test {};
TYPED_TEST_SUITE(ContainerQueries, Kinds);

TYPED_TEST(ContainerQueries, SkipAndTake) {
    using K = TypeParam;
    using R = typename K::template Result<int>;
    // Each case splits the source in two, so the taken and the skipped parts together give it
    // back. A negative count acts as zero, and one beyond the end as the full length.
    const auto source = K::Of({2, 5, 4});
    const struct {
        int count;
        R taken, skipped;
    } cases[] = {{kIntMin, {}, {2, 5, 4}}, {0, {}, {2, 5, 4}}, {2, {2, 5}, {4}}, {kIntMax, {2, 5, 4}, {}}};
    for (const auto& [count, taken, skipped] : cases) {
        EXPECT_EQ(L::Take(source, count), taken);
        EXPECT_EQ(L::Skip(source, count), skipped);
    }
    Spy spy{IsEven};
    EXPECT_EQ(L::TakeWhile(source, spy), R{2});
    EXPECT_EQ(L::SkipWhile(source, spy), (R{5, 4}));
    // Both queries stop asking at the first odd element: 2 and 5 for taking, then 2 and 5 for
    // skipping. The 4 is even, but SkipWhile keeps it without asking.
    EXPECT_EQ(spy.seen, (Ints{2, 5, 2, 5}));
    EXPECT_EQ(L::TakeWhile(source, [](int, int i) { return i < 2; }), (R{2, 5}));

    EXPECT_ERROR(L::Skip(K::Missing(), 0), "null: source");
    EXPECT_ERROR(L::SkipWhile(source, kNoPredicate), "null: predicate");
    EXPECT_ERROR(L::TakeWhile(source, kNoPredicate), "null: predicate");
}

TYPED_TEST(ContainerQueries, ProjectionAndFiltering) {
    using K = TypeParam;
    using R = typename K::template Result<int>;
    auto source = K::Of({10, 21, 30});
    EXPECT_EQ(L::Filter(source, IsEven), (R{10, 30}));
    EXPECT_EQ(L::Filter(source, [](int, int i) { return i >= 1; }), (R{21, 30}));
    EXPECT_EQ(L::Map(source, IsEven), (typename K::template Result<bool>{true, false, true}));
    EXPECT_EQ(L::Map(source, Plus), (R{10, 22, 32}));
    EXPECT_EQ(L::FilterMap(source, IsEven, Twice), (R{20, 60}));
    // The predicate gets the position in the source, the selector the position among the kept
    // elements: 21 and 30 are kept and become 21 + 0 and 30 + 1.
    EXPECT_EQ(L::FilterMap(
                  source, [](int, int i) { return i > 0; }, Plus),
              (R{21, 31}));
    // Here the predicate sees the mapped value with its source position. The values are 10, 22 and
    // 32; 10 is too small, 22 stands at position 1, and 32 remains.
    EXPECT_EQ(L::MapFilter(source, Plus, [](int x, int i) { return x > 15 && i != 1; }), R{32});

    L::MapOrigin(source, Plus);
    // The source is 10, 22, 32 by now. The 10 becomes 0, then 22 throws, and what was already
    // written stays.
    EXPECT_ERROR(L::MapOrigin(source, [](int x) { return x < 20 ? 0 : throw OverflowError(); }), kOverflow);
    EXPECT_EQ(L::Skip(source, 0), (R{0, 22, 32}));

    EXPECT_ERROR(L::Map(K::Missing(), kNoSelector), "null: source");
    EXPECT_ERROR(L::Map(source, kNoSelector), "null: selector");
    EXPECT_ERROR(L::MapOrigin(source, kNoSelector), "null: selector");
    EXPECT_ERROR(L::Filter(source, kNoPredicate), "null: predicate");
    EXPECT_ERROR(L::FilterMap(source, kNoPredicate, kNoSelector), "null: predicate");
    // The predicate is checked before the selector, although it comes later in the argument list.
    EXPECT_ERROR(L::MapFilter(source, kNoSelector, kNoPredicate), "null: predicate");
    EXPECT_ERROR(L::MapFilter(source, kNoSelector, IsEven), "null: selector");
}

TYPED_TEST(ContainerQueries, MapOriginRewritesEveryPlace) {
    using K = TypeParam;
    // Up to two groups of four and one more, which arrays and spans rewrite four at a time.
    for (int length = 0; length <= 9; ++length) {
        const Ints elements = L::RangeList(1, length);
        auto source = K::Copy(elements);
        // Mixes value and position so that a wrong index shows: a length of 3 gives 10, 21, 32.
        L::MapOrigin(source, [](int x, int i) { return 10 * x + i; });
        Ints rewritten;
        for (int i = 0; i < length; ++i) {
            rewritten.push_back(10 * elements[i] + i);
        }
        EXPECT_EQ(Ints(std::begin(source), std::end(source)), rewritten);
        if constexpr (std::same_as<K, SpanKind>) {
            // A span over the middle of an array leaves the elements on either side alone.
            Array<int> wider = ArrayKind::Copy(L::RangeList(1, length + 2));
            L::MapOrigin(std::span(wider).subspan(1, static_cast<std::size_t>(length)), Twice);
            EXPECT_EQ(wider[0], 1);
            EXPECT_EQ(wider[static_cast<std::size_t>(length) + 1], length + 2);
        }
        // A failing selector leaves its element and the later ones as they were.
        for (int failing = 0; failing < length; ++failing) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", failing at " << failing);
            // The source was rewritten above or in the last round, so each round starts from a
            // fresh copy.
            source = K::Copy(elements);
            Ints seen;
            const auto failAt = [&](int x, int i) {
                seen.push_back(x);
                return i < failing ? -x : throw OverflowError();
            };
            EXPECT_ERROR(L::MapOrigin(source, failAt), kOverflow);
            Ints partly = elements;
            // With length 9 and a failure at 5, the first five are negated and the selector has
            // seen 1 to 6. The fifth element belongs to a group of four that was never finished,
            // and its result must still be stored.
            std::transform(partly.begin(), partly.begin() + failing, partly.begin(), std::negate());
            EXPECT_EQ(Ints(std::begin(source), std::end(source)), partly);
            EXPECT_EQ(seen, Ints(elements.begin(), elements.begin() + failing + 1));
        }
    }
}

TYPED_TEST(ContainerQueries, SelectMany) {
    using K = TypeParam;
    using R = typename K::template Result<int>;
    EXPECT_EQ(L::SelectMany(K::Of({5, 6}), [](int x, int i) { return R{x, i}; }), (R{5, 0, 6, 1}));
    // Repeats x as many times as its value, so the 0 adds an empty part in the middle.
    EXPECT_EQ(L::SelectMany(K::Of({1, 0, 2, 3}), [](int x) { return L::Take(R{x, x, x}, x); }), (R{1, 2, 2, 3, 3, 3}));

    EXPECT_ERROR(L::SelectMany(K::Missing(), static_cast<R (*)(int)>(nullptr)), "null: source");
    // A null selector is refused even when there is no element to call it with. The cast gives the
    // null a type from which the result can be worked out.
    EXPECT_ERROR(L::SelectMany(K::Of({}), static_cast<R (*)(int)>(nullptr)), "null: selector");
    // This selector exists but returns a null sequence, which is reported under the selector's
    // name.
    EXPECT_ERROR(L::SelectMany(K::Of({1}), [](int) { return static_cast<R*>(nullptr); }), "null: selector");
}

TYPED_TEST(ContainerQueries, ZipAndReverse) {
    using K = TypeParam;
    using R = typename K::template Result<int>;
    auto source = K::Of({1, 2, 3});
    // Stops with the shorter source: 1 - 10 and 2 - 20, and the 3 is left out.
    EXPECT_EQ(L::ZipF(source, K::Of({10, 20}), std::minus()), (R{-9, -18}));
    EXPECT_EQ(L::Reverse(source), (R{3, 2, 1}));
    L::ReverseOrigin(source);
    // Reverse left the source as it was and ReverseOrigin turned it round in place, so reversing
    // once more gives the first order.
    EXPECT_EQ(L::Reverse(source), (R{1, 2, 3}));

    EXPECT_ERROR(L::ZipF(K::Missing(), K::Missing(), kNoFunc), "null: first");
    EXPECT_ERROR(L::ZipF(source, K::Missing(), kNoFunc), "null: second");
    EXPECT_ERROR(L::ZipF(source, source, kNoFunc), "null: selector");
    // These two accept a missing span without an error, while ZipF above refuses one.
    const char* const ofMissing = std::same_as<K, SpanKind> ? "no error" : "null: source";
    EXPECT_ERROR(L::Reverse(K::Missing()), ofMissing);
    EXPECT_ERROR(L::ReverseOrigin(K::Missing()), ofMissing);
}

// Spans have no forms of their own for these.
template <class K>
class ListAndArrayQueries : public ::testing::Test {};
TYPED_TEST_SUITE(ListAndArrayQueries, ListAndArrayKinds);

TYPED_TEST(ListAndArrayQueries, FlattenAndChunk) {
    using K = TypeParam;
    using R = typename K::template Result<int>;
    using Nested = typename K::template Result<R>;
    EXPECT_EQ(L::Flatten(K::Of({Array{1, 2}, Array<int>(), Array{3}})), (R{1, 2, 3}));
    EXPECT_EQ(L::Flatten(K::template Of<Array<int>>({})), R());
    // The last chunk may be short. With kIntMax, a chunk count rounded up as 7 + size - 1 would
    // overflow an int, so that size has to work as well.
    const struct {
        int chunkSize;
        Nested chunks;
    } cases[] = {
        {3, {{1, 2, 3}, {4, 5, 6}, {7}}},
        {7, {{1, 2, 3, 4, 5, 6, 7}}},
        {kIntMax, {{1, 2, 3, 4, 5, 6, 7}}},
        {1, {{1}, {2}, {3}, {4}, {5}, {6}, {7}}},
    };
    for (const auto& [chunkSize, chunks] : cases) {
        EXPECT_EQ(L::Chunk(K::Of({1, 2, 3, 4, 5, 6, 7}), chunkSize), chunks) << chunkSize;
    }
    EXPECT_EQ(L::Chunk(K::Of({}), 1), Nested());

    EXPECT_ERROR(L::Flatten(K::Of({K::Missing()})), "null: source");
    EXPECT_ERROR(L::Chunk(K::Missing(), 0), "null: source");
    // The size is checked even when there is nothing to chunk, but after the source.
    EXPECT_ERROR(L::Chunk(K::Of({}), 0), "range: chunkSize");
    EXPECT_ERROR(L::Chunk(K::Of({1}), kIntMin), "range: chunkSize");
}

TYPED_TEST(ListAndArrayQueries, Ordering) {
    using K = TypeParam;
    using R = typename K::template Result<int>;
    const auto source = K::Of({2, 9, 4});
    // Gives odd numbers an empty key, which sorts before the others: 9 comes first ascending and
    // last descending.
    const auto nullIfOdd = [](int x) { return IsEven(x) ? std::optional(std::to_string(x)) : std::nullopt; };
    // Answers "less" with kIntMin, which has no positive counterpart in an int. A descending sort
    // that negated the answer would go wrong, so it has to swap the arguments.
    const auto extreme = [](int x, int y) { return x < y ? kIntMin : int{x > y}; };
    EXPECT_EQ(L::OrderBy(source, nullIfOdd), (R{9, 2, 4}));
    EXPECT_EQ(L::OrderByDescending(source, nullIfOdd), (R{4, 2, 9}));
    EXPECT_EQ(L::OrderByDescending(source, Twice, extreme), (R{9, 4, 2}));
    EXPECT_EQ(L::OrderBy(source, Twice, kNoFunc), (R{2, 4, 9}));

    Spy key{IsEven};
    L::OrderBy(K::Of({7}), key);
    // With a single element there is nothing to compare: a list skips the key selector, while an
    // array still calls it.
    EXPECT_EQ(key.seen, (std::same_as<K, ListKind> ? Ints() : Ints{7}));
    EXPECT_ERROR(L::OrderBy(K::Missing(), kNoSelector), "null: source");
    EXPECT_ERROR(L::OrderByDescending(source, kNoSelector), "null: keySelector");
}

TEST(Sorting, AgreesWithTheStandardSortAndSurvivesBadComparers) {
    using Comparer = std::function<int(int, int)>;
    // The fixed seed makes the runs repeat.
    std::mt19937 random(1);
    // These comparers contradict themselves: always less, always greater, and a random -1, 0 or 1.
    const Comparer inconsistent[] = {[](int, int) { return -1; }, [](int, int) { return 1; },
                                     [&](int, int) { return static_cast<int>(random() % 3) - 1; }};
    // Pairs of length and number of distinct values. With 2000 elements and 3 values nearly
    // everything is a duplicate, and with 100000 values few are.
    for (const auto& [length, values] : {std::pair(0, 1u), {13, 100u}, {2000, 3u}, {2000, 100000u}}) {
        const Ints list = L::Map(L::RangeList(0, length), [&, limit = values](int) { return int(random() % limit); });
        const auto array = Array<int>::CopyOf(list.begin(), list.size());
        Ints sorted = list;
        std::ranges::sort(sorted);
        EXPECT_EQ(L::OrderBy(list, Twice), sorted);
        EXPECT_TRUE(L::SequenceEqual(L::OrderBy(array, Twice), sorted));
        for (const Comparer& comparer : inconsistent) {
            // The order after a bad comparer means nothing, but no element may be lost or doubled.
            // Sorting that result again with proper keys gives `sorted` only if they are all still
            // there.
            EXPECT_EQ(L::OrderBy(L::OrderBy(list, Twice, comparer), Twice), sorted);
        }
        // NaN is neither less nor greater than a number. The odd elements may land where the sort
        // puts them, but the even ones must still be in order among themselves.
        const auto nanIfOdd = [](int x) { return IsEven(x) ? x : std::nan(""); };
        EXPECT_TRUE(L::SequenceEqual(L::Filter(L::OrderBy(array, nanIfOdd), IsEven), L::Filter(sorted, IsEven)));
    }
}

TEST(Sorting, MakesEachKeyOfAnArrayOnceBeforeComparing) {
    Ints keyed;
    const auto key = [&](int x) { return keyed.push_back(x), -x; };
    const auto compare = [&](int x, int y) {
        // Runs at each comparison, so it fails if a key is made late, made twice or made out of
        // array order.
        EXPECT_EQ(keyed, (Ints{3, 1, 2}));
        return x - y;
    };
    EXPECT_EQ(L::OrderBy(Array{3, 1, 2}, key, compare), (Array{3, 2, 1}));
    EXPECT_EQ(L::OrderBy(Array<int>(), key), Array<int>());
    // Still three, because the empty array asked for no key.
    EXPECT_EQ(keyed.size(), 3u);

    // A reversed comparer swaps the arguments, and passes the answer on as it is.
    const auto seven = [](int x, int y) { return x < y ? 7 : 0; };
    // Reversed, (2, 1) becomes seven(1, 2), which is 7. Without the swap the answer would be 0,
    // and a negated one would not be 7.
    EXPECT_EQ(ComparerExtensions::Reverse(seven).Compare(2, 1), 7);
    EXPECT_EQ(L::OrderByDescending(Array{1, 3, 2}, std::identity(), [](int x, int y) { return x - y; }),
              (Array{3, 2, 1}));
}

// The comparer settles each key as late as it can, so that every pivot turns out to be a bad one.
TEST(Sorting, StaysFastAgainstAnAdversary) {
    constexpr int kLength = 3000;
    // kIntMax marks a key that is not settled yet, and it compares as greater than the settled
    // ones.
    Ints keys(kLength, kIntMax);
    int settled = 0;
    int candidate = 0;
    int comparisons = 0;
    const Ints sorted = L::OrderBy(L::RangeList(0, kLength), std::identity(), [&](int x, int y) {
        ++comparisons;
        if (keys[x] == kIntMax && keys[y] == kIntMax) {
            // When two open keys meet, one of them must be settled, by preference the candidate.
            // Settled values count up from 0, so a later one is larger than those before it and
            // earlier answers stay true.
            keys[x == candidate ? x : y] = settled++;
        }
        // Remembers the element that is still open, as the likely pivot, to be given a low value
        // the next time it meets an open one.
        candidate = keys[x] == kIntMax ? x : keys[y] == kIntMax ? y : candidate;
        // At most one of the two keys is still kIntMax and none is negative, so the difference
        // cannot overflow.
        return keys[x] - keys[y];
    });
    EXPECT_TRUE(std::ranges::is_sorted(sorted, {}, [&](int x) { return keys[x]; }));
    // The limit is 180000 comparisons. A quadratic sort would need some millions for 3000
    // elements, while 3000 times its binary logarithm is about 35000.
    EXPECT_LT(comparisons, 60 * kLength);
}

TEST(Generators, CountWithinTheInts) {
    EXPECT_EQ(L::RangeArray(-5, 3), (Array{-5, -4, -3}));
    // The last value, start + count - 1, has to fit: one value from kIntMax does, two do not. A
    // count of zero is fine even at kIntMin.
    EXPECT_EQ(L::RangeList(kIntMax, 1), Ints{kIntMax});
    EXPECT_EQ(L::RangeList(kIntMin, 0), Ints());
    EXPECT_EQ(L::RepeatArray(7, 2), (Array{7, 7}));
    EXPECT_EQ(L::RepeatList(7, 2), (Ints{7, 7}));
    EXPECT_ERROR(L::RangeArray(kIntMax, 2), "range: count");
    EXPECT_ERROR(L::RangeList(0, -1), "range: count");
    // A negative count is an overflow for the array form and a range error for the list form.
    EXPECT_ERROR(L::RepeatArray(7, -1), kOverflow);
    EXPECT_ERROR(L::RepeatList(7, -1), "range: count");
}

TEST(Arrays, AreComparedChunkedAndSliced) {
    Array array{1, 2, 3, 4};
    // With a comparer its answers are returned as they are: 1 - 9 = -8 and 3 - 0 = 3. Without one,
    // as below, they are -1, 0 and 1. The lengths must match.
    EXPECT_EQ(L::SequenceCompare(array, Array{9, 2, 0, 4}, std::minus()), (Array{-8, 0, 3, 0}));
    EXPECT_EQ(L::SequenceCompare(array, Array{9, 2, 0, 4}), (Array{-1, 0, 1, 0}));
    EXPECT_THROW(L::SequenceCompare(array, Array{1}), NotSupportedError);
    EXPECT_ERROR(L::SequenceCompare(array, ArrayKind::Missing()), "null: second");
    EXPECT_EQ(L::ChunkToArray(Ints{1, 2, 3}, 2), (Array<Array<int>>{{1, 2}, {3}}));

    // The slice is a view, so reversing it moves elements 1 to 3 of the array itself and leaves
    // the first alone.
    L::ReverseOrigin(SliceHelper::Slice(array, 1, 3));
    EXPECT_EQ(array, (Array{1, 4, 3, 2}));
    // A slice may begin right at the end if it is empty.
    EXPECT_EQ(L::Sum(SliceHelper::Slice(array, 4, 0)), 0);
    // An array of no elements may have a null data pointer and must still count as empty, not as
    // missing.
    std::array<int, 0> none{};
    EXPECT_EQ(L::Sum(SliceHelper::Slice(none, 0, 0)), 0);
    // In turn: one past the end, a negative start, a negative count, a start past the end though
    // nothing is taken, and a sum of start and count that overflows an int.
    for (const auto& cut : {std::pair(3, 2), {-1, 1}, {0, -1}, {5, 0}, {kIntMax, kIntMax}}) {
        EXPECT_ERROR(SliceHelper::Slice(array, cut.first, cut.second), "range: ");
    }
    // An empty slice of a missing array is allowed and stays missing, so it is Sum that refuses
    // it.
    EXPECT_ERROR(L::Sum(SliceHelper::Slice(ArrayKind::Missing(), 0, 0)), "null: source");
    EXPECT_ERROR(SliceHelper::Slice(ArrayKind::Missing(), 0, 1), "range: ");
}

TEST(ChangingLists, AreReadAtTheirCurrentCount) {
    Ints list{1};
    // Reads x again after push_back, which may move the list's storage, so the query must not pass
    // a reference into the list itself.
    const auto grow = [&](const int& x) {
        if (x < 100) {
            list.push_back(x + 1);
        }
        return x;
    };
    // Each element appends its successor until 100, so the sum runs over 1 to 100: 100 * 101 / 2 =
    // 5050.
    EXPECT_EQ(L::Sum(list, grow), 5050);
    list = {98};
    EXPECT_EQ(L::Map(list, grow), (Ints{98, 99, 100}));
    // The first call empties the list. Its own result is kept, and the 99 and 100 are never
    // reached.
    EXPECT_EQ(L::Map(list, [&](int x) { return list.clear(), x; }), Ints{98});

    // Long enough to be filtered in several batches.
    list = L::RangeList(0, 300);
    // At 200 the list is cut to 0 to 249, and at 240 a hundred ones are added. The ones are odd
    // and drop out, so the even numbers from 0 to 248 remain, 125 of them; 250 to 298 must not
    // appear.
    const auto cut = [&](int x) {
        if (x == 200) {
            list.resize(250);
        }
        if (x == 240) {
            list.insert(list.end(), 100, 1);
        }
        return IsEven(x);
    };
    const Ints kept = L::Filter(list, cut);
    EXPECT_EQ(kept, L::Map(L::RangeList(0, 125), Twice));
    // `cut` changes the list, so it is filled again before each query.
    list = L::RangeList(0, 300);
    EXPECT_EQ(L::MapFilter(list, std::identity(), cut), kept);
    list = L::RangeList(0, 300);
    EXPECT_EQ(L::FilterSum(list, cut), L::Sum(kept));

    // The shorter list grows, then the longer one shrinks.
    Ints shorter{1};
    Ints longer{10, 20, 30, 40};
    // 1 appends 2, 2 appends 3, and 3 cuts the longer list to three. Both then end at the same
    // place, after 11, 22 and 33.
    EXPECT_EQ(L::ZipF(shorter, longer,
                      [&](int a, int b) {
                          if (a < 3) {
                              shorter.push_back(a + 1);
                          } else {
                              longer.resize(3);
                          }
                          return a + b;
                      }),
              (Ints{11, 22, 33}));
    EXPECT_EQ(shorter, (Ints{1, 2, 3}));
}

TEST(ChangingLists, AreSearchedSafelyWhileTheyChange) {
    // Long enough that the searches take four positions at a time, and with no spare room, so that appending moves the
    // elements.
    Ints list;
    Ints seen;
    const auto refilled = [&]() -> Ints& {
        seen.clear();
        list = L::RangeList(0, 10);
        list.shrink_to_fit();
        return list;
    };
    // Builds a callback that records x, makes the change when x equals `at`, and then answers from
    // its own copy of x, so the answer does not depend on the changed list.
    const auto noting = [&](int at, auto change, auto answer) {
        return [&seen, at, change, answer](int x) {
            seen.push_back(x);
            if (x == at) {
                change();
            }
            return answer(x);
        };
    };
    const auto append = [&] { list.push_back(100); };
    const auto clear = [&] { list.clear(); };
    const auto shrink = [&] { list.resize(3); };
    // Moved to new storage of the same count.
    const auto replace = [&] { list = Ints(10, 50); };
    const auto never = [](int) { return false; };
    const auto always = [](int) { return true; };
    const auto isAppended = [](int x) { return x == 100; };
    const auto range = [](int first, int count) { return L::RangeList(first, count); };
    const auto joined = [](Ints first, const Ints& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };

    // `Any` and `AllF` go on to the count at each step.
    EXPECT_TRUE(L::Any(refilled(), noting(5, append, isAppended)));
    EXPECT_EQ(seen, joined(range(0, 10), Ints{100}));
    // The clear at 5 leaves nothing more to ask, and AllF is true for what it has seen.
    EXPECT_TRUE(L::AllF(refilled(), noting(5, clear, always)));
    EXPECT_EQ(seen, range(0, 6));
    EXPECT_FALSE(L::Any(refilled(), noting(3, replace, never)));
    // After 3 at position 3, positions 4 to 9 are read from the new storage: six times 50.
    EXPECT_EQ(seen, joined(range(0, 4), Ints(6, 50)));

    // `Max` with a selector searches for the next value that beats the best one, and goes on to the count at each step.
    const auto value = [](int x) { return static_cast<double>(x); };
    EXPECT_EQ(L::Max(refilled(), noting(5, append, value)), 100);
    EXPECT_EQ(seen, joined(range(0, 10), Ints{100}));
    // The best value stays 5, although the cut to three elements took it out of the list.
    EXPECT_EQ(L::Max(refilled(), noting(5, shrink, value)), 5);
    EXPECT_EQ(seen, range(0, 6));
    EXPECT_EQ(L::Max(refilled(), noting(3, replace, value)), 50);
    EXPECT_EQ(seen, joined(range(0, 4), Ints(6, 50)));

    // The first and the last are searched for among the positions that the list had at the start.
    EXPECT_EQ(L::FirstOrDefault(refilled(), noting(5, append, isAppended)), 0);
    EXPECT_EQ(seen, range(0, 10));
    EXPECT_EQ(L::FirstOrDefault(refilled(), noting(6, clear, never)), 0);
    EXPECT_EQ(seen, range(0, 7));
    // The element that the predicate took out of the list is given as the predicate saw it, and one that the list
    // still holds as the list holds it after the predicate.
    const auto isSix = [](int x) { return x == 6; };
    const auto rewrite = [&] { list[6] = 60; };
    EXPECT_EQ(L::FirstOrDefault(refilled(), noting(6, clear, isSix)), 6);
    EXPECT_EQ(seen, range(0, 7));
    // The predicate accepted 6 at position 6, but the list now holds 50 there, and that is what
    // comes back.
    EXPECT_EQ(L::FirstOrDefault(refilled(), noting(6, replace, isSix)), 50);
    EXPECT_EQ(L::LastOrDefault(refilled(), noting(6, rewrite, isSix)), 60);
    EXPECT_EQ(L::LastOrDefault(refilled(), noting(8, append, isAppended)), 0);
    EXPECT_EQ(seen, L::Reverse(range(0, 10)));
    // Positions that the list no longer holds are passed over.
    EXPECT_EQ(L::LastOrDefault(refilled(), noting(7, shrink, never)), 0);
    // Going backwards, the cut at 7 leaves three elements, so positions 6 to 3 are skipped and the
    // search goes on at 2.
    EXPECT_EQ(seen, (Ints{9, 8, 7, 2, 1, 0}));
    EXPECT_EQ(L::LastOrDefault(refilled(), noting(7, shrink, [](int x) { return x == 1; })), 1);
    EXPECT_EQ(L::LastOrDefault(refilled(), noting(7, replace, never)), 0);
    // The replaced list still has ten elements, so positions 6 to 0 are all read, as seven times
    // 50.
    EXPECT_EQ(seen, joined(Ints{9, 8, 7}, Ints(7, 50)));
}

TEST(ChangingLists, CauseNoStaleRead) {
    using Texts = std::vector<std::string>;
    // Forty characters are more than common string implementations hold inside the object, so the
    // text lies on the heap and reading a destroyed element would touch freed memory.
    const std::string text(40, 'x');
    Texts list;
    const auto refilled = [&]() -> Texts& { return list = Texts(3, text); };
    // Destroys the list's elements before it looks at its argument, so the query must have kept a
    // value of its own. The extra arguments let it serve as an indexed callback or a comparer too.
    const auto wipe = [&](const std::string& element, const auto&...) {
        list = Texts();
        return element == text;
    };
    const auto wipeAndKeep = [&](const std::string& element) { return wipe(element), element; };
    const auto wipeAndReject = [&](const std::string& element) { return !wipe(element); };

    // The first call empties the list, so in this group a query gets at most one element's answer.
    EXPECT_EQ(L::Count(refilled(), wipe), 1);
    EXPECT_EQ(L::Map(refilled(), wipe), std::vector{true});
    EXPECT_EQ(L::Filter(refilled(), wipe), Texts{text});
    EXPECT_EQ(L::TakeWhile(refilled(), wipe), Texts{text});
    EXPECT_EQ(L::SkipWhile(refilled(), wipe), Texts());
    EXPECT_EQ(L::Last(refilled(), wipe), text);
    EXPECT_EQ(L::LastOrDefault(refilled(), wipeAndReject), "");
    // Three equal texts would be too many for Single, but after the first match there are no
    // others left to find.
    EXPECT_EQ(L::Single(refilled(), wipe), text);
    EXPECT_EQ(L::Max(refilled(), wipeAndKeep), text);
    EXPECT_EQ(L::ZipF(refilled(), Texts(2), wipe).size(), 1u);
    // The first pair counts as equal; then one side has run out while the other still has
    // elements.
    EXPECT_FALSE(L::SequenceEqual(refilled(), Texts(3), wipe));
    // The selector did produce a value, but the list is empty afterwards, so the query ends in the
    // error for no elements and not in a division by zero.
    EXPECT_ERROR(L::Average(refilled(), [&](const std::string& element) { return int{wipe(element)}; }), kNoElements);
    // The place for the result has gone by the time the selector returns, so nothing may be
    // written and the list stays empty.
    L::MapOrigin(refilled(), wipeAndKeep);
    EXPECT_TRUE(list.empty());
}

}
}
