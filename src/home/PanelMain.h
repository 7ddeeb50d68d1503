#pragma once

#include "foundation/ui/UIPanelBase.h"

namespace Home {

class ChallengeUI;

/// The main screen: quick play, and the ways to the game list, the shop and the settings.
class PanelMain final : public UIPanelBase {
public:
    /// Refreshes the shop's dot on the main panel that was enabled last.
    static inline Action OnCheckNoti;

    struct Setup {
        /// Parts of the screen that the panel never switches.
        Ref<Entity> chickenPos, native, btnShop, btnShopPos;
        Ref<Entity> iconNotiShop;
        /// All that gives way to the reel.
        Ref<Entity> mainContent;
        Ref<ChallengeUI> challengeUI;
    };
    explicit PanelMain(const Setup& setup) : _setup(setup) {}

    void OnClickQuickPlay();
    void OnClickOpenGameSelect();
    void OnClickOpenSetting();
    void OnClickOpenShop();

    /// Draws a game and reveals it.
    void QuickPlay();
    /// Shows the dot exactly when some skin is locked and affordable.
    void CheckNotiShop();

private:
    void OnEnable() override;
    void OnShopShown();

    Setup _setup;
};

}
