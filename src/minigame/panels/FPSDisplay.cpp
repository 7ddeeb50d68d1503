/*
 * Averages the frame rate over spans of at least half a second: 30 frames in 0.5 seconds show 60,
 * with any fraction cut off.
 */
#include "minigame/panels/FPSDisplay.h"

#include "engine/scene/Entity.h"
#include "engine/ui/Label.h"

namespace {

constexpr float kPeriod = 0.5f;

}

void FPSDisplay::OnCreate() {
    GetEntity().KeepAcrossScenes();
}

void FPSDisplay::OnFrame() {
    ++_frameCount;
    _deltaTime += Time::Delta();
    if (_deltaTime >= kPeriod) {
        _displayTxt->SetText(std::to_string(static_cast<int>(static_cast<float>(_frameCount) / _deltaTime)));
        _frameCount = 0;
        _deltaTime = 0;
    }
}
