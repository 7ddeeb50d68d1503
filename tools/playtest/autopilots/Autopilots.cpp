/*
 * Ties each listed game mode to the function that makes its autopilot, for callers that walk the
 * table or look up one mode.
 */
#include "tools/playtest/autopilots/Autopilots.h"

#include <fmt/core.h>

namespace Playtest {
namespace {

// Modes may share a maker, as the arena rows do, but a second row for the same mode would never be
// found by FindAutopilot, which takes the first match.
constexpr PlayableGame kGames[]{
    {MiniGameMode::GREEN_LIGHT_RED_LIGHT, MakeGreenLightAutopilot},
    {MiniGameMode::BREAKING_ICE, MakeBreakingIceAutopilot},
    {MiniGameMode::HOPSCOTCH, MakeBridgeAutopilot},
    {MiniGameMode::TUG_OF_WAR, MakeTugOfWarAutopilot},
    {MiniGameMode::THE_FLOOR_IS_LAVA, MakeLavaAutopilot},
    {MiniGameMode::SUGAR_HONEYCOMB, MakeSugarHoneycombAutopilot},
    {MiniGameMode::DdakjiOnePaper, MakePaperFlipAutopilot},
    {MiniGameMode::Balance, MakeBalanceAutopilot},
    {MiniGameMode::SHOOTING, MakeArenaAutopilot},
    {MiniGameMode::KNIFE, MakeArenaAutopilot},
    {MiniGameMode::SHOOTINGBRAINROT, MakeArenaAutopilot},
    {MiniGameMode::KNIFEBRAINROT, MakeArenaAutopilot},
};

}

std::span<const PlayableGame> PlayableGames() {
    return kGames;
}

const PlayableGame& FindAutopilot(MiniGameMode mode) {
    const auto* found = std::ranges::find(kGames, mode, &PlayableGame::mode);
    if (found == std::end(kGames)) {
        throw std::invalid_argument(fmt::format("{} has no autopilot", ToString(mode)));
    }
    // The reference stays valid because the table has static storage.
    return *found;
}

}
