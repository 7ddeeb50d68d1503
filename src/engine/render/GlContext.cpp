#include "engine/render/GlContext.h"

#include "engine/core/FramePacer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <string_view>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#ifdef __SANITIZE_ADDRESS__
/// The leak checker now and then misjudges where the graphics driver's thread-local storage lies, and crashes on it.
/// Without this interception it still finds that storage, among the loader's allocations.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace {

constexpr int kSamples = 4;

[[noreturn]] void ThrowNoGl() {
    throw GraphicsError(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

/// The graphics driver keeps memory in its globals, which the leak checker would report once it was unloaded.
void KeepDriverForLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
    const auto pin = [](dl_phdr_info* library, std::size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(pin, nullptr);
#endif
}

/// While it lives, X11 errors are ignored. With no GL driver, asking for a context raises one, and Xlib would end the
/// process before we could say what is wrong. Xlib is looked up at run time, as SDL does.
class X11ErrorTrap {
public:
    X11ErrorTrap() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
            _xlib = SDL_LoadObject("libX11.so.6");
        }
        _previous = Install([](void*, void*) { return 0; });
    }
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;
    ~X11ErrorTrap() {
        Install(_previous);
        SDL_UnloadObject(_xlib);
    }

private:
    using Handler = int (*)(void* display, void* error);

    Handler Install(Handler handler) const {
        void* setHandler = _xlib ? SDL_LoadFunction(_xlib, "XSetErrorHandler") : nullptr;
        return setHandler ? reinterpret_cast<Handler (*)(Handler)>(setHandler)(handler) : nullptr;
    }

    void* _xlib = nullptr;
    Handler _previous = nullptr;
};

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

}

GlContext::~GlContext() {
    Close();
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void GlContext::StartVideo(const char* driver) {
    if (driver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsError(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    }
    _videoStarted = true;
}

bool GlContext::Open(const std::string& title, Vec2 size, unsigned windowFlags, int samples) {
    Close();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                               RoundToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | windowFlags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    KeepDriverForLeakCheck();
    return _context != nullptr;
}

void GlContext::Close() {
    if (_context) {
        SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    }
    if (_window) {
        SDL_DestroyWindow(std::exchange(_window, nullptr));
    }
}

GlWindow::GlWindow(const std::string& title, Vec2 size) {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // Without a runtime directory Wayland cannot work, and merely trying it prints an error of its own.
    const bool onlyX11 = !wanted && std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR");
    StartVideo(onlyX11 ? "x11" : nullptr);
    // With no display SDL falls back, silently, to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && (!wanted || driver != wanted)) {
        throw GraphicsError("There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
    }

    const auto open = [&](int samples) {
        const X11ErrorTrap trap;
        return Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, samples);
    };
    // Only a context can tell what draws, and multisampling is too slow in software.
    if (!open(0) || (!IsSoftwareRenderer() && !open(kSamples) && !open(0))) {
        ThrowNoGl();
    }
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(Window());
}

Vec2 GlWindow::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(Window(), &width, &height);
    return {width, height};
}

std::chrono::steady_clock::time_point GlWindow::Present(FramePacer& pacer) {
    glFinish();
    pacer.WaitForTurn();
    SDL_GL_SwapWindow(Window());
    return std::chrono::steady_clock::now();
}

OffscreenGl::OffscreenGl(Vec2 size) {
    // Nobody polls events here, so SDL must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo("offscreen");
    if (!Open("", size, 0, 0)) {
        ThrowNoGl();
    }
}
