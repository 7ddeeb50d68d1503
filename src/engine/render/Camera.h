#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <optional>

/// Looks along its entity's +z.
class Camera final : public Component {
public:
    struct Setup {
        /// Vertical, in degrees.
        float fieldOfView = 60;
        bool orthographic = false;
        /// Half the height of an orthographic view.
        float orthographicSize = 5;
        float nearClip = 0.3f;
        float farClip = 500;
        /// In place of the sky's gradient. `kClear` gives a picture with nothing behind it.
        std::optional<Color> background;
        /// Draws to this texture, at its size and ahead of each drawn frame, and never to the screen.
        std::shared_ptr<Texture> target;
        /// Draws to the target once only.
        bool still = false;
    };

    Camera() = default;
    explicit Camera(Setup setup) : _setup(std::move(setup)) {}

    /// The one that draws the screen: of those active, enabled, with no target and not offstage, the last added.
    /// Empty when there is none.
    static Ref<Camera> Main();

    const Setup& Lens() const { return _setup; }
    float FieldOfView() const { return _setup.fieldOfView; }
    void SetFieldOfView(float degrees) { _setup.fieldOfView = degrees; }
    bool IsOrthographic() const { return _setup.orthographic; }
    float OrthographicSize() const { return _setup.orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _setup.orthographicSize = halfHeight; }
    /// Width over height, of its target or else of the screen.
    float Aspect() const;

    /// x and y in screen pixels from the bottom left; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The inverse of `WorldToScreen`.
    Vec3 ScreenToWorld(Vec3 point) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    /// For the renderer: whether the target is to be drawn now. A still camera says so once.
    bool TakeTargetTurn();

private:
    void OnAttach() override;
    /// Half the width and height of the view, `depth` in front of the camera.
    Vec2 HalfViewAt(float depth, float aspect) const;

    Setup _setup;
    bool _targetDrawn = false;
};
