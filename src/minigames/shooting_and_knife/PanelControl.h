#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "foundation/ui/UIPanelBase.h"

namespace MiniGame::ShootingAndKnife {

class UIWeapon;

/// First the choice of a weapon, then the view of the fight with its count of enemies.
class PanelControl final : public UIPanelBase {
public:
    struct Setup {
        /// Both by weapon index.
        std::vector<Ref<UIWeapon>> uiWeapons;
        std::vector<Sprite> spritesWeapon;
        /// The choice, and the fight.
        Ref<Entity> step1, step2;
        Ref<Label> textEnemy;
    };
    explicit PanelControl(Setup setup) : _setup(std::move(setup)) {}

    void SetCountEnemy(int c);
    void HidePanelChooseWeapon() const;

private:
    void OnStart() override;
    void ShowCount() const;

    Setup _setup;
    int _countEnemyDie = 0;
    int _sumEnemy = 0;
};

}
