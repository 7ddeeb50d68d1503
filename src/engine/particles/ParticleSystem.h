#pragma once

#include "engine/core/Random.h"
#include "engine/core/RefList.h"
#include "engine/core/System.h"

class ParticleEmitter;
class TrailRenderer;

/// Moves particles and trails on, once all that they follow has moved.
class ParticleSystem final : public System {
public:
    RefList<ParticleEmitter> emitters;
    RefList<TrailRenderer> trails;
    /// Seeds the emitters, apart from the stream that the rules draw from.
    RandomStream seeds;

private:
    void Run(Phase phase) override;
};
