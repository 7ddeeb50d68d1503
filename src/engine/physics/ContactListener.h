#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Entity.h"

/// Two solid colliders touching, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    /// From the other towards this one: up, for whoever stands on a floor.
    Vec3 normal;

    /// The entity of the other collider.
    Entity& OtherEntity() const { return other.GetEntity(); }
};

/// Inherited by a component, enabled or not, to hear about the colliders on its entity and those of its entity's body.
///
/// - A contact is between solid colliders of which at least one has a dynamic body.
/// - A trigger meets any collider, another trigger too, unless both are scenery that has never moved. Both hear of it.
/// - Triggers are swept along what the simulation moves, so nothing that flies by its velocity slips through one.
/// - After each physics step come the exits, then the enters in the order in which they happened, then the stays.
/// - A pair's event reaches both sides whatever the first handler does. The later events of a collider that has been
///   switched off are dropped, so a projectile that ends at its first hit has no second.
/// - An exit means that two colliders parted. Switching one off or destroying it ends its pairs without one, and
///   switching it on again enters them anew.
class ContactListener {
public:
    virtual void OnContactEnter(const Contact&) {}
    /// After each further step that they touch.
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    virtual ~ContactListener() = default;
};
