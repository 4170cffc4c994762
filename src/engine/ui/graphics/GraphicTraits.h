#pragma once

#include "engine/fields/PropertyTraits.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace velmora {

/// A sprite that is decoded when it is first used, so that a template's cached values keep no backdrop in memory.
class LazySprite {
public:
    LazySprite(SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}
    explicit LazySprite(std::string_view path) : path(path) {}

    const SpritePtr& Get() const;
    /// Until it is first asked for, it holds only its picture's path.
    bool IsLoaded() const { return path.empty(); }

private:
    mutable std::string path;
    mutable SpritePtr sprite;
};

// clang-format off
/// A resource path; empty for none.
template <> LazySprite PropertyTraits<LazySprite>::Parse(std::string_view text);
template <> SpritePtr PropertyTraits<SpritePtr>::Parse(std::string_view text);
/// A name of `Material::Named`; empty for none.
template <> MaterialPtr PropertyTraits<MaterialPtr>::Parse(std::string_view text);
/// One to three colours.
template <> Paint PropertyTraits<Paint>::Parse(std::string_view text);
/// "all" or "top-left top-right bottom-right bottom-left".
template <> CornerRadii PropertyTraits<CornerRadii>::Parse(std::string_view text);
// clang-format on

} // namespace velmora
