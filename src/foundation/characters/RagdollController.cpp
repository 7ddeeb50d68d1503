/*
 * Switches a model's limbs between animation and physics. Going limp records each bone's local
 * place and coming back restores it. `onSwitched` is raised last, so a listener finds the limbs
 * and `IsRagdollActive` already up to date.
 */
#include "foundation/characters/RagdollController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kFxSeconds = 5;

}

RagdollController::RagdollController(Setup setup)
    : _ragdollData(std::move(setup.ragdollData)), _fxEletric(setup.fxEletric) {}

void RagdollController::SetActiveRagdoll(bool active) {
    if (_fxEletric) {
        _fxEletric->SetActive(active);
        CallLater("StopFX", kFxSeconds, &RagdollController::StopFX);
    }
    for (const RagdollData& limb : _ragdollData) {
        limb.collider->SetEnabled(active);
        limb.rigidbody->SetKinematic(!active);
    }
    // A repeated call ends here. Otherwise a second true would overwrite the remembered places
    // with those of the fallen limbs, and a false before the first fall would read from an empty
    // list.
    if (active == _active) {
        return;
    }
    _active = active;
    if (active) {
        RememberLimbs();
    } else {
        RestoreLimbs();
    }
    onSwitched(active);
}

void RagdollController::StopFX() {
    if (_fxEletric) {
        _fxEletric->SetActive(false);
    }
}

void RagdollController::RememberLimbs() {
    _placesBeforeFall.clear();
    for (const RagdollData& limb : _ragdollData) {
        const Entity& bone = limb.rigidbody->GetEntity();
        _placesBeforeFall.push_back({bone.LocalPosition(), bone.LocalRotation()});
    }
}

// Places pair with limbs by index, as the limb list stays fixed after construction. They are
// relative to the parent bone, so the pose also fits a model that has moved since.
void RagdollController::RestoreLimbs() {
    for (std::size_t i = 0; i < _ragdollData.size(); ++i) {
        Entity& bone = _ragdollData[i].rigidbody->GetEntity();
        bone.SetLocalPosition(_placesBeforeFall[i].position);
        bone.SetLocalRotation(_placesBeforeFall[i].rotation);
    }
}
