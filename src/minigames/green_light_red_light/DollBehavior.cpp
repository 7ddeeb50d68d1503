/*
 * Runs the lights as two countdowns, of which OnFrame() ticks at most one per frame, green first.
 * When one runs out, the other light starts. Each change raises a signal that the bots, the info
 * panel or the controller listen to, and a red light also asks the controller to begin punishing
 * after the grace.
 */
#include "minigames/green_light_red_light/DollBehavior.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/green_light_red_light/EventManager.h"
#include "minigames/green_light_red_light/GreenLightRedLightController.h"

namespace MiniGame::GreenLightRedLight {
namespace {

constexpr SoundType kSong = SoundType::SFX_RG_Green_Light;
constexpr float kShortestRed = 2.5f, kLongestRed = 4;

float DrawGreenTime() {
    // Gives 3 seconds with a chance of 20%, and 5 or 7 seconds with 40% each.
    const float draw = Random::Value();
    if (draw < 0.2f) {
        return 3;
    }
    return draw < 0.6f ? 5 : 7;
}

}

void DollBehavior::OnEnable() {
    Listen(MiniGame::EventManager::OnGameStart, &DollBehavior::OnGameStart);
    Listen(MiniGame::EventManager::OnGameOver, [] { SoundManager::StopAudio(kSong); });
}

void DollBehavior::OnStart() {
    _gameController = RunningGame<GreenLightRedLightController>();
}

void DollBehavior::OnGameStart() {
    _canUpdateTime = true;
    ShowGreenLight();
}

void DollBehavior::OnFrame() {
    if (_gameController->GamePaused() || !_canUpdateTime) {
        return;
    }
    if (_greenLightTime > 0) {
        _greenLightTime -= Time::Delta();
        if (_greenLightTime <= 0) {
            ShowRedLight();
        }
    } else if (_redLightTime > 0) {
        _redLightTime -= Time::Delta();
        // After the end of the round no green light follows, so both countdowns stay spent and the
        // doll rests.
        if (_redLightTime <= 0 && !_gameController->IsGameOver()) {
            ShowGreenLight();
        }
    }
}

void DollBehavior::ShowGreenLight() {
    // Also called after a revive, when some red time may be left. OnFrame() lets the green time
    // run first, and TurnRed() then overwrites the red one. The pitch below is the ratio of
    // lengths: a 10-second clip under a 5-second light plays at 2.
    _greenLightTime = DrawGreenTime();
    // Pitched so that the song ends with the light.
    const float songLength = SoundManager::Instance->GetSoundInfo(kSong)->audioClip.at(0)->Length();
    SoundManager::PlayAudioCustomPitch(kSong, songLength / _greenLightTime);
    EventManager::OnGreenLightShow(_greenLightTime);
    _anim->Play("DollBack");
}

void DollBehavior::TurnRed() {
    EventManager::OnRedLightShow();
    _redLightTime = Random::Range(kShortestRed, kLongestRed);
    _anim->Play("Doll");
}

void DollBehavior::ShowRedLight() {
    TurnRed();
    if (!_gameController->IsGameOver()) {
        SoundManager::PlayAudio(SoundType::SFX_RG_Scan);
    }
    _gameController->EnableEliminateMode(_timeDelayEliminate);
}

void DollBehavior::ForceShowRedLight() {
    SoundManager::StopAudio(kSong);
    // Without this, OnFrame() would go on counting down the green light and turn red a second
    // time.
    _greenLightTime = 0;
    TurnRed();
    SoundManager::PlayAudio(SoundType::SFX_RG_Scan);
    _gameController->EnableEliminateMode(0);
}

}
