/*
 * Builds the win screen and hands its widgets to PanelWin, which holds the rules. AddWinPanel lays
 * out the first page (dancing winner, reward card, lucky bar, buttons), then the skin offer as the
 * second page, and then the coin board and the group the coins fly in. PanelWin comes last because
 * its setup takes references to those widgets, and the click handlers are subscribed after it
 * because they point at it. Layout code here takes the reach, band edges and multipliers of the
 * bar from PanelWin, so the picture follows the rules.
 */
#include "content/home/Podium.h"
#include "content/home/TopBar.h"
#include "content/round/ResultScreen.h"
#include "content/round/RoundPanels.h"
#include "content/round/SkinOffer.h"
#include "content/services/AdWidgets.h"
#include "content/ui/Rewards.h"
#include "foundation/characters/CharacterAnimController.h"
#include "foundation/data/DataManager.h"
#include "minigame/results/CoinEffect.h"
#include "minigame/results/PanelWin.h"

#include <fmt/core.h>

using Kit::ButtonStyle;
using MiniGame::PanelWin;

namespace {

constexpr Color kWall = Color::Hex(0x2FA8F5);
constexpr Vec2 kShowSize{1000, 1470};
constexpr float kDancerScale = 225, kDancerFeet = -575;
constexpr float kBarHeight = 92;
constexpr float kCoinScatter = 420;

/// Shows the player's skin dancing while it is active.
class Dancer final : public Component {
    // The model is made anew on every enable, so a skin chosen while the panel was hidden shows
    // the next time it opens.
    void OnEnable() override {
        const SkinInfo& skin = DataManager::Instance->SkinInfoSO().GetPlayerSkin();
        _model = Instantiate(skin.SkinPrefab(), GetEntity(), {.euler = {0, 180, 0}});
        _model->TransitionCharacterState(CharacterAnimState::DANCE);
    }
    // Without this, each enable would add another model beside the old one. `_model` is of use
    // only between an enable and the next disable.
    void OnDisable() override { _model->GetEntity().Destroy(); }

    Ref<CharacterAnimController> _model;
};

void AddWinner(Entity& show) {
    const Place middle = At::Top(0, kDancerFeet + 180);
    Kit::AddRays(show, middle.Sized(1900));
    Kit::AddConfetti(show, middle);
    Entity& stand = Kit::AddModelStand(show, At::Top(0, kDancerFeet), kDancerScale);
    AddPodium(stand, Palette::kCoin);
    stand.AddChild("dancer").Add<Dancer>();
    Kit::AddSparkles(show, middle.Sized(800, 420));
    // Over the dancer, whose leaps would cover the title.
    Kit::AddRibbon(show, At::Top(0, -90), "You win!");
}

/// Its bands are as wide as the rules have them. Answers the entity that the cursor moves in.
Entity& AddLuckyBar(Entity& card, const Place& place) {
    // This needs one more colour than PanelWin has band edges, since the last colour is the middle
    // band, which has no inner edge. They run from the outermost band inwards.
    constexpr std::array kColors{Color::Hex(0x2F9BFF), Color::Hex(0x4CC94F), Color::Hex(0xFF9A2E), Palette::kDanger};
    // The cursor's far end is at the reach itself, so the plate goes on 50 further on each side.
    constexpr float kHalfWidth = PanelWin::kLuckyBarReach + 50;
    Entity& bar = Kit::AddPlate(card, place.Sized(2 * (kHalfWidth + Kit::kLineWidth), kBarHeight), kColors[0], 30);

    float outer = kHalfWidth;
    for (std::size_t band = 0; band < kColors.size(); ++band) {
        const bool middle = band == PanelWin::kLuckyBandEdges.size();
        // The middle band spans both sides of the centre. Taking -outer as its inner edge makes x
        // come out as 0, so its text is centred and is written once.
        const float inner = middle ? -outer : PanelWin::kLuckyBandEdges[band];
        // Bands are stacked, not set side by side: each shape spans the full width up to its outer
        // edge and covers the middle of the one before. The plate itself serves as band 0.
        if (band > 0) {
            Kit::AddShape(bar, At::Center().Sized(2 * outer, kBarHeight - 2 * Kit::kLineWidth), kColors[band], 4);
        }
        const float x = (outer + inner) / 2;
        // The multiplier is asked for at the centre of the right-hand band, and the left one
        // repeats it, which relies on the rule being the same for x and -x.
        const std::string text = fmt::format("x{}", PanelWin::LuckyMultiplier(x));
        Kit::AddText(bar, At::Center(x, 0).Sized(96, 70), text, Kit::kLabelText);
        if (!middle) {
            Kit::AddText(bar, At::Center(-x, 0).Sized(96, 70), text, Kit::kLabelText);
        }
        outer = inner;
    }
    return bar;
}

// Dresses the entity it is given and answers that same one, inactive, so a coin stays unseen until
// it is activated.
Entity& BuildCoin(Entity& root) {
    Kit::AddIcon(root, At::Center().Sized(100), Icon::Coin);
    root.SetActive(false);
    return root;
}

}

void AddWinPanel(Entity& screen) {
    const ResultScreen result(screen, "win panel", kWall);
    Entity& rewards = Kit::AddAboveBanners(result.panel, EStatusAds::Banner);
    Entity& show =
        Kit::AddGroup(Kit::AddFitted(rewards, At::Inside({.top = TopBar::kHeight, .bottom = 10}), kShowSize), "show");
    AddWinner(show);

    Entity& card = Kit::AddCard(show, At::Bottom(0, 505).Sized(920, 610));
    Label& reward = Kit::AddIconText(card, At::Top(-200, -126).Sized(380, 130), Icon::Coins, "0", Kit::kTitleText);
    Button& x3 =
        Kit::AddButton(card, "x3", At::Top(200, -126).Sized(360, 156), {.text = "x3", .style = ButtonStyle::Video});
    Entity& bar = AddLuckyBar(card, At::Center(0, -12));
    Button& lucky =
        Kit::AddButton(card, "lucky", At::Bottom(0, 120).Sized(560, 156), {"0", Icon::Coin, ButtonStyle::Video});
    Kit::AddVideoBadge(lucky.GetEntity());
    // Both go while a lucky win moves the panel on by itself.
    Entity& waysOn = Kit::AddGroup(show, "ways on");
    Button& noThanks = Kit::AddButton(waysOn, "no_thanks", At::Bottom(-245, 92).Sized(430, 156),
                                      {.text = "No thanks", .style = ButtonStyle::Neutral});
    Button& goOn = Kit::AddButton(waysOn, "continue", At::Bottom(230, 92).Sized(460, 156), {"Continue", Icon::Play});

    const SkinOffer offer = AddSkinOffer(result.panel);
    const Kit::Counter coins = Kit::AddCoinBoard(result.panel, At::Top(20, -92));
    Entity& flight = Kit::AddGroup(result.panel, "coin flight", At::Center(0, -200));

    Kit::AddPopAnimator(result.panel, show);
    // The two pages are `rewards` and the offer's root. The amount on the lucky button is passed
    // as coinRewardX3Txt, although the x3 button is a separate one with a fixed caption.
    auto& rules = result.panel.Add<PanelWin>({
        .coinRewardTxt = reward,
        .coinRewardX3Txt = Kit::CaptionOf(lucky),
        .btX3Reward = x3,
        .x3Icon = Kit::AddIcon(x3.GetEntity(), At::TopRight(-10, -12).Sized(92), Icon::Coins).GetEntity(),
        .btnContinue = waysOn,
        .btnGet = lucky,
        .content1Obj = rewards,
        .content2Obj = offer.root,
        .coinEffect = flight.Add<MiniGame::CoinEffect>({.coinPrefab = BuildCoin, .scatterUnit = kCoinScatter}),
        .coinBoardIcon = coins.icon.GetEntity(),
        .dotBar = Kit::AddIcon(bar, At::Center(0, 56).Sized(70), Icon::ArrowDown, Palette::kCoin).GetEntity(),
        .pointEndArrow = Kit::AddGroup(bar, "far end", At::Center(PanelWin::kLuckyBarReach, 0)),
    });
    x3.onClick.Subscribe(&rules, &PanelWin::OnClickX3Reward);
    lucky.onClick.Subscribe(&rules, &PanelWin::OnClickedBtnGetBarLucky);
    // The two "no thanks" buttons differ: this one, on the first page, declines the lucky bar,
    // while the one on the offer does the same as Continue.
    noThanks.onClick.Subscribe(&rules, &PanelWin::OnClickedBtnNothanksGetLuckyBar);
    goOn.onClick.Subscribe(&rules, &PanelWin::OnClickContinue);
    offer.noThanks.onClick.Subscribe(&rules, &PanelWin::OnClickContinue);
    offer.home.onClick.Subscribe(&rules, &PanelWin::OnClickHome);
    result.AddCornerButtons(rules, rewards);
}
