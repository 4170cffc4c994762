#pragma once

#include <vector>

#include "avatar/items/WearBase.h"
#include "core/net/PostFields.h"

/// How the player's own order of layers is made and told to the server.
namespace velmora::WornLayers {

/// Lets two neighbouring garments change places. No layer crosses the body, so this may change nothing.
void Exchange(const WearBase& moved, const WearBase& neighbour);

/// How far a garment's first layer lies from where the catalogue has it.
int GetCurrentOffset(const WearBase& item);

/// "list[i][id]" and "list[i][offset]" for each garment.
PostFields Describe(std::string_view list, const std::vector<WearPtr>& worn);

} // namespace velmora::WornLayers
