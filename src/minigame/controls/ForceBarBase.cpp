/*
 * Runs a timing bar: a line sweeps up and down past a green zone placed at random, and GetForce
 * stops it and tells whether it touches the zone. ResetBar starts each round and needs the height
 * and duration that OnCreate sets before calling it. Subscribers hear of each reset and each stop.
 */
#include "minigame/controls/ForceBarBase.h"

#include "engine/core/Random.h"

namespace MiniGame {

namespace {

constexpr int kMinZoneHeight = 50;
constexpr int kZoneHeightLimit = 100;
constexpr float kZoneMargin = 50;

}

ForceBarBase::ForceBarBase(const Setup& setup)
    : _line(setup.line), _greenZone(setup.greenZone), _defaultDuration(setup.defaultDuration) {}

void ForceBarBase::OnCreate() {
    _barHeight = RectTransform::Of(GetEntity()).Height();
    _duration = _defaultDuration;
    ResetBar();
}

void ForceBarBase::ResetBar() {
    const auto height = static_cast<float>(Random::Range(kMinZoneHeight, kZoneHeightLimit));
    _greenZone->SetSize({_greenZone->Width(), height});
    // The upper limit drops as the zone gets taller: on a bar of 600, a zone of 80 is placed
    // between 50 and 510.
    _greenZone->SetAnchoredPosition({0, Random::Range(kZoneMargin, _barHeight - height / 2 - kZoneMargin)});

    const auto place = [line = _line](float y) { line->SetAnchoredPosition({0, y}); };
    place(0);
    // An earlier sweep loops forever, so without this it would go on moving the line against the
    // new one.
    _lineAnim.Kill();
    _lineAnim = Tween::Value(_line, 0.0f, _barHeight, _duration, place)
                    .SetEase(Ease::Linear)
                    .SetLoops(Tween::kForever, LoopType::Yoyo);
    _isSweeping = true;
    onReset();
}

bool ForceBarBase::GetForce() {
    // Stopped before the test, so that the place tested is the one where the line stays in view.
    SetSweeping(false);
    const bool hit = IsOverlapping(*_greenZone, *_line);
    onStopped(hit);
    return hit;
}

// Pausing keeps the tween, so a later resume goes on from the same place and in the same
// direction.
void ForceBarBase::SetSweeping(bool sweeping) {
    _isSweeping = sweeping;
    if (sweeping) {
        _lineAnim.Play();
    } else {
        _lineAnim.Pause();
    }
}

bool ForceBarBase::IsOverlapping(const RectTransform& rect1, const RectTransform& rect2) {
    return GetWorldRect(rect1).Overlaps(GetWorldRect(rect2));
}

// Takes the lower corner through the full transform but only scales the size, so the result fits a
// rect that is not rotated.
Rect ForceBarBase::GetWorldRect(const RectTransform& rectTransform) {
    const Entity& entity = rectTransform.GetEntity();
    const Vec2 origin{entity.LocalToWorld({rectTransform.LocalRect().min, 0})};
    return {origin, origin + rectTransform.Size() * Vec2{entity.Scale()}};
}

}
