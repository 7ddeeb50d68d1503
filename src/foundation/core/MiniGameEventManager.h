#pragma once

#include "engine/core/Signal.h"

namespace MiniGame {

class PlayerBase;

/// The signals of the running round.
struct EventManager {
    /// The seconds left on the clock.
    static inline Signal<float> OnUpdateTimeRemain;
    static inline Signal<> OnGameWin;
    static inline Signal<> OnGameLose;
    /// The sender asks for a pause (true) or withdraws its request (false).
    static inline Signal<Ref<const Object>, bool> OnGamePause;
    static inline Signal<> OnGameStart;
    static inline Signal<PlayerBase&> OnPlayerEliminate;
    /// The round has ended, won or lost.
    static inline Signal<> OnGameOver;
    /// A player or bot has reached safety.
    static inline Signal<PlayerBase&> OnPlayerFinishChallenge;
    /// The human player was brought back after a loss.
    static inline Signal<> OnPlayerRevive;
};

}
