/*
 * Lays out the player's screen for a fight: a danger glow, a joystick with a passing hint, and a
 * card of weapon tiles. `AddScreens` builds the fight first and the choice over it, gathering
 * references to both in one `PanelControl::Setup`, which the panel's component receives last.
 * Tiles and pictures are listed in the order of the weapon set, so one index means the same weapon
 * in each list.
 */
#include "content/games/shooting_and_knife/Screens.h"

#include "content/games/shooting_and_knife/Weapons.h"
#include "content/round/RoundScreen.h"
#include "content/ui/ButtonBody.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigames/shooting_and_knife/PanelControl.h"
#include "minigames/shooting_and_knife/PanelInfo.h"
#include "minigames/shooting_and_knife/UIWeapon.h"

#include <fmt/core.h>

namespace MiniGame::ShootingAndKnife {

namespace {

constexpr Vec2 kCardSize{940, 1090};
constexpr Vec2 kTileSize{400, 450};
constexpr Vec2 kTilePitch{420, 468};
constexpr float kTileCorner = 62;
/// The figures that fill a tile's gauges.
constexpr float kFullDamage = 75, kFullRate = 3.6f;
// Shared by the joystick and the hint's hand, so that the hand circles right over the stick.
const Place kJoystickPlace = At::Bottom(0, kFightJoystickHeight);
const Place kHintPlace = At::Bottom(0, 84).Sized(1000, 88);
constexpr float kHintSeconds = 4, kHintFade = 0.4f;

// `x` is about the middle of icon and bar together: the bar covers x - 54 to x + 82, the icon x -
// 83 to x - 29. The icon is added second so that it lies over the bar's end.
void AddGauge(Entity& tile, float x, Icon icon, Color color, float amount) {
    constexpr float kY = 150;
    Kit::AddProgressBar(tile, At::Bottom(x + 14, kY).Sized(136, 36), color).fill.SetFillAmount(amount);
    Kit::AddIcon(tile, At::Bottom(x - 56, kY).Sized(54), icon);
}

Entity& AddPrice(Entity& tile, Color color, Icon icon, std::string text) {
    Entity& plate = Kit::AddPlate(tile, At::Bottom(0, 76).Sized(290, 84), color, Kit::kFullyRound);
    Kit::AddIconText(plate, At::Center().Sized(250, 62), icon, std::move(text), Kit::kLabelText.Sized(50));
    return plate;
}

UIWeapon& AddTile(Entity& card, const WeaponKind& weapon, int index) {
    // Two columns, filled row by row from the top left: index 0 lands at (-210, 234) and index 3
    // at (210, -234), before the tap area is shifted 22 down.
    const Vec2 at = (Vec2{index % 2, -(index / 2)} + Vec2{-0.5f, 0.5f}) * kTilePitch;
    Button& button = Kit::AddTapArea(card, fmt::format("weapon_{}", index),
                                     At::Center(at.x, at.y - 22).Sized(kTileSize.x, kTileSize.y));
    Entity& tile = Kit::AddGroup(button.GetEntity(), "tile");
    auto& border = tile.Add<Image>();
    button.GetEntity().Add<ButtonBody>({.body = border.GetRect()});

    Kit::AddPicture(tile, At::Top(0, -125).Sized(300, 230), Sprite::SoftDot());
    Image& icon = Kit::AddPicture(tile, At::Top(0, -118).Sized(290), Sprite::Dot());
    Kit::Sway(icon.GetEntity(), 4, 2 + 0.2f * static_cast<float>(index));
    Kit::AddText(tile, At::Bottom(0, 208).Sized(350, 60), std::string(weapon.name), Kit::kLabelText.Sized(48));
    // Both amounts are shares of a full gauge: 24 damage of 75 gives 0.32, and a cooldown of 0.38
    // s is 2.63 shots a second, or 0.73 of 3.6. A cooldown must not be zero.
    AddGauge(tile, -86, Icon::Target, Palette::kDanger, weapon.damage / kFullDamage);
    AddGauge(tile, 86, Icon::Lightning, Palette::kCoin, 1 / weapon.cooldown / kFullRate);

    auto& choice = button.GetEntity().Add<UIWeapon>(
        {.border = border,
         .spritesBorder = {Sprite::Load("sprites/arena/tile_free.svg").WithBorder(kTileCorner),
                           Sprite::Load("sprites/arena/tile_video.svg").WithBorder(kTileCorner)},
         .icon = icon,
         .btn = {Kit::Pulse(AddPrice(tile, Palette::kGo, Icon::Play, "Free")),
                 AddPrice(tile, Palette::kVideo, Icon::Video, "Watch")}});
    button.onClick.Subscribe(&choice, &UIWeapon::ClickBtn);
    return choice;
}

void AddChoice(Entity& panel, const WeaponSet& weapons, PanelControl::Setup& setup) {
    Entity& choice = Kit::AddGroup(panel, "choice");
    Kit::AddDimmer(choice, 0.25f);
    Entity& room =
        Kit::AddFitted(choice, At::Inside({.top = RoundKit::kTopBarHeight, .bottom = 20}), kCardSize + Vec2{60, 100});
    // The room is 1000 by 1190, so moving the card down by 40 leaves 90 above it for the ribbon
    // and 10 below.
    Entity& card = Kit::AddCard(room, At::Center(0, -40).Sized(kCardSize.x, kCardSize.y));
    Kit::AddRibbon(card, At::Top(), "Pick a weapon");
    for (const WeaponKind& weapon : weapons) {
        // The size is read before the new tile goes in, so the indices start at 0 and match the
        // weapon's place in its set.
        setup.uiWeapons.emplace_back(AddTile(card, weapon, static_cast<int>(setup.uiWeapons.size())));
        setup.spritesWeapon.push_back(Sprite::Load(fmt::format("pictures/weapons/{}.png", weapon.picture)));
    }
    setup.step1 = choice;
}

void AddPassingHint(Entity& fight, std::string text) {
    Entity& hint = Kit::AddGroup(fight, "passing hint");
    Kit::AddHand(hint, kJoystickPlace, Kit::Gesture::Circle);
    Kit::AddHintLine(hint, kHintPlace, std::move(text));
    // One group lets a single alpha fade the hand and the text together; 4.4 seconds after the
    // start the hint is switched off.
    const Ref<CanvasGroup> group = hint.Add<CanvasGroup>();
    EventManager::OnGameStart.Subscribe(hint, [group] {
        Tween::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, kHintFade)
            .SetDelay(kHintSeconds)
            .OnComplete({group, [group] { group->GetEntity().SetActive(false); }});
    });
}

// The screen must already have a parent, since the glow is attached there.
void AddHurtFlash(Entity& screen) {
    // On the canvas itself, so that it reaches past the safe area, and beneath the controls.
    Image& flash = RoundKit::AddDangerGlow(*screen.Parent());
    flash.GetEntity().SetSiblingIndex(0);
    Kit::AddPanel(screen, "info panel").Add<PanelInfo>(flash);
}

}

Joystick& AddScreens(Entity& root, Variant variant) {
    Entity& screen = RoundKit::AddScreen(root);
    AddHurtFlash(screen);

    Entity& panel = RoundKit::ShowOnlyInPlay(RoundKit::AddControlPanel(screen, "control panel"));
    Entity& fight = Kit::AddGroup(panel, "fight");
    Joystick& joystick = RoundKit::AddJoystick(fight, kJoystickPlace);
    AddPassingHint(fight, variant.guns ? "Move to dodge, let go to shoot!" : "Move to dodge, let go to throw!");
    PanelControl::Setup setup{.step2 = fight, .textEnemy = RoundKit::AddTopCounter(fight, Icon::Target)};
    // Comes after `fight`, so that the dimmer and the card cover it, and before `setup` is moved
    // away, since it fills in the first step and the lists.
    AddChoice(panel, variant.guns ? Guns() : Throwables(), setup);
    panel.Add<PanelControl>(std::move(setup));
    return joystick;
}

}
