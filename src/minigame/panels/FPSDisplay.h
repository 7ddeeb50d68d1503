#pragma once

#include "engine/scene/Component.h"

class Label;

/// Writes the frame rate twice in each second of game time. It survives scene switches.
class FPSDisplay final : public Component {
public:
    explicit FPSDisplay(Ref<Label> displayTxt) : _displayTxt(displayTxt) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Label> _displayTxt;
    int _frameCount = 0;
    float _deltaTime = 0;
};
