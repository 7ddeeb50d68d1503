/*
 * Reads the live game and reports what a player could see, hear or touch, without running a frame.
 * Panels come from a walk of the entity tree, sounds from the sound manager, and buttons and texts
 * from the UI. Shows combines scene, buttons and panels into one test by name, and DescribeState
 * gathers everything into JSON members.
 */
#include "tools/playtest/driver/Observe.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIPanelBase.h"
#include "platform/desktop/Desktop.h"
#include "tools/playtest/driver/Driver.h"

namespace Playtest {
namespace {

// Lists a parent before its children and passes over an inactive child with everything below it.
// The entity it is called with is not tested itself.
void CollectPanels(const Entity& entity, std::vector<std::string>& names) {
    if (const UIPanelBase* panel = entity.Find<UIPanelBase>()) {
        // The typeid of the dereferenced panel gives its actual derived type, not UIPanelBase.
        names.push_back(TypeName(typeid(*panel)));
    }
    for (const auto& child : entity.Children()) {
        if (child->IsActiveInHierarchy()) {
            CollectPanels(*child, names);
        }
    }
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

Json List(const std::vector<std::string>& texts) {
    return Json::Array(texts.begin(), texts.end());
}

Json Buttons(const Driver& driver) {
    Json::Array buttons;
    for (const Ui::Receiver& receiver : Ui::ReachableReceivers()) {
        const Rect& area = receiver.screenRect;
        // The centre is in window pixels, the same points Driver::Down takes, so x and y can be
        // sent straight back as a touch.
        const Vec2 centre = driver.ToWindow(area.Center());
        buttons.push_back(Json::Object({{"name", receiver.name},
                                        {"x", RoundToInt(centre.x)},
                                        {"y", RoundToInt(centre.y)},
                                        {"w", RoundToInt(area.Size().x)},
                                        {"h", RoundToInt(area.Size().y)}}));
    }
    return buttons;
}

}

std::vector<std::string> Panels() {
    std::vector<std::string> names;
    CollectPanels(System::Get<World>().Root(), names);
    return names;
}

std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    // Starts at 1, so the id 0 is not reported.
    for (int id = 1; id < kSoundTypeCount; ++id) {
        if (const auto sound = static_cast<SoundType>(id); SoundManager::Instance->CheckSource(sound)) {
            names.emplace_back(ToString(sound));
        }
    }
    return names;
}

bool Shows(std::string_view name) {
    // Names have to match exactly, including case. The panels come last because they need a walk
    // through the tree, which a match on the scene or a button spares.
    return Scenes::ActiveName() == name || Ui::FindReceiver(name) || Contains(Panels(), name);
}

bool ShowsText(std::string_view text) {
    return Contains(Ui::VisibleTexts(), text);
}

Json::Members DescribeState(const Driver& driver) {
    // Indexed by the value of Round, so the names have to keep the order of that enum. A new value
    // without a name here makes at() throw.
    constexpr std::array kRounds{"none", "waiting", "running", "won", "lost"};
    const Round round = driver.RoundState();
    const std::string ad(Desktop::FullScreenAdFormat());
    // Time is rounded to milliseconds, so 12.34567 becomes 12.346. The game's info is read only
    // when there is a round; otherwise the member is null.
    return {
        {"time", std::round(Time::Real() * 1000) / 1000},
        {"scene", Scenes::ActiveName()},
        {"game", round == Round::None ? Json() : Json(ToString(GameManager::Instance->MiniGameInfo()->GameMode()))},
        {"round", kRounds.at(static_cast<std::size_t>(round))},
        {"timeScale", Time::Scale()},
        {"coins", DataManager::Instance->CurrencyData().Coin()},
        {"entities", static_cast<int>(System::Get<World>().EntityCount())},
        {"ad", ad.empty() ? Json() : Json(ad)},
        {"sounds", List(Sounds())},
        {"panels", List(Panels())},
        {"buttons", Buttons(driver)},
        {"texts", List(Ui::VisibleTexts())},
    };
}

}
