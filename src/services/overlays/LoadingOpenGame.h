#pragma once

#include "services/overlays/LoadingBar.h"

/// The bar of the first-launch screen. It fills on game time with two random changes of pace, starts the attribution
/// on its way and asks for the home scene when it is full. It stands still under the no-connection overlay.
class LoadingOpenGame final : public Component {
public:
    struct Setup {
        LoadingBar bar;
        /// Of the whole bar, a second.
        float fillSpeed = 0.2f;
    };
    explicit LoadingOpenGame(const Setup& setup) : _bar(setup.bar), _fillSpeed(setup.fillSpeed) {}

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    LoadingBar _bar;
    float _fillSpeed;
    bool _stage1Complete = false, _stage2Complete = false;
    float _stage1CheckPoint = 0, _stage2CheckPoint = 0;
};
