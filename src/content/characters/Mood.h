#pragma once

#include <cstddef>

namespace Chicken {

/// What the eyes and the beak are doing.
enum class Mood { Calm, Shut, Happy, Strained, Shocked, Fierce, Dazed };
inline constexpr std::size_t kMoodCount = static_cast<std::size_t>(Mood::Dazed) + 1;

}
