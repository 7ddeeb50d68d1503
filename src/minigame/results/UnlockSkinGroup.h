#pragma once

#include "engine/scene/Component.h"

namespace MiniGame {

class SkinInfoUI;

/// The skin offer after a win: one skin for coins, and one that comes nearer with every showing. It chooses them
/// whenever it becomes active, and keeps to its choice across launches until a skin is taken.
class UnlockSkinGroup final : public Component {
public:
    struct Setup {
        Ref<SkinInfoUI> purchaseSkin, unlockSkin;
    };
    explicit UnlockSkinGroup(const Setup& setup) : _purchaseSkin(setup.purchaseSkin), _unlockSkin(setup.unlockSkin) {}

private:
    void OnEnable() override;

    Ref<SkinInfoUI> _purchaseSkin, _unlockSkin;
};

}
