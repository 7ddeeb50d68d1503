#pragma once

#include "engine/App.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "foundation/data/MiniGameMode.h"
#include "tools/playtest/autopilots/Autopilot.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class GlWindow;
class Renderer;

namespace Playtest {

/// A command that could not be carried out, or a fault in the game.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Round { None, Waiting, Running, Won, Lost };

/// Runs the real game with no window and no sound card, on a virtual clock. Seconds are real time; points are window
/// pixels from the top left. Whatever runs frames throws `Error` after one in which the game had a fault.
class Driver {
public:
    /// How long an autopilot is given.
    static constexpr double kLongestRound = 300;

    struct Options {
        App::Setup app;
        int framesPerSecond = 60;
        Log::Sink log = Log::WriteToStandardError;
        /// Runs once the app exists and before the game is launched in it.
        std::function<void()> beforeLaunch;
        /// Draws in a real window of the app's screen size rather than offscreen: it needs a display.
        bool window = false;
    };
    /// Launches the game.
    explicit Driver(Options options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    void Frame();
    void Wait(double seconds);
    /// Runs until `condition` holds; false when it still does not after `seconds`.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// Runs until the game `Shows` that name, or throws.
    void Until(std::string_view name, double seconds = 30);

    /// The same, as a patient player would wait, who watches every ad to its end and declines the rating prompt.
    void Reach(std::string_view name, double seconds = 30);
    /// Reaches a button and taps it.
    void Press(std::string_view name);

    /// Touches and releases the centre of a button, through the real hit test.
    void Tap(std::string_view name);
    /// One touch event, then one frame.
    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Up(int finger = 0);

    /// From the home screen.
    void Open(MiniGameMode mode);
    /// The game's autopilot plays the round to its end; throws when the result is the other one.
    void Play(Goal goal);
    /// The same for at most `seconds`, and with any result. The fingers stay where they are, for a picture.
    void PlayFor(Goal goal, double seconds);

    /// Plays to win, and tries again after a loss, a few times.
    void WinRound();

    void SetNetwork(bool reachable);
    void Background(double seconds);

    Bitmap Shot();
    /// The stage alone, from its "poster camera" or else the main one.
    Bitmap Poster(int side);
    /// Opens the offscreen context, or the window, at its first use.
    Renderer& GetRenderer();
    /// Null unless the options ask for a window; opens it at its first use.
    GlWindow* Window();

    /// From the pixels of `Screen`, which may have bars around it.
    Vec2 ToWindow(Vec2 screenPoint) const;

    Round RoundState() const;
    bool HadFault() const { return _hadFault; }

    /// For measuring: replaces the bare `App::RunFrame` of every frame.
    std::function<void(App& app, double seconds)> runFrame;

private:
    struct Graphics;

    void RunFrame(double seconds);
    bool IsRoundOver() const;
    Vec2 ToScreen(Vec2 point) const;

    Options _options;
    std::optional<std::string> _fault;
    bool _hadFault = false;
    std::unique_ptr<Graphics> _graphics;
    std::optional<App> _app;
    std::map<int, Vec2> _fingers;
    std::unique_ptr<Autopilot> _autopilot;
};

}
