#include "engine/core/Screen.h"

#include "engine/core/AppLocal.h"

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
    return {{0, state->bottomInset}, {state->size.x, state->size.y - state->topInset}};
}

int Screen::TargetFrameRate() {
    return state->frameRate;
}

void Screen::SetSize(Vec2 size) {
    state->size = glm::max(size, Vec2{1});
}

void Screen::SetSafeInsets(float top, float bottom) {
    state->topInset = top;
    state->bottomInset = bottom;
}

void Screen::SetTargetFrameRate(int rate) {
    state->frameRate = std::max(rate, 1);
}
