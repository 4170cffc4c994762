#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

/// The sprites of the asset folder, by resource path such as "Icons/Dollars". Each is shared for as long as it is in
/// use, and the versions read last for a while after.
///
/// The asset build stores a picture at several densities. A sprite that is found is the version that suits the
/// screen at its own size; what is drawn larger or smaller asks `AtDensity` for another.
namespace velmora::Sprites {

bool Exists(std::string_view path);
/// Null where there is none. A file that is there but cannot be read is a reported error.
SpritePtr Find(std::string_view path);
/// The version of the sprite's picture with the fewest pixels to a unit that still has `density` of them, or its
/// finest. A sprite that the asset folder keeps in one version only is its own.
SpritePtr AtDensity(const SpritePtr& sprite, float density);
/// The finest version of the sprite's picture, for what may be drawn at any size.
SpritePtr Finest(const SpritePtr& sprite);
/// Like `Find`, for a sprite that should exist: its absence is a reported error too.
SpritePtr Load(std::string_view path);

/// The names in a sheet, which is a folder of pictures. Numbers sort by value: "Frame2" comes before "Frame10".
std::vector<std::string> Names(std::string_view sheet);
/// The sprites of a sheet, in the order of `Names`.
std::vector<SpritePtr> LoadAll(std::string_view sheet);

} // namespace velmora::Sprites
