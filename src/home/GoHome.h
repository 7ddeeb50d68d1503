#pragma once

#include <string_view>

/// Logs "game_" + the current game's name + `suffix`.
void LogGameEvent(std::string_view suffix);

/// What every home button of the mini-game scene does: it logs the tap, and loads the home scene after an
/// interstitial.
void GoHomeFromGame();
