/*
 * Plays the game with random actions and throws when it gets into a state it should not be in. The
 * seed decides the platform settings, the screen and the frame rate before the launch, and each
 * action after it. Play alternates Act and Check until its time is up, then looks for a way back
 * to the home screen. _lastTouchable is shared by them: it holds when a button was last within
 * reach, and actions that let much time pass without a check move it on.
 */
#include "tools/playtest/driver/RandomPlayer.h"

#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GameManager.h"
#include "tools/playtest/driver/Observe.h"

#include <fstream>

namespace Playtest {
namespace {

constexpr double kLongestWithoutTouches = 25;
constexpr double kLongestWayHome = 60;
/// What a player who wants out for free would try, the likeliest first.
constexpr std::array kWaysOut{"ad_close", "ad_abort", "consent_accept", "rate_close", "home", "close", "pause"};

}

// PrepareLaunch draws from _chance, and its log callback may fill _loggedException during the
// launch, so both have to be declared before _driver in the class.
RandomPlayer::RandomPlayer(std::uint64_t seed, const std::filesystem::path& dataDirectory)
    : _chance(seed), _driver(PrepareLaunch(seed, dataDirectory)) {}

Driver::Options RandomPlayer::PrepareLaunch(std::uint64_t seed, const std::filesystem::path& dataDirectory) {
    // Seed 8 is even and leaves 3 when divided by 5, so it has a media source and no ad fill; seed
    // 9 has ads that fail to show. The draws happen in the order written, so moving one changes
    // what a seed stands for. The temporary stream closes at the end of the statement, before the
    // game launches.
    std::ofstream(dataDirectory / "platform.json")
        << Json::Object({{"media_source", seed % 2 == 0 ? "applovin_int" : ""},
                         {"ad_fill", seed % 5 != 3},
                         {"ad_show_fails", seed % 5 == 4},
                         {"mediation_fill", _chance.Chance(0.8f)},
                         {"consent_required", _chance.Chance(0.3f)},
                         {"review_fails", _chance.Chance(0.5f)}})
               .Dump();
    std::ofstream(dataDirectory / "remote_config.json")
        << Json::Object({{"offline_play_on_off", _chance.Chance(0.7f)}}).Dump();

    const std::array screens{Vec2{540, 960}, Vec2{720, 960}, Vec2{540, 1260}};
    // 60 is listed twice to make it likelier.
    const std::array rates{30, 60, 60, 144};
    const auto log = [this](Log::Level level, std::string_view message) {
        // A first launch reports its missing records, and that is as it should be.
        if (level == Log::Level::Exception && !message.starts_with("Data key")) {
            // Kept for Check to throw, outside the logging call.
            _loggedException = message;
        }
    };
    return {.app = {.dataDirectory = dataDirectory, .seed = seed, .screenSize = _chance.Pick(screens)},
            .framesPerSecond = _chance.Pick(rates),
            .log = log};
}

void RandomPlayer::Play(double seconds) {
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
        Act();
        Check();
    }
    FindWayHome();
}

void RandomPlayer::Act() {
    // The thresholds add up: a draw of 0.5 lies between 0.45 and 0.62 and fumbles, which gives
    // that action a share of 0.17.
    const float draw = _chance.Value();
    if (draw < 0.45f) {
        TapAnyButton();
    } else if (draw < 0.62f) {
        Fumble();
    } else if (draw < 0.86f) {
        _driver.Wait(_chance.Range(0.0f, 1.5f));
    } else if (draw < 0.95f) {
        PlayProperly();
    } else if (draw < 0.97f) {
        const float away = _chance.Range(0.0f, 40.0f);
        _driver.Background(away);
        // An absence can last longer than the limit for blocked input, and must not count towards
        // it.
        _lastTouchable += away;
    } else if (draw < 0.993f) {
        LoseNetwork();
    } else {
        FindWayHome();
    }
}

void RandomPlayer::TapAnyButton() {
    const std::vector<Ui::Receiver> buttons = Ui::ReachableReceivers();
    if (buttons.empty()) {
        return;
    }
    const std::string& name = _chance.Pick(buttons).name;
    // Mostly it stays in a round, or few would ever end.
    if ((name == "home" || name == "pause") && _chance.Chance(0.7f)) {
        return;
    }
    // The button is looked up before each tap, because the tap before may have removed it and
    // Driver::Tap throws for a missing one.
    for (int taps = _chance.Chance(0.2f) ? 3 : 1; taps > 0 && Ui::FindReceiver(name); --taps) {
        _driver.Tap(name);
    }
}

Vec2 RandomPlayer::AnyPoint() {
    // Reaches a tenth of the screen beyond each side, so some touches land outside: on a width of
    // 540, x runs from -54 to 594.
    return Screen::Size() * Vec2{_chance.Range(-0.1f, 1.1f), _chance.Range(-0.1f, 1.1f)};
}

void RandomPlayer::Fumble() {
    const int fingers = _chance.Range(1, 3);
    for (int finger = 0; finger < fingers; ++finger) {
        _driver.Down(AnyPoint(), finger);
    }
    for (int moves = _chance.Range(0, 6); moves > 0; --moves) {
        const Vec2 point = AnyPoint();
        // Move throws for a finger that is not down, so this relies on Range leaving out its upper
        // end.
        _driver.Move(point, _chance.Range(0, fingers));
        _driver.Wait(_chance.Range(0.0f, 0.2f));
    }
    // Every finger has to be lifted again, or the next fumble's Down would throw.
    for (int finger = 0; finger < fingers; ++finger) {
        _driver.Up(finger);
    }
}

void RandomPlayer::PlayProperly() {
    const Round round = _driver.RoundState();
    // PlayFor throws when there is no round, so that is ruled out first.
    if ((round == Round::Waiting || round == Round::Running) && Shows("pause")) {
        const Goal goal = _chance.Chance(0.7f) ? Goal::Win : Goal::Lose;
        _driver.PlayFor(goal, _chance.Range(1.0f, 70.0f));
        // Up to 70 seconds may have passed without a check.
        _lastTouchable = Time::Real();
    }
}

void RandomPlayer::LoseNetwork() {
    _driver.SetNetwork(false);
    for (int actions = _chance.Range(0, 5); actions > 0; --actions) {
        _driver.Wait(_chance.Range(0.0f, 1.5f));
        TapAnyButton();
    }
    _driver.SetNetwork(true);
    _driver.Frame();
}

void RandomPlayer::Check() {
    if (!_loggedException.empty()) {
        Fail("a logged exception: " + _loggedException);
    }
    if (DataManager::Instance->CurrencyData().Coin() < 0) {
        Fail("a negative balance");
    }
    if (!Ui::ReachableReceivers().empty()) {
        _lastTouchable = Time::Real();
    } else if (Time::Real() - _lastTouchable > kLongestWithoutTouches) {
        Fail("blocked input");
    }
    const auto stoppedForNothing = [] {
        return Time::Scale() != 1 && (Shows("pause") || Shows("quick_play")) && !Shows("MiniGame.PanelRevive");
    };
    // A stopped clock has two seconds to start again or be explained by the revive panel. When
    // nothing is wrong, this returns at once without running a frame.
    if (!_driver.WaitFor(std::not_fn(stoppedForNothing), 2)) {
        Fail("a stopped clock");
    }

    std::ranges::move(Panels(), std::inserter(_seen, _seen.end()));
    if (const MiniGameInfo* game = GameManager::Instance->MiniGameInfo()) {
        _seen.emplace(ToString(game->GameMode()));
    }
}

void RandomPlayer::FindWayHome() {
    for (const double end = Time::Real() + kLongestWayHome; !Shows("quick_play");) {
        if (Time::Real() > end) {
            Fail("no free way home");
        }
        // Takes one way out at a time, the first in the list that shows, then waits half a second
        // and looks again, since each tap may bring up another screen.
        if (const auto* way = std::ranges::find_if(kWaysOut, Shows); way != kWaysOut.end()) {
            _driver.Tap(*way);
        }
        _driver.Wait(0.5);
    }
    // The way home may take longer than the limit for blocked input, so the count starts afresh.
    _lastTouchable = Time::Real();
}

void RandomPlayer::Fail(std::string_view problem) const {
    throw Error(fmt::format("The random player met {}: {}", problem, Json::Object(DescribeState(_driver)).Dump()));
}

}
