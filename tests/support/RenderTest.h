#pragma once

#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "tests/support/AppTest.h"

/// A test that looks at real pixels. The screen is 100 pixels square and black, seen from (0, 0, -10) by an
/// orthographic camera: a unit is 10 pixels.
class RenderTest : public AppTest {
protected:
    static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

    RenderTest() {
        Relaunch({.screenSize = {100, 100}});
        UseCamera({.orthographic = true, .background = kBlack}, {.position = {0, 0, -10}});
    }

    static Camera& UseCamera(Camera::Setup setup, const Pose& pose) {
        return Spawn("camera", pose).Add<Camera>(std::move(setup));
    }

    /// A square of two units that faces the camera and takes no light.
    static MeshPtr Card(Color color) { return MeshBuilder().Quad({2, 2}, Glow(color), {.euler = {-90, 0, 0}}).Build(); }
    static MeshRenderer& ShowCard(Color color, const Pose& pose = {}, const Material& material = {}) {
        return Spawn("card", pose).Add<MeshRenderer>({.mesh = Card(color), .material = material});
    }

    void Shoot(const DrawList& overlay = {}) { shot = renderer.Capture(overlay); }

    /// The colour of the last shot, at pixels from the bottom left.
    Color At(int x, int y) const { return shot.At(x, shot.Height() - 1 - y).ToColor(); }
    testing::AssertionResult Shows(int x, int y, Color expected) const {
        const Color seen = At(x, y);
        return Near(Vec4{seen.r, seen.g, seen.b, seen.a}, {expected.r, expected.g, expected.b, expected.a}, 0.03f);
    }

    OffscreenGl gl{{100, 100}};
    Renderer renderer;
    Bitmap shot;
};
