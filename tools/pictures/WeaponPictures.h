#pragma once

#include "tools/pictures/Studio.h"

/// Writes NAME.png for every gun and every thing to throw.
void WriteWeaponPictures(Studio& studio, const std::filesystem::path& directory);
