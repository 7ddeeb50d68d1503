/*
 * Shows how far the human is from the dead zone as the place of a knob, and picks the rope's sound
 * from it. OnStart measures the starting distance, against which OnFrame compares the current one.
 * Updates run from StartUpdate to OnGameOver, so a revived round needs StartUpdate again.
 */
#include "minigames/tug_of_war/PanelInfo.h"

#include "engine/ui/RectTransform.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame::TugOfWar {

PanelInfo::PanelInfo(const Setup& setup)
    : PanelInfoBase(setup.headsUp), _progressBG(setup.progressBG), _progressBar(setup.progressBar),
      _deadZone(setup.deadZone) {}

void PanelInfo::OnStart() {
    PanelInfoBase::OnStart();
    CenterBar();
    _player = RunningGame()->Player()->GetEntity();
    // The distance between the centers when the two touch: a radius of 0.5 and a width of 4 give
    // 2.5.
    const float reach = _player->Get<CapsuleCollider>().Radius() + _deadZone->Size().x / 2;
    _endPos = _deadZone->GetEntity().Position() - kForward * reach;
    _startDistance = Distance(_endPos, _player->Position());
}

void PanelInfo::OnEnable() {
    PanelInfoBase::OnEnable();
    Listen(EventManager::OnGameOver, &PanelInfo::OnGameOver);
    Listen(EventManager::OnGameStart, &PanelInfo::StartUpdate);
    Listen(EventManager::OnPlayerRevive, &PanelInfo::CenterBar);
}

void PanelInfo::StartUpdate() {
    _isGameRunning = true;
    SetTense(false);
}

void PanelInfo::OnFrame() {
    if (!_isGameRunning) {
        return;
    }
    // From a start of 10, a distance of 10 gives 0, 15 gives 0.25 and 0 gives -0.5, the left end.
    const float offset = (Distance(_player->Position(), _endPos) - _startDistance) / _startDistance / 2;
    _progressBar->SetAnchoredPosition({offset * _progressBG->Width(), 0});
    // Acts on a change alone, so a loop isn't restarted every frame. Exactly 0.25 is still calm.
    if (const bool isTense = std::abs(offset) > kCalmReach; isTense != _isTense) {
        SetTense(isTense);
    }
}

void PanelInfo::SetTense(bool isTense) {
    // Set before the new loop begins, as each loop's condition compares against it; the change
    // also makes the old loop's condition false.
    _isTense = isTense;
    SoundManager::PlayAudioLoop(isTense ? SoundType::SFX_Tug_Rope_Stress : SoundType::SFX_Tug_Rope_Progress,
                                {this, [this, isTense] { return _isTense == isTense; }});
}

void PanelInfo::OnGameOver() {
    _isGameRunning = false;
    SoundManager::StopAudio(SoundType::SFX_Tug_Rope_Progress);
    SoundManager::StopAudio(SoundType::SFX_Tug_Rope_Stress);
}

void PanelInfo::CenterBar() {
    _progressBar->SetAnchoredPosition({});
}

}
