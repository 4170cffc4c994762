/*
 * Lets a click through to the button only if a small square of the sprite's pixels around the
 * press holds enough opaque ones.
 */
#include "ui_kit/controls/AlphaButton.h"

#include "base/Log.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {
namespace {

constexpr float kLeastAlpha = 0.1f;
// A `touchRadius` below 3 gives at most 4 pixels, too few for any click on a picture to pass.
constexpr int kLeastOpaquePixels = 5;

} // namespace

REGISTER_COMPONENT(AlphaButton);

void AlphaButton::OnPointerClick(const Pointer& pointer) {
    if (IsOpaqueAt(pointer.pressPosition)) Button::OnPointerClick(pointer);
}

bool AlphaButton::IsOpaqueAt(Vec2 screenPoint) const {
    const Image* graphic = node->Get<Image>();
    // Without a picture to look at, the whole node takes clicks.
    if (!graphic || !graphic->GetTexture()) return true;

    const Sprite& sprite = *graphic->GetSprite();
    const Rect rect = node->LocalRect();
    const Vec2 point = node->ScreenToLocal(screenPoint);
    const auto blockStart = [&](int axis) {
        const float share = InverseLerp(rect.min[axis], rect.max[axis], point[axis]);
        const float start = Lerp(sprite.rect.min[axis], sprite.rect.max[axis], share) - touchRadius / 2.0f;
        // Keeps the block inside the sprite's part of the texture. For a part from 32 to 96 and a
        // side of 6, a press at the middle starts at 61, and one at the far edge at 90 instead of
        // 93.
        return static_cast<int>(std::max(sprite.rect.min[axis], std::min(start, sprite.rect.max[axis] - touchRadius)));
    };
    int opaque = 0;
    for (int y = 0; y < touchRadius; ++y) {
        for (int x = 0; x < touchRadius; ++x) {
            opaque += sprite.texture->PixelAt(blockStart(0) + x, blockStart(1) + y).a >= kLeastAlpha;
            if (opaque < kLeastOpaquePixels) continue;
            Log::Info("Have not enough transparent pixels");
            return true;
        }
    }
    return false;
}

} // namespace velmora
