#pragma once

#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "support/engine/EngineTest.h"

namespace velmora {

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// Paints a block, counted from the bottom left like a texture's pixels.
inline Bitmap Painted(Bitmap bitmap, const PixelRect& block, PackedColor color) {
    for (int y = block.y; y < block.y + block.height; ++y) {
        for (int x = block.x; x < block.x + block.width; ++x) {
            std::memcpy(bitmap.Pixel(x, bitmap.height - 1 - y), &color, sizeof color);
        }
    }
    return bitmap;
}

inline Bitmap Filled(int width, int height, Color color) {
    return Painted({width, height}, {0, 0, width, height}, color);
}

class GraphicsTest : public EngineTest {
protected:
    /// A new node with a `T`, at that place from its parent's lower left.
    template <class T>
    T* Place(Node* parent, const Rect& rect) {
        Node* node = parent->AddChild();
        node->SetAnchors({}, {});
        node->SetOffsets(rect.min, rect.max);
        return node->Add<T>();
    }

    Renderer& renderer = engine.GetRenderer();
};

} // namespace velmora
