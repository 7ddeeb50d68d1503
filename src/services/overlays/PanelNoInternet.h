#pragma once

#include "services/ads/Advertising.h"

class Button;

/// The no-connection overlay. While the remote switch `offline_play_on_off` is on it shows itself when the network
/// goes, pausing a running round and hiding the banners, and puts both back when the network returns.
class PanelNoInternet final : public Component {
public:
    struct Setup {
        /// The overlay: a child of this component's entity, which itself stays active.
        Ref<Entity> content;
        Ref<Button> btnOk;
    };
    explicit PanelNoInternet(const Setup& setup) : _content(setup.content), _btnOk(setup.btnOk) {}

    bool IsShow() const { return _isShow; }
    void OnShow();
    void OnHide();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnBtnOkClicked();

    Ref<Entity> _content;
    Ref<Button> _btnOk;
    bool _isShow = false;
    EStatusAds _statusAds = EStatusAds::Banner;
};
