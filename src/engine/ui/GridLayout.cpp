/*
 * Places the active children row by row and then fits the entity's height to them; an inactive
 * child leaves no gap.
 */
#include "engine/ui/GridLayout.h"

void GridLayout::Arrange() {
    const Vec2 pitch = _setup.cellSize + _setup.spacing;
    const Vec2 first{-pitch.x * static_cast<float>(_setup.columns - 1) / 2, -_setup.paddingTop - _setup.cellSize.y / 2};
    const Vec2 top{0.5f, 1};

    float bottom = _setup.paddingTop;
    int index = 0;
    for (const auto& child : GetEntity().Children()) {
        if (!child->IsActive()) {
            continue;
        }
        const Vec2 cell{index % _setup.columns, -(index / _setup.columns)};
        const Vec2 position = first + cell * pitch;
        RectTransform::Of(*child).Place(
            {.anchorMin = top, .anchorMax = top, .position = position, .size = _setup.cellSize});
        // With 100-unit cells, no spacing and no padding, row 1 is centred at y = -150, so its
        // lower edge lies 50 + 150 = 200 below the top.
        bottom = _setup.cellSize.y / 2 - position.y;
        ++index;
    }
    auto& rect = GetEntity().Get<RectTransform>();
    rect.SetSize({rect.Width(), bottom + _setup.paddingBottom});
}
