/*
 * Drives the first-launch bar frame by frame through two checkpoints, each of which multiplies the
 * current speed by a random factor. Reaching the end requests the home scene, and the destruction
 * of this component tells the rest of the game that the first loading is over.
 */
#include "services/overlays/LoadingOpenGame.h"

#include "engine/core/Random.h"
#include "foundation/core/Static.h"
#include "foundation/flow/GlobalObject.h"
#include "services/analytics/AdjustManager.h"
#include "services/overlays/PanelNoInternet.h"

namespace {

struct Span {
    float min, max;

    float Draw() const { return Random::Range(min, max); }
};

constexpr Span kStage1CheckPoint{0.5f, 0.65f};
constexpr Span kStage1SpeedFactor{0.3f, 0.7f};
constexpr Span kStage2CheckPoint{0.85f, 0.9f};
constexpr Span kStage2SpeedFactor{1.5f, 2};

}

void LoadingOpenGame::OnCreate() {
    _bar.SetValue(0);
    _stage1CheckPoint = kStage1CheckPoint.Draw();
    _stage2CheckPoint = kStage2CheckPoint.Draw();
}

void LoadingOpenGame::OnFrame() {
    if (GlobalObject::Instance->PanelNoInternet()->IsShow()) {
        return;
    }
    _bar.SetValue(_bar.Value() + _fillSpeed * Time::Delta());

    // The checkpoint ranges do not overlap, so stage 1 comes first. The factors compound: a speed
    // of 0.2 with factors 0.5 and 1.6 becomes 0.1, then 0.16.
    if (!_stage1Complete && _bar.Value() >= _stage1CheckPoint) {
        _stage1Complete = true;
        _fillSpeed *= kStage1SpeedFactor.Draw();
    } else if (!_stage2Complete && _bar.Value() >= _stage2CheckPoint) {
        _stage2Complete = true;
        _fillSpeed *= kStage2SpeedFactor.Draw();
        AdjustManager::Instance->AttribuitionData();
    }

    if (_bar.Value() >= 1) {
        AdjustManager::Instance->AttribuitionData();
        GlobalObject::Instance->LoadSceneManager()->LoadSceneAsync(SceneEnum::HOME);
        // Stops further frames, so the scene is requested once.
        SetEnabled(false);
    }
}

// PanelBack2Game::Show refuses to open until this flag is set.
void LoadingOpenGame::OnDestroy() {
    *Static::FirstLoadingFinish = true;
}
