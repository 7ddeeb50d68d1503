/*
 * Picks random places on a row, either on the straight line between its two end points or among
 * its preset points without repeats.
 */
#include "minigames/green_light_red_light/CheckPoint.h"

#include "engine/core/Random.h"

namespace MiniGame::GreenLightRedLight {

Vec3 CheckPoint::GetRandomPosition() const {
    return Lerp(_presetPoints.front()->Position(), _presetPoints.back()->Position(), Random::Value());
}

std::vector<Vec3> CheckPoint::GetRandomDistinctPresetPoint(int number) const {
    // Points are drawn from a copy, so the presets stay complete for the next call.
    std::vector<Ref<Entity>> left = _presetPoints;
    std::vector<Vec3> drawn;
    while (std::ssize(drawn) < number && !left.empty()) {
        drawn.push_back(Random::Take(left)->Position());
    }
    return drawn;
}

}
