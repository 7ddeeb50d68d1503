#pragma once

#include "engine/scene/Entity.h"

#include <functional>
#include <memory>
#include <string>

enum class LoadSceneMode {
    Single,   ///< in place of every loaded scene
    Additive, ///< beside them
};

/// A load or unload that was asked for.
struct SceneOperation {
    /// While false, the operation and those asked for after it wait.
    bool allowSceneActivation = true;
    bool isDone = false;
};

/// The scenes: each is a named recipe, built under a root entity of that name. Switches happen at the end of a
/// frame, in the order asked for; an old scene is torn down before the new one is created.
namespace Scenes {

using Recipe = std::function<void(Entity& root)>;

void Register(std::string name, Recipe recipe);
bool Exists(std::string_view name);

/// Both throw `std::invalid_argument`: for a scene that is not registered, or not loaded.
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

/// The root of the scene last loaded in single mode; before the first load, of an empty scene with no name.
/// It is the owner for work that should last exactly as long as the scene.
Entity& Active();
const std::string& ActiveName();

/// For the `App`, and for a host that wants its first scene before the first frame.
void RunRequests();

}
