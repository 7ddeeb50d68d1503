#pragma once

#include "engine/scene/Component.h"

class CharacterAnimController;
class SkinInfo;

namespace Home {

/// A tile of the shop, with a skin's live model on it.
class SkinItemUI final : public Component {
public:
    static constexpr float kModelScale = 8200;

    struct Setup {
        /// Where the model stands.
        Ref<Entity> chickenPos;
        /// The marks.
        Ref<Entity> lock, unequip, equiped;
    };
    explicit SkinItemUI(const Setup& setup) : _setup(setup) {}

    /// Comes before all else. The entry must outlive the tile.
    void SetupUI(const ::SkinInfo& info);
    const ::SkinInfo& SkinInfo() const { return *_skinInfo; }
    CharacterAnimController& SkinInstance() const { return *_skinInstance; }

    void UpdateStatus();
    void UnlockSkin();
    /// False, and nothing changes, when the skin is owned already or the coins do not cover its price.
    bool PurchaseSkin();
    /// These two change only the marks.
    void EquipSkin() { MarkEquipped(true); }
    void UnequipSkin() { MarkEquipped(false); }

private:
    void MarkEquipped(bool isEquipped);

    Setup _setup;
    const ::SkinInfo* _skinInfo = nullptr;
    Ref<CharacterAnimController> _skinInstance;
};

}
