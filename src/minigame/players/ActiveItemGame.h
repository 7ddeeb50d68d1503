#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame {

/// The weapons that an arena character can hold, by weapon index.
class ActiveItemGame final : public Component {
public:
    struct Setup {
        std::vector<Ref<Entity>> arrayGun, arrayThrow;
    };
    explicit ActiveItemGame(Setup setup) : _items(std::move(setup)) {}

    /// Shows one weapon and hides the others of its kind.
    void ShowWeapon(int index, bool isModeShooting) const {
        const auto& weapons = isModeShooting ? _items.arrayGun : _items.arrayThrow;
        for (const Ref<Entity>& weapon : weapons) {
            weapon->SetActive(false);
        }
        weapons.at(static_cast<std::size_t>(index))->SetActive(true);
    }

private:
    Setup _items;
};

}
