#pragma once

#include "content/scenery/Prop.h"
#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Entity.h"

namespace Scenery {

/// Where a prop stands.
struct Spot {
    Vec3 position;
    /// 90 turns its front to -x, and -90 to +x.
    float yaw = 0;
    float scale = 1;
    Color tint;

    Pose ToPose() const { return {position, {0, yaw, 0}, Vec3{scale}}; }
};

/// Collects props while a place is being described, and merges neighbours into chunks that are culled, and grow
/// coarse with distance, as one. It is a local of the function that builds the place; `Finish` makes it all visible.
/// Positions are relative to the parent, and a `Rect` is an area of the ground in x and z.
class Stage {
public:
    struct Setup {
        std::uint64_t seed = 1;
        /// For dusk and night: lanterns and bulbs get halos, and light the ground.
        bool lampsLit = false;
        /// The distance from the camera at which chunks turn coarse and lose their small props.
        float coarseFrom = 40;
    };

    explicit Stage(Entity& parent) : Stage(parent, {}) {}
    Stage(Entity& parent, const Setup& setup);

    /// A child of the parent that holds all the scenery; what moves is added to it.
    Entity& Root() const { return _root; }
    /// Its own stream, so that a place always looks the same and leaves the rules' chance alone.
    RandomStream& Chance() { return _chance; }

    void Place(const Prop& prop, const Spot& spot);
    /// For shapes of one's own. They are drawn at any distance.
    MeshBuilder& Shapes() { return _shapes; }
    /// A soft shadow on the ground under something that is not a `Prop`.
    void AddShadow(const Spot& spot, Vec2 footprint, float darkness = 0.34f);
    /// `groundHeight` is where its pool of light lies.
    void AddLamp(const Lamp& lamp, float groundHeight);

    /// Later scatters stay out of it, as they stay away from all that has been placed.
    void KeepClear(const Rect& area) { _clearings.push_back(area); }
    void KeepClear(Vec3 center, float radius) { _taken.push_back({GroundPoint(center), radius}); }
    bool IsFree(Vec3 center, float radius) const;

    /// Call it once, last.
    void Finish();

private:
    struct Placed {
        MeshPtr mesh, coarse;
        Spot spot;
    };

    struct Circle {
        Vec2 center;
        float radius;
    };

    void AddChunk(const std::vector<const Placed*>& props);
    void AddDecals(std::string name, const MeshBuilder& quads, bool brightens);

    Setup _setup;
    Entity& _root;
    RandomStream _chance;
    std::vector<Placed> _placed;
    std::vector<Lamp> _lamps;
    std::vector<Rect> _clearings;
    std::vector<Circle> _taken;
    MeshBuilder _shapes, _shadows, _pools;
};

}
