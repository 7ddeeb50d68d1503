/*
 * Adds decoration that moves by itself. Simple motions are an `IdleMotion`, which sums real time
 * and hands it to a small pose function; `AddRays` and `AddSparkles` are pictures with such
 * motions on them. The hand is different: an `Animator` loops a clip that finds its parts by the
 * names "finger" and "ripple", so `AddHand` and `GestureClip` must agree on those. Two motions
 * that write the same property of one entity would overwrite each other, except `Bob`, which adds
 * to the position.
 */
#include "content/ui/Flourishes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

#include <array>

namespace Kit {

namespace {

/// Hands `pose` the entity and the real seconds for which this component has run.
class IdleMotion final : public Component {
public:
    explicit IdleMotion(std::function<void(Entity&, float)> pose) : _pose(std::move(pose)) {}

private:
    // The time is advanced before the pose, so the first pose is already one frame into the
    // motion.
    void OnFrame() override { _pose(GetEntity(), _seconds += Time::RealDelta()); }

    std::function<void(Entity&, float)> _pose;
    float _seconds = 0;
};

float Wave(float seconds, float period) {
    // Starts at 0 and rises: with a period of 1.1 it reaches 1 at 0.275 seconds and is back at 0
    // at 0.55.
    return std::sin(kTau * seconds / period);
}

/// Moves the entities "finger" and "ripple".
ClipPtr GestureClip(Gesture gesture) {
    constexpr float kPressed = 0.84f;
    constexpr Vec3 kRaised{22, -26, 0};
    const float length = gesture == Gesture::Tap ? 0.8f : 1.8f;
    AnimationClip clip("Gesture", length);
    clip.Looping();

    if (gesture == Gesture::Drag || gesture == Gesture::Circle) {
        const Vec2 reach = gesture == Gesture::Drag ? Vec2{150, 0} : Vec2{70, 70};
        // The y wave runs a quarter period ahead, which makes a circle: from (0, 70) at the start
        // to (70, 0) at 0.45 seconds. A drag has no y reach, so the same formula gives a line. One
        // wave lasts exactly one clip, so the loop has no jump.
        const Track<Vec3> path = [=](float seconds) {
            return Vec3{reach * Vec2{Wave(seconds, length), Wave(seconds + length / 4, length)}, 0};
        };
        return clip.Position("finger", path).Position("ripple", path).Scale("ripple", Constant(0.6f)).Build();
    }
    const float down = 0.2f;
    // A tap lifts at 0.32, is up at 0.57 and its ripple is gone at 0.67, within 0.8 seconds. A
    // hold has 1.4, 1.65 and 1.75 within 1.8. Keep the ripple's end inside the length when
    // changing either, or the loop cuts it off.
    const float lift = gesture == Gesture::Tap ? 0.32f : 1.4f;
    const float up = lift + 0.25f;
    return clip.Position("finger", Keys<Vec3>({{0, kRaised}, {down, {}}, {lift, {}}, {up, kRaised}}))
        .Scale("finger", Keys({{0, 1}, {down, kPressed}, {lift, kPressed}, {up, 1}}))
        .Scale("ripple", Keys({{down, 0.2f}, {up, 1.1f, Ease::OutQuad}}))
        .Value<&Graphic::SetAlpha>("ripple", Keys({{down, 0}, {down, 0.9f}, {lift, 0.9f}, {up + 0.1f, 0}}))
        .Build();
}

}

Entity& Pulse(Entity& entity, float amount, float period) {
    // The scale at the time of the call is kept as the rest scale, so set it before calling; a
    // scale set later is overwritten on the next frame.
    entity.Add<IdleMotion>([=, rest = entity.LocalScale()](Entity& moved, float seconds) {
        moved.SetLocalScale(rest * (1 + amount * Wave(seconds, period)));
    });
    return entity;
}

Entity& Spin(Entity& entity, float degreesPerSecond) {
    entity.Add<IdleMotion>(
        [=](Entity& moved, float seconds) { moved.SetLocalRotation(Euler(0, 0, degreesPerSecond * seconds)); });
    return entity;
}

Entity& Sway(Entity& entity, float degrees, float period) {
    entity.Add<IdleMotion>(
        [=](Entity& moved, float seconds) { moved.SetLocalRotation(Euler(0, 0, degrees * Wave(seconds, period))); });
    return entity;
}

Entity& Bob(Entity& entity, float height, float period) {
    // By differences, so that the layout can still move it.
    entity.Add<IdleMotion>([=, lifted = 0.0f](Entity& moved, float seconds) mutable {
        // If the wave goes from 5 to 8, only 3 is added, and a move made by other code in between
        // is kept.
        const float lift = height * Wave(seconds, period);
        moved.SetLocalPosition(moved.LocalPosition() + kUp * (lift - lifted));
        lifted = lift;
    });
    return entity;
}

Entity& AddRays(Entity& parent, const Place& place, Color color) {
    Entity& light = AddGroup(parent, "rays", place.OrSized(Vec2{1000}));
    // The turning picture is a child, so the group that is returned keeps its own rotation.
    Spin(AddPicture(light, At::Fill(), Sprite::Load("sprites/rays.svg"), color).GetEntity());
    AddPicture(light, At::Fill(light.Get<RectTransform>().Width() * 0.15f), Sprite::SoftDot(), color);
    return light;
}

Entity& AddSparkles(Entity& parent, const Place& place) {
    constexpr std::array<Vec2, 6> kSpots{
        {{0.1f, 0.78f}, {0.9f, 0.66f}, {0.2f, 0.2f}, {0.72f, 0.94f}, {0.84f, 0.16f}, {0.02f, 0.46f}}};
    Entity& group = AddGroup(parent, "sparkles", place.OrSized(Vec2{600}));
    float period = 0.9f;
    for (const Vec2& spot : kSpots) {
        Entity& star = AddIcon(group, At::Anchor(spot).Sized(54), Icon::Sparkle, Color::Hex(0xFFF4B8)).GetEntity();
        // The periods run from 1.09 to 2.04 seconds, so the stars soon fall out of step.
        Pulse(star, 0.6f, period += 0.19f);
    }
    return group;
}

Image& AddBunting(Entity& parent, const Place& place) {
    return AddPicture(parent, place.OrSized({1080, 150}), Sprite::Load("sprites/bunting.svg"));
}

Entity& AddHand(Entity& parent, const Place& place, Gesture gesture) {
    constexpr float kSize = 200;
    constexpr Vec2 kFromFingertip = Vec2{0.125f, -0.4f} * kSize;
    Entity& hand = AddGroup(parent, "hand", place);
    if (gesture == Gesture::Drag) {
        AddShape(hand, At::Center().Sized(340, 22), kWhite.WithAlpha(0.55f), kFullyRound);
        AddIcon(hand, At::Center(-215, 0).Sized(72), Icon::ArrowLeft);
        AddIcon(hand, At::Center(215, 0).Sized(72), Icon::ArrowRight);
    }
    AddPicture(hand, At::Center().Sized(140), Sprite::Load("sprites/ring.svg")).GetEntity().SetName("ripple");
    Entity& finger = AddGroup(hand, "finger", At::Center());
    finger.SetLocalRotation(Euler(0, 0, 22));
    // The icon is shifted by (25, -80) within its group, which puts the fingertip on the group's
    // origin. The tilt and the clip's scale act on the group, so the tip stays put under them.
    AddIcon(finger, At::Center(kFromFingertip.x, kFromFingertip.y).Sized(kSize), Icon::Hand);
    hand.Add<Animator>({.states = {{"Gesture", GestureClip(gesture)}}, .timeBase = TimeBase::Real});
    return hand;
}

Entity& AddHintLine(Entity& parent, const Place& place, std::string text) {
    constexpr float kPadding = 50;
    Entity& hint = AddGroup(parent, "hint", place.OrSized({1000, 116}));
    const Image& pill = AddShape(hint, At::Center(), Palette::kInk.WithAlpha(0.78f), kFullyRound);
    const Label& label = AddText(hint, At::Inside({.left = kPadding, .right = kPadding}), std::move(text));
    // The pill is fitted to the text once, so a longer text set later would not widen it.
    pill.GetRect().SetSize({label.TextSize().x + 2 * kPadding, label.GetRect().Height()});
    return hint;
}

Entity& AddHint(Entity& parent, const Place& place, std::string text, Gesture gesture) {
    Entity& hint = AddHintLine(parent, place, std::move(text));
    // The circle dips 70 below its centre, so its hand sits 40 higher above the line.
    AddHand(hint, At::Top(0, gesture == Gesture::Circle ? 260 : 220), gesture);
    return hint;
}

}
