#pragma once

#include "engine/render/Sky.h"

#include <optional>

/// From its first frame on, and for as long as its entity is active, gives the scene another sky and light.
class SkyboxChanger final : public Component {
public:
    struct Setup {
        /// Without one, the sky stays as it is.
        std::optional<Sky::Setup> newSkyboxMaterial;
    };
    explicit SkyboxChanger(const Setup& setup) : _newSkyboxMaterial(setup.newSkyboxMaterial) {}

private:
    void OnStart() override;

    std::optional<Sky::Setup> _newSkyboxMaterial;
};
