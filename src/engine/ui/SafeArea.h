#pragma once

#include "engine/scene/Component.h"

/// Keeps its rectangle on the screen's safe area. Its parent must cover the canvas.
class SafeArea final : public Component {
private:
    void OnAttach() override { Fit(); }
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }
    void Fit();
};
