/*
 * Translates the named events of attack clips into signals, and ignores other names; the
 * `ClipPlayer` must be on the same entity when this component is created.
 */
#include "minigames/arena_support/AnimationEvent.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Entity.h"
#include "foundation/characters/AttackEvents.h"

void AnimationEvent::OnCreate() {
    GetEntity().Get<ClipPlayer>().onEvent.Subscribe(this, [this](std::string_view name) {
        if (name == AttackEvents::kShoot) {
            RaiseActionShoot();
        } else if (name == AttackEvents::kThrow) {
            RaiseActionThrow();
        } else if (name == AttackEvents::kMelee) {
            RaiseActionAttackMelee();
        }
    });
}
