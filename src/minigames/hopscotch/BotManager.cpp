/*
 * Moves the bots along the bridge in passes over a fixed turn order. Each pass notes which steps
 * are taken, then lets every bot whose next step is free jump, updating the notes as it goes.
 */
#include "minigames/hopscotch/BotManager.h"

#include "foundation/core/MiniGameEventManager.h"
#include "minigame/round/GamePlayManager.h"
#include "query/L.h"

#include <set>

namespace MiniGame::Hopscotch {
namespace {

constexpr float kTurnTime = 0.5f;
constexpr float kPauseAfterPass = 3;
constexpr float kGameOverPoll = 1;

}

void BotManager::OnEnable() {
    Listen(MiniGame::EventManager::OnGameStart, [this] { StartRoutine(IE_TakeTurns()); });
}

Routine BotManager::IE_TakeTurns() {
    while (Mora::Linq::L::Count(_bots, [](Ref<BotBehavior> bot) { return bot->IsAlive; }) > 0) {
        // The routine idles through a game over instead of ending, so the turns go on after a
        // revive.
        while (RunningGame()->IsGameOver()) {
            co_await Seconds(kGameOverPoll);
        }
        co_await IE_Pass();
        co_await Seconds(kPauseAfterPass);
    }
}

Routine BotManager::IE_Pass() {
    // A finished bot keeps the step it left the bridge from, so it holds no step: the bots behind it would never
    // finish.
    std::set<int> occupied;
    for (const Ref<BotBehavior> bot : _bots) {
        if (bot->IsAlive && !bot->IsSafe()) {
            occupied.insert(bot->CurrentStep());
        }
    }
    for (const Ref<BotBehavior> bot : _bots) {
        if (!bot->IsAlive) {
            continue;
        }
        const int step = bot->CurrentStep();
        if (!bot->IsSafe() && !bot->IsJumping() && !occupied.contains(step + 1)) {
            bot->DoJump();
            // The count of a jumping bot rises only on landing, so the set is moved on by hand.
            // When a bot goes from 2 to 3, a later one on 1 may take 2 in the same pass.
            occupied.erase(step);
            occupied.insert(step + 1);
        }
        co_await Seconds(kTurnTime);
    }
}

}
