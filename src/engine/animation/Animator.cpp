/*
 * Plays one clip for each state and leaves the fading between them to `ClipMixer`. `Advance` takes
 * at most one due transition, enters its state and then moves the clips. Triggers and conditions
 * are read from the same list of named flags, where a name that was never set counts as false.
 */
#include "engine/animation/Animator.h"

#include <fmt/core.h>

Animator::Animator(Setup setup)
    : ClipMixer(setup.timeBase, setup.speed), _states(std::move(setup.states)),
      _transitions(std::move(setup.transitions)) {
    if (_states.empty()) {
        throw std::invalid_argument("An animator needs an entry state");
    }
    for (const Transition& transition : _transitions) {
        // Called only for its exception: a wrong state name fails here, not when the transition
        // comes due.
        IndexOf(transition.to);
        if (!transition.from.empty()) {
            IndexOf(transition.from);
        }
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    for (auto& [known, held] : _parameters) {
        if (known == name) {
            held = value;
            return;
        }
    }
    _parameters.emplace_back(name, value);
}

bool Animator::GetBool(std::string_view name) const {
    return std::ranges::any_of(_parameters, [name](const auto& one) { return one.second && one.first == name; });
}

void Animator::Play(std::string_view state, float fadeSeconds) {
    if (state != CurrentState()) {
        Enter(IndexOf(state), fadeSeconds);
    }
}

float Animator::NormalizedTime() const {
    return CurrentClipState() ? CurrentClipState()->NormalizedTime() : 0;
}

void Animator::Advance(float seconds) {
    // The first due transition in the list wins, so their order is their priority.
    const auto due = std::ranges::find_if(_transitions, std::bind_front(&Animator::IsDue, this));
    if (due != _transitions.end()) {
        if (!due->trigger.empty()) {
            // Without this the trigger would stay set and fire again. Triggers of transitions not
            // taken are left waiting.
            ResetTrigger(due->trigger);
        }
        Enter(IndexOf(due->to), due->fadeSeconds);
    }
    ClipMixer::Advance(seconds);
}

void Animator::OnEnable() {
    Enter(0, 0);
}

std::size_t Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(_states, state, &State::name);
    if (found == _states.end()) {
        throw std::invalid_argument(fmt::format("The animator has no state {}", state));
    }
    return static_cast<std::size_t>(found - _states.begin());
}

bool Animator::IsDue(const Transition& transition) const {
    // A transition from any state is not due in its own target, or it would restart that state on
    // every call while its conditions hold.
    const bool leavesHere =
        transition.from.empty() ? transition.to != CurrentState() : transition.from == CurrentState();
    return leavesHere && (transition.trigger.empty() || GetBool(transition.trigger)) &&
           (transition.when.empty() || GetBool(transition.when)) &&
           (transition.unless.empty() || !GetBool(transition.unless)) && (!transition.atEnd || NormalizedTime() >= 1);
}

void Animator::Enter(std::size_t state, float fadeSeconds) {
    _state = state;
    // The time is set so that a state starts from its beginning, even when its clip was played
    // before.
    FadeTo(_states[state].clip, fadeSeconds).SetTime(0);
}
