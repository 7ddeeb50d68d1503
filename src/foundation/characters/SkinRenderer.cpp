/*
 * Swaps the model on show: destroys the previous instance, if there is one, then instantiates the
 * new skin and starts its animation.
 */
#include "foundation/characters/SkinRenderer.h"

#include "foundation/characters/CharacterAnimController.h"

void SkinRenderer::ShowSkin(const Template<CharacterAnimController>& skin, CharacterAnimState animState) {
    if (_skinInstance) {
        _skinInstance->GetEntity().Destroy();
    }
    _skinInstance = Instantiate(skin, GetEntity(), {.euler = {0, 180, 0}, .scale = Vec3{kModelScale}});
    _skinInstance->TransitionCharacterState(animState);
}
