#include "content/services/TitlePicture.h"

#include "content/characters/SkinModels.h"
#include "content/ui/Kit.h"
#include "content/ui/Logo.h"
#include "engine/render/Offstage.h"
#include "engine/scene/Template.h"
#include "engine/ui/ModelView.h"
#include "foundation/characters/CharacterAnimController.h"

namespace {

/// The horizon keeps this share of the screen's height beneath it, and the logo that one.
constexpr float kHorizon = 0.44f;
constexpr float kLogoHeight = 0.745f;
/// In fairground.svg the horizon lies this far above the middle.
constexpr float kDrawnHorizon = 400;

struct Cloud {
    Vec2 anchor;
    float width;
};
constexpr Cloud kClouds[] = {{{0.08f, 0.86f}, 380}, {{0.95f, 0.8f}, 320}, {{0.2f, 0.58f}, 260}, {{0.56f, 0.57f}, 200}};

struct Player {
    const char* model;
    /// Of its feet, from the middle of the cast's front edge.
    Vec2 spot;
    /// Canvas units for each of the model's.
    float scale;
    /// Degrees away from facing the viewer.
    float turn;
    bool dances;
};
/// From back to front.
constexpr Player kCast[] = {
    {"wizard", {-210, 190}, 165, -12, false},
    {"king", {210, 190}, 165, 12, false},
    {"pirate", {-385, 45}, 200, -22, true},
    {"chef", {385, 45}, 200, 22, true},
    {"hen", {0, 0}, 270, 0, true},
};
constexpr Vec2 kCastSize{1080, 480};
/// The cast is fitted between that far above the horizon and that far above the bottom of the screen.
constexpr float kCastTop = 90;
constexpr float kCastLift = 420;
constexpr float kViewTilt = -8;

/// Takes over from the idle that a model enters each time it becomes active.
class Dancer final : public Component {
    void OnEnable() override {
        GetEntity().Get<CharacterAnimController>().TransitionCharacterState(CharacterAnimState::DANCE, 0);
    }
};

void AddCast(Entity& screen, Entity& wings) {
    wings.Add<Offstage>();
    const Place room{.anchorMin = {0, 0},
                     .anchorMax = {1, kHorizon},
                     .offset = {0, (kCastLift + kCastTop) / 2},
                     .size = Vec2{0, kCastTop - kCastLift}};
    Entity& lawn = Kit::AddFitted(screen, room, kCastSize);
    for (const Player& player : kCast) {
        Entity& stand = wings.AddChild(player.model, {.euler = {kViewTilt, 0, 0}});
        CharacterAnimController& model =
            Instantiate(FindSkinModel(player.model), stand, {.euler = {0, 180 + player.turn, 0}});
        if (player.dances) {
            model.GetEntity().Add<Dancer>();
        }
        const Place feet = At::Bottom(player.spot.x, player.spot.y);
        Kit::AddGroup(lawn, "shadow", feet.Sized(player.scale * 1.05f, player.scale * 0.26f))
            .Add<Image>({.sprite = Sprite::Dot(), .color = Palette::kInk.WithAlpha(0.2f)});
        Entity& view = Kit::AddGroup(lawn, player.model, feet);
        view.SetLocalScale(player.scale);
        view.Add<ModelView>({.model = stand});
    }
}

void AddSky(Entity& canvas) {
    Entity& sky = Kit::AddGroup(canvas, "sky");
    sky.SetSiblingIndex(0);
    sky.Add<Image>({.sprite = Sprite::Load("sprites/title/sky.svg"), .blocksTouches = true});
    Kit::AddRays(sky, At::Anchor({0.5f, kLogoHeight}).Sized(1500), kWhite.WithAlpha(0.55f));
    for (const Cloud& cloud : kClouds) {
        const Place place = At::Anchor(cloud.anchor).Sized(cloud.width, cloud.width / 2);
        Kit::AddPicture(sky, place, Sprite::Load("sprites/title/cloud.svg"));
    }
    Kit::AddPicture(sky, At::Anchor({0.5f, kHorizon}, 0, -kDrawnHorizon), Sprite::Load("sprites/title/fairground.svg"));
    Kit::AddBunting(sky);
}

}

Entity& AddTitlePicture(Entity& parent, int sortingOrder) {
    Entity& screen = Kit::AddScreen(parent, sortingOrder);
    AddSky(*screen.Parent());
    AddCast(screen, parent.AddChild("cast"));
    Kit::AddLogo(screen, At::Anchor({0.5f, kLogoHeight}));
    return screen;
}
