#pragma once

class Entity;

/// Makes `entity` the sound service, kept across scenes, with the table of config/sounds.json, and has the clips
/// synthesized in the background. Throws `AssetError` or `JsonError` if the table is missing or wrong.
void AddSoundManager(Entity& entity);
