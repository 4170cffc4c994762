#pragma once

#include <string>
#include <string_view>

#include "avatar/models/ModelPartsController.h"
#include "core/net/PostFields.h"

/// The rules for a lady who is about to be saved.
namespace velmora::NewLady {

constexpr int MinLadyNameLength = 3;
constexpr int MaxLadyNameLength = 20;

bool IsValidName(std::string_view name);

/// The player's variant of the tutorial, as the routes for players without a lady number it.
int TutorialVariant();

/// The fields of "player/nolady/save".
PostFields SaveFields(const std::string& name, const AppearanceMap& look);

} // namespace velmora::NewLady
