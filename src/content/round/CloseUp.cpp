#include "content/round/CloseUp.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/players/PlayerBase.h"

namespace RoundKit {
namespace {

constexpr float kMoveTime = 0.7f, kTurnTime = 0.3f;
constexpr float kFaceHeight = 1;
/// The turns that a view seeking a clear sight tries, in degrees: of those as clear as any, the first.
constexpr std::array<float, 12> kTurns{0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};
/// How high the balls that look for a clear sight roll, in their radii: just clear of the floor.
constexpr float kLift = 1.1f;

class CloseUpCamera final : public Component {
public:
    CloseUpCamera(Ref<Camera> camera, Ref<Entity> human, const CloseUp& shots, std::function<bool()> when)
        : _camera(camera), _human(human), _shots(shots), _when(std::move(when)) {}

private:
    void OnEnable() override {
        _camera->SetEnabled(false);
        Listen(MiniGame::EventManager::OnGameWin, &CloseUpCamera::ShowWinner);
        Listen(MiniGame::EventManager::OnGameLose, [this] { MoveIn(_shots.loss, 0); });
        Listen(MiniGame::EventManager::OnPlayerRevive, [this] { _camera->SetEnabled(false); });
    }

    void ShowWinner() {
        MoveIn(_shots.win, kFaceHeight);
        if (_camera->IsEnabled()) {
            const Quat facing = LookRotation(-Flat(_rotation * kForward));
            Tween::Rotate(_human->Get<MiniGame::PlayerBase>().Anim().GetEntity(), facing, kTurnTime);
        }
    }

    void MoveIn(const CloseUp::Shot& shot, float height) {
        if (_when && !_when()) {
            return;
        }
        const Ref<Camera> main = Camera::Main();
        _startPosition = main->GetEntity().Position();
        _startRotation = main->GetEntity().Rotation();
        _camera->SetFieldOfView(main->FieldOfView());
        _camera->SetEnabled(true);

        const Quat first = shot.yaw ? Euler(0, *shot.yaw, 0) : LookRotation(Flat(_startRotation * kForward));
        const float distance = shot.width / (2 * std::tan(Radians(main->FieldOfView()) / 2) * main->Aspect());
        _spot = shot.follows ? std::nullopt : std::optional(Flat(_human->Position()));
        const auto view = [&](float turn) { return Euler(0, turn, 0) * first * Euler(shot.pitch, 0, 0); };
        const auto clearFor = [&](float turn) {
            const Quat rotation = view(turn);
            const Vec3 middle = _spot.value_or(_human->Position()) + shot.shift + kUp * height;
            const Vec3 camera = middle - rotation * kForward * distance;
            const Vec3 bottom = rotation * Euler(main->FieldOfView() / 2, 0, 0) * kForward;
            return ClearFor(middle, camera - bottom * (camera.y / bottom.y), shot);
        };
        float turn = 0;
        if (shot.clearance > 0) {
            std::array<float, kTurns.size()> clear{};
            std::ranges::transform(kTurns, clear.begin(), clearFor);
            turn = kTurns.at(static_cast<std::size_t>(std::ranges::max_element(clear) - clear.begin()));
        }
        _rotation = view(turn);
        _offset = shot.shift + kUp * height - _rotation * kForward * distance;
        _elapsed = -shot.delay;
        Place();
    }

    /// How far balls roll from under `middle`, and from either side of it, towards `nearest`, the nearest of the
    /// floor in sight, before the first of them touches scenery in front of the human.
    static float ClearFor(Vec3 middle, Vec3 nearest, const CloseUp::Shot& shot) {
        const Vec3 from = Flat(middle) + kUp * shot.clearance * kLift, way = Flat(nearest - middle);
        const Vec3 side = glm::normalize(glm::cross(kUp, way)) * (shot.width / 4);
        float clear = glm::length(way);
        for (const float across : {0.0f, -1.0f, 1.0f}) {
            // What stands beside the human, as a side ball starts in it, is not in front.
            for (const Physics::Hit& hit :
                 Physics::SphereCastAll(from + side * across, shot.clearance, way, clear, {.bodies = false})) {
                if (hit.distance > 0 || across == 0) {
                    clear = hit.distance;
                    break;
                }
            }
        }
        return clear;
    }

    void OnLateFrame() override {
        if (_camera->IsEnabled()) {
            _elapsed += Time::Delta();
            Place();
        }
    }

    void Place() {
        const float blend = glm::smoothstep(0.0f, kMoveTime, _elapsed);
        GetEntity().SetPosition(Lerp(_startPosition, _spot.value_or(_human->DrawPosition()) + _offset, blend));
        GetEntity().SetRotation(glm::slerp(_startRotation, _rotation, blend));
    }

    Ref<Camera> _camera;
    Ref<Entity> _human;
    CloseUp _shots;
    std::function<bool()> _when;
    Vec3 _startPosition, _offset;
    Quat _startRotation, _rotation;
    /// Empty while it follows the human.
    std::optional<Vec3> _spot;
    float _elapsed = 0;
};

}

void AddCloseUp(Entity& root, Entity& human, const CloseUp& shots, std::function<bool()> when) {
    Entity& entity = root.AddChild("close-up camera");
    entity.Add<CloseUpCamera>(entity.Add<Camera>(), human, shots, std::move(when));
}

}
