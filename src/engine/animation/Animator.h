#pragma once

#include "engine/animation/ClipMixer.h"

/// A state machine over clips. It restarts at its entry state whenever it is enabled, and takes at most one
/// transition a frame. Naming a state that it lacks throws `std::invalid_argument`.
///
///     root.Add<Animator>({.states = {{"Show", show}, {"Hide", hide}},
///                         .transitions = {{.to = "Hide", .trigger = "Hide"}},
///                         .timeBase = TimeBase::Real});
class Animator final : public ClipMixer {
public:
    struct State {
        std::string name;
        ClipPtr clip;
    };
    /// Taken when all the conditions that it names hold. The first in the list wins.
    struct Transition {
        /// Empty: from any other state.
        std::string from;
        std::string to;
        /// Used up by the transition.
        std::string trigger;
        /// The names of a bool that must be true, and of one that must be false.
        std::string when, unless;
        /// Only once the clip has played through.
        bool atEnd = false;
        float fadeSeconds = 0;
    };
    struct Setup {
        /// The first is the entry state.
        std::vector<State> states;
        std::vector<Transition> transitions;
        TimeBase timeBase = TimeBase::Game;
        float speed = 1;
    };
    explicit Animator(Setup setup);

    /// A trigger stays set until a transition uses it or it is reset. One that no transition names does nothing.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// Enters `state` at the start of its clip; the state that it is in already just goes on.
    void Play(std::string_view state, float fadeSeconds = 0);

    /// During a transition, both speak of the state being entered.
    const std::string& CurrentState() const { return _states[_state].name; }
    /// 1 at the end of the clip, and counting on.
    float NormalizedTime() const;
    bool IsInTransition() const { return IsFading(); }

    void Advance(float seconds) override;

private:
    void OnEnable() override;
    std::size_t IndexOf(std::string_view state) const;
    bool IsDue(const Transition& transition) const;
    void Enter(std::size_t state, float fadeSeconds);

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    /// Triggers and bools.
    std::vector<std::pair<std::string, bool>> _parameters;
    std::size_t _state = 0;
};
