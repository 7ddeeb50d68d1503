/*
 * Fills the home stage with animated chickens from three tables: winners on drums, onlookers and
 * runners. AddChicken serves all three, giving each model a shadow and an Act that sets its
 * animation; runners also get a Lap, which moves them on each frame. The drums are gathered into a
 * single mesh while the winners are placed. HomeCastModels reads the same tables, so a chicken
 * added to one of them is listed as well.
 */
#include "content/home/HomeCast.h"

#include "content/characters/GuardModel.h"
#include "content/characters/SkinModels.h"
#include "content/effects/Effects.h"
#include "content/scenery/Shapes.h"
#include "content/ui/Palette.h"
#include "engine/core/Time.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "foundation/characters/CharacterAnimController.h"

#include <algorithm>

using enum CharacterAnimState;

namespace {

constexpr float kStepRadius = 0.86f;
// The lap has to clear the podium: the outer drums reach 1.7 + 0.86 = 2.56 to the side, inside the
// 3.15 of the long radius.
constexpr Vec2 kLapRadii{3.15f, 2.4f};
constexpr float kLapSeconds = 8;
constexpr float kActSeconds = 4.5f;
constexpr float kConfettiSeconds = 5;

struct Step {
    const char* model;
    // Where the chicken's feet go: x and z place the drum, and y is also its height.
    Vec3 top;
    Color color;
    int stars;
};

constexpr std::array<Step, 3> kSteps{{
    {"hen", {0, 1.45f, 0.15f}, Palette::kDanger, 3},
    {"pirate", {-1.7f, 0.9f, 0}, Palette::kNeutral, 2},
    {"king", {1.7f, 0.6f, 0}, Palette::kVideo, 1},
}};

struct Extra {
    const char* model;
    Vec3 position;
    float yaw;
    CharacterAnimState state;
};

constexpr std::array<Extra, 4> kOnlookers{{
    {"wizard", {-6.6f, 0, 11.5f}, 160, DANCE},
    {"robot", {-5.4f, 0, 3.6f}, 145, IDLE},
    {"astronaut", {6.8f, 0, 12}, 200, DANCE},
    {"diver", {5.6f, 0, 3.2f}, 215, IDLE},
}};

constexpr std::array kRunners{"hatchling", "chef", "cowboy", "punk", "viking"};

/// Keeps a chicken in one state, drawing a new clip for it now and then.
class Act final : public Component {
public:
    explicit Act(CharacterAnimState state) : _state(state) {}

private:
    void OnStart() override {
        Perform();
        if (_state == DANCE) {
            CallRepeating("Perform", kActSeconds, kActSeconds, &Act::Perform);
        }
    }
    void Perform() {
        GetEntity().Get<CharacterAnimController>().TransitionCharacterState(
            _state, CharacterAnimController::kDefaultFade, false);
    }

    CharacterAnimState _state;
};

/// Carries its entity round the podium.
class Lap final : public Component {
public:
    explicit Lap(float share) : _angle(share * kTau) {}

private:
    void OnFrame() override {
        // Wrapping at a full turn keeps the angle small, so it does not lose precision while the
        // screen stays open.
        _angle = std::fmod(_angle + Time::Delta() * kTau / kLapSeconds, kTau);
        const Vec2 round = OnUnitCircle(_angle);
        GetEntity().SetLocalPosition(OnGround(round * kLapRadii));
        // The direction a quarter turn further on, stretched by the same radii, is the tangent of
        // the ellipse, so the runner faces the way it moves.
        GetEntity().SetLocalRotation(LookRotation(OnGround(Vec2{-round.y, round.x} * kLapRadii)));
    }

    float _angle;
};

class ConfettiCannon final : public Component {
    void OnStart() override {
        CallRepeating("Fire", 0, kConfettiSeconds, [this] { GetEntity().Get<ParticleEmitter>().Play(); });
    }
};

Entity& AddChicken(Entity& stage, const Extra& extra) {
    Entity& chicken =
        Instantiate(FindSkinModel(extra.model), stage, {.position = extra.position, .euler = {0, extra.yaw, 0}})
            .GetEntity();
    // Measured from the chicken's feet, so a winner's shadow lies on its drum, just above the
    // paper disc at 0.01.
    chicken.Add<BlobShadow>({.groundHeight = extra.position.y + 0.045f});
    chicken.Add<Act>(extra.state);
    return chicken;
}

void AddDrum(MeshBuilder& mesh, const Step& step) {
    const float height = step.top.y;
    mesh.Cylinder(kStepRadius, height, Gradient(step.color.Shaded(0.85f), step.color), {.position = {0, height / 2, 0}})
        .Disc(kStepRadius, Palette::kPaper, {.position = {0, height + 0.01f, 0}})
        .Torus(kStepRadius, 0.06f, Palette::kCoin, {.position = {0, height - 0.04f, 0}})
        .Torus(kStepRadius, 0.07f, Palette::kCoin, {.position = {0, 0.06f, 0}});
    for (int i = 0; i < step.stars; ++i) {
        // Centres the row of stars on the front, 30 degrees apart: three stand at -30, 0 and 30,
        // two at -15 and 15, one at 0.
        const float turn = (static_cast<float>(i) - static_cast<float>(step.stars - 1) / 2) * 30;
        mesh.At({.euler = {0, turn, 0}}, [&] {
            mesh.Extrude(Scenery::StarOutline(5, 0.21f, 0.1f), 0.08f, Glow(Palette::kCoin, 0.6f),
                         {.position = {0, height * 0.52f, -kStepRadius}});
        });
    }
}

void AddWinners(Entity& stage) {
    MeshBuilder mesh(1.5f);
    for (const Step& step : kSteps) {
        mesh.At({.position = Flat(step.top)}, [&] { AddDrum(mesh, step); });
        stage.AddChild("shadow", {.position = Flat(step.top) + kUp * 0.045f})
            .Add<BlobShadow>({.radius = 1.35f, .attached = true});
        // The side winners are turned a little: x = -1.7 gives a yaw of 169.8 and x = 1.7 gives
        // 190.2, while the middle one keeps 180.
        AddChicken(stage, {step.model, step.top, 180 + step.top.x * 6, DANCE});
    }
    stage.AddChild("podium").Add<MeshRenderer>({.mesh = mesh.Build()});
    Effects::AddConfetti(stage, {.position = {0, 1.5f, 1}}).GetEntity().Add<ConfettiCannon>();
}

}

void AddHomeCast(Entity& stage) {
    AddWinners(stage);
    for (const Extra& onlooker : kOnlookers) {
        AddChicken(stage, onlooker);
    }
    float share = 0;
    for (const char* model : kRunners) {
        // Position and yaw are left at zero because Lap sets both on each frame.
        Entity& runner = AddChicken(stage, {model, {}, 0, RUN});
        runner.SetLocalScale(0.72f);
        // The shares run from 0.2 in steps of 0.2 to 1, which spaces five runners evenly; a share
        // of 1 is a full turn, the same as 0.
        runner.Add<Lap>(share += 1.0f / kRunners.size());
        Effects::AddRunDust(runner, {.play = true});
    }
    Entity& guard = stage.AddChild("guard", {.position = {-2.4f, 0, 19}, .euler = {0, 175, 0}});
    BuildGuardModel(guard);
    guard.Add<BlobShadow>({.radius = 0.8f, .groundHeight = 0.045f});
}

std::vector<std::string_view> HomeCastModels() {
    std::vector<std::string_view> models;
    for (const Step& step : kSteps) {
        models.emplace_back(step.model);
    }
    for (const Extra& onlooker : kOnlookers) {
        models.emplace_back(onlooker.model);
    }
    models.insert(models.end(), kRunners.begin(), kRunners.end());
    // unique drops only adjacent repeats, hence the sort. The views point at string literals, so
    // they stay valid after the return.
    std::ranges::sort(models);
    const auto repeated = std::ranges::unique(models);
    models.erase(repeated.begin(), repeated.end());
    return models;
}
