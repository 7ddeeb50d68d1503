#pragma once

#include <string_view>
#include <vector>

class Entity;

/// The chickens of the home screen: winners on a podium at the origin, facing -z, and a chase that runs round them.
void AddHomeCast(Entity& stage);
/// The skin models that the cast wears, each once.
std::vector<std::string_view> HomeCastModels();
