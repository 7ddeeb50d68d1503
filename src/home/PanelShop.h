#pragma once

#include "engine/scene/Template.h"
#include "foundation/ui/UIPanelBase.h"

#include <vector>

class Label;
class SnapList;

namespace Home {

class SkinItemUI;

/// The skin shop. Its buttons act on the skin in the centre of the list, whose tiles are made when it is first active.
class PanelShop final : public UIPanelBase {
public:
    struct Setup {
        Ref<SnapList> scrollSnap;
        /// A tile's first child is all that shows of it.
        Template<SkinItemUI> skinItemPrefab;
        /// Tiles that are in the list already.
        std::vector<Ref<SkinItemUI>> listItem;
        Ref<Entity> buttonsPurchase, buttonEquip, buttonEquiped, buttonBuy, buttonBuyGray;
        std::vector<Ref<Label>> allPriceTmp;
        Ref<Entity> buttonNextItem, buttonPrevItem;
        /// The shop never switches it.
        Ref<Entity> iconAds;
        /// How far from the centre a tile has shrunk to its side size, in canvas units.
        float sideItemDis = 520;
    };
    explicit PanelShop(Setup setup) : _setup(std::move(setup)), _listItem(std::move(_setup.listItem)) {}

    /// Closes it after an interstitial.
    void OnClickClose() override;
    void OnClickBuySkin();
    void OnClickRewardUnlock();
    void OnClickEquip();
    /// The arrows' sound and buzz; the list moves itself.
    void OnClickSwitchSkin();

    SkinItemUI& CenteredItem() const;
    /// From its close until it is next opened.
    bool IsClosing() const { return _isClosing; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPanelCentered(int current, int prev);
    void OnTransitionEffect(Entity& item, float centerDistance);

    void UpdateUI(int index);
    void EquipCurrentSkin(bool isDelay);
    void PresentNewSkin();
    void Close();

    Setup _setup;
    std::vector<Ref<SkinItemUI>> _listItem;
    Ref<SkinItemUI> _equipedSkin;
    bool _isClosing = false;
};

}
