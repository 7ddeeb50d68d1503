/*
 * Turns touch events into calls on the components under the finger. A press finds the topmost
 * entity and remembers its receivers; later moves and the lift go to that remembered set, wherever
 * the finger has gone. A drag that goes far enough hands the finger over to a scrolling ancestor.
 * Wheel events skip this record and go straight to the nearest scroller.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/App.h"
#include "engine/core/Cast.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"

namespace {

/// How far a finger may wander, in canvas units, before a scrolling ancestor takes it.
constexpr float kDragThreshold = 24;

bool IsAwake(const Component& component) {
    return component.IsActiveAndEnabled() && !App::Suspends(component);
}

bool GroupsAreInteractable(const Entity* entity) {
    // Checks the whole chain of ancestors, so one group that is not interactable shuts off
    // everything beneath it.
    for (; entity; entity = entity->Parent()) {
        if (const auto* group = entity->Find<CanvasGroup>(); group && !group->IsInteractable()) {
            return false;
        }
    }
    return true;
}

// An image decides for itself; another component counts if it is a pointer receiver.
// Interactability is not asked, so a receiver that is switched off that way still shields what
// lies behind it.
bool StopsTouches(const Entity& entity) {
    return std::ranges::any_of(entity.Components(), [](const auto& component) {
        const auto* image = CastTo<const Image>(component.get());
        return component->IsEnabled() &&
               (image ? image->BlocksTouches() : CastTo<const PointerReceiver>(component.get()) != nullptr);
    });
}

/// On `entity` or its nearest ancestor.
Component* FindScroller(const Entity* entity) {
    for (; entity; entity = entity->Parent()) {
        for (const auto& component : entity->Components()) {
            // A scroller that takes no touches is passed over, and the search goes on to the ones
            // further up.
            if (CastTo<ScrollReceiver>(component.get()) && TakesTouches(*component)) {
                return component.get();
            }
        }
    }
    return nullptr;
}

}

Entity* HitTest(std::span<const Widget> widgets, Vec2 pixels) {
    // Widgets are in drawing order, so going backwards finds the topmost first.
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        if (widget->touchable && widget->rect && widget->VisibleRect().Contains(pixels) &&
            StopsTouches(*widget->entity) && widget->rect->LocalRect().Contains(widget->rect->ScreenToLocal(pixels))) {
            return widget->entity;
        }
    }
    return nullptr;
}

bool TakesTouches(const Component& component) {
    const auto* receiver = dynamic_cast<const PointerReceiver*>(&component);
    return receiver && IsAwake(component) && receiver->IsInteractable() &&
           GroupsAreInteractable(&component.GetEntity());
}

void TouchRouter::Route(const TouchEvent& event) {
    // An earlier touch of this frame may have opened or closed something.
    System::Get<World>().RunStartSteps();
    ReleaseInactive();

    if (event.kind == TouchEvent::Kind::Wheel) {
        // With no entity or no scroller there, the null passes through the cast and the wheel does
        // nothing.
        if (auto* scroller = dynamic_cast<ScrollReceiver*>(FindScroller(EntityAt(event.position)))) {
            scroller->OnWheel(event.notches);
        }
        return;
    }
    if (event.kind == TouchEvent::Kind::Down) {
        // Recorded even when nothing is hit; the touch then simply has no receivers.
        _touches.push_back(
            {.pointer = {.finger = event.finger, .position = event.position, .pressPosition = event.position}});
        Press(_touches.back(), EntityAt(event.position));
        return;
    }

    const auto touch = std::ranges::find(_touches, event.finger, [](const Touch& one) { return one.pointer.finger; });
    if (touch == _touches.end()) {
        return;
    }
    // `exchange` stores the new position and yields the old one, so moving from 100 to 130 gives a
    // delta of 30.
    touch->pointer.delta = event.position - std::exchange(touch->pointer.position, event.position);
    if (event.kind == TouchEvent::Kind::Move) {
        Drag(*touch);
        return;
    }

    // Decided before `Release`, because an `OnPointerUp` handler may move or close what is under
    // the finger.
    const bool clicked = EntityAt(event.position) == touch->target.Get();
    Release(*touch);
    for (const Ref<Component>& receiver : touch->receivers) {
        // Checked again for each receiver, as the handlers that ran before may have destroyed or
        // disabled it.
        if (clicked && receiver && TakesTouches(*receiver)) {
            Tell(receiver, &PointerReceiver::OnPointerClick, touch->pointer);
        }
    }
    _touches.erase(touch);
}

void TouchRouter::ReleaseInactive() {
    for (Touch& touch : _touches) {
        for (Ref<Component>& receiver : touch.receivers) {
            if (receiver && !IsAwake(*receiver)) {
                // The slot is emptied before the call, so this receiver hears of no later drag,
                // lift or click from this touch.
                Tell(std::exchange(receiver, nullptr), &PointerReceiver::OnPointerUp, touch.pointer);
            }
        }
    }
}

void TouchRouter::Tell(const Ref<Component>& receiver, Step step, const PointerEvent& event) {
    if (auto* told = dynamic_cast<PointerReceiver*>(receiver.Get())) {
        Guarded([&] { (told->*step)(event); });
    }
}

void TouchRouter::Press(Touch& touch, Entity* target) {
    touch.target = target;
    touch.receivers.clear();
    if (!target) {
        return;
    }
    // The receivers are gathered before any is told, so a handler that changes the entity's
    // components cannot disturb this loop.
    for (const auto& component : target->Components()) {
        if (TakesTouches(*component)) {
            touch.receivers.emplace_back(*component);
        }
    }
    for (const Ref<Component>& receiver : touch.receivers) {
        Tell(receiver, &PointerReceiver::OnPointerDown, touch.pointer);
    }
}

void TouchRouter::Release(Touch& touch) {
    for (const Ref<Component>& receiver : touch.receivers) {
        Tell(receiver, &PointerReceiver::OnPointerUp, touch.pointer);
    }
}

void TouchRouter::Drag(Touch& touch) {
    if (IsZero(touch.pointer.delta)) {
        return;
    }
    // Measured in a straight line from the press, not along the path. The threshold is scaled to
    // pixels: at a scale factor of 2 it is 48.
    if (Distance(touch.pointer.position, touch.pointer.pressPosition) > kDragThreshold * Canvas::ScaleFactor()) {
        const Component* scroller = FindScroller(touch.target.Get());
        // If the nearest scroller is on the target itself, it already has the touch. This also
        // keeps the handover from repeating on later moves.
        if (scroller && &scroller->GetEntity() != touch.target.Get()) {
            // The old receivers get their `OnPointerUp` but no click, since the target changes.
            // The scroller is pressed with the current pointer data and then gets this same move
            // as its first drag.
            Release(touch);
            Press(touch, &scroller->GetEntity());
        }
    }
    for (const Ref<Component>& receiver : touch.receivers) {
        Tell(receiver, &PointerReceiver::OnDrag, touch.pointer);
    }
}

Entity* TouchRouter::EntityAt(Vec2 pixels) const {
    return HitTest(_canvases.Widgets(), pixels);
}
