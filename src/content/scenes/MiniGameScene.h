#pragma once

class Entity;

/// Where rounds are played, with the panels that outlast each of them.
void BuildMiniGameScene(Entity& root);
