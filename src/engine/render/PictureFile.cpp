#include "engine/render/PictureFile.h"

#include "engine/core/Assets.h"

#include <fmt/core.h>

#include <charconv>

namespace {

/// Pictures are decoded only when first drawn, and the SVG decoder takes the start of a file for all of it.
bool IsWhole(std::string_view bytes) {
    return bytes.rfind(bytes.starts_with("\x89PNG") ? "IEND" : "</svg>") != bytes.npos;
}

/// Zero unless the root element gives the attribute as a plain whole number.
int SvgLength(std::string_view svg, std::string_view attribute) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = svg.substr(0, svg.find('>'));
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t at = root.find(opening);
    if (at == root.npos) {
        return 0;
    }
    int length = 0;
    const char* after = std::from_chars(root.begin() + at + opening.size(), root.end(), length).ptr;
    return after != root.end() && *after == '"' ? length : 0;
}

glm::ivec2 PngSize(std::string_view png) {
    constexpr std::size_t kHeaderAt = 12, kWidthAt = 16, kHeightAt = 20;
    if (png.size() < kHeightAt + 4 || png.substr(kHeaderAt, 4) != "IHDR") {
        return {};
    }
    const auto numberAt = [png](std::size_t at) {
        unsigned number = 0;
        for (const char byte : png.substr(at, 4)) {
            number = number << 8 | static_cast<unsigned char>(byte);
        }
        return static_cast<int>(number);
    };
    return {numberAt(kWidthAt), numberAt(kHeightAt)};
}

}

PictureFile::PictureFile(std::string_view assetName) : _name(assetName) {
    const std::string bytes = Assets::Read(_name);
    if (!IsWhole(bytes)) {
        throw AssetError(fmt::format("{}: this picture is malformed", _name));
    }
    _size = IsVector() ? glm::ivec2{SvgLength(bytes, "width"), SvgLength(bytes, "height")} : PngSize(bytes);
    if (_size.x <= 0 || _size.y <= 0) {
        const Bitmap picture = Bitmap::Decode(bytes, _name);
        _size = {picture.Width(), picture.Height()};
    }
}

Bitmap PictureFile::Draw(float scale) const {
    const std::string bytes = Assets::Read(_name);
    if (!IsVector() || scale == 1) {
        return Bitmap::Decode(bytes, _name);
    }
    const glm::ivec2 size{glm::max(glm::round(_size * scale), 1.0f)};
    // Fitted to cover the size, which is then cut out: a part-covered last row or column would show as a soft edge.
    const bool widthLeads = static_cast<float>(size.x) / _size.x >= static_cast<float>(size.y) / _size.y;
    Bitmap picture = Bitmap::Decode(bytes, _name, widthLeads ? size.x : 0, widthLeads ? 0 : size.y);
    picture.Crop(size.x, size.y);
    return picture;
}
