/*
 * Builds the fairground behind the home screens, from the show ring near the camera to the rides
 * on the skyline, and puts the cast in its middle. The scenery is collected in one Stage, which is
 * finished after the last part has been added. From then on TiltToMark steers the camera on each
 * late frame, following a widget that can move with the layout.
 */
#include "content/home/HomeStage.h"

#include "content/home/HomeCast.h"
#include "content/round/Cameras.h"
#include "content/scenery/Scenery.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

using namespace Scenery;

namespace {

constexpr RoundKit::View kView{.from = {0, 3.5f, -11.5f}, .at = {0, 2.4f, 0}, .fieldOfView = 54};
constexpr float kTiltSeconds = 0.12f;
constexpr float kRingRadius = 3.8f;
const Rect kFair{{-11, -12}, {11, 42}};

/// Tilts its camera so that the world's origin is level with a widget.
class TiltToMark final : public Component {
public:
    explicit TiltToMark(Ref<RectTransform> mark) : _mark(mark) {}

private:
    void OnLateFrame() override {
        Entity& camera = GetEntity();
        // Height of the mark on a scale from -1 at the bottom edge of the screen to 1 at the top.
        const float aboveMiddle = 2 * _mark->ScreenPosition().y / Screen::Size().y - 1;
        const float offAxis = std::atan(aboveMiddle * std::tan(Radians(camera.Get<Camera>().FieldOfView() / 2)));
        // Pitching down by atan(3.5 / 11.5), about 16.9 degrees, puts the origin in mid-screen. A
        // mark a quarter of the way up gives aboveMiddle = -0.5 and an offAxis of about -14.3
        // degrees, so the pitch drops to about 2.6 and the origin sinks to the mark.
        const float pitch = Degrees(std::atan2(kView.from.y, -kView.from.z) + offAxis);
        // Covers a share of the remaining way on each frame, so the camera eases after the mark
        // instead of jumping when the mark does.
        camera.SetLocalRotation(Slerp(camera.LocalRotation(), Euler(pitch, 0, 0), Time::RealDelta() / kTiltSeconds));
    }

    Ref<RectTransform> _mark;
};

void AddShowRing(Stage& stage) {
    // Sand for the buttons to stand out against.
    AddPath(stage, {.area = {{-6, -14}, {6, -2.5f}}, .color = Palette::kSand.Shaded(0.96f)});
    // The disc and the rings differ slightly in height so that they do not flicker through each
    // other; the two rings only meet at kRingRadius, so they can share a height.
    stage.Shapes()
        .Detail(2)
        .Disc(kRingRadius, Color::Hex(0xF8DFAC), {.position = {0, 0.03f, 0}})
        .Ring(kRingRadius - 0.3f, kRingRadius, Colors::kRed, {.position = {0, 0.035f, 0}})
        .Ring(kRingRadius, kRingRadius + 0.14f, Colors::kCream, {.position = {0, 0.035f, 0}});
    // Reserves a radius of 4.1 before AddFlowerBeds scatters over an area that takes in the back
    // half of the ring.
    stage.KeepClear({}, kRingRadius + 0.3f);
    AddBalloons(stage, {.position = {-8, 0, 17}});
    AddBalloons(stage, {.position = {8.2f, 0, 17}});
    stage.Place(HayStack(), {.position = {-6.2f, 0, 1}, .yaw = -35});
    stage.Place(Barrel(), {.position = {5.6f, 0, 0.6f}});
    stage.Place(Pumpkin(), {.position = {-2.1f, 0, -3.9f}, .scale = 0.7f});
    stage.Place(HayBale(), {.position = {2.5f, 0, -3.8f}, .yaw = 35, .scale = 0.7f});
}

void AddMidway(Stage& stage) {
    AddBunting(stage, {.from = {-7.5f, 0, 9}, .to = {7.5f, 0, 9}, .height = 5.4f, .sag = 0.9f});
    stage.Place(Booth(Colors::kBlue, "EGGS"), {.position = {-5.2f, 0, 21}, .yaw = -22});
    stage.Place(Booth(Colors::kPink, "CORN"), {.position = {5.4f, 0, 21}, .yaw = 22});
    stage.Place(Tent(), {.position = {0, 0, 44}, .scale = 1.7f});
    stage.Place(Tent(Colors::kPurple), {.position = {-12.5f, 0, 26}});
    stage.Place(Tent(Colors::kTeal), {.position = {13, 0, 26}});
    AddGrandstand(stage, {.spot = {.position = {-10, 0, 6}, .yaw = -50}, .width = 6});
    AddGrandstand(stage, {.spot = {.position = {10, 0, 6}, .yaw = 50}, .width = 6, .color = Colors::kOrange});
}

void AddSkylineRides(Stage& stage) {
    AddFerrisWheel(stage, {.position = {16, 0, 60}, .yaw = 12});
    AddWindmill(stage, {.position = {-14, 0, 56}, .yaw = -12});
    AddHotAirBalloon(stage, {.position = {-24, 19, 80}}, Colors::kOrange);
    AddHotAirBalloon(stage, {.position = {24, 43, 90}, .scale = 0.9f}, Colors::kPurple);
}

void AddFlowerBeds(Stage& stage) {
    const std::vector<Prop> flowers{Flowers(), Flowers(Colors::kPink), Flowers(Colors::kYellow), GrassTuft()};
    AddScatter(stage, {.props = flowers, .area = {{-10, 0}, {10, 20}}, .count = 40});
}

}

void AddHomeStage(Entity& root, RectTransform& podiumMark) {
    Entity& fairground = root.AddChild("fairground");
    RoundKit::AddCamera(fairground, kView).GetEntity().Add<TiltToMark>(podiumMark);

    Stage stage(fairground);
    AddShowRing(stage);
    AddMidway(stage);
    AddSkylineRides(stage);
    AddFlowerBeds(stage);
    AddCountryside(stage, {.field = kFair});
    stage.Finish();
    AddHomeCast(fairground);
}
