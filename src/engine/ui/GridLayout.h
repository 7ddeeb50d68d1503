#pragma once

#include "engine/ui/RectTransform.h"

/// While enabled, keeps its active children in centred rows from the top, and its own height fitted to them.
class GridLayout final : public Component {
public:
    struct Setup {
        Vec2 cellSize{100};
        Vec2 spacing;
        int columns = 2;
        float paddingTop = 0, paddingBottom = 0;
    };
    explicit GridLayout(const Setup& setup) : _setup(setup) {}

    /// Happens by itself in every frame, before drawing.
    void Arrange();

private:
    void OnAttach() override { RectTransform::Of(GetEntity()); }
    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }

    Setup _setup;
};
