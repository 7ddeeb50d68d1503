/*
 * Draws on a multisampled framebuffer, resolves it into a plain one and reads that into a bitmap,
 * top row first and with straight alpha. `Begin` must come before `Read`: it sizes the storage,
 * which is kept while the size stays the same, and leaves bound the framebuffer that `Read` copies
 * from.
 */
#include "engine/render/gl/CaptureTarget.h"

#include "engine/render/GlContext.h"

#include <fmt/core.h>

#include <algorithm>

namespace Gl {
namespace {

constexpr GLsizei kSamples = 4;

void Unpremultiply(Pixel& pixel) {
    // Alpha 0 would divide by zero, and at 255 nothing changes.
    if (pixel.a != 0 && pixel.a != 255) {
        // Half the alpha is added to round: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
        }
    }
}

}

void CaptureTarget::Begin(int width, int height) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (std::min(width, height) < 1 || std::max(width, height) > largest) {
        throw GraphicsError(fmt::format("Cannot draw a picture of {}x{} pixels", width, height));
    }
    if (width != _width || height != _height) {
        const auto attach = [&](GLuint framebuffer, GLenum point, GLuint storage, GLenum format, GLsizei samples) {
            glBindRenderbuffer(GL_RENDERBUFFER, storage);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, storage);
        };
        attach(_resolved, GL_COLOR_ATTACHMENT0, _resolvedColor, GL_RGBA8, 0);
        attach(_drawn, GL_COLOR_ATTACHMENT0, _color, GL_RGBA8, kSamples);
        attach(_drawn, GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, kSamples);
        _width = width;
        _height = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
}

void CaptureTarget::Read(Bitmap& picture) {
    // Only the draw binding moves, so the blit still reads from `_drawn`. `glReadPixels` can't
    // read a multisampled framebuffer, hence the detour.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    // GL's first row is the bottom one. With an odd height the middle row stays put.
    for (int y = 0; y < _height / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + _width, &picture.At(0, _height - 1 - y));
    }
    std::ranges::for_each(picture.Pixels(), Unpremultiply);
}

}
