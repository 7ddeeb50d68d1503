/*
 * Chooses between going on and starting over, and leaves the fading and the check for an empty
 * clip to `FadeTo`.
 */
#include "engine/animation/ClipPlayer.h"

ClipPlayer::ClipPlayer(Setup setup) : ClipMixer(setup.timeBase, setup.speed), _autoPlay(std::move(setup.autoPlay)) {}

ClipState& ClipPlayer::Play(const ClipPtr& clip, float fadeSeconds) {
    const bool goesOn = clip && (clip->IsLooping() || IsPlaying(clip));
    return goesOn ? FadeTo(clip, fadeSeconds) : Restart(clip, fadeSeconds);
}

ClipState& ClipPlayer::Restart(const ClipPtr& clip, float fadeSeconds) {
    ClipState& state = FadeTo(clip, fadeSeconds);
    // Needed because `FadeTo` keeps the time of a clip that still has weight.
    state.SetTime(0);
    return state;
}

bool ClipPlayer::IsPlaying(const ClipPtr& clip) const {
    const ClipState* state = Current();
    // A time exactly at the end still counts as playing, since `Announce` reports the end only
    // once it is passed.
    return state && state->Clip() == clip && (clip->IsLooping() || state->Time() <= clip->Length());
}

void ClipPlayer::OnEnable() {
    if (_autoPlay) {
        Restart(_autoPlay);
    }
}
