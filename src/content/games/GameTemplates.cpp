#include "content/games/GameTemplates.h"

#include <map>

namespace {

MiniGame::MiniGameController& BuildPlaceholder(Entity& /*root*/) {
    throw std::logic_error("This entry of the catalogue has no game yet");
}

}

Template<MiniGame::MiniGameController> FindGameTemplate(std::string_view name) {
    static const std::map<std::string_view, Template<MiniGame::MiniGameController>> kTemplates{
        {"placeholder", BuildPlaceholder},
    };
    const auto found = kTemplates.find(name);
    return found != kTemplates.end() ? found->second : nullptr;
}
