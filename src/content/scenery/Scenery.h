#pragma once

/// The kit that stages are dressed with. It is for looks only, and adds no colliders. A chicken is 1.65 tall; props
/// stand on their origin and face -z, towards a camera that looks along +z.
///
///     using namespace Scenery;
///     Stage stage(root);
///     AddPath(stage, {.area = kLane});
///     AddFence(stage, {.from = {-7, 0, 0}, .to = {-7, 0, 60}});
///     AddBunting(stage, {.from = {-7, 0, 20}, .to = {7, 0, 20}});
///     stage.Place(Barn(), {.position = {-16, 0, 70}, .yaw = -25});
///     AddRow(stage, {.props = {Tree(), Tree(Foliage::Blossom)}, .from = {10, 0, 0}, .to = {10, 0, 60}});
///     AddCountryside(stage, {.field = kLane});
///     stage.Finish();

#include "content/scenery/Attractions.h"
#include "content/scenery/Buildings.h"
#include "content/scenery/Colors.h"
#include "content/scenery/Decorations.h"
#include "content/scenery/FarmProps.h"
#include "content/scenery/Fences.h"
#include "content/scenery/Ground.h"
#include "content/scenery/Landscape.h"
#include "content/scenery/Layout.h"
#include "content/scenery/Part.h"
#include "content/scenery/Plants.h"
#include "content/scenery/Stage.h"
