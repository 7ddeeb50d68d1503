#pragma once

class Entity;

/// The fairground behind the home screens, with its camera.
void AddHomeStage(Entity& root);
