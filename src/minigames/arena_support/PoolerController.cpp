/*
 * Lends out objects by key: `Spawn` moves one from the waiting list to the active list, and
 * `Despawn` moves it back, switched off.
 */
#include "minigames/arena_support/PoolerController.h"

#include "engine/scene/Entity.h"

PoolObject& PoolerController::Spawn(const PoolTemplate& refPrefabs) {
    Pool& pool = _poolingDict[refPrefabs.poolingKey];
    Ref<PoolObject> obj;
    if (!pool.deactiveList.empty()) {
        obj = pool.deactiveList.front();
        pool.deactiveList.erase(pool.deactiveList.begin());
    }
    // Also reached when the waiting object was destroyed meanwhile, which leaves its reference
    // empty.
    if (!obj) {
        obj = Instantiate(refPrefabs.build, *_parentPool);
        obj->SetPoolingKey(refPrefabs.poolingKey);
    }
    pool.activeList.push_back(obj);
    obj->GetEntity().SetActive(true);
    return *obj;
}

void PoolerController::Despawn(PoolObject& obj) {
    Pool& pool = _poolingDict[obj.PoolingKey()];
    const Ref<PoolObject> returned = obj;
    // A second entry would let two later spawns hand out the same object.
    if (std::ranges::count(pool.deactiveList, returned) > 0) {
        return;
    }
    std::erase(pool.activeList, returned);
    pool.deactiveList.push_back(returned);
    obj.GetEntity().SetActive(false);
    obj.GetEntity().SetParent(*_parentPool);
}

void PoolerController::DespawnNotReuse(PoolObject& obj) {
    std::erase(_poolingDict[obj.PoolingKey()].activeList, Ref(obj));
    obj.GetEntity().Destroy();
}
