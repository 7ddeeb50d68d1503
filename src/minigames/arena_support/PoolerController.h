#pragma once

#include "minigames/arena_support/PoolObject.h"

#include <map>
#include <vector>

/// Keeps projectiles and effects for reuse, so that steady fire creates nothing. A pool has no size limit.
class PoolerController final : public Component {
public:
    /// Objects are created under `parentPool` and wait there, so they go when it goes.
    explicit PoolerController(Ref<Entity> parentPool) : _parentPool(parentPool) {}

    /// The object that has waited longest, or else a new one; active either way.
    PoolObject& Spawn(const PoolTemplate& refPrefabs);
    /// Does nothing to an object that is already waiting.
    void Despawn(PoolObject& obj);
    void DespawnNotReuse(PoolObject& obj);
    /// Forgets every object, and leaves them as they are.
    void CleanDict() { _poolingDict.clear(); }

private:
    struct Pool {
        std::vector<Ref<PoolObject>> activeList;
        /// Oldest first.
        std::vector<Ref<PoolObject>> deactiveList;
    };

    Ref<Entity> _parentPool;
    std::map<std::string, Pool> _poolingDict;
};
