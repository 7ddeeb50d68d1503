#pragma once

#include "foundation/data/SerializedDictionary.h"

#include <cstdint>
#include <string>

enum class SceneEnum : std::int32_t { LOADING, HOME, MINI_GAME };

/// The names of the scenes that code has to recognise.
namespace SceneNames {
inline constexpr const char* kEntry = "0_Init";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kMiniGame = "MiniGame";
}

using SceneDictionary = SerializedDictionary<SceneEnum, std::string>;

/// The scene table: from a scene's id to its name.
class SceneContainerSO {
public:
    SceneContainerSO() = default;
    explicit SceneContainerSO(SceneDictionary scenes) : _sceneDictionary(std::move(scenes)) {}

    /// Throws `std::out_of_range` for an id that the table lacks.
    const std::string& GetSceneName(SceneEnum sceneEnum) const { return _sceneDictionary.at(sceneEnum); }

private:
    SceneDictionary _sceneDictionary;
};
