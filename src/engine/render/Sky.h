#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The backdrop, the fog and the light. Of those active and enabled, the one enabled last holds; with none it is
/// afternoon, as the defaults have it.
class Sky final : public Component {
public:
    struct Setup {
        Color top = Color::Hex(0x4DB8FF);
        /// Also the colour of the fog, and of all below the horizon.
        Color horizon = Color::Hex(0xD9F2FF);
        /// How far above the horizon the gradient reaches `top`, in degrees.
        float gradientHeight = 18;
        /// Distances in front of the camera at which the fog begins, and hides all.
        float fogStart = 35, fogEnd = 170;
        /// What multiplies the colour of surfaces that face the sun, and of those that face away.
        Color light{1.03f, 1.0f, 0.95f};
        Color shade{0.66f, 0.62f, 0.78f};
        /// Added to the edges of round things.
        Color rim{0.13f, 0.12f, 0.12f};
        /// Towards the sun; of any length.
        Vec3 sunDirection{-0.38f, 0.82f, -0.43f};
    };

    /// Looks to start from.
    static Setup Dusk();
    static Setup Night();

    Sky() = default;
    explicit Sky(const Setup& setup) : _setup(setup) {}

    const Setup& Look() const { return _setup; }
    void SetLook(const Setup& look) { _setup = look; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
};
