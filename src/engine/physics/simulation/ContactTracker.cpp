/*
 * Compares the pairs that touch after this step with those of the step before, and turns the
 * difference into events. `Find` has to run before `Announce`: it moves the last result to
 * `_touchedBefore` and fills `_touching`, both sorted by key for the binary searches. Handlers run
 * only in `Announce`, from copies of the pairs, and each event is checked again just before it is
 * told.
 */
#include "engine/physics/simulation/ContactTracker.h"

#include "engine/core/Cast.h"
#include "engine/core/Log.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Fixture.h"

namespace Simulation {
namespace {

// Apart, so that a resting contact does not flicker.
constexpr float kEnterGap = 0.005f;
// A pair enters at a gap of 0.005 or less, stays while it drifts to 0.015, and exits beyond 0.02.
constexpr float kExitGap = 0.02f;

template <class Visit>
void ForEachListener(const Fixture& fixture, Visit&& visit) {
    const auto visitOn = [&visit](const Entity& entity) {
        for (const auto& component : entity.Components()) {
            if (auto* listener = CastTo<ContactListener>(component.get())) {
                visit(*listener);
            }
        }
    };
    const Entity& entity = fixture.Owner().GetEntity();
    visitOn(entity);
    // Listeners on entities between the collider's and the body's are not visited. If both are the
    // same entity, it is visited once.
    if (const Rigidbody* body = fixture.Owner().Body(); body && &body->GetEntity() != &entity) {
        visitOn(body->GetEntity());
    }
}

bool IsHeard(const Fixture& fixture) {
    bool heard = false;
    ForEachListener(fixture, [&heard](ContactListener&) { heard = true; });
    return heard;
}

}

bool ContactTracker::Side::IsStillThere() const {
    // The order matters, as `fixture` may be read only while the collider exists. A collider that
    // has left has serial zero, and one that has come back has a new one, so neither passes for
    // the old.
    return collider && fixture->Serial() == serial;
}

void ContactTracker::Find(std::span<Fixture* const> fixtures) {
    std::swap(_touching, _touchedBefore);
    _touching.clear();
    _reaches.clear();
    for (const Fixture* fixture : fixtures) {
        // The box shows the end of the step; sweeping it backwards covers the way there. The
        // margin is the exit gap, so that pairs about to stay are not missed.
        _reaches.push_back(fixture->Box().Swept(-fixture->Motion()).Grown(kExitGap));
    }
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        if (!fixtures[i]->IsMobile()) {
            continue;
        }
        for (std::size_t j = 0; j < fixtures.size(); ++j) {
            // Two mobile ones are examined once, from the earlier.
            if (_reaches[i].Overlaps(_reaches[j]) && (j > i || !fixtures[j]->IsMobile())) {
                // The lower serial always comes first, so that a pair has the same key in each
                // step.
                Examine(*fixtures[std::min(i, j)], *fixtures[std::max(i, j)]);
            }
        }
    }
    std::ranges::sort(_touching, {}, &Pair::Key);
}

void ContactTracker::Examine(const Fixture& first, const Fixture& second) {
    const bool trigger = first.Owner().IsTrigger() || second.Owner().IsTrigger();
    // Two solids of which neither is dynamic make no contact, and pairs that nobody listens to are
    // not measured.
    if (!(trigger || first.IsDynamic() || second.IsDynamic()) || !first.Meets(second) ||
        !(IsHeard(first) || IsHeard(second))) {
        return;
    }
    Pair pair{{first.Owner(), &first, first.Serial()}, {second.Owner(), &second, second.Serial()}, trigger};
    if (std::ranges::binary_search(_touchedBefore, pair.Key(), {}, &Pair::Key)) {
        pair.change = Change::Stay;
    }

    const Vec3 motion = first.Motion() - second.Motion();
    if (trigger && pair.change == Change::Enter && !IsZero(motion)) {
        // Sweeps from where the step began, relative to the second, so that a trigger crossed
        // within one step is still entered. It then counts as touched even if the two are apart by
        // now, and exits in a later step.
        if (const std::optional<Impact> impact = Sweep(first.Placed().Moved(-motion), motion, second.Placed())) {
            pair.when = impact->fraction;
            _touching.push_back(pair);
            return;
        }
    }
    const Gap gap = Measure(first.Placed(), second.Placed(), trigger ? Depth::Rough : Depth::Exact);
    if (gap.distance <= (pair.change == Change::Stay ? kExitGap : kEnterGap)) {
        pair.point = gap.point;
        pair.normal = gap.normal;
        _touching.push_back(pair);
    }
}

void ContactTracker::Announce() {
    _events.clear();
    for (const Pair& pair : _touchedBefore) {
        if (!std::ranges::binary_search(_touching, pair.Key(), {}, &Pair::Key)) {
            _events.emplace_back(pair).change = Change::Exit;
        }
    }
    std::ranges::copy_if(_touching, std::back_inserter(_events),
                         [](const Pair& pair) { return pair.change == Change::Enter || !pair.trigger; });
    // Exits are told before entries, and entries by their time in the step: a trigger reached at
    // 0.25 comes before one reached at 0.5. The key settles ties.
    std::ranges::sort(_events, {}, [](const Pair& pair) { return std::tuple(pair.change, pair.when, pair.Key()); });

    for (const Pair& pair : _events) {
        // An earlier handler may have switched either side off. Exits are dropped in that case
        // too.
        if (pair.first.IsStillThere() && pair.second.IsStillThere()) {
            Announce(pair);
        }
    }
}

void ContactTracker::Announce(const Pair& pair) {
    // Gathered first, as a handler may add components or move a collider to another body. Nothing is destroyed
    // before the end of the frame.
    const auto gather = [this](ContactListener& listener) { _listeners.push_back(&listener); };
    _listeners.clear();
    ForEachListener(*pair.first.fixture, gather);
    const std::size_t onFirstSide = _listeners.size();
    ForEachListener(*pair.second.fixture, gather);

    const Contact forFirst{*pair.first.collider, *pair.second.collider, pair.point, pair.normal};
    const Contact forSecond{*pair.second.collider, *pair.first.collider, pair.point, -pair.normal};
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        Guarded([&] { Tell(*_listeners[i], pair, i < onFirstSide ? forFirst : forSecond); });
    }
}

void ContactTracker::Tell(ContactListener& listener, const Pair& pair, const Contact& contact) {
    switch (pair.change) {
    case Change::Exit: return pair.trigger ? listener.OnTriggerExit(contact.other) : listener.OnContactExit(contact);
    case Change::Enter: return pair.trigger ? listener.OnTriggerEnter(contact.other) : listener.OnContactEnter(contact);
    case Change::Stay: return listener.OnContactStay(contact);
    }
}

}
