#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>

/// What went wrong, or nothing.
using ErrorMessage = std::optional<std::string>;

/// The end of a request that yields no result.
using Completion = Callback<void(const ErrorMessage&)>;
