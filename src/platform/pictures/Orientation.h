#pragma once

#include <string_view>

#include "base/Bitmap.h"

namespace velmora {

/// Whether a JPEG file stores its pixels as they are shown, so that `TurnUpright` leaves them.
bool IsStoredUpright(std::string_view jpeg);
/// Turns the pixels of a JPEG file upright, as its Exif data say: cameras store a portrait lying on its side.
Bitmap TurnUpright(Bitmap stored, std::string_view jpeg);

} // namespace velmora
