#pragma once

#include "content/sounds/synth/Mastering.h"

#include <span>
#include <string_view>

namespace Sounds {

/// How to synthesize one sound.
struct Recipe {
    /// The clip's name in the sound table. Several takes are named "jump_1", "jump_2" and so on.
    std::string_view name;
    float seconds;
    /// Called with the take's number, from 0; a pure function of it.
    Synth::Wave (*render)(int take);
    int takes = 1;
    Synth::Ending ending = Synth::Ending::Fade;
};

/// A pitch factor that sets takes apart: 1, then a little above and below by turns.
constexpr float Detune(int take) {
    const int distance = (take + 1) / 2;
    return 1 + 0.07f * static_cast<float>(take % 2 == 0 ? -distance : distance);
}

std::span<const Recipe> InterfaceRecipes();
std::span<const Recipe> ChickenRecipes();
std::span<const Recipe> StageRecipes();
std::span<const Recipe> WeaponRecipes();
std::span<const Recipe> MusicRecipes();

}
