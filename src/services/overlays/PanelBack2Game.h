#pragma once

#include "services/overlays/LoadingBar.h"

/// The back-to-game overlay: its entity is active, and a running round paused, while its bar fills on real time.
class PanelBack2Game final : public Component {
public:
    struct Setup {
        LoadingBar bar;
        float loadingTime = 5;
    };
    explicit PanelBack2Game(const Setup& setup) : _bar(setup.bar), _loadingTime(setup.loadingTime) {}

    /// Does nothing until the first-launch bar has gone.
    void Show();

private:
    void OnEnable() override { AnnounceCover(true); }
    void OnDisable() override { AnnounceCover(false); }
    void OnFrame() override;
    void AnnounceCover(bool covered);

    LoadingBar _bar;
    float _loadingTime;
    float _loadingInterval = 0;
};
