/*
 * Checks that Distinct keeps the first element of each kind, by value, projection or comparer, in
 * both its lazy and its parallel form. The helpers make hidden steps visible: SameLastDigit fails
 * on negative numbers, Probe counts how often a source is opened and disposed, and Spy records
 * what the projection is asked. Two tests change the list after building the query, to show that
 * it is read only when walked.
 */
#include "tests/query/QueryTesting.h"

#include <list>

namespace Mora::Linq::Testing {
namespace {

struct SameLastDigit {
    bool Equals(int x, int y) const { return x % 10 == y % 10; }
    int Hash(int x) const { return x >= 0 ? x % 10 : throw OverflowError(); }
};

/// Counts from 1 to 3, and records how often it is opened and disposed.
struct Probe : Enumerable<int>, Enumerator<int>, std::enable_shared_from_this<Probe> {
    int current = 0;
    int opened = 0;
    int disposed = 0;

    std::shared_ptr<Enumerator<int>> GetEnumerator() override {
        // Only the position starts over; both counters add up over the walks. Since the probe
        // hands itself out, a shared_ptr must own it, or shared_from_this() throws.
        ++opened;
        current = 0;
        return shared_from_this();
    }

    bool MoveNext() override { return ++current <= 3; }
    const int& Current() const override { return current; }
    void Dispose() override { ++disposed; }
};

TEST(Distinct, KeepsTheFirstOfEachKind) {
    const Ints list{11, 2, 11, 21, 3, 2};
    const SameLastDigit* const noComparer = nullptr;
    EXPECT_EQ(L::Distinct(list).ToList(), (Ints{11, 2, 21, 3}));
    EXPECT_EQ(L::Distinct(&list, noComparer).ToList(), (Ints{11, 2, 21, 3}));
    EXPECT_EQ(L::Distinct(std::span(list), SameLastDigit()).ToList(), (Ints{11, 2, 3}));
    EXPECT_EQ(L::Distinct(std::list{1, 3, 2, 4}, IsEven).ToList(), (Ints{1, 2}));
    // Doubled, the elements are 2, 12 and 4, so 6 is dropped for sharing a last digit with 1.
    EXPECT_EQ(L::Distinct(Array{1, 6, 2}, Twice, SameLastDigit()).ToList(), (Ints{1, 2}));

    EXPECT_ERROR(L::Distinct(Sequence<int>(), kNoSelector), "null: source");
    EXPECT_ERROR(L::Distinct(ListKind::Missing()), "null: source");
    EXPECT_ERROR(L::Distinct(list, kNoSelector, noComparer), "null: projection");
    // A null comparer is refused beside a projection; without one, above, it means the default
    // equality.
    EXPECT_ERROR(L::Distinct(list, Twice, noComparer), "null: equalityComparer");
}

TEST(Distinct, IsLazyAndStartsOverForEachEnumeration) {
    Ints list{1, 3};
    Spy projection{IsEven};
    const Sequence<int> distinct = L::Distinct(list, std::ref(projection));
    list.push_back(4);
    EXPECT_EQ(projection.seen, Ints());
    EXPECT_EQ(distinct.ToList(), (Ints{1, 4}));
    EXPECT_EQ(projection.seen, list);
    EXPECT_EQ(distinct.ToList(), (Ints{1, 4}));
    EXPECT_THROW(distinct.GetEnumerator()->Reset(), NotSupportedError);
}

TEST(Distinct, IsItsOwnEnumeratorOnceAndOnlyOnItsThread) {
    const Sequence<int> distinct = L::Distinct(Ints{1}, Twice);
    // The weak pointers outlive the returned temporaries, so one that hasn't expired points at
    // something that `distinct` itself keeps alive.
    std::weak_ptr<Enumerator<int>> ofOtherThread;
    std::thread([&] { ofOtherThread = distinct.GetEnumerator(); }).join();
    const std::weak_ptr first = distinct.GetEnumerator();
    const std::weak_ptr second = distinct.GetEnumerator();
    EXPECT_TRUE(ofOtherThread.expired());
    EXPECT_FALSE(first.expired());
    EXPECT_TRUE(second.expired());
}

TEST(Distinct, DisposesItsSourceOnceHoweverTheWalkEnds) {
    const auto probe = std::make_shared<Probe>();
    const Sequence<int> source(probe);
    L::Distinct(source, Twice).GetEnumerator()->Dispose();
    EXPECT_EQ(probe->opened + probe->disposed, 0);

    const Sequence<int> distinct = L::Distinct(source, Twice);
    // The iterator is dropped after one element, and that alone must dispose the source.
    EXPECT_EQ(*distinct.begin(), 1);
    EXPECT_EQ(probe->disposed, 1);
    distinct.ToList();
    EXPECT_EQ(probe->disposed, 2);

    const auto failing = L::Distinct(source, [](int) -> int { throw OverflowError(); }).GetEnumerator();
    EXPECT_ERROR(failing->MoveNext(), kOverflow);
    // The failed step has already disposed the source, though `failing` is still held.
    EXPECT_EQ(probe->disposed, 3);
    EXPECT_FALSE(failing->MoveNext());
}

TEST(Distinct, InParallelAgreesWithTheLazyForm) {
    // The largest square, 19999 * 19999 = 399960001, fits an int.
    Ints list = L::Map(L::RangeList(0, 20000), [](int i) { return i * i % 4999; });
    const auto query = L::Distinct(AsParallel(list), SameLastDigit());
    EXPECT_EQ(L::Distinct(AsParallel(list)).ToList(), L::Distinct(list).ToList());
    EXPECT_EQ(query.ToList(), L::Distinct(list, SameLastDigit()).ToList());
    // The query reads the list anew at each ToList(), and the comparer can't hash -1.
    list.back() = -1;
    EXPECT_ERROR(query.ToList(), kOverflow);
    list.clear();
    EXPECT_EQ(query.ToList(), Ints());
}

}
}
