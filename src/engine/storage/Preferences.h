#pragma once

#include <string_view>

/// Integer flags, kept like the `SaveStore`'s values but under keys of their own.
namespace Preferences {

/// `fallback` when the key is absent. A stored text that is not a whole number is refused as the `SaveStore` refuses
/// a value that cannot be true, and reads as `fallback`.
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

}
