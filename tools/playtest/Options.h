#pragma once

#include "tools/playtest/driver/Driver.h"

#include <optional>

namespace Playtest {

/// The run that the tool's command line asks for; none when it only asked for help, which has been printed. The data
/// directory is empty when none was named. Throws for a bad option.
std::optional<Driver::Options> ReadOptions(int argc, char** argv);

}
