/*
 * Moves a piece outwards in two stages, a short slide and a long flight, and can put it back.
 * ResetPosition relies on the place that OnStart recorded, so OnStart must have run before it.
 */
#include "minigames/sugar_honeycomb/OuterPiece.h"

#include "engine/tween/Tween.h"

namespace MiniGame::SugarHoneycomb {

namespace {

constexpr float kBreakDistance = 1, kBreakSeconds = 0.5f;
constexpr float kRemoveDistance = 15, kRemoveSeconds = 1;

}

void OuterPiece::OnStart() {
    _orgPos = GetEntity().Position();
}

Vec3 OuterPiece::Outwards(float distance) const {
    // Counts from where the piece is now, not from _orgPos: one that has finished its slide of 1
    // ends 16 units from its start when removed.
    return GetEntity().Position() + Normalized(_breakDir) * distance;
}

void OuterPiece::BreakPiece() {
    Tween::Move(GetEntity(), Outwards(kBreakDistance), kBreakSeconds);
    onBreak();
}

void OuterPiece::RemovePiece() {
    // The last group is removed as it breaks, and two moves would fight over it.
    Tween::KillAll(GetEntity());
    Tween::Move(GetEntity(), Outwards(kRemoveDistance), kRemoveSeconds).OnComplete({this, [this] {
                                                                                        GetEntity().SetActive(false);
                                                                                    }});
}

void OuterPiece::ResetPosition() {
    // A move still running could carry the piece off again after the reset, and the end of a
    // removal would hide it.
    Tween::KillAll(GetEntity());
    GetEntity().SetPosition(_orgPos);
    GetEntity().SetActive(true);
}

}
