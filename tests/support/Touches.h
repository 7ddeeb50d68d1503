#pragma once

#include "engine/App.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

#include <gtest/gtest.h>

#include <optional>

/// A player's fingers, through the real hit test. Each event is followed by a frame. Pixels, from the bottom left.
namespace Touches {

inline constexpr double kFrame = 1.0 / 60;

/// The centre of the topmost receiver of that name that a touch would reach now.
inline std::optional<Vec2> Find(std::string_view name) {
    std::optional<Vec2> center;
    for (const Ui::Receiver& receiver : Ui::ReachableReceivers()) {
        if (receiver.name == name) {
            center = receiver.screenRect.Center();
        }
    }
    return center;
}

inline bool IsReachable(std::string_view name) {
    return Find(name).has_value();
}

inline void Down(App& app, Vec2 position, int finger = 0) {
    Input::TouchDown(finger, position);
    app.RunFrame(kFrame);
}

inline void Move(App& app, Vec2 position, int finger = 0) {
    Input::TouchMove(finger, position);
    app.RunFrame(kFrame);
}

inline void Up(App& app, Vec2 position, int finger = 0) {
    Input::TouchUp(finger, position);
    app.RunFrame(kFrame);
}

/// Lands on the named receiver, moves by `offset` over `frames` frames and lifts. The test fails when it is out of
/// reach.
inline void Drag(App& app, std::string_view name, Vec2 offset, int frames = 10) {
    const std::optional<Vec2> start = Find(name);
    if (!start) {
        FAIL() << "No touch reaches \"" << name << '"';
    }
    Down(app, *start);
    for (int frame = 1; frame <= frames; ++frame) {
        Move(app, *start + offset * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Up(app, *start + offset);
}

inline void Tap(App& app, std::string_view name) {
    Drag(app, name, {}, 0);
}

}
