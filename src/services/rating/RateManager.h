#pragma once

#include "engine/tween/Tween.h"
#include "platform/ReviewService.h"
#include "services/ads/Advertising.h"

#include <vector>

class Button;
class Canvas;
class CanvasGroup;
class RectTransform;

namespace KV::Rate {

/// The rating prompt: five stars on a sheet that slides up, on game time. Five stars start the store's review, fewer
/// lead to a feedback step. Its entity is active only while it is open.
class RateManager final : public Component {
public:
    struct Setup {
        std::vector<Ref<Entity>> starsOn;
        Ref<RectTransform> starRow;
        Ref<Entity> feedbackObj, titleObject;
        Ref<RectTransform> container;
        /// Where the stars move to in the feedback step.
        Ref<Entity> topPoint;
        Ref<Canvas> canvas;
        Ref<CanvasGroup> canvasGroup;
        /// Closes it, once it has slid in.
        Ref<Button> btnBackdrop;
        Ref<Entity> objSubmitGray, objSubmitGreen;
        float effectTime = 0.2f;
        float panelHeight = 852;
    };
    explicit RateManager(Setup setup) : _setup(std::move(setup)) {}

    /// Stored: the player has chosen a star.
    static bool IsRated();
    static void SetIsRated(bool rated);
    /// Stored: a game has been finished. Interstitials and the MREC zone wait for this.
    static bool IsCallShowRate();

    /// Counts a finished game, and opens the prompt after the one that `level_show_rate` names, if
    /// `rating_filter_on_off` is on.
    void Show();
    /// Opens the prompt, unless the switch is off or a game has been finished already.
    void ShowPopup();
    /// Slides it out, restores the banners and asks for an interstitial.
    void HidePopup();
    /// From the start of the slide in to the end of the slide out.
    bool IsOpen() const;

    /// `value` is the star's index, from 0.
    void OnStarClick(int value);
    void RateAndReview();
    /// Opens the app's page on the store's web site.
    void DirectlyOpen();

private:
    void OnCreate() override;
    void OnStart() override { PrepareReview(false); }

    void SlideIn();
    Tween Slide(float toY, float fromAlpha, float toAlpha);
    void SetClosable(bool closable);
    void OnHidden();
    void LightStars(int count);
    void ShowFeedback();
    /// With `force`, goes on to launch the review, or to the store page when there is none.
    void PrepareReview(bool force);
    void LaunchReview();

    Setup _setup;
    Tween _sequence1, _sequence2;
    bool _showFB = false;
    EStatusAds _statusAds = EStatusAds::Banner;
    std::optional<ReviewService::ReviewInfo> _playReviewInfo;
    /// Owns the answer to the request in flight, which may come after the prompt has closed.
    Lifetime _preparation;
};

}
