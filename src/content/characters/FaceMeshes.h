#pragma once

#include "content/characters/Clay.h"
#include "content/characters/Mood.h"

namespace Chicken {

/// The eyes and beak of a mood, about the head's centre. All chickens share them.
const Part& FaceMesh(Mood mood);

}
