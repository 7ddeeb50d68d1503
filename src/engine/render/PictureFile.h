#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <string>

/// An SVG or PNG asset, which stays on disk. Everything throws `AssetError` when the file is missing or malformed.
class PictureFile {
public:
    explicit PictureFile(std::string_view assetName);

    bool IsVector() const { return _name.ends_with(".svg"); }
    /// As the file's header states it.
    Vec2 Size() const { return _size; }
    /// Only a vector picture heeds the scale.
    Bitmap Draw(float scale) const;

private:
    std::string _name;
    Vec2 _size;
};
