#pragma once

#include "engine/render/MeshBuilder.h"

#include <string_view>

/// Shapes that props have in common.
namespace Scenery {

/// Stands a flat shape up to face -z.
inline constexpr Vec3 kStanding{-90, 0, 0};

/// Spins (radius, height) points about y, in `stripes` gores of two colours. Go down the outside.
void AddStriped(MeshBuilder& mesh, const MeshBuilder::Outline& profile, int stripes, Color even, Color odd);
/// Square, with no ends: 8 triangles.
void AddStick(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, const Paint& paint);
/// A rectangle that faces -z.
void AddPanel(MeshBuilder& mesh, Vec3 center, Vec2 size, const Paint& paint, float roll = 0);
/// Painted capitals and digits that face -z, as large as fits `room`. Other characters leave a gap.
void AddLettering(MeshBuilder& mesh, std::string_view text, Vec3 center, Vec2 room, const Paint& paint);

MeshBuilder::Outline StarOutline(int points, float outerRadius, float innerRadius);
/// The lower half of a circle, for the edge of an awning.
MeshBuilder::Outline ScallopOutline(float radius);

}
