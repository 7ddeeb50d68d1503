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
    CloseUpCamera(Ref<Camera> camera, Ref<Entity> human, const CloseUp& shots)
        : _camera(camera), _human(human), _shots(shots) {}

private:
    void OnEnable() override {
        _camera->SetEnabled(false);
        Listen(MiniGame::EventManager::OnGameWin, &CloseUpCamera::ShowWinner);
        Listen(MiniGame::EventManager::OnGameLose, [this] { MoveIn(_shots.loss, 0); });
        Listen(MiniGame::EventManager::OnPlayerRevive, [this] { _camera->SetEnabled(false); });
    }

    void ShowWinner() {
        MoveIn(_shots.win, kFaceHeight);
        const Quat facing = LookRotation(-Flat(GetEntity().Forward()));
        Tween::Rotate(_human->Get<MiniGame::PlayerBase>().Anim().GetEntity(), facing, kTurnTime);
    }

    void MoveIn(const CloseUp::Shot& shot, float height) {
        const Ref<Camera> main = Camera::Main();
        Entity& view = GetEntity();
        Tween::KillAll(view);
        view.SetPosition(main->GetEntity().Position());
        view.SetRotation(main->GetEntity().Rotation());
        _camera->SetFieldOfView(main->FieldOfView());
        _camera->SetEnabled(true);

        const Quat rotation = LookRotation(Flat(view.Forward())) * Euler(shot.pitch, 0, 0);
        const float distance = shot.width / (2 * std::tan(Radians(main->FieldOfView()) / 2) * main->Aspect());
        const Vec3 focus = Flat(_human->Position()) + kUp * height;
        Tween::Move(view, focus - rotation * kForward * distance, kMoveTime).SetEase(Ease::InOutSine);
        Tween::Rotate(view, rotation, kMoveTime).SetEase(Ease::InOutSine);
    }

    Ref<Camera> _camera;
    Ref<Entity> _human;
    CloseUp _shots;
};

}

void AddCloseUp(Entity& root, Entity& human, const CloseUp& shots) {
    Entity& entity = root.AddChild("close-up camera");
    entity.Add<CloseUpCamera>(entity.Add<Camera>(), human, shots);
}

}
