#pragma once

#include "engine/fields/PropertyTraits.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace velmora {

// clang-format off
/// A resource path; empty for none.
template <> SpritePtr PropertyTraits<SpritePtr>::Parse(std::string_view text);
/// A name of `Material::Named`; empty for none.
template <> MaterialPtr PropertyTraits<MaterialPtr>::Parse(std::string_view text);
/// One to three colours.
template <> Paint PropertyTraits<Paint>::Parse(std::string_view text);
/// "all" or "top-left top-right bottom-right bottom-left".
template <> CornerRadii PropertyTraits<CornerRadii>::Parse(std::string_view text);
// clang-format on

} // namespace velmora
