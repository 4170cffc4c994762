#pragma once

#include <string>
#include <string_view>

#include "avatar/models/ModelPartsController.h"
#include "core/net/PostFields.h"

/// The rules for a lady who is about to be saved.
namespace velmora::NewLady {

constexpr int MinLadyNameLength = 3;
constexpr int MaxLadyNameLength = 20;

/// A feature that a new lady is saved with, by the server's keys for its number and, if it has one, its colour.
struct Feature {
    AppearanceType type;
    const char* key;
    const char* colorKey = nullptr;
};

constexpr Feature kFeatures[] = {
    {AppearanceType::Tan, "tan"},
    {AppearanceType::Nose, "nose"},
    {AppearanceType::Eyes, "eyes", "eyes_color"},
    {AppearanceType::Lips, "lips", "lips_color"},
    {AppearanceType::Hair, "hair", "hair_color"},
};

bool IsValidName(std::string_view name);

/// The player's variant of the tutorial, as the routes for players without a lady number it.
int TutorialVariant();

/// The fields of "player/nolady/save".
PostFields SaveFields(const std::string& name, const AppearanceMap& look);

} // namespace velmora::NewLady
