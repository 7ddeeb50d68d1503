#pragma once

#include "tools/pictures/Studio.h"

/// Writes NAME.png and NAME_die.png for every skin model.
void WriteSkinPictures(Studio& studio, const std::filesystem::path& directory);

/// Writes contact sheets: the skins and the guard from three sides, a crowd, every clip at several moments, and
/// ragdolls falling. Prints which row shows which clip.
void WriteCharacterSheets(Studio& studio, const std::filesystem::path& directory);
