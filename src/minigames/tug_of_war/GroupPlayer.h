#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Entity.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace MiniGame {
class PlayerBase;
}

namespace MiniGame::TugOfWar {

class CharacterBehavior;

/// A team. It weakens as its members fall, and ends the round when too few are left.
class GroupPlayer final : public Component {
public:
    struct Setup {
        bool isMySide = false;
        /// From the front to the back.
        std::vector<Ref<CharacterBehavior>> players;
        /// This team's end of the rope.
        Ref<Rigidbody> ropeConnect;
        std::uint8_t minCharacterRequire = 1;
        /// The strength of the whole team.
        float force = 1;
    };
    explicit GroupPlayer(Setup setup);

    float PullForce() const;
    /// The members that still count.
    const std::vector<Ref<CharacterBehavior>>& Members() const { return _tempPlayerAliveList; }

    void Dance();
    /// Hands every member to the guards, fallen ones too.
    void Execute();
    void PullToAbyss();
    /// Brings back the last `count` members, who are then the whole team; without a count, those that still count.
    void ReviveGroup(std::optional<std::size_t> count = {});

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnGameStart();
    void OnPlayerEliminate(PlayerBase& player);
    void OnPlayerRevive();
    Routine IE_PullToAbyss();
    bool IsBeaten() const { return _tempPlayerAliveList.size() < _minCharacterRequire; }

    bool _isMySide;
    std::vector<Ref<CharacterBehavior>> _players, _tempPlayerAliveList;
    Ref<Rigidbody> _ropeConnect;
    struct {
        Vec3 localPosition;
        Quat rotation;
    } _ropeConnectOrg;
    std::uint8_t _minCharacterRequire;
    float _force;
};

}
