#pragma once

#include "minigame/players/PlayerBase.h"

namespace MiniGame::Balance {

/// Walks along +z by itself while a drift pushes its balance to one side, and then to the other. It falls when the
/// balance leaves [-1, 1], and wins a little way past a "Finish Line".
class PlayerController final : public PlayerBase {
public:
    struct Setup {
        /// It covers 1.2 times this in a second.
        float moveSpeed = 0.5f;
        /// The drift in a second.
        float balanceUpdateSpeed = 1;
        /// What one tap pushes back.
        float playerInputForce = 0.3f;
    };
    explicit PlayerController(const Setup& setup);

    /// Negative leans left.
    float Balance() const { return _balance; }
    bool IsWalking() const { return _isWalking; }
    bool HasSetOut() const { return _hasSetOut; }

    void StartMove();
    void AddForce(bool toLeftSide);
    void Revive() override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnFinishChallenge() override;

    Routine IE_Drift();
    Routine IE_Victory();
    /// One frame's way forward.
    void Advance(float speed);
    void Fall();

    bool _isWalking = false;
    bool _hasSetOut = false;
    float _moveSpeed;
    float _balance = 0;
    float _balanceUpdateSpeed;
    float _playerInputForce;
};

}
