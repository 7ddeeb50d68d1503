#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/simulation/BulletMath.h"

#include <span>

namespace Simulation {

class Fixture;

/// Finds what touches after each step, and tells the listeners what has changed. It measures for itself: Bullet's
/// own contacts leave out triggers, kinematic bodies and sleepers.
class ContactTracker {
public:
    /// `fixtures` are in the order of their serials.
    void Find(std::span<Fixture* const> fixtures);
    /// Runs game code, which may switch anything on or off.
    void Announce();

private:
    /// In the order in which they are announced.
    enum class Change { Exit, Enter, Stay };

    struct Side {
        Ref<Collider> collider;
        const Fixture* fixture; ///< good while `collider` is
        std::uint64_t serial;

        bool IsStillThere() const;
    };
    struct Pair {
        Side first, second;
        bool trigger;
        Vec3 point, normal;
        float when = 1; ///< as a share of the step
        Change change = Change::Enter;

        std::pair<std::uint64_t, std::uint64_t> Key() const { return {first.serial, second.serial}; }
    };

    void Examine(const Fixture& first, const Fixture& second);
    void Announce(const Pair& pair);
    static void Tell(ContactListener& listener, const Pair& pair, const Contact& contact);

    std::vector<Pair> _touching, _touchedBefore; ///< by key
    std::vector<Pair> _events;
    std::vector<ContactListener*> _listeners;
    std::vector<Bounds> _reaches; ///< what each fixture can have touched in this step
};

}
