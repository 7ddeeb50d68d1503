#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <array>

namespace Chicken {

/// A level of detail.
enum class Fineness { Close, Near, Far };
inline constexpr std::array kFinenesses{Fineness::Close, Fineness::Near, Fineness::Far};

/// One mesh at each fineness.
struct Part {
    std::array<MeshPtr, kFinenesses.size()> meshes;

    MeshPtr& operator[](Fineness fineness) { return meshes[static_cast<std::size_t>(fineness)]; }
    MeshRenderer& AddTo(Entity& entity) const;
};

/// An oval painted on a ball. Places on a ball are (degrees to its right, degrees up) from its front.
struct Spot {
    Vec2 at;
    /// Half its width and height, in degrees.
    Vec2 size;
    /// A higher layer covers a lower one.
    int layer = 1;
};

/// The modelling kit for one part of a chicken at one fineness. `ball` is the radii of the ellipsoid, about the origin,
/// that spots and strokes lie on.
class Clay : public MeshBuilder {
public:
    explicit Clay(Fineness fineness, Vec3 ball = {});

    Fineness Level() const { return _fineness; }
    /// False for the far mesh, which leaves small things out.
    bool ShowsTrim() const { return _fineness != Fineness::Far; }

    /// The ball itself.
    Clay& Ball(const Paint& paint);
    /// A plump drop that grows from the pose along y. `size` is its width, length and thickness; a `flare` above 0
    /// widens the far end, one below 0 sharpens it.
    Clay& Feather(Vec3 size, const Paint& paint, const Pose& pose, float flare = 0.35f);
    Clay& Dab(const Spot& spot, const Paint& paint);
    /// A raised line through places on the ball.
    Clay& Stroke(const Outline& places, float radius, const Paint& paint);
    /// A level strip round the ball between two heights in degrees, standing `lift` off it.
    Clay& Band(float from, float to, const Paint& paint, float lift = 0.02f);
    /// A flat five-pointed star in x and y.
    Clay& Star(float radius, const Paint& paint, const Pose& pose);

    Vec3 OnBall(Vec2 place, float lift = 0) const;
    /// On the ball with its y pointing out of it.
    Pose Sticking(Vec2 place, float lift = 0) const;
    /// On the ball with its z pointing out of it.
    Pose Facing(Vec2 place, float lift = 0) const;

private:
    int Choose(int close, int near, int far) const;
    int BallSides() const { return Choose(28, 16, 10); }

    Fineness _fineness;
    Vec3 _ball;
};

}
