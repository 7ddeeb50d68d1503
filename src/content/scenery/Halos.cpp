/*
 * Draws a glow at each lamp as an additive quad that faces the camera, with its brightness pulsing
 * on game time.
 */
#include "content/scenery/Halos.h"

#include "engine/core/Time.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Entity.h"

namespace Scenery {

namespace {

constexpr float kBrightness = 0.36f, kTwinkle = 0.07f;
constexpr double kTwinkleRadiansPerSecond = 2.5;

}

void Halos::Submit(RenderQueue& queue) const {
    const View& view = queue.GetView();
    queue.BeginBatch(
        {.texture = Sprite::SoftDot().SceneTexture(), .blend = Blend::Additive, .unlit = true, .twoSided = true},
        GetEntity().Position());
    double phase = Time::Game() * kTwinkleRadiansPerSecond;
    for (const Lamp& lamp : _lamps) {
        // Each lamp is 2 radians ahead of the one before, so neighbours twinkle out of step.
        // Brightness stays between 0.29 and 0.43.
        const float brightness = kBrightness + kTwinkle * static_cast<float>(std::sin(phase += 2));
        queue.AddQuad(GetEntity().LocalToWorld(lamp.position), view.right * lamp.halo, view.up * lamp.halo,
                      lamp.color.WithAlpha(brightness));
    }
}

}
