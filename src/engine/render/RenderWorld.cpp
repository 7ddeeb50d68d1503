/*
 * Tells stages apart by walking up from an entity to the nearest listed root, and finds the sky
 * that belongs to each.
 */
#include "engine/render/RenderWorld.h"

#include "engine/scene/Entity.h"

void RenderWorld::AddOffstage(Entity& root) {
    // Refs that have gone empty are dropped here, on each addition.
    std::erase_if(_offstage, [](const Ref<Entity>& other) { return !other; });
    _offstage.emplace_back(root);
}

const Entity* RenderWorld::StageOf(const Entity& entity) const {
    for (const Entity* at = &entity; at; at = at->Parent()) {
        if (std::ranges::find(_offstage, at, &Ref<Entity>::Get) != _offstage.end()) {
            return at;
        }
    }
    return nullptr;
}

Sky::Setup RenderWorld::LookOf(const Entity* stage) {
    Sky::Setup look;
    skies.ForEach([&](const Sky& sky) {
        if (StageOf(sky.GetEntity()) == stage) {
            // No early exit: the last match wins, and with none the defaults stay.
            look = sky.Look();
        }
    });
    return look;
}
