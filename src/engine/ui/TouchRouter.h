#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Entity.h"
#include "engine/ui/PointerReceiver.h"

class CanvasSystem;
struct Widget;

/// The topmost of `widgets` that takes or blocks a touch at `pixels`, or null.
Entity* HitTest(std::span<const Widget> widgets, Vec2 pixels);
/// Whether it is a receiver that would hear of a new touch.
bool TakesTouches(const Component& component);

/// Ties each finger to the receivers that it landed on.
class TouchRouter {
public:
    explicit TouchRouter(CanvasSystem& canvases) : _canvases(canvases) {}

    void Route(const TouchEvent& event);
    /// Lets go of the receivers that have gone inactive, or been paused, under a finger.
    void ReleaseInactive();

private:
    struct Touch {
        PointerEvent pointer;
        Ref<Entity> target;
        std::vector<Ref<Component>> receivers;
    };
    using Step = void (PointerReceiver::*)(const PointerEvent&);

    static void Tell(const Ref<Component>& receiver, Step step, const PointerEvent& event);
    static void Press(Touch& touch, Entity* target);
    static void Release(Touch& touch);
    static void Drag(Touch& touch);
    Entity* EntityAt(Vec2 pixels) const;

    CanvasSystem& _canvases;
    std::vector<Touch> _touches;
};
