/*
 * Keeps the size, insets and frame rate that the host sets, and answers queries from them.
 * ParseSize only reads text and leaves that state alone.
 */
#include "engine/core/Screen.h"

#include "engine/core/AppLocal.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace {

struct State {
    Vec2 size{540, 960};
    float topInset = 0, bottomInset = 0;
    int frameRate = 60;
};
AppLocal<State> state;

}

Vec2 Screen::Size() {
    return state->size;
}

Rect Screen::SafeArea() {
    // y grows upwards, so the bottom inset raises min and the top one lowers max: 540x960 with
    // insets 50 and 20 gives (0, 20) to (540, 910).
    return {{0, state->bottomInset}, {state->size.x, state->size.y - state->topInset}};
}

int Screen::TargetFrameRate() {
    return state->frameRate;
}

Vec2 Screen::ParseSize(std::string_view text) {
    constexpr int kSmallest = 120;
    constexpr int kLargest = 4096;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        // An empty or overflowing side leaves pixels at 0, which the lower bound refuses; the end
        // check refuses trailing text such as "540px".
        if (std::from_chars(digits.begin(), digits.end(), pixels).ptr != digits.end() || pixels < kSmallest ||
            pixels > kLargest) {
            throw std::invalid_argument(
                fmt::format("--size: \"{}\" is not WxH with both between {} and {}", text, kSmallest, kLargest));
        }
        return pixels;
    };
    const std::size_t cross = std::min(text.find('x'), text.size());
    // Without an 'x', cross is the text's length: the second side is then empty and refused by
    // `side`, where cross + 1 would make substr throw std::out_of_range.
    return {side(text.substr(0, cross)), side(text.substr(std::min(cross + 1, text.size())))};
}

void Screen::SetSize(Vec2 size) {
    // At least one pixel a side keeps Aspect from dividing by zero.
    state->size = glm::max(size, Vec2{1});
}

void Screen::SetSafeInsets(float top, float bottom) {
    state->topInset = top;
    state->bottomInset = bottom;
}

void Screen::SetTargetFrameRate(int rate) {
    state->frameRate = std::max(rate, 1);
}
