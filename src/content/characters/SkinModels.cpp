/*
 * Maps skin names to chicken models through a constant table of function pointers. Finding a model
 * builds nothing; its meshes are made when `PartsOf` first runs for that costume, through either
 * building or preparing.
 */
#include "content/characters/SkinModels.h"

#include "content/characters/ChickenModel.h"
#include "content/characters/Costumes.h"

namespace {

using namespace Chicken::Costumes;

// Each costume gets its own instantiation and so its own static, built once on the first call and
// shared by every chicken that wears it.
template <const Chicken::Costume& Worn>
const Chicken::Parts& PartsOf() {
    static const Chicken::Parts kParts(Worn);
    return kParts;
}

template <const Chicken::Costume& Worn>
CharacterAnimController& Build(Entity& root) {
    return Chicken::BuildModel(root, PartsOf<Worn>());
}

struct SkinModel {
    std::string_view name;
    CharacterAnimController& (*build)(Entity&);
    const Chicken::Parts& (*parts)();
};

// Takes only addresses, so the table is a compile-time constant and dresses nobody.
template <const Chicken::Costume& Worn>
constexpr SkinModel Model(std::string_view name) {
    return {name, Build<Worn>, PartsOf<Worn>};
}

constexpr SkinModel kModels[] = {
    Model<kHen>("hen"),     Model<kHatchling>("hatchling"), Model<kChef>("chef"),     Model<kCowboy>("cowboy"),
    Model<kPunk>("punk"),   Model<kDiver>("diver"),         Model<kPirate>("pirate"), Model<kViking>("viking"),
    Model<kNinja>("ninja"), Model<kWizard>("wizard"),       Model<kKnight>("knight"), Model<kAstronaut>("astronaut"),
    Model<kRobot>("robot"), Model<kKing>("king"),
};

const SkinModel* Find(std::string_view name) {
    // The search compares whole names, case included; an unknown or empty name reaches the end and
    // gives null.
    const auto* found = std::ranges::find(kModels, name, &SkinModel::name);
    return found == std::end(kModels) ? nullptr : found;
}

}

Template<CharacterAnimController> FindSkinModel(std::string_view name) {
    const SkinModel* found = Find(name);
    return found ? found->build : nullptr;
}

void PrepareSkinModel(std::string_view name) {
    if (const SkinModel* found = Find(name)) {
        found->parts();
    }
}

// The views point at string literals, so they outlive the vector.
std::vector<std::string_view> SkinModelNames() {
    std::vector<std::string_view> names;
    for (const SkinModel& model : kModels) {
        names.push_back(model.name);
    }
    return names;
}
