#pragma once

#include "content/Launch.h"
#include "foundation/flow/GlobalObject.h"
#include "platform/desktop/Desktop.h"
#include "services/ads/Advertising.h"
#include "tests/support/AppTest.h"
#include "tests/support/DataFiles.h"
#include "tests/support/Touches.h"

/// The launched game with an empty home scene, so that only the test asks for overlays and banners.
class OverlayTest : public AppTest {
protected:
    struct Files {
        std::string remote = "{}", platform = "{}";
    };

    void Boot(const Files& files) {
        DataFiles::Write("remote_config.json", files.remote);
        DataFiles::Write("platform.json", files.platform);
        Relaunch();
        LaunchGame();
        Scenes::Register(SceneNames::kHome, [](Entity&) {});
    }

    [[nodiscard]] bool ReachesHome() {
        return RunUntil([] { return Scenes::ActiveName() == SceneNames::kHome; }, 15);
    }

    void LaunchToHome(const Files& files) {
        Boot(files);
        ASSERT_TRUE(ReachesHome());
    }

    /// Waits for the button and for whatever brings it in.
    void Tap(std::string_view name) {
        ASSERT_TRUE(RunUntil([name] { return Touches::IsReachable(name); })) << name;
        RunSeconds(0.35);
        Touches::Tap(*app, name);
    }

    static GlobalObject& Global() { return *GlobalObject::Instance; }
    static Advertising& Banners() { return *Global().Advertising(); }

    Lifetime owner;
};
