/*
 * Divides the line between two points into equal lengths, places a post and a panel at the start
 * of each, and closes with one more post. Both props are built once for each fence and shared
 * along it. Every panel also gets a shadow and a patch of ground kept clear, so that later
 * scattering stays off the fence.
 */
#include "content/scenery/Fences.h"

#include "content/scenery/Colors.h"
#include "content/scenery/Layout.h"
#include "content/scenery/Shapes.h"

namespace Scenery {

namespace {

constexpr float kPanelLength = 2.6f;
constexpr int kPicketsPerPanel = 4;

Prop Post(FenceStyle style, Color color) {
    return MakeProp(Vec2{0.3f}, [&](MeshBuilder& mesh, bool fine) {
        const float radius = style == FenceStyle::Picket ? 0.14f : 0.17f;
        mesh.Sides(fine ? 6 : 4)
            .Lathe({{radius, -0.05f}, {radius, 1.15f}, {0, 1.28f}}, Gradient(color.Shaded(0.9f), color));
    });
}

/// Runs along z from its origin.
Prop Panel(FenceStyle style, Color color, float length) {
    return MakeProp({}, [&](MeshBuilder& mesh, bool fine) {
        const bool pickets = style == FenceStyle::Picket;
        for (const float height : {0.35f, pickets ? 0.72f : 0.88f}) {
            AddStick(mesh, {0, height, 0}, {0, height, length}, pickets ? 0.06f : 0.1f, color.Shaded(0.94f));
        }
        // Rail fences skip this loop, as the condition tests `pickets` too. Dividing by one more
        // than the count keeps pickets off the posts: on a panel of 2.6 they stand at 0.52, 1.04,
        // 1.56 and 2.08.
        for (int i = 1; pickets && i <= kPicketsPerPanel; ++i) {
            const Pose pose{{0, 0, length * i / (kPicketsPerPanel + 1)}, {}, {0.55f, 1, 1}};
            if (fine) {
                mesh.Sides(4).Lathe({{0.16f, -0.03f}, {0.16f, 0.9f}, {0, 1.08f}}, Glow(color, 0.3f), pose);
            } else {
                mesh.Sides(3).Lathe({{0.16f, 0}, {0.13f, 1.02f}}, Glow(color, 0.3f), pose);
            }
        }
    });
}

}

void AddFence(Stage& stage, const Fence& fence) {
    const Color color = fence.color.value_or(fence.style == FenceStyle::Picket ? Colors::kCream : Palette::kWood);
    // A fence of 10 gives 10 / 2.6 = 3.85, so 4 panels of 2.5 each. There is at least one, so the
    // division below is never by zero.
    const int panels = StepsBetween(fence.from, fence.to, kPanelLength);
    const Vec3 step = (fence.to - fence.from) / static_cast<float>(panels);
    // x comes before z because a panel runs along z when its yaw is 0. A step along +x gives 90.
    const float yaw = Degrees(std::atan2(step.x, step.z));
    const Prop post = Post(fence.style, color), panel = Panel(fence.style, color, Length(step));
    for (int i = 0; i < panels; ++i) {
        const Vec3 start = fence.from + step * static_cast<float>(i), middle = start + step / 2.0f;
        stage.Place(post, {start, yaw});
        stage.Place(panel, {start, yaw});
        stage.AddShadow({middle, yaw}, {0.3f, Length(step) / 2}, 0.18f);
        stage.KeepClear(middle, 0.5f);
    }
    stage.Place(post, {fence.to, yaw});
}

}
