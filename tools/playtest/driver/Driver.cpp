/*
 * Owns the running game and moves it on frame by frame for scripts and players. Touches, waits and
 * autopilot steps all come down to RunFrame, which advances the app and then throws a fault logged
 * by then. The finger map holds the last window point of each finger put down through Down, and
 * Move and Up check against it. An autopilot outlives a PlayFor call, so that the next call with
 * the same goal goes on with it, and is dropped when its round ends. Drawing is set up at its
 * first use.
 */
#include "tools/playtest/driver/Driver.h"

#include "content/Launch.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GameManager.h"
#include "minigame/round/GamePlayManager.h"
#include "platform/desktop/Desktop.h"
#include "tools/playtest/autopilots/Autopilots.h"
#include "tools/playtest/driver/Observe.h"

namespace Playtest {
namespace {

constexpr int kMostRetries = 3;
constexpr double kLongestLoad = 15;

}

// Holds either a window or an offscreen context. The renderer is declared last and so destroyed
// first, while its context still exists.
struct Driver::Graphics {
    explicit Graphics(const Options& options) {
        if (options.window) {
            window.emplace("Pecking Order", options.app.screenSize);
        } else {
            offscreen.emplace(Screen::Size());
        }
        renderer.emplace();
    }

    std::optional<OffscreenGl> offscreen;
    std::optional<GlWindow> window;
    std::optional<Renderer> renderer; ///< after the context
};

Driver::Driver(Options options) : _options(std::move(options)) {
    Log::SetSink([this](Log::Level level, std::string_view message) {
        // Keeps the first fault until RunFrame takes it; later ones in the same frame are logged
        // but do not replace it. The throw is left to RunFrame, outside the logging call.
        if (level == Log::Level::Fault && !_fault) {
            _fault = message;
            _hadFault = true;
        }
        _options.log(level, message);
    });
    try {
        _app.emplace(_options.app);
        // The game's screen is the viewport within the window, which can be smaller than the
        // window. It is set before the launch, so the game starts with its final size.
        Screen::SetSize(ViewportIn(_options.app.screenSize).Size());
        if (_options.beforeLaunch) {
            _options.beforeLaunch();
        }
        LaunchGame();
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so the sink, which
        // captures this, has to be removed here.
        Log::SetSink({});
        throw;
    }
}

Driver::~Driver() {
    // The autopilot goes first because it may hold references into the game, as the lava one does
    // to its colliders. The sink goes last, so what the app logs while it shuts down still reaches
    // the log.
    _autopilot.reset();
    _app.reset();
    Log::SetSink({});
}

void Driver::RunFrame(double seconds) {
    if (runFrame) {
        runFrame(*_app, seconds);
    } else {
        _app->RunFrame(seconds);
    }
    // The fault is cleared before the throw, so a caller that catches the error can run on without
    // meeting the same fault again. _hadFault stays set.
    if (const auto fault = std::exchange(_fault, std::nullopt)) {
        throw Error("Fault in the game: " + *fault);
    }
}

void Driver::Frame() {
    RunFrame(1.0 / _options.framesPerSecond);
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last. At 60 frames per
    // second, 0.5 seconds gives up to 30 frames and 31 tests; zero seconds gives one test and no
    // frame.
    for (long left = std::lround(seconds * _options.framesPerSecond); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        Frame();
    }
    return true;
}

void Driver::Wait(double seconds) {
    std::ignore = WaitFor([] { return false; }, seconds);
}

void Driver::Until(std::string_view name, double seconds) {
    if (!WaitFor([name] { return Shows(name); }, seconds)) {
        throw Error(fmt::format("No \"{}\" within {} s", name, seconds));
    }
}

void Driver::Reach(std::string_view name, double seconds) {
    const double end = Time::Real() + seconds;
    // A name that shows while the app is paused does not count as reached, since an ad may be what
    // pauses it.
    while (App::IsPaused() || !Shows(name)) {
        if (Time::Real() >= end) {
            throw Error(fmt::format("Could not reach \"{}\" within {} s", name, seconds));
        }
        if (Shows("ad_close")) {
            Tap("ad_close");
        } else if (Shows("rate_close")) {
            Tap("rate_close");
        } else {
            Wait(0.05);
        }
    }
}

void Driver::Press(std::string_view name) {
    Reach(name);
    Tap(name);
}

// Screen points count upwards from the viewport's lower left corner, window points downwards from
// the window's top left. With a window 960 high and a viewport that starts at (0, 30), the screen
// point (10, 20) becomes (10, 50) and then (10, 910). ToScreen undoes the steps in reverse.
Vec2 Driver::ToWindow(Vec2 screenPoint) const {
    const Vec2 point = screenPoint + ViewportIn(_options.app.screenSize).min;
    return {point.x, _options.app.screenSize.y - point.y};
}

Vec2 Driver::ToScreen(Vec2 point) const {
    return Vec2{point.x, _options.app.screenSize.y - point.y} - ViewportIn(_options.app.screenSize).min;
}

void Driver::Tap(std::string_view name) {
    const std::optional<Ui::Receiver> button = Ui::FindReceiver(name);
    if (!button) {
        throw Error(fmt::format("No button \"{}\" can be touched now", name));
    }
    if (_autopilot) {
        _autopilot->LetGo();
    }
    // Takes the lowest free number, so fingers already held stay down: with 0 and 2 held, it taps
    // with 1.
    int finger = 0;
    while (_fingers.contains(finger)) {
        ++finger;
    }
    // Down expects window points and converts them back. Down and Up run a frame each, so a tap
    // takes two frames.
    Down(ToWindow(button->screenRect.Center()), finger);
    Up(finger);
}

void Driver::Down(Vec2 point, int finger) {
    // A finger that is already down makes emplace fail, which leaves its stored point as it was
    // and sends no touch.
    if (!_fingers.emplace(finger, point).second) {
        throw Error(fmt::format("Finger {} is already down", finger));
    }
    Input::TouchDown(finger, ToScreen(point));
    Frame();
}

void Driver::Move(Vec2 point, int finger) {
    if (!_fingers.contains(finger)) {
        throw Error(fmt::format("Finger {} is not down", finger));
    }
    // Remembered because Up is given no point and lifts the finger where it was last.
    _fingers[finger] = point;
    Input::TouchMove(finger, ToScreen(point));
    Frame();
}

void Driver::Up(int finger) {
    // The entry is gone before the frame runs, so a fault in that frame does not leave the finger
    // marked as down.
    const auto lifted = _fingers.extract(finger);
    if (!lifted) {
        throw Error(fmt::format("Finger {} is not down", finger));
    }
    Input::TouchUp(finger, ToScreen(lifted.mapped()));
    Frame();
}

void Driver::Open(MiniGameMode mode) {
    if (Scenes::ActiveName() != "Home" || App::IsPaused()) {
        throw Error("A game can only be opened from the home screen");
    }
    // The entry found is compared with the mode asked for, and another mode counts as missing from
    // the catalogue.
    if (DataManager::Instance->MiniGameContainerSO().GetMiniGame(mode).GameMode() != mode) {
        throw Error(fmt::format("The catalogue has no {}", ToString(mode)));
    }
    GameManager::Instance->StartGame(mode);
    // The loading overlay may still be up, and may end in an ad.
    if (!WaitFor([] { return Shows("pause") || App::IsPaused(); }, kLongestLoad)) {
        throw Error("The game did not open");
    }
    Frame(); // The round's start steps.
}

bool Driver::IsRoundOver() const {
    // Round::None counts as over too, which is how PlayFor refuses to start where there is no
    // game.
    return RoundState() != Round::Waiting && RoundState() != Round::Running;
}

void Driver::PlayFor(Goal goal, double seconds) {
    if (IsRoundOver()) {
        throw Error("There is no round to play");
    }
    if (!_autopilot || !_autopilot->IsPlaying(goal)) {
        // The old autopilot is destroyed before the new one is made; the assignment alone would do
        // it the other way round.
        _autopilot.reset();
        _autopilot = FindAutopilot(GameManager::Instance->MiniGameInfo()->GameMode()).make(goal);
    }
    for (long left = std::lround(seconds * _options.framesPerSecond); left > 0 && !IsRoundOver(); --left) {
        _autopilot->Step();
        Frame();
    }
    if (IsRoundOver()) {
        // The next round needs a new autopilot, since one may gather the round's entities when it
        // is made.
        _autopilot.reset();
    }
}

void Driver::Play(Goal goal) {
    // Neither ends by itself, and the autopilot only plays.
    if (!IsRoundOver() && !Desktop::FullScreenAdFormat().empty()) {
        throw Error("An ad covers the round");
    }
    if (!IsRoundOver() && Shows("continue")) {
        throw Error("The round is paused");
    }
    PlayFor(goal, kLongestRound);
    if (!IsRoundOver()) {
        _autopilot.reset();
        throw Error(fmt::format("The round did not end within {} s", kLongestRound));
    }
    if ((RoundState() == Round::Won) != (goal == Goal::Win)) {
        throw Error(goal == Goal::Win ? "The round was lost" : "The round was won");
    }
}

void Driver::WinRound() {
    // Up to three rounds are followed by a retry. The last round goes through Play, which throws
    // if it is lost, so at most four are played.
    for (int retries = 0; retries < kMostRetries; ++retries) {
        PlayFor(Goal::Win, kLongestRound);
        if (RoundState() == Round::Won) {
            return;
        }
        Press("try_again");
        Reach("pause");
    }
    Play(Goal::Win);
}

void Driver::SetNetwork(bool reachable) {
    Desktop::SetNetworkReachable(reachable);
    Frame();
}

void Driver::Background(double seconds) {
    App::SetPaused(PauseReason::Background, true);
    // The whole absence is one long frame: 40 seconds away is a single step of 40, not 2400 short
    // ones.
    RunFrame(seconds);
    App::SetPaused(PauseReason::Background, false);
    Frame();
}

Renderer& Driver::GetRenderer() {
    if (!_graphics) {
        _graphics = std::make_unique<Graphics>(_options);
    }
    return *_graphics->renderer;
}

GlWindow* Driver::Window() {
    if (!_options.window) {
        return nullptr;
    }
    // Called for its side effect of filling _graphics, which the next line reads.
    GetRenderer();
    return &*_graphics->window;
}

Bitmap Driver::Shot() {
    Renderer& renderer = GetRenderer();
    DrawList overlay;
    Ui::BuildDrawList(overlay);
    Bitmap screen = renderer.Capture(overlay);
    // The screen point (0, height) is the picture's top left corner, and ToWindow gives its place
    // in the window. Whatever the picture does not cover keeps the bar colour.
    const glm::ivec2 size{_options.app.screenSize}, corner{ToWindow({0, screen.Height()})};
    Bitmap window(size.x, size.y, kBarColor);
    // Copied row by row, because the rows of the two bitmaps can differ in length.
    for (int y = 0; y < screen.Height(); ++y) {
        std::copy_n(&screen.At(0, y), screen.Width(), &window.At(corner.x, corner.y + y));
    }
    return window;
}

Bitmap Driver::Poster(int side) {
    const Ref<Entity> poster = Scenes::Active().FindChild("poster camera");
    // The human's marker is sized for the main camera, and means nothing in a catalogue.
    const Ref<Entity> human = Scenes::Active().FindChild("human");
    const Ref<Entity> marker = human ? human->FindChild("marker") : Ref<Entity>{};
    if (marker) {
        marker->SetActive(false);
    }
    Bitmap picture = GetRenderer().Capture(poster ? poster->Get<Camera>() : *Camera::Main(), side, side);
    if (marker) {
        marker->SetActive(true);
    }
    return picture;
}

Round Driver::RoundState() const {
    // Tested first, so that the running game is not asked for when there is none.
    if (!MiniGame::GamePlayManager::Instance) {
        return Round::None;
    }
    const MiniGame::MiniGameController& round = *MiniGame::RunningGame();
    // Asked before HasPlayBegun, or a finished round that had begun would be reported as running.
    if (round.IsGameOver()) {
        return round.IsGameWon() ? Round::Won : Round::Lost;
    }
    return round.HasPlayBegun() ? Round::Running : Round::Waiting;
}

}
