#pragma once

#include <cstdint>
#include <string_view>

/// Reads a `--seed` option: a decimal number from zero up. Throws `std::invalid_argument`.
std::uint64_t ParseSeed(std::string_view text);
