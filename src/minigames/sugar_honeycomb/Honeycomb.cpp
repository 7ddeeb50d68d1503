/*
 * Takes a candy through tracing and breaking. A routine moves the needle along the outline, one
 * tween for each segment, while presses and releases resume and pause it; at the end it asks the
 * controller for the next step. Breaking then draws random groups from _tempPieces until none is
 * left, which wins the round. The speed of the needle's animator doubles as the flag for drawing.
 */
#include "minigames/sugar_honeycomb/Honeycomb.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/settings/HapticManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/sugar_honeycomb/NeedleController.h"
#include "minigames/sugar_honeycomb/OuterPiece.h"
#include "minigames/sugar_honeycomb/SugarHoneycombController.h"

namespace MiniGame::SugarHoneycomb {

namespace {

constexpr const char* kVibrateCall = "Virbrate";
constexpr float kVibratePeriod = 0.3f;
constexpr float kPauseBetweenSteps = 2;
constexpr float kWinScale = 1.3f, kWinScaleSeconds = 1;

}

Honeycomb::Honeycomb(Setup setup)
    : _shape(setup.shape), _shapeOutline(std::move(setup.shapeOutline)), _needle(setup.needle),
      _needleSpeed(setup.needleSpeed), _outerPieces(std::move(setup.outerPieces)), _cracks(setup.cracks) {}

void Honeycomb::OnCreate() {
    for (const Vec2& point : _shapeOutline) {
        _outlinePoints.emplace_back(_shape->LocalToWorld({point, 0}));
    }
    // With an empty outline, at throws std::out_of_range instead of reading past the end.
    _needle->GetEntity().SetPosition({_outlinePoints.at(0), kNeedleZ});
    _tempPieces = _outerPieces;
}

void Honeycomb::OnEnable() {
    Listen(MiniGame::EventManager::OnGameOver, &Honeycomb::OnGameOver);
}

void Honeycomb::OnDisable() {
    StopDrawShape();
}

bool Honeycomb::IsDrawing() const {
    return _needle->NeedleAnim().Speed() > 0;
}

void Honeycomb::DrawShape() {
    // A second press while drawing would otherwise start the vibration and the sound again.
    if (_isOutlineClosed || IsDrawing()) {
        return;
    }
    CallRepeating(kVibrateCall, 0, kVibratePeriod, [] { Virbrate(); });
    // Has to precede the sound and the routine, since both ask IsDrawing, which reads this speed.
    _needle->NeedleAnim().SetSpeed(1);
    SoundManager::PlayAudioLoop(SoundType::SFX_Honeycomb_Draw, {this, [this] { return IsDrawing(); }});
    // Only the first press starts the routine; later ones resume the tween that it is waiting for.
    if (std::exchange(_isNeedleStartMove, true)) {
        _tweener.Play();
    } else {
        StartRoutine(IE_DrawShape());
    }
}

void Honeycomb::StopDrawShape() {
    _tweener.Pause();
    _needle->NeedleAnim().SetSpeed(0);
    CancelCalls(kVibrateCall);
}

Routine Honeycomb::IE_DrawShape() {
    for (std::size_t i = 0; i < _outlinePoints.size(); ++i) {
        // The remainder closes the path: with 4 points, the segment with i = 3 runs from point 3
        // to point 0.
        const Vec2 to = _outlinePoints[(i + 1) % _outlinePoints.size()];
        // Length over speed keeps the pace equal on long and short segments: 3 units at speed 1.5
        // take 2 s.
        _tweener = Tween::Move(_needle->GetEntity(), {to, kNeedleZ}, Distance(_outlinePoints[i], to) / _needleSpeed);
        // The finger may have lifted since the last segment ended, when there was no tween to pause.
        if (!IsDrawing()) {
            _tweener.Pause();
        }
        // A paused tween does not end, so the routine waits here for as long as the finger is up.
        co_await _tweener.Ended();
    }
    // Set before the pause below, so that a press during those two seconds cannot start the needle
    // again.
    _isOutlineClosed = true;
    _needle->HideNeedle();
    StopDrawShape();
    co_await Seconds(kPauseBetweenSteps);
    RunningGame<SugarHoneycombController>()->NextStep();
}

void Honeycomb::BreakCandy(bool success) {
    if (success) {
        BreakGroup();
        SoundManager::PlayAudio(SoundType::SFX_Honeycomb_Break);
        HapticManager::Vibrate(HapticPreset::MediumImpact);
    } else {
        _cracks->SetActive(true);
        RunningGame()->GameLose(LoseReason::Fail);
        SoundManager::PlayAudio(SoundType::SFX_Honeycomb_Break_Fail);
        HapticManager::Vibrate(HapticPreset::HeavyImpact);
    }
}

void Honeycomb::BreakGroup() {
    // Take also removes the group from _tempPieces, so it cannot be drawn twice and the list
    // shrinks towards the win. There must be a group left.
    const HoneycombOuterPieces group = Random::Take(_tempPieces);
    for (const Ref<OuterPiece> piece : group.Pieces) {
        piece->BreakPiece();
    }
    if (_tempPieces.empty()) {
        FreeShape();
    }
}

void Honeycomb::FreeShape() {
    _needle->GetEntity().SetActive(false);
    // Goes through the full list and not _tempPieces, which is empty by now: groups broken earlier
    // have only slid a little way and still have to fly off.
    for (const HoneycombOuterPieces& group : _outerPieces) {
        for (const Ref<OuterPiece> piece : group.Pieces) {
            piece->RemovePiece();
        }
    }
    Tween::Scale(_shape, kWinScale, kWinScaleSeconds);
    RunningGame()->GameWin();
}

void Honeycomb::ResetShape() {
    for (const HoneycombOuterPieces& group : _outerPieces) {
        for (const Ref<OuterPiece> piece : group.Pieces) {
            piece->ResetPosition();
        }
    }
    // Refilled from the full list, so every group has to be broken again before the win.
    _tempPieces = _outerPieces;
    _cracks->SetActive(false);
}

void Honeycomb::Virbrate() {
    HapticManager::Vibrate(HapticPreset::LightImpact);
}

}
