#pragma once

#include "engine/App.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

/// A test with a launched app and an empty scene, run at 60 frames a second.
class AppTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    AppTest() { Relaunch(); }

    /// Ends the app as a phone would and launches a new one on the same data directory.
    void Relaunch(App::Setup setup = {}) {
        setup.dataDirectory = data.Path();
        app.reset();
        app.emplace(std::move(setup));
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            app->RunFrame(kFrame);
        }
    }

    /// Real time.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    /// Runs until `condition` holds; false when it still does not after `seconds`.
    template <class Test>
    [[nodiscard]] bool RunUntil(Test condition, double seconds = 10) {
        for (double waited = 0; !condition() && waited < seconds; waited += kFrame) {
            RunFrames();
        }
        return condition();
    }

    /// A new active entity in the scene.
    static Entity& Spawn(std::string name = "test", const Pose& pose = {}) {
        return Scenes::Active().AddChild(std::move(name), pose);
    }

    LogCapture log;
    TemporaryDirectory data;
    std::optional<App> app;
};

/// `EXPECT_TRUE(Near(a, b))`, for vectors.
template <glm::length_t N>
testing::AssertionResult Near(const glm::vec<N, float>& actual,
                              const std::type_identity_t<glm::vec<N, float>>& expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    auto failure = testing::AssertionFailure();
    for (glm::length_t i = 0; i < N; ++i) {
        failure << actual[i] << " (expected " << expected[i] << ") ";
    }
    return failure;
}
