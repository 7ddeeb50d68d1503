/*
 * Names are resolved against one root folder, worked out when first needed and kept until the app
 * epoch changes.
 */
#include "engine/core/Assets.h"

#include "engine/core/AppLocal.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace Assets {
namespace {

AppLocal<std::filesystem::path> root;

}

const std::filesystem::path& Root() {
    // The program /opt/x/bin/game finds its assets under /opt/x/share.
    if (root->empty()) {
        *root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/pecking-order";
    }
    return *root;
}

void SetRoot(std::filesystem::path path) {
    *root = std::move(path);
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(Root() / name, ignored);
}

std::string Read(std::string_view name) {
    std::ifstream file(Root() / name, std::ios::binary);
    // Opening a folder can succeed on Linux, so `Exists` is what rejects one.
    if (!file || !Exists(name)) {
        throw AssetError(fmt::format("{}: cannot read this asset in {}", name, Root().string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}
