#pragma once

#include <string_view>

/// Integer flags, kept like the `SaveStore`'s values but under keys of their own.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

}
