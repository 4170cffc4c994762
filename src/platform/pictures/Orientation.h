#pragma once

#include <string_view>

#include "base/Bitmap.h"

namespace velmora {

/// Turns the pixels of a JPEG file upright, as its Exif data say: cameras store a portrait lying on its side.
Bitmap TurnUpright(Bitmap stored, std::string_view jpeg);

} // namespace velmora
