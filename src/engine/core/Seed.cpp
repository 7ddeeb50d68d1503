/*
 * Reads the whole text as one unsigned decimal number, or throws.
 */
#include "engine/core/Seed.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <stdexcept>

std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // from_chars reports empty text, a minus sign and overflow as errors, but stops quietly at the
    // "a" of "12a"; the end check catches that.
    if (error != std::errc() || end != text.end()) {
        throw std::invalid_argument(fmt::format("--seed: \"{}\" is not a whole number from 0 to {}", text,
                                                std::numeric_limits<std::uint64_t>::max()));
    }
    return seed;
}
