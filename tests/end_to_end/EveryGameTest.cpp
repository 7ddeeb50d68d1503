#include "content/round/RoundScreen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"
#include "services/ads/AboveBanners.h"
#include "services/ads/BannerSpace.h"
#include "services/rating/RatingGate.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/autopilots/Autopilots.h"

#include <filesystem>

namespace {

/// Of a pixel, between a rectangle and the ad's top worked out another way.
constexpr float kRounding = 0.01f;

/// What must hold for each game in the table of playable games.
class EveryGameTest : public GameTest, public testing::WithParamInterface<Playtest::PlayableGame> {
protected:
    static const MiniGameInfo& Entry() {
        return DataManager::Instance->MiniGameContainerSO().GetMiniGame(GetParam().mode);
    }
};

TEST_P(EveryGameTest, IsWonByTouchesAndPays) {
    Open(GetParam().mode);
    EXPECT_EQ(game->RoundState(), Round::Waiting);
    game->Play(Goal::Win);
    Reach("continue");
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Entry().WinCount(), 1);
}

TEST_P(EveryGameTest, IsLostOnDemandAndWonAfterARevive) {
    Open(GetParam().mode);
    game->Play(Goal::Lose);
    EXPECT_EQ(Entry().LoseCount(), 1);
    Revive();
    game->Play(Goal::Win);
    EXPECT_EQ(Entry().LoseCount(), 0);
}

TEST_P(EveryGameTest, LeavesNothingBehindWhenLeftInMidRound) {
    Open(GetParam().mode);
    game->PlayFor(Goal::Win, 4);
    Press("pause");
    Press("home");
    Reach("quick_play");
    game->Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Playtest::Sounds(), std::vector<std::string>{"Music_Home"});
    EXPECT_FALSE(System::Get<World>().Root().FindChild("human"));
}

/// What stands along the top now: the top bar, and the skip button once it has slid in.
std::vector<std::pair<std::string, Rect>> OverheadsOnShow() {
    std::vector<std::pair<std::string, Rect>> overheads;
    for (const Ref<Overhead>& overhead : System::Get<World>().Root().FindAllInChildren<Overhead>()) {
        const Entity& entity = overhead->GetEntity();
        if (entity.IsActiveInHierarchy() && entity.FindInChildren<Graphic>()) {
            overheads.emplace_back(entity.Name(), entity.Get<RectTransform>().ScreenRect());
        }
    }
    if (const auto skip = Ui::FindReceiver("skip")) {
        overheads.emplace_back(skip->name, skip->screenRect);
    }
    return overheads;
}

/// Calls `visit` with what is drawn on show under `entity`, save the top bar. A group with a backdrop or a dimmer over
/// the whole of `panel` is a page over the round, with its own top.
template <class Visit>
void ForEachDrawn(const Entity& entity, const Rect& panel, Visit&& visit) {
    const auto isOnShow = [](const Graphic* drawn) { return drawn && drawn->IsActiveAndEnabled(); };
    const auto isPage = [&](const auto& child) {
        const Graphic* drawn = child->template Find<Graphic>();
        return isOnShow(drawn) && drawn->GetRect().ScreenRect().Size().y >= panel.Size().y;
    };
    if (std::ranges::any_of(entity.Children(), isPage)) {
        return;
    }
    for (const auto& child : entity.Children()) {
        if (!child->IsActiveInHierarchy() || child->Find<Overhead>()) {
            continue;
        }
        if (const Graphic* drawn = child->Find<Graphic>(); isOnShow(drawn)) {
            visit(child->Name(), drawn->GetRect().ScreenRect());
        }
        ForEachDrawn(*child, panel, visit);
    }
}

/// The round's own controls lie between the ads and the top bar: those that a touch reaches now, touch areas under a
/// whole panel aside; and all that is drawn on their panels is clear of the top bar and the skip button.
void ExpectTheControlsInTheClear(Vec2 screen) {
    const float adTop = BannerSpace::Covered() * Canvas::ScaleFactor();
    const float barBottom = screen.y - RoundKit::kTopBarHeight * Canvas::ScaleFactor();
    for (const Ui::Receiver& control : Ui::ReachableReceivers()) {
        if (!control.entity->FindInParents<MiniGame::MiniGameUIManager>()) {
            continue;
        }
        const auto* area = control.entity->FindInParents<AboveBanners>();
        ASSERT_NE(area, nullptr) << control.name;
        const Rect panel = area->GetEntity().Get<RectTransform>().ScreenRect();
        EXPECT_GE(control.screenRect.min.y, adTop - kRounding) << control.name;
        if (control.screenRect.Size().y < panel.Size().y) {
            EXPECT_LE(control.screenRect.max.y, barBottom) << control.name;
        }
    }
    Entity& world = System::Get<World>().Root();
    for (const Ref<AboveBanners>& area : world.FindAllInChildren<AboveBanners>()) {
        if (!area->IsActiveAndEnabled() || !area->GetEntity().FindInParents<MiniGame::MiniGameUIManager>()) {
            continue;
        }
        const Rect panel = area->GetEntity().Get<RectTransform>().ScreenRect();
        ForEachDrawn(area->GetEntity(), panel, [&](const std::string& name, const Rect& drawn) {
            for (const auto& [overhead, rect] : OverheadsOnShow()) {
                EXPECT_FALSE(drawn.Overlaps(rect))
                    << area->GetEntity().Name() << " / " << name << " under " << overhead;
            }
        });
    }
}

TEST_P(EveryGameTest, TheStartAndTheReviveLeaveTheControlsClearAndTheHumanInSightOnEveryScreen) {
    for (const bool isPaid : {false, true}) {
        for (const Vec2& screen : {Vec2{540, 720}, Vec2{540, 960}, Vec2{540, 1260}}) {
            SCOPED_TRACE(fmt::format("{} x {}, paid: {}", screen.x, screen.y, isPaid));
            game.reset();
            std::filesystem::remove(data.Path() / "save.db");
            WriteDataFile("platform.json", isPaid ? R"({"media_source": "applovin_int"})" : "{}");
            Launch({.app = {.screenSize = screen}});
            // As for one who has finished a game: a paid player's large ad opens as the round starts.
            RatingGate::Open();
            game->Open(GetParam().mode);
            game->Wait(1);
            // The tallest screen has room for it in every game.
            if (isPaid && screen.y == 1260) {
                EXPECT_TRUE(game->WaitFor([] { return BannerSpace::Covered() > 700; }, 3));
            }
            ExpectTheControlsInTheClear(screen);
            game->Play(Goal::Lose);
            WatchVideo("revive");
            ASSERT_TRUE(game->WaitFor([] { return Playtest::Shows("MiniGame.PanelRevive"); }, 2));
            game->Wait(0.5);

            const auto& parts = Scenes::Active().FindChild("countdown")->Children();
            const float adTop = BannerSpace::Covered() * Canvas::ScaleFactor();
            for (const auto& part : parts) {
                EXPECT_GE(part->Get<RectTransform>().ScreenRect().min.y, adTop) << part->Name();
            }
            // A paid player's ads may stand over the human, and no game of the sugar cookies has one.
            const Ref<MiniGame::PlayerBase> player = MiniGame::RunningGame()->Player();
            if (!isPaid && player) {
                const Camera& camera = *Camera::Main();
                const Entity& human = player->GetEntity();
                const Vec3 feet = camera.WorldToScreen(human.Position());
                const Vec3 tip = camera.WorldToScreen(human.FindChild("marker")->Position());
                const float halfWidth = 0.06f * screen.x;
                const Rect seen{{feet.x - halfWidth, feet.y}, {feet.x + halfWidth, tip.y}};
                for (const auto& part : parts) {
                    EXPECT_FALSE(part->Get<RectTransform>().ScreenRect().Overlaps(seen)) << part->Name();
                }
            }
            // Play goes on, with a paid player's large ad still open where the screen has room for it.
            ASSERT_TRUE(game->WaitFor([] { return !Playtest::Shows("MiniGame.PanelRevive"); }, 4));
            game->Wait(0.3);
            ExpectTheControlsInTheClear(screen);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryGameTest,
                         testing::ValuesIn(Playtest::PlayableGames().begin(), Playtest::PlayableGames().end()),
                         [](const auto& row) { return std::string(ToString(row.param.mode)); });

}
