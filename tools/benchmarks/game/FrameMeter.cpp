#include "tools/benchmarks/game/FrameMeter.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

#include <cstdlib>

namespace {

constexpr int kBareFrames = 200;

thread_local long allocations = 0;

}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

FrameMeter::FrameMeter(Playtest::Driver& driver, Drawing drawing)
    : _driver(driver), _renderer(drawing == Drawing::On ? &driver.GetRenderer() : nullptr) {
    _driver.runFrame = [this](App& app, double seconds) { RunFrame(app, seconds); };
}

FrameMeter::~FrameMeter() {
    _driver.runFrame = nullptr;
}

std::vector<FrameCost> FrameMeter::TakeBareFrames() {
    while (const Ref<Camera> camera = Camera::Main()) {
        camera->SetEnabled(false);
    }
    _overlay.Clear();
    _overlay.AddRect(Sprite::Dot().TextureAt(1), {{}, Screen::Size()}, kWhite);
    std::vector<FrameCost> frames(kBareFrames);
    for (FrameCost& frame : frames) {
        const Stopwatch watch;
        Draw();
        frame.drawing = watch.Milliseconds();
    }
    return frames;
}

void FrameMeter::RunFrame(App& app, double seconds) {
    FrameCost cost;
    const long allocationsBefore = allocations;
    const Stopwatch watch;
    app.RunFrame(seconds, [this, &cost] {
        if (_renderer) {
            const Stopwatch drawing;
            Ui::BuildDrawList(_overlay);
            Draw();
            cost.drawing = drawing.Milliseconds();
            cost.triangles = static_cast<double>(_renderer->LastStatistics().triangles);
        }
    });
    cost.simulation = watch.Milliseconds() - cost.drawing;
    cost.allocations = static_cast<double>(allocations - allocationsBefore);
    cost.entities = static_cast<double>(System::Get<World>().EntityCount());
    _frames.push_back(cost);
}

void FrameMeter::Draw() {
    _renderer->Draw(_overlay);
    _renderer->Finish();
}
