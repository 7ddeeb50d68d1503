#pragma once

#include <cstdint>

/// How an arena character fights, which chooses its weapon clips.
enum class BotMode : std::int32_t { Range, Melee };
