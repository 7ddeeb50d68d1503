#pragma once

#include <cstddef>
#include <functional>

namespace Mora::Linq::Detail {

/// Calls `body` on each index below `length`, on up to one thread for each processor, and waits for them all. An error
/// stops further ranges from being started, and one such error is raised again here.
void ParallelFor(std::size_t length, const std::function<void(std::size_t index)>& body);

}
