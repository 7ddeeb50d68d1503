// Times each query beside hand-written code that does the same work. The two run in turn and the best CPU time of each
// counts, so the ratio holds on a busy machine.

#include "query/L.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {

using namespace Mora::Linq;

constexpr int kLength = 1'000'000;

std::atomic<std::size_t> allocations = 0;

constexpr auto kIsEven = [](int x) { return x % 2 == 0; };
constexpr auto kScale = [](int x) { return 3 * x + 1; };

struct Best {
    double seconds = std::numeric_limits<double>::infinity();
    std::size_t allocations = 0;
};

template <class Source, class Work>
[[gnu::noinline]] void Measure(Best& best, const Source& source, Work work) {
    const std::size_t allocationsBefore = allocations;
    const std::clock_t start = std::clock();
    auto result = work(source);
    benchmark::DoNotOptimize(&result);
    benchmark::ClobberMemory();
    best.seconds = std::min(best.seconds, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    best.allocations = allocations - allocationsBefore;
}

template <class Source>
void Compare(const std::string& name, const Source& source, auto query, auto byHand) {
    benchmark::RegisterBenchmark(name.c_str(), [&source, query, byHand](benchmark::State& state) {
        Best ofQuery;
        Best ofHand;
        for ([[maybe_unused]] const auto iteration : state) {
            Measure(ofQuery, source, query);
            Measure(ofHand, source, byHand);
        }
        state.counters["query_ms"] = ofQuery.seconds * 1000;
        state.counters["ratio"] = ofQuery.seconds / ofHand.seconds;
        state.counters["allocations"] = static_cast<double>(ofQuery.allocations);
    })->Unit(benchmark::kMillisecond);
}

int CheckedSum(std::span<const int> source) {
    int total = 0;
    for (const int x : source) {
        if (__builtin_add_overflow(total, x, &total)) {
            throw OverflowError();
        }
    }
    return total;
}

template <class Source>
void CompareAll(const std::string& kind, const Source& source) {
    Compare(
        "Sum/" + kind, source, [](const Source& s) { return L::Sum(s); },
        [](const Source& s) { return CheckedSum(s); });
    Compare(
        "Count/" + kind, source, [](const Source& s) { return L::Count(s, kIsEven); },
        [](const Source& s) { return std::count_if(s.begin(), s.end(), kIsEven); });
    Compare(
        "Max/" + kind, source, [](const Source& s) { return L::Max(s); },
        [](const Source& s) { return std::ranges::max(s); });
    Compare(
        "Map/" + kind, source, [](const Source& s) { return L::Map(s, kScale); },
        [](const Source& s) {
            std::vector<int> result(s.size());
            std::transform(s.begin(), s.end(), result.begin(), kScale);
            return result;
        });
    Compare(
        "Filter/" + kind, source, [](const Source& s) { return L::Filter(s, kIsEven); },
        [](const Source& s) {
            std::vector<int> result;
            result.reserve(std::same_as<Source, std::vector<int>> ? 0 : s.size());
            std::copy_if(s.begin(), s.end(), std::back_inserter(result), kIsEven);
            return result;
        });
    // Spans have no sorting form.
    if constexpr (!std::same_as<Source, std::span<const int>>) {
        Compare(
            "OrderBy/" + kind, source, [](const Source& s) { return L::OrderBy(s, kScale); },
            [](const Source& s) {
                std::vector<int> result(s.begin(), s.end());
                std::ranges::sort(result, {}, kScale);
                return result;
            });
    }
}

}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(std::max<std::size_t>(size, 1));
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    std::mt19937 random(1);
    std::uniform_int_distribution values(-100'000, 100'000);
    const std::vector<int> list = L::Map(L::RangeList(0, kLength), [&](int) { return values(random); });
    const auto array = Array<int>::CopyOf(list.begin(), list.size());
    const std::span span(list);
    CompareAll("list", list);
    CompareAll("array", array);
    CompareAll("span", span);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
