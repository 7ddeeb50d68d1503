/*
 * Counts game time and places a copy at each interval; its entity must have a parent.
 */
#include "minigames/arena_support/Spawner.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Entity.h"

void Spawner::OnFrame() {
    _timer += Time::Delta();
    if (_timer < _setup.timeToSpawn) {
        return;
    }
    // Time beyond the interval is dropped, so a long frame yields one copy.
    _timer = 0;
    const Entity& self = GetEntity();
    Entity& parent = *self.Parent();
    const Vec3 place = self.Position() + Random::InsideUnitSphere() * _setup.randomRange;
    Instantiate(_setup.prefab, parent, {parent.WorldToLocal(place), EulerAngles(self.LocalRotation())}).SetActive(true);
}
