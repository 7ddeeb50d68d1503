/*
 * Keeps the first blocker alive across scenes and switches its widget on and off by event; a later
 * copy destroys its own entity.
 */
#include "foundation/ui/UIBlockRaycast.h"

#include "foundation/core/GlobalEventManager.h"

void UIBlockRaycast::OnBlockUIRaycast(bool block) {
    _blockRaycast->SetActive(block);
}

void UIBlockRaycast::OnCreate() {
    if (std::exchange(*_isExist, true)) {
        GetEntity().Destroy();
    } else {
        GetEntity().KeepAcrossScenes();
    }
}

void UIBlockRaycast::OnEnable() {
    Listen(Global::EventManager::BlockUIRaycast, &UIBlockRaycast::OnBlockUIRaycast);
}
