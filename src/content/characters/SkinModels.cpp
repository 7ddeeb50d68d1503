#include "content/characters/SkinModels.h"

#include "content/characters/ChickenModel.h"
#include "content/characters/Costumes.h"

namespace {

using namespace Chicken::Costumes;

template <const Chicken::Costume& Worn>
CharacterAnimController& Build(Entity& root) {
    static const Chicken::Parts kParts(Worn);
    return Chicken::BuildModel(root, kParts);
}

struct SkinModel {
    std::string_view name;
    CharacterAnimController& (*build)(Entity&);
};

constexpr SkinModel kModels[] = {
    {"hen", Build<kHen>},       {"hatchling", Build<kHatchling>}, {"chef", Build<kChef>},
    {"cowboy", Build<kCowboy>}, {"punk", Build<kPunk>},           {"diver", Build<kDiver>},
    {"pirate", Build<kPirate>}, {"viking", Build<kViking>},       {"ninja", Build<kNinja>},
    {"wizard", Build<kWizard>}, {"knight", Build<kKnight>},       {"astronaut", Build<kAstronaut>},
    {"robot", Build<kRobot>},   {"king", Build<kKing>},
};

}

Template<CharacterAnimController> FindSkinModel(std::string_view name) {
    const auto* found = std::ranges::find(kModels, name, &SkinModel::name);
    return found == std::end(kModels) ? nullptr : found->build;
}

std::vector<std::string_view> SkinModelNames() {
    std::vector<std::string_view> names;
    for (const SkinModel& model : kModels) {
        names.push_back(model.name);
    }
    return names;
}
