/*
 * Adds acting to the round: the rival reacts to the human's win, loss or revive, and the human
 * leaps at each throw. The throw is not announced by an event but noticed from which tiles are
 * active.
 */
#include "content/games/ddakji/Acting.h"

#include "engine/tween/Tween.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame::DdakjiOnePaper {

namespace {

constexpr float kLeapHeight = 0.7f, kLeapTime = 0.45f, kLeapFade = 0.05f;

}

void Acting::OnEnable() {
    const auto rivalPlays = [this](CharacterAnimState state) {
        return [this, state] { _setup.rival->Anim().TransitionCharacterState(state); };
    };
    Listen(EventManager::OnGameWin, rivalPlays(CharacterAnimState::FALL));
    Listen(EventManager::OnGameLose, rivalPlays(CharacterAnimState::DANCE));
    Listen(EventManager::OnPlayerRevive, rivalPlays(CharacterAnimState::IDLE));
}

void Acting::OnLateFrame() {
    const bool thrown = std::ranges::any_of(_setup.thrownTiles, [](Ref<Entity> tile) { return tile->IsActive(); });
    // The held tile is still active only on the first frame of a throw, as it is hidden just
    // below, so the leap starts once.
    if (thrown && _setup.heldTile->IsActive()) {
        StartRoutine(IE_Leap());
    }
    _setup.heldTile->SetActive(!thrown && !RunningGame()->IsGameOver());
}

Routine Acting::IE_Leap() const {
    CharacterAnimController& model = _setup.human->Anim();
    model.TransitionCharacterState(CharacterAnimState::JUMP_NO_DELAY, kLeapFade);
    // Jumps to its own position, so the model goes straight up and lands where it stood.
    Tween::Jump(model.GetEntity(), model.GetEntity().Position(), kLeapHeight, 1, kLeapTime);
    co_await Seconds(kLeapTime);
    // The round may end during the leap, and idling would then replace the final pose.
    if (!RunningGame()->IsGameOver()) {
        model.TransitionCharacterState(CharacterAnimState::IDLE);
    }
}

}
