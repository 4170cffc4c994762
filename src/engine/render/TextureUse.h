#pragma once

namespace velmora {

enum class TextureUse {
    /// In colour, and smooth at any reduction.
    Picture,
    /// A distance field in the alpha channel; from a bitmap, only that channel is kept.
    Glyph,
};

} // namespace velmora
