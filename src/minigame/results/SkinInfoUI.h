#pragma once

#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"

class Button;
class CanvasGroup;
class Image;
class Label;
class SkinInfo;

namespace MiniGame {

/// One card of the skin offer: a skin for coins, or one that is unlocked step by step.
class SkinInfoUI final : public Component {
public:
    /// Progress, in percent, counts as complete from here.
    static constexpr float kFullProgress = 99;

    struct Setup {
        Ref<Image> preview;
        Ref<Button> btPurchase, btUnlock;
        /// The ways out, which a progress card fades in once its animation has ended. A purchase card may have none.
        Ref<CanvasGroup> btnHome, btnNothanks;
        Ref<Label> priceTxt, skinNameTxt, progressTxt;
        /// A cover over the preview that shrinks as the progress grows.
        Ref<Image> fillProgress;
        /// Optional; shown at full progress.
        Ref<Entity> panelUnlockedBuySkin;
    };
    explicit SkinInfoUI(const Setup& setup) : _setup(setup) {}

    /// Setting up a progress card (`isUnlockSkin`) adds a step to the stored progress.
    void SetupUI(const SkinInfo& skinInfo, bool isUnlockSkin);
    /// In the skin display.
    static void Show(const SkinInfo& skinInfo);

    void OnClickBuy();
    void OnClickGet();

private:
    void OnDisable() override { _filling.Kill(); }

    void AddProgressUnlockSkin();
    void OnProgressShown(bool full);
    void ShowWaysOut(bool shown);
    void OnVideoWatched();
    void UnlockSkin();

    Setup _setup;
    const SkinInfo* _skinInfo = nullptr;
    Tween _filling;
};

}
