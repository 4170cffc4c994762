#pragma once

#include <map>
#include <string>

#include "engine/render/Sprite.h"

namespace velmora {

/// The event's pictures of the boards by file name ("tile-default.png" ...), as they arrived.
using EventDiceTileArt = std::map<std::string, SpritePtr>;

/// The picture of that name, or none while it has not come.
inline SpritePtr ArtOf(const EventDiceTileArt& art, const std::string& name) {
    const auto found = art.find(name + ".png");
    return found == art.end() ? nullptr : found->second;
}

} // namespace velmora
