/*
 * Steers an enemy over the navigation mesh. Until it is roused it alternates walks to random
 * points with rests, and afterwards it closes in on its first target until that is in attack
 * range. A playing attack overrides both. The agent supplies only the path and the velocity, while
 * the facing is set by hand.
 */
#include "minigames/shooting_and_knife/BotMoveController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "minigames/shooting_and_knife/BotActionController.h"
#include "minigames/shooting_and_knife/BotController.h"

namespace MiniGame::ShootingAndKnife {

namespace {

constexpr float kShortestRest = 2, kLongestRest = 5;
constexpr float kSampleDistance = 2;
constexpr float kArrivalDistance = 0.3f;
// Compared with a squared length, so it stands for a speed of 0.1.
constexpr float kLeastSpeedSquared = 0.01f;
constexpr float kTurnRate = 10;

}

void BotMoveController::InitInfo(BotController& bot) {
    _botController = bot;
    _centerPoint = bot.Position();
    SetRandomMoveInterval();
    // TurnTowards writes the rotation, and the agent would otherwise write it too.
    _nav->SetUpdateRotation(false);
    bot.AnimIdle();
}

void BotMoveController::OnFrame() {
    if (!_botController->IsFighting()) {
        _fxRun.Set(false);
        return;
    }
    if (_botController->isAttack) {
        // Halts in the first frame of an attack only. The flag falls again in the first frame
        // without one, so the next attack halts anew.
        if (!std::exchange(_isChangeFollow, true)) {
            Halt();
        }
        return;
    }
    _isChangeFollow = false;
    _timer += Time::Delta();
    if (_botController->IsFollowPlayer()) {
        FollowTarget();
    } else {
        Wander();
    }
}

void BotMoveController::MoveToRandomPoint() {
    SetRunning(true);
    _isMoving = true;
    // Measured from the starting point and not from where it stands, so the walks do not drift
    // away.
    const Vec3 wish = _centerPoint + Flat(Random::InsideUnitSphere()) * _wanderRange;
    // With no mesh near the wish the old destination stands, and an enemy already there goes
    // straight into another rest.
    if (const std::optional<Vec3> point = NavMesh::SamplePosition(wish, kSampleDistance)) {
        _nav->SetDestination(*point);
    }
}

void BotMoveController::Wander() {
    // While a path is pending the remaining distance does not yet belong to the new walk, which
    // could otherwise end as soon as it is ordered.
    if (!_nav->IsPathPending() && _nav->RemainingDistance() <= kArrivalDistance) {
        if (_isMoving) {
            _isMoving = false;
            SetRunning(false);
            // The timer runs during the walk as well, so it restarts here to measure the rest
            // alone.
            _timer = 0;
            SetRandomMoveInterval();
            _isWaiting = true;
        } else if (_isWaiting && _timer >= _moveInterval) {
            _isWaiting = false;
            MoveToRandomPoint();
        }
    }
    if (LengthSquared(_nav->Velocity()) > kLeastSpeedSquared) {
        TurnTowards(_nav->Velocity());
    }
}

void BotMoveController::FollowTarget() {
    const BotActionController& action = _botController->BotActionController();
    // Needs SetTarget to have run with at least one target, since `at` throws on an empty list.
    const Entity& target = action.Targets().at(0)->GetEntity();
    const bool outOfRange = !action.IsInAttackRange(target);
    if (outOfRange) {
        _nav->SetDestination(target.Position());
    } else {
        Halt();
    }
    SetRunning(outOfRange);
    TurnTowards(target.Position() - GetEntity().Position());
}

void BotMoveController::SetRandomMoveInterval() {
    _moveInterval = Random::Range(kShortestRest, kLongestRest);
}

void BotMoveController::SetRunning(bool running) {
    _fxRun.Set(running);
    if (running) {
        _botController->AnimRun();
    } else {
        _botController->AnimIdle();
    }
}

void BotMoveController::Halt() const {
    _nav->ResetPath();
    _nav->SetVelocity({});
}

void BotMoveController::TurnTowards(Vec3 direction) const {
    // Covers a share of the remaining angle, so the turn eases out: at 0.02 seconds a frame it is
    // a fifth.
    GetEntity().SetRotation(Slerp(GetEntity().Rotation(), LookRotation(Flat(direction)), kTurnRate * Time::Delta()));
}

}
