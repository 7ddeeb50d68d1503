#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <span>
#include <string_view>

namespace Sounds {

/// Every clip of the game. Listing them synthesizes nothing.
std::span<const std::shared_ptr<const AudioClip>> AllClips();

/// Empty for an unknown name.
std::shared_ptr<const AudioClip> FindClip(std::string_view name);

}
