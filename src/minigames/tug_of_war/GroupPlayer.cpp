/*
 * Keeps a team's roster and turns its losses into a weaker pull and, in the end, a result.
 * `_players` stays complete, while `_tempPlayerAliveList` shrinks with each elimination and drives
 * the pull, the dance and the revive. A beaten team ends the round and sends its rope end after
 * its members. ReviveGroup must rebuild the list before OnPlayerRevive sets those members pulling
 * again.
 */
#include "minigames/tug_of_war/GroupPlayer.h"

#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/guards/ChickenPoliceManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/tug_of_war/CharacterBehavior.h"
#include "minigames/tug_of_war/TugOfWarController.h"

namespace MiniGame::TugOfWar {
namespace {

constexpr float kAbyssAcceleration = 7;

}

GroupPlayer::GroupPlayer(Setup setup)
    : _isMySide(setup.isMySide), _players(std::move(setup.players)), _tempPlayerAliveList(_players),
      _ropeConnect(setup.ropeConnect), _minCharacterRequire(setup.minCharacterRequire), _force(setup.force) {}

void GroupPlayer::OnCreate() {
    // The position is local but the rotation is the world's, and ReviveGroup restores each with
    // the matching setter.
    _ropeConnectOrg = {_ropeConnect->GetEntity().LocalPosition(), _ropeConnect->GetEntity().Rotation()};
}

void GroupPlayer::OnEnable() {
    Listen(EventManager::OnGameStart, &GroupPlayer::OnGameStart);
    Listen(EventManager::OnPlayerEliminate, &GroupPlayer::OnPlayerEliminate);
    Listen(EventManager::OnPlayerRevive, &GroupPlayer::OnPlayerRevive);
}

float GroupPlayer::PullForce() const {
    // With a force of 1 and 3 of 10 members left this is 0.3. The divisor stays the full roster
    // after a revive too.
    return _force * static_cast<float>(_tempPlayerAliveList.size()) / static_cast<float>(_players.size());
}

void GroupPlayer::OnGameStart() {
    for (const Ref<CharacterBehavior> member : _players) {
        member->StartTug();
    }
}

void GroupPlayer::OnPlayerEliminate(PlayerBase& player) {
    const Ref<MiniGameController> round = RunningGame();
    // Once the round is over the list stays frozen, so a revive without a count brings back those
    // who stood at the end.
    if (round->IsGameOver() || IsBeaten()) {
        return;
    }
    // The event covers both teams. A player of the other one matches nothing here, and the list
    // stays as it was.
    std::erase_if(_tempPlayerAliveList, [&](Ref<CharacterBehavior> member) { return member.Get() == &player; });
    if (!IsBeaten()) {
        return;
    }
    if (_isMySide) {
        round->GameLose(LoseReason::Fail);
    } else {
        round->GameWin();
    }
    PullToAbyss();
}

void GroupPlayer::Dance() {
    for (const Ref<CharacterBehavior> member : _tempPlayerAliveList) {
        member->Anim().TransitionCharacterState(CharacterAnimState::DANCE);
    }
}

void GroupPlayer::Execute() {
    SoundManager::PlayAudio(SoundType::SFX_Tug_Die);
    for (const Ref<CharacterBehavior> member : _players) {
        member->Execute();
        ChickenPoliceManager::OnShootPlayer(*member);
    }
}

void GroupPlayer::PullToAbyss() {
    StartRoutine(IE_PullToAbyss());
}

Routine GroupPlayer::IE_PullToAbyss() {
    const Entity& end = _ropeConnect->GetEntity();
    // The aim is taken once, at the start, so the rope end keeps its course even if the battle
    // point moves.
    const Vec3 aim = Normalized(RunningGame<TugOfWarController>()->Battle().Position() - end.Position());
    _ropeConnect->SetFrozenRotation(kAllAxes);
    _ropeConnect->SetFrozenPosition({.x = true});
    // The push is renewed each frame until the rope end is at height 0 or below.
    while (_ropeConnect->GetEntity().Position().y > 0) {
        _ropeConnect->AddAcceleration(aim * kAbyssAcceleration);
        co_await EndOfFrame();
    }
}

void GroupPlayer::ReviveGroup(std::optional<std::size_t> count) {
    // A rope end that got caught on its way down would otherwise be dragged off again.
    StopRoutines();
    // Without this the rope end would keep the speed of its fall after being put back.
    _ropeConnect->SetVelocity({});
    _ropeConnect->GetEntity().SetLocalPosition(_ropeConnectOrg.localPosition);
    _ropeConnect->GetEntity().SetRotation(_ropeConnectOrg.rotation);

    if (count) {
        const auto revived = static_cast<std::ptrdiff_t>(std::min(*count, _players.size()));
        // Reads from the back: of members 1 to 5, a count of 3 gives 5, 4, 3. The cap keeps a
        // small team within its bounds.
        _tempPlayerAliveList.assign(_players.rbegin(), _players.rbegin() + revived);
    }
    for (const Ref<CharacterBehavior> member : _tempPlayerAliveList) {
        member->Revive();
    }
}

void GroupPlayer::OnPlayerRevive() {
    for (const Ref<CharacterBehavior> member : _tempPlayerAliveList) {
        member->Anim().Back2Life(CharacterAnimState::IDLE);
        member->StartTug();
    }
}

}
