#pragma once

#include "engine/scene/Entity.h"
#include "foundation/characters/CharacterAnimState.h"

class CharacterAnimController;
class ParticleEmitter;

namespace MiniGame::SugarHoneycomb {

/// The chickens around the tin and the camera above it, which answer the course of the round. For looks only.
class Audience final : public Component {
public:
    struct Setup {
        std::vector<Ref<CharacterAnimController>> chickens;
        /// Played at a win, and at a loss.
        std::vector<Ref<ParticleEmitter>> cheers, groans;
        /// The camera's parent, and where it goes to make room for the broken pieces and the force bar.
        Ref<Entity> dolly;
        Vec3 breakingOffset;
    };
    explicit Audience(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnEnable() override;
    void React(CharacterAnimState state, const std::vector<Ref<ParticleEmitter>>& effects) const;
    void MoveCamera(Vec3 offset) const;
    void ShakeCamera() const;

    Setup _setup;
};

}
