#pragma once

#include "app/KeyFingers.h"
#include "engine/App.h"
#include "engine/core/FramePacer.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

union SDL_Event;

/// The game in a desktop window: it launches the app, turns the window's events into touches, and keeps the pace.
class GameWindow {
public:
    /// Throws, with one line for the user, when the game cannot start.
    explicit GameWindow(const App::Setup& setup);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    /// Takes its keys back from the input step, which would otherwise hold on to them.
    ~GameWindow();

    /// Until the window is closed.
    void Run();

private:
    void FitScreen();
    void Handle(const SDL_Event& event);
    /// From a fraction of the window, measured from its top left, to screen pixels.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;
    void Draw();

    GlWindow _window;
    Renderer _renderer;
    App _app;
    DrawList _overlay;
    KeyFingers _keyFingers;
    FramePacer _pacer;
    /// The part of the window that is the game's screen.
    Rect _viewport;
    bool _open = true;
    bool _minimised = false;
};
