#pragma once

// What the templates of all games are built from.

#include "content/round/Cameras.h"
#include "content/round/Characters.h"
#include "content/round/CloseUp.h"
#include "content/round/Guards.h"
#include "content/round/RoundScreen.h"
