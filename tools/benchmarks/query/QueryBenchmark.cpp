// Times each query beside the loop that a careful programmer writes by hand for the same rules: the same checks in
// the same order, the callables called as often and in the same order, a list's count read again at each step where a
// callable could change the list, the same kind of result, and storage made once where its size is known. What no
// callable can see is the hand loop's own choice: it writes the fast form of an overflow test, stores without a branch
// and copies in blocks wherever it can.
//
// The query and the hand loop take turns, each on its own copy of the input, and the best CPU time of each over all
// turns counts, so the ratio holds on a busy machine. Where a tight loop lands in the code can change its speed by a
// quarter, so each side is compiled twice, at two places, and takes its turns from both. Before the timing the two
// answers, and the inputs that they may have changed, are compared, and a pair that disagrees stops the run. At the end
// a table of the ratios is printed.

#include "query/GenericOperators.h"
#include "query/L.h"
#include "query/SliceHelper.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace Mora::Linq;

constexpr int kLength = 1'000'000;
// The random ints lie within this bound, either way.
constexpr int kBound = 100'000;

// Counts the calls of operator new on all threads. Measure reads it before and after a piece of
// work and keeps the difference.
std::atomic<std::size_t> allocations = 0;

constexpr auto kIsEven = [](int x) { return x % 2 == 0; };
// For the random ints the result stays within 300001 either way, far inside an int. It rises
// strictly with x, which the orderings below rely on.
constexpr auto kScale = [](int x) { return 3 * x + 1; };
// Flipping the lowest bit twice gives the number back, 6 to 7 to 6, so the in-place operation can
// run on the same input any number of times without its values drifting.
constexpr auto kToggle = [](int x) { return x ^ 1; };
// No random int exceeds the bound, so a search with this predicate goes through the whole input,
// as does a search for a failure of the next one.
constexpr auto kNever = [](int x) { return x > kBound; };
constexpr auto kAlways = [](int x) { return x <= kBound; };
constexpr auto kPlus = [](int a, int b) { return a + b; };
constexpr auto kPlusLong = [](long long total, int x) { return total + x; };
// On the ascending input this holds for exactly the first 500000 elements and for none after them.
constexpr auto kBelowHalf = [](int x) { return x < kLength / 2; };
// The remainder takes the sign of x, so -1500 gives -500 and the keys lie between -999 and 999.
constexpr auto kKey = [](int x) { return x % 1000; };
constexpr auto kTwice = [](double x) { return 2 * x; };

// In a namespace of its own, so that the library's calls on its elements find none of the functions here.
namespace scores {

/// An element that is not a number, ordered by its int.
struct Score {
    // The default comparison also supplies ==, with which Same compares two answers of this type.
    int points = 0;
    friend auto operator<=>(const Score&, const Score&) = default;
};

}

using scores::Score;

/// A span's own storage, so that each side of a comparison has a copy to change.
template <class T>
struct SpanOf {
    std::vector<T> storage;
};

/// Two inputs of one kind.
template <class H>
struct Two {
    H first;
    H second;
};

/// What a query and a hand loop are given: a span over a `SpanOf`, and otherwise the holder itself.
template <class H>
decltype(auto) View(H& holder) {
    if constexpr (requires { holder.storage; }) {
        return std::span(holder.storage);
    } else {
        // The parentheses make the function return a reference. Without them the holder would be
        // copied within the timed work, and an in-place operation would change only the copy.
        return (holder);
    }
}

// The hand loops choose between their list form and their fixed-length form by this test. It
// strips references and const first, so it can be asked of decltype(s) as it stands.
template <class S>
concept List = requires(std::remove_cvref_t<S>& s) { s.push_back(s[0]); };

/// What a hand loop makes for an array result: storage of the length that it needs, not filled first.
template <class T>
class Block {
public:
    Block() = default;
    // Elements such as ints start with no definite value, so each position must be written before
    // it is read, or be cut off.
    explicit Block(std::size_t length) : _elements(std::make_unique_for_overwrite<T[]>(length)), _length(length) {}

    // A const Block still gives access to elements that can be changed, as it holds only the
    // pointer to them.
    T* begin() const { return _elements.get(); }
    T* end() const { return _elements.get() + _length; }
    std::size_t size() const { return _length; }
    T& operator[](std::size_t position) const { return _elements[position]; }
    // Only the length changes and the storage stays as it was, so the new length must not exceed
    // the one that the Block was made with.
    void Cut(std::size_t length) { _length = length; }

private:
    std::unique_ptr<T[]> _elements;
    std::size_t _length = 0;
};

/// A new array of the elements from `first` up to, but without, `last`.
template <class T>
Block<T> CopyOf(const T* first, const T* last) {
    Block<T> copy(static_cast<std::size_t>(last - first));
    std::copy(first, last, copy.begin());
    return copy;
}

/// The hand loop's copy of the positions from `first` up to, but without, `last`: a list for a list.
auto CopyRange(const auto& s, std::size_t first, std::size_t last) {
    // `first` must not exceed `last`, nor `last` the size; callers cap both beforehand.
    if constexpr (List<decltype(s)>) {
        return std::vector(s.begin() + static_cast<std::ptrdiff_t>(first),
                           s.begin() + static_cast<std::ptrdiff_t>(last));
    } else {
        return CopyOf(s.data() + first, s.data() + last);
    }
}

template <class A, class B>
bool Same(const A& a, const B& b) {
    // Ranges are compared by content and length, whatever their types, and elements that are
    // ranges themselves are compared in the same way, so a vector of vectors can match a Block of
    // Blocks. Plain values use ==, by which zeros of both signs agree and a NaN differs even from
    // itself.
    if constexpr (requires { std::begin(a), std::begin(b); }) {
        return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b),
                          [](const auto& x, const auto& y) { return Same(x, y); });
    } else {
        return a == b;
    }
}

double CpuSeconds() {
    // This clock advances only while the calling thread runs, so time lost to other programs does
    // not count. Work handed to another thread would not show either.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Best {
    // Infinity marks a side that was never timed: the first measurement always beats it, and the
    // table at the end leaves such results out.
    double seconds = std::numeric_limits<double>::infinity();
    std::size_t allocations = 0;
};

/// Runs the work once and keeps its time if it is the best. The result is dropped after the clock is read. Each
/// `Copy` is compiled on its own, so the work runs from as many places in the code.
template <int Copy, class Work, class Holder>
[[gnu::noinline]] void Measure(Best& best, Work& work, Holder& holder) {
    const std::size_t allocationsBefore = allocations;
    const double start = CpuSeconds();
    // Called while the result is still alive, so freeing it is not timed. The time kept is the
    // best so far, but the allocations are those of the latest run.
    const auto keep = [&] {
        best.seconds = std::min(best.seconds, CpuSeconds() - start);
        best.allocations = allocations - allocationsBefore;
    };
    // Work that changes its input returns nothing to hold on to. ClobberMemory makes the compiler
    // assume that memory is read here, so it cannot drop or delay the writes.
    if constexpr (std::is_void_v<decltype(work(View(holder)))>) {
        work(View(holder));
        benchmark::ClobberMemory();
        keep();
    } else {
        auto result = work(View(holder));
        // This counts as a use of the result; otherwise the compiler could remove work whose
        // answer nobody reads.
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
        keep();
    }
}

/// The answer of the work, or 0 for work that only changes its input.
template <class Work, class Holder>
auto Answer(Work& work, Holder& holder) {
    // With 0 from both sides the answers agree trivially, and it is the comparison of the inputs
    // in Compare that tells whether the work was the same.
    if constexpr (std::is_void_v<decltype(work(View(holder)))>) {
        work(View(holder));
        return 0;
    } else {
        return work(View(holder));
    }
}

struct Outcome {
    Best query;
    Best byHand;
};

/// Operations in the order in which they were registered, and the kinds that each is timed on.
std::vector<std::string> operations;
// Sorted by name and not by registration, which is why `operations` is kept beside it.
std::map<std::string, std::map<std::string, Outcome>> outcomes;

template <class Holder, class Query, class Hand>
void Compare(const std::string& operation, const std::string& kind, const Holder& input, Query query, Hand byHand) {
    // An operation is entered once, with its first kind, and its later kinds share that row of the
    // table.
    if (!outcomes.contains(operation)) {
        operations.push_back(operation);
        outcomes[operation];
    }
    const std::string name = operation + "/" + kind;
    // The name and both callables are copied into the lambda, but the input is only referred to
    // and must live until the benchmarks have run. It is mutable because Answer and Measure take
    // the callables by plain reference.
    benchmark::RegisterBenchmark(name.c_str(), [=, &input](benchmark::State& state) mutable {
        // Google Benchmark may call this function several times while it settles on a number of
        // iterations. Each call starts from new copies of the holders and compares the answers
        // again.
        Holder forQuery = input;
        Holder forHand = input;
        const bool agree = Same(Answer(query, forQuery), Answer(byHand, forHand));
        bool inputsAgree = true;
        // An int or a Two is no range, so for those inputs only the answers are compared.
        if constexpr (requires { std::begin(View(forQuery)); }) {
            inputsAgree = Same(View(forQuery), View(forHand));
        }
        if (!agree || !inputsAgree) {
            std::fprintf(stderr, "%s: the query and the hand loop disagree\n", name.c_str());
            std::exit(1);
        }
        // Outside the holders' lifetime, so the best time is kept across repeated calls of this
        // function.
        Outcome& outcome = outcomes[operation][kind];
        for ([[maybe_unused]] const auto iteration : state) {
            // The holders are not renewed between turns, so in-place work starts from what the
            // turn before left. Toggling and reversing undo themselves, so their input only
            // switches between two states.
            Measure<0>(outcome.query, query, forQuery);
            Measure<0>(outcome.byHand, byHand, forHand);
            Measure<1>(outcome.query, query, forQuery);
            Measure<1>(outcome.byHand, byHand, forHand);
        }
        // The library's own time covers all four turns of an iteration together. The figures for
        // each side are in these counters.
        state.counters["query_ms"] = outcome.query.seconds * 1000;
        state.counters["hand_ms"] = outcome.byHand.seconds * 1000;
        state.counters["ratio"] = outcome.query.seconds / outcome.byHand.seconds;
        state.counters["allocations"] = static_cast<double>(outcome.query.allocations);
    })->Unit(benchmark::kMillisecond);
}

/// The same input in each kind of container.
template <class ListHolder, class ArrayHolder, class SpanHolder>
struct Kinds {
    ListHolder list;
    ArrayHolder array;
    SpanHolder span;
};

template <class T>
using Of = Kinds<std::vector<T>, Array<T>, SpanOf<T>>;

template <class T>
Of<T> InEachKind(const std::vector<T>& elements) {
    // The inner braces make a SpanOf that owns a copy of the elements, over which View then makes
    // the span.
    return {elements, Array<T>::CopyOf(elements.begin(), elements.size()), {elements}};
}

template <class T>
auto Pairs(const Of<T>& first, const Of<T>& second) {
    // Two inputs are paired kind by kind, so that an operation on two sources gets a list with a
    // list, an array with an array and a span with a span.
    return Kinds<Two<std::vector<T>>, Two<Array<T>>, Two<SpanOf<T>>>{
        {first.list, second.list}, {first.array, second.array}, {first.span, second.span}};
}

// One bit for each kind, so they can be combined: kList | kArray is 3, which leaves spans out.
enum Only { kList = 1, kArray = 2, kSpan = 4, kAll = 7 };

template <int Only = kAll, class K, class Query, class Hand>
void Each(const std::string& operation, const K& inputs, Query query, Hand byHand) {
    // Decided at compile time, so a query is never compiled for a kind that is left out, which it
    // might not accept.
    if constexpr ((Only & kList) != 0) {
        Compare(operation, "list", inputs.list, query, byHand);
    }
    if constexpr ((Only & kArray) != 0) {
        Compare(operation, "array", inputs.array, query, byHand);
    }
    if constexpr ((Only & kSpan) != 0) {
        Compare(operation, "span", inputs.span, query, byHand);
    }
}

/// The hand loops' empty-source error.
void RequireElements(const auto& s) {
    // Called before the loops that read s[0] or divide by the size, neither of which an empty
    // source allows.
    if (s.size() == 0) {
        throw InvalidOperationError("Source sequence doesn't contain any elements.");
    }
}

template <class T>
using PairsOf = Kinds<Two<std::vector<T>>, Two<Array<T>>, Two<SpanOf<T>>>;

/// The input of the operations that take none.
const int kNothing = 0;

// main makes one of these and keeps it until the benchmarks have run, as Compare holds references
// into it.
struct Inputs {
    Of<int> ints;
    Of<int> others;
    PairsOf<int> equalCopies;
    PairsOf<int> differing;
    Of<int> ascending;
    Of<double> doubles;
    Of<std::optional<int>> optionals;
    Of<Score> scores;
    // The last kind is a mere int that fills the place, as Flatten is timed on lists and arrays
    // only.
    Kinds<std::vector<std::vector<int>>, Array<Array<int>>, int> nested;
};

void Sums(const Inputs& in) {
    Each(
        "Sum, int", in.ints, [](auto&& s) { return L::Sum(s); },
        [](auto&& s) {
            int total = 0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                // The builtin stores the sum and answers whether it failed to fit, so the addition
                // and the test are one step.
                if (__builtin_add_overflow(total, s[i], &total)) {
                    throw OverflowError();
                }
            }
            return total;
        });
    Each(
        "Sum, double", in.doubles, [](auto&& s) { return L::Sum(s); },
        [](auto&& s) {
            // Added strictly in order. Adding doubles in another order can change the last digits
            // of the sum, and Compare stops the run at any difference.
            double total = 0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                total += s[i];
            }
            return total;
        });
    Each(
        "FilterSum, int", in.ints, [](auto&& s) { return L::FilterSum(s, kIsEven); },
        [](auto&& s) {
            int total = 0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                // The mask below is -1, all ones, for an even x and 0 for an odd one: 6 & -1 is 6,
                // and 7 & 0 is 0.
                const int x = s[i];
                // Adding 0 in place of an element that fails never overflows, and the mask spares a branch that
                // cannot be predicted.
                if (__builtin_add_overflow(total, x & -int{kIsEven(x)}, &total)) {
                    throw OverflowError();
                }
            }
            return total;
        });
    Each(
        "Average, int", in.ints, [](auto&& s) { return L::Average(s); },
        [](auto&& s) {
            RequireElements(s);
            // Fewer than 2^32 ints cannot take a 64-bit sum out of range, so only later ones are tested.
            constexpr std::size_t kUnchecked = (std::size_t{1} << 32) - 1;
            const std::size_t unchecked = std::min(s.size(), kUnchecked);
            // Sums of ints do not depend on the order, so four partial sums can run side by side
            // and be added at the end. With ten elements the lanes take the first eight and the
            // loop after them the last two.
            std::array<std::int64_t, 4> totals{};
            std::size_t i = 0;
            for (; i + 4 <= unchecked; i += 4) {
                for (std::size_t lane = 0; lane < 4; ++lane) {
                    totals[lane] += s[i + lane];
                }
            }
            std::int64_t total = totals[0] + totals[1] + totals[2] + totals[3];
            for (; i < unchecked; ++i) {
                total += s[i];
            }
            // Reached only by input of more than 2^32 - 1 elements, so the million here never gets
            // to it.
            for (; i < s.size(); ++i) {
                if (__builtin_add_overflow(total, s[i], &total)) {
                    throw OverflowError();
                }
            }
            return static_cast<double>(total) / static_cast<double>(s.size());
        });
    Each(
        "Average, double", in.doubles, [](auto&& s) { return L::Average(s); },
        [](auto&& s) {
            RequireElements(s);
            // In order, for the same reason as the sum of doubles above; only the division is new.
            double total = 0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                total += s[i];
            }
            return total / static_cast<double>(s.size());
        });
    Compare(
        "GenericOperators::Add, int", "array", in.ints.array,
        [](auto&& s) {
            int total = 0;
            for (const int x : s) {
                total = GenericOperators::Add(total, x);
            }
            return total;
        },
        [](auto&& s) {
            // Unsigned sums wrap round by definition where a signed overflow would be undefined,
            // and the conversion back to int keeps the bits.
            unsigned total = 0;
            for (const int x : s) {
                total += static_cast<unsigned>(x);
            }
            return static_cast<int>(total);
        });
}

void Extremes(const Inputs& in) {
    Each(
        "Max, int", in.ints, [](auto&& s) { return L::Max(s); },
        [](auto&& s) {
            RequireElements(s);
            // Side by side, so that four are compared in one instruction; eight keep as many in flight as four in
            // registers would.
            std::array<int, 8> best;
            // A lane that gets no element keeps the lowest int and cannot win. With three elements
            // only the first lane is ever raised.
            best.fill(std::numeric_limits<int>::min());
            std::size_t i = 0;
            for (; i + 8 <= s.size(); i += 8) {
                for (std::size_t lane = 0; lane < 8; ++lane) {
                    best[lane] = s[i + lane] > best[lane] ? s[i + lane] : best[lane];
                }
            }
            for (; i < s.size(); ++i) {
                best[0] = std::max(best[0], s[i]);
            }
            return *std::ranges::max_element(best);
        });
    Each(
        "Max, double", in.doubles, [](auto&& s) { return L::Max(s); },
        [](auto&& s) {
            RequireElements(s);
            // Leading NaNs are passed over because one that got into a lane would stay there: no
            // number compares greater than it.
            std::size_t first = 0;
            while (first < s.size() && std::isnan(s[first])) {
                ++first;
            }
            // When every value is NaN, the first is the answer.
            if (first == s.size()) {
                return s[0];
            }
            // A NaN never replaces a lane's maximum, as it never compares greater.
            std::array<double, 4> best;
            // All four lanes start from the first number. Counting it more than once does not
            // alter a maximum.
            best.fill(s[first]);
            std::size_t i = first + 1;
            for (; i + 4 <= s.size(); i += 4) {
                for (std::size_t lane = 0; lane < 4; ++lane) {
                    best[lane] = s[i + lane] > best[lane] ? s[i + lane] : best[lane];
                }
            }
            for (; i < s.size(); ++i) {
                best[0] = s[i] > best[0] ? s[i] : best[0];
            }
            double result = best[0];
            for (std::size_t lane = 1; lane < 4; ++lane) {
                result = best[lane] > result ? best[lane] : result;
            }
            // Zeros of both signs compare equal, and the first of them in order is the answer.
            if (result == 0) {
                // The result is one of the elements, so there is a zero at or after `first` and
                // the loop ends. NaNs on the way are passed, as they are unequal to 0. For -1,
                // -0.0, 0.0 the answer is -0.0, whichever lane held it.
                for (i = first; s[i] != 0; ++i) {
                }
                return s[i];
            }
            return result;
        });
    Each(
        "Min, double", in.doubles, [](auto&& s) { return L::Min(s); },
        [](auto&& s) {
            RequireElements(s);
            // For a minimum a NaN outranks every number, so the first one ends the search: 3, NaN,
            // 1 gives NaN. An equal value does not replace the best one, so the earlier of two
            // zeros stays.
            double best = s[0];
            if (std::isnan(best)) {
                return best;
            }
            for (std::size_t i = 1; i < s.size(); ++i) {
                const double x = s[i];
                // One test for the rare case of a new best or a NaN.
                if (!(x >= best)) [[unlikely]] {
                    if (std::isnan(x)) {
                        return x;
                    }
                    best = x;
                }
            }
            return best;
        });
    Each(
        "Max, optional int", in.optionals, [](auto&& s) { return L::Max(s); },
        [](auto&& s) {
            RequireElements(s);
            // The search stops at the last element at the latest, so s[first] exists even when
            // every element is empty, and then that empty element is the answer.
            std::size_t first = 0;
            while (first + 1 < s.size() && !s[first]) {
                ++first;
            }
            if (!s[first]) {
                return s[first];
            }
            // An empty element stands for the lowest int, which never raises a maximum.
            int best0 = *s[first];
            int best1 = best0;
            int best2 = best0;
            int best3 = best0;
            // The search for the first value has dealt with everything up to `first`, so the four
            // running maxima start right behind it.
            const auto* p = s.data() + first + 1;
            const auto* const end = s.data() + s.size();
            for (; end - p >= 4; p += 4) {
                best0 = std::max(best0, p[0].value_or(std::numeric_limits<int>::min()));
                best1 = std::max(best1, p[1].value_or(std::numeric_limits<int>::min()));
                best2 = std::max(best2, p[2].value_or(std::numeric_limits<int>::min()));
                best3 = std::max(best3, p[3].value_or(std::numeric_limits<int>::min()));
            }
            for (; p != end; ++p) {
                best0 = std::max(best0, p->value_or(std::numeric_limits<int>::min()));
            }
            // This makes an optional<int>, the type of the earlier return as well, since all
            // returns of the lambda must agree on one type.
            return std::optional(std::max({best0, best1, best2, best3}));
        });
    Each(
        "Min, optional int", in.optionals, [](auto&& s) { return L::Min(s); },
        [](auto&& s) {
            RequireElements(s);
            // Unlike the maximum, the minimum does not look past an empty first element, while
            // later ones are ignored: empty, 5 gives empty, but 5, empty, 3 gives 3.
            if (!s[0]) {
                return s[0];
            }
            // An empty element stands for the highest int, which never lowers a minimum.
            int best0 = *s[0];
            int best1 = best0;
            int best2 = best0;
            int best3 = best0;
            const auto* p = s.data() + 1;
            const auto* const end = s.data() + s.size();
            // Steps by four while at least four elements remain; the loop after it takes the up to
            // three that are left.
            for (; end - p >= 4; p += 4) {
                best0 = std::min(best0, p[0].value_or(std::numeric_limits<int>::max()));
                best1 = std::min(best1, p[1].value_or(std::numeric_limits<int>::max()));
                best2 = std::min(best2, p[2].value_or(std::numeric_limits<int>::max()));
                best3 = std::min(best3, p[3].value_or(std::numeric_limits<int>::max()));
            }
            for (; p != end; ++p) {
                best0 = std::min(best0, p->value_or(std::numeric_limits<int>::max()));
            }
            return std::optional(std::min({best0, best1, best2, best3}));
        });
    // The type's own order compares each later element with the best one, the element first, and of equal elements
    // the earliest is kept. Then the best one changes only at the next element that beats it, which is what the
    // standard search finds, four positions a step; no callable runs, so a list keeps its count.
    Each(
        "Max, int by comparer", in.scores, [](auto&& s) { return L::Max(s); },
        [](auto&& s) {
            RequireElements(s);
            Score best = s[0];
            const Score* const end = s.data() + s.size();
            // `best` is captured by reference, so each new search compares with the best score
            // found so far. For 2, 5, 5, 7 it stops at the first 5 and at 7, and the second 5 does
            // not beat the first.
            const auto beats = [&](const Score& x) { return x > best; };
            for (const Score* p = s.data() + 1; (p = std::find_if(p, end, beats)) != end; ++p) {
                best = *p;
            }
            return best;
        });
    Each(
        "Min, int by comparer", in.scores, [](auto&& s) { return L::Min(s); },
        [](auto&& s) {
            RequireElements(s);
            Score best = s[0];
            const Score* const end = s.data() + s.size();
            // The strict comparison keeps the earliest of equal scores, here the lowest.
            const auto beats = [&](const Score& x) { return x < best; };
            for (const Score* p = s.data() + 1; (p = std::find_if(p, end, beats)) != end; ++p) {
                best = *p;
            }
            return best;
        });
    Each(
        "Max, double by selector", in.doubles, [](auto&& s) { return L::Max(s, kTwice); },
        [](auto&& s) {
            RequireElements(s);
            // The selector is called once on each element, in order.
            double best = kTwice(s[0]);
            // After the loop `i` stands behind the first value that is a number. For NaN, NaN, 4,
            // 1 the best value is then 8 and `i` is 3.
            std::size_t i = 1;
            // When every value is NaN, the first is the answer.
            for (; std::isnan(best) && i < s.size(); ++i) {
                const double x = kTwice(s[i]);
                best = std::isnan(x) ? best : x;
            }
            // A NaN never compares greater, and of equal values, zeros of both signs, the earliest is kept: the best
            // value changes only at the next value that beats it, which the standard search finds.
            double value = 0;
            // The predicate leaves the selector's result in `value`. find_if stops at the first
            // hit, so `value` then belongs to that hit and the selector need not run on it again.
            const auto beats = [&](double x) {
                value = kTwice(x);
                return value > best;
            };
            const double* const end = s.data() + s.size();
            for (const double* p = s.data() + i; (p = std::find_if(p, end, beats)) != end; ++p) {
                best = value;
            }
            return best;
        });
}

void CountsAndTests(const Inputs& in) {
    Each(
        "Count", in.ints, [](auto&& s) { return L::Count(s, kIsEven); },
        [](auto&& s) {
            constexpr std::size_t kLargest = std::numeric_limits<int>::max();
            if constexpr (List<decltype(s)>) {
                // The count of a list is read before every step, as the predicate could change it.
                // A run that cannot take the count past the largest int needs no test in it.
                std::size_t count = 0;
                // The position lives outside both loops, so a run of unchecked steps goes on
                // exactly where the one before it stopped.
                std::size_t i = 0;
                while (i < s.size()) {
                    // Only with the count at the largest int can one more match overflow it, so
                    // from there the elements are tested one by one.
                    if (count == kLargest) {
                        if (kIsEven(s[i++])) {
                            throw OverflowError();
                        }
                        continue;
                    }
                    // The run is as long as the count has room to grow. From a count of 0 that is
                    // 2147483647 steps, so a million elements fit in the first run.
                    for (const std::size_t end = i + (kLargest - count); i < end && i < s.size(); ++i) {
                        count += kIsEven(s[i]) ? 1 : 0;
                    }
                }
                return static_cast<int>(count);
            } else {
                // Each step adds at most 1, so no test is needed up to the largest int.
                const std::size_t unchecked = std::min(s.size(), kLargest);
                // The elements taken here number at most the largest int, so neither a lane nor
                // the sum of the four can exceed it.
                std::array<int, 4> counts{};
                std::size_t i = 0;
                for (; i + 4 <= unchecked; i += 4) {
                    for (std::size_t lane = 0; lane < 4; ++lane) {
                        counts[lane] += kIsEven(s[i + lane]) ? 1 : 0;
                    }
                }
                int count = counts[0] + counts[1] + counts[2] + counts[3];
                for (; i < unchecked; ++i) {
                    count += kIsEven(s[i]) ? 1 : 0;
                }
                // Entered only for input longer than the largest int, where one more match could
                // be too many.
                for (; i < s.size(); ++i) {
                    if (kIsEven(s[i]) && count == std::numeric_limits<int>::max()) {
                        throw OverflowError();
                    }
                    count += kIsEven(s[i]) ? 1 : 0;
                }
                return count;
            }
        });
    Each(
        "Any, none match", in.ints, [](auto&& s) { return L::Any(s, kNever); },
        [](auto&& s) { return std::find_if(s.begin(), s.end(), kNever) != s.end(); });
    // On an empty source the search ends at once, and the answer is true, where that of Any above
    // is false.
    Each(
        "AllF, all match", in.ints, [](auto&& s) { return L::AllF(s, kAlways); },
        [](auto&& s) { return std::find_if_not(s.begin(), s.end(), kAlways) == s.end(); });
    // One more than the largest random int, so the value is never found and the whole input is
    // searched.
    Each(
        "Contains, absent", in.ints, [](auto&& s) { return L::Contains(s, kBound + 1); },
        [](auto&& s) { return std::find(s.begin(), s.end(), kBound + 1) != s.end(); });
    Each(
        "SequenceEqual, equal", in.equalCopies,
        [](auto& two) { return L::SequenceEqual(View(two.first), View(two.second)); },
        [](auto& two) {
            const auto& a = View(two.first);
            const auto& b = View(two.second);
            if (a.size() != b.size()) {
                return false;
            }
            // The same storage needs no look at its elements. The lists and the spans of
            // equalCopies are copies at different addresses, so for them the full comparison is
            // what gets timed.
            if (a.data() == b.data()) {
                return true;
            }
            return std::equal(a.begin(), a.end(), b.begin());
        });
    Compare(
        "SequenceCompare", "array", in.differing.array,
        [](auto& two) { return L::SequenceCompare(two.first, two.second); },
        [](auto& two) {
            const auto& a = two.first;
            const auto& b = two.second;
            // Different lengths are an error here and not an answer, unlike in SequenceEqual.
            if (a.size() != b.size()) {
                throw NotSupportedError();
            }
            Block<int> answers(a.size());
            int* answer = answers.begin();
            for (std::size_t i = 0; i < a.size(); ++i) {
                // Each position gets an answer of its own, with no early end: 1, 5, 3 against 2,
                // 5, 1 gives -1, 0, 1.
                answer[i] = a[i] < b[i] ? -1 : (b[i] < a[i] ? 1 : 0);
            }
            return answers;
        });
}

void ElementAccess(const Inputs& in) {
    Each(
        "FirstOrDefault, none match", in.ints, [](auto&& s) { return L::FirstOrDefault(s, kNever); },
        [](auto&& s) {
            // The default of an int is 0, so the answer for no match looks the same as a matching
            // 0.
            const auto found = std::find_if(s.begin(), s.end(), kNever);
            return found != s.end() ? *found : 0;
        });
    Each(
        "LastOrDefault, none match", in.ints, [](auto&& s) { return L::LastOrDefault(s, kNever); },
        [](auto&& s) {
            // The search runs from the back. The base of a reverse iterator lies one behind its
            // element, so a base at the beginning means that nothing matched, while a match in the
            // first element has its base at position 1.
            const auto found =
                std::find_if(std::make_reverse_iterator(s.end()), std::make_reverse_iterator(s.begin()), kNever);
            return found.base() != s.begin() ? *found : 0;
        });
    Each(
        "SingleOrDefault, none match", in.ints, [](auto&& s) { return L::SingleOrDefault(s, kNever); },
        [](auto&& s) {
            // With a fixed length, one search finds the first match and another, from the position
            // after it, looks for a second. A list goes on to the loop below, which reads the size
            // at each step.
            if constexpr (!List<decltype(s)>) {
                const auto found = std::find_if(s.begin(), s.end(), kNever);
                if (found == s.end()) {
                    return 0;
                }
                if (std::find_if(found + 1, s.end(), kNever) != s.end()) {
                    throw InvalidOperationError("Sequence contains more than one matching element");
                }
                return *found;
            }
            // The optional tells a match whose value is 0 from no match at all, so that a second
            // match after it still throws.
            std::optional<int> found;
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (kNever(s[i])) {
                    if (found) {
                        throw InvalidOperationError("Sequence contains more than one matching element");
                    }
                    found = s[i];
                }
            }
            return found.value_or(0);
        });
}

void Folds(const Inputs& in) {
    Each(
        "Reduce", in.ints, [](auto&& s) { return L::Reduce(s, kPlus); },
        [](auto&& s) {
            RequireElements(s);
            // The first element is the seed, so n elements take n - 1 calls.
            int total = s[0];
            for (std::size_t i = 1; i < s.size(); ++i) {
                total = kPlus(total, s[i]);
            }
            return total;
        });
    Each(
        "Reduce, seeded", in.ints, [](auto&& s) { return L::Reduce(s, 0LL, kPlusLong); },
        [](auto&& s) {
            // A million elements of up to 100000 could reach 100000000000, which a long long holds
            // and an int does not.
            long long total = 0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                total = kPlusLong(total, s[i]);
            }
            return total;
        });
    Each(
        "FilterReduce", in.ints, [](auto&& s) { return L::FilterReduce(s, kIsEven, kPlus); },
        [](auto&& s) {
            std::size_t i = 0;
            while (i < s.size() && !kIsEven(s[i])) {
                ++i;
            }
            // When nothing passes the filter the answer is 0, whereas Reduce throws on an empty
            // source.
            if (i == s.size()) {
                return 0;
            }
            int total = s[i];
            // Steps past the seed first, so that it is not added twice: 3, 4, 5, 6 starts from 4
            // and ends at 10.
            for (++i; i < s.size(); ++i) {
                const int x = s[i];
                if (kIsEven(x)) {
                    total = kPlus(total, x);
                }
            }
            return total;
        });
    Each(
        "FilterReduce, seeded", in.ints, [](auto&& s) { return L::FilterReduce(s, kIsEven, 0LL, kPlusLong); },
        [](auto&& s) {
            long long total = 0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                const int x = s[i];
                if (kIsEven(x)) {
                    total = kPlusLong(total, x);
                }
            }
            return total;
        });
}

/// Appends the elements that `keep` accepts to a list that reserves nothing: they are gathered without a branch and
/// appended a batch at a time.
std::vector<int> AppendKept(const auto& s, auto valueAt, auto keep) {
    std::vector<int> result;
    std::array<int, 64> batch;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t kept = 0;
        // The size is read at each step, because for a list `valueAt` or `keep` could change it.
        // The batch ends after 64 elements, so `kept` stays within the array.
        for (const std::size_t end = i + batch.size(); i < end && i < s.size(); ++i) {
            const int value = valueAt(i);
            // Each value is stored first, and `kept` moves on only if it passes, so the next value
            // overwrites one that failed. For 4, 7, 8 the 8 lands on the 7, and two are kept.
            batch[kept] = value;
            kept += keep(value) ? 1 : 0;
        }
        result.insert(result.end(), batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    return result;
}

void Projections(const Inputs& in) {
    Each(
        "Filter", in.ints, [](auto&& s) { return L::Filter(s, kIsEven); },
        [](auto&& s) {
            if constexpr (List<decltype(s)>) {
                return AppendKept(
                    s, [&](std::size_t i) { return s[i]; }, kIsEven);
            } else {
                // How many will pass is not known yet, so there is room for all of them. `kept`
                // never runs ahead of `i`, so each store stays inside, and Cut then sets the true
                // length.
                Block<int> result(s.size());
                std::size_t kept = 0;
                for (std::size_t i = 0; i < s.size(); ++i) {
                    const int x = s[i];
                    result[kept] = x;
                    kept += kIsEven(x) ? 1 : 0;
                }
                result.Cut(kept);
                return result;
            }
        });
    Each(
        "Map", in.ints, [](auto&& s) { return L::Map(s, kScale); },
        [](auto&& s) {
            if constexpr (List<decltype(s)>) {
                // Filling with zeros first is faster than appending; appending is left for elements that a callable
                // adds to the list.
                const std::size_t expected = s.size();
                std::vector<int> result(expected);
                std::size_t i = 0;
                for (; i < std::min(expected, s.size()); ++i) {
                    result[i] = kScale(s[i]);
                }
                // If a callable had shortened the list from 5 to 3, the loop would have stopped at
                // 3, and this drops the two zeros that were never replaced.
                result.resize(i);
                for (; i < s.size(); ++i) {
                    result.push_back(kScale(s[i]));
                }
                return result;
            } else {
                Block<int> result(s.size());
                for (std::size_t i = 0; i < s.size(); ++i) {
                    result[i] = kScale(s[i]);
                }
                return result;
            }
        });
    Each(
        "MapOrigin", in.ints, [](auto&& s) { L::MapOrigin(s, kToggle); },
        [](auto&& s) {
            std::size_t i = 0;
            // A fixed length allows steps of four that the compiler can turn into one instruction.
            // A list goes one element at a time, with its size read at each step.
            if constexpr (!List<decltype(s)>) {
                for (; i + 4 <= s.size(); i += 4) {
                    for (std::size_t lane = 0; lane < 4; ++lane) {
                        s[i + lane] = kToggle(s[i + lane]);
                    }
                }
            }
            for (; i < s.size(); ++i) {
                s[i] = kToggle(s[i]);
            }
        });
    Each(
        "FilterMap", in.ints, [](auto&& s) { return L::FilterMap(s, kIsEven, kScale); },
        [](auto&& s) {
            if constexpr (List<decltype(s)>) {
                std::vector<int> result;
                for (std::size_t i = 0; i < s.size(); ++i) {
                    const int x = s[i];
                    if (kIsEven(x)) {
                        result.push_back(kScale(x));
                    }
                }
                return result;
            } else {
                Block<int> result(s.size());
                std::size_t kept = 0;
                for (std::size_t i = 0; i < s.size(); ++i) {
                    const int x = s[i];
                    // The branch stays, since the scaling may be called only on elements that
                    // pass. Storing first, as in Filter, would call it on the rejected ones too.
                    if (kIsEven(x)) {
                        result[kept++] = kScale(x);
                    }
                }
                result.Cut(kept);
                return result;
            }
        });
    Each(
        "MapFilter", in.ints, [](auto&& s) { return L::MapFilter(s, kScale, kIsEven); },
        [](auto&& s) {
            if constexpr (List<decltype(s)>) {
                return AppendKept(
                    s, [&](std::size_t i) { return kScale(s[i]); }, kIsEven);
            } else {
                Block<int> result(s.size());
                std::size_t kept = 0;
                for (std::size_t i = 0; i < s.size(); ++i) {
                    // The filter sees the scaled value and not the element: 3 becomes 10 and is
                    // kept, while 2 becomes 7 and is dropped.
                    const int value = kScale(s[i]);
                    result[kept] = value;
                    kept += kIsEven(value) ? 1 : 0;
                }
                result.Cut(kept);
                return result;
            }
        });
}

void SkipsAndTakes(const Inputs& in) {
    // The cap by the size makes the result empty for input shorter than 1000, where the copy would
    // otherwise start behind the end.
    Each(
        "Skip", in.ints, [](auto&& s) { return L::Skip(s, 1000); },
        [](auto&& s) { return CopyRange(s, std::min<std::size_t>(1000, s.size()), s.size()); });
    Each(
        "Take", in.ints, [](auto&& s) { return L::Take(s, kLength / 2); },
        [](auto&& s) { return CopyRange(s, 0, std::min<std::size_t>(kLength / 2, s.size())); });
    // The ascending input runs from 0 to 999999, so 500000 elements are tested and passed over and
    // the other 500000 are copied.
    Each(
        "SkipWhile, half", in.ascending, [](auto&& s) { return L::SkipWhile(s, kBelowHalf); },
        [](auto&& s) {
            std::size_t i = 0;
            while (i < s.size() && kBelowHalf(s[i])) {
                ++i;
            }
            return CopyRange(s, i, s.size());
        });
    Each(
        "TakeWhile, half", in.ascending, [](auto&& s) { return L::TakeWhile(s, kBelowHalf); },
        [](auto&& s) {
            // A list is appended to as it is tested, because a predicate that changed it would
            // make a copy taken afterwards differ. For a fixed length the end is found first and
            // the elements are copied in one block.
            if constexpr (List<decltype(s)>) {
                std::vector<int> result;
                for (std::size_t i = 0; i < s.size(); ++i) {
                    const int x = s[i];
                    if (!kBelowHalf(x)) {
                        break;
                    }
                    result.push_back(x);
                }
                return result;
            } else {
                std::size_t i = 0;
                while (i < s.size() && kBelowHalf(s[i])) {
                    ++i;
                }
                return CopyRange(s, 0, i);
            }
        });
    // The last value, start + count - 1, is worked out in 64 bits so that the test cannot overflow
    // itself: from 2147483647 a count of 1 passes and a count of 2 throws. A negative count is
    // refused before the conversion to an unsigned size.
    const auto checkedCount = [](int start, int count) {
        if (count < 0 || std::int64_t{start} + count - 1 > std::numeric_limits<int>::max()) {
            throw ArgumentOutOfRangeError("count");
        }
        return static_cast<std::size_t>(count);
    };
    // There is no source to read, so the int input is ignored, and Compare checks only the
    // answers.
    Compare(
        "RangeArray", "array", kNothing, [](int) { return L::RangeArray(-7, kLength); },
        [=](int) {
            const std::size_t count = checkedCount(-7, kLength);
            Block<int> result(count);
            int* out = result.begin();
            for (int i = 0; i < kLength; ++i) {
                out[i] = -7 + i;
            }
            return result;
        });
    Compare(
        "RangeList", "list", kNothing, [](int) { return L::RangeList(-7, kLength); },
        [=](int) {
            const std::size_t count = checkedCount(-7, kLength);
            // Filling with zeros first is faster than appending.
            std::vector<int> result(count);
            for (int i = 0; i < kLength; ++i) {
                result[static_cast<std::size_t>(i)] = -7 + i;
            }
            return result;
        });
    Compare(
        "RepeatArray", "array", kNothing, [](int) { return L::RepeatArray(7, kLength); },
        [](int) {
            Block<int> result(kLength);
            std::fill(result.begin(), result.end(), 7);
            return result;
        });
    // The parentheses matter: with braces, the hand loop's vector would hold the two elements
    // 1000000 and 7.
    Compare(
        "RepeatList", "list", kNothing, [](int) { return L::RepeatList(7, kLength); },
        [](int) { return std::vector<int>(kLength, 7); });
}

void Orderings(const Inputs& in) {
    const auto sortedArray = [](const auto& s, auto before) {
        // The array form works out each key once and keeps it beside its element, sorts the pairs,
        // and then takes the elements out again.
        std::vector<std::pair<int, int>> keyed(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            keyed[i] = {kScale(s[i]), s[i]};
        }
        // Only the keys are compared. std::sort may swap elements with equal keys, but kScale
        // gives different ints different keys, so such elements are equal and the answer is the
        // same as that of a stable sort.
        std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return before(a.first, b.first); });
        Block<int> result(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            result[i] = keyed[i].second;
        }
        return result;
    };
    Each<kList | kArray>(
        "OrderBy", in.ints, [](auto&& s) { return L::OrderBy(s, kScale); },
        [=](auto&& s) {
            if constexpr (List<decltype(s)>) {
                std::vector<int> result(s.begin(), s.end());
                // The list form sorts the elements themselves and works out two keys in each
                // comparison, so it needs no storage for keys.
                std::sort(result.begin(), result.end(), [](int a, int b) { return kScale(a) < kScale(b); });
                return result;
            } else {
                return sortedArray(s, std::less<>());
            }
        });
    Each<kList | kArray>(
        "OrderByDescending", in.ints, [](auto&& s) { return L::OrderByDescending(s, kScale); },
        [=](auto&& s) {
            if constexpr (List<decltype(s)>) {
                std::vector<int> result(s.begin(), s.end());
                // Descending order swaps the two sides. Negating the ascending test instead would
                // accept equal elements as ordered, which std::sort does not allow.
                std::sort(result.begin(), result.end(), [](int a, int b) { return kScale(b) < kScale(a); });
                return result;
            } else {
                return sortedArray(s, std::greater<>());
            }
        });
    Each<kList | kArray>(
        "Distinct, 1000 keys", in.ints,
        [](auto&& s) {
            std::vector<int> firsts;
            // The elements are gathered into a list within the timed work, as the hand loop does
            // too, so both sides answer with the same kind of result.
            for (const int x : L::Distinct(s, kKey)) {
                firsts.push_back(x);
            }
            return firsts;
        },
        [](auto&& s) {
            std::unordered_set<int> seen;
            std::vector<int> firsts;
            for (const int x : s) {
                // insert reports true only for a key that is new, so the first element of each key
                // stays, in the order of the source. Of 1500 and 2500, both with key 500, only the
                // earlier is kept.
                if (seen.insert(kKey(x)).second) {
                    firsts.push_back(x);
                }
            }
            return firsts;
        });
}

void Nestings(const Inputs& in) {
    // The selector answers one of a few containers that are made beforehand, so that only the gathering is timed.
    static const auto lists = [] {
        // Sixteen lists of 0, 1, 2 or 3 elements, one and a half on average, each filled with its
        // own position: list 6 holds 6, 6.
        std::vector<std::vector<int>> made(16);
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i].assign(i % 4, static_cast<int>(i));
        }
        return made;
    }();
    // Static like the lists, because the benchmarks run only after this function has returned, and
    // the selectors still point into both.
    static const auto arrays =
        L::Map(lists, [](const std::vector<int>& list) { return Array<int>::CopyOf(list.begin(), list.size()); });
    const auto selector = [](auto&& s) {
        if constexpr (List<decltype(s)>) {
            // The mask gives 0 to 15 for negative numbers too: -1 & 15 is 15, where a remainder
            // would be negative and miss the lists. A pointer is returned, so no inner list is
            // copied.
            return [](int x) { return &lists[static_cast<std::size_t>(x & 15)]; };
        } else {
            return [](int x) { return &arrays.data()[x & 15]; };
        }
    };
    Each(
        "SelectMany", in.ints, [=](auto&& s) { return L::SelectMany(s, selector(s)); },
        [=](auto&& s) {
            const auto select = selector(s);
            std::vector<int> gathered;
            // A first guess of one element for each source element. The average is one and a half,
            // so the vector still has to grow on the way.
            gathered.reserve(s.size());
            for (std::size_t i = 0; i < s.size(); ++i) {
                const auto* inner = select(s[i]);
                gathered.insert(gathered.end(), inner->begin(), inner->end());
            }
            if constexpr (List<decltype(s)>) {
                return gathered;
            } else {
                // The total length is known only once everything is gathered, so an array result
                // takes one more copy, of exactly that length.
                return CopyOf(gathered.data(), gathered.data() + gathered.size());
            }
        });
    Each<kList | kArray>(
        "Flatten", in.nested, [](auto&& s) { return L::Flatten(s); },
        [](auto&& s) {
            std::vector<int> gathered;
            // The outer source holds 1000 containers of 1000 ints, so a million elements are
            // gathered in 1000 block copies.
            for (const auto& inner : s) {
                gathered.insert(gathered.end(), inner.begin(), inner.end());
            }
            if constexpr (List<decltype(s)>) {
                return gathered;
            } else {
                return CopyOf(gathered.data(), gathered.data() + gathered.size());
            }
        });
    constexpr std::size_t kChunk = 1000;
    const auto chunks = [](auto&& s, auto copy) {
        using Chunk = decltype(copy(0, 0));
        // Rounds up, so that a remainder gets a chunk of its own: 2500 elements give 3499 / 1000 =
        // 3 chunks, the last with 500.
        const std::size_t count = (s.size() + kChunk - 1) / kChunk;
        // The result is a list only if both the source and the chunks are lists. With CopyOf, as
        // for ChunkToArray, even a list gives a Block of Blocks.
        if constexpr (List<decltype(s)> && List<Chunk>) {
            std::vector<Chunk> result;
            result.reserve(count);
            for (std::size_t first = 0; first < s.size(); first += kChunk) {
                result.push_back(copy(first, std::min(first + kChunk, s.size())));
            }
            return result;
        } else {
            // The Block starts with empty chunks, and each copy is moved into its place, so the
            // elements are copied only once.
            Block<Chunk> result(count);
            for (std::size_t c = 0; c < count; ++c) {
                result[c] = copy(c * kChunk, std::min((c + 1) * kChunk, s.size()));
            }
            return result;
        }
    };
    Each<kList | kArray>(
        "Chunk, 1000", in.ints, [](auto&& s) { return L::Chunk(s, static_cast<int>(kChunk)); },
        [=](auto&& s) {
            return chunks(s, [&](std::size_t first, std::size_t last) { return CopyRange(s, first, last); });
        });
    Compare(
        "ChunkToArray, 1000", "list", in.ints.list,
        [](auto&& s) { return L::ChunkToArray(s, static_cast<int>(kChunk)); },
        [=](auto&& s) {
            // The end is reached by pointer arithmetic, because s[last] would name an element that
            // does not exist when the last chunk ends at the end of the list.
            return chunks(s, [&](std::size_t first, std::size_t last) { return CopyOf(&s[first], &s[0] + last); });
        });
}

void ZipsAndReverses(const Inputs& in) {
    Each(
        "ZipF", in.differing, [](auto& two) { return L::ZipF(View(two.first), View(two.second), kPlus); },
        [](auto& two) {
            // For a span, View returns a temporary, and the const reference keeps it alive to the
            // end of the block.
            const auto& a = View(two.first);
            const auto& b = View(two.second);
            if constexpr (List<decltype(a)>) {
                // As for `Map`: filling with zeros first is faster than appending.
                const std::size_t expected = std::min(a.size(), b.size());
                std::vector<int> result(expected);
                std::size_t i = 0;
                for (; i < std::min({expected, a.size(), b.size()}); ++i) {
                    result[i] = kPlus(a[i], b[i]);
                }
                // The shorter source sets the length. If either shrank during the calls, this cuts
                // the unused zeros, and the loop after it appends for as long as both still have
                // elements.
                result.resize(i);
                for (; i < a.size() && i < b.size(); ++i) {
                    result.push_back(kPlus(a[i], b[i]));
                }
                return result;
            } else {
                Block<int> result(std::min(a.size(), b.size()));
                for (std::size_t i = 0; i < result.size(); ++i) {
                    result[i] = kPlus(a[i], b[i]);
                }
                return result;
            }
        });
    Each(
        "Reverse", in.ints, [](auto&& s) { return L::Reverse(s); },
        [](auto&& s) {
            if constexpr (List<decltype(s)>) {
                // The range constructor finds the length from the iterators, so the storage is
                // made once.
                return std::vector<int>(s.rbegin(), s.rend());
            } else {
                Block<int> result(s.size());
                std::reverse_copy(s.begin(), s.end(), result.begin());
                return result;
            }
        });
    Each(
        "ReverseOrigin", in.ints, [](auto&& s) { L::ReverseOrigin(s); },
        [](auto&& s) { std::reverse(s.begin(), s.end()); });
    Compare(
        "Slice, a million of one", "array", in.ints.array,
        [](auto& array) {
            long long total = 0;
            // Each slice has one element, so making the slice and checking its bounds is nearly
            // all of the work. Adding the element up makes use of every slice.
            for (int start = 0; start < kLength; ++start) {
                total += SliceHelper::Slice(array, start, 1)[0];
            }
            return total;
        },
        [](auto& array) {
            // Nothing in the loop changes the array.
            const std::span<int> whole(array.data(), array.size());
            long long total = 0;
            for (int start = 0; start < kLength; ++start) {
                constexpr int kLen = 1;
                // The test for a negative start is needed by itself: -1 converted to an unsigned
                // size and increased by 1 wraps round to 0, which would pass the second test.
                if (start < 0 || static_cast<std::size_t>(start) + kLen > whole.size()) {
                    throw ArgumentOutOfRangeError();
                }
                total += whole.subspan(static_cast<std::size_t>(start), kLen)[0];
            }
            return total;
        });
}

template <class T>
std::vector<T> Random(std::mt19937& random, auto&& distribution) {
    std::vector<T> values(kLength);
    for (T& value : values) {
        // Each draw advances the generator that the caller passes in, so the order of the calls
        // decides which data each input gets.
        value = distribution(random);
    }
    return values;
}

}

// The default operator new[] calls this one as well, so the storage of a Block is counted along
// with that of a vector.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer null for a size of 0, which operator new must not take for a failure, so
    // at least one byte is requested.
    void* memory = std::malloc(std::max<std::size_t>(size, 1));
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The compiler may call this form when it knows the size, so it has to release memory in the same
// way as the form above.
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    // The seed is fixed, so repeated runs of the same program time the same data.
    std::mt19937 random(1);
    std::uniform_int_distribution ints(-kBound, kBound);
    std::uniform_real_distribution doubles(-1.0, 1.0);
    std::uniform_int_distribution percent(0, 99);

    // One thousand lists of one thousand ints, so that flattening them also yields a million
    // elements.
    std::vector<std::vector<int>> nested(1000, std::vector<int>(kLength / 1000));
    for (auto& inner : nested) {
        std::ranges::generate(inner, [&] { return ints(random); });
    }
    const auto nestedArrays =
        L::Map(nested, [](const std::vector<int>& inner) { return Array<int>::CopyOf(inner.begin(), inner.size()); });
    const auto randomInts = InEachKind(Random<int>(random, ints));
    const auto otherInts = InEachKind(Random<int>(random, ints));
    // The fields are filled in the order written, so the doubles are drawn before the optionals.
    // Changing that order would change the data of both.
    const Inputs inputs{
        .ints = randomInts,
        .others = otherInts,
        .equalCopies = Pairs(randomInts, randomInts),
        .differing = Pairs(randomInts, otherInts),
        .ascending = InEachKind(L::RangeList(0, kLength)),
        .doubles = InEachKind(Random<double>(random, doubles)),
        .optionals = InEachKind(Random<std::optional<int>>(random,
                                                           [&](std::mt19937& r) {
                                                               // One in a hundred is null.
                                                               return percent(r) == 0 ? std::nullopt
                                                                                      : std::optional(ints(r));
                                                           })),
        .scores = InEachKind(L::Map(randomInts.list, [](int x) { return Score{x}; })),
        .nested = {nested, Array<Array<int>>::CopyOf(nestedArrays.begin(), nestedArrays.size()), 0},
    };
    // These calls only register the pairs. Nothing is compared or timed until
    // RunSpecifiedBenchmarks, and their order is that of the table's rows.
    Sums(inputs);
    Extremes(inputs);
    CountsAndTests(inputs);
    ElementAccess(inputs);
    Folds(inputs);
    Projections(inputs);
    SkipsAndTakes(inputs);
    Orderings(inputs);
    Nestings(inputs);
    ZipsAndReverses(inputs);

    // Initialize takes the library's own options, such as a filter, out of the arguments.
    // Operations that a filter leaves out keep their infinite times.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Each cell is the query's best time over the hand loop's, with the query's best time in milliseconds.
    std::printf("\n| operation | list | array | span |\n|---|---|---|---|\n");
    for (const std::string& operation : operations) {
        // An operation of which no kind was timed gets no row.
        if (std::ranges::none_of(outcomes[operation],
                                 [](const auto& byKind) { return std::isfinite(byKind.second.query.seconds); })) {
            continue;
        }
        std::printf("| %s |", operation.c_str());
        for (const char* kind : {"list", "array", "span"}) {
            const auto& byKind = outcomes[operation];
            // find, unlike [], adds no entry for a kind that was never timed.
            const auto found = byKind.find(kind);
            // The empty cell keeps the later columns in their places when a kind was not
            // registered or not run.
            if (found == byKind.end() || !std::isfinite(found->second.query.seconds)) {
                std::printf(" |");
            } else {
                // A query at 1.5 ms beside a hand loop at 1 ms is printed as 1.50 (1.500).
                std::printf(" %.2f (%.3f) |", found->second.query.seconds / found->second.byHand.seconds,
                            found->second.query.seconds * 1000);
            }
        }
        std::printf("\n");
    }
}
