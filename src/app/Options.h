#pragma once

#include "engine/App.h"

#include <optional>

/// The launch that the command line asks for; none when it only asked for help, which has been printed.
/// Throws for a bad option.
std::optional<App::Setup> ReadOptions(int argc, char** argv);
