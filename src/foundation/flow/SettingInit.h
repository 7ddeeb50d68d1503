#pragma once

#include "engine/scene/Component.h"
#include "foundation/flow/SceneContainerSO.h"

/// Sets the frame rate, applies the stored switches, and leaves the entry scene.
class SettingInit final : public Component {
public:
    struct Setup {
        /// `LOADING` where that scene's bar will ask for the home scene, so that it is asked for only once.
        SceneEnum nextScene = SceneEnum::HOME;
    };
    explicit SettingInit(const Setup& setup) : _nextScene(setup.nextScene) {}

private:
    void OnCreate() override;
    void OnStart() override;

    SceneEnum _nextScene;
};
