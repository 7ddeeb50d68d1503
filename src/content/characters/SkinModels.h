#pragma once

#include "engine/scene/Template.h"

#include <string_view>
#include <vector>

class CharacterAnimController;

/// The model that the skin table calls `name`; empty when there is none. Its meshes are built at its first use.
Template<CharacterAnimController> FindSkinModel(std::string_view name);
/// Builds that model's meshes now, if it has not been used, so that its first use costs no more than the next.
void PrepareSkinModel(std::string_view name);

std::vector<std::string_view> SkinModelNames();
