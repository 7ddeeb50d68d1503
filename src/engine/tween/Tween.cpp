/*
 * Keeps the running tracks and plays them once a frame, while the handles given out only refer to
 * them. A new track starts in the player's list, and joining a sequence moves it into that
 * sequence, which from then on drives it. Setters write straight into the track, and killing only
 * marks it, so both work from inside a callback while the list is being walked.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/tween/TweenTrack.h"

namespace {

struct TweenPlayer final : System {
    /// A track that a sequence took over leaves a null behind.
    std::vector<std::unique_ptr<TweenTrack>> tracks;

    std::unique_ptr<TweenTrack> Release(const TweenTrack& track) {
        // Only tracks that the player still owns are found. The emptied slot stays until the end
        // of `Run`, so that the indices of a running loop hold.
        const auto found = std::ranges::find(tracks, &track, &std::unique_ptr<TweenTrack>::get);
        if (found == tracks.end()) {
            throw std::logic_error("This tween is already part of a sequence");
        }
        return std::move(*found);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) {
            return;
        }
        // A callback may make new tweens and so reallocate the vector: hence an index, and a count
        // taken beforehand, which leaves the newcomers for the next frame.
        for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
            if (TweenTrack* track = tracks[i].get()) {
                Guarded([track] { track->Advance(); });
            }
        }
        std::erase_if(tracks, [](const auto& track) { return !track || !track->IsActive(); });
    }
};

TweenPlayer& ThePlayer() {
    return System::Get<TweenPlayer>();
}

}

Tween Tween::Custom(Ref<const Object> target, float seconds, std::function<Apply()> begin) {
    return Tween(*ThePlayer().tracks.emplace_back(std::make_unique<TweenTrack>(target, seconds, std::move(begin))));
}

Tween Tween::After(Ref<const Object> owner, float seconds, std::function<void()> call) {
    return Custom(owner, seconds, {}).OnComplete({owner, std::move(call)});
}

Tween Tween::Sequence(Ref<const Object> owner) {
    return Custom(owner, 0, {});
}

Tween Tween::Append(Tween next) const {
    if (_track && next._track) {
        // `Insert` measures the new step here, so its delay and loops must be set before it is
        // appended.
        _track->Insert(_track->_duration, ThePlayer().Release(*next._track));
    }
    return *this;
}

Tween Tween::Join(Tween beside) const {
    if (_track && beside._track) {
        // Starts with the last step, not after it. After appending 1 s and then 2 s, a joined
        // tween starts at 1, and so does another joined after it.
        _track->Insert(_track->_steps.empty() ? 0 : _track->_steps.back().start, ThePlayer().Release(*beside._track));
    }
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // The new track needs a living target, which `IsActive` vouches for.
    return IsActive() ? Append(Custom(_track->_target, seconds, {})) : *this;
}

Tween Tween::AppendCall(std::function<void()> call) const {
    return IsActive() ? Append(After(_track->_target, 0, std::move(call))) : *this;
}

template <class Field, class T>
Tween Tween::With(Field TweenTrack::*field, T value) const {
    if (_track) {
        (*_track).*field = std::move(value);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenTrack::_ease, ease);
}

Tween Tween::SetEase(Curve curve) const {
    return With(&TweenTrack::_curve, std::move(curve));
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With(&TweenTrack::_loops, count).With(&TweenTrack::_loopType, type);
}

Tween Tween::SetDelay(float seconds) const {
    return With(&TweenTrack::_delay, seconds);
}

Tween Tween::OnRealTime() const {
    return With(&TweenTrack::_base, TimeBase::Real);
}

Tween Tween::OnComplete(Action action) const {
    return With(&TweenTrack::_onComplete, std::move(action));
}

bool Tween::IsActive() const {
    return _track && _track->IsActive();
}

void Tween::Pause() const {
    With(&TweenTrack::_paused, true);
}

void Tween::Play() const {
    With(&TweenTrack::_paused, false);
}

void Tween::Kill() const {
    With(&TweenTrack::_ended, true);
}

// Goes by each track's own target, so a sequence is matched by its owner and not by what its steps
// change.
void Tween::KillAll(const Object& target) {
    for (const auto& track : ThePlayer().tracks) {
        if (track && track->BelongsTo(target)) {
            track->_ended = true;
        }
    }
}

Routine Tween::Ended() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}
