#pragma once

class Entity;
class RectTransform;

/// The fairground behind the home screens. Its camera keeps the foot of the podium level with `podiumMark`, so that
/// the chickens stay above the buttons wherever ads push those.
void AddHomeStage(Entity& root, RectTransform& podiumMark);
