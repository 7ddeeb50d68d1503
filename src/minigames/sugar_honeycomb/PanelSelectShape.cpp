/*
 * Fills the cards from the shape table and, after a pick, slides them apart and fades the panel
 * before hiding it. Touches stay blocked from HideItemsAndPanel until OnDisable, and
 * _isBlockingTouches records that the block is this panel's own.
 */
#include "minigames/sugar_honeycomb/PanelSelectShape.h"

#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/core/GlobalEventManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/sugar_honeycomb/ItemShapeUI.h"
#include "minigames/sugar_honeycomb/SugarHoneycombController.h"

namespace MiniGame::SugarHoneycomb {

namespace {

constexpr float kSlideSeconds = 1;
constexpr float kFadeDelay = 0.3f, kFadeSeconds = 0.5f;

}

PanelSelectShape::PanelSelectShape(Setup setup)
    : _items(std::move(setup.items)), _scroll(setup.scroll), _canvasGroup(setup.canvasGroup) {}

void PanelSelectShape::OnStart() {
    const std::vector<HoneycombData>& shapes = RunningGame<SugarHoneycombController>()->ShapeInfoSO().Datas();
    // The shorter list sets the end: with 6 cards and 4 shapes, the last two cards are never set
    // up and ignore clicks.
    for (std::size_t i = 0; i < std::min(_items.size(), shapes.size()); ++i) {
        _items[i]->SetupUI(shapes[i]);
    }
}

// Here and not after the hiding, so that touches also come back when the round is removed meanwhile.
void PanelSelectShape::OnDisable() {
    // Lifts the block only if this panel set it, and only once.
    if (std::exchange(_isBlockingTouches, false)) {
        Global::EventManager::BlockUIRaycast(false);
    }
}

void PanelSelectShape::HideItemsAndPanel() {
    _isBlockingTouches = true;
    Global::EventManager::BlockUIRaycast(true);
    // An active layout could put the cards back in their cells while the tweens move them.
    _scroll->Content().Get<GridLayout>().SetEnabled(false);
    StartRoutine(IE_Hide());
}

Routine PanelSelectShape::IE_Hide() {
    // Half the screen's width, converted from pixels by the canvas scale: 1080 pixels at a factor
    // of 1.5 give 540 / 1.5 = 360.
    const float slide = std::floor(Screen::Size().x / 2) / GetEntity().FindInParents<Canvas>()->ScaleFactor();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Entity& card = _items[i]->GetEntity();
        Tween::MoveX(card, card.Position().x + (i % 2 == 0 ? -slide : slide), kSlideSeconds);
    }
    co_await Seconds(kFadeDelay);
    _canvasGroup->FadeTo(0, kFadeSeconds);
    // Waits out the rest of the slide, 1 - 0.3 = 0.7 s. The fade is over before that, at 0.3 + 0.5
    // = 0.8 s from the start.
    co_await Seconds(kSlideSeconds - kFadeDelay);
    Hide();
}

}
