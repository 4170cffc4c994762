#pragma once

#include "engine/text/ShapedText.h"

namespace velmora {

/// Reads the markup, resolves directions, picks fonts, finds where lines may break, and shapes every run.
ShapedText ShapeText(std::string_view text, const TextStyle& style, const FontLibrary& fonts);

} // namespace velmora
