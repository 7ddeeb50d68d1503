#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <filesystem>

/// Long trials of the whole game. Each prints what it measured, and answers whether the game passed.
namespace Soak {

/// The random player, in launches of a quarter of an hour each, four to an install.
bool PlayAtRandom(double hours, std::uint64_t firstSeed);
/// Chains rounds of every game, and compares entities and memory at home after each pass through the catalogue.
bool ChainRounds(int rounds);
/// Kills the game at each write of each step that changes several values, and looks for one half stored.
bool KillAtEveryWrite();
/// Kills a game that is earning coins, unlocking skins and flipping a switch, and looks for what it had stored.
bool KillAtRandom(int times);
/// Each game's autopilot over that many seeds, at 30, 60 and 144 frames a second. It must win nine in ten.
bool CountWins(int seeds);
/// The rendered mix of a win and a loss of each game: it must be heard, never clip, and leave no loop behind.
bool ListenToRounds();
/// Each sound alone as the mix plays it, a WAV file each in `directory`, named by its id.
bool RenderEachSound(const std::filesystem::path& directory);

inline void Silent(Log::Level, std::string_view) {}

}
