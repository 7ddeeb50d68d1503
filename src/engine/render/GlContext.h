#pragma once

#include "engine/core/Math.h"

#include <chrono>

#include <stdexcept>
#include <string>

class FramePacer;
struct SDL_Window;

/// No display, or no OpenGL ES 3.0. Its message is one line for the user.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// SDL's video and events, a window and its current OpenGL ES 3.0 context. There is one at a time.
class GlContext {
public:
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

protected:
    GlContext() = default;
    ~GlContext();

    /// `driver` may be null, for SDL's choice.
    void StartVideo(const char* driver);
    /// Replaces the window and context that are open, if any. False when it cannot, with SDL's error set.
    bool Open(const std::string& title, Vec2 size, unsigned windowFlags, int samples);
    SDL_Window* Window() const { return _window; }

private:
    void Close();

    bool _videoStarted = false;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

/// A resizable window, multisampled on a real graphics card. Its host polls SDL's events and limits the frame rate.
class GlWindow final : public GlContext {
public:
    /// Throws `GraphicsError`.
    GlWindow(const std::string& title, Vec2 size);

    SDL_Window* Handle() const { return Window(); }
    /// In pixels, which on a dense display are smaller than the units of mouse events.
    Vec2 DrawableSize() const;
    /// Shows what was drawn once `pacer` says it is due. The drawing is finished first, so that only the copy to the
    /// screen is left when it is. Returns the moment the frame was shown.
    std::chrono::steady_clock::time_point Present(FramePacer& pacer);
};

/// A context that needs no display, for pictures, tests and benchmarks.
class OffscreenGl final : public GlContext {
public:
    /// `size` bounds `Renderer::Draw` only, not captures. Throws `GraphicsError`.
    explicit OffscreenGl(Vec2 size = {540, 960});
};
