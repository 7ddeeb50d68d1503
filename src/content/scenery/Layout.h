#pragma once

#include "content/scenery/Stage.h"

namespace Scenery {

struct Row {
    /// Taken in turn.
    std::vector<Prop> props;
    Vec3 from, to;
    /// Stretched a little, so that both ends get a prop.
    float spacing = 4;
    float scale = 1;
    /// How far each may stray from its place. Above 0 they also turn a little and differ in size.
    float jitter = 0.3f;
    float yaw = 0;
};

struct Scatter {
    /// Drawn by chance; list one twice for more of it.
    std::vector<Prop> props;
    Rect area;
    /// Fewer are placed when there is no room.
    int count = 20;
    float scale = 1;
    float height = 0;
    /// How far they may turn either way.
    float turn = 180;
};

void AddRow(Stage& stage, const Row& row);
/// Avoids all that was placed or kept clear before, so scatter last, and the large before the small.
void AddScatter(Stage& stage, const Scatter& scatter);

/// `area`, larger by `margin` on each side.
inline Rect Grown(const Rect& area, float margin) {
    return {area.min - margin, area.max + margin};
}

/// Into how many steps of about `spacing` the way divides; at least one.
int StepsBetween(Vec3 from, Vec3 to, float spacing);

}
