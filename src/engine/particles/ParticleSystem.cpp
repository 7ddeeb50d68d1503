/*
 * Advances the listed emitters and then the trails during the effects phase, passing over any that
 * is inactive, disabled or suspended by the App.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/App.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/TrailRenderer.h"

void ParticleSystem::Run(Phase phase) {
    if (phase != Phase::Effects) {
        return;
    }
    const auto advance = [](auto& effect) {
        if (effect.IsActiveAndEnabled() && !App::Suspends(effect)) {
            effect.Advance();
        }
    };
    emitters.ForEach(advance);
    trails.ForEach(advance);
}
