#pragma once

#include "engine/core/Json.h"

namespace Playtest {

class Driver;

/// Carries out one line of the playtest tool's language, and answers with the outcome and the state after it.
/// A malformed line changes nothing.
Json RunCommand(Driver& driver, const std::string& line);

}
