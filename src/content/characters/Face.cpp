/*
 * Adds one face mesh per mood when attached and keeps a single one enabled. The late frame swaps
 * them when the wanted mood changes: a knockout comes first, then the heaviest weight, with blinks
 * laid over a calm face.
 */
#include "content/characters/Face.h"

#include "content/characters/FaceMeshes.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Chicken {

namespace {

constexpr float kBlinkSeconds = 0.11f;

float DrawBlinkPause() {
    return Random::Range(1.5f, 4.5f);
}

}

void Face::OnAttach() {
    for (std::size_t i = 0; i < kMoodCount; ++i) {
        const auto mood = static_cast<Mood>(i);
        _looks[i] = FaceMesh(mood).AddTo(GetEntity());
        _looks[i]->SetEnabled(mood == _shown);
    }
    _untilBlink = DrawBlinkPause();
}

void Face::OnLateFrame() {
    _untilBlink -= Time::Delta();
    // A frame longer than the blink can jump from above zero to below this limit, which draws a
    // new pause and skips that blink.
    if (_untilBlink < -kBlinkSeconds) {
        _untilBlink = DrawBlinkPause();
    }
    if (const Mood wanted = Wanted(); wanted != _shown) {
        _looks[static_cast<std::size_t>(_shown)]->SetEnabled(false);
        _looks[static_cast<std::size_t>(wanted)]->SetEnabled(true);
        _shown = wanted;
    }
}

Mood Face::Wanted() const {
    if (_knockedOut) {
        return Mood::Dazed;
    }
    // On equal weights the lowest-numbered mood wins.
    const auto heaviest = static_cast<Mood>(std::ranges::max_element(_weights) - _weights.begin());
    return heaviest == Mood::Calm && _untilBlink < 0 ? Mood::Shut : heaviest;
}

}
