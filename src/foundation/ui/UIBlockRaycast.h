#pragma once

#include "engine/core/AppLocal.h"
#include "engine/scene/Entity.h"

/// The one touch blocker of the run. It follows `Global::EventManager::BlockUIRaycast`.
class UIBlockRaycast final : public Component {
public:
    struct Setup {
        /// A full-screen widget above all screens that catches every touch while it is active.
        Ref<Entity> blockRaycast;
    };
    explicit UIBlockRaycast(const Setup& setup) : _blockRaycast(setup.blockRaycast) {}

    void OnBlockUIRaycast(bool block);

private:
    void OnCreate() override;
    void OnEnable() override;

    static inline AppLocal<bool> _isExist;

    Ref<Entity> _blockRaycast;
};
