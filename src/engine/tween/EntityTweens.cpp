/*
 * Builds the tweens that move, turn and scale an entity, out of functions that read its start
 * state and write an eased one. The start is read when a tween first plays, so one appended to a
 * sequence sets out from where the earlier steps left the entity. The functions use the target
 * unchecked, because `TweenTrack::Seek` does nothing once it is gone.
 */
#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"

namespace {

// Every write reads the whole vector afresh and replaces one coordinate, so a `MoveX` and a
// `MoveY` can run on one entity together. With axis 1, writing 6 to (3, 5, 7) gives (3, 6, 7).
Tween MoveAxis(Ref<Entity> target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), int axis, float to,
               float seconds) {
    const auto getAxis = [=](const Transform& entity) { return (entity.*get)()[axis]; };
    const auto setAxis = [=](Transform& entity, float value) {
        Vec3 position = (entity.*get)();
        position[axis] = value;
        (entity.*set)(position);
    };
    return Tween::To(target, getAxis, setAxis, to, seconds);
}

// Normalised because `slerp` blends linearly between nearly equal rotations, which does not keep
// unit length.
Tween Turn(Ref<Entity> target, Quat (Transform::*get)() const, void (Transform::*set)(Quat), Quat to, float seconds) {
    return Tween::Custom(target, seconds, [=]() -> Tween::Apply {
        // Not clamped, so that eases which overshoot do.
        return [=, from = (*target.*get)()](float t) { (*target.*set)(glm::normalize(glm::slerp(from, to, t))); };
    });
}

}

Tween Tween::Move(Ref<Entity> target, Vec3 to, float seconds) {
    return To(target, &Entity::Position, &Entity::SetPosition, to, seconds);
}

Tween Tween::MoveX(Ref<Entity> target, float to, float seconds) {
    return MoveAxis(target, &Entity::Position, &Entity::SetPosition, 0, to, seconds);
}

Tween Tween::MoveY(Ref<Entity> target, float to, float seconds) {
    return MoveAxis(target, &Entity::Position, &Entity::SetPosition, 1, to, seconds);
}

Tween Tween::MoveZ(Ref<Entity> target, float to, float seconds) {
    return MoveAxis(target, &Entity::Position, &Entity::SetPosition, 2, to, seconds);
}

Tween Tween::LocalMove(Ref<Entity> target, Vec3 to, float seconds) {
    return To(target, &Entity::LocalPosition, &Entity::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(Ref<Entity> target, float to, float seconds) {
    return MoveAxis(target, &Entity::LocalPosition, &Entity::SetLocalPosition, 0, to, seconds);
}

Tween Tween::LocalMoveY(Ref<Entity> target, float to, float seconds) {
    return MoveAxis(target, &Entity::LocalPosition, &Entity::SetLocalPosition, 1, to, seconds);
}

Tween Tween::LocalMoveZ(Ref<Entity> target, float to, float seconds) {
    return MoveAxis(target, &Entity::LocalPosition, &Entity::SetLocalPosition, 2, to, seconds);
}

Tween Tween::Rotate(Ref<Entity> target, Quat to, float seconds) {
    return Turn(target, &Entity::Rotation, &Entity::SetRotation, to, seconds);
}

Tween Tween::LocalRotate(Ref<Entity> target, Quat to, float seconds) {
    return Turn(target, &Entity::LocalRotation, &Entity::SetLocalRotation, to, seconds);
}

Tween Tween::LocalRotateBy(Ref<Entity> target, Vec3 degrees, float seconds) {
    // Scales the angles instead of blending two rotations, so 720 degrees makes two full turns,
    // where `Turn` would stand still. Multiplying on the right of `from` turns about the entity's
    // own axes.
    return Custom(target, seconds, [=]() -> Apply {
        return [=, from = target->LocalRotation()](float t) { target->SetLocalRotation(from * Euler(degrees * t)); };
    });
}

Tween Tween::Scale(Ref<Entity> target, Vec3 to, float seconds) {
    const auto setScale = [](Entity& entity, Vec3 scale) { entity.SetLocalScale(scale); };
    return To(target, &Entity::LocalScale, setScale, to, seconds);
}

Tween Tween::Jump(Ref<Entity> target, Vec3 to, float power, int jumps, float seconds) {
    const auto begin = [=]() -> Apply {
        return [=, from = target->Position()](float t) {
            // Each jump is a parabola, 0 at both ends and `power` in the middle. With 2 jumps, t =
            // 0.25 gives arc 0.5 and height 4 * power * 0.25 = power; t = 1 gives arc 0, so it
            // lands on `to`.
            const float arc = glm::fract(t * static_cast<float>(jumps));
            target->SetPosition(Lerp(from, to, t) + kUp * (4 * power * arc * (1 - arc)));
        };
    };
    return Custom(target, seconds, begin).SetEase(Ease::Linear);
}
