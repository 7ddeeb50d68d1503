#pragma once

#include "foundation/ui/UIPanelBase.h"

class Image;
class UIMove;

namespace MiniGame {

/// The bar that stands over every round: the pause button, and the skip button that slides in once the round has run
/// for a while and offers the next game for a video.
class PanelNavigate final : public UIPanelBase {
public:
    struct Setup {
        Ref<UIMove> btNextGame;
        Ref<Image> nextGameImg;
    };
    explicit PanelNavigate(const Setup& setup) : _btNextGame(setup.btNextGame), _nextGameImg(setup.nextGameImg) {}

    /// At once; it also cancels a slide that is still to come.
    void HideBtNextGame();
    void OnClickPause();
    void OnClickNextGame();

private:
    void OnEnable() override;
    void OnGameStart();
    void ShowBtNextGame();

    Ref<UIMove> _btNextGame;
    Ref<Image> _nextGameImg;
};

}
