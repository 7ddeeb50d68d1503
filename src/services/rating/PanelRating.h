#pragma once

#include "engine/render/Sprite.h"
#include "services/rating/RatingPrompts.h"

#include <array>

class Button;

/// A rating dialog that any screen may open, with stored flags of its own. Its stars fill one by one, on game time.
class PanelRating final : public Component {
public:
    struct Setup {
        bool isForceRateWhenSelect5Star = true;
        /// The star step and the feedback step.
        Ref<Entity> step1, step2;
        /// Each has an `Image` on its entity.
        std::array<Ref<Button>, RatingPrompts::kStarCount> btnArray;
        Sprite goldStar, silverStar;
        Ref<Button> btnRate, btnLater, btnNever, btnNoThanks, btnGiveFeedback;
    };
    explicit PanelRating(Setup setup) : _setup(std::move(setup)) {}

    static bool IsRated();
    static bool IsCallShowRate();

    /// Counts a finished game, and opens after the one that `level_show_rate` names.
    void Show();
    /// Both answer whether the player may be asked, and with `isShowImmediate` then call `Show`.
    bool ShowIfSatisfiedCondition(int level, bool isShowImmediate);
    bool ShowIfSatisfiedCondition(bool isShowImmediate);
    void Hide();

    /// Both take a star's index, from 0.
    void OnChooseStar(int star);
    void RateForUs(int rateCount);

private:
    void OnCreate() override;
    Routine IE_FillStars(int star);
    Routine IE_Rate(int rateCount);
    void RateAndRemember();
    void Decline();
    void ClearStars();

    Setup _setup;
    int _rateCount = 0;
    RoutineHandle _filling;
    EStatusAds _statusAds = EStatusAds::Banner;
};
