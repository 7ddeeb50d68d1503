#pragma once

#include "engine/core/Json.h"

#include <string>
#include <vector>

/// What can be seen and heard of the running game.
namespace Playtest {

class Driver;

/// The active panels, by full type name.
std::vector<std::string> Panels();
/// The ids now playing.
std::vector<std::string> Sounds();
/// Whether `name` is the scene, or among the panels or the buttons within reach.
bool Shows(std::string_view name);
/// Whether a visible label reads exactly `text`.
bool ShowsText(std::string_view text);

/// All of it, as the members of the playtest tool's answer.
Json::Members DescribeState(const Driver& driver);

}
