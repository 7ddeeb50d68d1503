/*
 * Names the screens for ad revenue and turns each into fixed text.
 */
#pragma once

#include <string_view>

/// The screen that ad revenue is attributed to.
enum class AdLocation { Loading, Home, GamePlay, Shop, Win, Lose };

constexpr std::string_view ToString(AdLocation location) {
    switch (location) {
    case AdLocation::Loading: return "Loading";
    case AdLocation::Home: return "Home";
    case AdLocation::GamePlay: return "GamePlay";
    case AdLocation::Shop: return "Shop";
    case AdLocation::Win: return "Win";
    case AdLocation::Lose: break;
    }
    // Stands outside the switch so that each path returns; `Lose` arrives here by its `break`.
    return "Lose";
}
