#pragma once

#include "content/scenery/Colors.h"

/// The rope runs along z over the origin. The human's team stands on the near wagon, at -z.
namespace MiniGame::TugOfWar {

inline constexpr float kDeckHeight = 2;
inline constexpr float kDeckWidth = 2.9f, kDeckLength = 13;
/// From the middle of the pit to the edge of either deck.
inline constexpr float kEdge = 2.3f;
inline constexpr float kMudHeight = 0.04f;

inline constexpr int kTeamSize = 5;
inline constexpr float kMemberSpacing = 1.25f;
/// From the middle of the rope to the first and the last of a team, and to the rope's end.
inline constexpr float kFrontMember = kEdge + 0.9f;
inline constexpr float kBackMember = kFrontMember + (kTeamSize - 1) * kMemberSpacing;
inline constexpr float kRopeReach = kBackMember + 1.2f;
/// From the middle of the pit to either line: just past where the marker is when the last of a team goes over.
inline constexpr float kFinishDistance = kBackMember - kEdge + 0.5f;

struct Side {
    bool isMine;
    /// Of its z.
    float sign;
    Color color;
};
inline constexpr Side kMySide{true, -1, Scenery::Colors::kBlue};
inline constexpr Side kEnemySide{false, 1, Scenery::Colors::kRed};

}
