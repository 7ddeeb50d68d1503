#pragma once

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

class Painter;

/// Something that a canvas draws in its entity's rectangle. Disabling it hides it.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    RectTransform& GetRect() const { return *_rect; }

    virtual void Paint(Painter& painter) const = 0;

protected:
    explicit Graphic(Color color) : _color(color) {}
    void OnAttach() override { _rect = RectTransform::Of(GetEntity()); }

private:
    Color _color;
    Ref<RectTransform> _rect;
};
