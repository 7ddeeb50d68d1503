/*
 * Makes the group transparent at each activation, then fades it to full over one second, so a
 * repeated showing starts afresh.
 */
#include "minigames/tug_of_war/PanelTutorial.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace MiniGame::TugOfWar {
namespace {

constexpr float kFadeTime = 1;

}

void PanelTutorial::OnCreate() {
    _group = GetEntity().Get<CanvasGroup>();
}

void PanelTutorial::OnEnable() {
    _group->SetAlpha(0);
    Tween::To(_group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, kFadeTime).OnRealTime();
}

}
