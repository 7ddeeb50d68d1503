#pragma once

class Entity;

namespace Home {
class ChallengeUI;
}

/// It starts hidden, and covers the screen.
Home::ChallengeUI& AddRevealReel(Entity& panel);
