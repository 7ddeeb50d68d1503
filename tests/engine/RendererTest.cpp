/*
 * Draws small scenes and overlays into a picture and checks single pixels of it, so that the rules
 * of space, culling, blending, sky, textures, shadows and sprites are held by what shows. A test
 * puts entities in the scene or fills a draw list, calls Shoot, then asks Shows for a colour or
 * the renderer for its statistics. Pixel rows count upwards from the bottom. In the view a test
 * has without UseCamera ten pixels make a unit, so x = 3 lies at pixel 80. A change to the scene
 * needs another Shoot before it can be checked.
 */
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Offstage.h"
#include "engine/render/Sky.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/RenderTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class RendererTest : public RenderTest {
protected:
    /// From now on the assets are those that the test writes.
    void WriteAsset(const std::filesystem::path& name, std::string_view text) {
        Assets::SetRoot(data.Path());
        std::filesystem::create_directories((data.Path() / name).parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the method returns.
        std::ofstream(data.Path() / name) << text;
    }
};

TEST_F(RendererTest, SpaceIsLeftHandedAndAgreesWithWorldToScreen) {
    // Seen from z = -10, the red card at z = 0 must hide the green one at z = 1: z grows away from
    // the viewer while x grows to the right and y upwards.
    const Camera& camera = UseCamera({.background = kBlack}, {.position = {0, 0, -10}});
    ShowCard(kRed, {.position = {3, 2, 0}});
    ShowCard(kGreen, {.position = {3, 2, 1}});
    Shoot();

    const Vec3 place = camera.WorldToScreen({3, 2, 0});
    // The numbers fit a field of view of 60 degrees: at distance 10 half the height is 10 *
    // tan(30°) = 5.77 units, so x = 3 gives 50 + 50 * 3 / 5.77 = 76 and y = 2 gives 67.3. The
    // third number is the distance, without which the way back to the world would be ambiguous.
    EXPECT_TRUE(Near(place, {76, 67.3f, 10}, 0.1f));
    EXPECT_TRUE(Near(camera.ScreenToWorld(place), {3, 2, 0}));
    EXPECT_TRUE(Shows(74, 66, kRed));
    EXPECT_TRUE(Shows(24, 66, kBlack));
}

TEST_F(RendererTest, BacksAreHiddenUnlessTwoSidedAndMirroringKeepsFronts) {
    ShowCard(kRed, {.position = {-3, 0, 0}, .euler = {0, 180, 0}});
    ShowCard(kRed, {.euler = {0, 180, 0}}, {.twoSided = true});
    // A negative scale reverses the winding of the triangles, so the renderer must allow for it or
    // this front would be taken for a back.
    ShowCard(kRed, {.position = {3, 0, 0}, .scale = {-1, 1, 1}});
    Shoot();
    EXPECT_TRUE(Shows(20, 50, kBlack));
    EXPECT_TRUE(Shows(50, 50, kRed));
    EXPECT_TRUE(Shows(80, 50, kRed));
}

TEST_F(RendererTest, LeavesOutWhatIsHiddenOrOutOfViewEvenWithinOneMesh) {
    // The view ends at x = 5. This card reaches into it, and it alone of the five may be drawn,
    // which gives the 2 triangles expected below.
    ShowCard(kRed, {.position = {5.5f, 0, 0}});
    ShowCard(kRed, {.position = {7, 0, 0}});
    ShowCard(kRed, {.position = {0, 0, -11}});
    ShowCard(kRed).SetEnabled(false);
    ShowCard(kRed).GetEntity().SetActive(false);
    Shoot();
    EXPECT_EQ(renderer.LastStatistics().triangles, 2);
    EXPECT_TRUE(Shows(98, 50, kRed));

    MeshBuilder row;
    // The row has 61 spheres and only a handful reach the view, so a mesh that is drawn whole or
    // not at all would exceed a fifth of its triangles.
    for (int x = -90; x <= 90; x += 3) {
        row.Sphere(1, Glow(kGreen), {.position = {x, 3, 0}});
    }
    Spawn().Add<MeshRenderer>({.mesh = row.Build()});
    Shoot();
    EXPECT_LT(renderer.LastStatistics().triangles, row.TriangleCount() / 5);
    for (const int x : {20, 50, 80}) {
        EXPECT_TRUE(Shows(x, 80, kGreen));
    }
}

TEST_F(RendererTest, LevelOfDetailGoesByApparentSize) {
    Camera& camera = UseCamera({.background = kBlack}, {});
    Entity& thing = Spawn();
    // Beyond 10 the green card takes the place of the red one, and beyond 20 the null mesh stands
    // for drawing nothing.
    thing.Add<MeshRenderer>({.mesh = Card(kRed), .farther = {{Card(kGreen), 10}, {nullptr, 20}}});
    struct Case {
        float distance, scale, fieldOfView;
        Color seen;
    };
    // Scale and field of view change the distance that counts: 21 at scale 3 counts as 7, and 21
    // seen through 20 degrees as 21 * tan(10°) / tan(30°) = 6.4. Both are below 10, so the red
    // card stays.
    for (const Case& one : {Case{9, 1, 60, kRed}, Case{11, 1, 60, kGreen}, Case{21, 1, 60, kBlack},
                            Case{21, 3, 60, kRed}, Case{21, 1, 20, kRed}}) {
        thing.SetLocalPose({.position = {0, 0, one.distance}, .scale = Vec3{one.scale}});
        camera.SetFieldOfView(one.fieldOfView);
        Shoot();
        EXPECT_TRUE(Shows(50, 50, one.seen)) << one.distance << " " << one.scale << " " << one.fieldOfView;
    }
}

TEST_F(RendererTest, BlendsFarToNearUnlessOrderedAndBehindWhatIsOpaque) {
    MeshRenderer& near = ShowCard(kRed, {}, {.tint = kWhite.WithAlpha(0.5f)});
    ShowCard(kBlue.WithAlpha(0.5f), {.position = {0, 0, 1}}, {.blend = Blend::Transparent});
    ShowCard(kGreen, {.position = {1.5f, 0, -1}});
    ShowCard(kRed, {.position = {1.5f, 1.5f, -2}}, {.blend = Blend::Additive});
    Shoot();
    // Blue is farther and goes first although it was added later: half blue over black is (0, 0,
    // 0.5), and half red over that is (0.5, 0, 0.25).
    EXPECT_TRUE(Shows(45, 50, {0.5f, 0, 0.25f}));
    // Red, blue and green overlap here, and the opaque green card is the nearest, so nothing of
    // the other two may shine through.
    EXPECT_TRUE(Shows(57, 45, kGreen));
    EXPECT_TRUE(Shows(65, 57, {1, 1, 0}));

    // The lower order goes first whatever the distance, so blue now lies over red and the two
    // shares change places.
    near.GetMaterial().order = -1;
    Shoot();
    EXPECT_TRUE(Shows(45, 50, {0.25f, 0, 0.5f}));
}

TEST_F(RendererTest, TheLastSkyGivesBackdropLightAndFog) {
    UseCamera({}, {.position = {0, 0, -10}});
    const Sky::Setup look{.top = kBlue,
                          .horizon = kRed,
                          .fogStart = 10,
                          .fogEnd = 30,
                          .light = kGreen,
                          .shade = kBlue,
                          .rim = kBlack,
                          .sunDirection = kRight};
    Spawn().Add<Sky>(look);
    // Both skies are enabled at this point, and the one added last must win. Disabling it below
    // has to bring the first one back.
    Sky& later = Spawn().Add<Sky>(Sky::Night());
    Spawn().Add<MeshRenderer>({.mesh = MeshBuilder(2).Sphere(2, kWhite).Build()});
    ShowCard(kWhite, {.position = {-7, -7, 10}});
    ShowCard(kWhite, {.position = {7, -7, 10}}, {.fog = false});
    Shoot();
    EXPECT_TRUE(Shows(50, 5, Sky::Night().horizon));

    later.SetEnabled(false);
    Shoot();
    EXPECT_TRUE(Shows(50, 98, kBlue));
    EXPECT_TRUE(Shows(50, 5, kRed));
    // The sun direction points towards the sun, so the right side of the sphere takes the light
    // colour and the left side the shade.
    EXPECT_TRUE(Shows(65, 50, kGreen));
    EXPECT_TRUE(Shows(38, 50, kBlue));
    // The card is 20 away from the camera, halfway between fog start 10 and fog end 30, so white
    // is mixed evenly with the red of the horizon. The card on the right opts out of fog and stays
    // white.
    EXPECT_TRUE(Shows(20, 20, {1, 0.5f, 0.5f}));
    EXPECT_TRUE(Shows(80, 20, kWhite));
}

TEST_F(RendererTest, TexturesStandUprightScrollAndFollowEdits) {
    Bitmap picture(32, 32, kBlue);
    // Row 0 of a bitmap is its top row, so these first 16 rows must show above the middle of the
    // card.
    std::ranges::fill(picture.Pixels().first(32 * 16), kRed);
    const auto texture = Texture::Tiling(picture);
    MeshRenderer& card = ShowCard(kWhite, {.scale = Vec3{4}}, {.texture = texture, .uvScroll = {0, 1}});
    Shoot();
    EXPECT_TRUE(Shows(50, 70, kRed));

    // At a scroll of 1 a second the texture moves up by a quarter of its height. Blue thereby
    // reaches row 60, and the red pushed out at the top comes in again at the bottom.
    RunSeconds(0.25);
    Shoot();
    EXPECT_TRUE(Shows(50, 60, kBlue));
    EXPECT_TRUE(Shows(50, 20, kRed));

    // The new bitmap differs in size as well as colour, so the renderer has to follow more than
    // changed pixels. The flash then mixes the green evenly with white.
    texture->Edit() = Bitmap(2, 2, kGreen);
    card.GetMaterial().flash = kWhite.WithAlpha(0.5f);
    Shoot();
    EXPECT_TRUE(Shows(50, 60, {0.5f, 1, 0.5f}));
}

TEST_F(RendererTest, AFarTextureShowsTheMeanOfItsPixels) {
    // Sides that halve unevenly; the white one is sent with one byte a pixel.
    const auto checks = [](Color other) {
        Bitmap picture(63, 33);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                picture.At(x, y) = (x + y) % 2 == 0 ? kWhite : other;
            }
        }
        return Texture::Tiling(std::move(picture));
    };
    // At this scale 63 columns of pixels share a few pixels of the screen. Sampling single ones
    // would give white or blue, whereas the mean of both in nearly equal number is (0.5, 0.5, 1).
    ShowCard(kWhite, {.position = {-2, 0, 0}, .scale = Vec3{0.4f}}, {.texture = checks(kBlue)});
    ShowCard(kWhite, {.position = {2, 0, 0}, .scale = Vec3{0.4f}},
             {.texture = checks(kClear), .blend = Blend::Transparent});
    Shoot();
    EXPECT_TRUE(Shows(30, 50, {0.5f, 0.5f, 1}));
    // Half of the pixels are clear, so the mean covers half of the black background.
    EXPECT_TRUE(Shows(70, 50, {0.5f, 0.5f, 0.5f}));
}

TEST_F(RendererTest, OverlayKeepsOrderClipsAndBatches) {
    DrawList list;
    list.AddRect(nullptr, {{0, 0}, {100, 40}}, kRed);
    list.AddRect(nullptr, {{0, 0}, {20, 100}}, kBlue.WithAlpha(0.5f));
    // The clip applies to what is added after it and leaves the two earlier rectangles whole. Its
    // lower edges are inside and its upper edges outside: pixel 60 is green in row 29 but not in
    // row 30.
    list.SetClip(Rect{{60, 10}, {80, 30}});
    list.AddRect(nullptr, {{0, 0}, {100, 100}}, kGreen);
    // The corners are the wrong way round, which makes an empty clip: the white rectangle must not
    // show anywhere.
    list.SetClip(Rect{{90, 90}, {10, 10}});
    list.AddRect(nullptr, {{0, 0}, {100, 100}}, kWhite);
    Shoot(list);
    EXPECT_TRUE(Shows(10, 10, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(60, 29, kGreen));
    EXPECT_TRUE(Shows(58, 29, kRed));
    EXPECT_TRUE(Shows(60, 30, kRed));
    EXPECT_TRUE(Shows(70, 80, kBlack));
    EXPECT_EQ(renderer.LastStatistics().drawCalls, 3);
}

TEST_F(RendererTest, OverlayDrawsWhatIsGreyInItsLightness) {
    DrawList list;
    // Grey is a state of the list, like the clip, and holds for what is added until it is switched
    // off.
    list.SetGrey(true);
    list.AddRect(nullptr, {{0, 0}, {50, 100}}, kGreen);
    list.SetGrey(false);
    list.AddRect(nullptr, {{50, 0}, {100, 100}}, kGreen);
    Shoot(list);
    EXPECT_TRUE(Shows(25, 50, Color{0.587f, 0.587f, 0.587f}));
    EXPECT_TRUE(Shows(75, 50, kGreen));
}

TEST_F(RendererTest, ModelsInTheOverlayTakeTheirTurnWhateverTheirDepth) {
    ShowCard(kBlue, {.position = {0, 0, -9}, .scale = {5, 1, 1}});
    Entity& canvas = Spawn();
    canvas.Add<Offstage>();
    Entity &first = canvas.AddChild("first"), &second = canvas.AddChild("second");
    // This card is far in front of the second by depth, yet at pixel 45, where the two overlap,
    // the second must show because it was added later. The white rectangle, added last, covers
    // both in the same way.
    first.AddChild("card", {.position = {0, 0, -500}, .scale = Vec3{40}}).Add<MeshRenderer>({.mesh = Card(kRed)});
    second.AddChild("card", {.position = {0, 0, 5}, .scale = Vec3{20}}).Add<MeshRenderer>({.mesh = Card(kGreen)});
    DrawList list;
    list.AddModel(first, {30, 50}, 0.5f);
    list.AddModel(second, {50, 50}, 0.5f);
    list.AddRect(nullptr, {{0, 0}, {20, 100}}, kWhite);
    Shoot(list);
    EXPECT_TRUE(Shows(15, 50, kWhite));
    EXPECT_TRUE(Shows(30, 50, kRed));
    EXPECT_TRUE(Shows(45, 50, kGreen));
    EXPECT_TRUE(Shows(90, 50, kBlue));
    // At 20 times its size the second card would fill this view if the scene's camera drew it.
    EXPECT_TRUE(Shows(90, 90, kBlack)) << "the scene's camera must not see the models";
}

TEST_F(RendererTest, AnOffstageCameraPicturesItsOwnSetOnATexture) {
    ShowCard(kBlue);
    Entity& set = Spawn();
    set.Add<Offstage>();
    auto& card = set.AddChild("card", {.position = {0, 3, 0}}).Add<MeshRenderer>({.mesh = Card(kRed)});
    const auto target = std::make_shared<Texture>(Bitmap(50, 50));
    // A still camera takes its picture once. The red card is disabled before the second Shoot and
    // must show all the same.
    set.AddChild("camera", {.position = {0, 0, -10}})
        .Add<Camera>({.orthographic = true, .background = kClear, .target = target, .still = true});
    DrawList list;
    list.AddRect(target.get(), {{0, 0}, {50, 50}}, kWhite);
    Shoot(list);
    card.SetEnabled(false);
    Shoot(list);
    EXPECT_TRUE(Shows(25, 40, kRed));
    EXPECT_TRUE(Shows(25, 25, kBlack));
    EXPECT_TRUE(Shows(55, 55, kBlue));
    // The blue card of the scene stands at this very place, so an alpha of 0 proves that the
    // offstage camera did not see it.
    EXPECT_EQ(target->Picture().At(25, 25).a, 0);
}

TEST_F(RendererTest, ABlobShadowFallsPastLooseBodiesAndFadesWithHeight) {
    UseCamera({.orthographic = true, .background = kWhite}, {.position = {0, 10, 0}, .euler = {90, 0, 0}});
    Entity& floor = Spawn("floor", {.position = {0, -0.5f, 0}});
    floor.Add<Rigidbody>({.kinematic = true});
    floor.Add<BoxCollider>({.size = {4, 1, 4}});
    Entity& hen = Spawn();
    hen.Add<BlobShadow>({.radius = 1, .opacity = 1, .fadeHeight = 4});
    // The floor has no mesh, so on the white background whatever is dark is shadow. The pixel read
    // follows the hen at ten pixels a unit.
    const auto darknessWithHenAt = [&](Vec3 position) {
        hen.SetPosition(position);
        Shoot();
        return 1 - At(50 + static_cast<int>(position.x * 10), 50).g;
    };
    const float standing = darknessWithHenAt({});
    EXPECT_GT(standing, 0.8f);
    // The floor ends at x = 2, so at x = 3 there is nothing below for the shadow to fall on.
    EXPECT_EQ(darknessWithHenAt({3, 0, 0}), 0);

    Entity& crate = Spawn("crate", {.position = {0, 1.2f, 0}});
    crate.Add<Rigidbody>();
    crate.Add<BoxCollider>({.size = Vec3{1}});
    // The shadow must pass the crate, a loose body, and reach the floor 2 below, which is half of
    // the fade height and so half as dark. On the crate's top at 1.7 it would have kept nearly all
    // its darkness.
    EXPECT_NEAR(darknessWithHenAt({0, 2, 0}), standing / 2, 0.03f);
}

TEST_F(RendererTest, DrawingABlobShadowLeavesTheSimulationAlone) {
    UseCamera({.orthographic = true}, {.position = {0, 10, 0}, .euler = {90, 0, 0}});
    Entity& floor = Spawn("floor", {.position = {0, -0.5f, 0}});
    floor.Add<BoxCollider>({.size = {4, 1, 4}});
    struct Sensor final : Component, ContactListener {
        void OnTriggerEnter(Collider&) override { ++met; }
        int met = 0;
    };
    Entity& zone = Spawn();
    zone.Add<BoxCollider>({.trigger = true});
    zone.Add<BlobShadow>();
    const Sensor& sensor = zone.Add<Sensor>();
    RunSeconds(0.1);

    // Triggers meet only scenery that has moved, and no physics step sees this move.
    floor.Translate({0, -1, 0});
    // If drawing told the physics where the floor is now, the way back would count as a move and
    // the trigger would meet the floor in the next step.
    Shoot();
    floor.Translate({0, 1, 0});
    RunSeconds(0.1);
    EXPECT_EQ(sensor.met, 0);
}

TEST_F(RendererTest, SpritesAreCrispAtAnySizeAndHaveNoDarkFringe) {
    WriteAsset("half.svg", R"(<svg width="10" height="10"><rect width="5" height="10" fill="#fff"/></svg>)");
    const Sprite half = Sprite::Load("half.svg");
    EXPECT_EQ(half.Size(), Vec2(10, 10));
    DrawList list;
    list.AddRect(half.TextureAt(10), {{0, 0}, {100, 50}}, kWhite);
    list.AddRect(nullptr, {{0, 90}, {100, 100}}, kWhite);
    // Ten columns are stretched over a hundred pixels, so the edge at the middle is smoothed.
    // Clear pixels that carried black would darken the white beneath it.
    list.AddRect(half.TextureAt(1), {{0, 90}, {100, 100}}, kWhite);
    // Turned by 90 degrees the sign would be seen edge on. As a billboard it faces the camera,
    // with its filled half still on the left.
    Spawn("sign", {.position = {0, 2, 0}, .euler = {0, 90, 0}})
        .Add<SpriteRenderer>({.sprite = half, .size = {2, 2}, .color = kRed, .billboard = true});
    Shoot(list);
    EXPECT_TRUE(Shows(48, 20, kWhite));
    EXPECT_TRUE(Shows(51, 20, kBlack));
    EXPECT_TRUE(Shows(50, 95, kWhite));
    EXPECT_TRUE(Shows(45, 70, kRed));
    EXPECT_TRUE(Shows(55, 70, kBlack));
}

TEST_F(RendererTest, ASoftPictureIsRasterisedNoLargerThanItsStatedSize) {
    WriteAsset("glow.svg", R"(<svg width="16" height="8"><rect width="16" height="8" fill="#f00"/></svg>)");
    const auto width = [](const Texture* texture) { return texture->Picture().Width(); };
    // A soft picture stops at its stated 16 pixels though 40 times that is asked for, but it still
    // shrinks below it. Load has no such limit and gives 512.
    EXPECT_EQ(width(Sprite::LoadSoft("glow.svg").TextureAt(40)), 16);
    EXPECT_EQ(width(Sprite::LoadSoft("glow.svg").TextureAt(0.5f)), 8);
    EXPECT_EQ(width(Sprite::Load("glow.svg").TextureAt(32)), 16 * 32);
}

TEST_F(RendererTest, ADrawnSpriteIsNotDrawnUntilShownAndThenAtTheSizeShown) {
    std::vector<float> scales;
    const Sprite square = Sprite::Drawn({64, 64}, [&](float scale) {
        scales.push_back(scale);
        const int side = RoundToInt(64 * scale);
        return Bitmap(side, side, kRed);
    });
    EXPECT_EQ(square.Size(), Vec2(64, 64));
    // This check must precede TextureAt, which is what asks for a picture at a scale. The size is
    // known from the stated 64 by 64 alone.
    EXPECT_TRUE(scales.empty());
    DrawList list;
    list.AddRect(square.TextureAt(0.5f), {{0, 0}, {100, 100}}, kWhite);
    Shoot(list);
    EXPECT_EQ(scales, std::vector<float>{0.5f});
    EXPECT_TRUE(Shows(50, 50, kRed));
}

TEST_F(RendererTest, PicturesSurviveAPngAndBadFilesAreNamed) {
    ShowCard(kRed, {.position = {3, 3, 0}});
    Shoot();
    shot.SavePng(data.Path() / "shot.png");
    WriteAsset("broken.svg", "not a picture");
    WriteAsset("cut.svg", R"(<svg width="10" height="10"><rect wid)");
    WriteAsset("shaders/surface.vert", "not a shader");
    // The red card stands off centre, so a picture turned over by saving or loading would not
    // compare equal.
    EXPECT_TRUE(std::ranges::equal(Sprite::Load("shot.png").TextureAt(1)->Picture().Pixels(), shot.Pixels()));

    EXPECT_THAT([] { Sprite::Load("absent.svg"); }, ThrowsMessage<AssetError>(HasSubstr("absent.svg")));
    EXPECT_THAT([] { Sprite::Load("broken.svg").Size(); }, ThrowsMessage<AssetError>(HasSubstr("broken.svg")));
    EXPECT_THAT([] { Sprite::Load("cut.svg"); }, ThrowsMessage<AssetError>(HasSubstr("cut.svg")));
    // The fixture's renderer exists already, so a new one is made here to read the shader that the
    // test has spoilt.
    EXPECT_THAT([] { Renderer(); }, ThrowsMessage<AssetError>(HasSubstr("surface.vert")));
    // On Linux a write to this device fails as on a full disk.
    EXPECT_THAT([&] { shot.SavePng("/dev/full"); }, ThrowsMessage<std::runtime_error>(HasSubstr("/dev/full")));
}

}
