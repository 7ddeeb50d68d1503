/*
 * Each turn of the loop fits the viewport, turns the waiting SDL events into finger touches and
 * key presses for `Input`, then has the app run one frame with `Draw` as its callback. The fit
 * comes before the events because `ToScreen` subtracts the viewport's corner from each position.
 * Finger numbers are shared out so that sources never clash: the mouse has 0, a touch screen has
 * those from 1 up to just below `Input::kFirstKeyFinger`, and keys have the rest.
 */
#include "app/GameWindow.h"

#include "content/Launch.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Font.h"
#include "engine/ui/Ui.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopHaptics.h"

#include <SDL.h>

namespace {

constexpr int kMouseFinger = 0;

/// By place on the keyboard, whatever its layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    default: return std::nullopt;
    }
}

int FingerOf(const SDL_TouchFingerEvent& touch) {
    // The remainder folds SDL's 64-bit ids into 1 to `kFirstKeyFinger - 1`; if that constant were
    // 10, id 12 would give 12 % 9 + 1 = 4. The id is signed in SDL, so the cast comes first to
    // rule out a negative remainder.
    return kMouseFinger + 1 +
           static_cast<int>(static_cast<std::uint64_t>(touch.fingerId) % (Input::kFirstKeyFinger - 1));
}

}

GameWindow::GameWindow(const App::Setup& setup) : _window("Pecking Order", setup.screenSize), _app(setup) {
    // SDL would otherwise send a made-up mouse event along with a touch, and one finger would
    // count as two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    FitScreen();
    System::Get<AudioSystem>().OpenDevice();
    Platform::Install<Haptics>(System::Get<DesktopHaptics>());
    Font::Get(); // A missing font ends the start, and not the first frame with text.
    LaunchGame();
    Input::SetKeyTouches([this] { _keyFingers.Update(); });
}

GameWindow::~GameWindow() {
    // The callback holds `this`, and the members are destroyed after this body, so it has to go
    // before `_keyFingers` does.
    Input::SetKeyTouches(nullptr);
}

void GameWindow::Run() {
    const std::function<void()> draw = [this] { Draw(); };
    while (_open) {
        FitScreen();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
        }
        _app.RunFrame(_pacer.BeginFrame(), draw);
        // A minimised window skips `Present`, the call that is otherwise handed the pacer, so the
        // loop waits for its turn here.
        if (_minimised) {
            _pacer.WaitForTurn();
        }
    }
}

void GameWindow::FitScreen() {
    _viewport = ViewportIn(_window.DrawableSize());
    Screen::SetSize(_viewport.Size());
}

void GameWindow::Handle(const SDL_Event& event) {
    // `SDL_Event` is a union: these two name views of it, and each is read only under the event
    // types that fill it.
    const SDL_MouseButtonEvent& mouse = event.button;
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
    case SDL_QUIT: _open = false; break;
    case SDL_WINDOWEVENT:
        // The state comes from the window's flags and not from the kind of window event, so
        // whichever one arrives brings `_minimised` and the pause up to date.
        _minimised = (SDL_GetWindowFlags(_window.Handle()) & SDL_WINDOW_MINIMIZED) != 0;
        App::SetPaused(PauseReason::Background, _minimised);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (mouse.button == SDL_BUTTON_LEFT) {
            (mouse.state == SDL_PRESSED ? Input::TouchDown : Input::TouchUp)(kMouseFinger,
                                                                             MouseToScreen(mouse.x, mouse.y));
        }
        break;
    case SDL_MOUSEMOTION: Input::TouchMove(kMouseFinger, MouseToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        Input::Wheel(MouseToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN: Input::TouchDown(FingerOf(touch), ToScreen({touch.x, touch.y})); break;
    case SDL_FINGERMOTION: Input::TouchMove(FingerOf(touch), ToScreen({touch.x, touch.y})); break;
    case SDL_FINGERUP: Input::TouchUp(FingerOf(touch), ToScreen({touch.x, touch.y})); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A key held down sends more `SDL_KEYDOWN` events marked as repeats; dropping them makes
        // one press count once.
        if (const std::optional<Key> key = KeyOf(event.key.keysym.scancode); key && !event.key.repeat) {
            (event.type == SDL_KEYDOWN ? Input::KeyDown : Input::KeyUp)(*key);
        }
        break;
    default: break;
    }
}

Vec2 GameWindow::ToScreen(Vec2 fraction) const {
    // The y axis turns over, as screen pixels count from the bottom. With a 1000x800 drawable and
    // a viewport starting at (275, 0), the fraction (0.5, 0.25) becomes (500, 600) and then (225,
    // 600). A point beside the viewport comes out below zero or past its size.
    return Vec2{fraction.x, 1 - fraction.y} * _window.DrawableSize() - _viewport.min;
}

Vec2 GameWindow::MouseToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.Handle(), &size.x, &size.y);
    // Mouse positions are in window units, which can differ from drawable pixels on a dense
    // display, so they go through a fraction. In a 540x960 window, (135, 240) is (0.25, 0.25).
    return ToScreen(Vec2{x, y} / Vec2{size});
}

void GameWindow::Draw() {
    if (!_minimised) {
        Ui::BuildDrawList(_overlay);
        _renderer.Draw(_overlay, _viewport);
        _window.Present(_pacer);
    }
}
