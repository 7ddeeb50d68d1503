#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// Creates a copy of a template near itself, over and over. The copies are its entity's siblings.
class Spawner final : public Component {
public:
    struct Setup {
        Template<> prefab;
        /// The radius of the sphere in which copies appear.
        float randomRange = 0.5f;
        /// Seconds of game time.
        float timeToSpawn = 4;
    };
    explicit Spawner(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnFrame() override;

    Setup _setup;
    float _timer = 0;
};
