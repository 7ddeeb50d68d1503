/*
 * Keeps the state of one panel: weak or safe, lit, broken, proven, and which landing points are
 * taken. Setup decides which physics callback can follow: a solid panel reports contacts, a
 * trigger breaks.
 */
#include "minigames/hopscotch/Glass.h"

#include "foundation/core/TagHelper.h"
#include "foundation/sound/SoundManager.h"
#include "minigames/hopscotch/BridgeController.h"

namespace MiniGame::Hopscotch {
namespace {

constexpr std::array kPointOrder{1, 0, 2};
constexpr const char* kDisableHighLight = "DisableHighLight";

}

void Glass::OnCreate() {
    _renderer = GetEntity().Get<MeshRenderer>();
}

void Glass::Setup(bool isWeak) {
    _isWeak = isWeak;
    if (isWeak) {
        GetEntity().Get<Collider>().SetTrigger(true);
    } else {
        // The human's revive position is saved only on contact with this tag.
        GetEntity().SetTag(TagHelper::WALKABLE);
    }
}

void Glass::ShowHighLight(float showTime) {
    _isLit = true;
    _renderer->SetMaterial(_parts.highLightMat);
    // Drops the turn-off still pending from an earlier call. Otherwise a path lit for 3 seconds
    // and lit again with 0 after 1 second would still go dark at 3.
    CancelCalls(kDisableHighLight);
    if (showTime > 0) {
        CallLater(kDisableHighLight, showTime, &Glass::DisableHighLight);
    }
}

void Glass::DisableHighLight() {
    _isLit = false;
    _renderer->SetMaterial(_parts.defaultMat);
}

Glass::JumpPoint Glass::GetJumpPos() {
    const auto* free = std::ranges::find_if(kPointOrder, [this](int point) { return !_arrPointJump.at(point); });
    const int index = free != kPointOrder.end() ? *free : kPointOrder.front();
    SetTaken(index, true);
    return {index, _parts.jumpPosition.at(index)->Position()};
}

void Glass::SetTaken(int index, bool taken) {
    if (index >= 0 && index < std::ssize(_arrPointJump)) {
        _arrPointJump.at(index) = taken;
    }
}

void Glass::GetPointJump() {
    _parts.jumpPosition.clear();
    for (const int child : kPointOrder) {
        _parts.jumpPosition.emplace_back(GetEntity().Child(child));
    }
}

void Glass::OnTriggerEnter(Collider&) {
    // Later bodies fall through as well, but the effect and sound come once.
    if (std::exchange(_broken, true)) {
        return;
    }
    // Only the renderer goes; the trigger stays, so later jumpers still get their fall.
    _renderer->SetEnabled(false);
    GetEntity().FindInParents<BridgeController>()->ShowGlassBreakFX(GetEntity().Position());
    SoundManager::PlayAudio(SoundType::SFX_Hopscotch_Glass_Broke);
}

}
