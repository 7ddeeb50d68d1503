#pragma once

#include "foundation/ui/UIPanelBase.h"

class SkinInfo;

/// Celebrates a newly owned skin, in the home scene and in the mini-game scene. The model is the `SkinRenderer`'s.
class PanelUnlockSkin final : public UIPanelBase {
public:
    /// For the panel's looks: the skin, once the panel is active.
    Signal<const SkinInfo&> onSkinShown;

    struct Setup {
        /// The panel never switches them.
        Ref<Entity> light, skin;
    };
    explicit PanelUnlockSkin(const Setup& setup) : _setup(setup) {}

    using UIPanelBase::Show;
    void Show(const SkinInfo& skinInfo);
    void OnClickSetting();
    /// At home it only closes; from a game it goes home.
    void OnClickClose() override;

private:
    Setup _setup;
};
