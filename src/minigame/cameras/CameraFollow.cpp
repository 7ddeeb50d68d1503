#include "minigame/cameras/CameraFollow.h"

namespace MiniGame {

void CameraFollow::OnCreate() {
    _start = GetEntity().Position();
    _targetStart = _setup.target->Position();
}

void CameraFollow::OnLateFrame() {
    const Vec3 goal = _start + (_setup.target->DrawPosition() - _targetStart) * _setup.share;
    // A pause may hide a teleport, as a revive's countdown does, so the camera does not wait for game time then.
    const float seconds = Time::Scale() > 0 ? Time::Delta() : Time::RealDelta();
    GetEntity().SetPosition(Lerp(goal, GetEntity().Position(), std::exp(-_setup.stiffness * seconds)));
}

}
