#pragma once

#include "engine/scene/Component.h"

/// On an unlock screen, moves the skin aside for the native ad that a paid player sees.
class PanelUnlock final : public Component {
public:
    struct Setup {
        Ref<Entity> native, skin;
    };
    explicit PanelUnlock(const Setup& setup) : _setup(setup) {}

    void SetUI();

private:
    void OnEnable() override { SetUI(); }

    Setup _setup;
};
