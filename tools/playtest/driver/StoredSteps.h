#pragma once

#include "tools/playtest/driver/Driver.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

/// Steps of the game that change several stored values each: each must be stored whole or not at all, however the
/// game ends while it is taken. The trials take them on a fresh install, and fail or kill the store at each write.
struct StoredStep {
    using Keys = std::vector<std::string>;
    /// Launches the game, or leaves that to the step.
    using Play = std::function<void(std::optional<Driver>& game, const Driver::Options& options)>;

    const char* name;
    Play reach;
    Play take;
    /// What each step changes, once they have been reached. Each group must be whole.
    std::function<std::vector<Keys>()> keys;
};

const std::vector<StoredStep>& StoredSteps();

/// The text under each key of each group, or nothing when it is absent.
using StoredValues = std::vector<std::vector<std::optional<std::string>>>;

StoredValues ReadEach(const std::vector<StoredStep::Keys>& groups,
                      const std::function<std::optional<std::string>(const std::string& key)>& read);
/// What the save file holds, read past the game; nothing when there is none.
StoredValues ReadSaveFile(const std::filesystem::path& file, const std::vector<StoredStep::Keys>& groups);
/// Whether each group holds all that it held `before` or all that it held `after`.
bool IsWhole(const StoredValues& values, const StoredValues& before, const StoredValues& after);
std::string Describe(const std::vector<StoredStep::Keys>& groups, const StoredValues& values);

}
