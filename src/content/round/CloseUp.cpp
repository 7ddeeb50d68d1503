#include "content/round/CloseUp.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/players/PlayerBase.h"

namespace RoundKit {
namespace {

constexpr float kMoveTime = 0.7f, kTurnTime = 0.3f;
constexpr float kFaceHeight = 1;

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

        const Quat heading = shot.yaw ? Euler(0, *shot.yaw, 0) : LookRotation(Flat(_startRotation * kForward));
        const float distance = shot.width / (2 * std::tan(Radians(main->FieldOfView()) / 2) * main->Aspect());
        _rotation = heading * Euler(shot.pitch, 0, 0);
        _offset = shot.shift + kUp * height - _rotation * kForward * distance;
        _spot = shot.follows ? std::nullopt : std::optional(Flat(_human->Position()));
        _elapsed = -shot.delay;
        Place();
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
