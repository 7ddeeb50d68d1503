#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// A missing or malformed asset. Its message is one line that names the file.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's read-only files, by names such as "config/skins.json".
namespace Assets {

/// Found from the running program, in an installed copy as in a build folder, unless it was set.
const std::filesystem::path& Root();
/// Holds until the app is destroyed.
void SetRoot(std::filesystem::path root);

bool Exists(std::string_view name);
/// The whole file. Throws `AssetError`.
std::string Read(std::string_view name);

}
