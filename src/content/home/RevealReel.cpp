/*
 * Builds the reel that spins through game tiles and stops at one. ChallengeUI is given the list,
 * the tile builder and the spin curve; Ratchet only watches the list's position and adds the
 * clicks and the pointer's flicks. When ChallengeUI reports the landing, the title changes, the
 * pointer goes, and the rays and confetti appear. Parts are added from back to front, so the order
 * of calls is also the order of layers.
 */
#include "content/home/RevealReel.h"

#include "content/home/GameTiles.h"
#include "content/services/AdWidgets.h"
#include "content/ui/Kit.h"
#include "content/ui/Rewards.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SnapList.h"
#include "foundation/sound/SoundManager.h"
#include "home/ChallengeUI.h"
#include "services/ads/Advertising.h"

using namespace Home;

namespace {

constexpr Vec2 kShowSize{1000, 1130};
/// Wider than the screen, even when the show is shrunk to fit.
constexpr Vec2 kBandSize{2000, 800};
constexpr float kBandY = -85;
// Tiles are 490 wide, so this leaves 100 between them.
constexpr float kPitch = 590;
constexpr int kBulbsEachSide = 10;
constexpr float kBulbPitch = 96;

/// A short wind-up, a long slowing spin, and a last creep onto the game.
Curve SpinCurve() {
    // Pairs of time and progress: it backs up by 0.006 at first, passes the goal by 0.002 at 0.93
    // and settles on exactly 1.
    return {{0, 0}, {0.07f, -0.006f}, {0.3f, 0.5f}, {0.55f, 0.86f}, {0.75f, 0.968f}, {0.93f, 1.002f}, {1, 1}};
}

/// Clicks, and flicks the pointer, as tiles pass.
class Ratchet final : public Component {
public:
    Ratchet(Ref<SnapList> list, Ref<Entity> pointer) : _list(list), _pointer(pointer) {}

private:
    static constexpr float kShortestGap = 0.07f;
    static constexpr float kFlickDegrees = -35, kFlickSeconds = 0.25f;

    // Takes the starting tile as already heard, so the first frame does not click for it.
    void OnStart() override { _tile = TileUnderPointer(); }
    void OnFrame() override {
        _sinceClick += Time::Delta();
        // _tile is left alone while the gap is too short, so a change clicks a little later
        // instead of being lost, and several fast tiles can share one click.
        if (_tile != TileUnderPointer() && _sinceClick >= kShortestGap) {
            _tile = TileUnderPointer();
            _sinceClick = 0;
            SoundManager::PlayAudio(SoundType::SFX_Tap_Switch_Skin);
        }
        // Turns to -35 degrees at the click and swings back evenly: -17.5 after 0.125 seconds,
        // upright at 0.25.
        _pointer->SetLocalRotation(Euler(0, 0, kFlickDegrees * InverseLerp(kFlickSeconds, 0, _sinceClick)));
    }
    // Counts whole pitches moved: x = -1400 gives about -2.4 and so -2. The number changes halfway
    // between two tiles.
    int TileUnderPointer() const { return RoundToInt(_list->Content().LocalPosition().x / kPitch); }

    Ref<SnapList> _list;
    Ref<Entity> _pointer;
    int _tile = 0;
    float _sinceClick = kFlickSeconds;
};

void AddMarqueeRail(Entity& band, const Place& edge) {
    Entity& rail = Kit::AddPlate(band, edge.Sized(kBandSize.x, 64), Palette::kDanger, 12);
    // The outermost bulbs sit 960 to each side, just inside the rail's half width of 1000.
    for (int i = -kBulbsEachSide; i <= kBulbsEachSide; ++i) {
        Entity& bulb = Kit::AddGroup(rail, "bulb", At::Center(static_cast<float>(i) * kBulbPitch, 0));
        Kit::AddPicture(bulb, At::Center().Sized(96), Sprite::SoftDot(), Palette::kCoin);
        Kit::AddPicture(bulb, At::Center().Sized(30), Sprite::Dot(), Color::Hex(0xFFF9D6));
        Kit::Pulse(bulb, i % 2 == 0 ? 0.3f : -0.3f, 0.4f);
    }
}

}

ChallengeUI& AddRevealReel(Entity& panel) {
    Entity& reel = Kit::AddPanel(panel, "reel");
    reel.SetActive(false);
    Kit::AddBackdrop(reel, Color::Hex(0xFF9F2E));
    Entity& show = Kit::AddFitted(Kit::AddAboveBanners(reel, EStatusAds::BannerMRec), At::Fill(10), kShowSize);

    const Place bandPlace = At::Center(0, kBandY).Sized(kBandSize.x, kBandSize.y);
    Entity& band = Kit::AddShape(show, bandPlace, Color::Hex(0x4B2A99), 12).GetEntity();
    Kit::AddPicture(band, At::Center().Sized(1000), Sprite::SoftDot(), Palette::kCoin.WithAlpha(0.7f));
    AddMarqueeRail(band, At::Top());
    AddMarqueeRail(band, At::Bottom());
    Entity& rays = Kit::AddRays(band, At::Center().Sized(1900));
    rays.SetActive(false);
    Entity& confetti = Kit::AddConfetti(band, At::Center(0, 0));
    confetti.SetActive(false);
    Entity& strip = Kit::AddGroup(band, "strip", At::Inside({.top = -60, .bottom = -60}));
    strip.Add<RectMask>();
    Entity& pointer = Kit::AddIcon(band, At::Top(0, -30).Sized(130), Icon::ArrowDown, Palette::kCoin).GetEntity();
    auto& list = strip.Add<SnapList>({.pitch = kPitch});
    reel.Add<Ratchet>(list, pointer);
    Label& title = Kit::AddRibbon(show, At::Top(0, -105).Sized(860, 190), "What's next?");

    // No pop: the spin is measured in its first frame, at the scale of that moment.
    Kit::AddFadeAnimator(reel);
    auto& rules = reel.Add<ChallengeUI>({.scroll = list, .previewItemPrefab = BuildReelTile, .curve = SpinCurve()});
    // The captured names are references to parts of the reel's own tree, not to locals, so they
    // remain good after this function returns.
    rules.onLanded.Subscribe(reel, [&title, &pointer, &rays, &confetti] {
        title.SetText("Get ready!");
        pointer.SetActive(false);
        rays.SetActive(true);
        confetti.SetActive(true);
    });
    return rules;
}
