#pragma once

#include "content/scenery/Colors.h"
#include "content/scenery/Stage.h"

namespace Scenery {

/// 5 across and 13 tall with its turning sails.
void AddWindmill(Stage& stage, const Spot& spot);
/// 15 across and 17 tall, turning.
void AddFerrisWheel(Stage& stage, const Spot& spot);
/// Afloat at `spot`, 5 across and 8 tall.
void AddHotAirBalloon(Stage& stage, const Spot& spot, Color stripes = Colors::kRed);

/// An onlooker 1.3 tall, of about 130 triangles.
Prop Spectator(Color feathers = Colors::kCream);

struct Grandstand {
    /// The middle of its front edge. Each row goes 1.2 further back.
    Spot spot;
    float width = 8;
    int rows = 3;
    Color color = Colors::kBlue;
};

/// Full of spectators who bounce.
void AddGrandstand(Stage& stage, const Grandstand& stand);

}
