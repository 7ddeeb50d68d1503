#pragma once

#include "engine/scene/Entity.h"

#include <functional>

/// A recipe for an object: it is given a fresh entity, builds on and under it, and answers the part that its users
/// care about. Any function of this shape is one.
template <class T = Entity>
using Template = std::function<T&(Entity& root)>;

/// A new entity that stays inactive until it is finished, so that no step sees it half built.
/// One that is never finished is destroyed.
class Assembly {
public:
    Assembly(Entity& parent, const Pose& pose);
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
    ~Assembly();

    Entity& Root() const { return _root; }
    void Finish();

private:
    Entity& _root;
};

/// Builds `recipe` whole as a new child of `parent`, at `pose` relative to it; then, if `parent` is active, runs the
/// creation and enable steps. Answers what the recipe answered. A scene's root is `Scenes::Active()`.
template <class Recipe>
decltype(auto) Instantiate(const Recipe& recipe, Entity& parent, const Pose& pose = {}) {
    Assembly assembly(parent, pose);
    if constexpr (std::is_void_v<decltype(recipe(assembly.Root()))>) {
        recipe(assembly.Root());
        assembly.Finish();
        return assembly.Root();
    } else {
        decltype(auto) built = recipe(assembly.Root());
        assembly.Finish();
        return built;
    }
}
