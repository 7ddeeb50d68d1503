/*
 * Names the animation states that a character model can be put into, numbered from zero.
 */
#pragma once

#include <cstdint>

enum class CharacterAnimState : std::int32_t {
    IDLE,
    JUMP,
    RUN,
    DANCE,
    DIE,
    FALL,
    TUG_RIGHT,
    TUG_LEFT,
    JUMP_NO_DELAY,
    MAKE_POSE,
    LANDING,
    Fire,
    IdleShooting,
    RunShooting,
    WALK,
    WALK_LEAN_LEFT,
    WALK_LEAN_RIGHT,
};
