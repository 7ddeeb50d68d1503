#pragma once

#include "engine/tween/Tween.h"
#include "minigame/results/ResultPanel.h"

#include <array>

class Button;
class Label;

namespace MiniGame {

class CoinEffect;

/// Pays a win's reward as it opens and offers more for a video: a fixed triple, and a lucky bar whose cursor picks
/// the multiplier. It leads on to the next game, or by no-thanks to the skin offer.
class PanelWin final : public ResultPanel {
public:
    /// The cursor starts this far left of its parent's origin, in canvas units.
    static constexpr float kLuckyBarReach = 316;
    /// The multiplier is 2 at the ends, and rises by one at each of these distances from the middle.
    static constexpr std::array kLuckyBandEdges{270.0f, 164.0f, 60.0f};

    struct Setup {
        Ref<Label> coinRewardTxt, coinRewardX3Txt;
        Ref<Button> btX3Reward;
        /// Wiggles while the triple is on offer.
        Ref<Entity> x3Icon;
        Ref<Entity> btnContinue;
        /// Takes the lucky bar's bonus.
        Ref<Button> btnGet;
        /// The rewards, and the skin offer that replaces them.
        Ref<Entity> content1Obj, content2Obj;
        Ref<CoinEffect> coinEffect;
        Ref<Entity> coinBoardIcon;
        /// The cursor, and a sibling that marks the far end of its way.
        Ref<Entity> dotBar, pointEndArrow;
    };
    explicit PanelWin(const Setup& setup) : _setup(setup) {}

    /// For a cursor at that local x.
    static int LuckyMultiplier(float x);

    using UIPanelBase::Show;
    void Show(Action callback = {}) override;

    void OnClickX3Reward();
    void OnClickedBtnGetBarLucky();
    void OnClickContinue();
    void OnClickedBtnNothanksGetLuckyBar();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine IE_PayReward();
    void StartLuckyBar();
    /// Shows the bonus under the cursor, and answers its multiplier.
    int CheckCoinClaim();
    void OfferX3(bool offered);
    void PayLuckyBonus();
    void OnNextActionPressNoThanks();

    Setup _setup;
    int _coinReward = 0;
};

}
