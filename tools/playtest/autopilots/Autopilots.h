#pragma once

#include "foundation/data/MiniGameMode.h"
#include "tools/playtest/autopilots/Autopilot.h"

#include <memory>
#include <span>

namespace Playtest {

/// A row of the one table of games that drives the end-to-end tests and the benchmark.
struct PlayableGame {
    MiniGameMode mode;
    std::unique_ptr<Autopilot> (*make)(Goal goal);
};

std::span<const PlayableGame> PlayableGames();
/// Throws when the game has no row.
const PlayableGame& FindAutopilot(MiniGameMode mode);

std::unique_ptr<Autopilot> MakeBalanceAutopilot(Goal goal);
std::unique_ptr<Autopilot> MakeGreenLightAutopilot(Goal goal);
std::unique_ptr<Autopilot> MakeBreakingIceAutopilot(Goal goal);
std::unique_ptr<Autopilot> MakeBridgeAutopilot(Goal goal);
std::unique_ptr<Autopilot> MakeArenaAutopilot(Goal goal);
std::unique_ptr<Autopilot> MakeLavaAutopilot(Goal goal);
std::unique_ptr<Autopilot> MakePaperFlipAutopilot(Goal goal);
std::unique_ptr<Autopilot> MakeSugarHoneycombAutopilot(Goal goal);
std::unique_ptr<Autopilot> MakeTugOfWarAutopilot(Goal goal);

}
