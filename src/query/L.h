#pragma once

#include "query/operations/Averages.h"
#include "query/operations/Counting.h"
#include "query/operations/DistinctQueries.h"
#include "query/operations/ElementAccess.h"
#include "query/operations/Extremes.h"
#include "query/operations/Folds.h"
#include "query/operations/Generators.h"
#include "query/operations/Membership.h"
#include "query/operations/Nesting.h"
#include "query/operations/Ordering.h"
#include "query/operations/Projection.h"
#include "query/operations/SequenceComparison.h"
#include "query/operations/SkipAndTake.h"
#include "query/operations/Sums.h"
#include "query/operations/ZipAndReverse.h"

namespace Mora::Linq {

/// Eager queries over containers: `L::Count(bots, [](const Bot& bot) { return bot.alive; })`. Each base class is one
/// family of operations, and they all follow these rules.
///
/// Containers. A source is a list (`std::vector`), an array (`Array`, `std::array` or a built-in one), a `std::span`,
/// or a plain or smart pointer to a list or an array. A list gives a new list; an array or a span gives a new `Array`.
/// Spans are not sorted, chunked or flattened, and an array is not compared with a span.
///
/// Missing arguments. A null pointer, an empty `std::function` and the default span are missing, and raise
/// `ArgumentNullError` before anything is read. A span over a vector or a `std::array` that has no storage is the
/// default span: pass the container itself, or slice it with `SliceHelper`. A missing comparer stands for the default
/// one, under which null is below every value, NaN is below every number, each equals itself, and C strings compare
/// as text.
///
/// Callables are anything that `std::invoke` takes; their errors pass through. Where a family has indexed forms, a
/// callable that takes the element and its position, as an int, is the indexed one. One may change the list that it is
/// called over: the count is read again before each step, and the callable is handed a copy of the element, if its type
/// can be copied. Where copies are dear, query a span of the list: its elements are handed over in place.
///
/// There is no shared state. Any thread may run a query, as long as no other changes its source meanwhile.
class L final : public Detail::Averages,
                public Detail::Counting,
                public Detail::DistinctQueries,
                public Detail::ElementAccess,
                public Detail::Extremes,
                public Detail::Folds,
                public Detail::Generators,
                public Detail::Membership,
                public Detail::Nesting,
                public Detail::Ordering,
                public Detail::Projection,
                public Detail::SequenceComparison,
                public Detail::SkipAndTake,
                public Detail::Sums,
                public Detail::ZipAndReverse {
public:
    L() = delete;
};

}
