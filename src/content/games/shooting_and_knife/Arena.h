#pragma once

#include "content/games/shooting_and_knife/Fighters.h"
#include "content/scenery/Stage.h"

namespace MiniGame::ShootingAndKnife {

/// The floor inside the walls.
inline constexpr Rect kField{{-5.5f, -9.5f}, {5.5f, 9.5f}};

/// A prop that fighters walk round. One that is chest high also stops projectiles.
struct Cover {
    Scenery::Prop prop;
    /// Of its collider, which is a cylinder as wide as x when it is round.
    Vec3 size;
    bool round = false;
    /// Of the prop alone.
    float scale = 1;
};

struct Obstacle {
    Cover cover;
    Vec2 at;
    float yaw = 0;
};

/// No cover stands between the human's start and the sentry, or just in front of the back rank.
struct Layout {
    std::vector<Obstacle> obstacles;
    Flanks flanks;
};

/// Makes `root` a closed arena with a navigation mesh, cover and enemies. The cover's props are placed on `stage`.
MapController& BuildArena(Entity& root, Scenery::Stage& stage, const Layout& layout, Variant variant);

/// One template for each layout. The layouts must outlive them.
std::vector<Template<MapController>> MapTemplates(std::span<const Layout> layouts, Variant variant,
                                                  MapController& (*build)(Entity&, const Layout&, Variant));

/// Dim, but with enough light on the fighters to read them by.
void AddMoonlight(Entity& root);
/// Colours a floor as lit by lamps from above, brightest in the middle of the field.
Color Lamplit(Vec3 position, Color color);

}
