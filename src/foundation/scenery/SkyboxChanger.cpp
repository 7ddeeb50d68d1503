/*
 * Adds a sky component to its entity if one was configured.
 */
#include "foundation/scenery/SkyboxChanger.h"

#include "engine/scene/Entity.h"

void SkyboxChanger::OnStart() {
    if (_newSkyboxMaterial) {
        GetEntity().Add<Sky>(*_newSkyboxMaterial);
    }
}
