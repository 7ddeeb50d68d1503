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
constexpr float kRingRadius = 4.3f;
const Rect kFair{{-11, -12}, {11, 30}};

/// Tilts its camera so that the world's origin is level with a widget.
class TiltToMark final : public Component {
public:
    explicit TiltToMark(Ref<RectTransform> mark) : _mark(mark) {}

private:
    void OnLateFrame() override {
        Entity& camera = GetEntity();
        const float aboveMiddle = 2 * _mark->ScreenPosition().y / Screen::Size().y - 1;
        const float offAxis = std::atan(aboveMiddle * std::tan(Radians(camera.Get<Camera>().FieldOfView() / 2)));
        const float pitch = Degrees(std::atan2(kView.from.y, -kView.from.z) + offAxis);
        camera.SetLocalRotation(Slerp(camera.LocalRotation(), Euler(pitch, 0, 0), Time::RealDelta() / kTiltSeconds));
    }

    Ref<RectTransform> _mark;
};

void AddShowRing(Stage& stage) {
    AddPath(stage, {.area = {{-1.5f, -14}, {1.5f, 24}}});
    stage.Shapes()
        .Detail(2)
        .Disc(kRingRadius, Color::Hex(0xF8DFAC), {.position = {0, 0.012f, 0}})
        .Ring(kRingRadius - 0.3f, kRingRadius, Colors::kRed, {.position = {0, 0.02f, 0}})
        .Ring(kRingRadius, kRingRadius + 0.14f, Colors::kCream, {.position = {0, 0.02f, 0}});
    stage.KeepClear({}, kRingRadius + 0.3f);
    AddBalloons(stage, {.position = {-3.7f, 0, 3.6f}});
    AddBalloons(stage, {.position = {4.0f, 0, 4.2f}});
    stage.Place(HayStack(), {.position = {-6.2f, 0, 1}, .yaw = -35});
    stage.Place(Barrel(), {.position = {5.6f, 0, 0.6f}});
    stage.Place(Pumpkin(), {.position = {-2.7f, 0, -4.3f}, .scale = 0.7f});
    stage.Place(HayBale(), {.position = {3.2f, 0, -4.2f}, .yaw = 35, .scale = 0.7f});
}

void AddMidway(Stage& stage) {
    AddBunting(stage, {.from = {-7.5f, 0, 9}, .to = {7.5f, 0, 9}, .height = 5.4f, .sag = 0.9f});
    stage.Place(Booth(Colors::kBlue, "EGGS"), {.position = {-5.6f, 0, 12}, .yaw = -22});
    stage.Place(Booth(Colors::kPink, "CORN"), {.position = {5.8f, 0, 12.5f}, .yaw = 22});
    stage.Place(Tent(), {.position = {0, 0, 24}, .scale = 1.3f});
    stage.Place(Tent(Colors::kPurple), {.position = {-11.5f, 0, 22}});
    stage.Place(Tent(Colors::kTeal), {.position = {12.5f, 0, 21}});
    AddGrandstand(stage, {.spot = {.position = {-10, 0, 6}, .yaw = -50}, .width = 6});
    AddGrandstand(stage, {.spot = {.position = {10, 0, 6}, .yaw = 50}, .width = 6, .color = Colors::kOrange});
}

void AddSkylineRides(Stage& stage) {
    AddFerrisWheel(stage, {.position = {13, 0, 50}, .yaw = 12});
    AddWindmill(stage, {.position = {-13, 0, 48}, .yaw = -12});
    AddHotAirBalloon(stage, {.position = {-17, 30, 62}}, Colors::kOrange);
    AddHotAirBalloon(stage, {.position = {21, 38, 78}, .scale = 0.8f}, Colors::kPurple);
}

void AddFlowerBeds(Stage& stage) {
    const std::vector<Prop> flowers{Flowers(), Flowers(Colors::kPink), Flowers(Colors::kYellow), GrassTuft()};
    AddScatter(stage, {.props = flowers, .area = {{-5, -8}, {5, -3}}, .count = 22, .scale = 0.7f});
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
