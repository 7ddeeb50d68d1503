#pragma once

#include "content/characters/Figure.h"

namespace Chicken::Costumes {

// From around the fair.
extern const Costume kHen, kHatchling, kChef, kCowboy, kPunk, kDiver, kAstronaut, kRobot;
// Out of storybooks.
extern const Costume kPirate, kViking, kNinja, kWizard, kKnight, kKing;

}
