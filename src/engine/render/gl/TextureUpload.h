#pragma once

#include "engine/render/Texture.h"

namespace Gl {

/// Fills the bound texture, and returns the bytes that it takes. Colours are premultiplied on the way, so that
/// filtering leaves no fringes. A picture that is all white, such as a font's sheet, takes one byte a pixel.
std::size_t Upload(const Texture& texture);

}
