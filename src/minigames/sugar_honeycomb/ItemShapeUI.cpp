/*
 * Shows a shape's state on its card and, on a click, starts the round with that shape, at once or
 * after a rewarded video. SetupUI keeps its own copy of the entry in _honeycomb, on which the
 * click depends.
 */
#include "minigames/sugar_honeycomb/ItemShapeUI.h"

#include "engine/ui/Image.h"
#include "foundation/ui/UIHelper.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/sugar_honeycomb/PanelSelectShape.h"
#include "minigames/sugar_honeycomb/SugarHoneycombController.h"
#include "services/ads/AdsManager.h"

namespace MiniGame::SugarHoneycomb {

ItemShapeUI::ItemShapeUI(const Setup& setup)
    : _shapePreview(setup.shapePreview), _lid(setup.lid), _lidGold(setup.lidGold), _bottomUI(setup.bottomUI) {}

void ItemShapeUI::SetupUI(const HoneycombData& data) {
    _honeycomb = data;
    _shapePreview->SetSprite(data.PreviewSpr());
    const bool closed = !data.IsCompleted();
    const bool locked = !data.IsUnlocked();
    // A completed shape shows no lid at all, even if it is locked. Otherwise exactly one of the
    // two lids is active.
    _lid->SetActive(closed && !locked);
    _lidGold->SetActive(closed && locked);
    _bottomUI->SetActive(closed && locked);
}

void ItemShapeUI::OnClickItem() {
    UIHelper::SingleInteractUIWithEffect([this] {
        if (!_honeycomb) {
            return;
        }
        // Asked again at the click and not remembered from SetupUI, so an unlock saved in between
        // counts.
        if (_honeycomb->IsUnlocked()) {
            Pick();
        } else {
            AdsManager::Instance->ShowRewarded({this, [this] { Pick(); }}, "Video_HoneyComb");
        }
    });
}

void ItemShapeUI::Pick() {
    // There is a shape here, because OnClickItem returns early without one.
    RunningGame<SugarHoneycombController>()->StartGame(_honeycomb);
    MiniGameUIManager::Instance->Get<PanelSelectShape>().HideItemsAndPanel();
}

}
