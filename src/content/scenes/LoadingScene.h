#pragma once

class Entity;

/// The first-launch bar. It alone asks for the home scene at launch.
void BuildLoadingScene(Entity& root);
