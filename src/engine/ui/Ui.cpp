/*
 * Answers questions about the current widgets of all canvases: what to draw, what a touch can
 * reach and which texts are seen. Drawing and text listing share `ForEachShown`, so they agree on
 * which graphics are visible. Both receiver queries share `IsReachable`, which relies on the same
 * hit test as real touches. Nothing is kept between calls.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Cast.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/Painter.h"

namespace {

std::span<const Widget> Widgets() {
    return System::Get<CanvasSystem>().Widgets();
}

bool IsOnScreen(const Widget& widget) {
    // A widget without a rect gets an empty size and so counts as off the screen.
    const Vec2 size = widget.rect ? widget.VisibleRect().Size() : Vec2{};
    return size.x > 0 && size.y > 0;
}

bool IsReachable(std::span<const Widget> widgets, const Widget& widget) {
    const Entity& entity = *widget.entity;
    // Only the centre is tried: a widget covered there by another that stops touches is left out,
    // even if its edges are free.
    return std::ranges::any_of(entity.Components(), [](const auto& one) { return TakesTouches(*one); }) &&
           IsOnScreen(widget) && HitTest(widgets, widget.VisibleRect().Center()) == &entity;
}

/// Calls `visit` with each graphic of the widget that can be seen.
template <class Visit>
void ForEachShown(const Widget& widget, Visit visit) {
    if (widget.alpha <= 0 || !IsOnScreen(widget)) {
        return;
    }
    for (const auto& component : widget.entity->Components()) {
        const auto* graphic = CastTo<const Graphic>(component.get());
        if (graphic && graphic->IsEnabled() && graphic->Alpha() > 0) {
            visit(*graphic);
        }
    }
}

}

namespace Ui {

void BuildDrawList(DrawList& list) {
    list.Clear();
    for (const Widget& widget : Widgets()) {
        list.SetClip(widget.clip);
        list.SetGrey(widget.grey);
        ForEachShown(widget, [&](const Graphic& graphic) {
            // The matrices apply from right to left: first from the entity to the world, then to
            // the screen.
            Painter painter(list, widget.canvas->WorldToScreenMatrix() * widget.entity->WorldMatrix(), widget.alpha);
            graphic.Paint(painter);
        });
        // Drawn after the widget's own graphics, and not subject to the `IsOnScreen` test that
        // they pass through.
        if (widget.modelView && widget.alpha > 0) {
            widget.modelView->Paint(list, *widget.canvas, widget.alpha);
        }
    }
    // Resets the state so that the last widget's clip and grey do not carry over to whatever is
    // added to the list next.
    list.SetClip({});
    list.SetGrey(false);
}

std::vector<Receiver> ReachableReceivers() {
    std::vector<Receiver> receivers;
    const std::span<const Widget> widgets = Widgets();
    for (const Widget& widget : widgets) {
        // Each check may walk all widgets, so the cost grows with the square of their number.
        if (IsReachable(widgets, widget)) {
            receivers.push_back({widget.entity->Name(), widget.VisibleRect(), widget.entity});
        }
    }
    return receivers;
}

std::optional<Receiver> FindReceiver(std::string_view name) {
    const std::span<const Widget> widgets = Widgets();
    // Backwards, so the topmost match wins; one that is unreachable is skipped in favour of a
    // namesake below it.
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        if (widget->entity->Name() == name && IsReachable(widgets, *widget)) {
            return Receiver{std::string(name), widget->VisibleRect(), widget->entity};
        }
    }
    return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Widget& widget : Widgets()) {
        ForEachShown(widget, [&](const Graphic& graphic) {
            if (const auto* label = dynamic_cast<const Label*>(&graphic); label && !label->Text().empty()) {
                texts.push_back(label->Text());
            }
        });
    }
    return texts;
}

}
