/*
 * Drives a round through its states. `OnStart` sets the clock, `StartGame` lets it run, and
 * `OnFrame` counts down and hands each frame to the game's rules or to `Timeup`. `GameWin` and
 * `GameLose` close the round, call the overridable hooks, and then raise the events and report the
 * result; `RevivePlayer` opens it again. Pausing is separate: it keeps a list of senders, and the
 * round resumes when that list is empty.
 */
#include "minigame/round/MiniGameController.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "foundation/core/GlobalEventManager.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIManager.h"
#include "minigame/panels/PanelNavigate.h"
#include "minigame/panels/PanelRevive.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/results/PanelLose.h"
#include "minigame/results/PanelWin.h"
#include "services/analytics/AnalyticsManager.h"

namespace MiniGame {
namespace {

const char* GetLoseReason(LoseReason reason) {
    return reason == LoseReason::Fail ? "fail" : "timeout";
}

}

MiniGameController::MiniGameController(Setup setup)
    : _player(setup.player), _playersAlive(std::move(setup.playersAlive)), _gameTime(setup.gameTime),
      _limitTime(setup.limitTime), _updateTimePerSecond(setup.updateTimePerSecond), _autoStart(setup.autoStart) {}

void MiniGameController::OnEnable() {
    Listen(EventManager::OnGamePause, &MiniGameController::OnGamePause);
}

void MiniGameController::OnStart() {
    // Remembers the configured length, to which `ResetTime` returns.
    _defaultGameTime = _gameTime;
    ResetTime();
    if (_autoStart) {
        StartGame();
    }
    // A pause can arrive before this step, since listening begins in `OnEnable`; setting 1
    // regardless would let time run under it.
    Time::SetScale(_gamePaused ? 0 : 1);
    AnalyticsManager::Instance->LogLevelStartNoParamEvent();
    UIManager::Instance->Get<PanelNavigate>().HideBtNextGame();
}

void MiniGameController::OnDestroy() {
    // A round can be destroyed while paused, and would otherwise leave the time scale at 0.
    Time::SetScale(1);
    ReportQuit();
}

void MiniGameController::ReportQuit() {
    // The order of the tests matters: a finished round leaves `_quitReported` untouched, so it can
    // still report a quit if it is revived and then abandoned.
    if (!_isGameOver && !std::exchange(_quitReported, true)) {
        AnalyticsManager::Instance->LogLevelEndEvent(false, "quit");
    }
}

bool MiniGameController::IsAudible(const PlayerBase& character) const {
    return !_isGameOver || character.IsHuman();
}

void MiniGameController::StartGame() {
    if (std::exchange(_isGameStart, true)) {
        return;
    }
    SoundManager::PlayAudio(SoundType::SFX_Game_Start);
    EventManager::OnGameStart();
}

void MiniGameController::OnFrame() {
    if (!_limitTime || _isGameOver || _gamePaused || !_isGameStart) {
        return;
    }
    _gameTime -= Time::Delta();
    // Announced before the clock is judged, so listeners hear of 0 before the round is lost.
    AnnounceTime();
    if (_gameTime <= 0) {
        Timeup();
    } else {
        OnUpdate();
    }
}

void MiniGameController::AnnounceTime() {
    const float left = std::max(_gameTime, 0.0f);
    if (!_updateTimePerSecond) {
        // Rounded to hundredths: 12.346 is announced as 12.35.
        EventManager::OnUpdateTimeRemain(static_cast<float>(std::nearbyint(left * 100.0) / 100));
    } else if (_gameTime <= static_cast<float>(_roundTime - 1)) {
        _roundTime = RoundToInt(left);
        EventManager::OnUpdateTimeRemain(static_cast<float>(_roundTime));
    }
}

void MiniGameController::ResetTime() {
    _gameTime = _defaultGameTime;
    _roundTime = static_cast<int>(_gameTime);
    EventManager::OnUpdateTimeRemain(static_cast<float>(_roundTime));
}

void MiniGameController::Timeup() {
    GameLose(LoseReason::TimeOut);
}

void MiniGameController::GameWin() {
    // The flag is set before the hooks run, so a win or loss that they trigger in turn is ignored.
    if (std::exchange(_isGameOver, true)) {
        return;
    }
    _isGameWon = true;
    OnGameWin();
    OnGameOver();
    EventManager::OnGameWin();
    SoundManager::PlayAudio(SoundType::SFX_Game_Win);
    AnalyticsManager::Instance->LogLevelEndEvent(true, "");
}

void MiniGameController::GameLose(LoseReason reason, float delayShowLose) {
    if (std::exchange(_isGameOver, true)) {
        return;
    }
    _isGameWon = false;
    OnGameLose(delayShowLose);
    OnGameOver();
    EventManager::OnGameLose();
    AnalyticsManager::Instance->LogLevelEndEvent(false, GetLoseReason(reason));
}

template <class Panel>
void MiniGameController::ShowResult(float delay) {
    Global::EventManager::BlockUIRaycast(true);
    // The scene owns the delay, so that touches come back even if this round is replaced meanwhile.
    Tween::After(Scenes::Active(), delay, [round = Ref(this)] {
        // Empty once the round is destroyed, so no panel opens for a round that has been replaced.
        if (round) {
            UIManager::Instance->Show<Panel>();
        }
        Global::EventManager::BlockUIRaycast(false);
    });
}

void MiniGameController::OnGameWin() {
    ShowResult<PanelWin>(kResultDelay);
}

void MiniGameController::OnGameLose(float delayShowLose) {
    ShowResult<PanelLose>(delayShowLose);
}

void MiniGameController::OnGameOver() {
    EventManager::OnGameOver();
}

void MiniGameController::RevivePlayer() {
    // Clearing the flag lets the round be won or lost anew. `_isGameStart` stays set, so
    // `StartGame` does nothing after a revival.
    if (!std::exchange(_isGameOver, false)) {
        return;
    }
    OnRevivePlayer();
    EventManager::OnPlayerRevive();
    // The loss or win has already logged an end, so the revived play counts as a new start.
    AnalyticsManager::Instance->LogLevelStartNoParamEvent();
}

void MiniGameController::OnRevivePlayer() {
    ShowReviveCountdown();
}

void MiniGameController::ShowReviveCountdown(Action onClose) {
    UIManager::Instance->Get<PanelRevive>().Show(kReviveCountdown, std::move(onClose));
}

void MiniGameController::OnGamePause(Ref<const Object> sender, bool isPause) {
    if (!isPause) {
        // Senders that have been destroyed are dropped too, since they can't release their pause
        // themselves. If two senders paused the round, the first release leaves it paused.
        std::erase_if(_pauseSenders, [sender](Ref<const Object> one) { return !one || one == sender; });
        if (_pauseSenders.empty()) {
            UnpauseGame();
        }
    } else if (std::ranges::find(_pauseSenders, sender) == _pauseSenders.end()) {
        _pauseSenders.push_back(sender);
        // Called for each new sender and not just the first, so overrides must bear repeated
        // calls.
        PauseGame();
    }
}

void MiniGameController::PauseGame() {
    _gamePaused = true;
    Time::SetScale(0);
    SoundManager::PauseAllSFX();
}

void MiniGameController::UnpauseGame() {
    _gamePaused = false;
    Time::SetScale(1);
    SoundManager::ResumeAllSFX();
}

}
