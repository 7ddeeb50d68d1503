/*
 * Turns the recipe tables into named audio clips and looks them up. The list is built once, on the
 * first call of `AllClips`, and holds one clip for each take; a clip carries a callback that
 * renders and masters its recipe, so the synthesis is left for later.
 */
#include "content/sounds/SoundLibrary.h"

#include "content/sounds/Recipe.h"

#include <fmt/format.h>

namespace Sounds {
namespace {

std::shared_ptr<const AudioClip> MakeClip(const Recipe& recipe, int take) {
    // A single take keeps the bare name; otherwise numbers start at 1, so take 0 of "jump" is
    // "jump_1" and plain "jump" finds nothing.
    std::string name = recipe.takes == 1 ? std::string(recipe.name) : fmt::format("{}_{}", recipe.name, take + 1);
    // Recipe and take are captured by value, because the callback outlives this call.
    return std::make_shared<AudioClip>(std::move(name), recipe.seconds, [recipe, take](std::span<std::int16_t> clip) {
        Synth::Master(recipe.render(take), recipe.ending, clip);
    });
}

std::vector<std::shared_ptr<const AudioClip>> MakeClips() {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const auto family : {InterfaceRecipes(), MusicRecipes(), ChickenRecipes(), StageRecipes(), WeaponRecipes()}) {
        for (const Recipe& recipe : family) {
            for (int take = 0; take < recipe.takes; ++take) {
                clips.push_back(MakeClip(recipe, take));
            }
        }
    }
    return clips;
}

}

std::span<const std::shared_ptr<const AudioClip>> AllClips() {
    // Clips never change, so they may outlive a launch.
    static const auto kClips = MakeClips();
    return kClips;
}

std::shared_ptr<const AudioClip> FindClip(std::string_view name) {
    const auto clips = AllClips();
    const auto found = std::ranges::find_if(clips, [name](const auto& clip) { return clip->Name() == name; });
    return found == clips.end() ? nullptr : *found;
}

}
