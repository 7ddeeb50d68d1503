#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

namespace Home {

/// Tells how much of a price the player has, and offers a game to earn the rest.
class PopupNoMoney final : public Component {
public:
    /// Called when a popup becomes active, and inactive.
    static inline Action OnPopupNoMoney, OffPopupNoMoney;

    struct Setup {
        /// Filled by the share that is missing.
        Ref<Image> coinFill;
        Ref<Label> coinFillTmp;
        Ref<Entity> native;
    };
    explicit PopupNoMoney(const Setup& setup) : _setup(setup) {}

    /// `skinPrice` is above 0.
    void Show(int skinPrice);
    void SetUI();
    void OnClickPlay();
    void OnClickClose();

private:
    void OnEnable() override { OnPopupNoMoney(); }
    void OnDisable() override { OffPopupNoMoney(); }

    Setup _setup;
};

}
