#include "content/services/TitlePicture.h"

#include "content/ui/Kit.h"
#include "content/ui/Logo.h"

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
constexpr Cloud kClouds[] = {{{0.08f, 0.86f}, 380}, {{0.95f, 0.8f}, 320}, {{0.2f, 0.58f}, 260}, {{0.74f, 0.6f}, 200}};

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
    Kit::AddLogo(screen, At::Anchor({0.5f, kLogoHeight}));
    return screen;
}
