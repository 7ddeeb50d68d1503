#pragma once

#include "engine/core/Random.h"
#include "tools/playtest/driver/Driver.h"

#include <filesystem>
#include <set>

namespace Playtest {

/// Launches the game and plays it as nobody would: random taps, drags, pauses, trips to the background and lost
/// networks, with stretches of real play between. It throws `Error` at a fault or logged exception, a negative
/// balance, a stopped clock, blocked input, or a screen with no free way home.
class RandomPlayer {
public:
    /// The seed also chooses the screen, the frame rate, and how the outside services behave.
    RandomPlayer(std::uint64_t seed, const std::filesystem::path& dataDirectory);

    /// For that much real time.
    void Play(double seconds);
    /// The games and panels that it has come across.
    const std::set<std::string>& Seen() const { return _seen; }

private:
    Driver::Options PrepareLaunch(std::uint64_t seed, const std::filesystem::path& dataDirectory);
    void Act();
    void TapAnyButton();
    void Fumble();
    void PlayProperly();
    void LoseNetwork();
    Vec2 AnyPoint();
    void Check();
    void FindWayHome();
    [[noreturn]] void Fail(std::string_view problem) const;

    RandomStream _chance;
    std::string _loggedException;
    Driver _driver;
    double _lastTouchable = 0;
    std::set<std::string> _seen;
};

}
