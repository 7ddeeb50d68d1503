/*
 * Flattens the canvases into one list of widgets in drawing order, each with the clip, opacity and
 * touch state gathered on the way down. `Widgets` rebuilds that list in a shared buffer on every
 * call, sorting the canvases and walking each active one. Canvases are fitted to the screen before
 * both input and layout.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/App.h"
#include "engine/core/Cast.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Greyscale.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectMask.h"

// Works in pixels, where `clip` lives. Rectangles that do not meet give a min beyond the max.
Rect Widget::VisibleRect() const {
    const Rect world = rect->WorldRect();
    return {glm::max(clip.min, canvas->WorldToScreen({world.min, 0})),
            glm::min(clip.max, canvas->WorldToScreen({world.max, 0}))};
}

CanvasSystem::CanvasSystem() {
    Input::Touched().Subscribe(this, [this](const TouchEvent& event) { _router.Route(event); });
}

void CanvasSystem::Add(Canvas& canvas) {
    _canvases.push_back({canvas, _added++});
}

void CanvasSystem::Run(Phase phase) {
    if (phase == Phase::Input || phase == Phase::Layout) {
        FitCanvases();
        _router.ReleaseInactive();
    }
    if (phase == Phase::Layout) {
        for (const Widget& widget : Widgets()) {
            if (widget.rect) {
                widget.rect->Refresh();
            }
        }
    }
}

void CanvasSystem::FitCanvases() {
    for (const Entry& entry : _canvases) {
        if (entry.canvas) {
            entry.canvas->GetEntity().Get<RectTransform>().SetSizeDelta(Canvas::Size());
        }
    }
}

std::span<const Widget> CanvasSystem::Widgets() {
    // Goes first, because the sort reads every canvas left in the list.
    std::erase_if(_canvases, [](const Entry& entry) { return !entry.canvas; });
    std::ranges::sort(_canvases, {}, [](const Entry& entry) {
        return std::pair{entry.canvas->SortingOrder(), entry.serial};
    });
    _widgets.clear();
    for (const Entry& entry : _canvases) {
        Canvas& canvas = *entry.canvas;
        if (canvas.IsActiveAndEnabled()) {
            Collect(canvas.GetEntity(),
                    {.canvas = &canvas, .clip = {{}, Screen::Size()}, .touchable = !App::Suspends(canvas)});
        }
    }
    return _widgets;
}

// `widget` is passed by value, so what an entity adds reaches its children but not its siblings.
// Groups multiply: an alpha of 0.5 inside another of 0.5 gives 0.25.
void CanvasSystem::Collect(Entity& entity, Widget widget) {
    widget.entity = &entity;
    widget.rect = nullptr;
    for (const auto& component : entity.Components()) {
        if (auto* rect = CastTo<RectTransform>(component.get())) {
            widget.rect = rect;
        } else if (const auto* canvas = CastTo<Canvas>(component.get()); canvas && canvas != widget.canvas) {
            // Leaves before the push, so the nested canvas and all under it are listed once, by
            // the walk that starts from its own entry.
            return; // It has a turn of its own.
        } else if (!component->IsEnabled()) {
            continue;
        } else if (const auto* group = CastTo<CanvasGroup>(component.get())) {
            widget.alpha *= group->Alpha();
            widget.touchable = widget.touchable && group->BlocksTouches();
        } else if (CastTo<Greyscale>(component.get())) {
            widget.grey = true;
        } else if (CastTo<RectMask>(component.get())) {
            // Fetched here because the mask may come before the rectangle among the components,
            // and `VisibleRect` needs it.
            widget.rect = &entity.Get<RectTransform>();
            widget.clip = widget.VisibleRect();
        } else if (const auto* view = CastTo<ModelView>(component.get())) {
            widget.modelView = view;
        }
    }
    // Pushed before the children are visited, which draws parents beneath them.
    _widgets.push_back(widget);
    if (widget.modelView) {
        return;
    }
    for (const auto& child : entity.Children()) {
        if (child->IsActiveInHierarchy()) {
            Collect(*child, widget);
        }
    }
}
