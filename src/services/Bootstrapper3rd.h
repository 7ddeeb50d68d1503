#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

/// The start-up hook of the outside services.
namespace Bootstrapper3rd {

/// Creates the services object, for the whole run. Once, before the first scene and after the platform is installed.
inline void Execute(const Template<>& services) {
    Instantiate(services, Scenes::Active()).KeepAcrossScenes();
}

}
