#pragma once

#include "engine/scene/Component.h"

/// On an unlock screen, moves the skin and the light behind it aside for the native ad that a paid player sees.
class PanelUnlockSkinFull final : public Component {
public:
    struct Setup {
        Ref<Entity> native, light, skin;
    };
    explicit PanelUnlockSkinFull(const Setup& setup) : _setup(setup) {}

    void SetUI();

private:
    void OnEnable() override { SetUI(); }

    Setup _setup;
};
