#pragma once

#include "engine/core/System.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchRouter.h"

class ModelView;

/// An active entity of a canvas, with what it inherits from those above it.
struct Widget {
    const Canvas* canvas = nullptr;
    Entity* entity = nullptr;
    RectTransform* rect = nullptr; ///< null for a plain entity
    Rect clip;                     ///< in pixels
    float alpha = 1;
    bool grey = false;
    bool touchable = true;
    const ModelView* modelView = nullptr;

    /// The part of its rectangle that is on the screen and not masked, in pixels; it may be inside out.
    Rect VisibleRect() const;
};

/// Keeps the canvases in order and fitted to the screen, and hands touches to their widgets.
class CanvasSystem final : public System {
public:
    CanvasSystem();

    void Add(Canvas& canvas);

    /// Everything on show, in drawing order. Good until the next call, or any change of the hierarchy.
    std::span<const Widget> Widgets();

private:
    struct Entry {
        Ref<Canvas> canvas;
        long serial = 0;
    };

    void Run(Phase phase) override;
    void FitCanvases();
    void Collect(Entity& entity, Widget widget);

    std::vector<Entry> _canvases;
    long _added = 0;
    std::vector<Widget> _widgets;
    TouchRouter _router{*this};
};
