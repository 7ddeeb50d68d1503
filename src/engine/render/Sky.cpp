/*
 * Offers ready-made looks, and keeps a sky in the render world's list just while it is enabled, so
 * that enabling it again moves it to the end, where it wins.
 */
#include "engine/render/Sky.h"

#include "engine/render/RenderWorld.h"

// Fields not named keep their afternoon defaults, here the fog distances and the gradient's
// height.
Sky::Setup Sky::Dusk() {
    return {.top = Color::Hex(0x5B4BB5),
            .horizon = Color::Hex(0xFFB48A),
            .light = {1.0f, 0.86f, 0.76f},
            .shade = {0.52f, 0.44f, 0.68f},
            .rim = {0.22f, 0.12f, 0.06f},
            .sunDirection = {-0.55f, 0.6f, -0.55f}};
}

Sky::Setup Sky::Night() {
    return {.top = Color::Hex(0x141A4A),
            .horizon = Color::Hex(0x3D4690),
            .fogStart = 25,
            .fogEnd = 120,
            .light = {0.68f, 0.67f, 1.08f},
            .shade = {0.38f, 0.37f, 0.66f},
            .rim = {0.10f, 0.15f, 0.24f}};
}

void Sky::OnEnable() {
    System::Get<RenderWorld>().skies.Add(*this);
}

void Sky::OnDisable() {
    System::Get<RenderWorld>().skies.Remove(*this);
}
