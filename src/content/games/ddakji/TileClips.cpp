/*
 * Makes the animation clips for both tiles: an idle pose, a jolt, and slaps that win or lose. Each
 * slap starts from Slap, which moves the human's tile and fires the sound event, and then adds its
 * own tracks for the rival's tile from the moment of the hit. Tiles are addressed by name, so the
 * entities have to carry the names from the header.
 */
#include "content/games/ddakji/TileClips.h"

namespace MiniGame::DdakjiOnePaper::TileClips {

namespace {

// Seconds from the start of a slap. The latest key is at 1.35, in Teeter, so kLength has to grow
// if a clip is to settle later than 1.4.
constexpr float kRaised = 0.24f, kHit = 0.36f, kLanded = 1.1f, kLength = 1.4f;

/// The human's tile is swung up, comes down on the rival's and skips aside.
AnimationClip Slap(std::string name) {
    constexpr Vec3 kOverhead{-0.7f, 2.7f, 1.3f}, kAside{-1.3f, kRest.y, 0.7f};
    constexpr float kSkipTop = kHit + 0.14f, kSkipped = kHit + 0.32f;
    AnimationClip clip(std::move(name), kLength);
    // Starts exactly in the held pose, so that swapping the held tile for this one doesn't show.
    // At the hit its centre is one thickness above the resting tile's, which makes their faces
    // meet.
    clip.Position(kMyTile, Keys<Vec3>({{0, kHeld.position},
                                       {kRaised, kOverhead, Ease::OutQuad},
                                       {kHit, kRest + kUp * kTileSize.y, Ease::InQuad},
                                       {kSkipTop, {-0.85f, 0.45f, 0.5f}, Ease::OutQuad},
                                       {kSkipped, kAside, Ease::InQuad}}))
        .Rotation(kMyTile, Keys<Vec3>({{0, kHeld.euler},
                                       {kRaised, {-80, 0, 20}},
                                       {kHit, {0, 20, 0}, Ease::InQuad},
                                       {kSkipped, {0, 95, 0}, Ease::OutQuad}}))
        .Scale(kMyTile, Keys({{0, kHeld.scale.x}, {kRaised, 0.9f}}))
        .Event(kHit, kSlapEvent);
    return clip;
}

/// The rival's tile leaps `height` and comes down turned by `turn`.
ClipPtr Leap(std::string name, float height, Vec3 turn) {
    // The top of the leap is halfway between the hit and the landing, at (0.36 + 1.1) / 2 = 0.73.
    // A small hop follows, and the tile is at rest by 1.34.
    return Slap(std::move(name))
        .Position(kRivalTile, Keys<Vec3>({{kHit, kRest},
                                          {(kHit + kLanded) / 2, kRest + kUp * height, Ease::OutQuad},
                                          {kLanded, kRest, Ease::InQuad},
                                          {kLanded + 0.12f, kRest + kUp * 0.14f, Ease::OutQuad},
                                          {kLanded + 0.24f, kRest, Ease::InQuad}}))
        .Rotation(kRivalTile, Keys<Vec3>({{kHit, {}}, {kLanded, turn, Ease::OutSine}}))
        .Build();
}

/// The rival's tile rears up on its right edge, by `degrees` over time.
AnimationClip& Rear(AnimationClip& clip, const Track<float>& degrees) {
    // The tile turns about its centre, so to pivot on the edge the centre has to move too: adding
    // the edge's offset and taking away the turned offset keeps the edge still. At 84 degrees the
    // centre goes about 0.52 to the right and 0.57 up.
    constexpr Vec3 kToEdge = kRight * (kTileSize.x / 2);
    return clip.Rotation(kRivalTile,
                         [degrees](float time) {
                             // The track is captured by value, because the callers pass a
                             // temporary that is gone before the clip plays.
                             return Vec3{0, 0, -degrees(time)};
                         })
        .Position(kRivalTile,
                  [degrees, kToEdge](float time) { return kRest + kToEdge - Euler(0, 0, -degrees(time)) * kToEdge; });
}

ClipPtr Teeter() {
    // The clip needs a name here, since Rear takes it by reference and answers the same one. The
    // peak of 84 degrees stays short of upright, so falling back looks natural.
    AnimationClip clip = Slap("Teeter");
    return Rear(clip, Keys({{kHit, 0},
                            {0.6f, 84, Ease::OutQuad},
                            {0.75f, 72},
                            {0.9f, 82},
                            {1.15f, 0, Ease::InQuad},
                            {1.25f, 9, Ease::OutQuad},
                            {1.35f, 0, Ease::InQuad}}))
        .Build();
}

ClipPtr Flop() {
    AnimationClip clip = Slap("Flop");
    return Rear(clip, Keys({{kHit, 0},
                            {0.58f, 48, Ease::OutQuad},
                            {0.8f, 0, Ease::InQuad},
                            {0.92f, 14, Ease::OutQuad},
                            {1.04f, 0, Ease::InQuad}}))
        .Build();
}

}

ClipPtr Idle() {
    return AnimationClip("Idle", 1)
        .Looping()
        .Position(kRivalTile, Constant(kRest))
        .Rotation(kRivalTile, Constant(Vec3{}))
        .Build();
}

// Has neither a track for the human's tile nor the slap event, so the slap's sound and dust don't
// go off with it.
ClipPtr Bounce() {
    return AnimationClip("Bounce", 0.4f)
        .Position(kRivalTile,
                  Keys<Vec3>({{0, kRest}, {0.15f, kRest + kUp * 0.25f, Ease::OutQuad}, {0.3f, kRest, Ease::InQuad}}))
        .Rotation(kRivalTile, Keys<Vec3>({{0, {}}, {0.12f, {-12, 8, 0}}, {0.26f, {6, -4, 0}}, {0.4f, {}}}))
        .Build();
}

std::vector<ClipPtr> Wins() {
    // Each turn has to be an odd number of half turns about a level axis to end face down: -180 is
    // one, and -540 is three. The angles are plain numbers, so the extra full turn is really
    // played.
    return {Leap("Flip", 1.3f, {0, 10, -180}), Leap("Somersault", 1.8f, {-540, 170, 0})};
}

std::vector<ClipPtr> Losses() {
    return {Teeter(), Flop()};
}

}
