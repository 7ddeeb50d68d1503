#include "content/games/breaking_ice/Swimmer.h"

#include "content/games/breaking_ice/Pond.h"
#include "content/scenery/Motion.h"
#include "engine/tween/Tween.h"
#include "foundation/data/DataManager.h"
#include "minigame/players/PlayerBase.h"

namespace MiniGame::BreakingIce {
namespace {

/// Of the feet: with the comb under water, and afloat.
constexpr float kSunken = kWaterLevel - 1.5f, kAfloat = kWaterLevel - 0.35f;
constexpr float kRiseTime = 0.3f;
/// Leaning back, to look up at the camera.
constexpr Vec3 kLean{-20, 180, 0};

class Swimmer final : public Component {
public:
    explicit Swimmer(Ref<PlayerBase> human) : _human(human) {}

private:
    void OnLateFrame() override {
        const Vec3 feet = _human->GetEntity().Position();
        if (_human->IsAlive && _double) {
            // Empties the reference in the same step, so the next fall can make a new double.
            std::exchange(_double, {})->Destroy();
        } else if (!_human->IsAlive && !_double && feet.y < kSunken) {
            Surface(Flat(feet) + kUp * kSunken);
        }
    }

    void Surface(Vec3 from) {
        _double = GetEntity().AddChild("double", {.position = from});
        Entity& swell = _double->AddChild("swell");
        // The swaying is on a child, so it does not compete with the tween that lifts the parent
        // from -2.25 to -1.1.
        swell.Add<Scenery::Motion>({.sway = {0, 0, 8}, .bob = {0, 0.08f, 0}, .period = 0.9f});
        const SkinInfo& skin = DataManager::Instance->SkinInfoSO().GetPlayerSkin();
        const Ref<CharacterAnimController> model = Instantiate(skin.SkinPrefab(), swell, {.euler = kLean});
        model->TransitionCharacterState(CharacterAnimState::FALL);
        Tween::MoveY(_double, kAfloat, kRiseTime).SetEase(Ease::OutBack);
    }

    Ref<PlayerBase> _human;
    Ref<Entity> _double;
};

}

void AddSwimmer(Entity& root, PlayerBase& human) {
    root.AddChild("swimmer").Add<Swimmer>(human);
}

}
