#pragma once

#include "engine/scene/Template.h"
#include "foundation/characters/CharacterAnimState.h"

class CharacterAnimController;

/// Shows one skin's model, under its own entity, for the unlock screens.
class SkinRenderer final : public Component {
public:
    static constexpr float kModelScale = 25;

    /// Replaces the model shown so far. The new one is turned to face -z.
    void ShowSkin(const Template<CharacterAnimController>& skin,
                  CharacterAnimState animState = CharacterAnimState::DANCE);

private:
    Ref<CharacterAnimController> _skinInstance;
};
